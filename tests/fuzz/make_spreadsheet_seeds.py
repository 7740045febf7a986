#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
# SPDX-License-Identifier: GPL-3.0-or-later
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

# Faults found by a fuzzing round of the spreadsheet readers, each written
# both as a spreadsheet for read_quiz_file and as the XML of its sheet for
# sheet_xml.
SHEET_XML = "tests/fuzz/corpus/sheet_xml/"
AS_XLSX = b"\x07"
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"


def xlsx(name, worksheet, strings=b"<sst/>", workbook_sheets=b'<sheet name="A" sheetId="1" r:id="rId1"/>'):
    with zipfile.ZipFile(OUT + name, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
        z.writestr("_rels/.rels", '<Relationships><Relationship Id="r" Type="%sofficeDocument" '
                   'Target="xl/workbook.xml"/></Relationships>' % REL)
        z.writestr("xl/workbook.xml", b'<workbook xmlns:r="' + REL.encode() + b'"><sheets>' + workbook_sheets +
                   b"</sheets></workbook>")
        z.writestr("xl/_rels/workbook.xml.rels",
                   '<Relationships><Relationship Id="rId1" Type="%sworksheet" Target="worksheets/sheet1.xml"/>'
                   '<Relationship Id="rS" Type="%ssharedStrings" Target="strings.xml"/></Relationships>' % (REL, REL))
        z.writestr("xl/worksheets/sheet1.xml", b"<worksheet><sheetData>" + worksheet + b"</sheetData></worksheet>")
        z.writestr("xl/strings.xml", strings)
    data = open(OUT + name, "rb").read()
    open(OUT + name, "wb").write(AS_XLSX + data)


def both_ods(name, rows):
    ods(name + ".ods", CONTENT_HEAD + rows + CONTENT_TAIL)
    data = open(OUT + name + ".ods", "rb").read()
    open(OUT + name + ".ods", "wb").write(AS_ODS + data)
    open(SHEET_XML + name, "wb").write(b"\x00" + CONTENT_HEAD + rows + CONTENT_TAIL)


def inline(reference, text):
    return b'<c r="' + reference + b'" t="inlineStr"><is><t>' + text.encode() + b"</t></is></c>"


def cells_row(number, *cells):
    return b'<row r="%d">' % number + b"".join(cells) + b"</row>"


# One element of 5,000 attributes: Qt's reader checks them for duplicates
# in time that grows with the square of their number.
both_ods("many-attributes", quiz_rows() + b"<table:table-row><table:table-cell" +
         b"".join(b' a%d=""' % i for i in range(5000)) + b"/></table:table-row>")
# Cells of many spaces, their text past the length cap.
both_ods("spaces", quiz_rows() + b"".join(
    b"<table:table-row>" + b'<table:table-cell><text:p>a<text:s text:c="4798"/>b%d</text:p></table:table-cell>' % i * 4 +
    b"</table:table-row>" for i in range(50)))
# A TAB on the second line of an explanation, and a line separator in a
# phrase: each on its own row.
both_ods("cell-lines", quiz_rows() + row("вървя", "ходя") + row("line\u2028separator", "ред") +
         b"<table:table-row><table:table-cell><text:p>a</text:p></table:table-cell>"
         b"<table:table-cell><text:p>b</text:p></table:table-cell><table:table-cell><text:p>one</text:p>"
         b"<text:p>t<text:tab/>wo</text:p><text:p>three</text:p></table:table-cell></table:table-row>")

title = cells_row(1, inline(b"B1", "T"), inline(b"A1", "Заглавие"))
# Cells written B2 before A2, and a cell without a reference after A3.
out_of_order = (title + cells_row(2, inline(b"B2", "издавам песен"), inline(b"A2", "пея")) +
                cells_row(3, inline(b"A3", "тичам"), '<c t="inlineStr"><is><t>бягам</t></is></c>'.encode()) +
                cells_row(4, inline(b"A4", "Указание"), inline(b"B4", "one\ntwo\nth_x0001_ree")))
xlsx("cells-out-of-order.xlsx", out_of_order)
open(SHEET_XML + "cells-out-of-order", "wb").write(b"\x01<worksheet><sheetData>" + out_of_order +
                                                    b"</sheetData></worksheet>")
# One shared string, padded with blanks, in every cell of many rows.
padded = b'<sst><si><t xml:space="preserve"> x' + b" " * 4000 + b"y </t></si></sst>"
everywhere = b"".join(b"<row>" + b'<c t="s"><v>0</v></c>' * 4 + b"</row>" for _ in range(500))
xlsx("shared-string.xlsx", everywhere, padded)
open(SHEET_XML + "shared-string", "wb").write(b"\x02" + padded + b"<worksheet><sheetData>" + everywhere +
                                               b"</sheetData></worksheet>")
# A workbook that lists its one sheet 100,000 times.
xlsx("sheets-listed-again.xlsx", cells_row(1, inline(b"A1", "Заглавие")),
     workbook_sheets=b'<sheet r:id="rId1"/>' * 100000)
