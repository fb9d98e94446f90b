#!/usr/bin/python3
"""Writes the seeds of the posted-values fuzz target (PostedValuesFuzz.cpp
gives the input form) into corpus/posted: every message number of every
object empty on a desktop, and under -MM the lists each handler takes,
lists of the wrong length, typed arrays and nested ones.

    lumdevice/fuzz/make_posted_seeds.py
"""
import os
import struct

# The objects in the target's order, with their own numbers' count.
CAMERA, PICKER, VIBRATOR, SOUND, SMS, PHONE, PLAYER, RECORDER, GEO, EXTAPI, ACCEL, NETWORK, CONTACTS = range(13)
NUMBERS = {CAMERA: 2, PICKER: 2, VIBRATOR: 3, SOUND: 0, SMS: 6, PHONE: 0, PLAYER: 6, RECORDER: 3, GEO: 2,
           EXTAPI: 3, ACCEL: 2, NETWORK: 2, CONTACTS: 2}


def empty():
    return bytes([0])


def i32(value):
    return bytes([1]) + struct.pack("<i", value)


def small(value):
    return bytes([2, value + 128])


def double(value):
    return bytes([3]) + struct.pack("<h", int(value * 4))


def text(value):
    data = value.encode("ascii")
    return bytes([4, len(data)]) + bytes(c - 0x20 for c in data)


def boolean(value):
    return bytes([5, 1 if value else 0])


def block(data):
    return bytes([6, len(data)]) + data


def date(year, month, day):
    return bytes([7, year - 1970, month - 1, day - 1])


def varray(*values):
    return bytes([8, len(values)]) + b"".join(values)


def tarray(*texts):
    return bytes([9, len(texts)]) + b"".join(text(t)[1:] for t in texts)


def iarray(*ints):
    return bytes([10, len(ints)]) + b"".join(struct.pack("<i", i) for i in ints)


def obj(index):
    return bytes([11, index])


def png():
    return bytes([12])


def png_length():
    return bytes([13])


def post(target, number, *values):
    """number: the index among the target's own numbers, or a raw number
    of 3860 and above."""
    head = bytes([target, number]) if number < 200 else bytes([target, 200, number - 3860])
    return head + bytes([len(values)]) + b"".join(values)


def error_form():
    return [post(t, n, i32(1101), text("text")) for t, n in
            [(CAMERA, 1), (PICKER, 1), (VIBRATOR, 2), (SMS, 4), (PLAYER, 4), (RECORDER, 2), (GEO, 1), (EXTAPI, 1),
             (EXTAPI, 2), (ACCEL, 1), (NETWORK, 1), (CONTACTS, 1)]]


