#!/usr/bin/python3
"""The shipped font draws every character of every text the game has, in every language.

    font_coverage.py FONT

The texts are the string literals of the game's sources and the messages of its catalogs.
A character missing from the font, or kept without its outline, would be drawn as a box.
"""
import os
import sys

from fontTools.ttLib import TTFont

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(root, "tools", "font_subset"))
from game_texts import characters_of_game  # noqa: E402


def main():
    font = TTFont(sys.argv[1])
    cmap = font.getBestCmap()
    glyphs = font["glyf"]
    wanted = characters_of_game(
        [os.path.join(root, folder) for folder in ("game", "screens", "shell", "common")],
        os.path.join(root, "po"))
    missing = []
    for character in sorted(wanted):
        name = cmap.get(ord(character))
        if name is None:
            missing.append(f"U+{ord(character):04X} {character} (no glyph)")
        elif not character.isspace() and glyphs[name].numberOfContours == 0:
            missing.append(f"U+{ord(character):04X} {character} (an empty glyph)")
    for line in missing:
        print("font coverage: " + line, file=sys.stderr)
    print(f"font coverage: {len(wanted)} characters of the game's texts, "
          f"{len(missing)} not drawn by {os.path.basename(sys.argv[1])}")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
