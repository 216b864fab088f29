#include "ui/app/tr.h"
#include "ui/app/language.h"
#include "ui/auxiliary/end_of_mission.h"
#include "ui/game/hotseat.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <cmath>

#include "engine/awards.h"
#include "game/game_state.h"
#include "mission/mission.h"
#include "mission/replay.h"
#include "game/scenario.h"
#include "game/score_table.h"
#include "game/unit_class.h"
#include "ui/app/fonts.h"
#include "ui/app/keyboard.h"
#include "ui/app/logging.h"
#include "ui/app/picture_strips.h"
#include "ui/app/recording.h"
#include "ui/app/screen_flow.h"
#include "ui/app/settings.h"
#include "ui/auxiliary/screen_parts.h"
#include "ui/chart/chart_window.h"
#include "ui/game/colours.h"

namespace ui {

bool scoreQualifies(const game::GameState& gs) {
  // A replay's result is not the player's: it enters no table.
  if (mission::playingBack()) return false;
  if (gs.MissionResult < game::MinorVictory || gs.MissionResult > game::MajorVictory) return false;
  try {
    if (gs.TIP_IGRE == game::Campaign)
      return gs.campaign.CampaignOver && game::QualifyingPlace(gs, gs.campaign.CampaignScore) > 0;
    return game::QualifyingPlace(gs, gs.SCORE) > 0;
  } catch (const std::exception&) {
    return false;
  }
}

namespace {
QLabel* named(QLabel* l, const char* name) {
  // label() finds the controls by these object names, and several callers use its result without a
  // null check, so the names must match exactly.
  l->setObjectName(name);
  return l;
}
}  // namespace

EndOfMissionScreen::EndOfMissionScreen(game::GameState& gs, QWidget* parent) : QWidget(parent), gs_(gs) {
  setFixedSize(800, 600);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kBlack);
  setPalette(pal);

  named(addLabel(this, "", 20, 60, gameFont("Arial", 24, true), kYellow, 330, 36, Qt::AlignHCenter | Qt::AlignVCenter),
        "lbTEXT");
  const QFont lines = gameFont("Arial", 14, true);
  named(addLabel(this, "", 440, 40, lines, kYellow, 355, 24), "lbRANK");
  named(addLabel(this, "", 440, 70, lines, kYellow, 355, 24), "lbmisSCORE");
  named(addLabel(this, "", 440, 100, lines, kYellow, 355, 24), "LBcamSCORE");
  // Two players at this screen: each admiral's result.
  named(addLabel(this, "", 20, 110, lines, kYellow, 420, 52), "lbBOTH")->hide();

  const QFont bf = gameFont("Arial", 14, true);
  SBtOK_ = addButton(this, Text::tr("OK"), 690, 200, 100, 33, bf);
  connect(SBtOK_, &QPushButton::clicked, this, [this] { SBtOKClick(); });
  SBttOK2_ = addButton(this, Text::tr("OK"), 690, 200, 100, 33, bf);
  setEscapeButton(this, SBtOK_);
  setEscapeButton(this, SBttOK2_);
  connect(SBttOK2_, &QPushButton::clicked, this, [this] { SBttOK2Click(); });
  SBttOK2_->hide();
  // ENHANCED: the mission's chart and after-action list, from the game's recording.
  chart_ = addButton(this, Text::tr("MISSION CHART"), 590, 245, 200, 33, bf);
  chart_->setObjectName("btCHART");
  connect(chart_, &QPushButton::clicked, this, [this] {
    clickSound();
    showMissionChart(this, gs_);
  });
  chart_->hide();

  SHenter_ = new QWidget(this);
  SHenter_->setGeometry(20, 110, 330, 90);
  SHenter_->setAutoFillBackground(true);
  QPalette sp = SHenter_->palette();
  sp.setColor(QPalette::Window, kNavy);
  SHenter_->setPalette(sp);
  auto* enter =
      named(addLabel(SHenter_, Text::tr("Enter your name:"), 20, 14, gameFont("Arial", 12, true), kYellow), "LBenter");
  (void)enter;
  edIME_ = new QLineEdit(SHenter_);
  edIME_->setGeometry(20, 44, 290, 30);
  edIME_->setFont(gameFont("Arial", 14, true));
  // The table holds 15 characters: the field takes no more.
  edIME_->setMaxLength(15);
  connect(edIME_, &QLineEdit::returnPressed, this, [this] { edIMEEnter(edIME_->text()); });
  SHenter_->hide();
}

