// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sheet/pdf_info.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include "core/sheet/answer_sheet.h"
#include "core/sheet/result_log.h"

namespace {

// The QString goes to qpdf as UTF-8, the encoding newUnicodeString takes.
QPDFObjectHandle text(const QString &value) { return QPDFObjectHandle::newUnicodeString(value.toStdString()); }

}  // namespace

QByteArray PdfInfo::withInfoOf(const QByteArray &pdf, const AnswerSheet &sheet) {
  try {
    QPDF document;
    document.setSuppressWarnings(true);
    document.processMemoryFile("result.pdf", pdf.constData(), size_t(pdf.size()));
    QPDFObjectHandle trailer = document.getTrailer();
    // A trailer that lacks an /Info dictionary, or holds something else under that key, gets a new
    // indirect dictionary, so the four keys below have somewhere to go.
    QPDFObjectHandle info = trailer.getKey("/Info");
    if (!info.isDictionary()) {
      info = document.makeIndirectObject(QPDFObjectHandle::newDictionary());
      trailer.replaceKey("/Info", info);
    }
    // Each key is replaced, so any value already there, such as the title Qt's writer set, gives
    // way.
    info.replaceKey("/Title", text(sheet.documentTitle()));
    info.replaceKey("/Author", text(sheet.learner.shown()));
    info.replaceKey("/Subject", text(sheet.result.title));
    info.replaceKey("/Keywords", text(sheet.result.gradeLine()));
    QPDFWriter writer(document);
    // The streams are written as they came: only the information changes.
    writer.setStreamDataMode(qpdf_s_preserve);
    writer.setOutputMemory();
    writer.write();
    const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
    return QByteArray(reinterpret_cast<const char *>(buffer->getBuffer()), qsizetype(buffer->getSize()));
  } catch (const std::exception &error) {
    qCDebug(resultLog) << "qpdf could not fill the result's document information:" << error.what();
    return {};
  }
}
