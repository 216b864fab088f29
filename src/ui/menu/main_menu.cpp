#include "ui/app/language.h"
#include "ui/app/tr.h"
#include "ui/menu/main_menu.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QUrl>

#include "game/game_state.h"
#include "ui/app/app_info.h"
#include "ui/app/keyboard.h"
#include "ui/app/picture_strips.h"
#include "ui/app/screen_flow.h"
#include "ui/app/settings.h"
#include "ui/editor/editor_flow.h"
#include "ui/auxiliary/screen_parts.h"
#include "ui/game/colours.h"

namespace ui {

std::string aboutCaption() { return std::string("KH:STORMWAKE ") + kVersionText + ".0." + "1"; }

// One opener shared by all menus, created at the first call. It is returned by reference so that a
// caller can assign to it.
std::function<void(const QString&)>& F2_MENI::helpOpener() {
  static std::function<void(const QString&)> opener;
  return opener;
}

F2_MENI::F2_MENI(game::GameState& gs, QWidget* parent) : QWidget(parent), gs_(gs) {
  setFixedSize(800, 600);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kSilver);
  setPalette(pal);
  setFont(heightFont("Times New Roman", 19, true));

  struct Def {
    const char* name;
    int x, y;
    const char* caption;
    bool red;
    void (F2_MENI::*click)();
  };
  static const Def defs[] = {
      {"BTsSCEN", 2, 49, QT_TRANSLATE_NOOP("Text", "NEW MISSION"), true, &F2_MENI::BTsSCENClick},
      {"SBtCAMP", 2, 106, QT_TRANSLATE_NOOP("Text", "NEW CAMPAIGN"), false, &F2_MENI::SBtCAMPClick},
      {"SBtDEATH", 1, 164, QT_TRANSLATE_NOOP("Text", "DEATH MATCH"), false, &F2_MENI::SBtDEATHClick},
      {"SBtLOAD", 2, 216, QT_TRANSLATE_NOOP("Text", "LOAD GAME"), false, &F2_MENI::SBtLOADClick},
      {"SBtOPTIONS", 2, 271, QT_TRANSLATE_NOOP("Text", "OPTIONS"), false, &F2_MENI::SBtOPTIONSClick},
      {"sbtTUTOR", 2, 327, QT_TRANSLATE_NOOP("Text", "TUTORIAL"), false, &F2_MENI::sbtTUTORClick},
      {"SBtHELP", 2, 381, QT_TRANSLATE_NOOP("Text", "HELP"), false, &F2_MENI::SBtHELPClick},
      {"sbSKOR", 2, 434, QT_TRANSLATE_NOOP("Text", "HALL OF FAME"), false, &F2_MENI::sbSKORClick},
      {"SBtABOUT", 3, 486, QT_TRANSLATE_NOOP("Text", "ABOUT"), false, &F2_MENI::SBtABOUTClick},
      {"SBtEXIT", 4, 541, QT_TRANSLATE_NOOP("Text", "EXIT GAME"), true, &F2_MENI::SBtEXITClick},
      // Only after a game was left without EXIT GAME (see setResumeOffered).
      {"SBtRESUME", 600, 541, QT_TRANSLATE_NOOP("Text", "RESUME LAST GAME"), true, &F2_MENI::SBtRESUMEClick},
      // ENHANCED: the map and mission editor.
      {"SBtEDITOR", 600, 486, QT_TRANSLATE_NOOP("Text", "EDITOR"), false, &F2_MENI::SBtEDITORClick},
      // ENHANCED: two players at this screen.
      {"SBtTWO", 600, 376, QT_TRANSLATE_NOOP("Text", "TWO PLAYERS"), false, &F2_MENI::SBtTWOClick},
      {"SBtTHIS", 410, 376, QT_TRANSLATE_NOOP("Text", "THIS SCREEN"), false, &F2_MENI::SBtTHISClick},
      {"SBtNET", 410, 431, QT_TRANSLATE_NOOP("Text", "NETWORK"), false, &F2_MENI::SBtNETClick},
      {"SBtTWODEATH", 410, 321, QT_TRANSLATE_NOOP("Text", "DEATH MATCH"), false, nullptr},
      {"SBtTWOSCEN", 410, 266, QT_TRANSLATE_NOOP("Text", "NEW MISSION"), false, nullptr},
      // ENHANCED: the replays folder.
      {"SBtREPLAYS", 600, 431, QT_TRANSLATE_NOOP("Text", "REPLAYS"), false, &F2_MENI::SBtREPLAYSClick},
  };
  const QFont bf = heightFont("Arial", 15, true);
  for (const Def& d : defs) {
    QPushButton* b = addFlatButton(this, Text::tr(d.caption), d.x, d.y, 170, 33, bf, d.red ? kRed : kYellow);
    b->setObjectName(d.name);
    auto click = d.click;
    if (click) connect(b, &QPushButton::clicked, this, [this, click] { (this->*click)(); });
  }
  connect(button("SBtTWODEATH"), &QPushButton::clicked, this, [this] { twoPlayers(game::DeathMatch); });
  connect(button("SBtTWOSCEN"), &QPushButton::clicked, this, [this] { twoPlayers(game::SingleMission); });
  for (const char* n : {"SBtTWO", "SBtTHIS", "SBtNET", "SBtTWODEATH", "SBtTWOSCEN"}) button(n)->hide();
  button("SBtRESUME")->hide();
  button("SBtEDITOR")->hide();
  button("SBtREPLAYS")->hide();
  setEscapeButton(this, button("SBtEXIT"));
  QLabel* v = addLabel(this, kVersionText, 34, 7, heightFont("Arial", 15, true), kRed);
  v->setObjectName("lbVERZIJA");
  addLabel(this, "Keelhaven", 560, 20, heightFont("Courier New", 31, true), kNavy);
  addLabel(this, "Stormwake", 530, 48, heightFont("Courier New", 40, true), kRed, 264, 44,
           Qt::AlignHCenter | Qt::AlignTop);
  addLabel(this, "E  D  I  T  I  O  N", 597, 90, heightFont("Courier New", 11, true), kRed);
}

