#include "ui/app/language.h"
#include "ui/app/tr.h"
#include "ui/app/screen_flow.h"

#include <vector>
#include <cmath>
#include <vector>

#include <QApplication>
#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHash>
#include <QPointer>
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
  // The stage pixels of the repainted part (items sit at the stage's origin).
  QRegion exposedOnStage() const {
    QRegion source;
    if (exposed_ == nullptr) return source;
    const QRect inside(0, 0, 800, 600);
    for (const QRect& r : *exposed_) source += mapToScene(r).boundingRect().toAlignedRect() & inside;
    return source;
  }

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

class StageProxy;

// The item presenting each marked widget, while its host lives.
QHash<const QWidget*, class StagePart*>& partItems() {
  static QHash<const QWidget*, StagePart*> items;
  return items;
}

// The stage drawn only inside the repainted region: the proxy's own paint
// renders the bounding box of it, so a change at the map and one at the
// minimap would redraw every panel between them. The parts' rectangles are
// their items' to draw.
class StageProxy : public QGraphicsProxyWidget {
 public:
  explicit StageProxy(StageView* view) : view_(view) {}
  void paint(QPainter* p, const QStyleOptionGraphicsItem* option, QWidget* w) override;
  std::vector<StagePart*> parts;

 private:
  StageView* view_;
};

// The item of one stage part. It draws the stage itself (so whatever lies
// over or under the part comes out as before) but only inside the part's
// rectangle, which the stage proxy leaves to it; the part's repaints reach
// the view through this item, apart from the proxy's.
class StagePart : public QGraphicsItem {
 public:
  StagePart(StageView* view, StageProxy* proxy, QWidget* part)
      : view_(view), proxy_(proxy), stage_(proxy->widget()), part_(part), key_(part) {
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    setZValue(1);
    proxy->parts.push_back(this);
    partItems().insert(key_, this);
  }
  ~StagePart() override {
    partItems().remove(key_);
    if (proxy_ != nullptr) std::erase(proxy_->parts, this);
  }
  QRectF boundingRect() const override { return QRectF(0, 0, 800, 600); }
  // The part's place on the stage while it is shown there.
  QRect area() const {
    if (part_ == nullptr || stage_ == nullptr || part_->window() != stage_ || !part_->isVisible()) return {};
    return QRect(part_->mapTo(stage_, QPoint(0, 0)), part_->size()) & QRect(0, 0, 800, 600);
  }
  // False when the part is not on the stage: the caller updates it as any widget.
  bool changed(const QRect& r) {
    const QRect a = area();
    if (a.isEmpty() || !part_->updatesEnabled()) return false;
    const QRect onStage = r.translated(part_->mapTo(stage_, QPoint(0, 0))) & a;
    if (!onStage.isEmpty()) update(QRectF(onStage));
    return true;
  }
  void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget* w) override {
    // Drawn by the proxy with the rest when the scene is rendered another way.
    if (w != view_->viewport() || view_->exposed() == nullptr) return;
    const QRegion source = view_->exposedOnStage() & area();
    if (!source.isEmpty()) stage_->render(p, source.boundingRect().topLeft(), source);
  }

 private:
  StageView* view_;
  QPointer<StageProxy> proxy_;
  QPointer<QWidget> stage_;
  QPointer<QWidget> part_;
  const QWidget* key_;
};

void StageProxy::paint(QPainter* p, const QStyleOptionGraphicsItem* option, QWidget* w) {
  if (widget() == nullptr || view_->exposed() == nullptr || w != view_->viewport()) {
    QGraphicsProxyWidget::paint(p, option, w);
    return;
  }
  QRegion source = view_->exposedOnStage();
  for (const StagePart* part : parts) source -= part->area();
  if (!source.isEmpty()) widget()->render(p, source.boundingRect().topLeft(), source);
}

}  // namespace

void markStagePart(QWidget* w) { w->setProperty("keelhavenStagePart", true); }

void updateStagePart(QWidget* w, const QRect& r) {
  StagePart* item = partItems().value(w);
  if (item == nullptr || !item->changed(r)) w->update(r);
}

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
  proxy_ = proxy;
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
  presentParts(screen);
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

void ScreenHost::presentParts(QWidget* screen) {
  QList<QWidget*> widgets = screen->findChildren<QWidget*>();
  widgets.prepend(screen);
  for (QWidget* w : widgets) {
    if (!w->property("keelhavenStagePart").toBool() || partItems().contains(w)) continue;
    auto* item = new StagePart(static_cast<StageView*>(view_), static_cast<StageProxy*>(proxy_), w);
    view_->scene()->addItem(item);
    // The item goes with its widget, unless the host went first and took it along.
    connect(w, &QObject::destroyed, view_, [w] { delete partItems().value(w); });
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
