#include "ui/editor/editor_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>

#include <map>

#include "game/data_paths.h"
#include "game/map_file.h"
#include "game/game_state.h"
#include "game/scenario.h"
#include "game/unit_class.h"
#include "keelhaven_version.h"
#include "mission/autoplayer.h"
#include "ui/auxiliary/screen_parts.h"
#include "ui/game/colours.h"

namespace ui::editor {

namespace {

constexpr int kCanvas = 480;  // the map's square on the left
constexpr const char* kAutosaveName = ".editor-autosave";

const char* const kNations[] = {"UNITED STATES", "GERMANY", "GREAT BRITAIN", "JAPAN"};

QString classCaption(int c) {
  const game::UnitClass& u = game::ClassOf(c);
  return QString("%1 %2 (%3 PP)").arg(c).arg(QString::fromStdString(u.Name.str())).arg(u.Price);
}

QSpinBox* spin(QWidget* parent, int x, int y, int lo, int hi, const QFont& f) {
  auto* s = new QSpinBox(parent);
  s->setRange(lo, hi);
  s->setGeometry(x, y, 52, 20);
  s->setFont(f);
  return s;
}

}  // namespace

EditorWindow::EditorWindow(game::GameState& gs, std::filesystem::path packDir, QWidget* parent)
    : QWidget(parent), gs_(gs), dir_(std::move(packDir)) {
  game::FillCatalogue();
  setFixedSize(800, 600);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kBlack);
  setPalette(pal);
  setMouseTracking(false);

  std::string problem;
  if (std::filesystem::exists(dir_ / "pack.json"))
    doc_.load(dir_, &problem);
  else
    doc_.info.name = dir_.filename().string();
  // An autosave newer than the pack's files is the work of a session that did not end with SAVE.
  if (auto kept = game::readWholeFile(dir_ / kAutosaveName)) doc_.restore(*kept);

