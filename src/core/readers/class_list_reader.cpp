// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/readers/class_list_reader.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include "core/readers/bounded_file.h"
#include "core/readers/office/sheets/spreadsheet_reader.h"
#include "core/readers/problem_list.h"
#include "core/readers/text/quiz_text.h"
#include "core/readers/text/table_rows.h"
#include "core/readers/text/table_words.h"
#include "core/readers/text/text_rules.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Where a list's columns stand; -1 for one it does not have.
struct Columns {
  // -1 marks a column the list lacks, and cellText gives empty text for it.
  qsizetype number = -1;
  qsizetype name = 0;
  qsizetype id = 1;
};

// A heading cell names a column when its key word is one of these.
const QStringList kNumberWords = {u"№"_s, u"номер"_s, u"no"_s, u"no."_s, u"#"_s, u"number"_s};
const QStringList kNameWords = {u"име"_s, u"имена"_s, u"име и фамилия"_s, u"ученик"_s, u"name"_s, u"learner"_s};
const QStringList kIdWords = {u"ид"_s, u"id"_s, u"e-mail"_s, u"email"_s, u"имейл"_s, u"потребител"_s, u"username"_s};

// The columns a heading row names, or nothing when the row is no heading.
std::optional<Columns> headingColumns(const TableRow &row) {
  // Every column starts absent, so a heading without a number or ID column leaves it absent. When
  // two cells name the same kind, the later one wins. "№ | Име | Имейл" gives number 0, name 1 and
  // id 2.
  Columns columns{-1, -1, -1};
  for (qsizetype c = 0; c < row.cells.size(); ++c) {
    const QString word = TableWords::keyWord(row.cells.at(c));
    if (kNumberWords.contains(word))
      columns.number = c;
    else if (kNameWords.contains(word))
      columns.name = c;
    else if (kIdWords.contains(word))
      columns.id = c;
  }
  // A row with no name word is read as a learner, not a heading.
  if (columns.name < 0) return std::nullopt;
  return columns;
}

// A register number, 1 to 999; 0 for any other text.
int numberIn(const QString &text) {
  // One to three digits and an optional dot: "7." gives 7 and "12" gives 12, while "1234", "7a"
  // and "0" give 0.
  static const QRegularExpression digits(u"^\\d{1,3}\\.?$"_s);
  return digits.match(text).hasMatch() ? QString(text).remove(u'.').toInt() : 0;
}

QString cellText(const TableRow &row, qsizetype column) {
  return column >= 0 && column < row.cells.size() ? row.cells.at(column).text : QString();
}

class ListRows {
 public:
  explicit ListRows(ProblemList &problems) : m_problems(problems) {}

  // Empty rows are skipped. A heading is looked for only until the first heading or member, so a
  // heading row further down is read as a learner. Reading stops once the problem list is full.
  QList<ClassMember> read(const QList<TableRow> &rows) {
    for (const TableRow &row : rows) {
      if (row.cellCount == 0) continue;
      if (m_members.isEmpty() && !m_columns) {
        m_columns = headingColumns(row);
        if (m_columns) continue;
      }
      readMember(row);
      if (m_problems.isFull()) break;
    }
    // The empty-list problem comes only when nothing else was reported, so a list whose rows were
    // all refused shows why each was.
    if (m_members.isEmpty() && m_problems.isEmpty())
      m_problems.add(0, u"Списъкът на класа е празен: напишете по един ученик на ред, с име и фамилия."_s);
    return m_members;
  }

 private:
  void readMember(const TableRow &row) {
    // Without a heading, each row decides its own columns. A first cell of 1 to 999 gives number,
    // name and ID; any other gives name, then ID. "5 | Иван Петров" gives number 5.
    const Columns columns = m_columns.value_or(numberIn(cellText(row, 0)) > 0 ? Columns{0, 1, 2} : Columns{-1, 0, 1});
    ClassMember member{numberIn(cellText(row, columns.number)), cellText(row, columns.name).simplified(),
                       cellText(row, columns.id).simplified()};
    // The raw number text goes along so that a cell like "abc" in the number column is reported,
    // not taken as 0.
    if (!isGood(row.line, member, cellText(row, columns.number))) return;
    // isGood runs first, so names past the 200th are still noted. Each good row beyond the limit
    // adds this problem.
    if (m_members.size() == ClassList::kMaxMembers) {
      m_problems.add(row.line,
                     u"Списъкът има повече от %1 ученици: оставете в него само учениците на "
                     "класа."_s.arg(ClassList::kMaxMembers));
      return;
    }
    m_members << member;
  }