QLabel* EndOfMissionScreen::label(const char* control) const { return findChild<QLabel*>(control); }
QString EndOfMissionScreen::text(const char* control) const {
  QLabel* l = label(control);
  return l ? l->text() : QString();
}
bool EndOfMissionScreen::shown(const char* control) const {
  const std::string_view c(control);
  // isHidden() reads the control's own flag, so the answer also holds while the screen itself is
  // not on display. The name field is judged by its panel, which is what gets hidden.
  if (c == "SBtOK") return !SBtOK_->isHidden();
  if (c == "SBttOK2") return !SBttOK2_->isHidden();
  if (c == "edIME") return !SHenter_->isHidden();
  QLabel* l = label(control);
  // A label inside the name panel counts as shown only when the panel is not hidden either.
  return l && !l->isHidden() && (l->parentWidget() == this || !l->parentWidget()->isHidden());
}
QColor EndOfMissionScreen::colour(const char* control) const {
  QLabel* l = label(control);
  return l ? l->palette().color(QPalette::WindowText) : QColor();
}

void EndOfMissionScreen::open() {
  contents_ = engine::endOfMissionContents(gs_);
  nameEntered_ = false;
  summaryHidden_ = false;
  medals_ = medalPictures(gs_.paths);
  background_ = tryPicture(gs_.paths, contents_.background);
  QLabel* text = label("lbTEXT");
  QLabel* rank = label("lbRANK");
  QLabel* mis = label("lbmisSCORE");
  QLabel* cam = label("LBcamSCORE");
  rank->hide();
  mis->hide();
  cam->hide();
  QString result = rulesText(contents_.resultText);
  // ENHANCED says when: "MINOR VICTORY IN TURN 18".
  if (enhanced() && contents_.showResult && !result.isEmpty() && gs_.GVREME > 0)
    result = Text::tr("%1 IN TURN %2").arg(result).arg(gs_.GVREME);
  setFittedText(text, result);
  text->setVisible(true);
  const QString both = bothAdmiralsResult(gs_);
  setFittedText(label("lbBOTH"), both);
  label("lbBOTH")->setVisible(!both.isEmpty());
  const QColor c = toQColor(contents_.scoreColour);
  if (contents_.showResult) {
    rank->setText(rulesText(contents_.rankLine));
    rank->show();
  }
  if (contents_.showMissionScore) {
    mis->setText(rulesText(contents_.missionScoreLine));
    mis->show();
  }
  if (contents_.showCampaignScore) {
    cam->setText(rulesText(contents_.campaignScoreLine));
    cam->show();
  }
  for (QLabel* l : {rank, mis, cam, text}) {
    setLabelColour(l, c);
    setHalo(l, c);
  }
  SBtOK_->show();
  SBttOK2_->hide();
  SHenter_->hide();
  // A replay's own chart after the viewer reached the end: its lines take the viewer back there.
  chart_->setVisible(enhanced() && missionChartAvailable());
  update();
}

void EndOfMissionScreen::SBtOKClick() {
  clickSound();
  // Two players' games enter no hall of fame.
  if (gs_.side2 == game::GameState::Controller::Computer && scoreQualifies(gs_)) {
    SBtOK_->hide();
    edIME_->clear();
    SHenter_->show();
    SHenter_->raise();
    edIME_->setFocus();
    return;
  }
  runContinue();
}

void EndOfMissionScreen::edIMEEnter(const QString& name) {
  const std::string typed = name.toLatin1().toStdString();
  if (!engine::acceptableName(typed) || name.size() > 15) {
    flowMessage(this, engine::kNameTooLong);
    return;
  }
  SHenter_->hide();
  for (const char* n : {"lbRANK", "lbmisSCORE", "LBcamSCORE", "lbTEXT"}) label(n)->hide();
  SBttOK2_->show();
  nameEntered_ = true;
  summaryHidden_ = true;
  update();
  const int table = gs_.TIP_IGRE;
  const int rank = table == game::Campaign ? engine::CampaignRankNumber(gs_) : engine::MissionRankNumber(gs_);
  std::string error;
  if (game::EnterScore(gs_, table, typed, rank, &error) < 0) {
    qCWarning(lcSave).noquote() << "score table" << table << "not written:" << QString::fromStdString(error);
    flowMessage(this,
                QString(Text::tr("The score table could not be written:\n%1")).arg(QString::fromStdString(error)));
  }
  // Back from the hall of fame the rules leave the screen blank under its
  // second OK; ENHANCED shows the result again.
  if (showHallOfFame)
    showHallOfFame(table, [this] {
      if (enhanced()) showSummaryAgain();
    });
}