  const QFont small = heightFont("Arial", 11, true);
  const QFont buttons = heightFont("Arial", 12, true);
  const int rx = 496;
  addLabel(this, "MAP EDITOR", rx, 4, heightFont("Arial", 15, true), kYellow);
  struct Def {
    const char* caption;
    int x, y, w;
    std::function<void()> click;
  };
  const Def defs[] = {
      {"SEA", rx, 26, 48, [this] { setTool(Tool::Sea); }},
      {"LAND", rx + 50, 26, 48, [this] { setTool(Tool::Land); }},
      {"1", rx + 100, 26, 28, [this] { setBrush(1); }},
      {"3", rx + 130, 26, 28, [this] { setBrush(3); }},
      {"5", rx + 160, 26, 28, [this] { setBrush(5); }},
      {"MAJOR PORT", rx, 50, 98,
       [this] {
         setTool(Tool::Port);
         setPortCode(portCode_ == 1 ? 2 : 1);
       }},
      {"PORT", rx + 100, 50, 58,
       [this] {
         setTool(Tool::Port);
         setPortCode(portCode_ == 3 ? 4 : 3);
       }},
      {"NO PORT", rx + 160, 50, 72, [this] { setTool(Tool::NoPort); }},
      {"AUTO ZONES", rx, 74, 120, [this] { autoZonesClicked(); }},
      {"UNDO", rx + 122, 74, 72, [this] { undo(); }},
      {"REDO", rx + 196, 74, 72, [this] { redo(); }},
      {"ENTRY HUMAN", rx, 98, 106, [this] { setTool(Tool::PlayerEntry); }},
      {"ENTRY PC", rx + 108, 98, 80, [this] { setTool(Tool::ComputerEntry); }},
      {"FIXED SHIP", rx + 190, 98, 96, [this] { setTool(Tool::Fixed); }},
      {"SAVE", rx, 568, 64, [this] { saveClicked(); }},
      {"PLAY THIS", rx + 66, 568, 84,
       [this] {
         if (saveClicked() && onPlay) onPlay(dir_);
       }},
      {"BALANCE", rx + 152, 568, 72, [this] { setLabelText(status_, balance()); }},
      {"CLOSE", rx + 226, 568, 70, [this] { close(); }},
  };
  for (const Def& d : defs) {
    QPushButton* b = addFlatButton(this, d.caption, d.x, d.y, d.w, 22, buttons, kYellow);
    b->setObjectName(QString("ed_") + d.caption);
    auto click = d.click;
    connect(b, &QPushButton::clicked, this, [click] {
      clickSound();
      click();
    });
  }
  mapSize_ = new QComboBox(this);
  mapSize_->setGeometry(rx + 190, 26, 60, 20);
  mapSize_->setFont(small);
  for (int s : mapSizes()) mapSize_->addItem(QString::number(s), s);
  // OPEN: a shipped map, or one of this pack, as the start of the pack's map.
  auto* openMap = new QComboBox(this);
  openMap->setObjectName("ed_maps");
  openMap->setGeometry(rx + 234, 50, 62, 20);
  openMap->setFont(small);
  for (int n = 1; n <= 999; ++n)
    if (gs_.paths.resolve(game::mapPath(n))) openMap->addItem(QString::number(n), n);
  openMap->setToolTip("OPEN a map");
  connect(openMap, &QComboBox::activated, this, [this, openMap](int index) {
    const int n = openMap->itemData(index).toInt();
    auto text = gs_.paths.read(game::mapPath(n));
    std::string problem;
    beginEdit();
    if (!text || !doc_.loadMap(*text, &problem)) {
      undo_.pop_back();
      setLabelText(status_, QString::fromStdString("Map " + std::to_string(n) + " cannot be opened: " + problem));
      return;
    }
    setLabelText(status_, QString("Map %1 opened as the pack's map %2").arg(n).arg(doc_.mapNumber));
    edited();
  });
  QPushButton* newMapButton = addFlatButton(this, "NEW", rx + 252, 26, 44, 22, buttons, kYellow);
  connect(newMapButton, &QPushButton::clicked, this, [this] {
    const int s = mapSize_->currentData().toInt();
    newMap(s, s);
  });

