#include "ui/app/tr.h"
#include "ui/auxiliary/tutorial_screen.h"

#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>

#include "game/game_state.h"
#include "ui/app/fonts.h"
#include "ui/app/keyboard.h"
#include "ui/app/picture_strips.h"
#include "ui/app/screen_flow.h"
#include "ui/app/sound_player.h"
#include "ui/game/colours.h"

namespace ui {
namespace {

QColor colourOf(TColour c) {
  switch (c) {
    case TColour::Yellow:
      return kYellow;
    case TColour::Red:
      return kRed;
    case TColour::Navy:
      return kNavy;
    case TColour::Blue:
      return kBlue;
    case TColour::Aqua:
      return kAqua;
    case TColour::Green:
      return kGreen;
    case TColour::Black:
      return kBlack;
    case TColour::None:
      break;
  }
  return Qt::transparent;
}

QFont arialPx(int px) {
  QFont f = gameFont("Arial", 10, true);
  // The layout is in pixels, so the letter height is too. This replaces the size given to
  // gameFont().
  f.setPixelSize(px);
  return f;
}

}  // namespace

QFont tutorialTextFont(const TutorialText& t, int pageWidth) {
  QFont f = arialPx(t.px);
  const QString s = Text::tr(t.text.c_str());
  const int room = t.width > 0 ? std::min(t.width, pageWidth - t.x) : pageWidth - t.x;
  const int needed = QFontMetrics(f).horizontalAdvance(s);
  if (room <= 0 || needed <= room) return f;
  // Narrow in whole percent steps until it fits; never below two thirds.
  for (int stretch = 99; stretch >= 66; --stretch) {
    f.setStretch(stretch);
    if (QFontMetrics(f).horizontalAdvance(s) <= room) break;
  }
  return f;
}

namespace {

// One page: its picture at the top-left corner, then the shapes, then the texts.
class TutorialPageView : public QWidget {
 public:
  // Stores references, not copies. A picture later assigned to the same slot therefore appears at
  // the next repaint, but slot and page data must outlive the view and stay where they are.
  TutorialPageView(const TutorialPageContent& content, const QImage& picture, QWidget* parent)
      : QWidget(parent), content_(content), picture_(picture) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), kGrey);
    if (!picture_.isNull()) p.drawImage(0, 0, picture_);
    for (const TutorialShape& s : content_.shapes) {
      const QRect r(s.x, s.y, s.w, s.h);
      switch (s.kind) {
        case ShapeKind::Rect:
          p.fillRect(r, colourOf(s.fill));
          break;
        case ShapeKind::Ellipse:
          p.setBrush(colourOf(s.fill));
          p.setPen(s.outline == TColour::None ? QPen(Qt::NoPen) : QPen(colourOf(s.outline)));
          p.drawEllipse(r);
          break;
        case ShapeKind::ClassicGrid:
          p.fillRect(r, kBlue);
          p.setPen(kYellow);
          for (int i = 0; i <= 10; ++i) {
            const int d = i * (s.w - 1) / 10;
            p.drawLine(s.x + d, s.y, s.x + d, s.y + s.h - 1);
            p.drawLine(s.x, s.y + d, s.x + s.w - 1, s.y + d);
          }
          break;
      }
    }
    for (const TutorialText& t : content_.texts) {
      const QFont f = tutorialTextFont(t, width());
      p.setFont(f);
      const QFontMetrics fm(f);
      const QString s = Text::tr(t.text.c_str());
      const int w = t.width > 0 ? t.width : fm.horizontalAdvance(s);
      const int h = t.boxHeight > 0 ? t.boxHeight : fm.height();
      const QRect box(t.x, t.y, w, h);
      if (t.background != TColour::None) p.fillRect(box, colourOf(t.background));
      const int align = (t.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextDontClip;
      if (t.background == TColour::None && (t.colour == TColour::Navy || t.colour == TColour::Blue)) {
        // Dark writing straight on a picture gets a light edge, so it reads on dark parts too.
        p.setPen(kSilver);
        p.drawText(box.translated(1, 1), align, s);
      }
      p.setPen(colourOf(t.colour));
      p.drawText(box, align, s);
    }
  }

 private:
  const TutorialPageContent& content_;
  const QImage& picture_;
};

}  // namespace

