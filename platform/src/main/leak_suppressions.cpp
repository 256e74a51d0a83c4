// Leaks in libraries that are not ours, which a sanitised build of the
// program must not count as its own. LeakSanitizer reads this list at exit,
// wherever the program runs, so that its exit code stays the program's.
#ifdef __SANITIZE_ADDRESS__

// SDL's input-method support opens a D-Bus connection whose buffers libdbus
// keeps until dbus_shutdown(), which SDL never calls. No frame of ours is
// ever inside libdbus, so no leak of ours is hidden by this line.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

// Without the table of the suppressions used on every exit.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

#endif
