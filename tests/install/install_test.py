#!/usr/bin/env python3
"""The program installed by `cmake --install` into a prefix of its own, started as a user starts it.

Usage: install_test.py BUILD_FOLDER [unittest arguments]

The install puts a desktop entry, metadata and icons that name each other where a desktop looks for
them. The installed program runs from any folder: headless without a display, in its window with
one, its module found where the install put it. Without its module it runs headless and says why;
on a machine without fonts it ends at once and names the face it needs.
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

TESTS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, TESTS)
sys.path.insert(0, os.path.join(TESTS, "conformance"))
import program_layout as layout  # noqa: E402  (the tests' shared table of the program)
from harness import Screen  # noqa: E402  (the conformance suite's X screen)

BUILD = None
FACE = "WenQuanYi Zen Hei Sharp"  # the layer's one face (platform/CMakeLists.txt)
ICON_SIZES = sorted(os.path.basename(p)[:-4]
                    for p in glob.glob(os.path.join(TESTS, "..", "resources", "icons", "*.png")))
# A person's session: 立即优化 opens the box, Escape closes it, a second Escape the program.
SCRIPT = "click-control %d; key ESCAPE; key ESCAPE; expect-ended" % layout.BUTTON
WAIT = 30


class InstallTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.prefix = cls.folder_of_its_own("lanxiu-prefix-")
        subprocess.run(["cmake", "--install", BUILD, "--prefix", cls.prefix], check=True,
                       stdout=subprocess.DEVNULL)
        cls.files = sorted(os.path.relpath(os.path.join(folder, name), cls.prefix)
                           for folder, _, names in os.walk(cls.prefix) for name in names)

    @classmethod
    def folder_of_its_own(cls, prefix):
        folder = tempfile.mkdtemp(prefix=prefix)
        cls.addClassCleanup(shutil.rmtree, folder)
        return folder

    def run_installed(self, prefix=None, wrapper=(), **settings):
        """The installed program started from a folder that has nothing of it, without a display
        unless `settings` name one."""
        started_in = self.folder_of_its_own("lanxiu-cwd-")
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "GDK_SCALE") and not k.startswith("LW_")}
        env.update(settings)
        program = os.path.join(prefix or self.prefix, "bin", "lanxiu")
        return subprocess.run([*wrapper, program], cwd=started_in, env=env, capture_output=True,
                              text=True, timeout=WAIT)

    def test_desktop_entry_metadata_and_icons_name_each_other(self):
        entries = [f for f in self.files if re.fullmatch(r"share/applications/[^/]+\.desktop", f)]
        self.assertEqual(len(entries), 1, self.files)
        app_id = os.path.basename(entries[0])[:-len(".desktop")]
        with open(os.path.join(self.prefix, entries[0]), encoding="utf-8") as lines:
            entry = dict(line.rstrip("\n").split("=", 1) for line in lines if "=" in line)
        self.assertEqual(entry["Icon"], app_id)
        self.assertEqual(entry["Exec"], "lanxiu")
        for size in ICON_SIZES:
            self.assertIn("share/icons/hicolor/%s/apps/%s.png" % (size, app_id), self.files)
        metainfo = "share/metainfo/%s.metainfo.xml" % app_id
        self.assertIn(metainfo, self.files)
        with open(os.path.join(self.prefix, metainfo), encoding="utf-8") as text:
            self.assertIn('<launchable type="desktop-id">%s.desktop</launchable>' % app_id,
                          text.read())
        self.assertIn("bin/lanxiu", self.files)
        self.assertIn("share/man/man1/lanxiu.1", self.files)

    def test_runs_headless_from_any_folder(self):
        result = self.run_installed(LW_SCRIPT=SCRIPT)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_shows_its_window_with_the_installed_module(self):
        screen = Screen(1024, 768)
        self.addCleanup(screen.stop)
        env = dict(os.environ, DISPLAY=screen.display)
        program = subprocess.Popen([os.path.join(self.prefix, "bin", "lanxiu")], env=env,
                                   cwd=self.folder_of_its_own("lanxiu-cwd-"),
                                   stderr=subprocess.PIPE, text=True)
        self.addCleanup(program.kill)
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(program.pid),
                        "--name", "^%s$" % layout.TITLE], env=env, check=True, timeout=WAIT,
                       stdout=subprocess.DEVNULL)
        subprocess.run(["xdotool", "key", "Escape"], env=env, check=True)
        _, said = program.communicate(timeout=WAIT)
        self.assertEqual(program.returncode, 0, said)
        self.assertNotIn("lw:", said)

    def test_without_its_module_runs_headless_and_says_why(self):
        prefix = os.path.join(self.folder_of_its_own("lanxiu-prefix-"), "usr")
        shutil.copytree(self.prefix, prefix)
        for module in glob.glob(os.path.join(prefix, "lib", "**", "*.so"), recursive=True):
            os.remove(module)
        shot = os.path.join(self.folder_of_its_own("lanxiu-shot-"), "screen.png")
        result = self.run_installed(prefix, DISPLAY=":9999", LW_SHOT=shot)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertRegex(result.stderr, r"cannot load the desktop backend \(no .*\.so.*\); "
                                        r"running headless")
        self.assertTrue(os.path.getsize(shot))

    def test_without_fonts_names_the_face_and_ends(self):
        # A machine without fonts: empty folders over the system's, in a mount namespace.
        hide = ("for folder in /usr/share/fonts /usr/local/share/fonts /usr/share/wine/fonts; do "
                '[ -d "$folder" ] && mount -t tmpfs none "$folder"; done; exec "$@"')
        wrapper = ("unshare", "--mount", "--map-root-user", "sh", "-c", hide, "sh")
        if subprocess.run([*wrapper, "true"], capture_output=True).returncode != 0:
            self.skipTest("no mount namespace to hide the fonts in")
        result = self.run_installed(wrapper=wrapper, HOME=self.folder_of_its_own("lanxiu-home-"))
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertIn("needs the face %s" % FACE, result.stderr)
        self.assertNotIn("Sanitizer", result.stderr)


if __name__ == "__main__":
    BUILD = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
