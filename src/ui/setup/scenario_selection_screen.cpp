#include "ui/app/language.h"
#include "ui/app/tr.h"
#include "ui/setup/scenario_selection_screen.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include "game/game_state.h"
#include "game/pack_zip.h"
#include "game/terrain.h"
#include "keelhaven_version.h"
#include "setup/scenario_selection.h"
#include "ui/app/settings.h"
#include "ui/app/fonts.h"
#include "ui/app/keyboard.h"
#include "ui/app/picture_strips.h"
#include "ui/auxiliary/screen_parts.h"
#include "ui/game/explain.h"
#include "ui/game/colours.h"

namespace ui {

// The rows arrive by value, so the caller's list keeps its full titles. 60 records come back as
// 56, and a title of 25 characters keeps 19.
std::vector<game::ScenarioListRow> selectionRows(std::vector<game::ScenarioListRow> rows) {
  if (rows.size() > kMaxListRows) rows.resize(kMaxListRows);
  for (auto& r : rows)
    if (r.Title.size() > 19) r.Title.resize(19);
  return rows;
}

// The width alone decides. 60 cells at 5 fill the 300 pixels exactly, 65 at 4 take 260, and 3 has
// room for up to 100.
int previewCellSize(int w) {
  if (w >= 66) return 3;
  if (w >= 61) return 4;
  return 5;
}

QImage mapPreview(const game::GameState& gs) {
  QImage img(300, 300, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, so it is filled before anything is drawn.
  img.fill(kBlack);
  QPainter p(&img);
  const int s = previewCellSize(gs.MapW);
  // Centres the map: 50 cells of 5 pixels take 250, which leaves a margin of 25 on each side.
  const int x0 = (300 - gs.MapW * s) / 2;
  const int y0 = (300 - gs.MapH * s) / 2;
  // The sea is one rectangle laid down first, which is why cells with terrain value 0 can be
  // skipped below.
  p.fillRect(x0, y0, gs.MapW * s, gs.MapH * s, kBlue);
  for (int x = 1; x <= gs.MapW; ++x) {
    for (int y = 1; y <= gs.MapH; ++y) {
      const std::uint16_t v = game::TerrainAt(gs, x, y);
      if (v == 0) continue;
      // Map cells count from 1 and pixels from 0, hence the subtraction.
      const QRect r(x0 + (x - 1) * s, y0 + (y - 1) * s, s, s);
      // The value's hundreds choose the drawing: 3905 gives 39, a navy cell with a yellow edge.
      const int k = v / 100;
      if (k == 37 || k == 39 || k == 38 || k == 40) {
        p.fillRect(r, (k == 37 || k == 39) ? kNavy : kRed);
        p.setPen(kYellow);
        p.setBrush(Qt::NoBrush);
        // A one-pixel outline covers one pixel more than its rectangle's size, so the rectangle
        // shrinks by one to stay inside the cell.
        p.drawRect(r.adjusted(0, 0, -1, -1));
      } else if (game::isLandCode(v)) {
        p.fillRect(r, kGreen);
      }
    }
  }
  p.setPen(kYellow);
  p.setFont(gameFont("Arial", scaledSize(11)));
  const QString size = QString("%1x%2").arg(gs.MapW).arg(gs.MapH);
  // The bounding box is relative to the text's baseline, so it is moved by the same point drawText
  // uses below. That puts the black plate exactly behind the letters.
  const QRect textBox = p.fontMetrics().boundingRect(size).translated(240, 280 + p.fontMetrics().ascent());
  p.fillRect(textBox.adjusted(-1, 0, 1, 0), kBlack);
  p.drawText(240, 280 + p.fontMetrics().ascent(), size);
  return img;
}

namespace {
// Returns the label it was given so that calls can be chained. The object name set here is what
// label() searches for.
QLabel* namedLabel(QLabel* l, const char* name) {
  l->setObjectName(name);
  return l;
}
}  // namespace

F04_SIDE::F04_SIDE(game::GameState& gs, QWidget* parent) : QWidget(parent), gs_(gs) {
  setFixedSize(800, 600);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kBlack);
  setPalette(pal);

  const QFont info = heightFont("Arial", 13, true);
  // The mode's name beside the heading, black on a light plate so it reads on the dark picture.
  LBtipIGRE_ = new QLabel(this);
  LBtipIGRE_->setObjectName("LBtipIGRE");
  LBtipIGRE_->setFont(heightFont("Courier New", 19, true));
  LBtipIGRE_->setAlignment(Qt::AlignCenter);
  LBtipIGRE_->setGeometry(180, 9, 150, 24);
  LBtipIGRE_->setStyleSheet("QLabel { background: silver; color: black; }");
  namedLabel(addLabel(this, Text::tr("SELECT GAME:"), 31, 12, info, kYellow), "Label2")
      ->setToolTip(Text::tr("GAME OBJECTIVE FOR SELECTED MISSION"));

  dg1_ = new QTableWidget(this);
  dg1_->setGeometry(27, 46, 278, 153);
  dg1_->setColumnCount(5);
  dg1_->horizontalHeader()->hide();
  dg1_->verticalHeader()->hide();
  dg1_->setShowGrid(false);
  dg1_->setSelectionBehavior(QAbstractItemView::SelectRows);
  dg1_->setSelectionMode(QAbstractItemView::SingleSelection);
  dg1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  dg1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  dg1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  dg1_->setFont(heightFont("Courier New", 16, true));
  // Row numbers 10 and up fill the 25-pixel column: shown whole, never cut to "...".
  dg1_->setTextElideMode(Qt::ElideNone);
  dg1_->setWordWrap(false);
  dg1_->setToolTip(Text::tr("SELECT GAME"));
  dg1_->setStyleSheet(
      "QTableWidget { background: black; color: yellow; border: 1px solid gray; outline: 0; }"
      "QTableWidget::item { padding-left: 2px; padding-top: 2px; border: 0px; }"
      "QTableWidget::item:selected { background: navy; color: yellow; padding-left: 2px; padding-top: 2px; border: "
      "0px; }"
      "QTableWidget::item:focus { border: 0px; }");
  dg1_->verticalHeader()->setMinimumSectionSize(0);
  dg1_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  dg1_->verticalHeader()->setDefaultSectionSize(24);
  dg1_->horizontalHeader()->setMinimumSectionSize(0);
  dg1_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // The row numbers stay in view: the list never scrolls sideways.
  connect(dg1_->horizontalScrollBar(), &QScrollBar::valueChanged, dg1_, [this](int v) {
    if (v != 0) dg1_->horizontalScrollBar()->setValue(0);
  });
  connect(dg1_, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
    if (QApplication::mouseButtons() != Qt::NoButton) return;  // the press itself selects
    moveCurrentRow(row);
  });
  setFocusProxy(dg1_);  // the keys move the list's current row
  connect(dg1_, &QTableWidget::cellPressed, this, [this](int row, int) { selectRow(row); });

