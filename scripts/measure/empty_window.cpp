// The yardstick: an empty Qt 6 window of the game's size, shown at once.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget w;
  w.resize(800, 600);
  w.show();
  return app.exec();
}
