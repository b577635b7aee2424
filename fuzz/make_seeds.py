#!/usr/bin/env python3
"""Writes a few well-formed position files into fuzz/corpus/prj_fuzz as seeds."""
import os
import struct

def t(s):
    b = s.encode()
    return struct.pack('<i', len(b)) + b

def i(v):
    return struct.pack('<i', v)

def f(v):
    return struct.pack('<f', v)

def grid(rows, cols):
    hs = lambda r, s: r * (cols - 1) + s
    vs = lambda c, s: rows * (cols - 1) + s * cols + c
    segs = {}
    for r in range(rows):
        for s in range(cols - 1):
            segs[hs(r, s)] = (s + 1, r + 1, s + 2, r + 1, 0, 0, r * cols + s, r * cols + s + 1)
    for c in range(cols):
        for s in range(rows - 1):
            segs[vs(c, s)] = (c + 1, s + 1, c + 1, s + 2, 1, 1, s * cols + c, (s + 1) * cols + c)
    out = b''
    for k in range(len(segs)):
        out += b''.join(i(v) for v in segs[k]) + bytes(4) + i(0xFF0000)
    out += bytes(40)
    for r in range(rows):
        for c in range(cols):
            down = vs(c, r) if r < rows - 1 else -1
            up = vs(c, r - 1) if r > 0 else -1
            left = hs(r, c - 1) if c > 0 else -1
            right = hs(r, c) if c < cols - 1 else -1
            out += b''.join(i(v) for v in (c + 1, r + 1, down, up, left, right, 1))
    out += bytes(28)
    return len(segs), rows * cols, out

def position(curtain_wall, rows, cols):
    nl, nc, g = grid(rows, cols)
    b = t('W1') + t('') * 5 + bytes([2 if curtain_wall else 1]) + i(1) + i(1) + i(-1) + f(0) * 3
    b += i(nl) + i(nc) + i(cols) + i(rows) + i(1) + i(1) + i(0) + i(0) + f(1200) + f(1400) + t('') + t('')
    if curtain_wall:
        b += t('1000//500') + t('10') + t('2/3')
    b += g + (t('P1') + t('')) * (cols + rows)
    b += t('S1') + t('') * 13 + t('1,2-3') + t('') + t('0')
    if curtain_wall:
        for layer in range(3):
            b += i(nl) + i(nc) + g + (t('L') + t('')) * (cols + rows) + bytes([1 if layer == 0 else 0])
    return b

here = os.path.dirname(os.path.abspath(__file__))
os.makedirs(os.path.join(here, 'corpus', 'prj_fuzz'), exist_ok=True)
for name, data in (('w2x2.prj', position(False, 2, 2)), ('w3x3.prj', position(False, 3, 3)),
                   ('cw3x3.prj', position(True, 3, 3)),
                   ('w2x71.prj', position(False, 2, 71))):
    with open(os.path.join(here, 'corpus', 'prj_fuzz', name), 'wb') as out:
        out.write(data)
