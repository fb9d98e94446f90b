#!/usr/bin/env python3
"""An outside reading of a control's state text.

Takes the text of a "_persistdata" element and prints, as hexadecimal,
the two bytes the block starts with and the bytes the zlib stream after
them inflates to, separated by a blank:

    PersistOracle.py <state text>
"""
import base64
import sys
import zlib

block = base64.b64decode(sys.argv[1], validate=True)
print(block[:2].hex(), zlib.decompress(block[2:]).hex())