  bool isGood(int line, const ClassMember &member, const QString &numberText) {
    if (member.name.isEmpty()) {
      m_problems.add(line, u"Редът няма име на ученик: напишете името и фамилията или махнете реда."_s);
      return false;
    }
    if (!checkControlCharacters(m_problems, line, Field::Title, member.name)) return false;
    if (member.name.size() > 100) {
      m_problems.add(line, u"Името е по-дълго от 100 знака: съкратете го."_s);
      return false;
    }
    if (!numberText.isEmpty() && member.number == 0) {
      m_problems.add(line, u"Номерът %1 не е цяло число от 1 до 999."_s.arg(quoted(numberText)));
      return false;
    }
    if (const int first = firstLineOf(ClassList::keyOf(member.name), line, m_nameLines)) {
      m_problems.add(line, u"Името %1 вече е на ред %2: различете двамата ученици, например с второто име."_s.arg(
                               quoted(member.name), QString::number(first)));
      return false;
    }
    // IDs clash regardless of case. Empty IDs never clash.
    if (const int first = member.id.isEmpty() ? 0 : firstLineOf(member.id.toCaseFolded(), line, m_idLines)) {
      m_problems.add(
          line, u"ИД %1 вече е на ред %2: всеки ученик има свой."_s.arg(quoted(member.id), QString::number(first)));
      return false;
    }
    return true;
  }

  // The line `key` was first seen on; 0, and `line` noted, when it is new.
  static int firstLineOf(const QString &key, int line, QHash<QString, int> &lines) {
    if (const auto first = lines.constFind(key); first != lines.cend()) return *first;
    lines.insert(key, line);
    return 0;
  }

  ProblemList &m_problems;
  std::optional<Columns> m_columns;
  QList<ClassMember> m_members;
  QHash<QString, int> m_nameLines;
  QHash<QString, int> m_idLines;
};

// The rows of a table text or of a spreadsheet's sheet.
std::optional<QList<TableRow>> rowsOf(const QByteArray &bytes, ProblemList &problems) {
  // A spreadsheet is tried first. Bytes that are none are decoded as a text table instead.
  if (std::optional<Sheet> sheet = SpreadsheetReader::sheetOf(bytes)) {
    if (sheet->fault == Sheet::Fault::None) return sheet->rows;
    problems.add(0, SpreadsheetReader::faultMessage(sheet->fault));
    return std::nullopt;
  }
  const std::optional<QString> text = decodeQuizText(bytes, problems);
  if (!text) return std::nullopt;
  // The separator is chosen from tab, semicolon and comma.
  TableRows table(*text, problems, TableRows::separatorOf(*text, u"\t;,"));
  QList<TableRow> rows;
  for (TableRow row; table.next(row);) rows << row;
  return rows;
}

}  // namespace

ClassListFile ClassListReader::read(const QString &path) {
  ProblemList problems;
  QString problem;
  QList<ClassMember> members;
  if (const std::optional<QByteArray> bytes = readBoundedFile(path, fileTooLargeMessage(), problem)) {
    if (const std::optional<QList<TableRow>> rows = rowsOf(*bytes, problems)) members = ListRows(problems).read(*rows);
  } else {
    problems.add(0, problem);
  }
  // One problem anywhere discards every member, so a list is used whole or not at all. Each
  // problem is tagged with the list's path, because the quiz file is not where it lies.
  ClassListFile file{problems.isEmpty() ? members : QList<ClassMember>(), problems.sorted()};
  for (Problem &each : file.problems) each.file = path;
  return file;
}
