"""Tests of the desktop shell: its failures, and the real window on a virtual display."""

import subprocess
import time
import unittest

from harness import BUILD, HOME_SCREEN, PATIENCE, ProgramTest, environment
from PIL import ImageGrab

GAME = BUILD / "lantern-kitchen"
STORY_WAS_SEEN = "<plist><dict><key>isShowStory</key><true/></dict></plist>"

# On the game's screen of 640 x 960, from its bottom-left corner.
PLAY_BUTTON = (320, 262)
SKIP_BUTTON = (580, 900)
YES_BUTTON = (215, 370)


class Window:
    """The game's window on a display without a window manager."""

    def __init__(self, display):
        self.display = display
        self.id = self.xdotool("search", "--name", "Lantern Street Kitchen").strip()
        self.xdotool("windowmove", self.id, 0, 0, "windowfocus", self.id)
        self.size = tuple(map(int, self.xdotool("getwindowgeometry", self.id).split()[-1].split("x")))

    def xdotool(self, *words):
        command = ["xdotool", *map(str, words)]
        return subprocess.check_output(command, env=environment(DISPLAY=self.display), text=True, timeout=PATIENCE)

    def resize(self, *size):
        self.xdotool("windowsize", self.id, *size)
        self.size = size

    def on_screen(self, point):
        width, height = self.size
        scale = height / 960
        return round(width / 2 + (point[0] - 320) * scale), round(height - point[1] * scale)

    def click(self, point):
        self.xdotool("mousemove", *self.on_screen(point), "click", 1)

    def drag(self, start, end, steps=20):
        """Held still before the lift, so that nothing coasts on."""
        self.xdotool("mousemove", *self.on_screen(start), "mousedown", 1)
        for step in range(1, steps + 1):
            fraction = step / steps
            self.xdotool("mousemove", *self.on_screen([a + (b - a) * fraction for a, b in zip(start, end)]))
        time.sleep(0.6)
        self.xdotool("mouseup", 1)

    def go_back(self):
        self.xdotool("key", "Escape")
        self.click(YES_BUTTON)

    def picture_box(self):
        """Left, top, right and bottom of what is not black."""
        return ImageGrab.grab((0, 0, *self.size), xdisplay=self.display).getbbox()


class ShellTest(ProgramTest):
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
                    [GAME, "--profile", self.profile, *options],
                    env=environment(**settings),
                    capture_output=True,
                    text=True,
                    timeout=PATIENCE,
                )
                self.assertEqual(run.returncode, 1)
                # The system's display libraries may have had their say before.
                self.assertIn(reason, run.stderr.splitlines()[-1])

    def start_display(self, size):
        # The server would otherwise start afresh whenever its last client leaves.
        server = self.start(
            ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", f"{size}x24"], stdout=subprocess.PIPE
        )
        return f":{int(server.stdout.readline())}"

    def test_play_then_resize_then_leave_by_the_back_key(self):
        self.profile.mkdir()
        (self.profile / "settings.plist").write_text(STORY_WAS_SEEN)
        display = self.start_display("1024x600")
        self.start_game(GAME, env=environment(DISPLAY=display))
        self.wait_for_line(HOME_SCREEN)
        window = Window(display)
        self.assertEqual(window.size, (360, 540), "the window fits the desktop")

        self.wait_for_line("openingstory_scene1.mp3", meanwhile=lambda: window.click(PLAY_BUTTON))

        window.resize(800, 480)
        self.wait_until(lambda: window.picture_box() == (240, 0, 560, 480), "the picture to stand between black bars")
        self.wait_for_line("Option Page/Street.mp3", meanwhile=lambda: window.click(SKIP_BUTTON))

        self.wait_until(lambda: self.game.poll() is not None, "the game to quit", meanwhile=window.go_back)
        self.assertEqual(self.log.read_text().count(HOME_SCREEN), 2, "the way out leads through the home screen")
        self.assert_ended_well()

    def test_a_window_wider_or_taller_than_a_phone_is_played_in_the_nearest_shape(self):
        display = self.start_display("1280x1024")
        # 4:5 at the widest and 1:2 at the narrowest, centred between black bars.
        for size, box in (("1000x600", (260, 0, 740, 600)), ("400x1000", (0, 100, 400, 900))):
            with self.subTest(size):
                self.start_game(GAME, "--size", size, env=environment(DISPLAY=display))
                self.wait_for_line(HOME_SCREEN)
                window = Window(display)
                self.wait_until(lambda: window.picture_box() == box, f"the picture to fill {box}")
                self.game.terminate()
                self.game.wait(PATIENCE)

    def test_holding_an_arrow_key_tilts_the_game(self):
        display = self.start_display("1024x600")
        self.start_game(GAME, "--scene-menu", env=environment(DISPLAY=display))
        self.wait_for_line("The first frame is drawn")
        window = Window(display)
        # Four rows of 80 points up, which brings the fifteenth row to 120 points from the bottom. It boils the
        # noodles' water, which is poured by tilting the cup to the left.
        window.drag((320, 250), (320, 570))
        self.wait_for_line("Bottle in.mp3", meanwhile=lambda: window.click((320, 120)))
        window.xdotool("keydown", "Left")
        self.wait_for_line("Pour water.mp3")
        window.xdotool("keyup", "Left")


if __name__ == "__main__":
    unittest.main()
