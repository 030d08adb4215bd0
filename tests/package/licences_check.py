#!/usr/bin/python3
"""Every library the shipped game links has its licence beside it.

    licences_check.py FOLDER LINK_LINE... [--runtime NAME...]

FOLDER is the unpacked zip or the web page's folder, with its licenses/ inside. The
libraries are read from the link lines of the game's build (CMake's link.txt), and from
the DLLs the folder carries; each is mapped to the Debian source package whose copyright
file is its licence (licenses/<package>.txt). A library this script does not know fails
the check: a new one needs its licence shipped and a line here.
"""
import argparse
import os
import re
import shlex
import sys

# A library's name (libNAME.a, -lNAME, NAME.dll) -> the source package it is built from.
SOURCES = {
    "SDL2": "libsdl2",
    "SDL2main": "libsdl2",
    "SDL2_image": "libsdl2-image",
    "SDL2_ttf": "libsdl2-ttf",
    "SDL2_mixer": "libsdl2-mixer",
    "freetype": "freetype",
    "ogg": "libogg",
    "vorbis": "libvorbis",
    "vorbisfile": "libvorbis",
    "vorbisenc": "libvorbis",
    "winpthread": "mingw-w64",
}
# Libraries linked whole into another one the folder carries.
CARRIED_INSIDE = {"libsdl2-ttf": ["freetype"]}
# The system the game runs on, which it does not carry: Windows' own DLLs.
SYSTEM = {
    "kernel32", "user32", "gdi32", "winmm", "imm32", "ole32", "oleaut32", "version", "uuid",
    "advapi32", "setupapi", "shell32", "comdlg32", "winspool", "dinput8", "dxguid", "dxerr8",
    "ws2_32", "shlwapi", "mingw32", "m", "c", "pthread", "dl", "stdc++", "gcc", "gcc_s",
    "moldname", "mingwex", "msvcrt", "ucrt", "ucrtbase", "sapi",
}


def libraries_of_link_line(text, folder):
    for token in shlex.split(text):
        # A response file holds more of the line; CMake runs the link from the target's
        # build folder, two above its link.txt.
        if token.startswith("@"):
            with open(os.path.join(folder, token[1:]), encoding="utf-8") as response:
                yield from libraries_of_link_line(response.read(), folder)
            continue
        for part in token.split(","):
            if part.startswith("-l"):
                yield part[2:]
            else:
                match = re.search(r"(?:^|/)lib([^/]+?)(?:\.dll)?\.a$", part)
                if match:
                    yield match.group(1)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("link_lines", nargs="+")
    parser.add_argument("--runtime", nargs="*", default=[],
                        help="licences the compiler's own runtime needs (gcc, emscripten...)")
    arguments = parser.parse_args()

    needed = {name: "the compiler's runtime" for name in arguments.runtime}
    unknown = []
    libraries = []
    for path in arguments.link_lines:
        with open(path, encoding="utf-8") as link_line:
            run_from = os.path.join(os.path.dirname(path), "..", "..")
            libraries += [(name, os.path.basename(path))
                          for name in libraries_of_link_line(link_line.read(), run_from)]
    libraries += [(file[:-4], "the folder") for file in sorted(os.listdir(arguments.folder))
                  if file.lower().endswith(".dll")]
    for name, where in libraries:
        if name.startswith("hoshimi") or name in SYSTEM:
            continue
        source = SOURCES.get(name)
        if source is None:
            unknown.append(f"{name} (from {where})")
            continue
        needed.setdefault(source, f"{name} from {where}")
        for inside in CARRIED_INSIDE.get(source, []):
            needed.setdefault(inside, f"inside {name}")

    failures = [f"no licence known for the library {name}" for name in unknown]
    if not any(name in SOURCES for name, _ in libraries):
        failures.append("no library found in the link lines: they were not read right")
    for source, why in sorted(needed.items()):
        path = os.path.join(arguments.folder, "licenses", source + ".txt")
        try:
            with open(path, encoding="utf-8", errors="replace") as licence:
                text = licence.read()
        except OSError:
            failures.append(f"licenses/{source}.txt is missing ({why})")
            continue
        if not re.search(r"copyright|licen[cs]e", text, re.I):
            failures.append(f"licenses/{source}.txt holds no licence ({why})")
    for failure in failures:
        print("licences: " + failure, file=sys.stderr)
    print(f"licences: {len(needed)} licences checked for "
          f"{len(set(name for name, _ in libraries))} libraries, {len(failures)} missing")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
