#pragma once

#include <QListView>
#include <functional>

class ChoiceList;

// A list on screen: shows a ChoiceList and the choices made in code, and
// hands the learner's choices to `choose`, which the list's owner routes to
// the list. A row too long for the list shows in
// full as the tooltip of that row; elsewhere the list's own tooltip shows.
class ChoiceListView : public QListView {
  Q_OBJECT

 public:
  ChoiceListView(const ChoiceList &list, std::function<void(int)> choose, QWidget *parent = nullptr);
  // A list of the caller's own, which takes the choices itself.
  explicit ChoiceListView(ChoiceList &list, QWidget *parent = nullptr);

  // Shows another list, whose choices go to the same `choose`: the list
  // shown before may be destroyed once this returns.
  void setList(const ChoiceList &list);

 protected:
  bool viewportEvent(QEvent *event) override;

 private:
  void showChosenRow(int row);
  void takeLearnerChoice();

  const ChoiceList *m_list = nullptr;
  std::function<void(int)> m_choose;
  QMetaObject::Connection m_followsList;
};
