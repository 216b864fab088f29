#include "ui/app/tr.h"
#include "ui/auxiliary/splash.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>

#include "game/game_state.h"
#include "ui/app/app_info.h"
#include "ui/app/picture_strips.h"
#include "ui/app/waits.h"
#include "ui/auxiliary/screen_parts.h"
#include "ui/game/colours.h"

namespace ui {

// 120 ppi gives 0.8. Both 96 and 144 give 1.0, as only the range between is scaled.
double fontScaleForPpi(double ppi) {
  if (ppi > 96 && ppi <= 120) return 96.0 / ppi;
  return 1.0;
}

namespace {
constexpr int kSteps = 18;
constexpr int kEditionTop = 87;
}  // namespace

F0_KARA::F0_KARA(game::GameState& gs, QWidget* parent, bool withText) : QWidget(parent), gs_(gs) {
  setFixedSize(800, 600);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kBlack);
  setPalette(pal);
  ProgressBar1_ = new QProgressBar(this);
  ProgressBar1_->setGeometry(248, 530, 281, 17);
  ProgressBar1_->setTextVisible(false);
  ProgressBar1_->hide();
  Timer1_.setInterval(100);
  connect(&Timer1_, &QTimer::timeout, this, &F0_KARA::Timer1Timer);
  if (withText) addText();
}

void F0_KARA::addText() {
  if (LBverzija_ != nullptr) return;
  LBverzija_ = addLabel(this, "", 21, 7, heightFont("Arial", 15, true), kRed);
  addLabel(this, "Keelhaven", 559, 20, heightFont("Courier New", 31, true), kRed);
  addLabel(this, "Stormwake", 529, 48, heightFont("Courier New", 40, true), kRed, 264, 44,
           Qt::AlignHCenter | Qt::AlignTop)
      ->setObjectName("Stormwake");
  // Four pixels lower than the design's 83, so the small line does not touch
  // the baseline of the large one above it.
  addLabel(this, "E  D  I  T  I  O  N", 596, kEditionTop, heightFont("Courier New", 11, true), kRed)
      ->setObjectName("Edition");
  lBLOAD_ = addLabel(this, Text::tr("LOADING..."), 358, 514, heightFont("Courier New", 13, true), kYellow);
  lBLOAD_->hide();
  addLabel(this, Text::tr("BEST PERFORMANCE WITH RESOLUTION 800x600  "), 263, 552, heightFont("Arial", 11), kYellow);
}

int F0_KARA::progress() const { return ProgressBar1_->value(); }

void F0_KARA::start(std::function<void()> done) {
  done_ = std::move(done);
  addText();
  Timer1_.stop();
  const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  fontScale_ = fontScaleForPpi(s ? s->logicalDotsPerInch() : 96.0);
  setLabelText(LBverzija_, kVersionText);
  running_ = true;
  skipped_ = false;
  // Installed on the application, so input to any of its widgets is seen; finish() removes it.
  qApp->installEventFilter(this);
  // The canvas is presented scaled on any display, so there is no mode to
  // check or change here and nothing to switch back at exit.
  if (!pause(350)) return finish();
  raise();
  if (!pause(350)) return finish();
  started_ = true;
  ProgressBar1_->setRange(1, kSteps);
  ProgressBar1_->setValue(1);
  enabled_ = true;
  Timer1_.start();
}

void F0_KARA::Timer1Timer() {
  if (!enabled_ || !isVisible()) return;
  enabled_ = false;
  Timer1_.stop();
  lBLOAD_->show();
  ProgressBar1_->show();
  auto step = [this](int done, int total) {
    ProgressBar1_->setValue(1 + (kSteps - 1) * done / std::max(1, total));
    ProgressBar1_->repaint();
  };
  if (!pictureStrips().loaded()) {
    try {
      pictureStrips().LoadStrips(gs_.paths, step);
    } catch (const PictureError& e) {
      flowMessage(this, QString(Text::tr("Cannot load the picture file\n%1")).arg(QString::fromStdString(e.path())));
    }
  } else {
    // Loaded before the window opened: the bar still shows the sheets go by.
    for (int i = 1; i <= kSteps; ++i) {
      step(i, kSteps);
      if (!pause(40)) return finish();
    }
  }
  ProgressBar1_->setValue(kSteps);
  pause(2500);
  finish();
}

// Returns at once after a skip, and also while the program is quitting, where it still reports
// true unless skipped. pauseLoop_ is set only while the local loop runs, so the event filter never
// reaches a loop that is gone.
bool F0_KARA::pause(int milliseconds) {
  if (skipped_ || quitting()) return !skipped_;
  const int length = pauseLength(milliseconds);
  if (length <= 0) return true;
  QEventLoop loop;
  pauseLoop_ = &loop;
  // Tied to the loop as its context: when a skip ends the pause early, the pending timer goes with
  // it.
  QTimer::singleShot(length, Qt::PreciseTimer, &loop, [&loop] { loop.exit(0); });
  loop.exec();
  pauseLoop_ = nullptr;
  return !skipped_;
}

void F0_KARA::finish() {
  // A skip can queue a finish() while the normal path reaches its own. The first one wins, so
  // done_ runs once per start().
  if (!running_) return;
  running_ = false;
  enabled_ = false;
  started_ = true;
  Timer1_.stop();
  qApp->removeEventFilter(this);
  if (done_) done_();
}

bool F0_KARA::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type t = event->type();
  if (running_ && (t == QEvent::MouseButtonPress || t == QEvent::KeyPress)) {
    // Until the strips are loaded the menu could not work: the input does nothing.
    if (!pictureStrips().loaded()) return true;
    skipped_ = true;
    if (pauseLoop_ != nullptr) pauseLoop_->exit(1);
    // Between pauses (the wait for the first tick) the skip acts at once.
    else
      QTimer::singleShot(0, this, [this] { finish(); });
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void F0_KARA::paintEvent(QPaintEvent*) {
  painted_ = true;
  QPainter p(this);
  p.fillRect(rect(), kBlack);
  const QImage& back = keptPicture(gs_.paths, "\\BMP\\MENI\\sareni.JPG");
  if (!back.isNull()) p.drawImage(0, 0, back);
  p.drawImage(596, 97, keptPicture(gs_.paths, "\\BMP\\MENI\\ZNAK.BMP", true));
  p.drawImage(623, 227, keptPicture(gs_.paths, "\\BMP\\MENI\\LOGO.BMP", true));
  p.fillRect(8, 10, 12, 12, kYellow);
  p.setPen(QPen(kRed, 1));
  // Both end points are drawn, so 527 to 794 makes 268 pixels.
  p.drawLine(527, 52, 527 + 268 - 1, 52);
}

}  // namespace ui