  auto detail = [&](const char* name, const QString& text, int x, int y, const QFont* f = nullptr) {
    QLabel* l = namedLabel(addLabel(this, text, x, y, f ? *f : info, kYellow), name);
    details_.push_back(l);
    return l;
  };
  detail("lbOBJ1", Text::tr("OBJECTIVE:"), 25, 285);
  detail("lbCILJ1", "", 25, 303);
  detail("lbOBJ2", Text::tr("OBJECTIVE 2:"), 24, 320);
  detail("lbCILJ2", "", 24, 336);
  detail("lbTIME", Text::tr("TIME:"), 23, 352);
  detail("lbVREME", "", 117, 352)->setToolTip(Text::tr("NUMBER OF GAME TURNS FOR SELECTED MISSION"));
  detail("Label1", Text::tr("RESOURCE:"), 25, 378);
  detail("lbPARE", "", 117, 377)->setToolTip(Text::tr("AMOUNT OF PRODUCTION POINTS FOR SELECTED MISSION"));
  const QFont vs = heightFont("Arial", 19, true);
  detail("LbVS", "VS", 142, 218, &vs);
  detail("lbPC", Text::tr("PC"), 221, 253)->setToolTip(Text::tr("ENEMY SIDE"));
  detail("lbHUMAN", Text::tr("HUMAN"), 56, 254)->setToolTip(Text::tr("PLAYER SIDE"));
  IM1zastava_ = new QLabel(this);
  IM1zastava_->setGeometry(58, 216, 52, 33);
  IM2zastava_ = new QLabel(this);
  IM2zastava_->setGeometry(205, 216, 52, 33);

