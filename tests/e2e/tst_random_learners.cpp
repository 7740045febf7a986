// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSlider>
#include <QTest>
#include <cstdio>

#include "fixtures/contents.h"
#include "core/model/embedded_content.h"
#include "fixtures/learner.h"
#include "fixtures/session_steps.h"
#include "settings/appearance_dialog.h"
#include "ui/pictures/picture_box.h"
#include "ui/quiz/quiz_window.h"
#include "widgets/text_box.h"

using namespace Qt::Literals::StringLiterals;
using namespace learner;

// Random learners click and type anything, in any order, on the test window
// and the appearance dialog; after every action the window must hang
// together. Each learner plays from its own seed, so a failure replays.
// ZORVA_LEARNERS and ZORVA_ACTIONS set how many learners play how long.
namespace {

int fromEnvironment(const char *name, int fallback) {
  bool ok = false;
  const int value = qEnvironmentVariableIntValue(name, &ok);
  return ok && value > 0 ? value : fallback;
}

// The small tests are graded now and then, the large ones hardly ever.
QList<Content> contents() {
  return {embeddedContent(), contentWith(20, 5), contentWith(8), contentWithPictures(),
          contentWith(1),    contentWith(4, 3),  contentWith(3)};
}

class Learner {
 public:
  Learner(const Content &content, quint32 seed) : m_window(content), m_random(seed) {
    m_window.show();
  }

  // One action; returns what it did, for the failure message.
  QString act() {
    switch (m_random.bounded(10)) {
      case 0:
      case 1:
        return clickRow();
      case 2:
        return pressKeyInList();
      case 3:
      case 4:
        return clickAButton();
      case 5:
        QTest::mouseClick(&control<PictureBox>(m_window, u"picturePanel"_s), Qt::LeftButton);
        return u"picture panel"_s;
      case 6:
        control<QAction>(m_window, u"colorAction"_s).trigger();
        return u"Color"_s;
      default:
        return actInDialog();
    }
  }

  // What does not hang together, or nothing.
  QString broken() const;

 private:
  int pick(int count) { return count > 0 ? int(m_random.bounded(count)) : 0; }

  QString clickRow() {
    const int list = pick(3);
    QListView &view = control<QListView>(m_window, kLists[list]);
    const int rows = view.model()->rowCount();
    if (rows == 0) return u"no row in %1"_s.arg(kLists[list]);
    const int row = pick(rows);
    // Now and then with Control, which would take a selection away.
    learner::clickRow(view, row, pick(4) == 0 ? Qt::ControlModifier : Qt::NoModifier);
    return u"click row %1 of %2"_s.arg(row).arg(kLists[list]);
  }

  QString pressKeyInList() {
    static const Qt::Key keys[] = {Qt::Key_Up,    Qt::Key_Down,    Qt::Key_Home,
                                   Qt::Key_End,   Qt::Key_Space,   Qt::Key_PageDown};
    const int list = pick(3);
    const Qt::Key key = keys[pick(std::size(keys))];
    QTest::keyClick(&control<QListView>(m_window, kLists[list]), key);
    return u"key %1 in %2"_s.arg(key).arg(kLists[list]);
  }

  QString clickAButton() {
    const int which = pick(4);
    clickButton(m_window, Button(which));
    return u"button %1"_s.arg(which);
  }

