#!/usr/bin/env python3
"""Writes the page's font: Liberation Sans cut down to the characters the
style sheet's @font-face declares in its unicode-range, as WOFF2. Any other
character falls back to the system's fonts, so the range is read from the
style sheet, and the build fails if the page's own texts leave it.

    make_font.py PYFTSUBSET STYLE.css FONT.ttf OUTPUT.woff2 PAGE_FILE...
"""
import re
import subprocess
import sys


def declared_range(style):
    found = re.search(r"unicode-range:([^;]*);", style)
    if not found:
        sys.exit("%s: no unicode-range in its @font-face" % sys.argv[2])
    ranges = []
    for item in found.group(1).split(","):
        first, _, last = item.strip().removeprefix("U+").partition("-")
        ranges.append((int(first, 16), int(last or first, 16)))
    return ranges


def main():
    pyftsubset, style, font, output, pages = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5:]
    with open(style, encoding="utf-8") as text:
        ranges = declared_range(text.read())
    for page in pages:
        with open(page, encoding="utf-8") as text:
            outside = sorted({c for c in text.read() if not any(a <= ord(c) <= b for a, b in ranges) and c > " "})
        if outside:
            sys.exit("%s: characters outside the font's unicode-range: %s" % (page, "".join(outside)))
    unicodes = ",".join("%X-%X" % pair for pair in ranges)
    # No hinting: it is half the font, and browsers smooth the outlines anyway.
    # FFTM is a font editor's timestamp the subsetter cannot cut.
    subprocess.run([pyftsubset, font, "--unicodes=" + unicodes, "--no-hinting", "--drop-tables+=FFTM",
                    "--flavor=woff2", "--output-file=" + output], check=True)


if __name__ == "__main__":
    main()
