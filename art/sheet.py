#!/usr/bin/python3
"""Makes a labelled contact sheet of pictures. A red frame marks a prop that its canvas may cut off."""

import argparse
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

FONT = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"
GAP, LABEL_HEIGHT = 10, 34


def find_pictures(paths):
    files = [file for path in paths for file in (sorted(path.rglob("*")) if path.is_dir() else [path])]
    return [file for file in files if file.suffix in (".png", ".jpg")]


def is_cut_off(picture):
    """Whether a picture with transparent parts is solid somewhere on its edge."""
    alpha = picture.getchannel("A")
    is_solid = alpha.getextrema()[0] > 0
    alpha.paste(0, (1, 1, picture.width - 1, picture.height - 1))
    return not is_solid and alpha.getextrema()[1] > 160


def make_tile(file, largest, background, font):
    picture = Image.open(file).convert("RGBA")
    label = f"{file.name}\n{picture.width} x {picture.height}"
    frame = "#FF2020" if is_cut_off(picture) else "#00000040"
    picture.thumbnail((largest, largest), Image.LANCZOS)
    width = max(picture.width + 2, round(font.getlength(file.name)), 70)
    tile = Image.new("RGB", (width, picture.height + 2 + LABEL_HEIGHT), background)
    tile.paste(picture, (1, 1), picture)
    pen = ImageDraw.Draw(tile, "RGBA")
    pen.rectangle((0, 0, picture.width + 1, picture.height + 1), outline=frame)
    pen.multiline_text((0, picture.height + 3), label, fill="#101820", font=font, spacing=1)
    return tile


def lay_out(tiles, width, background):
    places, x, y, bottom = [], GAP, GAP, 0
    for tile in tiles:
        if x + tile.width > width and x > GAP:
            x, y = GAP, bottom + GAP
        places.append((x, y))
        x, bottom = x + tile.width + GAP, max(bottom, y + tile.height)
    sheet = Image.new("RGB", (width, bottom + GAP), background)
    for tile, place in zip(tiles, places):
        sheet.paste(tile, place)
    return sheet


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("paths", type=Path, nargs="+", help="folders or pictures")
    parser.add_argument("-o", "--out", type=Path, required=True)
    parser.add_argument("--size", type=int, default=300, help="larger pictures are shrunk to this many pixels")
    parser.add_argument("--width", type=int, default=1560, help="of the sheet")
    parser.add_argument("--background", default="#A9BCC4")
    options = parser.parse_args()

    font = ImageFont.truetype(FONT, 14)
    tiles = [make_tile(file, options.size, options.background, font) for file in find_pictures(options.paths)]
    if not tiles:
        parser.error("no pictures found")
    lay_out(tiles, options.width, options.background).save(options.out)


if __name__ == "__main__":
    main()
