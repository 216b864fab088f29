#include "ui/app/tr.h"
#include "ui/auxiliary/help_window.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>

#include "ui/app/screen_flow.h"
#include "ui/auxiliary/screen_parts.h"
#include "ui/game/colours.h"

namespace ui {

namespace {
QPointer<HelpWindow>& shown() {
  static QPointer<HelpWindow> w;
  return w;
}
constexpr int kMargin = 20;
}  // namespace

HelpWindow::HelpWindow(QWidget* stage) : QWidget(stage) {
  setObjectName("helpWindow");
  // The keyboard navigator leaves this window's keys to it.
  setProperty("keelhavenOverlay", true);
  setAttribute(Qt::WA_DeleteOnClose);
  setFocusPolicy(Qt::StrongFocus);
  const QSize size = stage != nullptr ? stage->size() : QSize(800, 600);
  setGeometry(0, 0, size.width(), size.height());
  const QFont tf = heightFont("Courier New", 24, true);
  addLabel(this, Text::tr("HELP"), kMargin, 12, tf, kRed, 200, 30);
  browser_ = new QTextBrowser(this);
  browser_->setObjectName("helpBrowser");
  browser_->setOpenLinks(true);
  browser_->setOpenExternalLinks(false);
  browser_->setGeometry(kMargin, 48, width() - 2 * kMargin, height() - 48 - 56);
  browser_->setStyleSheet(
      "QTextBrowser { background: rgb(232,232,232); color: black; border: 1px solid rgb(0,0,128); }");
  QFont bf("Arial");
  bf.setPixelSize(14);
  browser_->document()->setDefaultFont(bf);
  const QFont lf = heightFont("Arial", 15, true);
  QPushButton* open = addFlatButton(this, Text::tr("OPEN IN BROWSER"), kMargin, height() - 44, 220, 33, lf, kYellow);
  open->setObjectName("btBROWSER");
  connect(open, &QPushButton::clicked, this, &HelpWindow::OPENClick);
  QPushButton* close =
      addFlatButton(this, Text::tr("CLOSE"), width() - kMargin - 150, height() - 44, 150, 33, lf, kYellow);
  close->setObjectName("btCLOSE");
  connect(close, &QPushButton::clicked, this, &HelpWindow::CLOSEClick);
}

QPushButton* HelpWindow::button(const char* name) const { return findChild<QPushButton*>(name); }

bool HelpWindow::load(const QString& path) {
  path_ = path;
  if (!QFileInfo(path).isReadable()) return false;
  browser_->setSearchPaths({QFileInfo(path).absolutePath()});
  browser_->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
  return !browser_->toPlainText().trimmed().isEmpty();
}

HelpWindow* HelpWindow::open(QWidget* parent, const QString& path) {
  ScreenHost* host = screenFlow().host();
  QWidget* stage = host != nullptr ? host->stage() : nullptr;
  if (shown()) shown()->close();
  auto* w = new HelpWindow(stage);
  if (!w->load(path)) {
    delete w;
    flowMessage(parent, QString(Text::tr("The help page could not be read:\n%1")).arg(QDir::toNativeSeparators(path)));
    return nullptr;
  }
  if (stage == nullptr) w->setWindowTitle(Text::tr("Keelhaven  help"));
  shown() = w;
  w->show();
  w->raise();
  w->browser_->setFocus();
  return w;
}

HelpWindow* HelpWindow::current() { return shown() && shown()->isVisible() ? shown().data() : nullptr; }

void HelpWindow::OPENClick() {
  clickSound();
  if (desktopOpener()(path_)) return;
  flowMessage(this, Text::tr("The help page could not be opened: no program to show it was found.\n\n"
                             "Open this file in a web browser:\n%1")
                        .arg(QDir::toNativeSeparators(path_)));
}

void HelpWindow::CLOSEClick() {
  clickSound();
  close();
}

void HelpWindow::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    CLOSEClick();
    return;
  }
  QWidget::keyPressEvent(e);
}

void HelpWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(0, 0, 40));
  p.setPen(QColor(255, 255, 255, 90));
  p.drawRect(rect().adjusted(4, 4, -5, -5));
}

}  // namespace ui
