#!/usr/bin/python3
"""Makes the imaging kit's test pictures and their references.

One 37 x 23 PNG with an alpha gradient is converted by ImageMagick into
every format the kit reads; beside each file goes <file>.rgba, what
python3-pil decodes from it (width and height as two little-endian 32-bit
numbers, then R, G, B, A rows top down). Formats Pillow cannot read take
the reference of the picture they were made from: 16-bit PSD (the high
byte of each sample is the 8-bit value) and 32-bit PCX; the EPS preview's
is Pillow's decode of the TIFF in its binary header.

JPEG 2000 pictures are made by OpenJPEG's opj_compress and referenced by
its opj_decompress (through a PNG Pillow reads). MNG and JNG pictures are
made by ImageMagick; an MNG keeps its PNG's pixels, so its reference is
the picture it was made from (for an animation the first one), and a
JNG's colour is Pillow's decode of its JPEG stream (the JDAT chunks) with
the alpha of the picture it was made from (kept deflated, lossless).

Usage: make_fixtures.py <output folder> <stamp file>
"""
import io
import os
import struct
import subprocess
import sys

from PIL import Image

WIDTH, HEIGHT = 37, 23


def source_picture():
    picture = Image.new("RGBA", (WIDTH, HEIGHT))
    for y in range(HEIGHT):
        for x in range(WIDTH):
            alpha = 255 if x < 4 else int(255 * (WIDTH - 1 - x) / (WIDTH - 5))
            picture.putpixel((x, y), (x * 7 % 256, y * 11 % 256, (x * y * 3) % 256, alpha))
    return picture


def write_reference(path, picture):
    picture = picture.convert("RGBA")
    with open(path + ".rgba", "wb") as out:
        out.write(struct.pack("<II", picture.width, picture.height))
        out.write(picture.tobytes())


def convert(arguments):
    subprocess.run(["convert"] + arguments, check=True)


def opj_reference(path, folder):
    decoded = os.path.join(folder, "opj_decoded.png")
    subprocess.run(["opj_decompress", "-i", path, "-o", decoded], check=True, stdout=subprocess.DEVNULL)
    picture = Image.open(decoded)
    picture.load()
    os.remove(decoded)
    return picture


def jng_reference(path, source):
    with open(path, "rb") as f:
        data = f.read()
    jpeg, at = b"", 8
    while at + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        if kind == b"JDAT":
            jpeg += data[at + 8:at + 8 + length]
        at += 12 + length
    colour = Image.open(io.BytesIO(jpeg)).convert("RGB")
    colour.putalpha(Image.open(source).getchannel("A"))
    return colour