QPushButton* F2_MENI::button(const char* name) const { return findChild<QPushButton*>(name); }

void F2_MENI::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Spontaneous events come from the window system, for instance when a minimised window is
  // restored. Only a show made by the program counts as an activation.
  if (!e->spontaneous()) activate();
}

void F2_MENI::activate() {
  // Back at the menu the game's own missions are in use again; a pack comes
  // back with its row in the selection list, a saved game or a replay.
  gs_.paths.setOverlay(nullptr);
  button("SBtCAMP")->setEnabled(true);
  button("sbtTUTOR")->setEnabled(screenFlow().screen("tutorial") != nullptr);
  button("SBtOPTIONS")->setEnabled(static_cast<bool>(screenFlow().openOptions));
  setResumeOffered(resumeAvailable && resumeAvailable());
  button("SBtEDITOR")->setVisible(enhanced());
  button("SBtREPLAYS")->setVisible(enhanced() && static_cast<bool>(replays));
  button("SBtTWO")->setVisible(enhanced() && static_cast<bool>(startTwoPlayers));
  for (const char* n : {"SBtTHIS", "SBtNET", "SBtTWODEATH", "SBtTWOSCEN"}) button(n)->hide();
}

void F2_MENI::SBtTWOClick() {
  clickSound();
  button("SBtTHIS")->setVisible(!button("SBtTHIS")->isVisible());
  button("SBtNET")->setVisible(button("SBtTHIS")->isVisible() && static_cast<bool>(network));
  button("SBtTWODEATH")->hide();
  button("SBtTWOSCEN")->hide();
}

void F2_MENI::SBtTHISClick() {
  clickSound();
  button("SBtTWODEATH")->show();
  button("SBtTWOSCEN")->show();
}

void F2_MENI::SBtNETClick() {
  clickSound();
  if (network) network();
}

void F2_MENI::twoPlayers(int gameMode) {
  clickSound();
  if (startTwoPlayers) startTwoPlayers(gameMode);
}

void F2_MENI::SBtREPLAYSClick() {
  clickSound();
  if (replays) replays();
}

void F2_MENI::SBtEDITORClick() {
  clickSound();
  editor::openEditor(gs_, editor::defaultPackDir(gs_));
}

// The shared path of the three game modes; the handlers differ only in the number they pass.
void F2_MENI::mode(int gameMode) {
  clickSound();
  if (startMode) startMode(gameMode);
}

void F2_MENI::BTsSCENClick() { mode(game::SingleMission); }
void F2_MENI::SBtCAMPClick() { mode(game::Campaign); }
void F2_MENI::SBtDEATHClick() { mode(game::DeathMatch); }

void F2_MENI::SBtLOADClick() {
  clickSound();
  if (loadGame) loadGame();
}

void F2_MENI::SBtOPTIONSClick() {
  clickSound();
  if (screenFlow().openOptions) screenFlow().openOptions("menu");
}

void F2_MENI::SBtRESUMEClick() {
  clickSound();
  if (resumeGame) resumeGame();
}

void F2_MENI::setResumeOffered(bool on) { button("SBtRESUME")->setVisible(on); }

void F2_MENI::sbtTUTORClick() {
  clickSound();
  screenFlow().show("tutorial");
}

void F2_MENI::SBtHELPClick() {
  clickSound();
  // The page is opened by the desktop's handler for its type.
  std::filesystem::path file = gs_.paths.root() / "help" / "help.htm";
  if (auto found = gs_.paths.resolve(kHelpPage)) file = *found;
  file = localizedFile(file);
  const QString path = QString::fromStdString(file.string());
  if (helpOpener()) {
    helpOpener()(path);
    return;
  }
  openHelpPage(this, path);
}

void F2_MENI::sbSKORClick() {
  clickSound();
  if (hallOfFame) hallOfFame();
}

void F2_MENI::SBtABOUTClick() {
  clickSound();
  if (about) about();
}

void F2_MENI::SBtEXITClick() {
  clickSound();
  // The display was never switched, so there is nothing to restore.
  if (exitGame) exitGame();
}

void F2_MENI::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), kSilver);
  const QImage& back = keptPicture(gs_.paths, "\\BMP\\MENI\\uvod.bmp");
  // Without the picture the silver fill remains as the background. Buttons and labels are child
  // widgets, so they appear on top of everything drawn here.
  if (!back.isNull()) p.drawImage(0, 0, back);
  p.drawImage(600, 99, keptPicture(gs_.paths, "\\BMP\\MENI\\ZNAK.BMP", true));
  p.drawImage(630, 227, keptPicture(gs_.paths, "\\BMP\\MENI\\LOGO.BMP", true));
}

}  // namespace ui
