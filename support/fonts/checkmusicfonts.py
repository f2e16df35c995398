#!/usr/bin/env python3
"""Checks that every sign of the symbol font map has a visible glyph in the
music font the map takes it from, and that the guitar-tab font holds the
characters of a chord grid.

Usage: checkmusicfonts.py FONT_FOLDER SYMBOL_MAP_JSON
"""

import json
import os
import sys

from fontTools.ttLib import TTFont

MAIN = "qswsymbols.ttf"
SECOND = "ru3symbols2.ttf"
TABS = "qswguitartabs.ttf"
# Box corners, tees and lines of code page 437, the finger, and the string marks.
GRID_CHARACTERS = [0xB3, 0xB4, 0xB8, 0xC3, 0xC4, 0xC5, 0xCD, 0xD1, 0xD5, 0xFE, ord("o"), ord("x"), ord("*"), ord(".")] + \
    list(range(ord("0"), ord("9") + 1))


def has_outline(font, code):
    """Problems with the glyph a character code draws, for both ways the code may be looked up."""
    problems = []
    cmap = font.getBestCmap()
    for point in (code, 0xF000 + code):
        name = cmap.get(point)
        if name is None:
            problems.append(f"no glyph for U+{point:04X}")
            continue
        glyph = font["glyf"][name]
        if glyph.numberOfContours == 0:
            problems.append(f"glyph {name} for U+{point:04X} is empty")
    return problems


def tab_width_problems(font):
    """The grid's box lines take a column (4/3 em) so they join their
    neighbours; letters keep their own widths, so a chord's name set in the
    font reads as a word."""
    column = round(font["head"].unitsPerEm * 4 / 3)
    cmap = font.getBestCmap()
    problems = []
    for code in (0xB3, 0xB4, 0xC3, 0xC5, 0xD1, 0xD5, 0xB8):
        advance = font["hmtx"][cmap[code]][0]
        if advance != column:
            problems.append(f"guitar-tab box character {code} is {advance} wide, not the column's {column}")
    for letter in "ACDEGajmnoiry":
        advance = font["hmtx"][cmap[ord(letter)]][0]
        if advance >= font["head"].unitsPerEm:
            problems.append(f"guitar-tab letter {letter} is {advance} wide: a whole column or more, not its own width")
    return problems


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    folder, map_file = argv[1], argv[2]
    fonts = {}
    for file_name in (MAIN, SECOND, TABS):
        path = os.path.join(folder, file_name)
        if not os.path.exists(path):
            sys.exit(f"missing font {path}: the music fonts were not built")
        fonts[file_name] = TTFont(path)

    with open(map_file, encoding="utf-8") as f:
        symbols = json.load(f)["fontSymbolMap"]["symbolMap"]
    failures = []
    for entry in symbols:
        file_name = SECOND if entry.get("fontName") else MAIN
        # The program draws the low 8 bits of the character code.
        for problem in has_outline(fonts[file_name], int(entry["index"]) & 0xFF):
            failures.append(f"{entry['name']} ({file_name}): {problem}")
    for code in GRID_CHARACTERS:
        for problem in has_outline(fonts[TABS], code):
            failures.append(f"guitar-tab character {code} ({TABS}): {problem}")
    failures.extend(tab_width_problems(fonts[TABS]))

    for failure in failures:
        print(failure)
    if len(symbols) != 129:
        failures.append(f"the symbol map has {len(symbols)} signs, not 129")
        print(failures[-1])
    print(f"{len(symbols)} signs and {len(GRID_CHARACTERS)} grid characters checked, {len(failures)} problems")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
