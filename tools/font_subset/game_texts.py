"""The characters the game can draw: read from its sources and its translation catalogs."""
import ast
import os
import re
import unicodedata

# Comments are dropped first, so that a note beside a line of dialogue adds nothing.
_COMMENT_OR_LITERAL = re.compile(
    r'//[^\n]*|/\*.*?\*/|"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'', re.S)
_PO_STRING = re.compile(r'^\s*(?:msgid|msgid_plural|msgstr(?:\[\d+\])?)?\s*("(?:[^"\\]|\\.)*")\s*$')
_SOURCE_SUFFIXES = (".cpp", ".h")


def _unquote(literal):
    # C and PO escapes in the game's texts (\n, \", \\) read as Python's do.
    return ast.literal_eval(literal)


def literals_of_source(text):
    for match in _COMMENT_OR_LITERAL.finditer(text):
        token = match.group(0)
        if token.startswith('"'):
            # Escapes such as \x82 spell CP932 bytes in tests, never in the game's texts.
            yield _unquote(token) if "\\x" not in token else ""


def strings_of_catalog(text):
    for line in text.splitlines():
        match = _PO_STRING.match(line)
        if match and not line.lstrip().startswith("#"):
            yield _unquote(match.group(1))


def _files(folder, suffixes):
    for root, folders, files in os.walk(folder):
        folders.sort()
        for name in sorted(files):
            if name.endswith(suffixes):
                yield os.path.join(root, name)


def texts_of_game(source_folders, catalog_folder=None):
    for folder in source_folders:
        for path in _files(folder, _SOURCE_SUFFIXES):
            with open(path, encoding="utf-8") as source:
                yield from literals_of_source(source.read())
    if catalog_folder and os.path.isdir(catalog_folder):
        for path in _files(catalog_folder, (".po",)):
            with open(path, encoding="utf-8") as catalog:
                yield from strings_of_catalog(catalog.read())


def characters_of_game(source_folders, catalog_folder=None):
    wanted = {chr(code) for code in range(0x20, 0x7F)}
    for text in texts_of_game(source_folders, catalog_folder):
        # Line feeds and other controls are no glyphs.
        wanted.update(c for c in text if unicodedata.category(c)[0] != "C")
    return wanted
