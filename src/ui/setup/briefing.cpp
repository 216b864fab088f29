#include "ui/app/tr.h"
#include "ui/setup/briefing.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>

#include "game/game_state.h"
#include "game/pack.h"
#include "game/scenario.h"
#include "mission/mission.h"
#include "setup/mission_setup.h"
#include "ui/app/settings.h"
#include "ui/game/explain.h"
#include "ui/app/fonts.h"
#include "ui/app/keyboard.h"
#include "ui/app/logging.h"
#include "ui/app/picture_strips.h"
#include "ui/app/recording.h"
#include "ui/app/language.h"
#include "ui/app/screen_flow.h"
#include "ui/auxiliary/screen_parts.h"
#include "ui/game/game_window.h"
#include "ui/game/colours.h"

namespace ui {

BriefingTexts briefingTexts(const game::GameState& gs, bool loaded) {
  const game::ScenarioRecord& s = gs.scenario;
  BriefingTexts t;
  t.title = s.Title.str();
  t.objective1 = game::objectiveText(s.Objective1, s.Region);
  t.objective2 = game::objectiveText(s.Objective2, s.Region);
  if (t.objective2.empty()) {
    t.objective1Caption = "OBJECTIVE: ";
  } else {
    t.objective1Caption = "OBJECTIVE 1: ";
    t.objective2Caption = "OBJECTIVE 2: ";
  }
  const std::string unit = game::objectiveUnitWord(s.Objective1.Type);
  t.thresholds = {std::to_string(s.Objective1.Major) + unit, std::to_string(s.Objective1.Victory) + unit,
                  std::to_string(s.Objective1.Minor) + unit};
  // ENHANCED: an objective without levels says what counts instead of bare numbers.
  if (enhanced() && !objectiveHasLevels(s.Objective1))
    t.thresholds = {"NO LEVEL", std::to_string(s.Objective1.Turns) + " TURNS", "ENDS FROM THE HQ"};
  t.thresholdColour = gs.PlayerNation == 4 ? game::Colour::Yellow : game::Colour::Red;
  t.turn = (gs.GVREME == 0 ? std::string("1") : std::to_string(gs.GVREME)) + ". TURN";
  if (loaded && gs.GVREME > 0 && enhanced()) t.turn = std::to_string(gs.GVREME + 1) + ". TURN";
  const game::RestrictionLines r = game::briefingRestriction(s.Restriction, t.title);
  t.restriction1 = r.heading;
  t.restriction2 = r.consequence;
  t.productionPoints = std::to_string(gs.PARE_JA) + " PP";
  t.level = game::difficultyName(gs.DifficultyLevel);
  if (enhanced() && !loaded && gs.GVREME <= 1) t.lastReported = lastReportedLine(gs);
  t.showCampaignScore = gs.TIP_IGRE == game::Campaign;
  if (t.showCampaignScore) t.campaignScore = "Current Campaign Score: " + std::to_string(gs.campaign.CampaignScore);
  return t;
}

std::string campaignNameLine(const game::GameState& gs) {
  if (gs.TIP_IGRE == game::DeathMatch) return "DEATH MATCH";
  if (gs.TIP_IGRE == game::Campaign) return gs.campaign.CampaignName.str();
  // A single mission has no such line; activate hides the label in that case.
  return {};
}

std::array<int, 16> campaignMedalSlots(const game::GameState& gs) {
  std::array<int, 16> slots{};
  // -1 means no medal. Slot 0 keeps it for good, as missions are counted from 1 to 15.
  slots.fill(-1);
  for (int k = 1; k <= 15; ++k) {
    const int r = gs.campaign.CampaignResults[static_cast<std::size_t>(k)].result;
    // Turns the result round into a picture index: 1 gives 2, 2 gives 1 and 3 gives 0. Other
    // results leave the slot at -1.
    if (r >= 1 && r <= 3) slots[static_cast<std::size_t>(k)] = 3 - r;
  }
  return slots;
}

// Five medals to a row, three rows, with k from 1 to 15. For k = 7, i and j are both 2, which
// gives x = 37 + 24 = 61 and y = 160 + 33 = 193. The steps of 24 and 33 leave 2 pixels between
// pictures of 22 by 31.
QRect campaignMedalRect(int k) {
  const int i = (k - 1) % 5 + 1;
  const int j = (k - 1) / 5 + 1;
  return QRect(37 + 24 * (i - 1), 160 + 33 * (j - 1), 22, 31);
}

namespace {

QLabel* named(QLabel* l, const char* name, const char* hint = nullptr) {
  l->setObjectName(name);
  if (hint) l->setToolTip(Text::tr(hint));
  return l;
}

// " close help ": a label that acts as a button.
class ClickLabel : public QLabel {
 public:
  ClickLabel(const QString& text, QWidget* parent, std::function<void()> click)
      : QLabel(text, parent), click_(std::move(click)) {
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  // Acts on the press, with whichever mouse button, and does not wait for the release.
  void mousePressEvent(QMouseEvent*) override {
    if (click_) click_();
  }

 private:
  std::function<void()> click_;
};

}  // namespace

bool& F08_UVOD::HelpPanel() {
  // One flag for the whole run of the program, not one per screen. Returning a reference lets
  // closeHelpClick write it, and activate reads it at the next opening.
  static bool on = true;
  return on;
}

F08_UVOD::F08_UVOD(game::GameState& gs, QWidget* parent) : QWidget(parent), gs_(gs) {
  setFixedSize(800, 600);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kGrey);
  setPalette(pal);