void EndOfMissionScreen::showSummaryAgain() {
  summaryHidden_ = false;
  label("lbTEXT")->show();
  // The flags in contents_ decide again, so a line that open() left out does not appear on the way
  // back.
  label("lbRANK")->setVisible(contents_.showResult);
  label("lbmisSCORE")->setVisible(contents_.showMissionScore);
  label("LBcamSCORE")->setVisible(contents_.showCampaignScore);
  update();
}

void EndOfMissionScreen::SBttOK2Click() {
  clickSound();
  SBttOK2_->hide();
  runContinue();
}

void EndOfMissionScreen::runContinue() {
  if (mission::playingBack() && screenFlow().leaveReplay) {
    screenFlow().leaveReplay();
    return;
  }
  engine::NextScreen next = engine::NextScreen::MainMenu;
  try {
    next = mission::end(gs_);
    // The game is over: its replay gets the final state (a campaign's goes on).
    if (next != engine::NextScreen::Briefing) saveRecording(gs_);
  } catch (const std::exception& e) {
    flowMessage(this, QString::fromStdString(e.what()));
  }
  label("lbTEXT")->show();
  SBtOK_->show();
  if (onContinue) onContinue(next == engine::NextScreen::Briefing);
}

void EndOfMissionScreen::paintLosses(QPainter& p, const engine::LossBlock& block, int base, const QColor& tally) {
  const PictureStrips& strips = pictureStrips();
  // A QRect made from two points includes both corners: with base 1 the box covers x 1 to 101 and
  // y 310 to 571.
  p.fillRect(QRect(QPoint(base, 310), QPoint(base + 100, 571)), kBlack);
  p.setFont(heightFont("Small Fonts", 10));
  // Rows count from 1 and index the block directly, so pictures and tallies need at least 13
  // entries; entry 0 is not drawn.
  for (int r = 1; r <= 12; ++r) {
    const int y = lossRowY(r);
    int n = 0;
    for (int cls : block.pictures[static_cast<std::size_t>(r)]) {
      ++n;  // the first loss of a row stands just right of the tallies' box
      const int pic = game::ClassOf(cls).Picture;
      // With base 1 the first picture lands at 1 + 79 + 21 = 101 and the second at 122; with base
      // 400 they land at 500 and 521.
      const int x = base + 79 + 21 * n;
      // A unit's pictures lie 8 apart in the strip, and number 6 of its group is used: Picture 3
      // gives index 30. A two-cell unit adds index 38, the same place in the next group, drawn 21
      // pixels lower.
      p.drawImage(QRect(x, y, 21, 21), strips.Strip(StripId::Units, pic * 8 + 6));
      if (game::isTwoCell(cls)) p.drawImage(QRect(x, y + 21, 21, 21), strips.Strip(StripId::Units, pic * 8 + 14));
    }
    int slot = 1;
    p.setPen(tally);
    for (const engine::LossTally& t : block.tallies[static_cast<std::size_t>(r)]) {
      const QString s = QString("%1:%2").arg(QString::fromStdString(t.code)).arg(t.count);
      // Tallies stand 25 pixels apart, at 400, 425, 450 and 475 for base 400. drawText expects the
      // baseline, so adding the ascent puts the top of the text at y.
      p.drawText(base + 25 * (slot - 1), y + p.fontMetrics().ascent(), s);
      ++slot;
    }
  }
}

void EndOfMissionScreen::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), kBlack);
  if (!background_.isNull()) p.drawImage(3, 3, background_);
  if (summaryHidden_) return;
  if (contents_.flagNation >= 1 && contents_.flagNation <= 4)
    p.drawImage(370, 5, pictureStrips().Strip(StripId::Flags, contents_.flagNation - 1));
  if (contents_.showLosses) {
    p.setPen(QPen(kRed, 1));
    for (int r = 1; r <= 12; ++r)
      if (lossRowRuled(r)) p.drawLine(2, lossRowY(r) - 1, 797, lossRowY(r) - 1);
    paintLosses(p, contents_.lost, 1, kAqua);
    paintLosses(p, contents_.destroyed, 400, kRed);
    p.setPen(QPen(kRed, 1));
    p.drawLine(2, 573, 797, 573);
    p.setPen(kYellow);
    p.setFont(gameFont("Arial", static_cast<int>(std::lround(9 * fontScale())), true));
    p.drawText(101, 575 + p.fontMetrics().ascent(), Text::tr("LOST UNITS"));
    p.drawText(500, 575 + p.fontMetrics().ascent(), Text::tr("DESTROYED ENEMY UNITS"));
  }
  if (contents_.medal >= 0 && contents_.medal < static_cast<int>(medals_.size()))
    p.drawImage(362, 190, medals_[static_cast<std::size_t>(contents_.medal)]);
}

}  // namespace ui
