// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTemporaryDir>
#include <QTest>

#include "core/readers/read_quiz_file.h"
#include "core/model/mark_scale.h"
#include "fixtures/document_parts.h"
#include "fixtures/spreadsheet_parts.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The head of a quiz, key and value, before two items.
using Head = QList<QStringList>;

const QList<QStringList> kItems{{u"Израз"_s, u"Значение"_s}, {u"а"_s, u"А"_s}, {u"б"_s, u"Б"_s}};

QList<QStringList> rowsOf(const Head &head) { return QList<QStringList>{{u"Заглавие"_s, u"Изпит"_s}} + head + kItems; }

QByteArray textTable(const Head &head, QChar separator) {
  QStringList lines;
  for (const QStringList &row : rowsOf(head)) lines << row.join(separator);
  return lines.join(u'\n').toUtf8() + '\n';
}

// A key as a line "Ключ: стойност" writes it, without a colon of its own.
QByteArray keyOf(const QStringList &row) {
  QString key = row.value(0);
  if (key.endsWith(u':')) key.chop(1);
  return key.toUtf8();
}

QByteArray gift(const Head &head) {
  QByteArray text;
  for (const QStringList &row : head) text += "// " + keyOf(row) + ": " + row.value(1).toUtf8() + '\n';
  return text + "::Изпит:: Свържете. {\n=а -> А\n=б -> Б\n}\n";
}

// A Word document with the head as paragraphs "Ключ: стойност" between
// its heading and its table.
SpreadsheetParts::Parts docxParagraphs(const Head &head) {
  QByteArray body = DocumentParts::wordParagraph("Изпит", R"(<w:outlineLvl w:val="0"/>)");
  for (const QStringList &row : head)
    body += DocumentParts::wordParagraph(keyOf(row) + ": " + row.value(1).toUtf8());
  QList<QList<QByteArray>> table;
  for (const QStringList &row : kItems) table << QList<QByteArray>{row.value(0).toUtf8(), row.value(1).toUtf8()};
  return DocumentParts::docx(body + DocumentParts::wordTable(table));
}

QuizFile readKind(const QString &kind, const Head &head) {
  if (kind == u"ods") return SpreadsheetParts::readZipped(u"exam.ods"_s, SpreadsheetParts::odsOf(rowsOf(head)));
  if (kind == u"xlsx") return SpreadsheetParts::readZipped(u"exam.xlsx"_s, SpreadsheetParts::xlsxOf(rowsOf(head)));
  if (kind == u"docx") return SpreadsheetParts::readZipped(u"exam.docx"_s, DocumentParts::docxOf(rowsOf(head)));
  if (kind == u"odt") return SpreadsheetParts::readZipped(u"exam.odt"_s, DocumentParts::odtOf(rowsOf(head)));
  if (kind == u"docx paragraphs") return SpreadsheetParts::readZipped(u"exam.docx"_s, docxParagraphs(head));
  QByteArray bytes;
  QString name = u"exam."_s + kind;
  if (kind == u"gift") bytes = gift(head);
  else if (kind == u"csv") bytes = textTable(head, u';');
  else bytes = textTable(head, u'\t');
  QTemporaryDir folder;
  QFile file(folder.filePath(name));
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
  file.close();
  return readQuizFile(file.fileName());
}

const QStringList kKinds{u"zorva"_s, u"csv"_s, u"tsv"_s, u"txt"_s, u"gift"_s,
                         u"ods"_s,   u"xlsx"_s, u"docx"_s, u"odt"_s, u"docx paragraphs"_s};

QuizSettings exam() {
  QuizSettings settings;
  settings.order = ListOrder::Shuffled;
  settings.feedback = Feedback::None;
  settings.hintAllowed = false;
  settings.attempts = 1;
  settings.minutes = 40;
  settings.marks = MarkScale{{50, 63, 75, 88}};
  return settings;
}

const Head kExamHead{{u"Подредба"_s, u"разбъркана"_s}, {u"ОБРАТНА ВРЪЗКА"_s, u"Без"_s},
                     {u"подсказка:"_s, u"не"_s},      {u"Опити"_s, u"1"_s},
                     {u"Време"_s, u"40"_s},           {u"Оценки"_s, u"50 63 75 88"_s},
                     {u"Предаване"_s, u"results"_s}};

}  // namespace

// The teacher's settings in the head of a quiz, in every kind of file a
// teacher writes one in.
class TestQuizSettings : public QObject {
  Q_OBJECT

