"""An installed game runs from wherever it lies, on its own libraries and assets."""

import configparser
import subprocess
import unittest
from pathlib import Path

from harness import BUILD, HOME_SCREEN, ProgramTest, environment


class InstallTest(ProgramTest):
    def test_the_desktop_entry_starts_a_game_that_was_moved_after_installation(self):
        subprocess.run(
            ["cmake", "--install", BUILD, "--prefix", self.folder / "first"], check=True, stdout=subprocess.DEVNULL
        )
        prefix = (self.folder / "first").rename(self.folder / "another place")

        entries = configparser.ConfigParser()
        entries.read(prefix / "share/applications/lantern-kitchen.desktop")
        entry = entries["Desktop Entry"]
        self.assertTrue((prefix / f"share/icons/hicolor/256x256/apps/{entry['Icon']}.png").is_file())

        self.start_game(
            prefix / "bin" / entry["Exec"], "--size", "200x300", env=environment(SDL_VIDEODRIVER="offscreen")
        )
        self.wait_for_line(HOME_SCREEN)
        self.assertIn(f"assets: {prefix}/share/lantern-kitchen\n", self.log.read_text())
        self.assertNotIn(str(BUILD), Path(f"/proc/{self.game.pid}/maps").read_text(), "a library comes from the build")

        self.game.terminate()
        self.assert_ended_well()


if __name__ == "__main__":
    unittest.main()