  const QFont buttons = heightFont("Arial", 13, true);
  SBtBACK_ = addFlatButton(this, Text::tr("BACK TO MENU"), 330, 560, 217, 33, buttons, kYellow);
  setEscapeButton(this, SBtBACK_);
  SBtNEXT_ = addFlatButton(this, Text::tr("START GAME"), 572, 560, 217, 33, buttons, kYellow);
  connect(SBtBACK_, &QPushButton::clicked, this, [this] { SBtBACKClick(); });
  connect(SBtNEXT_, &QPushButton::clicked, this, [this] { SBtNEXTClick(); });
  // ENHANCED: the computer plays the selected mission while the player watches.
  btWATCH_ = addFlatButton(this, Text::tr("WATCH"), 88, 560, 217, 33, buttons, kYellow);
  btWATCH_->setObjectName("btWATCH");
  btWATCH_->hide();
  connect(btWATCH_, &QPushButton::clicked, this, [this] { btWATCHClick(); });
}

bool F04_SIDE::watchShown() const { return !btWATCH_->isHidden(); }
bool F04_SIDE::watchEnabled() const { return watchShown() && btWATCH_->isEnabled(); }

void F04_SIDE::btWATCHClick() {
  if (!watchEnabled() || selectedIndex_ < 0) return;
  clickSound();
  if (onWatch) onWatch(rows_[static_cast<std::size_t>(selectedIndex_)].Number, gs_.DifficultyLevel);
}

// Gives null for an unknown name. text and shown allow for that, but fillInformation does not, so
// its names must match those in the constructor.
QLabel* F04_SIDE::label(const char* control) const { return findChild<QLabel*>(control); }
QString F04_SIDE::text(const char* control) const {
  QLabel* l = label(control);
  return l ? l->text() : QString();
}
// The flags have no object name and are asked through their members. isHidden reports the label's
// own setting, even while the window itself is not on screen.
bool F04_SIDE::shown(const char* control) const {
  if (std::string_view(control) == "IM2zastava") return !IM2zastava_->isHidden();
  if (std::string_view(control) == "IM1zastava") return !IM1zastava_->isHidden();
  QLabel* l = label(control);
  return l && !l->isHidden();
}
bool F04_SIDE::startEnabled() const { return SBtNEXT_->isEnabled(); }
// Takes grid rows, so row 1 is the first scenario. Cells that were never filled, such as those in
// column 1, give an empty string.
QString F04_SIDE::cellText(int row, int column) const {
  QTableWidgetItem* it = dg1_->item(row, column);
  return it ? it->text() : QString();
}

void F04_SIDE::prepareForMode(int gameMode) {
  SBtNEXT_->setEnabled(false);
  const bool details = gameMode != game::Campaign;
  for (QLabel* l : details_) l->setVisible(details);
  // The other flag is left alone because a campaign shows the player's side too.
  IM2zastava_->setVisible(details);
}

