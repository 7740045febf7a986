// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/session/matching_session.h"

#include <algorithm>

#include "core/model/checked_at.h"
#include "core/model/counted_noun.h"
#include "core/model/numbers.h"
#include "core/session/learner_order.h"
#include "core/session/spoken_text.h"

using namespace Qt::Literals::StringLiterals;

MatchingSession::MatchingSession(const Content &content, quint64 orderSeed, QObject *parent)
    : QObject(parent), m_content(content), m_information(content.instructions) {
  const int items = int(m_content.items.size());
  if (m_content.settings.order == ListOrder::Shuffled) {
    m_phrases.rankByKey(LearnerOrder::ranks(items, orderSeed));
    m_meanings.rankByKey(LearnerOrder::ranks(items + int(m_content.distractors.size()), ~orderSeed));
  }
  for (int item = 0; item < items; ++item) {
    m_phrases.insert(checkedAt(m_content.items, item).phrase, item);
    m_meanings.insert(checkedAt(m_content.items, item).meaning, item);
  }
  for (int distractor = 0; distractor < m_content.distractors.size(); ++distractor)
    m_meanings.insert(m_content.distractors.at(distractor), items + distractor);
  connect(&m_phrases, &ChoiceList::chosen, this, &MatchingSession::phraseChosen);
  connect(&m_pairs, &ChoiceList::chosen, this, &MatchingSession::pairChosen);
  if (m_phrases.count() > 0) m_phrases.choose(0);
  if (m_meanings.count() > 0) m_meanings.choose(0);
}

QString MatchingSession::meaningText(int key) const {
  const int items = int(m_content.items.size());
  if (key >= 0 && key < items) return checkedAt(m_content.items, key).meaning;
  return m_content.distractors.value(key - items);
}

// Grading ends recording and taking back; the one hint, where the teacher
// allows it, is spent once used, and after grading "Обясни" explains the
// chosen pair where the learner may see the answers. "Оцени" is due once
// the recorded pairs number at least three times the phrases still
// unpaired, counted as they stood when the last press began. Without
// distractors as many meanings as phrases stand unpaired; with them,
// counting meanings would keep a quiz of few items from ever being graded,
// as its distractors are never paired.
bool MatchingSession::isEnabled(Button button) const {
  switch (button) {
    case Button::Record:
    case Button::TakeBack:
      return !m_graded;
    case Button::Grade:
      return !m_graded && m_pairsBeforePress >= 3 * (int(m_content.items.size()) - m_pairsBeforePress);
    case Button::Explain:
      return m_graded ? showsAnswers() : !hintUsed() && m_content.settings.hintAllowed;
  }
  return false;
}

void MatchingSession::choosePhrase(int row) { m_phrases.chooseFromView(row); }
void MatchingSession::chooseMeaning(int row) { m_meanings.chooseFromView(row); }
void MatchingSession::choosePair(int row) { m_pairs.chooseFromView(row); }

// Every press is answered in words, a press that does nothing too: a
// listener cannot see that nothing changed.
void MatchingSession::press(Button button) {
  if (!isEnabled(button)) return;
  const bool gradeWasDue = isEnabled(Button::Grade);
  m_pairsBeforePress = m_pairs.count();
  QString message;
  switch (button) {
    case Button::Record:
      message = recordPair();
      break;
    case Button::TakeBack:
      message = takeBackPair();
      break;
    case Button::Grade:
      message = grade();
      break;
    case Button::Explain:
      message = explain();
      break;
  }
  emit changed();
  if (!gradeWasDue && isEnabled(Button::Grade)) message += u" Вече може да оцените теста."_s;
  emit announced(message);
}

// A listener hears the time limit once, as the quiz starts; the clock
// warns as it runs out.
QString MatchingSession::startMessage() const {
  const int minutes = m_content.settings.minutes;
  const QString time = minutes ? u" Време за теста: %1."_s.arg(counted(minutes, u"минута"_s, u"минути"_s)) : QString();
  return m_content.title + u". "_s + remainingMessage() + time;
}

// "Избрах": the chosen phrase and meaning become a recorded pair.
QString MatchingSession::recordPair() {
  const int phraseRow = m_phrases.chosenRow();
  const int meaningRow = m_meanings.chosenRow();
  if (phraseRow == -1 || meaningRow == -1) return kChooseBoth;
  const QString pair = spokenPair(m_phrases.text(phraseRow), m_meanings.text(meaningRow));
  m_recorded.append(Pair{m_phrases.key(phraseRow), m_meanings.key(meaningRow)});
  m_pairs.insert(m_phrases.text(phraseRow) + u' ' + m_meanings.text(meaningRow), -1, pair);
  m_phrases.remove(phraseRow);
  m_meanings.remove(meaningRow);
  showRemaining();
  return u"Записано: "_s + pair + u". "_s + remainingMessage();
}

QString MatchingSession::remainingMessage() const {
  return spokenRemaining(std::min(m_phrases.count(), m_meanings.count()));
}

