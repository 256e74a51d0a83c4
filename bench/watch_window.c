/* Watches an X display for the first top-level window to be mapped: prints
 * "ready" once it watches, "mapped" when such a window appears, then asks
 * that window to close, as a window manager's close button does, and exits.
 * Without a window manager wine maps its windows itself (override-redirect).
 * A window smaller than 100 x 100 (a helper of the platform's) is not it. */
#include <X11/Xlib.h>
#include <stdio.h>
#include <unistd.h>

int main(void) {
  alarm(60);  // a window that never comes ends the watch, and the run with it
  Display* display = XOpenDisplay(NULL);
  if (!display) return 2;
  Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);
  puts("ready");
  fflush(stdout);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != MapNotify) continue;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, event.xmap.window, &attributes) || attributes.width < 100 ||
        attributes.height < 100)
      continue;
    puts("mapped");
    fflush(stdout);
    XEvent close = {0};
    close.xclient.type = ClientMessage;
    close.xclient.window = event.xmap.window;
    close.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
    close.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, event.xmap.window, False, NoEventMask, &close);
    XCloseDisplay(display);
    return 0;
  }
}
