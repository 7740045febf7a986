// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include "core/sheet/answer_sheet_xmp.h"
#include "core/storage/atomic_file_writer.h"
#include "core/classwork/class_results.h"
#include "core/export/class_table.h"
#include "core/workbook/class_table_file.h"
#include "core/model/quiz_fingerprint.h"
#include "fixtures/contents.h"
#include "fixtures/outside_program.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A sheet of `content` where the items in `right` were paired rightly,
// those in `wrong` with the next item's meaning, and the rest unpaired.
AnswerSheet sheetOf(const Content &content, const QString &name, const QString &schoolClass,
                    const QList<int> &right, const QList<int> &wrong = {}, const QDateTime &at = {}) {
  AnswerSheet sheet{{name, schoolClass}, {}, contentFingerprint(content), {}, {}};
  QuizResult &result = sheet.result;
  result.title = content.title;
  result.gradedAt = at.isValid() ? at : QDateTime(QDate(2026, 12, 10), QTime(10, 31), QTimeZone(7200));
  result.items = int(content.items.size());
  for (int i = 0; i < content.items.size(); ++i) {
    const QuizItem &item = content.items.at(i);
    const bool paired = right.contains(i) || wrong.contains(i);
    const QString chosen = right.contains(i) ? item.meaning : content.items.value(i + 1, content.items.first()).meaning;
    result.rows << ResultRow{item.phrase, paired ? chosen : ResultRow::kUnpaired, right.contains(i), item.meaning, paired};
  }
  result.rightPairs = int(right.size());
  result.percent = AnswerSheet::percentOf(result.rightPairs, result.items);
  return sheet;
}

ResultFile fileOf(const AnswerSheet &sheet, const QString &path) { return ResultFile{path, sheet, {}}; }

// A PDF of no page whose metadata stream holds `xmp`, deflated when
// `deflated`; without one when `xmp` is null. With `objectStreams` its
// objects are packed into object streams.
void writePdf(const QString &path, const QByteArray &xmp, bool deflated, bool objectStreams = false) {
  QPDF pdf;
  pdf.emptyPDF();
  if (!xmp.isNull()) {
    // What FlateDecode reads is zlib's stream, after qCompress's four bytes
    // of length.
    const QByteArray data = deflated ? qCompress(xmp).mid(4) : xmp;
    QPDFObjectHandle stream = QPDFObjectHandle::newStream(&pdf);
    stream.replaceStreamData(data.toStdString(),
                             deflated ? QPDFObjectHandle::newName("/FlateDecode") : QPDFObjectHandle::newNull(),
                             QPDFObjectHandle::newNull());
    stream.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/Metadata"));
    stream.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/XML"));
    pdf.getRoot().replaceKey("/Metadata", stream);
  }
  // qpdf keeps the name's pointer until it writes.
  const QByteArray name = QFile::encodeName(path);
  QPDFWriter writer(pdf, name.constData());
  writer.setStreamDataMode(qpdf_s_preserve);
  if (objectStreams) writer.setObjectStreamMode(qpdf_o_generate);
  writer.write();
}

QStringList namesOf(const ClassResults &results) {
  QStringList names;
  for (const ClassRow &row : results.rows)
    names << u"%1/%2/%3"_s.arg(row.sheet.learner.name).arg(row.attempt).arg(row.attempts);
  return names;
}

}  // namespace

// The answer sheet in and out of a result's metadata, the class table built
// from sheets, and the table written for a spreadsheet, read back by
// programs that are not ours.
class TestClassResults : public QObject {
  Q_OBJECT