FTUTOR::FTUTOR(game::GameState& gs, QWidget* parent) : QWidget(parent), gs_(gs) {
  setObjectName("FTUTOR");
  setWindowTitle(Text::tr("Keelhaven TUTORIAL"));
  setFixedSize(765, 489);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kGrey);
  setPalette(pal);
  setAutoFillBackground(true);

  auto* title = new QLabel(Text::tr("Keelhaven - Stormwake   TUTORIAL"), this);
  title->setFont(arialPx(24));
  QPalette tp = title->palette();
  tp.setColor(QPalette::WindowText, kAqua);
  title->setPalette(tp);
  title->move(6, 5);
  title->adjustSize();

  auto button = [this](const char* name, const QString& text, QRect r) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(name);
    b->setGeometry(r);
    b->setFont(arialPx(12));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
  };
  btBACK_ = button("btBACK", Text::tr("BACK"), QRect(429, 6, 108, 27));
  btNEXT_ = button("btNEXT", Text::tr("NEXT"), QRect(539, 6, 102, 27));
  btCLOSE_ = button("btCLOSE", Text::tr("CLOSE"), QRect(700, 4, 61, 27));
  setEscapeButton(this, btCLOSE_);
  connect(btBACK_, &QPushButton::clicked, this, &FTUTOR::btBACKClick);
  connect(btNEXT_, &QPushButton::clicked, this, &FTUTOR::btNEXTClick);
  connect(btCLOSE_, &QPushButton::clicked, this, &FTUTOR::btCLOSEClick);

  PC_ = new QTabWidget(this);
  PC_->setGeometry(1, 41, 761, 443);
  PC_->tabBar()->setFont(arialPx(12));
  // The tabs do not answer, but their captions read as plainly as when enabled.
  PC_->setStyleSheet("QTabBar::tab { width: 107px; height: 20px; } QTabBar::tab:disabled { color: black; }");
  const auto& pages = tutorialPages();
  for (int i = 0; i < kTutorialPages; ++i) {
    auto* page = new TutorialPageView(pages[static_cast<std::size_t>(i)], images_[static_cast<std::size_t>(i)], PC_);
    page->setObjectName(QString("papir%1").arg(i));
    PC_->addTab(page, Text::tr(pages[static_cast<std::size_t>(i)].caption.c_str()));
  }
  // Pages change only through NEXT and BACK.
  PC_->setEnabled(false);

  pager_.sound = [](int n) { soundPlayer().play(n); };
  pager_.load = [this](int page) { return LoadPagePicture(page); };
}

bool FTUTOR::LoadPagePicture(int page) {
  // Brings the new page to the front before its picture is read. A message about a failed read
  // then appears over the right page, and currentWidget() below is the page to repaint.
  sync();
  const std::string& file = tutorialPages()[static_cast<std::size_t>(page)].picture;
  try {
    images_[static_cast<std::size_t>(page)] = loadPicture(gs_.paths, file);
  } catch (const PictureError& e) {
    // The page change stands; the page keeps the picture it had.
    QMessageBox::critical(this, "Keelhaven", QString::fromStdString(e.what()));
    return false;
  }
  PC_->currentWidget()->update();
  return true;
}

void FTUTOR::sync() {
  PC_->setCurrentIndex(pager_.page());
  btNEXT_->setEnabled(pager_.nextEnabled());
  btBACK_->setEnabled(pager_.backEnabled());
}

void FTUTOR::openTutorial() {
  // Opening plays the sound and resets the pager; activation then loads the first picture and
  // turns BACK off.
  pager_.open();
  sync();
  pager_.activate();
  sync();
}

void FTUTOR::btNEXTClick() {
  pager_.next();
  sync();
}

void FTUTOR::btBACKClick() {
  pager_.back();
  // Needed although loading has already synced: going back from the last page turns NEXT on only
  // after the load has returned.
  sync();
}

void FTUTOR::btCLOSEClick() {
  pager_.close();
  // Closing loads no picture, so nothing else would bring the widgets back to the first page.
  sync();
  if (closed) closed();
}

TutorialScreen::TutorialScreen(game::GameState& gs, QWidget* parent) : QWidget(parent) {
  setFixedSize(800, 600);
  tutor_ = new FTUTOR(gs, this);
  tutor_->move((800 - 765) / 2, (600 - 489) / 2);
  tutor_->closed = [this] {
    ScreenHost* host = screenFlow().host();
    if (previous_ != nullptr && host != nullptr)
      host->setScreen(previous_);
    else
      screenFlow().show("menu");
  };
}

void TutorialScreen::showEvent(QShowEvent* e) {
  // Coming back from being minimised is no new opening: the page stays.
  if (e->spontaneous()) return;
  QWidget* before = screenFlow().host() ? screenFlow().host()->currentScreen() : nullptr;
  // When the host already reports this screen as current, the earlier target and image are kept.
  // Otherwise CLOSE would lead back to the tutorial itself.
  if (before != this) {
    previous_ = before;
    behind_ = before ? before->grab() : QPixmap();
  }
  tutor_->openTutorial();
}

void TutorialScreen::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), kBlack);
  if (!behind_.isNull()) {
    p.drawPixmap(0, 0, behind_);
    // Black at 110 of 255 takes away about 43 percent of the brightness, which sets the image
    // behind apart from the window.
    p.fillRect(rect(), QColor(0, 0, 0, 110));
  }
}

}  // namespace ui