 private slots:
  void readInEveryKind_data() {
    QTest::addColumn<QString>("kind");
    for (const QString &kind : kKinds) QTest::newRow(qPrintable(kind)) << kind;
  }

  // All six rows, and none: none is the quiz as it always ran.
  void readInEveryKind() {
    QFETCH(QString, kind);
    const QuizFile read = readKind(kind, kExamHead);
    QVERIFY2(read.isUsable(), qPrintable(read.problems.value(0).message));
    QuizSettings settings = read.quizzes.constFirst().settings;
    settings.feedbackLine = 0;
    QCOMPARE(settings, exam());
    QCOMPARE(read.quizzes.constFirst().items.size(), 2);
    QVERIFY(read.quizzes.constFirst().handInLine > 0);

    const QuizFile plain = readKind(kind, {});
    QVERIFY(plain.isUsable());
    QCOMPARE(plain.quizzes.constFirst().settings, QuizSettings());
  }

  // A certificate authority of the school's own, named beside the quiz:
  // its certificate blocks are kept, and a file that is none, holds a
  // private key or is missing is a problem on the line that names it.
  void schoolAuthorityIsReadBesideTheQuiz_data() {
    QTest::addColumn<QByteArray>("file");  // empty: none there
    QTest::addColumn<QString>("problem");  // empty: read
    const QByteArray block = "-----BEGIN CERTIFICATE-----\nMIIBszCCAVmgAwIBAgIU\nAAAA==\n-----END CERTIFICATE-----";
    QTest::newRow("a certificate among words") << "Училищен център\n" + block + "\nкрай\n" << QString();
    QTest::newRow("a certificate with its key")
        << block + "\n-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----\n" << u"частен ключ"_s;
    QTest::newRow("no certificate") << QByteArray("не е удостоверение\n") << u"няма удостоверение във вид PEM"_s;
    QTest::newRow("missing") << QByteArray() << u"не може да се прочете"_s;
  }
  void schoolAuthorityIsReadBesideTheQuiz() {
    QFETCH(QByteArray, file);
    QFETCH(QString, problem);
    QTemporaryDir folder;
    QFile quiz(folder.filePath(u"exam.zorva"_s));
    QFile authority(folder.filePath(u"училище.pem"_s));
    QVERIFY(quiz.open(QIODevice::WriteOnly));
    quiz.write(textTable({{u"Удостоверение"_s, u"училище.pem"_s}}, u'\t'));
    quiz.close();
    if (!file.isEmpty() && (!authority.open(QIODevice::WriteOnly) || authority.write(file) != file.size())) QFAIL("no file");
    authority.close();
    const QuizFile read = readQuizFile(quiz.fileName());
    if (!problem.isEmpty()) {
      QCOMPARE(read.problems.size(), 1);
      QVERIFY2(read.problems.constFirst().message.contains(problem), qPrintable(read.problems.constFirst().message));
      QCOMPARE(read.problems.constFirst().line, 2);
      return;
    }
    QVERIFY2(read.isUsable(), qPrintable(read.problems.value(0).message));
    const QuizSettings::Authority &named = read.quizzes.constFirst().settings.authority;
    QCOMPARE(named.file, authority.fileName());
    QCOMPARE(named.pem, "-----BEGIN CERTIFICATE-----\nMIIBszCCAVmgAwIBAgIU\nAAAA==\n-----END CERTIFICATE-----\n");
  }