  // The mission: every field beside its meaning.
  int y = 126;
  addLabel(this, "MISSION:", rx, y, small, kYellow);
  title_ = new QLineEdit(this);
  title_->setGeometry(rx + 70, y, 226, 20);
  title_->setMaxLength(25);
  y += 24;
  addLabel(this, "HUMAN", rx, y, small, kYellow);
  playerNation_ = new QComboBox(this);
  playerNation_->setGeometry(rx + 50, y, 100, 20);
  addLabel(this, "VS PC", rx + 156, y, small, kYellow);
  enemyNation_ = new QComboBox(this);
  enemyNation_->setGeometry(rx + 196, y, 100, 20);
  for (const char* n : kNations) {
    playerNation_->addItem(n);
    enemyNation_->addItem(n);
  }
  y += 24;
  addLabel(this, "RESOURCE (PP):", rx, y, small, kYellow);
  pp_ = spin(this, rx + 110, y, 0, 9999, small);
  pp_->setGeometry(rx + 110, y, 70, 20);
  y += 24;
  addLabel(this, "OBJECTIVE:", rx, y, small, kYellow);
  objective_ = new QComboBox(this);
  objective_->setGeometry(rx + 80, y, 216, 20);
  objective_->setObjectName("ed_objective");
  for (const char* o : {"1 conquer the enemy major ports", "2 defend your major ports", "3 eliminate ships of a class",
                        "4 escort ships to a port", "5 destroy all enemy units", "6 destroy transporters"})
    objective_->addItem(o);
  y += 24;
  addLabel(this, "MAJOR", rx, y, small, kYellow);
  major_ = spin(this, rx + 44, y, 0, 255, small);
  addLabel(this, "VICT.", rx + 100, y, small, kYellow);
  victory_ = spin(this, rx + 140, y, 0, 255, small);
  addLabel(this, "MINOR", rx + 196, y, small, kYellow);
  minor_ = spin(this, rx + 244, y, 0, 255, small);
  y += 24;
  addLabel(this, "CLASS", rx, y, small, kYellow);
  objClass_ = spin(this, rx + 44, y, 0, 150, small);
  addLabel(this, "COUNT", rx + 100, y, small, kYellow);
  count_ = spin(this, rx + 140, y, 0, 255, small);
  addLabel(this, "TURNS", rx + 196, y, small, kYellow);
  turns_ = spin(this, rx + 244, y, 0, 255, small);
  y += 24;
  meaning_ = addLabel(this, "", rx, y, small, kSilver, 300, 30);
  meaning_->setWordWrap(true);
  y += 32;
  addLabel(this, "RESTRICTION:", rx, y, small, kYellow);
  restriction_ = new QComboBox(this);
  restriction_->setGeometry(rx + 96, y, 200, 20);
  for (int r = 0; r <= 4; ++r)
    restriction_->addItem(QString::fromStdString(game::restrictionHeading(r) + " " + game::restrictionConsequence(r)));
  y += 26;
  // Forces from the catalogue, with their costs.
  addLabel(this, "FORCES:", rx, y, small, kYellow);
  groupClass_ = new QComboBox(this);
  groupClass_->setGeometry(rx + 56, y, 170, 20);
  groupClass_->setObjectName("ed_class");
  for (int c : game::AllClasses())
    if (!game::isPortArtillery(c)) groupClass_->addItem(classCaption(c), c);
  groupCount_ = spin(this, rx + 230, y, 1, 4, small);
  groupCount_->setGeometry(rx + 230, y, 40, 20);
  y += 24;
  QPushButton* addPlayer = addFlatButton(this, "+ HUMAN", rx, y, 96, 20, buttons, kYellow);
  QPushButton* addComputer = addFlatButton(this, "+ PC", rx + 100, y, 60, 20, buttons, kYellow);
  QPushButton* clear = addFlatButton(this, "CLEAR LAST", rx + 164, y, 110, 20, buttons, kYellow);
  connect(addPlayer, &QPushButton::clicked, this, [this] { addGroup(false); });
  connect(addComputer, &QPushButton::clicked, this, [this] { addGroup(true); });
  connect(clear, &QPushButton::clicked, this, [this] {
    beginEdit();
    for (auto* side : {&doc_.computer, &doc_.player}) {
      auto it = std::find_if(side->rbegin(), side->rend(), [](const game::ForceGroup& g) { return !g.empty(); });
      if (it != side->rend()) {
        *it = {};
        break;
      }
    }
    edited();
  });
  y += 22;
  playerForces_ = new QListWidget(this);
  playerForces_->setGeometry(rx, y, 146, 96);
  computerForces_ = new QListWidget(this);
  computerForces_->setGeometry(rx + 150, y, 146, 96);
  for (auto* l : {playerForces_, computerForces_}) {
    l->setFont(small);
    l->setStyleSheet("QListWidget { background: black; color: yellow; border: 1px solid gray; }");
  }
  y += 100;
  status_ = addLabel(this, "", rx, y, small, kSilver, 300, 54);
  status_->setWordWrap(true);

  // The checks panel under the map; a click shows the fault's place.
  checks_ = new QListWidget(this);
  checks_->setGeometry(8, kCanvas + 22, kCanvas, 600 - kCanvas - 26);
  checks_->setFont(small);
  checks_->setStyleSheet("QListWidget { background: black; color: yellow; border: 1px solid gray; }");
  connect(checks_, &QListWidget::currentRowChanged, this, [this](int row) {
    const auto faults = doc_.liveChecks();
    if (row >= 0 && row < static_cast<int>(faults.size())) {
      markX_ = faults[static_cast<std::size_t>(row)].x;
      markY_ = faults[static_cast<std::size_t>(row)].y;
      update();
    }
  });