// "Върни": the chosen pair's phrase and meaning go back to their sorted
// places; the chosen rows of those lists stay on their phrases. The pair
// now at the same row is chosen, or else the last one.
QString MatchingSession::takeBackPair() {
  const int row = m_pairs.chosenRow();
  if (row == -1) return kChoosePair;
  const Pair pair = checkedAt(m_recorded, row);
  const QString message = u"Върнато: "_s + m_pairs.data(m_pairs.index(row), Qt::AccessibleTextRole).toString();
  m_phrases.insert(checkedAt(m_content.items, pair.phrase).phrase, pair.phrase);
  m_meanings.insert(meaningText(pair.meaning), pair.meaning);
  m_recorded.removeAt(row);
  m_pairs.remove(row);
  if (m_pairs.count() > row) m_pairs.choose(row);
  showRemaining();
  if (m_pairs.chosenRow() == -1 && m_pairs.count() > 0) m_pairs.choose(m_pairs.count() - 1);
  return message + u". "_s + remainingMessage();
}

// "Оцени": the share of the test's items recorded rightly; recording and
// taking back end, the first pair is chosen and the marks appear.
QString MatchingSession::grade() {
  if (m_pairs.count() == 0) return kChoosePair;
  return gradeAsItStands();
}

void MatchingSession::gradeAtTimeUp() {
  if (m_graded) return;
  m_pairsBeforePress = m_pairs.count();
  const QString message = u"Времето изтече. "_s + gradeAsItStands();
  emit changed();
  emit announced(message);
}

// Under the teacher's feedback the learner sees the grade alone, without
// the pairs' marks, or only that the quiz is done.
QString MatchingSession::gradeAsItStands() {
  const Feedback feedback = m_content.settings.feedback;
  const std::optional<int> learnerMark = mark();
  const QString markText = learnerMark ? u", "_s + MarkScale::nameOf(*learnerMark) : QString();
  m_status = feedback == Feedback::None ? u"Завършен"_s : u"Верни: "_s + QString::number(percentRight()) + u'%';
  m_pairs.choose(0);
  pairChosen(m_pairs.chosenRow());
  m_graded = true;
  m_gradedAt = QDateTime::currentDateTime();
  if (feedback == Feedback::None) {
    m_information = u"\r\nТестът е завършен. Резултатът отива при учителя."_s;
    return u"Тестът е завършен."_s;
  }
  if (showsAnswers())
    for (int row = 0; row < m_pairs.count(); ++row) m_pairs.setSpoken(row, gradedPair(row));
  return gradeLine(rightPairs(), int(m_content.items.size()), percentRight()) + markText + u'.';
}

// "phrase — meaning — ДА", or for a wrong pair "— НЕ" and the right
// meaning: the pairs list read row by row is the whole result.
QString MatchingSession::gradedPair(int row) const {
  const Pair &pair = checkedAt(m_recorded, row);
  const QuizItem &item = checkedAt(m_content.items, pair.phrase);
  const QString spoken = spokenPair(item.phrase, meaningText(pair.meaning));
  if (pair.isRight()) return spoken + u" — ДА"_s;
  return spoken + u" — НЕ, вярно: "_s + item.meaning;
}

int MatchingSession::rightPairs() const {
  return int(std::count_if(m_recorded.cbegin(), m_recorded.cend(), [](const Pair &pair) { return pair.isRight(); }));
}

std::optional<int> MatchingSession::mark() const {
  const std::optional<MarkScale> &scale = m_content.settings.marks;
  if (!scale) return std::nullopt;
  return scale->markFor(rightPairs(), int(m_content.items.size()));
}

int MatchingSession::percentRight() const {
  const qsizetype items = m_content.items.size();
  return items > 0 ? toInt16(double(rightPairs()) * 100.0 / double(items)) : 0;
}

// "Обясни": one hint while the test runs; once it is graded, the
// explanation of the chosen pair.
QString MatchingSession::explain() {
  if (!m_graded) {
    if (m_phrases.chosenRow() == -1 || m_meanings.chosenRow() == -1) return kChooseBoth;
    const QString recorded = giveHint();
    return u"Подсказка: "_s + spokenLines(m_information) + u' ' + recorded;
  }
  if (m_pairs.chosenRow() == -1) return kChoosePair;
  explainItem(checkedAt(m_recorded, m_pairs.chosenRow()).phrase);
  return spokenLines(m_information);
}

// The hint names the right meaning of the chosen phrase and records the
// chosen pair as it stands, right or wrong. It costs nothing in the grade.
QString MatchingSession::giveHint() {
  const int item = m_phrases.key(m_phrases.chosenRow());
  m_hintItem = item;
  m_information.clear();
  const QString recorded = recordPair();
  explainItem(item);
  return recorded;
}

// The relation line, then the item's further lines; the item's picture.
void MatchingSession::explainItem(int item) {
  const QuizItem &explained = checkedAt(m_content.items, item);
  m_information = u"\r\n\""_s + explained.phrase + u"\" е във връзка с \""_s + explained.meaning + u'"';
  for (const QString &line : explained.explanation) m_information += u"\r\n"_s + line;
  showPicture(item);
}

void MatchingSession::showRemaining() {
  m_status = u"Остават: "_s + QString::number(std::min(m_phrases.count(), m_meanings.count()));
}

void MatchingSession::showPicture(int item) {
  m_pictureItem = item;
  emit pictureShown(item);
}

void MatchingSession::phraseChosen(int row) { showPicture(m_phrases.key(row)); }

// A chosen pair clears the information, shows its phrase's picture and
// sets the mark.
void MatchingSession::pairChosen(int row) {
  m_information.clear();
  if (row == -1) {
    showPicture(-1);
  } else {
    const Pair &pair = checkedAt(m_recorded, row);
    showPicture(pair.phrase);
    m_markRight = pair.isRight();
  }
  emit changed();
}
