// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "content_digest.h"
#include "core/readers/gift/gift_reader.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Every file is read under the name "въпроси", which is why untitled quizzes below carry that
// title.
QuizFile readGift(const QByteArray &bytes) { return GiftReader::read(bytes, u"въпроси"_s); }

// Produces one contentDigest string per quiz read, so a whole file compares as one list.
QStringList digestOf(const QuizFile &file) {
  QStringList digest;
  for (const Content &quiz : file.quizzes)
    digest << contentDigest(quiz);
  return digest;
}

}  // namespace

// Feeds GIFT text to GiftReader and checks the quizzes read, their names, the notes on questions
// passed over, and the problems that stop a file.
class TestGiftReader : public QObject {
  Q_OBJECT

 private slots:
  // A digest holds the title, then the instructions with ⏎ for each line end, then "phrase =
  // meaning" for each pair and "- meaning" for each distractor.
  void readsMatchingQuestions_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("digest");
    QTest::newRow("named, on one line") << "::Идиоми::Свържете. {=а -> А =б -> Б}"_ba
                                        << QStringList{u"Заглавие: Идиоми"_s, u"Указания: Свържете.⏎"_s,
                                                       u"а = А"_s, u"б = Б"_s};
    // Comment lines are dropped even when indented, CR LF counts as one break, the text's own
    // break is kept, and spaces around "->" are optional.
    QTest::newRow("no name, comments, CR LF, a pair a line")
        << "// коментар\r\nСвържете\r\n  // още един\r\nизразите. {\r\n  =а -> А\r\n  =б->Б\r\n}\r\n"_ba
        << QStringList{u"Заглавие: въпроси"_s, u"Указания: Свържете⏎изразите.⏎"_s, u"а = А"_s, u"б = Б"_s};
    QTest::newRow("escapes") << "::Име\\: с двоеточие::Текст с \\{скоби\\}\\nи нов ред{=а\\=б -> А\\~Б "
                                "=\\#1 -> 1\\\\2 =в -> В\\}}"_ba
                             << QStringList{u"Заглавие: Име: с двоеточие"_s, u"Указания: Текст с {скоби}⏎и нов ред⏎"_s,
                                            u"а=б = А~Б"_s, u"#1 = 1\\2"_s, u"в = В}"_s};
    // With [html], tags are removed and entities decoded, a newline and the spaces after it become
    // one space, and each paragraph ends a line; the unknown &bogus; is kept as written, and
    // &\#39; becomes an apostrophe once the escape is undone.
    QTest::newRow("html: tags, entities, paragraphs")
        << "::H::[html]<p>Свържете <b>изразите</b>&nbsp;&amp;\n  значенията.</p><p>&lt;b&gt; &#1076;&#x430; &bogus;"
           "</p>{=<i>а</i> -> А &quot;Б&quot; =б&\\#39; -> Б}"_ba
        << QStringList{u"Заглавие: H"_s, u"Указания: Свържете изразите & значенията.⏎<b> да &bogus;⏎"_s,
                       u"а = А \"Б\""_s, u"б' = Б"_s};
    // A marker on a phrase overrides the question's: [html] strips the tags from that phrase
    // alone, and [plain] keeps <б> as written.
    QTest::newRow("a phrase in a format of its own")
        << "::M::[moodle]Свържете &amp; <b>всичко</b>.{=[html]<b>а</b> &amp; -> А =[plain]<б> -> Б}"_ba
        << QStringList{u"Заглавие: M"_s, u"Указания: Свържете & всичко.⏎"_s, u"а & = А"_s, u"<б> = Б"_s};
    // With no marker, text is read as HTML: <p> ends a line, <br> in a phrase gives a space, and
    // paragraphs in a meaning join with a space.
    QTest::newRow("no marker: HTML as Moodle shows it")
        << "<p>Свържете</p><p>изразите&nbsp;със <b>значенията</b>:</p>&lt;b&gt; &#1076;&#x430;&#39;{"
           "=а<br>б -> <p>А</p><p>&amp; Б</p> =в -> В}"_ba
        << QStringList{u"Заглавие: въпроси"_s, u"Указания: Свържете⏎изразите със значенията:⏎<b> да'⏎"_s,
                       u"а б = А & Б"_s, u"в = В"_s};
    // A newline in the file is a line break, but it is not doubled right after a closing tag or
    // <br> that already gave one, and leading spaces on a line are dropped.
    QTest::newRow("no marker: the file's line breaks kept, not doubled after a tag")
        << "<p>Ред 1</p>\nРед 2<br>\n  Ред 3\nРед <i>4</i>\n<div>Ред 5</div>{=а -> А =б -> Б}"_ba
        << QStringList{u"Заглавие: въпроси"_s, u"Указания: Ред 1⏎Ред 2⏎Ред 3⏎Ред 4⏎Ред 5⏎"_s, u"а = А"_s,
                       u"б = Б"_s};
    // [plain] keeps tags and entities as written, yet the newline still breaks the line and the
    // indent after it is dropped.
    QTest::newRow("plain: the text as written")
        << "[plain]<p>Свържете &amp;\n  още</p>{=<b>а</b> -> &nbsp;А =б -> Б}"_ba
        << QStringList{u"Заглавие: въпроси"_s, u"Указания: <p>Свържете &amp;⏎още</p>⏎"_s,
                       u"<b>а</b> = &nbsp;А"_s, u"б = Б"_s};
    // The [markdown] marker is removed, and the asterisks stay as text.
    QTest::newRow("markdown marker dropped, text kept")
        << "[markdown]Свържете **всичко**.{=а -> А =б -> Б}"_ba
        << QStringList{u"Заглавие: въпроси"_s, u"Указания: Свържете **всичко**.⏎"_s, u"а = А"_s, u"б = Б"_s};
    // Text after # in a pair is feedback and is dropped, as is the general feedback after ####; a
    // pair with an empty phrase becomes a distractor.
    QTest::newRow("feedback dropped, a pair without phrase is a distractor")
        << "{=а -> А#Браво! =б -> Б = -> излишно =->друго####Общ отговор}"_ba
        << QStringList{u"Заглавие: въпроси"_s, u"Указания: вградените"_s, u"а = А"_s, u"б = Б"_s, u"- излишно"_s,
                       u"- друго"_s};
    // Text after the closing brace joins the text before the brace with one space.
    QTest::newRow("text after the answers ends the question text")
        << "Свържете {=а -> А =б -> Б} със значенията."_ba
        << QStringList{u"Заглавие: въпроси"_s, u"Указания: Свържете със значенията.⏎"_s, u"а = А"_s, u"б = Б"_s};
    // Category lines and the other question kinds give neither a quiz nor a problem; only the
    // matching question is read.
    QTest::newRow("other kinds passed over")
        << "$CATEGORY: $course$/Идиоми\n\n::MC::Кое? {=да ~не}\n\n::TF::Вярно? {T}\n\n::N::Колко? {#5:1}\n\n"
           "::E::Опишете. {}\n\n::S::Кажете. {=отговор =друг}\n\nСамо описание.\n\n::M::{=а -> А =б -> Б}\n"_ba
        << QStringList{u"Заглавие: M"_s, u"Указания: вградените"_s, u"а = А"_s, u"б = Б"_s};
  }
  void readsMatchingQuestions() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, digest);
    const QuizFile read = readGift(file);
    QCOMPARE(read.problems, QList<Problem>());
    QCOMPARE(digestOf(read), digest);
  }

  // The learner chooses among the questions by name: no two alike.
  void namesEveryQuestionApart_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("names");
    const QByteArray pairs = "{=а -> А =б -> Б}";
    // Untitled questions take the file name and their place among the matching questions read,
    // counted from 1.
    QTest::newRow("without names") << pairs + "\n\n" + pairs
                                   << QStringList{u"въпроси (въпрос 1)"_s, u"въпроси (въпрос 2)"_s};
    // A repeated name gets " (2)", " (3)" and so on in order of appearance, and the first keeps
    // the plain name.
    QTest::newRow("the same name") << "::Идиоми::" + pairs + "\n\n::Идиоми::" + pairs + "\n\n::Идиоми::" + pairs
                                   << QStringList{u"Идиоми"_s, u"Идиоми (2)"_s, u"Идиоми (3)"_s};
    // The multiple choice question is passed over and not counted, so the untitled matching
    // question after it is question 2.
    QTest::newRow("with and without") << "::Идиоми::" + pairs + "\n\n::MC::{=а ~б}\n\n" + pairs
                                      << QStringList{u"Идиоми"_s, u"въпроси (въпрос 2)"_s};
    // Without a title, the start of the question text names the question, cut at a word boundary
    // with an ellipsis; HTML paragraphs join with a space.
    QTest::newRow("by the start of the text, cut between words")
        << "Свържете израза със значението му, внимателно и бързо. " + pairs + "\n\n[html]<p>Кратък</p>\n<p>текст</p>" +
               pairs + "\n\n::Идиоми::Текст" + pairs
        << QStringList{u"Свържете израза със значението му…"_s, u"Кратък текст"_s, u"Идиоми"_s};
    // A name equal to an earlier one gets a suffix, whether it comes from the text or from a
    // title.
    QTest::newRow("the same start of text, or a title alike")
        << "Свържете. " + pairs + "\n\nСвържете. " + pairs + "\n\n::Свържете.::" + pairs
        << QStringList{u"Свържете."_s, u"Свържете. (2)"_s, u"Свържете. (3)"_s};
    // A lone question with no title takes the file's name even though it has question text.
    QTest::newRow("the only question, without a title: the file") << "Свържете. " + pairs
                                                                   << QStringList{u"въпроси"_s};
  }
  void namesEveryQuestionApart() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, names);
    const QuizFile read = readGift(file);
    QCOMPARE(read.names, names);
    QStringList titles;
    for (const Content &quiz : read.quizzes)
      titles << quiz.title;
    QCOMPARE(titles, names);
  }

  // A question that is not for matching and cannot be read is passed over
  // with a note on its line; the file keeps its matching questions.
  void passesOverWhatItCannotRead_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<int>>("lines");
    QTest::addColumn<QString>("note");  // a part of the first note
    // A good matching question is appended to every file and must come out as the only quiz.
    const QByteArray matching = "\n\n::Идиоми::{=а -> А =б -> Б}\n";
    QTest::newRow("a bank from Moodle: embedded answers beside a matching question")
        << "// question: 1  name: Изречение\n"
           "::Изречение::[html]Котката {1:MC:=мяука~лае~мучи}, а кучето {1:SHORTANSWER:=лае}.\n\n"
           "// question: 2  name: Идиоми\n"
           "::Идиоми::[html]<p>Свържете всеки израз със значението му.</p>{\n"
           "=на седмото небе -> много щастлив\n=на четири очи -> насаме\n=бял гарван -> рядкост\n"
           "=черна овца -> различен с лошо\n=мокра кокошка -> плах човек\n=вълк единак -> самотник\n"
           "=мечешка услуга -> вредна помощ\n=зелен съм -> неопитен съм\n}\n"_ba
        << QList<int>{2} << u"Отговорите „{1:MC:…}“ са вградени (Cloze)"_s;
    // A stray brace in a question that is not for matching gives a note rather than a problem.
    QTest::newRow("a brace too many in a multiple choice question")
        << "::Избор::Кое } е? {=да ~не}" + matching << QList<int>{1} << u"Скобата „}“ на този ред е излишна"_s;
    QTest::newRow("a brace too many among the answers of a multiple choice question")
        << "::Избор::Кое е?\n{=да ~не {~може би}" + matching << QList<int>{2}
        << u"Скобата „{“ на този ред е излишна: ако е част от текста, пишете „\\{“. Въпросът не е за съпоставяне"_s;
    QTest::newRow("a multiple choice question not closed")
        << "::Избор::Кое е?\n{=да ~не" + matching << QList<int>{2}
        << u"не се затваря: затворете отговорите със „}“ преди следващия празен ред. Въпросът не е за съпоставяне"_s;
    QTest::newRow("a name not closed, no pairs") << "::Вярно ли е {T}" + matching << QList<int>{1}
                                                 << u"не завършва с „::“"_s;
    // Two questions of other kinds with no blank line between them are noted at the line of the
    // second.
    QTest::newRow("two questions of other kinds run together")
        << "::Едно::{=да ~не}\n// бележка\n::Друго::{T}" + matching << QList<int>{3}
        << u"Липсва празен ред между два въпроса: оставете празен ред преди „::Друго::“."_s;
    // Other kinds that parse cleanly leave no note.
    QTest::newRow("questions of other kinds that can be read: no note")
        << "::Избор::{=да ~не}\n\n::Вярно::{T}\n\nОписание." + matching << QList<int>{} << QString();
  }
  void passesOverWhatItCannotRead() {
    QFETCH(QByteArray, file);
    QFETCH(QList<int>, lines);
    QFETCH(QString, note);
    const QuizFile read = readGift(file);
    QCOMPARE(read.problems, QList<Problem>());
    QCOMPARE(read.names, QStringList{u"Идиоми"_s});
    QList<int> found;
    for (const Problem &skipped : read.notes)
      found << skipped.line;
    QCOMPARE(found, lines);
    if (!note.isEmpty())
      QVERIFY2(read.notes.first().message.contains(note), qPrintable(read.notes.first().message));
  }

  void reportsProblems_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("advice");
    QTest::newRow("no matching question") << "::MC::{=да ~не}\n\n::TF::{F}"_ba << 0
                                          << u"напишете поне един, с двойки „=израз -> значение“"_s;
    // A ~ answer among the pairs makes the question not a matching one, so the file has no
    // matching question.
    QTest::newRow("pairs mixed with a ~ answer") << "::Q::{=а -> А =б -> Б ~в}"_ba << 0
                                                 << u"напишете поне един, с двойки"_s;
    QTest::newRow("brace not closed") << "::Q::\nТекст {\n=а -> А\n\n=б -> Б}"_ba << 2 << u"затворете отговорите"_s;
    QTest::newRow("name not closed") << "::Q\n{=а -> А =б -> Б}"_ba << 1 << u"допишете „::“"_s;
    QTest::newRow("answer without arrow") << "{\n=а -> А\n=б -> Б\n=в\n}"_ba << 4 << u"Отговорът „=в“ няма „->“"_s;
    QTest::newRow("text before the first pair") << "{а -> А =б -> Б =в -> В}"_ba << 1
                                                << u"Текстът „а -> А“ в „{ }“ не е двойка"_s;
    QTest::newRow("brace after the answers") << "{=а -> А =б -> Б}\nкрай}"_ba << 2 << u"пишете „\\}“"_s;
    QTest::newRow("brace in the question text") << "Текст } още\n{=а -> А =б -> Б}"_ba << 1 << u"пишете „\\}“"_s;
    QTest::newRow("phrase without meaning") << "{=а -> А =б -> Б\n=в -> }"_ba << 2 << u"напишете го след „->“"_s;
    QTest::newRow("empty pair") << "{=а -> А =б -> Б\n= -> }"_ba << 2 << u"Празна двойка"_s;
    QTest::newRow("one pair, on the question's first line") << "\n\n::Q::\n{=а -> А}"_ba << 3 << u"поне 2"_s;
    QTest::newRow("same phrase twice") << "{=а -> А\n=б -> Б\n=А -> В}"_ba << 3 << u"Изразът „А“ вече е на ред 1"_s;
    // Distractors are checked against the meanings too, also ignoring letter case.
    QTest::newRow("distractor repeats a meaning") << "{=а -> А =б -> Б\n= -> а}"_ba << 2
                                                  << u"Значението „а“ вече е на ред 1"_s;
    QTest::newRow("line break in a phrase") << "{=а\\nб -> А =в -> В =г -> Г}"_ba << 1 << u"има нов ред"_s;
    QTest::newRow("control character in the question text") << "Текст\x02\n{=а -> А =б -> Б}"_ba << 1
                                                             << u"управляващ знак U+0002"_s;
    // A question-text line of 301 characters is over the limit of 300, and the message quotes the
    // start of the line.
    QTest::newRow("question text line over 300 characters")
        << "Текст\n"_ba + QByteArray(301, 'x') + "\n{=а -> А =б -> Б}"_ba << 2
        << u"Редът от текста на въпроса „xxx"_s;
    QTest::newRow("not UTF-8") << "{=а -> А\n=б -> \xff}"_ba << 2 << u"UTF-8"_s;
    QTest::newRow("a fault in a matching question beside a good one")
        << "::Добър::{=а -> А =б -> Б}\n\n::Лош::{\n=в -> В\n=г\n=д -> Д\n}"_ba << 5 << u"Отговорът „=г“ няма „->“"_s;
    QTest::newRow("no blank line before a named question")
        << "::Първи::{=а -> А =б -> Б}\n::Втори::Текст {=в -> В =г -> Г}"_ba << 2
        << u"Липсва празен ред между два въпроса: оставете празен ред преди „::Втори::“."_s;
    QTest::newRow("no blank line before pairs, after a multiple choice question")
        << "::Избор::{=да ~не}\nСвържете {=а -> А =б -> Б}"_ba << 2
        << u"оставете празен ред преди „Свържете {=а -> А =б -> Б}“"_s;
    // 500 000 characters of unclosed tags on one line give the single length problem, quoting the
    // start of the line.
    QTest::newRow("a question text of 500 000 characters of tags never closed")
        << "<a"_ba.repeated(250000) + "{=а -> А =б -> Б}"_ba << 1 << u"Редът от текста на въпроса „<a<a"_s;
    QByteArray many;
    for (int i = 0; i < 101; ++i)
      many += "{=а -> А =б -> Б}\n\n";
    QTest::newRow("questions past 100") << many << 201 << u"повече от 100"_s;
  }
  // Every problem names the line of the file it stands on, whatever the
  // escapes, comment lines or text after "}" before it.
  void namesTheLineOfEachProblem_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<int>>("lines");
    QTest::newRow("escaped line breaks before a control character")
        << "x\\n\\n\x01{=a->b=c->d}"_ba << QList<int>{1};
    QTest::newRow("a control character after the braces, an escape before them")
        << "\\n{->}\x01"_ba << QList<int>{1, 1, 1};
    QTest::newRow("comment lines inside the question")
        << "Свържете\n// едно\n// две\nиз\x01разите {=а -> А =б -> Б}"_ba << QList<int>{4};
    QTest::newRow("text after the braces on a line of its own")
        << "Свържете {=а -> А =б -> Б}\nкрай\x01"_ba << QList<int>{2};
    QTest::newRow("a meaning on the line after its phrase")
        << "{=а -> А =б ->\nБ\x01 =в -> В}"_ba << QList<int>{2};
    QTest::newRow("HTML text: the line of the control character")
        << "[html]<p>Свържете</p>\n<p>из&#1;разите</p>{=а -> А =б -> Б}"_ba << QList<int>{2};
    // When every pair is refused, each refusal is reported on its own line, with no extra problem
    // for having too few pairs.
    QTest::newRow("every pair refused for its own reason: those reasons, not a count of none")
        << "::Дълги::\n{=а -> "_ba + QByteArray(301, 'x') + "\n=б -> "_ba + QByteArray(301, 'y') + "}"_ba
        << QList<int>{2, 3};
    QTest::newRow("no blank line, after a comment line")
        << "{=а -> А =б -> Б}\n// бележка\n::Б::{=в -> В =г -> Г}"_ba << QList<int>{3};
    QTest::newRow("no matching question: those passed over named too")
        << "::Избор::{=да ~не}\n\n// вградени\n::Cloze::{1:MC:=а~б}"_ba << QList<int>{0, 4};
  }
  void namesTheLineOfEachProblem() {
    QFETCH(QByteArray, file);
    QFETCH(QList<int>, lines);
    QList<int> found;
    for (const Problem &problem : readGift(file).problems)
      found << problem.line;
    QCOMPARE(found, lines);
  }

  void reportsProblems() {
    QFETCH(QByteArray, file);
    QFETCH(int, line);
    QFETCH(QString, advice);
    const QuizFile read = readGift(file);
    // Exactly one problem is expected, its message must contain the advice, and a file with a
    // problem yields no quiz.
    QCOMPARE(read.problems.size(), 1);
    QCOMPARE(read.problems.first().line, line);
    QVERIFY2(read.problems.first().message.contains(advice), qPrintable(read.problems.first().message));
    QVERIFY(read.quizzes.isEmpty());
  }
};

QTEST_GUILESS_MAIN(TestGiftReader)
#include "tst_gift_reader.moc"