SEEDS = {
    "desktop_every_number": [b"\0"] + [post(t, n) for t in NUMBERS for n in range(NUMBERS[t])],
    "desktop_sms_values": [b"\0", post(SMS, 0, text("0101234"), text("hello")), post(SMS, 2, text("+82"), text("x"))],
    "mobile_error_forms": [b"\1"] + error_form(),
    "mobile_error_one_value": [b"\1"] + [post(t, n, i32(1101)) for t, n in [(CAMERA, 1), (VIBRATOR, 2), (GEO, 1)]],
    "mobile_capture": [b"\1",
                       post(CAMERA, 0, small(0), text("file:///a.png"), png_length(), png()),
                       post(CAMERA, 0, small(0), text("file:///b.png"), png_length(), png(), i32(640), i32(480)),
                       post(CAMERA, 0, small(0), text("c"), small(9), block(b"not a png")),
                       post(CAMERA, 0, small(0), text("d"), png_length(), i32(0x10000)),
                       post(CAMERA, 0, small(2), text("e"), png_length(), png(), small(1))],
    "mobile_picker": [b"\1",
                      post(PICKER, 0, text("file:///p.png"), png_length(), png()),
                      post(PICKER, 0, text("q"), small(4), block(b"junk")),
                      post(PICKER, 0, text("r"))],
    "mobile_sensors": [b"\1",
                       post(ACCEL, 0, small(1), small(2), small(3), date(2026, 12, 31), small(2)),
                       post(ACCEL, 0, double(1.5), double(-2.25), small(3), date(2026, 1, 1), small(0)),
                       post(ACCEL, 0, varray(), small(2), small(3), date(2026, 1, 1), small(0)),
                       post(NETWORK, 0, small(2), date(2026, 5, 5))],
    "mobile_geolocation": [b"\1",
                           post(GEO, 0, text("37.5 127.25 30 90 1.5 10 5"), date(2026, 2, 3), small(2)),
                           post(GEO, 0, obj(GEO), obj(CAMERA), small(1)),
                           post(GEO, 1, i32(4005), text("ignored")),
                           post(GEO, 1, i32(4002), text("x"))],
    "mobile_extapi": [b"\1", post(EXTAPI, 0, small(3), text("recv"), text("data"))],
    "mobile_audio": [b"\1"] +
                    [post(PLAYER, n, small(5), text("a.mp3"), i32(1000)) for n in (0, 1, 2, 3, 5)] +
                    [post(PLAYER, 4, text("a.mp3"), small(7), i32(1101), text("text")),
                     post(RECORDER, 0, small(1), text("r.wav"), small(0)),
                     post(RECORDER, 1, small(1), text("r.wav"), small(0))],
    "mobile_vibrator": [b"\1", post(VIBRATOR, 0, small(1), small(0), text("100,100")), post(VIBRATOR, 1)],
    "mobile_sms": [b"\1",
                   post(SMS, 0, small(7), text("0101234"), text("hello")),
                   post(SMS, 1, small(8), text("+82-10"), text("hi")),
                   post(SMS, 2, small(9), text("010"), text("check")),
                   post(SMS, 3, small(10), text("010"), text("gone")),
                   post(SMS, 4, small(11), text("010"), text("bad"), i32(1101), text("text")),
                   post(SMS, 5, small(2), iarray(1, 2), tarray("010", "011"), tarray("a", "b"), iarray(1, 2),
                        varray(date(2026, 1, 1), date(2026, 1, 2))),
                   post(SMS, 5, i32(0x7FFFFFFF), iarray(1), tarray("010"), tarray("a"), iarray(1),
                        varray(date(2026, 1, 1))),
                   post(SMS, 5, small(3), i32(0x10000), i32(0x20000), empty(), empty(), empty())],
    "mobile_contacts": [b"\1",
                        post(CONTACTS, 0, small(2), iarray(1, 2),
                             tarray("Ann Lee", "Lee", "Ann", "M", "Dr", "Jr", "Bo Kim", "Kim", "Bo", "", "", ""),
                             tarray("annie", "bo"), varray(date(1990, 1, 2), date(1991, 3, 4)), tarray("n1", "n2"),
                             iarray(1, 1), tarray("mobile", "010", "cell", "home", "011", "house"),
                             iarray(1, 0), tarray("work", "a@b", "mail"),
                             iarray(0, 1), tarray("x", "im", "chat"),
                             iarray(0, 0), tarray(), iarray(0, 0), tarray(),
                             iarray(1, 0), tarray("home", "KR", "123", "Seoul", "R", "Main st", "h"),
                             iarray(0, 1), tarray("work", "Co", "Dev", "Eng", "l"),
                             iarray(1, 1), iarray(0, 4), varray(png(), block(b"junk")),
                             small(7)),
                        post(CONTACTS, 0, i32(0x7FFFFFFF)),
                        post(CONTACTS, 0, small(3), i32(0x10000), i32(0x20000)),
                        post(CONTACTS, 0, small(1), varray(varray(varray(small(1))))),
                        post(CONTACTS, 0, small(2), iarray(1), tarray("only one"))],
    "mobile_wrong_shapes": [b"\1"] +
                           [post(t, n, *([small(1)] * count)) for t, n, count in
                            [(CAMERA, 0, 25), (ACCEL, 0, 6), (SMS, 5, 1), (PLAYER, 0, 0), (GEO, 0, 4)]] +
                           [post(VIBRATOR, 3999), post(SOUND, 3911, small(1)), post(PHONE, 3921)],
    "mobile_nested": [b"\1",
                      post(CAMERA, 1, varray(varray(varray(varray(small(1))))), tarray("a")),
                      post(PICKER, 0, varray(text("a")), iarray(1, 2, 3), varray(png())),
                      post(SMS, 0, obj(SMS), obj(13), varray())],
}


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus", "posted")
    os.makedirs(folder, exist_ok=True)
    for name, parts in SEEDS.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(b"".join(parts))


if __name__ == "__main__":
    main()
