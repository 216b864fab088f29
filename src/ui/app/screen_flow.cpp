#include "ui/app/language.h"
#include "ui/app/tr.h"
#include "ui/app/screen_flow.h"

#include <vector>
#include <cmath>

#include <QApplication>
#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QPaintEvent>
#include <QStyleHints>

#include "engine/awards.h"
#include "game/game_state.h"
#include "ui/app/keyboard.h"
#include "ui/app/scaling.h"
#include "ui/app/settings.h"
#include "ui/app/waits.h"

namespace ui {

namespace {

// The view that shows the stage. It remembers what it is repainting, so the
// stage is drawn only there, and it blacks out only the letterbox around it.
class StageView : public QGraphicsView {
 public:
  using QGraphicsView::QGraphicsView;
  // The part of the viewport being repainted, while a repaint runs.
  const QRegion* exposed() const { return exposed_; }

 protected:
  void paintEvent(QPaintEvent* e) override {
    const QRegion region = e->region();
    exposed_ = &region;
    QGraphicsView::paintEvent(e);
    exposed_ = nullptr;
  }
  void drawBackground(QPainter* p, const QRectF&) override {
    // The stage is opaque: fill only the device pixels it leaves uncovered.
    const QRectF stage = mapFromScene(sceneRect()).boundingRect();
    const QRect covered(
        QPoint(static_cast<int>(std::ceil(stage.left())), static_cast<int>(std::ceil(stage.top()))),
        QPoint(static_cast<int>(std::floor(stage.right())) - 1, static_cast<int>(std::floor(stage.bottom())) - 1));
    const QRegion around = (exposed_ != nullptr ? *exposed_ : QRegion(viewport()->rect())) - covered;
    if (around.isEmpty()) return;
    p->save();
    p->resetTransform();
    for (const QRect& r : around) p->fillRect(r, Qt::black);
    p->restore();
  }

 private:
  const QRegion* exposed_ = nullptr;
};

// The stage drawn only inside the repainted region: the proxy's own paint
// renders the bounding box of it, so a change at the map and one at the
// minimap would redraw every panel between them.
class StageProxy : public QGraphicsProxyWidget {
 public:
  explicit StageProxy(StageView* view) : view_(view) {}
  void paint(QPainter* p, const QStyleOptionGraphicsItem* option, QWidget* w) override {
    if (widget() == nullptr || view_->exposed() == nullptr || w != view_->viewport()) {
      QGraphicsProxyWidget::paint(p, option, w);
      return;
    }
    const QRect inside = rect().toAlignedRect();
    QRegion source;
    for (const QRect& r : *view_->exposed()) {
      const QRect s = mapFromScene(view_->mapToScene(r)).boundingRect().toAlignedRect();
      source += s & inside;
    }
    if (source.isEmpty()) return;
    widget()->render(p, source.boundingRect().topLeft(), source);
  }

 private:
  StageView* view_;
};

}  // namespace

ScreenHost::ScreenHost(QWidget* parent) : QWidget(parent) {
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::black);
  setPalette(p);
  setAutoFillBackground(true);
  setWindowTitle("Keelhaven: Stormwake Edition");
  KeyboardNavigator::instance();
  setMinimumSize(400, 300);
  // The stage lives in a scene so that one transform scales its drawing and
  // maps the pointer back.
  auto* scene = new QGraphicsScene(this);
  scene->setSceneRect(0, 0, 800, 600);
  scene->setBackgroundBrush(Qt::black);
  auto* view = new StageView(scene, this);
  view_ = view;
  view_->setFrameShape(QFrame::NoFrame);
  view_->setBackgroundBrush(Qt::black);
  view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view_->setAlignment(Qt::AlignCenter);
  view_->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
  view_->setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
  // Nothing on the stage is drawn past its widgets' edges: a change repaints
  // its own pixels, not a margin that reaches into the next panel.
  view_->setOptimizationFlags(QGraphicsView::DontAdjustForAntialiasing);
  // The stage and the letterbox cover every pixel: no fill under them first.
  view_->viewport()->setAutoFillBackground(false);
  view_->viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  view_->installEventFilter(this);
  // The screens' message boxes and reports stay windows of their own, so
  // their modal loops block the stage as the game expects.
  stage_ = new QWidget(nullptr, Qt::Window | Qt::BypassGraphicsProxyWidget);
  stage_->setFixedSize(800, 600);
  QPalette sp = stage_->palette();
  sp.setColor(QPalette::Window, Qt::black);
  stage_->setPalette(sp);
  auto* proxy = new StageProxy(view);
  proxy->setWidget(stage_);
  scene->addItem(proxy);
  proxy->setPos(0, 0);
  resize(800, 600);
  qApp->installEventFilter(this);
}