  const QFont cap = heightFont("Arial", 13, true);
  const QFont val = heightFont("Arial", 13, true);
  QFont goal = heightFont("Arial", 15, true);
  goal.setUnderline(true);
  QFont under = val;
  under.setUnderline(true);

  named(addLabel(this, Text::tr("MISSION:"), 276, 14, cap, kBlack), "LBtxSCEN",
        QT_TRANSLATE_NOOP("Text", "NAME OF THE CURRENT MISSION"));
  named(addLabel(this, "", 275, 28, heightFont("Arial", 16, true), kRed), "LbIMEsc",
        QT_TRANSLATE_NOOP("Text", "NAME OF THE CURRENT MISSION"));
  named(addLabel(this, "", 21, 13, heightFont("Arial", 19, true), kRed), "LbIMEkamp",
        QT_TRANSLATE_NOOP("Text", "NAME OF THE CURRENT CAMPAIGN"));
  auto* flag =
      named(addLabel(this, "", 21, 40, cap, kBlack, 52, 33), "IMzastava", QT_TRANSLATE_NOOP("Text", "PLAYER SIDE"));
  flag->setScaledContents(true);
  named(addLabel(this, "", 276, 65, cap, kBlack), "LBtextOBJ1", QT_TRANSLATE_NOOP("Text", "MISSION GOAL "));
  named(addLabel(this, "", 275, 81, goal, kRed), "lbCILJ1", QT_TRANSLATE_NOOP("Text", "MISSION GOAL "));
  named(addLabel(this, "", 317, 91, cap, kBlack), "LBtextOBJ2");
  named(addLabel(this, "", 316, 107, under, kRed), "lbCILJ2");
  const char* vc = QT_TRANSLATE_NOOP("Text", "VICTORY CONDITIONS FOR CURRENT MISSION");
  named(addLabel(this, Text::tr("MAJOR VICTORY"), 525, 16, cap, kBlack), "Label1", vc);
  named(addLabel(this, "", 644, 16, val, kRed), "lbT1", vc);
  named(addLabel(this, Text::tr("VICTORY"), 526, 39, cap, kBlack), "Label2", vc);
  named(addLabel(this, "", 645, 39, val, kRed), "lbT2", vc);
  named(addLabel(this, Text::tr("MINOR VICTORY"), 526, 61, cap, kBlack), "Label3", vc);
  named(addLabel(this, "", 645, 61, val, kRed), "lbT3", vc);
  const char* rh = QT_TRANSLATE_NOOP("Text", "RESTRICTION FOR PURCHASING NEW UNITS");
  named(addLabel(this, Text::tr("RESTRICTION:"), 276, 123, cap, kBlack), "lbTXrest", rh);
  named(addLabel(this, "", 277, 138, under, kRed), "lbREST1", rh);
  named(addLabel(this, "", 277, 151, under, kRed), "lbREST2", rh);
  named(addLabel(this, Text::tr("PRODUCTION POINTS:"), 276, 176, cap, kBlack), "Label20",
        QT_TRANSLATE_NOOP("Text", "NUMBER OF PRODUCTION POINTS"));
  named(addLabel(this, "", 424, 176, val, kRed), "lbPP", QT_TRANSLATE_NOOP("Text", "NUMBER OF PRODUCTION POINTS"));
  // Two lines at most between the points and the level, for a mission of many groups.
  named(addLabel(this, "", 276, 199, cap, kBlack, 514, 34), "lbREPORTED",
        QT_TRANSLATE_NOOP("Text", "WHERE THE SHIPS OF THE OBJECTIVE WERE REPORTED"))
      ->setWordWrap(true);
  named(addLabel(this, Text::tr("LEVEL:"), 276, 235, cap, kBlack), "LBLEVtext", QT_TRANSLATE_NOOP("Text", "Level"));
  named(addLabel(this, "", 331, 235, val, kRed), "lbLEV", QT_TRANSLATE_NOOP("Text", "Level"));
  named(addLabel(this, "", 21, 124, cap, kBlack), "lbKSC",
        QT_TRANSLATE_NOOP("Text", "SALDO OF ALL PREVIOUS MISSION SCORES IN CURRENT CAMPAIGN"));
  named(addLabel(this, "", 21, 141, val, kRed), "LBvreme");

