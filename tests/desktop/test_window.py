"""Tests of the desktop shell: its failures, and the real window on a virtual display. Give it the game's path."""

import os
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

GAME = sys.argv.pop(1)
PATIENCE = 60


def environment(**settings):
    """This process's environment without a display, and with the settings."""
    displays = ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER")
    kept = {name: value for name, value in os.environ.items() if name not in displays}
    # The graphics driver is unloaded at exit, and what it never frees would be reported as the game's leaks.
    return {**kept, "ASAN_OPTIONS": "detect_leaks=0", "SDL_AUDIODRIVER": "dummy", **settings}


class ShellTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.command = [GAME, "--profile", self.folder / "profile"]

    def start(self, command, **settings):
        process = self.enterContext(subprocess.Popen(command, **settings))
        self.addCleanup(process.terminate)
        return process

    def wait_until(self, condition, what):
        deadline = time.monotonic() + PATIENCE
        while not condition():
            self.assertLess(time.monotonic(), deadline, f"waited in vain for {what}")
            time.sleep(0.2)

    def test_what_cannot_start_says_why_in_one_line(self):
        cases = [
            (["--nonsense"], {}, "--nonsense"),
            (["--size", "640"], {}, "not a size"),
            (["--size", "0x960"], {}, "not a size"),
            (["--assets", self.folder], {}, "assets are not in"),
            ([], {}, "no display"),
            ([], {"SDL_VIDEODRIVER": "dummy"}, "OpenGL ES 2"),
        ]
        for options, settings, reason in cases:
            with self.subTest(reason):
                run = subprocess.run(
                    self.command + options,
                    env=environment(**settings),
                    capture_output=True,
                    text=True,
                    timeout=PATIENCE,
                )
                self.assertEqual(run.returncode, 1)
                # The system's display libraries may have had their say before.
                self.assertIn(reason, run.stderr.splitlines()[-1])

    def test_a_resized_window_answers_the_back_key_and_the_mouse(self):
        server = self.start(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24"], stdout=subprocess.PIPE)
        on_display = environment(DISPLAY=f":{int(server.stdout.readline())}")
        log = self.folder / "log"
        with log.open("w") as output:
            game = self.start(self.command + ["--verbose"], env=on_display, stderr=output)

        def xdotool(*words):
            return subprocess.check_output(["xdotool", *map(str, words)], env=on_display, text=True, timeout=PATIENCE)

        self.wait_until(lambda: "food1.0_home" in log.read_text(), "the home screen")
        window = xdotool("search", "--name", "Lantern Street Kitchen").strip()
        self.assertIn("480x720", xdotool("getwindowgeometry", window), "the window fits the desktop")

        # The picture is now at half size, between black bars 340 wide.
        xdotool("windowmove", window, 0, 0, "windowsize", window, 1000, 480, "windowfocus", window)
        yes_button = (340 + 232 // 2, 480 - 360 // 2)

        def has_quit_on_being_asked():
            xdotool("key", "Escape", "sleep", 1, "mousemove", *yes_button, "click", 1, "sleep", 0.5)
            return game.poll() is not None

        self.wait_until(has_quit_on_being_asked, "the game to quit")
        self.assertEqual(game.returncode, 0)


if __name__ == "__main__":
    unittest.main()
