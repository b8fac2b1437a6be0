"""What the tests of the real program share. LANTERN_BUILD names the build folder."""

import os
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

BUILD = Path(os.environ["LANTERN_BUILD"])
PATIENCE = 180
HOME_SCREEN = "screen event: food1.0_home"


def environment(**settings):
    """This process's environment without a display, and with the settings."""
    displays = ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER")
    kept = {name: value for name, value in os.environ.items() if name not in displays}
    # The graphics driver is unloaded at exit, and what it never frees would be reported as the game's leaks.
    return {**kept, "ASAN_OPTIONS": "detect_leaks=0", "SDL_AUDIODRIVER": "dummy", **settings}


class ProgramTest(unittest.TestCase):
    """A test with a folder of its own, which ends the processes that it starts."""

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory())).resolve()
        self.profile = self.folder / "profile"
        self.log = self.folder / "log"
        self.game = None

    def start(self, command, **settings):
        process = self.enterContext(subprocess.Popen(command, **settings))
        self.addCleanup(process.terminate)
        return process

    def start_game(self, program, *options, env):
        with self.log.open("w") as log:
            command = [program, "--profile", self.profile, "--verbose", *options]
            self.game = self.start(command, env=env, stderr=log, cwd=self.folder)

    def wait_until(self, condition, what, meanwhile=lambda: None):
        """The game ignores input while a scene changes or a button grows in, so `meanwhile` is done again and again."""
        deadline = time.monotonic() + PATIENCE
        while True:
            is_running = self.game.poll() is None
            if condition():
                return
            if not is_running or time.monotonic() > deadline:
                self.fail(f"waited in vain for {what}; the log says:\n{self.log.read_text()}")
            meanwhile()
            time.sleep(0.3)

    def wait_for_line(self, text, meanwhile=lambda: None):
        self.wait_until(lambda: text in self.log.read_text(), text, meanwhile)

    def assert_ended_well(self):
        self.assertEqual(self.game.wait(PATIENCE), 0, self.log.read_text())
        self.assertNotRegex(self.log.read_text(), "(?m)^(error|warning): (?!XDG_RUNTIME_DIR)")