  auto changed = [this] {
    if (filling_) return;
    beginEdit();
    takeMission();
    edited();
  };
  connect(title_, &QLineEdit::editingFinished, this, changed);
  for (QComboBox* c : {playerNation_, enemyNation_, objective_, restriction_})
    connect(c, &QComboBox::currentIndexChanged, this, changed);
  for (QSpinBox* s : {pp_, major_, victory_, minor_, objClass_, count_, turns_})
    connect(s, &QSpinBox::valueChanged, this, changed);

  connect(&autosaveTimer_, &QTimer::timeout, this, [this] { autosave(); });
  reachTimer_.setSingleShot(true);
  connect(&reachTimer_, &QTimer::timeout, this, [this] { checkReach(); });
  autosaveTimer_.start(60 * 1000);
  showMission();
  edited();
}

EditorWindow::~EditorWindow() {
  if (reachThread_.joinable()) reachThread_.join();
}

void EditorWindow::checkReach(bool wait) {
  if (reachThread_.joinable()) reachThread_.join();
  const int generation = ++reachGeneration_;
  if (doc_.zones().size() <= 4) {
    unreachable_.clear();
    return;
  }
  const std::string text = doc_.mapText();
  if (wait) {
    unreachable_ = mission::unreachableLinks(text);
    update();
    return;
  }
  QPointer<EditorWindow> self(this);
  reachThread_ = std::thread([self, text, generation] {
    auto links = mission::unreachableLinks(text);
    QMetaObject::invokeMethod(
        qApp,
        [self, links = std::move(links), generation] {
          if (!self || generation != self->reachGeneration_) return;
          self->unreachable_ = links;
          self->update();
        },
        Qt::QueuedConnection);
  });
}

void EditorWindow::beginEdit() {
  undo_.push_back(doc_.snapshot());
  if (undo_.size() > 200) undo_.erase(undo_.begin());
  redo_.clear();
}

void EditorWindow::edited() {
  checks_->clear();
  for (const auto& f : doc_.liveChecks()) checks_->addItem(QString::fromStdString(f.text));
  if (checks_->count() == 0) checks_->addItem("No faults: the mission can be played.");
  // The reach takes longer: it runs once the author pauses.
  reachTimer_.start(700);
  refreshForces();
  if (meaning_) {
    const auto& o = doc_.record.Objective1;
    setLabelText(meaning_, QString::fromStdString(game::objectiveText(o, doc_.record.Region) + " (thresholds in" +
                                                  game::objectiveUnitWord(o.Type) + ")"));
  }
  update();
}

void EditorWindow::refreshForces() {
  for (auto [list, groups] : {std::pair{playerForces_, &doc_.player}, {computerForces_, &doc_.computer}}) {
    list->clear();
    for (const auto& g : *groups) {
      if (g.empty()) continue;
      QString s = QString("%1 x %2").arg(g.count1).arg(QString::fromStdString(game::ClassOf(g.class1).Name.str()));
      if (g.class2)
        s += QString(", %1 x %2").arg(g.count2).arg(QString::fromStdString(game::ClassOf(g.class2).Name.str()));
      list->addItem(s);
    }
  }
}

void EditorWindow::addGroup(bool computer) {
  beginEdit();
  auto& side = computer ? doc_.computer : doc_.player;
  for (auto& g : side)
    if (g.empty()) {
      g = {groupClass_->currentData().toInt(), groupCount_->value(), 0, 0};
      break;
    }
  edited();
}