  const QFont bf = heightFont("Arial", 16, true);
  SBTproduct_ = addFlatButton(this, Text::tr("PURCHASE"), 680, 436, 105, 39, bf, kRed);
  SBTproduct_->setToolTip(Text::tr("PURCHASE NEW UNITS"));
  sbtTUTOR_ = addFlatButton(this, Text::tr("TUTORIAL"), 680, 492, 105, 38, bf, kRed);
  // ENHANCED: a pack's own help page, for a mission of a pack that has one.
  packHelp_ = addFlatButton(this, Text::tr("PACK HELP"), 680, 380, 105, 39, bf, kRed);
  packHelp_->setObjectName("packHelp");
  packHelp_->hide();
  connect(packHelp_, &QPushButton::clicked, this, [this] {
    if (auto page = game::packFileInUse(gs_.paths, game::PackFileKind::Help))
      openHelpPage(this, QString::fromStdString(page->string()));
  });
  SBTok_ = addButton(this, Text::tr("OK"), 680, 546, 105, 33, bf, kRed);
  setEscapeButton(this, SBTok_);
  SBTok_->setToolTip(Text::tr("TO THE GAME WINDOW"));
  connect(SBTproduct_, &QPushButton::clicked, this, [this] { SBTproductClick(); });
  connect(sbtTUTOR_, &QPushButton::clicked, this, [this] { sbtTUTORClick(); });
  connect(SBTok_, &QPushButton::clicked, this, [this] { SBTokClick(); });

