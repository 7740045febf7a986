/*
 * Runs the table and GIFT readers over many mutated copies of the seed files in the fuzz corpus
 * and the examples folder, as a plain Qt test. initTestCase must run first, since it fills both
 * seed lists and the input count that fuzz() reads. For each input, fuzz() draws a seed, mutated()
 * alters it in one to six steps, the reader parses it, and faultOf() judges the result. The
 * pictures folder stays empty throughout, so any picture a test keeps counts as a fault.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <random>

#include "core/readers/gift_reader.h"
#include "core/readers/table_reader.h"
#include "core/vocabulary/limits.h"

using namespace Qt::Literals::StringLiterals;

// Both readers fed mutations of real test files: byte flips, bytes and
// tokens that mean something to either format, cuts, repeats, splices of
// two files. The random numbers come from fixed seeds, so a run repeats
// exactly. Each input must come back, without a sanitizer report, with a
// bounded list of problems or a test that keeps the limits.
class TestFuzzReaders : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(m_pictures.isValid());  // empty: every picture named is missing
    const QString corpus = u"" ZORVA_SOURCE_DIR "/tests/fuzz/corpus/"_s;
    const QString examples = u"" ZORVA_SOURCE_DIR "/examples"_s;
    m_tableSeeds = seedsIn({corpus + u"table"_s, examples}, u"*.zorva"_s);
    m_giftSeeds = seedsIn({corpus + u"gift"_s, examples}, u"*.gift"_s);
    // At least four seeds of each kind are needed: fuzz() picks with random() % seeds.size(),
    // which must not divide by zero, and splices draw from both lists.
    QVERIFY(m_tableSeeds.size() >= 4 && m_giftSeeds.size() >= 4);
    // ZORVA_FUZZ_INPUTS overrides the default of 100000 inputs per reader; a value Qt cannot read
    // as an integer gives 0, and then no input runs.
    m_inputs = qEnvironmentVariableIsSet("ZORVA_FUZZ_INPUTS") ? qEnvironmentVariableIntValue("ZORVA_FUZZ_INPUTS")
                                                               : 100000;
  }

  void tableReader() {
    fuzz(u"table"_s, m_tableSeeds, 20261212, [this](const QByteArray &input) {
      return TableReader::read(input, m_pictures.path());
    });
  }

  void giftReader() {
    fuzz(u"GIFT"_s, m_giftSeeds, 20261213, [](const QByteArray &input) { return GiftReader::read(input, u"fuzz"_s); });
  }

 private:
  using Reader = std::function<QuizFile(const QByteArray &)>;

  // Files are taken sorted by name, so a seed's index is the same from run to run; a file that
  // fails to open is skipped.
  static QList<QByteArray> seedsIn(const QStringList &folders, const QString &pattern) {
    QList<QByteArray> seeds;
    for (const QString &folder : folders) {
      const QDir dir(folder);
      for (const QString &name : dir.entryList({pattern}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
          seeds << file.readAll();
      }
    }
    return seeds;
  }

  void fuzz(const QString &what, const QList<QByteArray> &seeds, unsigned seed, const Reader &read) {
    std::mt19937 random(seed);
    // Splices draw from both readers' seeds, so each reader also meets the other format's text.
    QList<QByteArray> all = m_tableSeeds + m_giftSeeds;
    QElapsedTimer timer;
    timer.start();
    int usable = 0;
    for (int i = 0; i < m_inputs; ++i) {
      // The seed choice and every mutation draw from one generator, so input i depends on all
      // draws before it; the same seed and count reproduce it exactly.
      const QByteArray input = mutated(seeds.at(random() % seeds.size()), all, random);
      const QuizFile file = read(input);
      const QString fault = faultOf(file);
      // The first fault ends the test function, reporting the input's index and its
      // percent-encoded bytes, which decode back to the exact input.
      if (!fault.isEmpty())
        QFAIL(qPrintable(u"input %1 (%2): %3\n%4"_s.arg(QString::number(i), what, fault,
                                                          QString::fromLatin1(input.toPercentEncoding()))));
      // Usable inputs are only counted for the log line, never asserted.
      usable += file.isUsable() ? 1 : 0;
    }
    qInfo("%s reader: %d inputs, %d usable, in %lld ms", qPrintable(what), m_inputs, usable,
          qlonglong(timer.elapsed()));
  }

  static QByteArray mutated(QByteArray input, const QList<QByteArray> &all, std::mt19937 &random) {
    static const QList<QByteArray> tokens = {
        "\t", "\"", "\"\"", "\r", "\n", "\r\n", "\n\n", " ", "#", "{", "}", "->", "=", "~", "::", "\\", "\\n",
        "//", "[html]", "[markdown]", "<b>", "</p>", "<br>", "<", ">", "&", "&#x41;", "&#1114112;", "&amp;",
        "&#", "\xff", "\xc0\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe2\x82", QByteArray(1, '\0'),
        "\x01", "\x7f", "\xc2\x85", "\xef\xbb\xbf", "Заглавие\t", "Указание\t", "Title:\t", "Израз\tЗначение\n",
        "$CATEGORY:", "../", "/etc/passwd", "C:\\", "https://", "pictures/bull.png", "\t\t\t\t\t", "= -> "};
    // One to six steps; at lies in [0, size] and length in [1, min(size, 64)], both 0 for an empty
    // input. For a 10-byte input, at is random() % 11 and length is 1 + random() % 10.
    const int steps = 1 + random() % 6;
    for (int step = 0; step < steps; ++step) {
      const qsizetype at = input.isEmpty() ? 0 : random() % (input.size() + 1);
      const qsizetype length = input.isEmpty() ? 0 : 1 + random() % std::min<qsizetype>(input.size(), 64);
      switch (random() % 7) {
        case 0:
          // Flips one of the byte's eight bits; at equal to size leaves the input unchanged.
          if (at < input.size())
            input[at] = char(input.at(at) ^ (1 << (random() % 8)));
          break;
        case 1:
          input.insert(at, tokens.at(random() % tokens.size()));
          break;
        case 2:
          input.remove(at, length);
          break;
        case 3:
          // Inserts the slice 1 to 40 times in front of itself, so it then appears 2 to 41 times
          // in a row.
          input.insert(at, input.mid(at, length).repeated(1 + random() % 40));
          break;
        case 4:
          input.truncate(at);
          break;
        case 5: {
          const QByteArray &other = all.at(random() % all.size());
          // Keeps the head before at and replaces the rest with a random seed's tail from a random
          // offset; an empty seed adds nothing.
          input = input.left(at) + other.mid(other.isEmpty() ? 0 : random() % other.size());
          break;
        }
        default:
          if (at < input.size())
            input[at] = char(random() % 256);
          break;
      }
    }
    return input.left(kMaxInputBytes);
  }

  // What is wrong with a reader's answer, or nothing.
  static QString faultOf(const QuizFile &file) {
    // A file may carry at most one problem more than kMaxProblems.
    if (file.problems.size() > QuizFileLimits::kMaxProblems + 1)
      return u"%1 problems"_s.arg(file.problems.size());
    if (!file.isUsable())
      return file.quizzes.isEmpty() ? QString() : u"tests beside problems"_s;
    // A usable file needs at least one test and exactly one name per test, with no name repeated,
    // which the set's size shows.
    if (file.quizzes.isEmpty() || file.names.size() != file.quizzes.size() ||
        QSet<QString>(file.names.cbegin(), file.names.cend()).size() != file.names.size())
      return u"no tests, or names not one for each"_s;
    for (const Content &quiz : file.quizzes) {
      if (quiz.items.size() < QuizFileLimits::kMinItems || quiz.items.size() > QuizFileLimits::kMaxItems ||
          quiz.distractors.size() > QuizFileLimits::kMaxDistractors)
        return u"%1 items, %2 distractors"_s.arg(quiz.items.size()).arg(quiz.distractors.size());
      for (const QuizItem &item : quiz.items) {
        // The folder is empty, so any picture a reader kept would be a file that folder cannot
        // hold.
        if (!item.picture.isEmpty())
          return u"a picture from an empty folder: "_s + item.picture;
      }
    }
    return {};
  }

  static constexpr qsizetype kMaxInputBytes = 64 * 1024;

  QTemporaryDir m_pictures;
  QList<QByteArray> m_tableSeeds;
  QList<QByteArray> m_giftSeeds;
  int m_inputs = 0;
};

QTEST_GUILESS_MAIN(TestFuzzReaders)
#include "tst_fuzz_readers.moc"