void EditorWindow::showMission() {
  filling_ = true;
  const game::ScenarioRecord& r = doc_.record;
  title_->setText(QString::fromStdString(r.Title.str()));
  playerNation_->setCurrentIndex(std::clamp(int(r.PlayerNation) - 1, 0, 3));
  enemyNation_->setCurrentIndex(std::clamp(int(r.EnemyNation) - 1, 0, 3));
  pp_->setValue(r.PlayerPP);
  objective_->setCurrentIndex(std::clamp(int(r.Objective1.Type) - 1, 0, 5));
  major_->setValue(r.Objective1.Major);
  victory_->setValue(r.Objective1.Victory);
  minor_->setValue(r.Objective1.Minor);
  objClass_->setValue(r.Objective1.Class);
  count_->setValue(r.Objective1.Count);
  turns_->setValue(r.Objective1.Turns);
  restriction_->setCurrentIndex(std::clamp(int(r.Restriction), 0, 4));
  filling_ = false;
}

void EditorWindow::takeMission() {
  game::ScenarioRecord& r = doc_.record;
  r.Title.set(title_->text().toUpper().toStdString());
  r.PlayerNation = static_cast<std::uint8_t>(playerNation_->currentIndex() + 1);
  r.EnemyNation = static_cast<std::uint8_t>(enemyNation_->currentIndex() + 1);
  r.PlayerPP = static_cast<std::uint16_t>(pp_->value());
  r.Objective1.Type = static_cast<std::uint8_t>(objective_->currentIndex() + 1);
  r.Objective1.Major = static_cast<std::uint8_t>(major_->value());
  r.Objective1.Victory = static_cast<std::uint8_t>(victory_->value());
  r.Objective1.Minor = static_cast<std::uint8_t>(minor_->value());
  r.Objective1.Class = static_cast<std::uint8_t>(objClass_->value());
  r.Objective1.Count = static_cast<std::uint8_t>(count_->value());
  r.Objective1.Turns = static_cast<std::uint8_t>(turns_->value());
  r.Restriction = static_cast<std::uint8_t>(restriction_->currentIndex());
}

void EditorWindow::newMap(int w, int h) {
  beginEdit();
  doc_.newMap(w, h);
  edited();
}

void EditorWindow::applyAt(int x, int y) {
  const std::string before = doc_.snapshot();
  bool changed = false;
  switch (tool_) {
    case Tool::Sea:
    case Tool::Land:
      changed = doc_.paint(x, y, brush_, tool_ == Tool::Land);
      break;
    case Tool::Port:
      changed = doc_.setPort(x, y, portCode_);
      break;
    case Tool::NoPort:
      changed = doc_.setPort(x, y, 0);
      break;
    case Tool::PlayerEntry:
    case Tool::ComputerEntry:
      doc_.setEntryTarget(tool_ == Tool::PlayerEntry ? 0 : 1, x, y);
      changed = autoZonesAfterEntry();
      break;
    case Tool::Fixed:
      changed = doc_.toggleFixedPosition(groupClass_->currentData().toInt(), x, y);
      break;
  }
  if (!changed) return;
  // One undo step per stroke, not per cell the mouse crosses.
  if (!stroking_ || undo_.empty() || !filling_) {
    undo_.push_back(before);
    redo_.clear();
  }
  edited();
}

bool EditorWindow::autoZonesAfterEntry() {
  // The entry zones follow the click at once when the map has its zones already.
  if (doc_.zones().empty()) {
    setLabelText(status_, "The entry zones go there at the next AUTO ZONES.");
    return false;
  }
  const std::string problem = doc_.autoZones();
  setLabelText(status_, problem.empty()
                            ? QString("Entry zones moved; AUTO ZONES placed %1 zones").arg(doc_.zones().size())
                            : QString::fromStdString("AUTO ZONES: " + problem));
  return problem.empty();
}

bool EditorWindow::autoZonesClicked() {
  beginEdit();
  setLabelText(status_, "AUTO ZONES ...");
  const std::string problem = doc_.autoZones();
  setLabelText(status_, problem.empty() ? QString("AUTO ZONES: %1 zones").arg(doc_.zones().size())
                                        : QString::fromStdString("AUTO ZONES: " + problem));
  if (!problem.empty()) undo_.pop_back();
  edited();
  return problem.empty();
}

