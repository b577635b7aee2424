#!/usr/bin/env python3
"""Writes data/SplashImg.bmp, the picture that shapes Kesto's splash window.

Only the non-black pixels of the picture belong to the window, so
everything outside the rounded outline is pure black. The upper band carries
the program's name in a small pixel font and a drawing of a two-pane window;
the lower part is silver, the splash's own background, under the panel, the
language list and the buttons. Run: python3 tools/make_splash.py [OUT.bmp]
"""
import struct
import sys

W, H = 296, 413
RADIUS = 26
BAND = 160  # height of the blue band

GLYPHS = {
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
}


def inside(x, y):
    """True inside the rounded rectangle of the window."""
    cx = min(max(x, RADIUS), W - 1 - RADIUS)
    cy = min(max(y, RADIUS), H - 1 - RADIUS)
    return (x - cx) ** 2 + (y - cy) ** 2 <= RADIUS ** 2


def main(out):
    black = (0, 0, 0)
    px = [[black] * W for _ in range(H)]
    for y in range(H):
        for x in range(W):
            if not inside(x, y):
                continue
            if y < BAND:
                t = y / BAND
                px[y][x] = (int(24 + 26 * t), int(62 + 52 * t), int(118 + 56 * t))
            else:
                px[y][x] = (192, 192, 192)
            # a darker rim along the outline
            if not (inside(x - 2, y) and inside(x + 2, y) and inside(x, y - 2) and inside(x, y + 2)):
                px[y][x] = (96, 104, 118)
    # an aluminium line under the band
    for y in range(BAND - 3, BAND):
        for x in range(4, W - 4):
            if inside(x, y):
                px[y][x] = (210, 214, 220)

    # the name, 5x7 glyphs scaled by 6
    scale, gap = 6, 7
    text = "KESTO"
    width = len(text) * 5 * scale + (len(text) - 1) * gap
    x0, y0 = (W - width) // 2, 24
    for i, ch in enumerate(text):
        for gy, row in enumerate(GLYPHS[ch]):
            for gx, bit in enumerate(row):
                if bit != "1":
                    continue
                for dy in range(scale):
                    for dx in range(scale):
                        x = x0 + i * (5 * scale + gap) + gx * scale + dx
                        y = y0 + gy * scale + dy
                        px[y][x] = (250, 250, 250)

    # a two-pane window: white frame and mullion, light blue glass
    fx0, fy0, fx1, fy1 = 118, 84, 178, 144
    for y in range(fy0, fy1):
        for x in range(fx0, fx1):
            frame = x < fx0 + 4 or x >= fx1 - 4 or y < fy0 + 4 or y >= fy1 - 4
            mullion = abs(x - (fx0 + fx1) // 2) < 2
            if frame or mullion:
                px[y][x] = (236, 238, 242)
            else:
                shade = (x - fx0 + y - fy0) % 23 < 3  # a glint on the glass
                px[y][x] = (200, 228, 246) if shade else (150, 196, 230)

    row_bytes = W * 3
    pad = (4 - row_bytes % 4) % 4
    data = bytearray()
    for y in range(H - 1, -1, -1):  # bottom-up
        for x in range(W):
            r, g, b = px[y][x]
            data += bytes((b, g, r))
        data += b"\0" * pad
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(data), 0, 0, 14 + 40)
    info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(out, "wb") as f:
        f.write(header + info + data)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "data/SplashImg.bmp")