  QString actInDialog() {
    AppearanceDialog *dialog = m_window.appearanceDialog();
    if (!dialog) return u"no dialog"_s;
    QString done;
    switch (m_random.bounded(8)) {
      case 0: {
        const int option = pick(3);
        QTest::mouseClick(&control<QRadioButton>(*dialog, kOptions[option]), Qt::LeftButton);
        done = u"option %1"_s.arg(option);
        break;
      }
      case 1: {
        static const Qt::Key keys[] = {Qt::Key_Left,     Qt::Key_Right, Qt::Key_PageUp,
                                       Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End};
        const int slider = pick(3);
        QTest::keyClick(&control<QSlider>(*dialog, kSliders[slider]), keys[pick(std::size(keys))]);
        done = u"key on slider %1"_s.arg(slider);
        break;
      }
      case 2: {
        const int slider = pick(3);
        QSlider &control = learner::control<QSlider>(*dialog, kSliders[slider]);
        QTest::mouseClick(&control, Qt::LeftButton, {},
                          QPoint(pick(control.width()), control.height() / 2));
        done = u"click on slider %1"_s.arg(slider);
        break;
      }
      case 3: {
        const int row = pick(7);
        learner::clickRow(control<QListView>(*dialog, u"sizeList"_s), row);
        done = u"size row %1"_s.arg(row);
        break;
      }
      case 4:
        control<QAction>(*dialog, u"saveAction"_s).trigger();
        m_saved = true;
        done = u"Запис"_s;
        break;
      case 5:
        control<QAction>(*dialog, u"cancelAction"_s).trigger();
        done = u"Отказ"_s;
        break;
      case 6:
        dialog->close();
        done = u"close box"_s;
        break;
      default:
        QTest::keyClick(&control<QListView>(*dialog, u"sizeList"_s),
                        m_random.bounded(2) ? Qt::Key_Down : Qt::Key_Up);
        done = u"key in size list"_s;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return done;
  }

  QString brokenViews() const;
  QString brokenLabel() const;
  QString brokenWindow() const;
  QString brokenAppearance() const;

  QuizWindow m_window;
  QRandomGenerator m_random;
  bool m_saved = false;
  mutable bool m_graded = false;
};

QString Learner::broken() const {
  QString problem = brokenLists(m_window.session());
  if (problem.isEmpty()) problem = brokenViews();
  if (problem.isEmpty()) problem = brokenLabel();
  if (problem.isEmpty()) problem = brokenWindow();
  if (problem.isEmpty()) problem = brokenAppearance();
  int dialogs = 0;
  for (QWidget *window : QApplication::topLevelWidgets())
    dialogs += qobject_cast<AppearanceDialog *>(window) != nullptr;
  if (problem.isEmpty() && dialogs > 1) problem = u"%1 appearance dialogs"_s.arg(dialogs);
  return problem;
}

// Each view shows its list's rows and selects its chosen row, and only it.
QString Learner::brokenViews() const {
  const MatchingSession &session = m_window.session();
  const ChoiceList *lists[] = {&session.phrases(), &session.meanings(), &session.pairs()};
  for (int i = 0; i < 3; ++i) {
    const QListView &view = control<QListView>(m_window, kLists[i]);
    if (view.model()->rowCount() != lists[i]->count()) return u"%1 shows other rows"_s.arg(kLists[i]);
    QList<int> selected;
    for (const QModelIndex &index : view.selectionModel()->selectedIndexes()) selected << index.row();
    const int chosen = lists[i]->chosenRow();
    if (selected != (chosen == -1 ? QList<int>() : QList<int>{chosen}))
      return u"%1 selects other rows than %2"_s.arg(kLists[i]).arg(chosen);
  }
  return {};
}

// The status shows the remaining count until the grade, and the grade
// from then on; once graded nothing records or takes back.
QString Learner::brokenLabel() const {
  const QString label = control<QLabel>(m_window, u"statusLabel"_s).text();
  const MatchingSession &session = m_window.session();
  static const QRegularExpression grade(u"^Верни: (\\d+)%$"_s);
  const QRegularExpressionMatch graded = grade.match(label);
  if (graded.hasMatch()) {
    m_graded = true;
    const QString percent = graded.captured(1);
    if (percent.toInt() > 100 || percent != QString::number(percent.toInt()))
      return u"grade %1"_s.arg(label);
  } else if (m_graded) {
    return u"the grade was replaced by %1"_s.arg(label);
  } else if (label != u"Оставащи:"_s) {
    const int remaining = std::min(session.phrases().count(), session.meanings().count());
    if (label != u"Остават: "_s + QString::number(remaining)) return u"label %1"_s.arg(label);
  }
  if (m_graded && (button(m_window, Button::Record).isEnabled() ||
                   button(m_window, Button::TakeBack).isEnabled()))
    return u"recording possible after grading"_s;
  return {};
}

// The buttons, the information box, the mark and the picture panel show
// the session.
QString Learner::brokenWindow() const {
  const MatchingSession &session = m_window.session();
  for (int which = 0; which < 4; ++which)
    if (button(m_window, Button(which)).isEnabled() != session.isEnabled(Button(which)))
      return u"button %1 is not as the session says"_s.arg(which);
  if (control<TextBox>(m_window, u"infoBox"_s).text() != session.information())
    return u"the information box"_s;
  const TextBox &mark = control<TextBox>(m_window, u"markBox"_s);
  if (mark.isVisible() != session.isGraded()) return u"the mark is shown before grading or hidden after"_s;
  if (mark.text() != (session.markSaysRight() ? u"ДА"_s : u"НЕ"_s)) return u"the mark's text"_s;
  const bool hasPicture = !session.content().items.value(session.pictureItem()).picture.isEmpty();
  if (control<PictureBox>(m_window, u"picturePanel"_s).pixmap().isNull() == hasPicture)
    return u"the picture panel for item %1"_s.arg(session.pictureItem());
  return {};
}

// Once the learner has chosen "Запис", the five fields share one
// background and one text colour, and the lists and the information box
// one font.
QString Learner::brokenAppearance() const {
  if (!m_saved) return {};
  QList<QColor> backgrounds, texts;
  QList<QFont> fonts;
  for (const QString &name : kAppearanceFields) {
    const QWidget &field = control<QWidget>(m_window, name);
    const bool label = qobject_cast<const QLabel *>(&field) != nullptr;
    backgrounds << field.palette().color(label ? QPalette::Window : QPalette::Base);
    texts << field.palette().color(label ? QPalette::WindowText : QPalette::Text);
    if (!label) fonts << field.font();
  }
  if (backgrounds.count(backgrounds.first()) != backgrounds.size()) return u"field backgrounds differ"_s;
  if (texts.count(texts.first()) != texts.size()) return u"field text colours differ"_s;
  if (fonts.count(fonts.first()) != fonts.size()) return u"field fonts differ"_s;
  return {};
}

}  // namespace

class TestRandomLearners : public QObject {
  Q_OBJECT

 private slots:
  void learnersKeepTheWindowWhole() {
    const int learners = fromEnvironment("ZORVA_LEARNERS", 240);
    const int actions = fromEnvironment("ZORVA_ACTIONS", 200);
    const QList<Content> tests = contents();
    qint64 played = 0;
    for (int seed = 1; seed <= learners; ++seed) {
      {
        Learner learner(tests[seed % tests.size()], quint32(seed));
        for (int step = 1; step <= actions; ++step) {
          const QString action = learner.act();
          const QString problem = learner.broken();
          QVERIFY2(problem.isEmpty(), qPrintable(u"seed %1, step %2 (%3): %4"_s.arg(seed).arg(step).arg(action, problem)));
          ++played;
        }
      }
      // What the event loop would have done meanwhile: window system events
      // and deferred deletions, which otherwise pile up from learner to learner.
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Printed directly: in a long run QtTest stops showing its own messages.
    std::printf("%d learners played %lld actions\n", learners, played);
  }
};

QTEST_MAIN(TestRandomLearners)
#include "tst_random_learners.moc"
