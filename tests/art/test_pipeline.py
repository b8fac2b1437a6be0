"""Runs the real asset pipeline on small workshops of its own."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

ART = Path(__file__).resolve().parents[2] / "art"
GREETING = """
import sys
from pipeline import text_file
from words import WORD

@text_file("greeting.txt")
def greeting():
    print("greeting ran", file=sys.stderr)
    return WORD
"""


class PipelineTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.open_workshop("first")

    def open_workshop(self, name):
        self.art, self.out = self.folder / name / "art", self.folder / name / "build/assets"
        for package in ("pipeline", "kit"):
            shutil.copytree(ART / package, self.art / package, ignore=shutil.ignore_patterns("__pycache__"))
        shutil.copy(ART / "build.py", self.art)
        self.write(greeting=GREETING, words="WORD = 'hello'")

    def write(self, **modules):
        for name, source in modules.items():
            (self.art / f"{name}.py").write_text(source)

    def build(self, succeeds=True):
        environment = {**os.environ, "LANTERN_ART_CACHE": str(self.folder / "cache")}
        result = subprocess.run(
            [sys.executable, self.art / "build.py"], env=environment, capture_output=True, text=True
        )
        self.assertEqual(result.returncode == 0, succeeds, result.stderr)
        return result.stderr

    def test_a_recipe_runs_again_only_when_what_it_imports_changes(self):
        self.assertIn("greeting ran", self.build())
        self.write(unrelated="NUMBER = 1")
        self.assertNotIn("greeting ran", self.build())
        self.write(words="WORD = 'howdy'")
        self.build()
        self.assertEqual((self.out / "greeting.txt").read_text(), "howdy")

        self.open_workshop("second")
        self.assertNotIn("greeting ran", self.build())
        self.assertEqual((self.out / "greeting.txt").read_text(), "hello")

    def test_the_folder_follows_the_recipes(self):
        self.write(importer="import greeting")
        self.build()
        (self.out / "greeting.txt").unlink()
        self.build()
        self.assertTrue((self.out / "greeting.txt").exists())
        self.write(greeting="")
        self.build()
        self.assertFalse((self.out / "greeting.txt").exists())

    def test_a_fault_names_itself_and_fails_every_build(self):
        faults = {
            "the recipe for bad.txt in other failed": "text_file('bad.txt', lambda: 1 / 0)",
            "greeting.txt has two recipes": "text_file('greeting.txt', 'again')",
            "other cannot be imported": "def (",
        }
        for message, source in faults.items():
            with self.subTest(message):
                self.write(other=f"from pipeline import text_file\n{source}")
                for _ in range(2):
                    self.assertIn(message, self.build(succeeds=False))

    def test_a_drawing_has_its_origin_at_the_anchor(self):
        self.write(
            dot="import kit as k\nk.picture('dot.png', (100, 50), k.ball, 0, 0, 5, k.RED, line=0, anchor=(0.2, 0.8))"
        )
        self.build()
        with Image.open(self.out / "dot.png") as dot:
            self.assertEqual(dot.getchannel("A").getbbox(), (15, 5, 25, 15))


if __name__ == "__main__":
    unittest.main()