void F04_SIDE::buildList() {
  rows_.clear();
  packs_.clear();
  gs_.paths.setOverlay(nullptr);
  try {
    rows_ = selectionRows(game::ListScenarios(gs_, gs_.TIP_IGRE));
  } catch (const game::DataFileError& e) {
    flowMessage(this, QString::fromStdString(e.what()));
  }
  packOfRow_.assign(rows_.size(), -1);
  if (enhanced()) addPackRows();
  QSignalBlocker block(dg1_);
  dg1_->clear();
  dg1_->setRowCount(static_cast<int>(rows_.size()) + 1);
  const int widths[5] = {25, 0, 0, 250, 0};
  for (int c = 0; c < 5; ++c) dg1_->setColumnWidth(c, widths[c]);
  dg1_->setRowHeight(0, 1);
  // The header row is one pixel high: its captions are kept but not drawn.
  for (auto [column, caption] : {std::pair{3, Text::tr("Name")}, std::pair{4, Text::tr("Res.")}}) {
    auto* head = new QTableWidgetItem(caption);
    head->setForeground(Qt::transparent);
    head->setFlags(Qt::NoItemFlags);
    dg1_->setItem(0, column, head);
  }
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const int r = static_cast<int>(i) + 1;
    auto* num = new QTableWidgetItem(QString::number(r));
    num->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    dg1_->setItem(r, 0, num);
    auto* title = new QTableWidgetItem(scenarioTitle(gs_.paths.root(), rows_[i].Title));
    title->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
    dg1_->setItem(r, 3, title);
    if (packOfRow_[i] >= 0) {
      // A pack's row names its pack; a broken pack's one row is greyed with its first fault.
      const game::Pack& pack = packs_[static_cast<std::size_t>(packOfRow_[i])];
      if (pack.usable) {
        title->setText(title->text() + " - " + QString::fromStdString(pack.info.title));
        title->setToolTip(QString::fromStdString(pack.info.title + " (" + pack.dir.string() + ")"));
      } else {
        title->setForeground(Qt::gray);
        title->setFlags(Qt::NoItemFlags);
        num->setForeground(Qt::gray);
        num->setFlags(Qt::NoItemFlags);
        title->setToolTip(QString::fromStdString(pack.firstProblem()));
      }
    }
  }
  current_.setRowCount(static_cast<int>(rows_.size()));
}

void F04_SIDE::open() {
  SBtNEXT_->setEnabled(false);
  btWATCH_->setVisible(enhanced());
  btWATCH_->setEnabled(false);
  selectedIndex_ = -1;
  gs_.PlayerNation = 1;
  gs_.EnemyNation = 2;
  // Two players at this screen: the enemy side is a person too.
  if (QLabel* pc = findChild<QLabel*>("lbPC")) {
    const bool person = gs_.side2 == game::GameState::Controller::Person;
    // HUMAN is wider than PC: centred under the flag as PC is.
    if (!pc->property("pcGeometry").isValid()) pc->setProperty("pcGeometry", pc->geometry());
    pc->setText(person ? Text::tr("HUMAN") : Text::tr("PC"));
    pc->setGeometry(pc->property("pcGeometry").toRect());
    if (person) {
      pc->adjustSize();
      pc->move(205 + (52 - pc->width()) / 2, pc->y());
    }
  }
  LBtipIGRE_->setText(gs_.TIP_IGRE == game::DeathMatch      ? Text::tr("DEATH MATCH:")
                      : gs_.TIP_IGRE == game::SingleMission ? Text::tr("MISSION:")
                                                            : Text::tr("CAMPAIGN:"));
  if (gs_.TIP_IGRE == game::Campaign) IM1zastava_->clear();
  preview_ = QImage();
  // Activation: the first row becomes current, which selects it when another was.
  moveCurrentRow(1);
  update();
}

// The tracker decides whether the move counts, and the grid is then set to agree with it. Moving
// up from row 1 asks for row 0, which is refused, and the highlight returns to row 1.
void F04_SIDE::moveCurrentRow(int row) {
  const int chosen = current_.moveTo(row);
  {
    QSignalBlocker block(dg1_);
    if (current_.current() >= 1) dg1_->setCurrentCell(current_.current(), 0);
  }
  if (chosen) selectRow(chosen);
}

void F04_SIDE::selectRow(int row) {
  if (row < 1 || row > rowCount()) return;
  current_.moveTo(row);
  if (dg1_->currentRow() != row) {
    QSignalBlocker block(dg1_);
    dg1_->setCurrentCell(row, 0);
  }
  const game::ScenarioListRow& r = rows_[static_cast<std::size_t>(row - 1)];
  const int pack = packOfRow_[static_cast<std::size_t>(row - 1)];
  selectedIndex_ = -1;
  btWATCH_->setEnabled(false);
  if (pack >= 0 && !packs_[static_cast<std::size_t>(pack)].usable) {
    // Nothing to start: the row says what is wrong where the objective would stand.
    SBtNEXT_->setEnabled(false);
    setLabelText(label("lbCILJ1"), QString::fromStdString(packs_[static_cast<std::size_t>(pack)].firstProblem()));
    setLabelText(label("lbCILJ2"), "");
    return;
  }
  // A pack's row reads its pack's catalogue, forces and maps; the game's own rows the data folder's.
  if (pack >= 0)
    game::usePack(gs_.paths, packs_[static_cast<std::size_t>(pack)]);
  else
    gs_.paths.setOverlay(nullptr);
  try {
    setup::selectScenarioRow(gs_, r);
  } catch (const game::DataFileError& e) {
    flowMessage(this, QString::fromStdString(e.what()));
    return;
  }
  const PictureStrips& strips = pictureStrips();
  IM1zastava_->setPixmap(QPixmap::fromImage(strips.Strip(StripId::Flags, gs_.PlayerNation - 1)));
  if (gs_.TIP_IGRE != game::Campaign) {
    IM2zastava_->setPixmap(QPixmap::fromImage(strips.Strip(StripId::Flags, gs_.EnemyNation - 1)));
    preview_ = mapPreview(gs_);
    fillInformation();
  }
  SBtNEXT_->setEnabled(true);
  // The scripted player plays any mission, a pack's with its pack in use, and a campaign to its end.
  selectedIndex_ = row - 1;
  btWATCH_->setEnabled(true);
  update();
}

