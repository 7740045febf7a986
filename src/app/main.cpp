#include <QApplication>

#include "ui/test_window.h"

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  TestWindow window;
  window.show();
  return app.exec();
}
