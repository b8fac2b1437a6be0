"""A manual check, not run by CTest: the game with every picture of its assets replaced by one damaged file at a time.

For each damaged file it copies the assets, writes that file over every PNG and JPEG, runs the game off screen for some
seconds and prints whether it drew its first frame, its peak resident memory and how many pictures it reported as
damaged. The damaged files are made from small sound pictures, as the unit tests make theirs.

    /usr/bin/python3 tests/desktop/damaged_pictures.py [--build build/release] [--assets build/assets] [--seconds 12]
"""

import argparse
import io
import random
import shutil
import struct
import subprocess
import tempfile
import zlib
from pathlib import Path

from PIL import Image


def noise(width, height):
    generator = random.Random(1)
    return Image.frombytes("RGB", (width, height), generator.randbytes(width * height * 3))


def encoded(picture, kind, **options):
    out = io.BytesIO()
    picture.save(out, kind, **options)
    return out.getvalue()


def with_frame_size(jpeg, marker, width, height):
    at = jpeg.index(marker)
    return jpeg[: at + 5] + struct.pack(">HH", height, width) + jpeg[at + 9 :]


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def damaged_files():
    header = chunk(b"IHDR", struct.pack(">IIBBBBB", 4, 4, 8, 6, 0, 0, 0))
    png = encoded(noise(64, 64), "PNG")
    small_png = encoded(noise(16, 16), "PNG")
    end = small_png.rindex(b"IEND") - 4
    thumbnail = encoded(noise(8, 8), "JPEG")
    with_thumbnail = encoded(noise(96, 96), "JPEG", exif=b"Exif\0\0" + thumbnail)
    return {
        "huge-text.png": b"\x89PNG\r\n\x1a\n" + header + b"\x7f\xff\xff\xfftEXt",
        "huge-progressive.jpg": with_frame_size(
            encoded(noise(16, 16), "JPEG", progressive=True), b"\xff\xc2", 20000, 20000
        ),
        "cut-with-thumbnail.jpg": with_thumbnail[: len(with_thumbnail) * 6 // 10],
        "taller.jpg": with_frame_size(encoded(noise(48, 40), "JPEG"), b"\xff\xc0", 48, 40 | 0x100),
        "cut.png": png[: len(png) // 2],
        "bad-checksum.png": small_png[: end - 1] + bytes([small_png[end - 1] ^ 1]) + small_png[end:],
        "too-wide.png": encoded(Image.new("RGBA", (8193, 1)), "PNG"),
    }


def run_game(build, assets, profile, seconds):
    """The game's log and its peak resident memory in MiB."""
    timing = profile.parent / "time"
    command = ["/usr/bin/time", "-v", "-o", timing, "timeout", "-s", "INT", str(seconds)]
    command += [build / "lantern-kitchen", "--verbose", "--assets", assets, "--profile", profile]
    environment = {"SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy", "PATH": "/usr/bin:/bin"}
    log = subprocess.run(command, env=environment, capture_output=True, text=True).stderr
    peak = next(line for line in timing.read_text().splitlines() if "Maximum resident" in line)
    return log, int(peak.split()[-1]) / 1024


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", type=Path, default=Path("build/release"))
    parser.add_argument("--assets", type=Path, default=Path("build/assets"))
    parser.add_argument("--seconds", type=int, default=12)
    options = parser.parse_args()
    with tempfile.TemporaryDirectory() as work:
        work = Path(work)
        for name, content in damaged_files().items():
            copy = work / "assets"
            shutil.rmtree(copy, ignore_errors=True)
            shutil.rmtree(work / "profile", ignore_errors=True)
            shutil.copytree(options.assets, copy, symlinks=True)
            for picture in [*copy.rglob("*.png"), *copy.rglob("*.jpg")]:
                picture.write_bytes(content)
            log, peak = run_game(options.build.resolve(), copy, work / "profile", options.seconds)
            started = "The first frame is drawn" in log
            reports = log.count(" is damaged")
            print(f"{name}: started {started}, peak {peak:.0f} MiB, {reports} pictures reported as damaged")


if __name__ == "__main__":
    main()
