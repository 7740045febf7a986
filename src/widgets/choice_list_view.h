#pragma once

#include <QListView>

class ChoiceList;

// A list on screen: shows a ChoiceList, hands the learner's choices to it
// and shows the choices made in code. A row too long for the list shows in
// full as the tooltip of that row; elsewhere the list's own tooltip shows.
class ChoiceListView : public QListView {
  Q_OBJECT

 public:
  explicit ChoiceListView(ChoiceList &list, QWidget *parent = nullptr);

 protected:
  bool viewportEvent(QEvent *event) override;

 private:
  void showChosenRow(int row);
  void takeLearnerChoice();

  ChoiceList &m_list;
};
