"""The sound table, which gives the game the file for each sound key."""

from pipeline import text_file
from sound import effects, lines


@text_file("config/sound.csv")
def sound_table():
    rows = [(key, file) for file, sound in (effects.FILES | lines.FILES).items() for key in sound.keys]
    return "".join(f"{key},{file}\r\n" for key, file in [("key", "sound_file"), *sorted(rows)])
