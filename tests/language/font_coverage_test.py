#!/usr/bin/python3
"""The shipped fonts draw every character of every catalog, glyph by glyph: IPAGothic,
which the Windows zip and the page carry and the game draws its texts with, and
IPAPGothic, which letters the title pictures. A character without a glyph, or with an
empty one where ink is expected, would show as a box or a gap."""
import glob
import importlib.machinery
import importlib.util
import os
import sys

from fontTools.ttLib import TTFont

FONTS = [
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
]


def catalog_reader(source):
    path = os.path.join(source, "cmake", "catalogs-to-cpp")
    loader = importlib.machinery.SourceFileLoader("catalogs_to_cpp", path)
    spec = importlib.util.spec_from_loader("catalogs_to_cpp", loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module.read_entries


def main():
    source = os.environ["HOSHIMI_SOURCE"]
    read_entries = catalog_reader(source)
    catalogs = sorted(glob.glob(os.path.join(source, "po", "*.po")))
    if not catalogs:
        print("FAIL: no catalogs")
        return 1
    failures = 0
    for font_path in FONTS:
        font = TTFont(font_path)
        cmap = font.getBestCmap()
        glyphs = font["glyf"]
        for catalog in catalogs:
            characters = set()
            for entry in read_entries(catalog):
                characters.update(entry.get("translated", ""))
            characters.discard("\n")
            missing_before = failures
            for character in sorted(characters):
                name = cmap.get(ord(character))
                if name is None:
                    print(f"FAIL: {os.path.basename(font_path)} has no glyph for "
                          f"U+{ord(character):04X} {character!r} of {os.path.basename(catalog)}")
                    failures += 1
                elif not character.isspace() and glyphs[name].numberOfContours == 0:
                    print(f"FAIL: {os.path.basename(font_path)} draws U+{ord(character):04X} "
                          f"{character!r} of {os.path.basename(catalog)} as nothing")
                    failures += 1
            if failures == missing_before:
                print(f"{os.path.basename(font_path)}: {os.path.basename(catalog)}, "
                      f"{len(characters)} characters, every one drawn")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
