// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSet>
#include <QTest>

#include "core/model/embedded_content.h"

using namespace Qt::Literals::StringLiterals;

class TestEmbeddedContent : public QObject {
  Q_OBJECT

  const Content &content = embeddedContent();

 private slots:
  // The built-in set holds exactly 25 items and no distractors, and no item carries an explanation
  // or a picture, so any added item, distractor, explanation or picture fails this test.
  void twentyFiveItemsAndNothingElse() {
    QCOMPARE(content.items.size(), 25);
    QVERIFY(content.distractors.isEmpty());
    for (const QuizItem &item : content.items) {
      QVERIFY(item.explanation.isEmpty());
      QVERIFY(item.picture.isEmpty());
    }
  }

  // Pins the first, the last and the tenth item (index 9) by exact phrase and meaning, which
  // catches both reordering and edits of the list.
  void phrasesAtBothEnds() {
    QCOMPARE(content.items.first().phrase, u"привързвам към колесницата"_s);
    QCOMPARE(content.items.first().meaning, u"поставям обществена група в пълна зависимост"_s);
    QCOMPARE(content.items.last().phrase, u"плюя си на ръцете"_s);
    QCOMPARE(content.items.last().meaning, u"залавям се здраво на работа"_s);
    QCOMPARE(content.items[9].phrase, u"потече по мед и масло"_s);
    QCOMPARE(content.items[9].meaning, u"без пречки и затруднение, лесно и много добре"_s);
  }

  // Runs the check twice, once over phrases and once over meanings; longest is the expected
  // maximum length in UTF-16 code units, 29 for phrases and 45 for meanings.
  void phrasesAreCleanAndDistinct_data() {
    QTest::addColumn<bool>("meanings");
    QTest::addColumn<int>("longest");
    QTest::newRow("phrases") << false << 29;
    QTest::newRow("meanings") << true << 45;
  }
  void phrasesAreCleanAndDistinct() {
    QFETCH(bool, meanings);
    QFETCH(int, longest);
    QSet<QString> distinct;
    qsizetype longestSeen = 0;
    for (const QuizItem &item : content.items) {
      const QString &text = meanings ? item.meaning : item.phrase;
      // simplified() trims the ends and collapses inner whitespace runs, so equality means there
      // are no doubled or edge spaces; equality with toLower() means there are no capitals.
      QCOMPARE(text, text.simplified());
      QCOMPARE(text, text.toLower());
      distinct << text;
      longestSeen = std::max(longestSeen, text.size());
    }
    // Each text went into a set, so a set size equal to the item count means no two items share a
    // phrase, or a meaning.
    QCOMPARE(distinct.size(), content.items.size());
    QCOMPARE(longestSeen, longest);
  }

  void titleAndLayout() {
    QVERIFY(content.title.endsWith(u" Zorva по БЕЛ - идиоми - 01"_s));
    QVERIFY(content.title.section(u' ', 0, 0).contains(u".example"_s));
    const WindowLayout &layout = content.layout;
    // The five layout numbers are compared as one list, so a failing run prints all of them side
    // by side.
    QCOMPARE((QList<int>{layout.outerWidth, layout.leftListLeft, layout.leftListWidth,
                         layout.rightListLeft, layout.rightListWidth}),
             (QList<int>{11250, 120, 4135, 4360, 6575}));
  }

  // Split on CR LF, the text gives 8 pieces, and the last piece is empty because the text itself
  // ends with CR LF.
  void instructionsKeepTheirLineEnds() {
    const QString &text = content.instructions;
    QVERIFY(text.endsWith(u"като грешен отговор\r\n"_s));
    const QList<QString> lines = text.split(u"\r\n"_s);
    QCOMPARE(lines.size(), 8);
    QCOMPARE(lines[7], QString());
    QCOMPARE(lines[0], u"Това е релационен тест."_s);
    QVERIFY(lines[1].endsWith(u"лявото и "_s));
    QVERIFY(lines[3].endsWith(u"тези в "_s));
    QVERIFY(lines[5].endsWith(u"общия "_s));
    for (int line : {0, 2, 4, 6}) QVERIFY(!lines[line].endsWith(u' '));
    // Seven LFs and seven CRs, together with the seven CR LF breaks found by the split, mean there
    // is no lone CR or LF.
    QCOMPARE(text.count(u'\n'), 7);
    QCOMPARE(text.count(u'\r'), 7);
  }
};

QTEST_GUILESS_MAIN(TestEmbeddedContent)
#include "core/model/embedded_content.h"
#include "tst_embedded_content.moc"