void EditorWindow::undo() {
  if (undo_.empty()) return;
  redo_.push_back(doc_.snapshot());
  doc_.restore(undo_.back());
  undo_.pop_back();
  showMission();
  edited();
}

void EditorWindow::redo() {
  if (redo_.empty()) return;
  undo_.push_back(doc_.snapshot());
  doc_.restore(redo_.back());
  redo_.pop_back();
  showMission();
  edited();
}

bool EditorWindow::saveClicked() {
  takeMission();
  std::string problem;
  if (!doc_.save(dir_, &problem)) {
    setLabelText(status_, QString::fromStdString("Not saved: " + problem));
    return false;
  }
  std::error_code ec;
  std::filesystem::remove(dir_ / kAutosaveName, ec);
  setLabelText(status_, QString::fromStdString("Saved in " + dir_.string()));
  return true;
}

void EditorWindow::autosave() {
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  game::writeFileAtomic(dir_ / kAutosaveName, doc_.snapshot());
}

QString EditorWindow::balance() {
  takeMission();
  if (!doc_.save(dir_)) return "BALANCE: the pack cannot be saved";
  const game::Pack pack = game::readPack(dir_, KEELHAVEN_VERSION);
  if (!pack.usable) return QString::fromStdString("BALANCE: " + pack.firstProblem());
  QString out = "BALANCE (20 seeds):";
  for (int d = 1; d <= 3; ++d) {
    int wins = 0, turns = 0;
    std::map<int, int> levels;
    for (int seed = 1; seed <= 20; ++seed) {
      auto gs = std::make_unique<game::GameState>();
      gs->paths = gs_.paths;
      game::usePack(gs->paths, pack);
      gs->DataRoot.set(gs->paths.root().string());
      game::ResetMission(*gs);
      game::ResetGame(*gs);
      mission::AutoplayOptions o;
      o.record = 1;
      o.difficulty = d;
      o.seed = static_cast<std::uint64_t>(seed);
      const mission::AutoplayResult r = mission::Autoplay(*gs, o);
      if (!r.ok || r.missions.empty()) return QString::fromStdString("BALANCE: " + r.failure);
      const auto& m = r.missions.front();
      if (m.result >= 1 && m.result <= 3) ++wins;
      turns += m.turns;
      levels[m.result]++;
    }
    out += QString(" %1 %2% won, %3 turns;")
               .arg(QString::fromStdString(game::difficultyName(d)))
               .arg(wins * 5)
               .arg(turns / 20.0, 0, 'f', 1);
    for (auto [level, n] : levels)
      out += QString(" %1 %2").arg(QString::fromStdString(mission::resultName(level))).arg(n);
    out += ".";
  }
  return out;
}

QStringList EditorWindow::checks() const {
  QStringList out;
  for (int i = 0; i < checks_->count(); ++i) out << checks_->item(i)->text();
  return out;
}

int EditorWindow::cellSize() const { return std::max(1, kCanvas / std::max(doc_.width(), doc_.height())); }

bool EditorWindow::cellAt(QPoint p, int& x, int& y) const {
  const int s = cellSize();
  x = (p.x() - 8) / s + 1;
  y = (p.y() - 8) / s + 1;
  return p.x() >= 8 && p.y() >= 8 && x >= 1 && y >= 1 && x <= doc_.width() && y <= doc_.height();
}

void EditorWindow::mousePressEvent(QMouseEvent* e) {
  int x, y;
  if (!cellAt(e->position().toPoint(), x, y)) return;
  stroking_ = false;
  applyAt(x, y);
  stroking_ = true;
}

void EditorWindow::mouseMoveEvent(QMouseEvent* e) {
  int x, y;
  if (!stroking_ || (tool_ != Tool::Sea && tool_ != Tool::Land) || !cellAt(e->position().toPoint(), x, y)) return;
  filling_ = true;  // the same stroke: no undo step of its own
  applyAt(x, y);
  filling_ = false;
}