void ScreenHost::setPixelExact(bool on) {
  pixelExact_ = on;
  fitStage();
}

void ScreenHost::fitStage() {
  view_->setGeometry(rect());
  scale_ = chooseScaleFactor(width(), height(), pixelExact_);
  view_->setTransform(QTransform::fromScale(scale_, scale_));
  view_->centerOn(400, 300);
}

QPoint ScreenHost::stageOrigin() const { return view_->mapTo(this, view_->mapFromScene(QPointF(0, 0))); }

QPoint ScreenHost::toWindow(QPoint stagePoint) const {
  return view_->mapTo(this, view_->mapFromScene(QPointF(stagePoint) + QPointF(0.5, 0.5)));
}

void ScreenHost::setScreen(QWidget* screen) {
  if (screen == nullptr) return;
  if (screen->parentWidget() != stage_) screen->setParent(stage_);
  std::vector<QWidget*> kept;
  for (QObject* o : stage_->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w == nullptr || w == screen || w->isWindow()) continue;
    // A message or question still waiting for its answer stays over the new screen.
    if (w->property("keelhavenKeep").toBool() && w->isVisible()) {
      kept.push_back(w);
      continue;
    }
    w->hide();
  }
  // Opened by a click just now: the rest of a double click stays off the new screen.
  if (sinceRelease_.isValid() && sinceRelease_.elapsed() < 150 && lastRelease_.time != 0) {
    guardClick_ = true;
    guard_ = lastRelease_;
  }
  screen->move(0, 0);
  screen->show();
  screen->raise();
  makeButtonsReachable(screen);
  screen->setFocus();
  current_ = screen;
  for (QWidget* w : kept) {
    w->raise();
    w->setFocus();
  }
}

void ScreenHost::setFullScreenMode(bool on) {
  fullscreen_ = on;
  // F11 and the options screen change the run's mode; only the options' OK keeps it.
  currentSettings().fullscreen = on;
  if (on) {
    // A bare X server may ignore the full-screen request: size it ourselves too.
    if (QScreen* s = QWidget::screen() ? QWidget::screen() : QGuiApplication::primaryScreen())
      setGeometry(s->geometry());
    showFullScreen();
  } else {
    showNormal();
    resize(800, 600);
  }
}

void ScreenHost::resizeEvent(QResizeEvent*) { fitStage(); }

void ScreenHost::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F11) {
    setFullScreenMode(!fullscreen_);
    return;
  }
  QWidget::keyPressEvent(e);
}

bool ScreenHost::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
    const auto* me = static_cast<QMouseEvent*>(event);
    // The graphics view passes each event on to the stage's widgets: one
    // event seen twice, the second time without the window system's time.
    if (me->timestamp() == 0) return QWidget::eventFilter(watched, event);
    if (type == QEvent::MouseButtonRelease) {
      lastRelease_ = {me->timestamp(), me->globalPosition()};
      sinceRelease_.restart();
    } else if (guardClick_) {
      const qint64 dt = static_cast<qint64>(me->timestamp() - guard_.time);
      const QPointF d = me->globalPosition() - guard_.at;
      const bool second = dt >= 0 && dt <= QGuiApplication::styleHints()->mouseDoubleClickInterval() &&
                          d.manhattanLength() <= 2 * QApplication::startDragDistance();
      if (second || type == QEvent::MouseButtonDblClick) return true;
      guardClick_ = false;
    }
  }
  // The view takes the keys for the stage; F11 stays the window's own.
  if (watched == view_ && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F11) {
    setFullScreenMode(!fullscreen_);
    return true;
  }
  return QWidget::eventFilter(watched, event);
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
  std::string result = engine::resultName(gs.MissionResult);
  if (result.empty()) result = "DEFEAT";
  if (host_ != nullptr && !quitting())
    QMessageBox::information(host_, "Keelhaven", Text::tr("MISSION OVER: %1").arg(rulesText(result)));
  setQuitting(true);
  QApplication::quit();
}

ScreenFlow& screenFlow() {
  static ScreenFlow flow;
  return flow;
}

}  // namespace ui
