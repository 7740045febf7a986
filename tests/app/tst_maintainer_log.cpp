// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "fixtures/document_parts.h"

using namespace Qt::Literals::StringLiterals;

namespace {

void write(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

}  // namespace

// What the program keeps for a maintainer and no learner or teacher reads:
// qpdf's own words, every file set apart and why, why a reader refused a
// file, why a hand-in folder cannot take results. The program runs as a
// teacher runs it, its log rules from QT_LOGGING_RULES alone.
class TestMaintainerLog : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(m_folder.isValid());
    QVERIFY(QDir(m_folder.path()).mkdir(u"клас"_s));
    write(m_folder.filePath(u"клас/счупен.pdf"_s), "%PDF-1.4\nникакъв PDF\n");
    write(m_folder.filePath(u"клас/бележка.txt"_s), "бележка");
    write(m_folder.filePath(u"изпит.zorva"_s), "Заглавие\tИзпит\nПредаване\tнякъде другаде\nа\tА\nб\tБ\n");
    DocumentParts::Parts document = DocumentParts::docx(DocumentParts::wordTable({{"пея", "издавам песен"}}));
    document[1].second.prepend("<!DOCTYPE a [<!ENTITY e \"ee\">]>");
    QVERIFY(SpreadsheetParts::writeZip(m_folder.filePath(u"повреден.docx"_s), document));
  }

  void tellsOnlyWhenTurnedOn_data() {
    QTest::addColumn<QString>("category");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("told");  // each in the category's lines
    const QString folder = m_folder.filePath(u"клас"_s);
    QTest::newRow("qpdf's own words on a damaged result")
        << u"zorva.results"_s << QStringList{u"--results"_s, folder}
        << QStringList{u"qpdf could not read"_s, u"счупен.pdf"_s, u"startxref"_s};
    QTest::newRow("a file set apart and why")
        << u"zorva.results"_s << QStringList{u"--results"_s, folder}
        << QStringList{u"set apart:"_s, u"бележка.txt"_s, u"не е PDF файл"_s};
    QTest::newRow("why a reader refused a document")
        << u"zorva.readers"_s << QStringList{u"--check"_s, m_folder.filePath(u"повреден.docx"_s)}
        << QStringList{u"XML part refused: a document type declaration"_s};
    QTest::newRow("why a hand-in folder cannot take results")
        << u"zorva.handin"_s << QStringList{u"--check"_s, m_folder.filePath(u"изпит.zorva"_s)}
        << QStringList{u"hand-in folder"_s, u"някъде другаде"_s, u"it does not exist"_s};
  }
  void tellsOnlyWhenTurnedOn() {
    QFETCH(QString, category);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, told);
    QVERIFY2(linesOf(u"zorva"_s, {}, arguments).isEmpty(), "the categories spoke while no rule turned them on");
    const QString lines = linesOf(category, category + u".debug=true"_s, arguments).join(u'\n');
    for (const QString &text : told) QVERIFY2(lines.contains(text), qPrintable(text + u" not in:\n"_s + lines));
  }

 private:
  // The lines of `category` (and those under it) that the program prints
  // with `rules` in QT_LOGGING_RULES, or none set.
  QStringList linesOf(const QString &category, const QString &rules, const QStringList &arguments) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"QT_LOGGING_RULES"_s);
    if (!rules.isEmpty()) environment.insert(u"QT_LOGGING_RULES"_s, rules);
    environment.insert(u"QT_MESSAGE_PATTERN"_s, u"%{category}: %{message}"_s);
    // No logging configuration of the user's or the system's own.
    environment.insert(u"XDG_CONFIG_HOME"_s, m_folder.path());
    environment.insert(u"XDG_CONFIG_DIRS"_s, m_folder.path());
    QProcess zorva;
    zorva.setProcessEnvironment(environment);
    zorva.start(u"" ZORVA_BINARY ""_s, arguments);
    if (!zorva.waitForFinished(30000)) return {u"zorva did not finish"_s};
    QStringList lines;
    for (const QString &line : QString::fromUtf8(zorva.readAllStandardError()).split(u'\n'))
      if (line.startsWith(category + u'.') || line.startsWith(category + u':')) lines << line;
    return lines;
  }

  QTemporaryDir m_folder;
};

QTEST_GUILESS_MAIN(TestMaintainerLog)
#include "tst_maintainer_log.moc"
