// SPDX-FileCopyrightText: 2026 Zorva developers <developers@zorva.example>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/announcer.h"

#include <QAccessibleWidget>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

// Qt asks every installed factory for an interface for each accessible object. This one answers
// only for an Announcer widget, giving it the Notification role. For any other class it returns
// nullptr, so Qt's own interfaces stay in use.
QAccessibleInterface *notificationFor(const QString &className, QObject *object) {
  if (className != u"Announcer"_s || !object || !object->isWidgetType()) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
}

}  // namespace

Announcer::Announcer(QWidget *parent) : QWidget(parent) {
  // A function-local static runs its initializer once per process. The factory is therefore
  // installed once, however many Announcers are built.
  static const bool installed = [] {
    QAccessible::installFactory(notificationFor);
    return true;
  }();
  Q_UNUSED(installed);
  // The widget has no size and takes no focus, and mouse events pass through it. It stays hidden
  // until the first message.
  setGeometry(0, 0, 0, 0);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

void Announcer::say(const QString &message) {
  if (message.isEmpty()) return;
  // Within one event-loop turn, a second message joins the first. For example, say("A") then
  // say("B") leaves the name "A B".
  const QString heard = m_joining ? accessibleName() + u' ' + message : message;
  if (!m_joining) {
    m_joining = true;
    // A zero-delay single shot tied to this runs on the next turn of the event loop, which ends
    // the joining.
    QTimer::singleShot(0, this, [this] { m_joining = false; });
  }
  setAccessibleName(heard);
  // Hiding first makes even an already shown announcer appear afresh.
  hide();
  show();
  m_lastSaid.start();
}

void Announcer::sayAfter(const QString &message) {
  // While m_joining is set, say already prefixes the name, so joining here too would repeat it.
  // For example, "A" said 800 ms before gives "A B", while 2000 ms before gives "B".
  if (m_joining || !m_lastSaid.isValid() || m_lastSaid.hasExpired(kRecentMs) || accessibleName().isEmpty()) {
    say(message);
    return;
  }
  say(accessibleName() + u' ' + message);
}
