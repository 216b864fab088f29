#include "ui/auxiliary/stage_question.h"
#include "ui/app/language.h"
#include "ui/app/tr.h"
#include "ui/forces/hq_screen.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPainter>
#include <QToolButton>
#include <QUrl>

#include "engine/orders.h"
#include "mission/mission.h"
#include "engine/victory.h"
#include "game/autosave.h"
#include "game/game_state.h"
#include "game/unit_class.h"
#include "ui/app/fonts.h"
#include "ui/app/keyboard.h"
#include "ui/app/picture_strips.h"
#include "ui/app/screen_flow.h"
#include "ui/app/recording.h"
#include "ui/chart/chart_window.h"
#include "ui/app/settings.h"
#include "ui/app/sound_player.h"
#include "ui/app/waits.h"
#include "ui/auxiliary/screen_parts.h"
#include "ui/forces/forces_common.h"
#include "ui/forces/hq_rules.h"
#include "ui/game/colours.h"

namespace ui {

QString hqHeading(int column) {
  static const char* const headings[3] = {QT_TRANSLATE_NOOP("Text", "Fire"), QT_TRANSLATE_NOOP("Text", "Armor"),
                                          QT_TRANSLATE_NOOP("Text", "Speed")};
  return Text::tr(headings[column]);
}

namespace {

struct ButtonSpec {
  const char* name;
  const char* caption;
  const char* hint;
  int x, y;
  QColor colour;
  void (F95_HQ::*click)();
};

const std::array<ButtonSpec, 9>& buttonSpecs() {
  static const std::array<ButtonSpec, 9> specs = {{
      {"btBUY", QT_TRANSLATE_NOOP("Text", "PURCHASE NEW UNITS"), QT_TRANSLATE_NOOP("Text", "Purchase new units"), 573,
       22, kBlack, &F95_HQ::btBUYClick},
      {"BTobj", QT_TRANSLATE_NOOP("Text", "OBJECTIVE"),
       QT_TRANSLATE_NOOP("Text", "Mission objective, victory conditions, quick help"), 573, 65, kBlack,
       &F95_HQ::BTobjClick},
      {"btORDER", QT_TRANSLATE_NOOP("Text", "ORDER OF BATTLE"), "", 574, 109, kBlack, &F95_HQ::btORDERClick},
      {"btLOSSES", QT_TRANSLATE_NOOP("Text", "DESTROYED UNITS"),
       QT_TRANSLATE_NOOP("Text", "List of friendly/enemy destroyed units"), 574, 156, kBlack, &F95_HQ::btLOSSESClick},
      {"sbtTUTOR", QT_TRANSLATE_NOOP("Text", "TUTORIAL"), "", 575, 208, kBlack, &F95_HQ::sbtTUTORClick},
      {"btHELP", QT_TRANSLATE_NOOP("Text", "HELP"), "", 575, 254, kBlack, &F95_HQ::btHELPClick},
      {"btEND", QT_TRANSLATE_NOOP("Text", "EXIT TO MENU"), QT_TRANSLATE_NOOP("Text", "QUIT THE GAME AND BACK TO MENU"),
       573, 341, kBlack, &F95_HQ::btENDClick},
      {"btWIN", QT_TRANSLATE_NOOP("Text", "EXIT TO DESKTOP"), "", 573, 388, kRed, &F95_HQ::btWINClick},
      {"btRETURN", QT_TRANSLATE_NOOP("Text", "RETURN TO GAME"), "", 573, 436, kNavy, &F95_HQ::btRETURNClick},
  }};
  return specs;
}

}  // namespace

F95_HQ::F95_HQ(game::GameState& gs, const PictureStrips& strips, QWidget* parent)
    : QWidget(parent), gs_(gs), strips_(strips) {
  setFixedSize(800, 600);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kSilver);
  setPalette(pal);
  setAutoFillBackground(true);
  for (const ButtonSpec& s : buttonSpecs()) {
    auto* b = new QToolButton(this);
    b->setObjectName(s.name);
    b->setText(Text::tr(s.caption));
    if (*s.hint) b->setToolTip(Text::tr(s.hint));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setGeometry(s.x, s.y, 187, 33);
    // The caption stays inside its frame whatever monospaced face stands in.
    QFont f = pixelFont("Courier New", 16);
    while (f.pixelSize() > 10 && QFontMetrics(f).horizontalAdvance(b->text()) > 187 - 8)
      f.setPixelSize(f.pixelSize() - 1);
    b->setFont(f);
    // Flat buttons paint no face: the second column's headings and squares
    // reach under them and stay visible.
    b->setStyleSheet(QString("QToolButton { color: %1; background: transparent; border: 1px solid "
                             "rgba(0,0,0,60); } QToolButton:hover { border: 1px solid black; }"
                             "QToolButton:focus { border: 2px solid %1; }")
                         .arg(s.colour.name()));
    auto click = s.click;
    connect(b, &QToolButton::clicked, this, [this, click] { (this->*click)(); });
  }
  setEscapeButton(this, button("btRETURN"));
  // OPTIONS sits in the gap between HELP and EXIT TO MENU, in the column's style.
  auto* options = new QToolButton(this);
  options->setObjectName("btOPTIONS");
  options->setText(Text::tr("OPTIONS"));
  options->setAutoRaise(true);
  options->setFocusPolicy(Qt::TabFocus);
  options->setGeometry(575, 297, 187, 33);
  options->setFont(pixelFont("Courier New", 16));
  options->setStyleSheet(button("btHELP")->styleSheet());
  connect(options, &QToolButton::clicked, this, &F95_HQ::btOPTIONSClick);
  // ENHANCED: the chart of the mission so far, below the column.
  auto* chart = new QToolButton(this);
  chart->setObjectName("btCHART");
  chart->setText(Text::tr("MISSION CHART"));
  chart->setAutoRaise(true);
  chart->setFocusPolicy(Qt::TabFocus);
  chart->setGeometry(573, 483, 187, 33);
  chart->setFont(pixelFont("Courier New", 16));
  chart->setStyleSheet(button("btHELP")->styleSheet());
  connect(chart, &QToolButton::clicked, this, [this] {
    soundPlayer().play(253);
    showChart(this, chartOfRecording(gs_));
  });
  confirm = [this](const QString& q) {
    // ENHANCED asks on the stage in the screens' look.
    if (QWidget* stage = panelStage(this)) return askOnStageNow(stage, q);
    return QMessageBox::question(this, Text::tr("Confirm"), q, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
  };
}

QToolButton* F95_HQ::button(const char* name) const { return findChild<QToolButton*>(name); }

void F95_HQ::btOPTIONSClick() {
  soundPlayer().play(253);
  if (screenFlow().openOptions) screenFlow().openOptions("hq");
}

void F95_HQ::showEvent(QShowEvent*) {
  button("btOPTIONS")->setVisible(static_cast<bool>(screenFlow().openOptions));
  button("btCHART")->setVisible(enhanced() && recordingReplay() != nullptr);
  if (gs_.TIP_IGRE >= 1 && gs_.TIP_IGRE <= 3)
    background_ = pictureOr(gs_, "\\BMP\\MENI\\HQ.BMP", 800, 600, kSilver);
  else
    background_ = QImage();
  update();
}

void F95_HQ::btBUYClick() {
  soundPlayer().play(253);
  screenFlow().show("purchase");
}

std::string F95_HQ::hqLine() const {
  // Missions without the counter line show how far the objective is instead.
  std::string line = hqObjectiveLine(gs_);
  if (line.empty() && enhanced()) line = engine::objectiveProgress(gs_);
  return line;
}

QString F95_HQ::pointsLine() const {
  if (!enhanced() || gs_.PARE_JA >= 0) return {};
  // Losses are the only debit that can take the points below zero.
  return Text::tr(
             "PP %1: each unit lost costs 14% of its price. No purchase until sinkings and ports bring "
             "the points up to a unit's price.")
      .arg(gs_.PARE_JA);
}

void F95_HQ::BTobjClick() {
  soundPlayer().play(253);
  screenFlow().show("briefing");
}

void F95_HQ::btORDERClick() {
  soundPlayer().play(253);
  // Mode 1 is the view of living units; btLOSSESClick asks for mode 2, the losses.
  if (showOrderOfBattle) showOrderOfBattle(1);
}

void F95_HQ::btLOSSESClick() {
  soundPlayer().play(253);
  if (showOrderOfBattle) showOrderOfBattle(2);
}

void F95_HQ::sbtTUTORClick() {
  soundPlayer().play(253);
  screenFlow().show("tutorial");
}

void F95_HQ::btHELPClick() {
  soundPlayer().play(253);
  auto file = gs_.paths.resolve("\\help\\help.htm");
  const QString path =
      QString::fromStdString(localizedFile(file ? *file : gs_.paths.root() / "help" / "help.htm").string());
  if (openHelp)
    openHelp(path);
  else
    openHelpPage(this, path);
}

void F95_HQ::btENDClick() {
  soundPlayer().play(253);
  if (!confirm || !confirm(Text::tr("Are you sure you want to quit the mission?"))) return;
  if (!endMission) {
    mission::give(gs_, {.kind = engine::OrderKind::EndMission});
    return;
  }
  gs_.MissionOver = 1;
  gs_.MissionResult = game::Aborted;
  endMission(gs_);
}

void F95_HQ::btWINClick() {
  soundPlayer().play(253);
  if (!confirm || !confirm(Text::tr("Are you sure you want to quit the game?"))) return;
  gs_.MissionOver = 1;
  // Left on purpose: the next start offers no resume.
  game::clearResumeMark(gs_.paths);
  if (quitProgram) {
    quitProgram();
    return;
  }
  // Nothing is saved; the display mode is never changed, so nothing to restore.
  setQuitting(true);
  if (ScreenHost* host = screenFlow().host()) host->close();
  QApplication::quit();
}

void F95_HQ::btRETURNClick() {
  soundPlayer().play(253);
  soundPlayer().play(252);
  if (returnToGame)
    returnToGame();
  else
    screenFlow().show("game");
}

void F95_HQ::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!background_.isNull()) p.drawImage(0, 0, background_);
  const int nation = gs_.PlayerNation >= 1 && gs_.PlayerNation <= 4 ? gs_.PlayerNation : 1;
  p.drawImage(13, 13, strips_.Strip(StripId::Flags, nation - 1));

  p.setFont(pixelFont("Courier New", 40));
  p.setPen(kYellow);
  drawTextAt(p, 75, 8, Text::tr("HQ"));
  p.setPen(kBlack);
  drawTextAt(p, 72, 6, Text::tr("HQ"));
  p.drawLine(1, 49, 1 + 568, 49);
  p.drawLine(13, 50, 13 + 553, 50);

  const std::string line = hqLine();
  if (!line.empty()) {
    const bool escort = gs_.scenario.Objective1.Type == game::ObjectiveEscort;
    p.setFont(escort ? gameFont("Arial", scaledSize(10)) : gameFont("Arial", scaledSize(11), true));
    p.setPen(kBlack);
    drawTextAt(p, 179, 25, rulesText(line));
    p.setPen(kYellow);
    drawTextAt(p, 180, 26, rulesText(line));
  }

  const QString points = pointsLine();
  if (!points.isEmpty()) {
    p.setFont(gameFont("Arial", scaledSize(8), true));
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    p.setPen(kBlack);
    p.drawText(pointsRect().translated(1, 1), flags, points);
    p.setPen(kYellow);
    p.drawText(pointsRect(), flags, points);
  }

  const QFont f9 = gameFont("Arial", scaledSize(9), true);
  const bool two = hqTwoColumns(gs_);
  for (int half = 0; half < (two ? 2 : 1); ++half) {
    const int dx = 300 * half;
    const QColor ink[3] = {kRed, kBlack, kNavy};
    for (int i = 0; i < 3; ++i) {
      // A longer word of another language is narrowed to its column.
      const QString heading = hqHeading(i);
      p.setFont(fittedFont(f9, heading, hqHeadingRoom(i)));
      p.setPen(ink[i]);
      drawTextAt(p, kHqValueColumn[i] + dx, 56, heading);
    }
  }
  p.setFont(f9);
  if (two) {
    p.setPen(kBlack);
    p.drawLine(305, 49, 305, 595);
  }

  const QFontMetrics fm(f9);
  for (const HqRow& row : hqForcesRows(gs_)) {
    const game::UnitRecord& u = gs_.unit(row.unit);
    const QString code = QString::fromStdString(game::ClassOf(u.TIP).ClassCode.str());
    p.fillRect(row.x, row.y, fm.horizontalAdvance(code) + 2, fm.height(), kYellow);
    p.setPen(kBlack);
    drawTextAt(p, row.x + 1, row.y, code);
    const QString name = QString::fromStdString(u.IME.str()).trimmed();
    p.setPen(kNavy);
    drawTextAt(p, row.x + 21, row.y + 1, name);
    p.setPen(kYellow);
    drawTextAt(p, row.x + 20, row.y, name);
    const int px = row.x + 140;
    const int py = row.y - 3;
    if (game::isTwoCell(u.TIP)) {
      // The stern half goes left of the square, so both halves end before the Fire column.
      p.fillRect(px - 21, py, 42, 21, kBlue);
      p.drawImage(QRect(px - 21, py, 21, 21), strips_.Strip(StripId::Units, (u.BMP + 1) * 8));
      p.drawImage(QRect(px, py, 21, 21), strips_.Strip(StripId::Units, u.BMP * 8));
    } else {
      p.fillRect(px, py, 21, 21, kBlue);
      p.drawImage(QRect(px, py, 21, 21), strips_.Strip(StripId::Units, u.BMP * 8));
    }
    const int dx = row.x - 10;
    const int values[3] = {u.PALJBA, u.OKLOP, u.SPEED};
    const QColor colours[3] = {kRed, kBlack, kNavy};
    for (int k = 0; k < 3; ++k)
      for (int i = 0; i < values[k] && i < 10; ++i)
        p.fillRect(kHqValueColumn[k] + dx + kHqDotPitch * i, row.y + 5, 3, 3, colours[k]);
  }
}

}  // namespace ui