def eps_preview(path):
    with open(path, "rb") as f:
        data = f.read()
    offset, length = struct.unpack("<II", data[20:28])
    return Image.open(io.BytesIO(data[offset:offset + length]))


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    source = os.path.join(folder, "source.png")
    source_picture().save(source)
    opaque = os.path.join(folder, "opaque.png")
    source_picture().convert("RGB").save(opaque)
    write_reference(source, Image.open(source))

    # (file, ImageMagick arguments after the input, reference)
    made = [
        ("alpha.bmp", [source, "BMP3:{}"], "pil"),
        ("alpha32.bmp", [source, "BMP:{}"], "pil"),
        ("alpha.gif", [source, "{}"], "pil"),
        ("opaque.jpg", [opaque, "-quality", "92", "{}"], "pil"),
        ("alpha.tif", [source, "-compress", "lzw", "{}"], "pil"),
        ("opaque.tif", [opaque, "-compress", "none", "{}"], "pil"),
        ("rle8.psd", [opaque, "-compress", "rle", "{}"], "pil"),
        ("raw8.psd", [opaque, "-compress", "none", "{}"], "pil"),
        ("rle8alpha.psd", [source, "-compress", "rle", "{}"], "pil"),
        ("raw8alpha.psd", [source, "-compress", "none", "{}"], "pil"),
        ("rle16.psd", [opaque, "-depth", "16", "-compress", "rle", "{}"], opaque),
        ("raw16alpha.psd", [source, "-depth", "16", "-compress", "none", "{}"], source),
        ("grey8.psd", [opaque, "-colorspace", "gray", "-compress", "rle", "{}"], "pil"),
        ("cmyk8.psd", [opaque, "-colorspace", "cmyk", "-compress", "none", "{}"], "cmyk"),
        ("palette8.psd", [opaque, "-type", "palette", "-colors", "200", "{}"], "pil"),
        ("palette8.pcx", [opaque, "-colors", "200", "-type", "palette", "{}"], "pil"),
        ("rgb24.pcx", [opaque, "-type", "truecolor", "{}"], "pil"),
        ("alpha32.pcx", [source, "{}"], source),
        ("alpha.mng", [source, "{}"], source),
        ("firstframe.mng", [source, opaque, "-delay", "10", "{}"], source),
        ("alpha.jng", [source, "-quality", "92", "{}"], "jng"),
    ]
    for name, arguments, reference in made:
        path = os.path.join(folder, name)
        convert([a.replace("{}", path) for a in arguments])
        if reference == "pil":
            write_reference(path, Image.open(path))
        elif reference == "jng":
            write_reference(path, jng_reference(path, source))
        elif reference == "eps":
            write_reference(path, eps_preview(path))
        elif reference == "cmyk":
            # Plain CMYK to RGB, as the kit converts: R = 255 - C where K
            # is 0, which is how ImageMagick separates without a profile.
            write_reference(path, Image.open(path).convert("RGB"))
        else:
            write_reference(path, Image.open(reference))

    # JPEG 2000 by OpenJPEG's own tools: RGBA lossless in the file form, a
    # lossy codestream, grey, and one whose components all cover two by
    # two pixels (the picture is then the components' grid). 23 rows allow
    # three resolutions at most.
    grey = os.path.join(folder, "grey.png")
    Image.open(opaque).convert("L").save(grey)
    for name, picture, arguments in [
        ("alpha.jp2", source, []),
        ("lossy.j2k", opaque, ["-r", "20", "-I"]),
        ("grey.jp2", grey, []),
        ("subsampled.j2k", opaque, ["-s", "2,2"]),
    ]:
        path = os.path.join(folder, name)
        subprocess.run(["opj_compress", "-i", picture, "-o", path, "-n", "3"] + arguments, check=True,
                       stdout=subprocess.DEVNULL)
        write_reference(path, opj_reference(path, folder))
        made.append((name, None, "opj"))

    # ImageMagick writes no 1-bit PCX; Pillow does.
    mono = os.path.join(folder, "mono1.pcx")
    Image.open(opaque).convert("1").save(mono)
    write_reference(mono, Image.open(mono))
    made.append(("mono1.pcx", None, "pil"))

    # ImageMagick's policy here refuses to write PostScript, so the EPS
    # with a preview is put together from a short program and the TIFF
    # ImageMagick writes: the DOS binary header, then both parts.
    preview = os.path.join(folder, "preview.tif")
    convert([opaque, "-compress", "none", preview])
    with open(preview, "rb") as f:
        tiff = f.read()
    os.remove(preview)
    program = (b"%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 37 23\n"
               b"0 0 moveto 37 23 lineto stroke\nshowpage\n%%EOF\n")
    header = struct.pack("<4sIIIIIIH", b"\xc5\xd0\xd3\xc6", 30, len(program), 0, 0,
                         30 + len(program), len(tiff), 0xFFFF)
    ept = os.path.join(folder, "opaque.ept")
    with open(ept, "wb") as f:
        f.write(header + program + tiff)
    write_reference(ept, eps_preview(ept))
    # The same program without a preview is no picture here.
    with open(os.path.join(folder, "nopreview.eps"), "wb") as f:
        f.write(struct.pack("<4sIIIIIIH", b"\xc5\xd0\xd3\xc6", 30, len(program), 0, 0, 0, 0, 0xFFFF)
                + program)
    made.append(("opaque.ept", None, "eps"))

    # Not pictures: text named as one, and a PNG under other names.
    with open(os.path.join(folder, "text.png"), "w") as f:
        f.write("this is not a picture\n")
    with open(source, "rb") as f:
        png = f.read()
    for name in ("png_as.jpg", "png_as.tgp"):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(png)
    with open(sys.argv[2], "w") as f:
        f.write("\n".join(name for name, _, _ in made) + "\n")


if __name__ == "__main__":
    main()