 private slots:
  // Whatever a learner types and a quiz holds comes back as it was.
  void sheetSurvivesItsMetadata_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("schoolClass");
    QTest::newRow("plain") << u"Иван Петров"_s << u"7 б"_s;
    QTest::newRow("markup") << u"<b>Ана & \"Ели\"</b>"_s << u"]]> 7'а"_s;
    QTest::newRow("no class, outer blanks") << u"  Мария  "_s << QString();
  }
  void sheetSurvivesItsMetadata() {
    QFETCH(QString, name);
    QFETCH(QString, schoolClass);
    Content content = contentWith(4, 1);
    content.items[1].meaning = u"значение с <таг> & „кавички“"_s;
    AnswerSheet sheet = sheetOf(content, name, schoolClass, {0, 1}, {2});
    sheet.learner.number = 12;
    sheet.learner.id = name;
    sheet.result.hintPhrase = content.items.at(1).phrase;
    QString whyNot;
    const std::optional<AnswerSheet> read = AnswerSheetXmp::read(AnswerSheetXmp::write(sheet), &whyNot);
    QVERIFY2(read, qPrintable(whyNot));
    QCOMPARE(read->learner.name, name.trimmed());
    QCOMPARE(read->learner.schoolClass, schoolClass);
    QCOMPARE(read->fingerprint, sheet.fingerprint);
    QCOMPARE(read->result.gradedAt, sheet.result.gradedAt);
    QCOMPARE(read->result.gradeLine(), sheet.result.gradeLine());
    QCOMPARE(read->learner.number, 12);
    QCOMPARE(read->learner.id, sheet.learner.id);
    QCOMPARE(read->result.hintPhrase, sheet.result.hintPhrase);
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(read->result.rows.at(i).phrase, sheet.result.rows.at(i).phrase);
      QCOMPARE(read->result.rows.at(i).pairedMeaning, sheet.result.rows.at(i).pairedMeaning);
      QCOMPARE(read->result.rows.at(i).right, sheet.result.rows.at(i).right);
      QCOMPARE(read->result.rows.at(i).paired, sheet.result.rows.at(i).paired);
    }
  }

  // Metadata that is not a whole sheet is refused with its reason.
  void damagedMetadataIsRefused_data() {
    QTest::addColumn<QByteArray>("xmp");
    QTest::addColumn<QString>("reason");
    const QByteArray good = AnswerSheetXmp::write(sheetOf(contentWith(3), u"Ана"_s, {}, {0}));
    QByteArray noName = good;
    noName.replace("<zorva:learner>Ана</zorva:learner>", "<zorva:learner></zorva:learner>");
    QByteArray lostAnswer = good;
    lostAnswer.replace(lostAnswer.indexOf("zorva:phrase="), 13, "zorva:other=");
    QTest::newRow("another program's") << QByteArray("<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"/>") << u"не е резултат"_s;
    QTest::newRow("cut short") << good.left(good.size() / 2) << u"повредени метаданни"_s;
    QTest::newRow("no name") << noName << u"няма име"_s;
    QTest::newRow("an answer lost") << lostAnswer << u"отговорите не са пълни"_s;
    QTest::newRow("too large") << QByteArray(AnswerSheetXmp::kMaxXmpBytes + 1, ' ') << u"твърде големи"_s;
    QTest::newRow("201 answers") << AnswerSheetXmp::write(sheetOf(contentWith(201), u"Ана"_s, {}, {0}))
                                 << u"твърде много отговори"_s;
    // One entity of 4000 characters named 60,000 times: 240 MB expanded.
    QByteArray entities = "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a \"" + QByteArray(4000, 'a') + "\">]>";
    entities += good.mid(good.indexOf("<x:xmpmeta")).replace("Ана", QByteArray("&a;").repeated(60000));
    QTest::newRow("a DTD's entity named many times") << entities << u"DTD"_s;
  }
  void damagedMetadataIsRefused() {
    QFETCH(QByteArray, xmp);
    QFETCH(QString, reason);
    QString whyNot;
    QVERIFY(!AnswerSheetXmp::read(xmp, &whyNot));
    QVERIFY2(whyNot.contains(reason), qPrintable(whyNot));
  }

  // A result's PDF gives its sheet, or the reason it gives none; metadata
  // past the cap is refused as such, however small it is packed.
  void resultFileIsReadOrRefused_data() {
    QTest::addColumn<QByteArray>("xmp");
    QTest::addColumn<bool>("deflated");
    QTest::addColumn<QString>("reason");  // empty when the sheet is read
    const QByteArray good = AnswerSheetXmp::write(sheetOf(contentWith(3), u"Ана"_s, {}, {0}));
    const QByteArray huge = good + QByteArray(3 << 20, ' ');
    QTest::newRow("a sheet") << good << false << QString();
    QTest::newRow("a sheet, deflated") << good << true << QString();
    QTest::newRow("no metadata") << QByteArray() << false << u"няма метаданни"_s;
    QTest::newRow("3 MiB of metadata") << huge << false << u"метаданните са твърде големи"_s;
    QTest::newRow("3 MiB of metadata deflated to a few KiB") << huge << true << u"метаданните са твърде големи"_s;
  }

  // What a shared folder may hold besides results is set apart with its
  // reason, at once: a FIFO is never waited on, a link never followed, a
  // file that needs repair never rebuilt, object streams never unpacked.
  void whatIsNoResultIsSetApart() {
    QTemporaryDir folder;
    const QDir dir(folder.path());
    const QByteArray good = AnswerSheetXmp::write(sheetOf(contentWith(3), u"Ана"_s, {}, {0}));
    writePdf(dir.filePath(u"ана.pdf"_s), good, true);
    writePdf(dir.filePath(u"packed.pdf"_s), good, true, true);
    QVERIFY(::mkfifo(QFile::encodeName(dir.filePath(u"fifo.pdf"_s)).constData(), 0644) == 0);
    QVERIFY(QFile::link(dir.filePath(u"ана.pdf"_s), dir.filePath(u"link.pdf"_s)));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(dir.filePath(u"socket.pdf"_s));
    QVERIFY(socket >= 0 && size_t(socketPath.size()) < sizeof address.sun_path);
    std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
    QVERIFY(::bind(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
    QFile repair(dir.filePath(u"repair.pdf"_s));
    QVERIFY(repair.open(QIODevice::WriteOnly));
    repair.write("%PDF-1.4\n");
    for (int object = 1; object <= 20000; ++object) repair.write(QByteArray::number(object) + " 0 obj\n<<>>\nendobj\n");
    repair.write("trailer\n<< /Root 1 0 R >>\n%%EOF\n");
    repair.close();
    QVERIFY(QFile(dir.filePath(u".zorva-a1b2.tmp"_s)).open(QIODevice::WriteOnly));
    QVERIFY(QFile(dir.filePath(u"Резултати – Изпит.ods"_s)).open(QIODevice::WriteOnly));  // not listed
    QFile forged(dir.filePath(u"forged\nбележка.pdf: фалшив ред"_s));
    QVERIFY(forged.open(QIODevice::WriteOnly) && forged.write("не е PDF") > 0);
    forged.close();

    QList<SetApartFile> problems;
    QStringList reasons;
    for (const ResultFile &file : ClassResults::readFolder(folder.path(), problems))
      reasons << QFileInfo(file.path).fileName().replace(u'\n', u'|') + u": "_s + (file.sheet ? u"резултат"_s : file.whyNot);
    QCOMPARE(reasons, (QStringList{u".zorva-a1b2.tmp: незавършено предаване: файлът още се записва или записът му е "
                                   "прекъснат"_s,
                                   u"fifo.pdf: канал (FIFO), не файл"_s,
                                   u"forged|бележка.pdf: фалшив ред: не е PDF файл"_s,
                                   u"link.pdf: връзка към друг файл, не файл"_s,
                                   u"packed.pdf: не е резултат от Zorva: PDF с компресирани обекти"_s,
                                   u"repair.pdf: повреден PDF файл"_s,
                                   u"socket.pdf: сокет, не файл"_s,
                                   u"ана.pdf: резултат"_s}));
    QVERIFY(problems.isEmpty());
    ::close(socket);
  }
  void resultFileIsReadOrRefused() {
    QFETCH(QByteArray, xmp);
    QFETCH(bool, deflated);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"r.pdf"_s);
    writePdf(path, xmp, deflated);
    const ResultFile read = ResultFileReader::read(path);
    QCOMPARE(read.sheet.has_value(), reason.isEmpty());
    QVERIFY2(read.whyNot.contains(reason), qPrintable(read.whyNot));
  }

  // The order of rows, the title and explanations change no answer; a
  // meaning or a distractor does.
  void fingerprintTellsVersionsApart() {
    const Content content = contentWith(4, 1);
    Content reordered = content;
    std::swap(reordered.items[0], reordered.items[3]);
    reordered.title = u"друго заглавие"_s;
    reordered.items[1].explanation = {u"ред"_s};
    QCOMPARE(contentFingerprint(reordered), contentFingerprint(content));
    Content changed = content;
    changed.items[2].meaning += u'.';
    Content moreDistractors = contentWith(4, 2);
    Content meaningAsDistractor = content;  // a phrase's meaning moved: not the same quiz
    meaningAsDistractor.distractors << meaningAsDistractor.items.takeLast().meaning;
    for (const Content &other : {changed, moreDistractors, meaningAsDistractor})
      QVERIFY(contentFingerprint(other) != contentFingerprint(content));
  }

  // Learners in Bulgarian order with their attempts together, latest first;
  // another quiz and a file that is no result set apart with reasons; the
  // share of each item counts a learner's latest attempt.
  void classTableFromSheets() {
    const Content quiz = contentWith(4);
    Content edited = quiz;
    edited.items[0].meaning = u"ново значение"_s;
    const QDateTime morning(QDate(2026, 12, 10), QTime(9, 0));
    const QDateTime noon(QDate(2026, 12, 10), QTime(12, 0));
    const QList<ResultFile> files{
        fileOf(sheetOf(quiz, u"Яна"_s, u"7 а"_s, {0, 1, 2, 3}), u"яна.pdf"_s),
        fileOf(sheetOf(quiz, u"ангел"_s, u"7 а"_s, {0}, {1}, morning), u"ангел.pdf"_s),
        fileOf(sheetOf(quiz, u"Ангел"_s, u"7 а"_s, {0, 1}, {}, noon), u"ангел (2).pdf"_s),
        fileOf(sheetOf(quiz, u"Борис"_s, {}, {}, {0, 1, 2, 3}), u"борис.pdf"_s),
        fileOf(sheetOf(edited, u"Вера"_s, {}, {0}), u"вера.pdf"_s),
        ResultFile{u"бележка.txt"_s, std::nullopt, u"не е PDF файл"_s},
    };
    const ClassResults results = ClassResults::of(files, {});
    QCOMPARE(namesOf(results), (QStringList{u"Ангел/2/2"_s, u"ангел/1/2"_s, u"Борис/1/1"_s, u"Яна/1/1"_s}));
    QCOMPARE(results.setApart.size(), 2);
    QCOMPARE(results.setApart.at(0).reason, u"не е PDF файл"_s);
    QVERIFY(results.setApart.at(1).reason.contains(u"друга версия"_s));
    // Item 0: Ангел (latest) and Яна right, Борис wrong: 2 of 3.
    QCOMPARE(results.rightShares(), (QList<int>{67, 67, 33, 33}));
    QCOMPARE(results.rows.at(1).marks, (QList<Mark>{Mark::Right, Mark::Wrong, Mark::Unanswered, Mark::Unanswered}));

    const ClassTable table(results);
    QCOMPARE(table.headings.mid(table.firstItemColumn, 4), (QStringList{phraseOf(0), phraseOf(1), phraseOf(2), phraseOf(3)}));
    QCOMPARE(table.rows.size(), 5);  // four attempts, then the shares
    QCOMPARE(table.rows.last().at(0).shown(), u"Верни в класа"_s);
    QCOMPARE(table.rows.at(0).at(7).shown(), u"50 %"_s);
    QCOMPARE(table.rows.at(0).at(4).shown(), u"2 от 2"_s);
  }

  // Two learners who typed one name and class on two computers stay two,
  // each with a note of the clash; attempts of one computer stay one
  // learner's.
  void oneNameOnTwoComputersStaysTwo() {
    const Content quiz = contentWith(4);
    const auto onComputer = [&quiz](const QString &computer, const QList<int> &right, int hour) {
      AnswerSheet sheet = sheetOf(quiz, u"Мария Иванова"_s, u"7б"_s, right, {},
                                  QDateTime(QDate(2026, 12, 10), QTime(hour, 0)));
      sheet.computer = computer;
      sheet.run = u"run-"_s + computer;
      return sheet;
    };
    const QList<ResultFile> files{fileOf(onComputer(u"PC-01"_s, {0}, 9), u"1.pdf"_s),
                                  fileOf(onComputer(u"PC-01"_s, {0, 1}, 10), u"2.pdf"_s),
                                  fileOf(onComputer(u"PC-02"_s, {}, 9), u"3.pdf"_s),
                                  fileOf(sheetOf(quiz, u"Ана"_s, u"7б"_s, {0}), u"4.pdf"_s)};
    const ClassResults results = ClassResults::of(files, {});
    QCOMPARE(namesOf(results),
             (QStringList{u"Ана/1/1"_s, u"Мария Иванова/2/2"_s, u"Мария Иванова/1/2"_s, u"Мария Иванова/1/1"_s}));
    QVERIFY(results.rows.at(0).gradeNote.isEmpty());
    for (int row : {1, 2, 3}) QVERIFY2(results.rows.at(row).gradeNote.contains(u"друг компютър"_s), qPrintable(QString::number(row)));
    QVERIFY(results.rows.at(3).gradeNote.contains(u"„PC-02“"_s));
    // Three learners: Ана, and Мария on each computer by her latest.
    QCOMPARE(results.rightShares(), (QList<int>{67, 33, 0, 0}));

    // The computer and the run come back from the result's metadata.
    QString whyNot;
    const std::optional<AnswerSheet> read = AnswerSheetXmp::read(AnswerSheetXmp::write(files.at(0).sheet.value()), &whyNot);
    QVERIFY2(read, qPrintable(whyNot));
    QCOMPARE(read->computer, u"PC-01"_s);
    QCOMPARE(read->run, u"run-PC-01"_s);
  }

  // A forged file that copies the quiz's fingerprint with other phrases,
  // first by name, is the one set apart, not the genuine majority; a copy
  // of a result is named as such, not counted as an attempt.
  void aForgedFileDecidesNothing() {
    const Content quiz = contentWith(4);
    AnswerSheet forged = sheetOf(quiz, u"Хакер"_s, {}, {0});
    for (ResultRow &row : forged.result.rows) row.phrase += u" (друг)"_s;
    const QList<ResultFile> files{fileOf(forged, u"0.pdf"_s), fileOf(sheetOf(quiz, u"Ана"_s, {}, {0}), u"ана.pdf"_s),
                                  fileOf(sheetOf(quiz, u"Вера"_s, {}, {1}), u"вера.pdf"_s)};
    const ClassResults results = ClassResults::of(files + QList<ResultFile>{fileOf(files.at(1).sheet.value(), u"ана (копие).pdf"_s)}, {});
    QCOMPARE(namesOf(results), (QStringList{u"Ана/1/1"_s, u"Вера/1/1"_s}));
    QCOMPARE(results.setApart.size(), 2);
    QCOMPARE(results.setApart.at(1).reason, u"копие на „ана.pdf“"_s);
    QCOMPARE(results.setApart.constFirst().file, u"0.pdf"_s);
    QCOMPARE(results.phrases.constFirst(), phraseOf(0));
  }

  // A flood of files that sort before every name does not hide the result
  // past the cap: it is named as unread.
  void aFloodHidesNoResult() {
    QTemporaryDir folder;
    const QDir dir(folder.path());
    for (int i = 0; i < ClassResults::kMaxFiles; ++i) QFile(dir.filePath(u"!%1.pdf"_s.arg(i, 4, 10, QChar(u'0')))).open(QIODevice::WriteOnly);
    writePdf(dir.filePath(u"ана.pdf"_s), AnswerSheetXmp::write(sheetOf(contentWith(3), u"Ана"_s, {}, {0})), true);
    const ClassResults results = ClassResults::collect(folder.path());
    const auto named = std::find_if(results.setApart.cbegin(), results.setApart.cend(),
                                    [](const SetApartFile &file) { return file.file.endsWith(u"ана.pdf"_s); });
    QVERIFY(named != results.setApart.cend());
    QVERIFY2(named->reason.contains(u"не е прочетен"_s), qPrintable(named->reason));
  }

  // One learner's attempts stay together, the latest counted once, when
  // the collator holds two spellings of a name equal that are one name
  // ("Йордан" with "й" as one letter and as "и" with a breve) or two
  // ("Ана" and "Ана\u00ad", with a soft hyphen).
  void attemptsOfOneLearnerStayTogether() {
    const Content quiz = contentWith(4);
    const auto at = [](int hour) { return QDateTime(QDate(2026, 12, 10), QTime(hour, 0)); };
    const QString composed = u"Йордан"_s;
    const QString decomposed = u"И\u0306ордан"_s;
    const QString hyphened = u"Ана\u00ad"_s;
    const QList<ResultFile> files{fileOf(sheetOf(quiz, composed, {}, {0}, {}, at(9)), u"1.pdf"_s),
                                  fileOf(sheetOf(quiz, decomposed, {}, {0, 1}, {}, at(10)), u"2.pdf"_s),
                                  fileOf(sheetOf(quiz, composed, {}, {0, 1, 2}, {}, at(11)), u"3.pdf"_s),
                                  fileOf(sheetOf(quiz, u"Ана"_s, {}, {}, {}, at(9)), u"4.pdf"_s),
                                  fileOf(sheetOf(quiz, hyphened, {}, {0}, {}, at(10)), u"5.pdf"_s),
                                  fileOf(sheetOf(quiz, u"Ана"_s, {}, {0}, {}, at(11)), u"6.pdf"_s)};
    const ClassResults results = ClassResults::of(files, {});
    QStringList attempts;
    for (const ClassRow &row : results.rows) attempts << u"%1/%2"_s.arg(row.attempt).arg(row.attempts);
    QCOMPARE(attempts.size(), 6);
    // Йордан three times, one learner; Ана twice and "Ана\u00ad" once.
    QCOMPARE(std::count(attempts.cbegin(), attempts.cend(), u"3/3"_s), 1);
    QCOMPARE(std::count(attempts.cbegin(), attempts.cend(), u"2/2"_s), 1);
    QCOMPARE(std::count(attempts.cbegin(), attempts.cend(), u"1/1"_s), 1);
    for (qsizetype i = 1; i < results.rows.size(); ++i)
      if (results.rows.at(i).attempt < results.rows.at(i).attempts)
        QCOMPARE(results.rows.at(i).attempt, results.rows.at(i - 1).attempt - 1);
  }

  // With the teacher's scale the table has the mark as a number, worked
  // out again from the answers, its word beside it, and the class's
  // average mark in the last row.
  void marksInTheTable() {
    Content quiz = contentWith(4);
    quiz.settings.marks = MarkScale{{50, 63, 75, 88}};
    AnswerSheet forged = sheetOf(quiz, u"Борис"_s, {}, {0});
    forged.result.mark = 6;
    const QList<ResultFile> files{fileOf(sheetOf(quiz, u"Ана"_s, {}, {0, 1, 2, 3}), u"а.pdf"_s),
                                  fileOf(forged, u"б.pdf"_s),
                                  fileOf(sheetOf(quiz, u"Вера"_s, {}, {0, 1, 2}), u"в.pdf"_s)};
    const ClassTable table(ClassResults::of(files, {quiz}));
    QVERIFY(table.hasMarks);
    const qsizetype column = table.headings.indexOf(u"Оценка"_s);
    QCOMPARE(column, table.markColumn);
    QCOMPARE(table.headings.at(column + 1), u"С думи"_s);
    QStringList marks;
    for (const QList<ClassCell> &row : table.rows) {
      QCOMPARE(row.at(column).kind, ClassCell::Kind::Number);
      marks << row.at(column).shown() + u' ' + row.at(column + 1).shown();
    }
    QCOMPARE(marks, (QStringList{u"6 Отличен"_s, u"2 Слаб"_s, u"5 Много добър"_s, u"4,33 среден успех"_s}));

    QString whyNot;
    const std::optional<AnswerSheet> read = AnswerSheetXmp::read(AnswerSheetXmp::write(files.at(1).sheet.value()), &whyNot);
    QVERIFY2(read, qPrintable(whyNot));
    QCOMPARE(read->result.mark, 6);
    QVERIFY(!ClassTable(ClassResults::of(files.mid(0, 1), {contentWith(4)})).hasMarks);
  }

  // A grade that its own marks do not give is noted always; one whose
  // marks were changed with it only when the quiz is given, and then the
  // table shows what the answers give.
  void forgedGradeIsNoted() {
    const Content quiz = contentWith(4);
    AnswerSheet inflated = sheetOf(quiz, u"Ана"_s, {}, {0});
    inflated.result.percent = 100;
    AnswerSheet remarked = sheetOf(quiz, u"Вера"_s, {}, {0}, {1});
    remarked.result.rows[1].right = true;  // a wrong pair marked right
    remarked.result.rightPairs = 2;
    remarked.result.percent = 50;
    const AnswerSheet honest = sheetOf(quiz, u"Боян"_s, {}, {0, 1});
    const QList<ResultFile> files{fileOf(inflated, u"a.pdf"_s), fileOf(honest, u"b.pdf"_s), fileOf(remarked, u"c.pdf"_s)};
    const ClassResults unchecked = ClassResults::of(files, {});
    QCOMPARE(namesOf(unchecked), (QStringList{u"Ана/1/1"_s, u"Боян/1/1"_s, u"Вера/1/1"_s}));
    QVERIFY(!unchecked.rows.at(0).gradeNote.isEmpty());
    QVERIFY(unchecked.rows.at(1).gradeNote.isEmpty());
    QVERIFY(unchecked.rows.at(2).gradeNote.isEmpty());
    const ClassResults checked = ClassResults::of(files, {quiz});
    QVERIFY(checked.checkedAgainstQuiz);
    QVERIFY(checked.rows.at(0).gradeNote.contains(u"100 %"_s));
    QVERIFY(checked.rows.at(1).gradeNote.isEmpty());
    QVERIFY(checked.rows.at(2).gradeNote.contains(u"50 %"_s));
    QCOMPARE(checked.rows.at(2).sheet.result.percent, 25);
    QCOMPARE(checked.rows.at(2).marks.at(1), Mark::Wrong);
  }

  // A name taken gets " (2)"; a folder that cannot be written says why and
  // leaves nothing behind.
  void writesNeverReplaceAFile() {
    QTemporaryDir folder;
    const WriteOutcome first = AtomicFileWriter::writeNew(folder.path(), u"r.pdf"_s, "1");
    const WriteOutcome second = AtomicFileWriter::writeNew(folder.path(), u"r.pdf"_s, "2");
    QVERIFY(first.ok() && second.ok());
    QCOMPARE(QFileInfo(second.path).fileName(), u"r (2).pdf"_s);
    QFile kept(first.path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("1"));
    QCOMPARE(QFileInfo(first.path).permissions() & QFileDevice::ReadOther, QFileDevice::ReadOther);

    QCOMPARE(AtomicFileWriter::writeNew(folder.filePath(u"липсва"_s), u"r.pdf"_s, "x").error, u"папката липсва"_s);
    QCOMPARE(AtomicFileWriter::writeNew(first.path, u"r.pdf"_s, "x").error, u"папката липсва"_s);
    QCOMPARE(AtomicFileWriter::writeNew(folder.path(), QString(300, u'я') + u".pdf"_s, "x").error,
             u"името на файла е твърде дълго"_s);
    QCOMPARE(AtomicFileWriter::reasonOf(ENOSPC), u"дискът е пълен"_s);
    QCOMPARE(AtomicFileWriter::reasonOf(EACCES), u"няма право на запис в папката"_s);
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{u"r (2).pdf"_s, u"r.pdf"_s}));
  }

  // The saved tables read back, by Python's csv module, openpyxl and odfpy,
  // as the window shows them: typed numbers, percents and dates.
  void savedTablesReadBack() {
    const Content quiz = contentWith(3);
    const QList<ResultFile> files{fileOf(sheetOf(quiz, u"=Ана; \"А\""_s, u"7 а"_s, {0, 1}), u"a.pdf"_s),
                                  ResultFile{u"x.txt"_s, std::nullopt, u"не е PDF файл"_s}};
    const ClassTable table(ClassResults::of(files, {}));
    QTemporaryDir folder;
    for (const QString &suffix : {u"csv"_s, u"xlsx"_s, u"ods"_s})
      QVERIFY(ClassTableFile::save(table, folder.filePath(u"t."_s + suffix)).ok());

    QFile csv(folder.filePath(u"t.csv"_s));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QVERIFY(csv.peek(3) == "\xEF\xBB\xBF");
    QCOMPARE(pythonOn(u"import csv,sys\nr=list(csv.reader(open(sys.argv[1],encoding='utf-8-sig'),delimiter=';'))\n"
                    "print(r[0][0],r[1][0],r[1][7],r[2][9],len(r),sep='|')"_s,
                    csv.fileName()),
             u"Ученик|'=Ана; \"А\"|67 %|100 %|3"_s);
    QCOMPARE(pythonOn(u"import openpyxl,sys\nb=openpyxl.load_workbook(sys.argv[1])\ns=b['Резултати']\n"
                    "print(s['A2'].value,s['H2'].value,s['H2'].number_format,s['D2'].value.strftime('%d.%m %H:%M'),"
                    "s['J2'].value,b['Отделени']['B2'].value,sep='|')"_s,
                    folder.filePath(u"t.xlsx"_s)),
             u"=Ана; \"А\"|0.67|0%|%1|ДА|не е PDF файл"_s.arg(
                 QDateTime(QDate(2026, 12, 10), QTime(10, 31), QTimeZone(7200)).toLocalTime().toString(u"dd.MM HH:mm"_s)));
    // For paper and the eye: the analysis on a sheet of its own, the heading
    // row and the name frozen, landscape one page wide, items' headings
    // wrapped.
    QCOMPARE(pythonOn(u"import openpyxl,sys\nb=openpyxl.load_workbook(sys.argv[1])\ns=b['Резултати']\n"
                    "print(b.sheetnames,s.freeze_panes,s.page_setup.orientation,s.page_setup.fitToWidth or 1,s.page_setup.fitToHeight,"
                    "s.sheet_properties.pageSetUpPr.fitToPage,s['J1'].alignment.wrap_text,b['Анализ']['A1'].value,sep='|')"_s,
                    folder.filePath(u"t.xlsx"_s)),
             u"['Резултати', 'Анализ', 'Отделени']|B2|landscape|1|0|True|True|Израз"_s);
    QCOMPARE(pythonOn(u"import sys,zipfile\nz=zipfile.ZipFile(sys.argv[1])\ns=z.read('styles.xml').decode()\n"
                    "t=z.read('settings.xml').decode()\n"
                    "print('print-orientation=\"landscape\"' in s,'scale-to-X=\"1\"' in s,"
                    "'HorizontalSplitPosition\" config:type=\"int\">1<' in t,sep='|')"_s,
                    folder.filePath(u"t.ods"_s)),
             u"True|True|True"_s);
    QCOMPARE(pythonOn(u"import sys\nfrom odf.opendocument import load\nfrom odf.table import Table,TableRow,TableCell\n"
                    "from odf.namespaces import OFFICENS\nd=load(sys.argv[1])\nt=d.spreadsheet.getElementsByType(Table)\n"
                    "r=t[0].getElementsByType(TableRow)[1].getElementsByType(TableCell)\n"
                    "print(str(r[0]),r[7].getAttrNS(OFFICENS,'value-type'),r[7].getAttrNS(OFFICENS,'value'),"
                    "r[3].getAttrNS(OFFICENS,'date-value'),len(t),sep='|')"_s,
                    folder.filePath(u"t.ods"_s)),
             u"=Ана; \"А\"|percentage|0.67|%1|3"_s.arg(
                 QDateTime(QDate(2026, 12, 10), QTime(10, 31), QTimeZone(7200)).toLocalTime().toString(u"yyyy-MM-ddTHH:mm:ss"_s)));
  }
};

QTEST_GUILESS_MAIN(TestClassResults)
#include "tst_class_results.moc"