  void badValuesNameWhatIsAllowed_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("allowed");
    const QList<QStringList> cases{
        {u"Подредба"_s, u"случайна"_s, u"„азбучна“ или „разбъркана“"_s},
        {u"Обратна връзка"_s, u"частична"_s, u"„пълна“, „оценка“ или „без“"_s},
        {u"Подсказка"_s, u"може би"_s, u"„да“ или „не“"_s},
        {u"Опити"_s, u"0"_s, u"от 1 до 99"_s},
        {u"Опити"_s, u"100"_s, u"от 1 до 99"_s},
        {u"Време"_s, u"0"_s, u"от 1 до 240"_s},
        {u"Време"_s, u"2,5"_s, u"от 1 до 240"_s},
        {u"Оценки"_s, u"50 40 75 88"_s, u"възходящ ред"_s},
        {u"Оценки"_s, u"50 63 75"_s, u"четири цели процента"_s},
        {u"Оценки"_s, u"50 63 75 101"_s, u"от 1 до 100"_s},
    };
    for (const QString &kind : {u"zorva"_s, u"gift"_s, u"xlsx"_s})
      for (const QStringList &c : cases)
        QTest::addRow("%s %s %s", qPrintable(kind), qPrintable(c.at(0)), qPrintable(c.at(1)))
            << kind << c.at(0) << c.at(1) << c.at(2);
  }

  void badValuesNameWhatIsAllowed() {
    QFETCH(QString, kind);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, allowed);
    const QuizFile read = readKind(kind, {{key, value}});
    QVERIFY(!read.isUsable());
    QCOMPARE(read.problems.size(), 1);
    const Problem &problem = read.problems.constFirst();
    QVERIFY2(problem.message.contains(key) && problem.message.contains(value) && problem.message.contains(allowed),
             qPrintable(problem.message));
    // The row stands after the title, on line 2 of a table, line 1 of GIFT.
    QCOMPARE(problem.line, kind == u"gift" ? 1 : 2);
  }

  // An English vocabulary quiz: "time", "hint" and the rest are phrases
  // like any other, and so is a Bulgarian key's word below the first item.
  void wordsOfKeysAreMostlyPhrases_data() {
    QTest::addColumn<QString>("kind");
    for (const QString &kind : {u"zorva"_s, u"csv"_s, u"ods"_s, u"docx"_s}) QTest::newRow(qPrintable(kind)) << kind;
  }
  void wordsOfKeysAreMostlyPhrases() {
    QFETCH(QString, kind);
    const QStringList english{u"time"_s, u"hint"_s, u"order"_s, u"marks"_s, u"feedback"_s, u"attempts"_s,
                              u"learners"_s};
    QList<QStringList> rows{{u"Заглавие"_s, u"Vocabulary"_s}, {u"Израз"_s, u"Значение"_s}};
    for (const QString &word : english) rows << QStringList{word, u"значение на "_s + word};
    rows << QStringList{u"Време"_s, u"значение на време"_s};
    QuizFile read;
    if (kind == u"ods") read = SpreadsheetParts::readZipped(u"v.ods"_s, SpreadsheetParts::odsOf(rows));
    else if (kind == u"docx") read = SpreadsheetParts::readZipped(u"v.docx"_s, DocumentParts::docxOf(rows));
    else {
      QTemporaryDir folder;
      QStringList lines;
      for (const QStringList &row : rows) lines << row.join(kind == u"csv" ? u';' : u'\t');
      QFile file(folder.filePath(u"v."_s + kind));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(lines.join(u'\n').toUtf8());
      file.close();
      read = readQuizFile(file.fileName());
    }
    QVERIFY2(read.isUsable(), qPrintable(read.problems.value(0).message));
    QCOMPARE(read.quizzes.constFirst().items.size(), english.size() + 1);
    QCOMPARE(read.quizzes.constFirst().settings, QuizSettings());
  }

  void aKeySetTwiceIsAProblem() {
    const QuizFile read = readKind(u"zorva"_s, {{u"Опити"_s, u"1"_s}, {u"опити"_s, u"2"_s}});
    QVERIFY(!read.isUsable());
    QCOMPARE(read.problems.constFirst().line, 3);
    QVERIFY(read.problems.constFirst().message.contains(u"ред 2"_s));
  }

  // A mark is the scale applied to the exact share: a percent on a
  // threshold takes the higher mark; a share rounded up to it does not.
  void marksFollowTheExactShare_data() {
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("mark");
    QTest::newRow("none right") << 0 << 25 << 2;
    QTest::newRow("just below 50") << 12 << 25 << 2;
    QTest::newRow("exactly 50") << 1 << 2 << 3;
    QTest::newRow("87.5 shows as 88 but is below") << 21 << 24 << 5;
    QTest::newRow("exactly 88") << 22 << 25 << 6;
    QTest::newRow("all") << 25 << 25 << 6;
    QTest::newRow("no items") << 0 << 0 << 2;
  }

  void marksFollowTheExactShare() {
    QFETCH(int, right);
    QFETCH(int, items);
    QFETCH(int, mark);
    const MarkScale scale{{50, 63, 75, 88}};
    QCOMPARE(scale.markFor(right, items), mark);
  }

  void markNames() {
    QCOMPARE(MarkScale::nameOf(2), u"Слаб 2"_s);
    QCOMPARE(MarkScale::nameOf(5), u"Много добър 5"_s);
    QCOMPARE(MarkScale::nameOf(6), u"Отличен 6"_s);
  }
};

QTEST_GUILESS_MAIN(TestQuizSettings)
#include "tst_quiz_settings.moc"
