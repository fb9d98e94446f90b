"""Glyph masks of one font file at one pixel size, drawn by Pillow's
FreeType binding with its basic layout, for the font face tests.

Usage: glyph_masks.py FILE PIXELS CODEPOINT...
One line per code point: the code point, the advance, the mask's left and
top relative to the pen on the baseline, its width and height, then its
bytes row by row in hex (nothing after the size when it is empty).
"""
import sys

from PIL import ImageFont


def main():
    path, pixels = sys.argv[1], int(sys.argv[2])
    font = ImageFont.truetype(path, pixels, layout_engine=ImageFont.Layout.BASIC)
    for arg in sys.argv[3:]:
        ch = chr(int(arg))
        advance = font.getlength(ch)
        mask, offset = font.getmask2(ch, anchor="ls")
        width, height = mask.size
        data = bytes(mask)
        fields = [arg, "%d" % round(advance), str(offset[0]), str(offset[1]), str(width), str(height)]
        if width and height:
            fields.append(data.hex())
        print(" ".join(fields))


if __name__ == "__main__":
    main()
