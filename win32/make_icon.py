#!/usr/bin/env python3
"""Writes the program's icon: one 32x32 image in the 16 standard colours.

    make_icon.py PICTURE.txt ICON.ico

The picture is 32 lines of 32 characters, one per pixel: "." is transparent,
the letters name colours of the palette below.
"""
import struct
import sys

# The 16 colours of the standard VGA palette, by letter.
PALETTE = [
    ("K", (0x00, 0x00, 0x00)),  # black
    ("M", (0x80, 0x00, 0x00)),  # maroon
    ("E", (0x00, 0x80, 0x00)),  # green
    ("O", (0x80, 0x80, 0x00)),  # olive
    ("N", (0x00, 0x00, 0x80)),  # navy
    ("P", (0x80, 0x00, 0x80)),  # purple
    ("T", (0x00, 0x80, 0x80)),  # teal
    ("S", (0xC0, 0xC0, 0xC0)),  # silver
    ("G", (0x80, 0x80, 0x80)),  # grey
    ("R", (0xFF, 0x00, 0x00)),  # red
    ("L", (0x00, 0xFF, 0x00)),  # lime
    ("Y", (0xFF, 0xFF, 0x00)),  # yellow
    ("B", (0x00, 0x00, 0xFF)),  # blue
    ("F", (0xFF, 0x00, 0xFF)),  # fuchsia
    ("A", (0x00, 0xFF, 0xFF)),  # aqua
    ("W", (0xFF, 0xFF, 0xFF)),  # white
]
SIZE = 32
TRANSPARENT = "."


def read_picture(path):
    with open(path, encoding="ascii") as f:
        rows = [line.rstrip("\n") for line in f]
    if len(rows) != SIZE or any(len(row) != SIZE for row in rows):
        sys.exit(f"{path}: the picture must be {SIZE} lines of {SIZE} characters")
    letters = {letter: index for index, (letter, _) in enumerate(PALETTE)}
    for row in rows:
        for pixel in row:
            if pixel != TRANSPARENT and pixel not in letters:
                sys.exit(f"{path}: unknown colour letter {pixel!r}")
    return rows, letters


def icon_bytes(rows, letters):
    # Bitmaps are stored bottom row first; the AND mask marks transparent pixels.
    colours = bytearray()
    mask = bytearray()
    for row in reversed(rows):
        indices = [letters.get(pixel, 0) for pixel in row]
        colours += bytes(indices[i] << 4 | indices[i + 1] for i in range(0, SIZE, 2))
        bits = "".join("1" if pixel == TRANSPARENT else "0" for pixel in row)
        mask += int(bits, 2).to_bytes(SIZE // 8, "big")
    palette = b"".join(bytes((b, g, r, 0)) for _, (r, g, b) in PALETTE)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 4, 0, len(colours) + len(mask), 0, 0, 16, 0)
    image = header + palette + bytes(colours) + bytes(mask)
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    rows, letters = read_picture(sys.argv[1])
    with open(sys.argv[2], "wb") as f:
        f.write(icon_bytes(rows, letters))


if __name__ == "__main__":
    main()
