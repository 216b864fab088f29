#include "ui/app/screen_flow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>

#include "game/game_state.h"
#include "ui/app/keyboard.h"
#include "ui/app/settings.h"
#include "ui/app/waits.h"

namespace ui {

ScreenHost::ScreenHost(QWidget* parent) : QWidget(parent) {
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::black);
  setPalette(p);
  setAutoFillBackground(true);
  setWindowTitle("Keelhaven: Stormwake Edition");
  KeyboardNavigator::instance();
  stage_ = new QWidget(this);
  stage_->setFixedSize(800, 600);
  resize(800, 600);
}

void ScreenHost::setScreen(QWidget* screen) {
  if (screen == nullptr) return;
  if (screen->parentWidget() != stage_) screen->setParent(stage_);
  for (QObject* o : stage_->children()) {
    if (auto* w = qobject_cast<QWidget*>(o); w != nullptr && w != screen && !w->isWindow()) w->hide();
  }
  screen->move(0, 0);
  screen->show();
  screen->raise();
  makeButtonsReachable(screen);
  screen->setFocus();
  current_ = screen;
}

void ScreenHost::setFullScreenMode(bool on) {
  fullscreen_ = on;
  // F11 and the options screen change the run's mode; only the options' OK keeps it.
  currentSettings().fullscreen = on;
  if (on) {
    // A bare X server may ignore the full-screen request: size it ourselves too.
    if (QScreen* s = QWidget::screen() ? QWidget::screen() : QGuiApplication::primaryScreen()) setGeometry(s->geometry());
    showFullScreen();
  } else {
    showNormal();
    resize(800, 600);
  }
}

void ScreenHost::resizeEvent(QResizeEvent*) {
  stage_->move((width() - 800) / 2, (height() - 600) / 2);
}

void ScreenHost::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F11) {
    setFullScreenMode(!fullscreen_);
    return;
  }
  QWidget::keyPressEvent(e);
}

void ScreenHost::closeEvent(QCloseEvent* e) {
  if (closeGuard && !closeGuard()) {
    e->ignore();
    return;
  }
  e->accept();
}

void ScreenFlow::addScreen(const std::string& name, QWidget* screen) { screens_[name] = screen; }

QWidget* ScreenFlow::screen(const std::string& name) const {
  auto it = screens_.find(name);
  return it == screens_.end() ? nullptr : it->second;
}

bool ScreenFlow::show(const std::string& name) {
  QWidget* w = screen(name);
  if (w == nullptr || host_ == nullptr) return false;
  host_->setScreen(w);
  return true;
}

void ScreenFlow::missionOver(game::GameState& gs) {
  if (onMissionOver) {
    onMissionOver(gs);
    return;
  }
  if (show("menu")) return;
  // Without the end-of-mission screens the result is told and the program ends.
  const char* result = "DEFEAT";
  switch (gs.MissionResult) {
    case 1: result = "MINOR VICTORY"; break;
    case 2: result = "VICTORY"; break;
    case 3: result = "MAJOR VICTORY"; break;
    case 100: result = "MISSION ABORTED"; break;
    default: break;
  }
  if (host_ != nullptr && !quitting()) QMessageBox::information(host_, "Keelhaven", QString("MISSION OVER: %1").arg(result));
  setQuitting(true);
  QApplication::quit();
}

ScreenFlow& screenFlow() {
  static ScreenFlow flow;
  return flow;
}

}  // namespace ui
