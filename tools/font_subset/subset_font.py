#!/usr/bin/python3
"""Cuts the Japanese font down to the characters the game can draw, under a name of its own.

    subset_font.py FONT OUTPUT --sources DIR... [--catalogs DIR]

The characters are every printable ASCII character (numbers are formatted into texts at run
time) and every character of the string literals in the game's sources, and of every
message in the translation catalogs (*.po) where that folder exists. The font's licence
lets a modified font travel only under a name that does not contain the original's, so the
subset is renamed throughout its name table.
"""
import argparse
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

sys.path.insert(0, __import__("os").path.dirname(__file__))
from game_texts import characters_of_game  # noqa: E402

FAMILY = "Hoshimi Gothic"
POSTSCRIPT_NAME = "HoshimiGothic-Regular"
# Name records that carry the font's name; the copyright, version and licence stay.
RENAMED = {
    1: FAMILY,
    3: POSTSCRIPT_NAME,
    4: FAMILY,
    6: POSTSCRIPT_NAME,
    16: FAMILY,
    17: "Regular",
}
DESCRIPTION = ("A subset of IPAGothic made for the game hoshimi: only the characters the game "
               "draws. Licensed under the IPA Font License Agreement v1.0.")


def rename(font):
    names = font["name"]
    for record in list(names.names):
        if record.nameID in RENAMED or record.nameID in (7, 10):
            names.removeNames(nameID=record.nameID)
    for name_id, text in RENAMED.items():
        if name_id >= 16:
            continue
        names.setName(text, name_id, 3, 1, 0x409)
        names.setName(text, name_id, 1, 0, 0)
    names.setName(DESCRIPTION, 10, 3, 1, 0x409)
    names.setName(DESCRIPTION, 10, 1, 0, 0)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("font")
    parser.add_argument("output")
    parser.add_argument("--sources", nargs="+", required=True)
    parser.add_argument("--catalogs")
    arguments = parser.parse_args()

    wanted = characters_of_game(arguments.sources, arguments.catalogs)
    options = subset.Options()
    # The game's texts are plain lines: no vertical metrics or glyph names are needed.
    options.drop_tables += ["vhea", "vmtx"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    font = TTFont(arguments.font)
    missing = sorted(c for c in wanted if ord(c) not in font.getBestCmap())
    if missing:
        print("subset_font: the font has no glyph for " + " ".join(
            f"U+{ord(c):04X} {c}" for c in missing), file=sys.stderr)
        return 1
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in wanted])
    subsetter.subset(font)
    rename(font)
    font.save(arguments.output)
    print(f"subset_font: {len(wanted)} characters into {arguments.output}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
