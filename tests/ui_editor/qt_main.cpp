// gtest's main with a Qt application on the offscreen platform and silent audio.
#include <QApplication>
#include <gtest/gtest.h>

#include "ui/app/fonts.h"
#include "ui/app/waits.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("SDL_AUDIODRIVER", "dummy");
  qputenv("QT_SCALE_FACTOR", "1");
  QApplication app(argc, argv);
  ui::installFontSubstitutes();
  ui::InputSwallower::instance();
  ui::setWaitSpeed(100000);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
