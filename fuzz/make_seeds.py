#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into fuzz/corpus/<target>.

prj_fuzz: a few well-formed position files. csv_fuzz, xls_fuzz, xlsx_fuzz: the
demo catalog's rows in the layouts of the catalog exchange (a few rows each),
as CSV, as an Excel 97-2003 workbook and as an Excel workbook. dxf_fuzz: the
demo's DXF sections. cfg_fuzz: kesto.cfg, dpa.cfg and cut.cfg with the values a
demo installation holds. kpr_fuzz keeps its exchange file as it is.
"""
import io
import os
import shutil
import sqlite3
import struct
import zipfile

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.dirname(here)


def corpus(target):
    d = os.path.join(here, 'corpus', target)
    os.makedirs(d, exist_ok=True)
    return d


def save(target, name, data):
    with open(os.path.join(corpus(target), name), 'wb') as out:
        out.write(data)


# --- position files ---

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

for name, data in (('w2x2.prj', position(False, 2, 2)), ('w3x3.prj', position(False, 3, 3)),
                   ('cw3x3.prj', position(True, 3, 3)),
                   ('w2x71.prj', position(False, 2, 71))):
    save('prj_fuzz', name, data)


# --- the demo catalog in the exchange layouts ---

db = sqlite3.connect(':memory:')
for script in ('settings.sql', 'settings_demo.sql'):
    with open(os.path.join(root, 'db', script), encoding='utf-8') as s:
        db.executescript(s.read())

def num(v):
    v = float(v or 0)
    return str(int(v)) if v == int(v) else repr(v)

def rows_of(sql, limit=6):
    return [['' if v is None else str(v) for v in r] for r in db.execute(sql).fetchmany(limit)]

prices = ', '.join(['ITEM_PRICE_UNIT'] + ['ITEM_PRICE_SURF%d' % k for k in range(1, 11)])
sheets = {
    'items': [['ID', 'Designation']] + rows_of('SELECT ITEM_NO, ITEM_DESIGNATION FROM ITEMS ORDER BY rowid'),
    'items-by-code': [['ID', 'Designation']] +
                     rows_of('SELECT ITEM_COD_FABRICA, ITEM_DESIGNATION FROM ITEMS ORDER BY rowid'),
    'prices': [['ID', 'Price_Unit'] + ['Price_surf_%d' % k for k in range(1, 11)]] +
              [[r[0]] + [num(v) for v in r[1:]] for r in
               db.execute('SELECT ITEM_NO, %s FROM ITEMS ORDER BY rowid' % prices).fetchmany(4)],
    'colours': [['Color', 'Designation']] + rows_of('SELECT cod_culoare, Descriere FROM culori ORDER BY rowid'),
    'groups': [['GroupNr', 'Designation']] +
              rows_of('SELECT GroupNr, DesigListing FROM Item_Groups ORDER BY rowid'),
    'set-help': [['ID', 'Designation']] + rows_of('SELECT ID, Caption FROM Set_Help ORDER BY rowid'),
    'messages': [['ID', 'Message']] +
                rows_of('SELECT ID, Msg FROM Messages WHERE LangID = 1 ORDER BY rowid', 8),
    'strings': [['Form', 'Component', 'Field', 'Text']] +
               rows_of('SELECT Form, Component, Field, Text FROM Strings WHERE LangID = 1 ORDER BY rowid', 8),
}

def csv(sheet):
    # As the program writes them: every cell ends with ",", quoted when it must be.
    def cell(v):
        if any(c in v for c in '",\r\n'):
            v = '"' + v.replace('"', '""') + '"'
        return v + ','
    return ''.join(''.join(cell(v) for v in row) + '\r\n' for row in sheet).encode('utf-8')

def is_number(v):
    try:
        float(v)
        return v.strip() == v and v != ''
    except ValueError:
        return False

def column_name(c):
    s = ''
    c += 1
    while c:
        c, r = divmod(c - 1, 26)
        s = chr(65 + r) + s
    return s

def xml_text(v):
    return v.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;').replace('"', '&quot;')

def xlsx(sheet):
    shared = []
    index = {}
    body = []
    for r, row in enumerate(sheet):
        cells = []
        for c, v in enumerate(row):
            ref = '%s%d' % (column_name(c), r + 1)
            if is_number(v):
                cells.append('<c r="%s"><v>%s</v></c>' % (ref, v))
            else:
                if v not in index:
                    index[v] = len(shared)
                    shared.append(v)
                cells.append('<c r="%s" t="s"><v>%d</v></c>' % (ref, index[v]))
        body.append('<row r="%d">%s</row>' % (r + 1, ''.join(cells)))
    head = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
    main = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'
    rel = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships'
    parts = {
        '[Content_Types].xml': head + '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
        '<Default Extension="xml" ContentType="application/xml"/></Types>',
        'xl/workbook.xml': head + '<workbook xmlns="%s" xmlns:r="%s"><sheets>'
        '<sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets></workbook>' % (main, rel),
        'xl/_rels/workbook.xml.rels': head + '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/'
        'relationships"><Relationship Id="rId1" Type="%s/worksheet" Target="worksheets/sheet1.xml"/>'
        '</Relationships>' % rel,
        'xl/sharedStrings.xml': head + '<sst xmlns="%s" count="%d" uniqueCount="%d">%s</sst>' % (
            main, len(shared), len(shared), ''.join('<si><t>%s</t></si>' % xml_text(s) for s in shared)),
        'xl/worksheets/sheet1.xml': head + '<worksheet xmlns="%s"><sheetData>%s</sheetData></worksheet>' % (
            main, ''.join(body)),
    }
    out = io.BytesIO()
    with zipfile.ZipFile(out, 'w', zipfile.ZIP_DEFLATED) as z:
        for name, text in parts.items():
            info = zipfile.ZipInfo(name, date_time=(2020, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, text.encode('utf-8'))
    return out.getvalue()

def biff(kind, data):
    return struct.pack('<HH', kind, len(data)) + data

def biff_text(s, size_bytes):
    # A BIFF8 unicode string: character count, option flags (1: 16-bit characters), characters.
    u = s.encode('utf-16-le')
    return struct.pack('<HB' if size_bytes == 2 else '<BB', len(s), 1) + u

def xls(sheet):
    # A BIFF8 workbook with one worksheet "Sheet1" in an OLE2 compound file.
    shared = []
    index = {}
    cells = b''
    for r, row in enumerate(sheet):
        for c, v in enumerate(row):
            if is_number(v):
                cells += biff(0x0203, struct.pack('<HHHd', r, c, 15, float(v)))
            else:
                if v not in index:
                    index[v] = len(shared)
                    shared.append(v)
                cells += biff(0x00FD, struct.pack('<HHHI', r, c, 15, index[v]))
    columns = max(len(row) for row in sheet)
    bof = lambda kind: biff(0x0809, struct.pack('<HHHHII', 0x0600, kind, 0x0DBB, 0x07CC, 0, 0x06))
    xf = biff(0x00E0, struct.pack('<HHHHHHIIH', 0, 0, 0xFFF5, 0x20, 0, 0, 0, 0, 0x20C0))
    sst = biff(0x00FC, struct.pack('<II', len(shared), len(shared)) + b''.join(biff_text(s, 2) for s in shared))
    name = biff_text('Sheet1', 1)
    globals_ = bof(0x0005) + biff(0x0042, struct.pack('<H', 1200)) + xf * 16
    sheet_at = len(globals_) + 4 + 6 + len(name) + len(sst) + 4
    globals_ += biff(0x0085, struct.pack('<IBB', sheet_at, 0, 0) + name) + sst + biff(0x000A, b'')
    worksheet = bof(0x0010) + biff(0x0200, struct.pack('<IIHHH', 0, len(sheet), 0, columns, 0)) + cells + \
        biff(0x000A, b'')
    stream = globals_ + worksheet
    # Streams under 4096 bytes would live in the mini stream: pad past it.
    stream += bytes(max(0, 4096 - len(stream)))
    stream += bytes(-len(stream) % 512)
    n = len(stream) // 512
    # Sectors: 0..n-1 the workbook stream, n the directory, n+1 the allocation table.
    fat = list(range(1, n)) + [0xFFFFFFFE, 0xFFFFFFFE, 0xFFFFFFFD]
    fat += [0xFFFFFFFF] * (128 - len(fat))
    def entry(name, kind, start, size, child=0xFFFFFFFF):
        u = (name + '\0').encode('utf-16-le') if name else b''
        return u.ljust(64, b'\0') + struct.pack('<HBBIII', len(u), kind, 1, 0xFFFFFFFF, 0xFFFFFFFF, child) + \
            bytes(16) + bytes(4) + bytes(16) + struct.pack('<IIi', start, size, 0)
    directory = entry('Root Entry', 5, 0xFFFFFFFE, 0, 1) + entry('Workbook', 2, 0, len(stream))
    directory += (entry('', 0, 0, 0) * 2)
    header = bytes.fromhex('D0CF11E0A1B11AE1') + bytes(16) + struct.pack('<HHHHH', 0x3E, 3, 0xFFFE, 9, 6)
    header += bytes(6) + struct.pack('<IIIIIIIII', 0, 1, n, 0, 4096, 0xFFFFFFFE, 0, 0xFFFFFFFE, 0)
    header += struct.pack('<I', n + 1) + struct.pack('<I', 0xFFFFFFFF) * 108
    return header + stream + directory + struct.pack('<128I', *fat)

for name, sheet in sheets.items():
    save('csv_fuzz', name + '.csv', csv(sheet))
for name in ('items', 'prices', 'messages', 'strings'):
    save('xlsx_fuzz', name + '.xlsx', xlsx(sheets[name]))
    save('xls_fuzz', name + '.xls', xls(sheets[name]))


# --- DXF sections ---

dxfs = os.path.join(root, 'data', 'DXFs')
for name in sorted(os.listdir(dxfs)):
    shutil.copyfile(os.path.join(dxfs, name), os.path.join(corpus('dxf_fuzz'), name))


# --- configuration files ---

def text(s):
    b = s.encode('utf-8')
    return struct.pack('<i', len(b)) + b

kesto_cfg = struct.pack('<iiI?i', 1, 1, 0xFFFFFF, False, 0) + text('EUR') + text('/opt/kesto/db1.mdb') + \
    text('/opt/kesto/db2.mdb') + bytes([0, 0, 0, 1, 0])
save('cfg_fuzz', 'kesto.cfg', kesto_cfg)
save('cfg_fuzz', 'dpa.cfg', struct.pack('<d', 10.0 * 4))
save('cfg_fuzz', 'cut.cfg', struct.pack('<4i', 10, 10, 5, 4))