void EditorWindow::mouseReleaseEvent(QMouseEvent*) { stroking_ = false; }

void EditorWindow::closeEvent(QCloseEvent* e) {
  autosave();
  QWidget::closeEvent(e);
  if (onClose) onClose();
}

void EditorWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), kBlack);
  const int s = cellSize();
  const int W = doc_.width(), H = doc_.height();
  p.fillRect(8, 8, W * s, H * s, kBlue);
  for (int y = 1; y <= H; ++y)
    for (int x = 1; x <= W; ++x)
      if (doc_.land(x, y)) p.fillRect(8 + (x - 1) * s, 8 + (y - 1) * s, s, s, kGreen);
  for (const auto& port : doc_.ports()) {
    const QRect r(8 + (port.x - 1) * s, 8 + (port.y - 1) * s, s, s);
    p.fillRect(r, port.code == 1 || port.code == 3 ? kNavy : kRed);
    p.setPen(QPen(kYellow, port.code <= 2 ? 2 : 1));
    p.drawRect(r.adjusted(0, 0, -1, -1));
  }
  // Zones: entry zones white, port zones yellow, the others silver; links as lines between centres.
  auto centre = [&](const mission::ZoneLine& z) {
    const int size = z.number <= 4 ? 6 : z.size;
    return QPoint(8 + (z.x0 - 1 + size / 2) * s, 8 + (z.y0 - 1 + size / 2) * s);
  };
  std::map<int, const mission::ZoneLine*> byNumber;
  for (const auto& z : doc_.zones()) byNumber[z.number] = &z;
  for (const auto& z : doc_.zones())
    for (int l : z.links)
      if (byNumber.count(l)) {
        // Red: the ships that leave z do not reach l's centre.
        const bool fails =
            std::find(unreachable_.begin(), unreachable_.end(), std::pair{z.number, l}) != unreachable_.end();
        p.setPen(QPen(fails ? kRed : QColor(255, 255, 255, 90), fails ? 2 : 1));
        p.drawLine(centre(z), centre(*byNumber[l]));
      }
  for (const auto& z : doc_.zones()) {
    const int size = z.number <= 4 ? 6 : z.size;
    p.setPen(QPen(z.number <= 4 ? Qt::white
                  : z.size == 6 ? kYellow
                                : kSilver,
                  1, z.number <= 4 ? Qt::SolidLine : Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(8 + (z.x0 - 1) * s, 8 + (z.y0 - 1) * s, size * s - 1, size * s - 1);
    p.drawText(8 + (z.x0 - 1) * s + 2, 8 + (z.y0 - 1) * s + 11, QString::number(z.number));
  }
  // Fixed starts of the player's ships: small yellow crosses.
  p.setPen(QPen(kYellow, 2));
  for (const auto& f : doc_.record.FixedPositions)
    if (f.Column != 0) {
      const QPoint c(8 + (f.Column - 1) * s + s / 2, 8 + (f.Row - 1) * s + s / 2);
      p.drawLine(c - QPoint(s / 2, s / 2), c + QPoint(s / 2, s / 2));
      p.drawLine(c - QPoint(s / 2, -s / 2), c + QPoint(s / 2, -s / 2));
    }
  if (markX_ > 0) {
    p.setPen(QPen(kRed, 2));
    p.drawEllipse(QPoint(8 + (markX_ - 1) * s + s / 2, 8 + (markY_ - 1) * s + s / 2), 3 * s, 3 * s);
  }
  p.setPen(kYellow);
  p.setFont(heightFont("Arial", 11, true));
  p.drawText(8, 8 + H * s + 2 + 10,
             QString("%1x%2  map %3  %4").arg(W).arg(H).arg(doc_.mapNumber).arg(QString::fromStdString(dir_.string())));
}

}  // namespace ui::editor