  pnHELP_ = new QWidget(this);
  pnHELP_->setObjectName("pnHELP");
  pnHELP_->setGeometry(2, 407, 255, 189);
  pnHELP_->setAutoFillBackground(true);
  QPalette hp = pnHELP_->palette();
  hp.setColor(QPalette::Window, kGrey);
  pnHELP_->setPalette(hp);
  const QFont hf = gameFont("Arial", 8, true);
  auto onColour = [&](const QString& text, int x, int y, const QColor& back) {
    auto* l = new QLabel(text, pnHELP_);
    l->setFont(hf);
    l->setStyleSheet(QString("QLabel { background: %1; color: yellow; }").arg(back.name()));
    l->adjustSize();
    l->move(x, y);
    return l;
  };
  // What a mouse action does stands right of it, never under a wide action's caption.
  auto plain = [&](const QString& text, int x, int y, const QLabel* action = nullptr) {
    if (action) x = std::max(x, action->x() + action->width() + 4);
    return addLabel(pnHELP_, text, x, y, hf, kYellow);
  };
  QLabel* qh = onColour(Text::tr(" QUICK HELP "), 0, 2, kGreen);
  qh->move(255 - qh->width() - 2, 2);
  onColour(Text::tr(" MOVE UNIT "), 4, 16, kRed);
  plain(Text::tr("to select unit"), 90, 32, onColour(Text::tr(" LEFTCLICK "), 8, 32, kBlue));
  plain(Text::tr("to select destination"), 90, 47, onColour(Text::tr(" RIGHTCLICK "), 8, 47, kBlue));
  onColour(Text::tr(" FIRE "), 4, 66, kRed);
  plain(Text::tr("to select target and fire"), 90, 82, onColour(Text::tr(" RIGHTCLICK "), 8, 82, kBlue));
  onColour(Text::tr(" GROUP MOVE "), 4, 101, kRed);
  plain(Text::tr("to select area (rectangle)"), 90, 117, onColour(Text::tr(" DRAG (LEFTCLICK)"), 8, 117, kBlue));
  plain(Text::tr("( All units in area are ready for move )"), 8, 133);
  plain(Text::tr("to select destination"), 90, 149, onColour(Text::tr(" RIGHTCLICK "), 8, 149, kBlue));
  auto* close = new ClickLabel(Text::tr(" close help "), pnHELP_, [this] { closeHelpClick(); });
  close->setObjectName("closeHelp");
  close->setFont(hf);
  close->setStyleSheet("QLabel { background: navy; color: yellow; }");
  close->adjustSize();
  close->move(255 - close->width() - 2, 189 - close->height() - 2);
}

// Null when no label has that name. text() and colour() answer with an empty string and an invalid
// colour then, while activate and fillTexts use the pointer as it is.
QLabel* F08_UVOD::label(const char* control) const { return findChild<QLabel*>(control); }
QString F08_UVOD::text(const char* control) const {
  QLabel* l = label(control);
  return l ? l->text() : QString();
}
bool F08_UVOD::shown(const char* control) const {
  const std::string_view c(control);
  // The button and the panel are not labels, so label() would not find them. isHidden asks about
  // the control's own state, so the answer holds even while the whole screen is not on display.
  if (c == "SBTproduct") return !SBTproduct_->isHidden();
  if (c == "pnHELP") return !pnHELP_->isHidden();
  QLabel* l = label(control);
  return l && !l->isHidden();
}
QColor F08_UVOD::colour(const char* control) const {
  QLabel* l = label(control);
  return l ? l->palette().color(QPalette::WindowText) : QColor();
}

void F08_UVOD::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (e->spontaneous()) return;
  ScreenHost* host = screenFlow().host();
  QWidget* before = host ? host->currentScreen() : nullptr;
  if (before && before != this && before != screenFlow().screen("purchase") &&
      before != screenFlow().screen("tutorial"))
    openedFrom_ = before;
  activate();
}

void F08_UVOD::activate() {
  loading_ = true;
  repaint();
  gs_.MissionOver = 0;
  if (auto* game = qobject_cast<GameWindow*>(screenFlow().screen("game"))) game->setHQEnabled(true);
  const std::string camp = campaignNameLine(gs_);
  label("LbIMEkamp")->setVisible(gs_.TIP_IGRE != game::SingleMission);
  setLabelText(label("LbIMEkamp"), rulesText(camp));
  const bool canPurchase = screenFlow().screen("purchase") != nullptr;
  const bool canTutor = screenFlow().screen("tutorial") != nullptr;
  sbtTUTOR_->setEnabled(canTutor);
  packHelp_->setVisible(enhanced() && game::packFileInUse(gs_.paths, game::PackFileKind::Help).has_value());
  if (loadedGame_) {
    SBTproduct_->hide();
    fillTexts();
  } else {
    SBTproduct_->show();
    SBTproduct_->setEnabled(canPurchase);
    if (gs_.GVREME != 0) {
      fillTexts();
    } else if (gs_.SetupDone == 0) {
      if (beforeSetup) beforeSetup();
      // Every mission starts from a seed of its own, drawn from the game's
      // generator, so its replay can start it again.
      const std::optional<std::uint64_t> seed =
          screenFlow().missionSeed ? screenFlow().missionSeed(gs_) : std::optional(mission::drawSeed(gs_.rng));
      const mission::Outcome started = mission::setUp(gs_, seed);
      logDataErrors(started.report.dataErrors);
      if (!started.ok) {
        qCWarning(lcData).noquote() << "cannot set up the mission:" << QString::fromStdString(started.problem);
        loading_ = false;
        flowMessage(this,
                    QString(Text::tr("Cannot set up the mission:\n%1")).arg(QString::fromStdString(started.problem)));
        // Leave once this screen has finished opening.
        QTimer::singleShot(0, this, [this] {
          if (onSetupFailed) onSetupFailed();
        });
        return;
      }
      // A new game's first mission starts the replay; a campaign's later
      // missions go on in the one it started.
      if (gs_.TIP_IGRE != game::Campaign || gs_.campaign.CampaignMission <= 1)
        startRecording(gs_, started.seed);
      fillTexts();
    } else {
      // Back from the purchase screen before the first turn: the mission stays
      // as it was set up, but the points show what is left after the purchase.
      setLabelText(label("lbPP"), QString::fromStdString(briefingTexts(gs_).productionPoints));
    }
  }
  pnHELP_->setVisible(HelpPanel());
  medals_ = medalPictures(gs_.paths);
  if (gs_.PlayerNation >= 1 && gs_.PlayerNation <= 4)
    label("IMzastava")->setPixmap(QPixmap::fromImage(pictureStrips().Strip(StripId::Flags, gs_.PlayerNation - 1)));
  loading_ = false;
  update();
}

