// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <optional>

#include "core/model/content.h"
#include "core/session/choice_list.h"

// The four buttons of the quiz window.
enum class Button { Record, TakeBack, Grade, Explain };

// A recorded pair: the item of its phrase, and the item of its meaning or,
// counted on from the number of items, the distractor.
struct Pair {
  int phrase;
  int meaning;
  bool isRight() const { return phrase == meaning; }
  friend bool operator==(const Pair &, const Pair &) = default;
};

// One learner's run through a matching quiz. It holds the phrases that
// stand in the two sorted lists, the recorded pairs, the buttons' state, the
// status line, the information text, the right/wrong mark and which item's
// picture is shown. Its operations are what the learner does; the windows
// only show it.
//
// The keys of the phrase list are item numbers (0-based); those of the
// meaning list are item numbers too, and numbers from items().size() on for
// distractors.
class MatchingSession : public QObject {
  Q_OBJECT

 public:
  // A quiz whose lists are shuffled stands in the order `orderSeed` gives
  // (see LearnerOrder); an alphabetical one ignores it.
  explicit MatchingSession(const Content &content, quint64 orderSeed = 0, QObject *parent = nullptr);

  const Content &content() const { return m_content; }

  const ChoiceList &phrases() const { return m_phrases; }
  const ChoiceList &meanings() const { return m_meanings; }
  const ChoiceList &pairs() const { return m_pairs; }
  // The recorded pairs, row for row of pairs().
  const QList<Pair> &recordedPairs() const { return m_recorded; }

  bool isEnabled(Button button) const;
  const QString &status() const { return m_status; }
  // Lines separated by CR LF; an explanation starts with an empty line.
  const QString &information() const { return m_information; }
  // The mark of the chosen recorded pair, shown once the quiz is graded.
  bool markSaysRight() const { return m_markRight; }
  bool isGraded() const { return m_graded; }
  // When "Оцени" was pressed; invalid before.
  const QDateTime &gradedAt() const { return m_gradedAt; }
  bool hintUsed() const { return m_hintItem >= 0; }
  // The item whose phrase the hint was given on; -1 before the hint.
  int hintItem() const { return m_hintItem; }
  // The recorded pairs whose phrase and meaning belong to one item, and
  // their share of the quiz's items in whole percent, an exact half rounded
  // to the even number.
  int rightPairs() const;
  int percentRight() const;
  // The learner's mark on the teacher's scale; nothing without one.
  std::optional<int> mark() const;
  // Whether the learner sees each pair's mark, the right meanings and the
  // explanations once the quiz is graded, as the teacher's feedback says.
  bool showsAnswers() const { return m_content.settings.feedback == Feedback::Full; }
  // The item whose picture the panel shows, or -1.
  int pictureItem() const { return m_pictureItem; }
  // The text of a meaning-list key: an item's meaning or a distractor.
  QString meaningText(int key) const;

  // The learner chooses a row of a list, as a click on it does. Choosing
  // the chosen row, or a row outside the list, does nothing.
  void choosePhrase(int row);
  void chooseMeaning(int row);
  void choosePair(int row);
  // The learner presses a button. A disabled button does nothing.
  void press(Button button);
  // The time is up: the quiz is graded as it stands, unpaired phrases
  // counted wrong, whether or not "Оцени" is due. Nothing once graded.
  void gradeAtTimeUp();
  // What a screen reader says of the quiz as it starts: its title and
  // how many phrases are left to pair.
  QString startMessage() const;

  // What a press refused for want of a choice says.
  static inline const QString kChooseBoth = QStringLiteral("Изберете израз и значение.");
  static inline const QString kChoosePair = QStringLiteral("Изберете записана двойка.");

 signals:
  // Anything but the lists' rows changed: buttons, status, information,
  // mark.
  void changed();
  // The picture panel shows the picture of `item` afresh (-1: none); the
  // enlarged view, if open, closes.
  void pictureShown(int item);
  // After each press, once changed() has been handled: what happened, in
  // one short sentence or two for a screen reader to speak.
  void announced(const QString &message);

 private:
  QString recordPair();
  QString takeBackPair();
  QString grade();
  QString gradeAsItStands();
  QString explain();
  QString giveHint();
  QString remainingMessage() const;
  QString gradedPair(int row) const;
  void explainItem(int item);
  void showRemaining();
  void showPicture(int item);

  void phraseChosen(int row);
  void pairChosen(int row);

  const Content m_content;
  ChoiceList m_phrases{ChoiceList::Order::Sorted};
  ChoiceList m_meanings{ChoiceList::Order::Sorted};
  ChoiceList m_pairs{ChoiceList::Order::Unsorted};
  QList<Pair> m_recorded;
  // The pairs recorded when the last press began, or at the start: "Оцени"
  // follows them, so it lags one press behind the lists.
  int m_pairsBeforePress = 0;
  int m_hintItem = -1;
  QString m_status = QStringLiteral("Оставащи:");
  QString m_information;
  bool m_markRight = true;
  bool m_graded = false;
  QDateTime m_gradedAt;
  int m_pictureItem = -1;
};