void F04_SIDE::addPackRows() {
  // Zips dropped into the packs folder are checked and unpacked first; a refused one is a broken row.
  for (const auto& [zipName, why] : game::installDroppedZips(gs_.paths, KEELHAVEN_VERSION)) {
    game::Pack refused;
    refused.info.title = "REFUSED PACK";
    refused.problems.push_back({"", 0, "", 0, why});
    packs_.push_back(refused);
  }
  for (game::Pack& p : game::readInstalledPacks(gs_.paths, KEELHAVEN_VERSION)) packs_.push_back(std::move(p));
  for (std::size_t i = 0; i < packs_.size(); ++i) {
    const game::Pack& pack = packs_[i];
    if (!pack.usable) {
      game::ScenarioListRow broken;
      broken.Title =
          (pack.info.title.empty() ? pack.dir.filename().string() : pack.info.title) + ": " + pack.firstProblem();
      rows_.push_back(broken);
      packOfRow_.push_back(static_cast<int>(i));
      continue;
    }
    game::DataPaths paths = gs_.paths;
    game::usePack(paths, pack);
    auto probe = std::make_unique<game::GameState>();
    probe->paths = paths;
    for (game::ScenarioListRow& row : game::ListScenarios(*probe, gs_.TIP_IGRE)) {
      if (row.Title.size() > 19) row.Title.resize(19);
      rows_.push_back(row);
      packOfRow_.push_back(static_cast<int>(i));
    }
  }
}

void F04_SIDE::fillInformation() {
  const game::ScenarioRecord& s = gs_.scenario;
  setLabelText(label("lbPARE"), QString("%1 PP").arg(gs_.PARE_JA));
  setLabelText(label("lbOBJ2"), "");
  label("LbVS")->show();
  label("lbTIME")->show();
  setLabelText(label("lbCILJ1"), rulesText(game::objectiveText(s.Objective1, s.Region)));
  setLabelText(label("lbCILJ2"), rulesText(game::objectiveText(s.Objective2, s.Region)));
  // ENHANCED gives every victory level, not the victory level's turn alone.
  setLabelText(label("lbVREME"),
               rulesText(enhanced() ? victoryLevelsLine(s.Objective1) : game::objectiveTimeText(s.Objective1)));
}

void F04_SIDE::SBtNEXTClick() {
  // Covers direct calls, which a disabled button does not stop.
  if (!SBtNEXT_->isEnabled()) return;
  clickSound();
  if (onClose) onClose(true);
}

void F04_SIDE::SBtBACKClick() {
  clickSound();
  // Runs before onClose, so when another row was current, the first scenario is the one left in
  // the game state.
  moveCurrentRow(1);
  if (onClose) onClose(false);
}

void F04_SIDE::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), kBlack);
  const QImage& back =
      keptPicture(gs_.paths, gs_.TIP_IGRE == game::Campaign ? "\\BMP\\MENI\\GOTOVnos.BMP" : "\\BMP\\MENI\\TIRP.BMP");
  if (!back.isNull()) p.drawImage(0, 0, back);
  if (gs_.TIP_IGRE != game::Campaign && !preview_.isNull()) p.drawImage(446, 19, preview_);
}

}  // namespace ui