void F08_UVOD::fillTexts() {
  const BriefingTexts t = briefingTexts(gs_, loadedGame_);
  auto set = [this](const char* name, const std::string& s) { setLabelText(label(name), rulesText(s)); };
  setLabelText(label("LbIMEsc"), scenarioTitle(gs_.paths.root(), t.title));
  set("LBtextOBJ1", t.objective1Caption);
  set("LBtextOBJ2", t.objective2Caption);
  set("lbCILJ1", t.objective1);
  set("lbCILJ2", t.objective2);
  set("lbT1", t.thresholds[0]);
  set("lbT2", t.thresholds[1]);
  set("lbT3", t.thresholds[2]);
  for (const char* n : {"lbT1", "lbT2", "lbT3"}) {
    setLabelColour(label(n), toQColor(t.thresholdColour));
    setHalo(label(n), toQColor(t.thresholdColour));
  }
  set("LBvreme", t.turn);
  set("lbREST1", t.restriction1);
  set("lbREST2", t.restriction2);
  set("lbPP", t.productionPoints);
  set("lbLEV", t.level);
  set("lbREPORTED", t.lastReported);
  label("lbREPORTED")->setVisible(!t.lastReported.empty());
  set("lbKSC", t.campaignScore);
  label("lbKSC")->setVisible(t.showCampaignScore);
}

void F08_UVOD::SBTokClick() {
  clickSound();
  Next next = Next::Back;
  // A loaded game's mark is spent by this OK, also when the game was saved
  // before its first turn and the picture comes first.
  if (gs_.GVREME == 0)
    next = Next::Picture;
  else if (loadedGame_)
    next = Next::Game;
  loadedGame_ = false;
  if (onOk) onOk(next);
}

void F08_UVOD::SBTproductClick() {
  clickSound();
  // On return showEvent runs activate again, which before the first turn renews only the
  // production points.
  screenFlow().show("purchase");
}

void F08_UVOD::sbtTUTORClick() {
  clickSound();
  screenFlow().show("tutorial");
}

void F08_UVOD::closeHelpClick() {
  clickSound();
  pnHELP_->hide();
  // Hiding affects this panel now; the flag keeps activate from showing it again.
  HelpPanel() = false;
}

void F08_UVOD::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), kGrey);
  if (loading_) {
    p.setFont(heightFont("Arial", 15, true));
    p.setPen(kYellow);
    p.drawText(350, 290 + p.fontMetrics().ascent(), "L O A D I N G");
    return;
  }
  static const char* pictures[] = {"\\BMP\\MENI\\GOTOVUSA.JPG", "\\BMP\\MENI\\GOTOVSCHAR.JPG",
                                   "\\BMP\\MENI\\GOTOVENG.JPG", "\\BMP\\MENI\\GOTOVJAPAN.JPG"};
  if (gs_.PlayerNation >= 1 && gs_.PlayerNation <= 4) {
    const QImage& back = keptPicture(gs_.paths, pictures[gs_.PlayerNation - 1]);
    if (!back.isNull()) p.drawImage(2, 4, back);
  }
  p.drawImage(QRect(QPoint(16, 80), QPoint(78, 125)), keptPicture(gs_.paths, "\\BMP\\MENI\\ZNAK.BMP", true));
  if (gs_.TIP_IGRE == game::Campaign) {
    const std::array<int, 16> slots = campaignMedalSlots(gs_);
    for (int k = 1; k <= 15; ++k)
      if (slots[static_cast<std::size_t>(k)] >= 0)
        drawMedal(p, medals_, slots[static_cast<std::size_t>(k)], campaignMedalRect(k));
  }
}

}  // namespace ui
