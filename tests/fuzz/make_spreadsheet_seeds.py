#!/usr/bin/env python3
"""Writes the hostile spreadsheets among the fuzz seeds of read_quiz_file:
zips that a spreadsheet program never writes but a hostile file may hold.
Each seed begins with the byte that makes the target name its file .ods.
Run from the repository's root; the files it writes are committed, so no
test needs Python's zipfile.

  python3 tests/fuzz/make_spreadsheet_seeds.py
"""
import struct
import zipfile
import zlib

OUT = "tests/fuzz/corpus/read_quiz_file/"
AS_ODS = b"\x06"
ODS_MIME = b"application/vnd.oasis.opendocument.spreadsheet"
CONTENT_HEAD = (b'<?xml version="1.0" encoding="UTF-8"?>'
                b'<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
                b'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
                b'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0">'
                b'<office:body><office:spreadsheet><table:table table:name="A">')
CONTENT_TAIL = b"</table:table></office:spreadsheet></office:body></office:document-content>"


def row(*cells):
    return (b"<table:table-row>" +
            b"".join(b"<table:table-cell><text:p>" + c.encode() + b"</text:p></table:table-cell>" for c in cells) +
            b"</table:table-row>")


def ods(name, content, mime=ODS_MIME):
    with zipfile.ZipFile(OUT + name, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
        z.writestr(zipfile.ZipInfo("mimetype"), mime, compress_type=zipfile.ZIP_STORED)
        z.writestr("content.xml", content)


def patch_sizes(name, entry, claimed):
    """Makes the local header and the central directory of `entry` claim
    `claimed` bytes unpacked."""
    data = bytearray(open(OUT + name, "rb").read())
    encoded = entry.encode()
    at = 0
    while True:
        at = data.find(b"PK\x03\x04", at)
        if at < 0:
            break
        length = struct.unpack_from("<H", data, at + 26)[0]
        if data[at + 30:at + 30 + length] == encoded:
            struct.pack_into("<I", data, at + 22, claimed)
        at += 4
    at = data.find(b"PK\x01\x02")
    while at >= 0:
        length = struct.unpack_from("<H", data, at + 28)[0]
        if data[at + 46:at + 46 + length] == encoded:
            struct.pack_into("<I", data, at + 24, claimed)
        at = data.find(b"PK\x01\x02", at + 4)
    open(OUT + name, "wb").write(bytes(data))


def quiz_rows():
    return (row("Заглавие", "Таблица") + row("пея", "издавам песен") + row("тичам", "бягам бързо") +
            row("", "стоя"))


# A quiz padded with blanks to 9 MiB, whose zip claims it is 300 bytes.
ods("claims-small.ods", CONTENT_HEAD + quiz_rows() + b" " * (9 << 20) + CONTENT_TAIL)
patch_sizes("claims-small.ods", "content.xml", 300)

# An entry of 1 GiB of blanks: the zip stays under the file size limit.
with zipfile.ZipFile(OUT + "gigabyte.ods", "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
    z.writestr(zipfile.ZipInfo("mimetype"), ODS_MIME, compress_type=zipfile.ZIP_STORED)
    info = zipfile.ZipInfo("content.xml", date_time=(2026, 12, 12, 0, 0, 0))
    info.compress_type = zipfile.ZIP_DEFLATED
    with z.open(info, "w", force_zip64=True) as f:
        f.write(CONTENT_HEAD)
        block = b" " * (1 << 20)
        for _ in range(1024):
            f.write(block)

# Entities that would expand a billion times, and elements nested deeper
# than any sheet.
laughs = (b'<?xml version="1.0"?><!DOCTYPE lolz [<!ENTITY lol "lol">' +
          b"".join(b'<!ENTITY lol%d "%s">' % (i, (b"&lol%d;" % (i - 1) if i > 1 else b"&lol;") * 10)
                   for i in range(1, 10)) + b"]>")
ods("entity-expansion.ods", laughs + CONTENT_HEAD + row("Заглавие", "&lol9;") + quiz_rows()[70:] + CONTENT_TAIL)
ods("deep-nesting.ods",
    CONTENT_HEAD + quiz_rows() + b"<table:table-row><table:table-cell><text:p>" + b"<text:span>" * 5000 +
    b"x" + b"</text:span>" * 5000 + b"</text:p></table:table-cell></table:table-row>" + CONTENT_TAIL)

# Rows and cells repeated beyond any sheet.
ods("repeats.ods", CONTENT_HEAD + quiz_rows() +
    b'<table:table-row table:number-rows-repeated="99999999999"><table:table-cell '
    b'table:number-columns-repeated="99999999"><text:p>x</text:p></table:table-cell></table:table-row>' +
    CONTENT_TAIL)

# A whole quiz, then the same cut short.
ods("calc.ods", CONTENT_HEAD + quiz_rows() + CONTENT_TAIL)
whole = open(OUT + "calc.ods", "rb").read()
open(OUT + "damaged.ods", "wb").write(whole[:len(whole) * 2 // 3])

for name in ["claims-small", "gigabyte", "entity-expansion", "deep-nesting", "repeats", "calc", "damaged"]:
    path = OUT + name + ".ods"
    data = open(path, "rb").read()
    open(path, "wb").write(AS_ODS + data)
