#pragma once

#include <QListView>

class ChoiceList;

// A list on screen: shows a ChoiceList, hands the learner's choices to it
// and shows the choices made in code.
class ChoiceListView : public QListView {
  Q_OBJECT

 public:
  explicit ChoiceListView(ChoiceList &list, QWidget *parent = nullptr);

 private:
  void showChosenRow(int row);
  void takeLearnerChoice();

  ChoiceList &m_list;
};
