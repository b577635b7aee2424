#!/usr/bin/env python3
"""Writes the pictures of some demo sets, data/SETS/<set>.wmf: small
placeable Windows metafiles (pens, brushes, rectangles and lines) that the
set chooser and the item information window draw through libwmf.

  FIX-50  fixed glazing: a frame around a pane, tall
  DD-50   double casement with meeting rail, turn-tilt and turn: wide
  HW-50   the casement hardware: a handle on its rose, square

DK-50.wmf is kept as it is. Run: python3 tools/make_set_pictures.py [DIR]
"""
import os
import struct
import sys

INCH = 1440  # logical units per inch (twips)


class Wmf:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.records = []
        self.objects = 0
        self.record(0x020B, 0, 0)  # SetWindowOrg(y, x)
        self.record(0x020C, h, w)  # SetWindowExt(y, x)

    def record(self, function, *words):
        self.records.append(struct.pack("<IH", 3 + len(words), function) +
                            b"".join(struct.pack("<H" if v >= 0 else "<h", v) for v in words))

    def pen(self, rgb, width):
        r, g, b = rgb
        self.record(0x02FA, 0, width, 0, r | (g << 8), b)
        return self._select()

    def brush(self, rgb):
        r, g, b = rgb
        self.record(0x02FC, 0, r | (g << 8), b, 0)
        return self._select()

    def null_brush(self):
        self.record(0x02FC, 1, 0, 0, 0)  # BS_NULL
        return self._select()

    def _select(self):
        index = self.objects
        self.objects += 1
        self.record(0x012D, index)  # SelectObject
        return index

    def delete(self, index):
        self.record(0x01F0, index)

    def rect(self, left, top, right, bottom):
        self.record(0x041B, bottom, right, top, left)

    def polyline(self, points):
        words = [len(points)]
        for x, y in points:
            words += [x, y]
        self.record(0x0325, *words)

    def polygon(self, points):
        words = [len(points)]
        for x, y in points:
            words += [x, y]
        self.record(0x0324, *words)

    def bytes(self):
        body = b"".join(self.records) + struct.pack("<IH", 3, 0)
        size_words = (18 + len(body)) // 2
        max_record = max(len(r) for r in self.records) // 2
        header = struct.pack("<HHHIHIH", 1, 9, 0x0300, size_words, max(self.objects, 1), max_record, 0)
        place = struct.pack("<IHhhhhHI", 0x9AC6CDD7, 0, 0, 0, self.w, self.h, INCH, 0)
        checksum = 0
        for (word,) in struct.iter_unpack("<H", place[:20]):
            checksum ^= word
        return place + struct.pack("<H", checksum) + header + body


FRAME = (90, 90, 90)
GLASS = (207, 230, 245)
LINE = (30, 30, 30)
WHITE = (255, 255, 255)


def frame(m, left, top, right, bottom, band):
    """A profile frame: the outer outline filled grey, the pane inside."""
    m.brush(FRAME)
    m.rect(left, top, right, bottom)
    m.brush(GLASS)
    m.rect(left + band, top + band, right - band, bottom - band)


def fixed():
    m = Wmf(1200, 2000)
    m.pen(LINE, 15)
    frame(m, 100, 100, 1100, 1900, 110)
    m.pen(LINE, 8)
    m.polyline([(600, 260), (600, 1740)])  # the "+" of a fixed pane
    m.polyline([(260, 1000), (940, 1000)])
    return m


def double_casement():
    m = Wmf(2400, 1600)
    m.pen(LINE, 15)
    m.brush(FRAME)
    m.rect(100, 100, 2300, 1500)
    # two casements meeting on the meeting rail in the middle
    frame(m, 180, 180, 1210, 1420, 90)
    frame(m, 1190, 180, 2220, 1420, 90)
    m.brush(FRAME)
    m.rect(1160, 180, 1240, 1420)
    m.pen(LINE, 8)
    # left casement turn-tilt: hinge on the left, tilt at the bottom
    m.polyline([(270, 270), (1120, 800), (270, 1330)])
    m.polyline([(270, 1330), (695, 270), (1120, 1330)])
    # right casement turn: hinge on the right
    m.polyline([(2130, 270), (1280, 800), (2130, 1330)])
    m.brush(LINE)
    m.rect(1120, 760, 1145, 900)  # handle
    return m


def hardware():
    m = Wmf(1500, 1500)
    m.pen(LINE, 12)
    m.brush(WHITE)
    m.rect(620, 250, 880, 1250)  # rose
    m.brush(FRAME)
    m.polygon([(700, 560), (1380, 480), (1400, 620), (700, 700)])  # lever
    m.brush(LINE)
    m.rect(700, 560, 800, 700)
    m.rect(720, 980, 780, 1040)  # key hole
    return m


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data", "SETS")
    for name, make in (("FIX-50", fixed), ("DD-50", double_casement), ("HW-50", hardware)):
        with open(os.path.join(out, name + ".wmf"), "wb") as f:
            f.write(make().bytes())


if __name__ == "__main__":
    main()
