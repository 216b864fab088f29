#include "ui/editor/editor_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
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
#include "ui/app/language.h"
#include "ui/app/picture_strips.h"
#include "ui/app/tr.h"
#include "ui/auxiliary/screen_parts.h"
#include "ui/game/cell_painter.h"
#include "ui/game/colours.h"

namespace ui::editor {

namespace {

constexpr int kCanvas = 480;  // the map's square on the left
constexpr const char* kAutosaveName = ".editor-autosave";

const char* const kNations[] = {QT_TRANSLATE_NOOP("Text", "UNITED STATES"), QT_TRANSLATE_NOOP("Text", "GERMANY"),
                                QT_TRANSLATE_NOOP("Text", "GREAT BRITAIN"), QT_TRANSLATE_NOOP("Text", "JAPAN")};

QString classCaption(int c) {
  const game::UnitClass& u = game::ClassOf(c);
  return QString("%1 %2 (%3 PP)").arg(c).arg(unitClassName(c)).arg(u.Price);
}

QSpinBox* spin(QWidget* parent, int x, int y, int lo, int hi, const QFont& f) {
  auto* s = new QSpinBox(parent);
  s->setRange(lo, hi);
  s->setGeometry(x, y, 52, 20);
  s->setFont(f);
  return s;
}

}  // namespace

const std::vector<std::string>& mapCheckTexts() {
  // The map checks come from the rules core, which has no translations: their texts are marked here.
  static const std::vector<std::string> texts = {
      QT_TRANSLATE_NOOP("Text", "port %1 at %2 has no sea beside it"),
      QT_TRANSLATE_NOOP("Text", "no entry zone for nation %1"),
      QT_TRANSLATE_NOOP("Text", "entry zone %1 has %2 cells of land or outside the map"),
      QT_TRANSLATE_NOOP("Text", "the map has no zones for the computer opponent (AUTO ZONES places them)"),
      QT_TRANSLATE_NOOP("Text", "zone %1 links to zone %2, which is not a map zone"),
      QT_TRANSLATE_NOOP("Text", "zone %1 has no links"),
      QT_TRANSLATE_NOOP("Text", "port zone %1 names port %2, which is not on the map"),
      QT_TRANSLATE_NOOP("Text", "zone %1 reaches beyond the map"),
  };
  return texts;
}

EditorWindow::EditorWindow(game::GameState& gs, std::filesystem::path packDir, QWidget* parent)
    : QWidget(parent), gs_(gs), dir_(std::move(packDir)), picture_(std::make_unique<MapPicture>()) {
  game::FillCatalogue();
  setFixedSize(800, 600);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kBlack);
  setPalette(pal);
  setMouseTracking(false);
  setFocusPolicy(Qt::ClickFocus);  // the arrow keys scroll the map at the game's scale

  std::string problem;
  // A record on a map the pack lacks edits the game's map of that number (saved into the pack).
  doc_.gameMap = [this](int n) { return gs_.paths.read(game::mapPath(n)); };
  if (std::filesystem::exists(dir_ / "pack.json"))
    doc_.load(dir_, &problem);
  else
    doc_.info.name = dir_.filename().string();
  // An autosave newer than the pack's files is the work of a session that did not end with SAVE.
  if (auto kept = game::readWholeFile(dir_ / kAutosaveName)) doc_.restore(*kept);

  const QFont small = heightFont("Arial", 11, true);
  const QFont buttons = heightFont("Arial", 12, true);
  const int rx = 496;
  struct Def {
    QWidget* parent;
    const char* caption;
    int x, y, w;
    std::function<void()> click;
  };
  auto addButtons = [&](std::initializer_list<Def> defs) {
    for (const Def& d : defs) {
      QPushButton* b = addFlatButton(d.parent, Text::tr(d.caption), d.x, d.y, d.w, 22, buttons, kYellow);
      b->setObjectName(QString("ed_") + d.caption);
      auto click = d.click;
      connect(b, &QPushButton::clicked, this, [click] {
        clickSound();
        click();
      });
    }
  };
  // The pages of the right panel, and what every page shares: the status line, SAVE, PLAY THIS, WATCH, BALANCE, UNDO,
  // REDO, CLOSE.
  for (auto& pg : pages_) {
    pg = new QWidget(this);
    pg->setGeometry(rx, 30, 304, 442);
  }
  QWidget* const mapPage = pages_[0];
  QWidget* const missionPage = pages_[1];
  addButtons({
      {this, QT_TRANSLATE_NOOP("Text", "MAP"), rx, 4, 52, [this] { showPage(Page::Map); }},
      {this, QT_TRANSLATE_NOOP("Text", "MISSION"), rx + 56, 4, 84, [this] { showPage(Page::Mission); }},
      {this, QT_TRANSLATE_NOOP("Text", "PACK"), rx + 144, 4, 56, [this] { showPage(Page::Pack); }},
      {this, QT_TRANSLATE_NOOP("Text", "MORE"), rx + 204, 4, 64, [this] { showPage(Page::More); }},
      {this, QT_TRANSLATE_NOOP("Text", "SAVE"), rx, 546, 60, [this] { saveClicked(); }},
      {this, QT_TRANSLATE_NOOP("Text", "PLAY THIS"), rx + 62, 546, 84, [this] { playClicked(false); }},
      {this, QT_TRANSLATE_NOOP("Text", "WATCH"), rx + 148, 546, 76, [this] { playClicked(true); }},
      {this, QT_TRANSLATE_NOOP("Text", "BALANCE"), rx + 226, 546, 74, [this] { setLabelText(status_, balance()); }},
      {this, QT_TRANSLATE_NOOP("Text", "UNDO"), rx, 572, 70, [this] { undo(); }},
      {this, QT_TRANSLATE_NOOP("Text", "REDO"), rx + 74, 572, 70, [this] { redo(); }},
      {this, QT_TRANSLATE_NOOP("Text", "CLOSE"), rx + 150, 572, 80, [this] { close(); }},
  });

  // The map page: land and sea, ports, markers, zones.
  addButtons({
      {mapPage, QT_TRANSLATE_NOOP("Text", "SEA"), 0, 0, 48, [this] { setTool(Tool::Sea); }},
      {mapPage, QT_TRANSLATE_NOOP("Text", "LAND"), 50, 0, 48, [this] { setTool(Tool::Land); }},
      {mapPage, "1", 100, 0, 28, [this] { setBrush(1); }},
      {mapPage, "3", 130, 0, 28, [this] { setBrush(3); }},
      {mapPage, "5", 160, 0, 28, [this] { setBrush(5); }},
      {mapPage, QT_TRANSLATE_NOOP("Text", "MAJOR PORT"), 0, 26, 98,
       [this] {
         setTool(Tool::Port);
         setPortCode(portCode_ == 1 ? 2 : 1);
       }},
      {mapPage, QT_TRANSLATE_NOOP("Text", "PORT"), 100, 26, 58,
       [this] {
         setTool(Tool::Port);
         setPortCode(portCode_ == 3 ? 4 : 3);
       }},
      {mapPage, QT_TRANSLATE_NOOP("Text", "NO PORT"), 160, 26, 80, [this] { setTool(Tool::NoPort); }},
      {mapPage, QT_TRANSLATE_NOOP("Text", "MARKER"), 0, 52, 72, [this] { setTool(Tool::Marker); }},
      {mapPage, QT_TRANSLATE_NOOP("Text", "NO MARKER"), 136, 52, 90, [this] { setTool(Tool::NoMarker); }},
      {mapPage, QT_TRANSLATE_NOOP("Text", "AUTO ZONES"), 0, 104, 110, [this] { autoZonesClicked(); }},
      {mapPage, QT_TRANSLATE_NOOP("Text", "GAME SCALE"), 114, 104, 104, [this] { setGameScale(!gameScale_); }},
      {mapPage, QT_TRANSLATE_NOOP("Text", "ENTRY HUMAN"), 0, 130, 118, [this] { setTool(Tool::PlayerEntry); }},
      {mapPage, QT_TRANSLATE_NOOP("Text", "ENTRY PC"), 122, 130, 90, [this] { setTool(Tool::ComputerEntry); }},
      {mapPage, QT_TRANSLATE_NOOP("Text", "ZONE"), 0, 156, 56, [this] { setTool(Tool::Zone); }},
      {mapPage, QT_TRANSLATE_NOOP("Text", "+ ZONE"), 60, 156, 64, [this] { setTool(Tool::AddZone); }},
      {mapPage, QT_TRANSLATE_NOOP("Text", "- ZONE"), 128, 156, 64, [this] { deleteZoneClicked(); }},
      {mapPage, QT_TRANSLATE_NOOP("Text", "LINK"), 196, 156, 84, [this] { setTool(Tool::Link); }},
  });
  mapSize_ = new QComboBox(mapPage);
  mapSize_->setGeometry(192, 0, 56, 20);
  mapSize_->setFont(small);
  for (int s : mapSizes()) mapSize_->addItem(QString::number(s), s);
  QPushButton* newMapButton = addFlatButton(mapPage, Text::tr("NEW"), 250, 0, 46, 22, buttons, kYellow);
  newMapButton->setObjectName("ed_NEW");
  connect(newMapButton, &QPushButton::clicked, this, [this] {
    const int s = mapSize_->currentData().toInt();
    newMap(s, s);
  });
  // OPEN: a shipped map, or one of this pack, as the start of the pack's map.
  auto* openMap = new QComboBox(mapPage);
  openMap->setObjectName("ed_maps");
  openMap->setGeometry(244, 26, 56, 20);
  openMap->setFont(small);
  for (int n = 1; n <= 999; ++n)
    if (gs_.paths.resolve(game::mapPath(n))) openMap->addItem(QString::number(n), n);
  openMap->setToolTip(Text::tr("OPEN a map"));
  connect(openMap, &QComboBox::activated, this, [this, openMap](int index) {
    const int n = openMap->itemData(index).toInt();
    auto text = gs_.paths.read(game::mapPath(n));
    std::string problem;
    beginEdit();
    if (!text || !doc_.loadMap(*text, &problem)) {
      undo_.pop_back();
      setLabelText(status_, Text::tr("Map %1 cannot be opened: %2").arg(n).arg(QString::fromStdString(problem)));
      return;
    }
    setLabelText(status_, Text::tr("Map %1 opened as the pack's map %2").arg(n).arg(doc_.mapNumber));
    showMission();
    edited();
  });
  // The decorations of the region's texture strip, drawn in the list as the map draws them.
  auto* markers = new QComboBox(mapPage);
  markers->setObjectName("ed_marker");
  markers->setGeometry(74, 52, 60, 22);
  markers->setFont(small);
  markers->setIconSize(QSize(18, 18));
  for (int code = 101; code <= 120; ++code) markers->addItem(QString::number(code - 100), code);
  connect(markers, &QComboBox::activated, this, [this, markers](int index) {
    setMarkerCode(markers->itemData(index).toInt());
    setTool(Tool::Marker);
  });
  markerList_ = markers;
  addLabel(mapPage, Text::tr("REGION"), 0, 80, small, kYellow);
  region_ = spin(mapPage, 56, 80, 1, 17, small);
  region_->setObjectName("ed_region");
  regionName_ = addLabel(mapPage, "", 112, 80, small, kSilver, 190, 20);
  zoneInfo_ = addLabel(mapPage, "", 0, 182, small, kSilver, 300, 46);
  zoneInfo_->setWordWrap(true);
  addLabel(mapPage,
           Text::tr("ZONE: press a zone and drag it. + ZONE: a click adds one, linked to the two nearest. "
                    "LINK: click a zone, then the zone to link it to (again: the link goes)."),
           0, 232, small, kGrey, 300, 60)
      ->setWordWrap(true);

  // The mission page: every field beside its meaning.
  int y = 0;
  addLabel(missionPage, Text::tr("MISSION:"), 0, y, small, kYellow);
  title_ = new QLineEdit(missionPage);
  title_->setObjectName("ed_title");
  title_->setGeometry(70, y, 226, 20);
  title_->setMaxLength(25);
  y += 24;
  addLabel(missionPage, Text::tr("HUMAN"), 0, y, small, kYellow);
  playerNation_ = new QComboBox(missionPage);
  playerNation_->setGeometry(50, y, 96, 20);
  addLabel(missionPage, Text::tr("VS PC"), 152, y, small, kYellow);
  enemyNation_ = new QComboBox(missionPage);
  enemyNation_->setGeometry(206, y, 94, 20);
  for (const char* n : kNations) {
    playerNation_->addItem(Text::tr(n));
    enemyNation_->addItem(Text::tr(n));
  }
  y += 24;
  addLabel(missionPage, Text::tr("RESOURCE (PP):"), 0, y, small, kYellow);
  pp_ = spin(missionPage, 110, y, 0, 9999, small);
  pp_->setObjectName("ed_pp");
  pp_->setGeometry(110, y, 70, 20);
  y += 24;
  addLabel(missionPage, Text::tr("OBJECTIVE:"), 0, y, small, kYellow);
  objective_ = new QComboBox(missionPage);
  objective_->setGeometry(80, y, 216, 20);
  objective_->setObjectName("ed_objective");
  for (const char* o :
       {QT_TRANSLATE_NOOP("Text", "1 conquer the enemy major ports"),
        QT_TRANSLATE_NOOP("Text", "2 defend your major ports"),
        QT_TRANSLATE_NOOP("Text", "3 eliminate ships of a class"),
        QT_TRANSLATE_NOOP("Text", "4 escort ships to a port"), QT_TRANSLATE_NOOP("Text", "5 destroy all enemy units"),
        QT_TRANSLATE_NOOP("Text", "6 destroy transporters")})
    objective_->addItem(Text::tr(o));
  y += 24;
  // Three fields a row: a caption of up to 50 pixels, then its number.
  auto field = [&](const char* caption, int column, int lo, int hi) {
    const int x = std::array{0, 100, 202}[static_cast<std::size_t>(column)];
    addLabel(missionPage, Text::tr(caption), x, y, small, kYellow);
    QSpinBox* s = spin(missionPage, x + 50, y, lo, hi, small);
    s->setGeometry(x + 50, y, 46, 20);
    return s;
  };
  major_ = field(QT_TRANSLATE_NOOP("Text", "MAJOR"), 0, 0, 255);
  victory_ = field(QT_TRANSLATE_NOOP("Text", "VICT."), 1, 0, 255);
  minor_ = field(QT_TRANSLATE_NOOP("Text", "MINOR"), 2, 0, 255);
  y += 24;
  objClass_ = field(QT_TRANSLATE_NOOP("Text", "CLASS"), 0, 0, 150);
  count_ = field(QT_TRANSLATE_NOOP("Text", "COUNT"), 1, 0, 255);
  turns_ = field(QT_TRANSLATE_NOOP("Text", "TURNS"), 2, 0, 255);
  major_->setObjectName("ed_major");
  victory_->setObjectName("ed_victory");
  minor_->setObjectName("ed_minor");
  objClass_->setObjectName("ed_objclass");
  count_->setObjectName("ed_count");
  turns_->setObjectName("ed_turns");
  y += 24;
  meaning_ = addLabel(missionPage, "", 0, y, small, kSilver, 300, 30);
  meaning_->setWordWrap(true);
  y += 32;
  addLabel(missionPage, Text::tr("RESTRICTION:"), 0, y, small, kYellow);
  y += 18;
  restriction_ = new QComboBox(missionPage);
  restriction_->setGeometry(0, y, 300, 20);
  for (int r = 0; r <= 4; ++r)
    restriction_->addItem(rulesText(game::restrictionHeading(r)) + " " + rulesText(game::restrictionConsequence(r)));
  y += 26;
  // Forces from the catalogue, with their costs.
  addLabel(missionPage, Text::tr("FORCES:"), 0, y, small, kYellow);
  groupClass_ = new QComboBox(missionPage);
  groupClass_->setGeometry(56, y, 170, 20);
  groupClass_->setObjectName("ed_class");
  for (int c : game::AllClasses())
    if (!game::isPortArtillery(c)) groupClass_->addItem(classCaption(c), c);
  groupCount_ = spin(missionPage, 230, y, 1, 4, small);
  groupCount_->setObjectName("ed_groupcount");
  groupCount_->setGeometry(230, y, 40, 20);
  y += 24;
  addButtons({
      {missionPage, QT_TRANSLATE_NOOP("Text", "+ HUMAN"), 0, y, 80, [this] { addGroup(false); }},
      {missionPage, QT_TRANSLATE_NOOP("Text", "+ PC"), 82, y, 50, [this] { addGroup(true); }},
      {missionPage, QT_TRANSLATE_NOOP("Text", "CLEAR LAST"), 134, y, 100,
       [this] {
         beginEdit();
         for (auto* side : {&doc_.computer, &doc_.player}) {
           auto it = std::find_if(side->rbegin(), side->rend(), [](const game::ForceGroup& g) { return !g.empty(); });
           if (it != side->rend()) {
             *it = {};
             break;
           }
         }
         edited();
       }},
      {missionPage, QT_TRANSLATE_NOOP("Text", "FIXED SHIP"), 0, y + 24, 96, [this] { setTool(Tool::Fixed); }},
  });
  addLabel(missionPage, Text::tr("a click on the map: a fixed start of the class above"), 100, y + 22, small, kGrey,
           200, 28)
      ->setWordWrap(true);
  y += 48;
  playerForces_ = new QListWidget(missionPage);
  playerForces_->setGeometry(0, y, 146, 96);
  computerForces_ = new QListWidget(missionPage);
  computerForces_->setGeometry(150, y, 146, 96);
  for (auto* l : {playerForces_, computerForces_}) {
    l->setFont(small);
    l->setStyleSheet("QListWidget { background: black; color: yellow; border: 1px solid gray; }");
  }
  // The pack page: what the pack is, its records in their order, the campaign.
  QWidget* const packPage = pages_[2];
  struct InfoField {
    const char* caption;
    std::string game::PackInfo::*field;
    int x, y, w;
  };
  const InfoField infoFields[] = {{QT_TRANSLATE_NOOP("Text", "TITLE"), &game::PackInfo::title, 0, 0, 300},
                                  {QT_TRANSLATE_NOOP("Text", "AUTHOR"), &game::PackInfo::author, 0, 24, 300},
                                  {QT_TRANSLATE_NOOP("Text", "VERSION"), &game::PackInfo::version, 0, 48, 130},
                                  {QT_TRANSLATE_NOOP("Text", "LICENCE"), &game::PackInfo::licence, 134, 48, 166}};
  for (const InfoField& f : infoFields) {
    addLabel(packPage, Text::tr(f.caption), f.x, f.y + 2, small, kYellow);
    const int labelW = std::string(f.caption) == "VERSION" ? 62 : 66;
    auto* e = new QLineEdit(packPage);
    e->setObjectName(QString("ed_pack_") + QString(f.caption).toLower());
    e->setGeometry(f.x + labelW, f.y, f.w - labelW, 20);
    e->setMaxLength(60);
    auto member = f.field;
    connect(e, &QLineEdit::editingFinished, this, [this, e, member] {
      if (filling_ || doc_.info.*member == e->text().toStdString()) return;
      beginEdit();
      doc_.info.*member = e->text().toStdString();
      edited();
    });
    infoEdits_.push_back({e, member});
  }
  addLabel(packPage, Text::tr("RECORDS IN THEIR ORDER (* in the campaign):"), 0, 76, small, kYellow);
  records_ = new QListWidget(packPage);
  records_->setObjectName("ed_records");
  records_->setGeometry(0, 94, 300, 150);
  records_->setFont(small);
  records_->setStyleSheet("QListWidget { background: black; color: yellow; border: 1px solid gray; }");
  connect(records_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { editRecord(records_->row(item)); });
  addButtons({
      {packPage, QT_TRANSLATE_NOOP("Text", "+ MISSION"), 0, 250, 96,
       [this] {
         takeMission();
         beginEdit();
         if (doc_.addMission() < 0) {
           undo_.pop_back();
           setLabelText(status_, Text::tr("+ MISSION: the pack has room for no more records"));
           return;
         }
         showMission();
         edited();
       }},
      {packPage, QT_TRANSLATE_NOOP("Text", "+ CAMPAIGN"), 100, 250, 104,
       [this] {
         takeMission();
         beginEdit();
         if (doc_.addCampaign() < 0) {
           undo_.pop_back();
           return;
         }
         showMission();
         edited();
       }},
      {packPage, QT_TRANSLATE_NOOP("Text", "- RECORD"), 208, 250, 92,
       [this] {
         takeMission();
         beginEdit();
         if (!doc_.removeMission(doc_.current())) {
           undo_.pop_back();
           setLabelText(status_, Text::tr("- RECORD: a pack keeps one record at least"));
           return;
         }
         showMission();
         edited();
       }},
      {packPage, QT_TRANSLATE_NOOP("Text", "UP"), 0, 276, 60, [this] { moveRecord(-1); }},
      {packPage, QT_TRANSLATE_NOOP("Text", "DOWN"), 64, 276, 84, [this] { moveRecord(1); }},
      {packPage, QT_TRANSLATE_NOOP("Text", "IN CAMPAIGN"), 152, 276, 120,
       [this] {
         takeMission();
         beginEdit();
         if (!doc_.toggleInCampaign(doc_.current())) {
           undo_.pop_back();
           setLabelText(status_,
                        Text::tr("IN CAMPAIGN: make the campaign with + CAMPAIGN first; a campaign is not put in one"));
           return;
         }
         edited();
       }},
  });
  addButtons({{packPage, QT_TRANSLATE_NOOP("Text", "+ MISSION ON A NEW MAP"), 0, 302, 240, [this] {
                 takeMission();
                 beginEdit();
                 if (doc_.addMission(true) < 0) {
                   undo_.pop_back();
                   setLabelText(status_, Text::tr("+ MISSION: the pack has room for no more records"));
                   return;
                 }
                 showMission();
                 edited();
               }}});
  campaignOrder_ = addLabel(packPage, "", 0, 330, small, kSilver, 300, 80);
  campaignOrder_->setWordWrap(true);

  // The MORE page: the rest of the record's fields, each with its meaning.
  QWidget* const morePage = pages_[3];
  int my = 0;
  auto number = [&](const char* caption, int x, int w, int lo, int hi,
                    std::function<int(const game::ScenarioRecord&)> get,
                    std::function<void(game::ScenarioRecord&, int)> set, int step = 1) {
    QLabel* l = addLabel(morePage, Text::tr(caption), x, my + 2, small, kYellow);
    QSpinBox* sb = spin(morePage, x + std::max(w, l->width() + 4), my, lo, hi, small);
    sb->resize(46, 20);
    sb->setSingleStep(step);
    sb->setObjectName(QString("ed_more_") + QString(caption).toLower());
    moreFields_.push_back({sb, std::move(get), std::move(set)});
    return sb;
  };
  auto note = [&](const char* text, int h) {
    QLabel* l = addLabel(morePage, Text::tr(text), 0, my, small, kGrey, 300, h);
    l->setWordWrap(true);
    my += h + 2;
  };
  number(
      QT_TRANSLATE_NOOP("Text", "GARRISON"), 0, 86, 0, 9999, [](const auto& r) { return int(r.GarrisonStrength); },
      [](auto& r, int v) { r.GarrisonStrength = static_cast<std::uint16_t>(v); });
  number(
      QT_TRANSLATE_NOOP("Text", "KINDS"), 170, 70, 0, 3, [](const auto& r) { return int(r.GarrisonKinds); },
      [](auto& r, int v) { r.GarrisonKinds = static_cast<std::uint8_t>(v); });
  my += 24;
  note(QT_TRANSLATE_NOOP("Text",
                         "artillery of each computer port: hundreds = batteries, the rest the percent chance of "
                         "one more; drawn from that many kinds"),
       40);
  number(
      QT_TRANSLATE_NOOP("Text", "ATTACK PERIOD"), 0, 120, 0, 255, [](const auto& r) { return int(r.AttackPeriod); },
      [](auto& r, int v) { r.AttackPeriod = static_cast<std::uint8_t>(v); });
  defendPorts_ = new QCheckBox(Text::tr("DEFEND PORTS"), morePage);
  defendPorts_->setObjectName("ed_more_defend");
  defendPorts_->setFont(small);
  defendPorts_->setStyleSheet("QCheckBox { color: yellow; }");
  defendPorts_->setGeometry(176, my, 124, 20);
  my += 24;
  note(QT_TRANSLATE_NOOP("Text",
                         "the computer attacks the player's ports every so many turns (0 never); its groups "
                         "guard its ports"),
       40);
  addLabel(morePage, Text::tr("OBJECTIVE 2:"), 0, my + 2, small, kYellow);
  objective2_ = new QComboBox(morePage);
  objective2_->setObjectName("ed_objective2");
  objective2_->setGeometry(96, my, 204, 20);
  objective2_->addItem(Text::tr("0 none"));
  for (int i = 0; i < objective_->count(); ++i) objective2_->addItem(objective_->itemText(i));
  my += 24;
  auto objectiveNumbers = [&](game::Objective game::ScenarioRecord::*o) {
    struct Part {
      const char* caption;
      std::uint8_t game::Objective::*field;
      int x, hi;
    };
    const Part parts[2][3] = {{{QT_TRANSLATE_NOOP("Text", "MAJOR"), &game::Objective::Major, 0, 255},
                               {QT_TRANSLATE_NOOP("Text", "VICT."), &game::Objective::Victory, 100, 255},
                               {QT_TRANSLATE_NOOP("Text", "MINOR"), &game::Objective::Minor, 202, 255}},
                              {{QT_TRANSLATE_NOOP("Text", "CLASS"), &game::Objective::Class, 0, 150},
                               {QT_TRANSLATE_NOOP("Text", "COUNT"), &game::Objective::Count, 100, 255},
                               {QT_TRANSLATE_NOOP("Text", "TURNS"), &game::Objective::Turns, 202, 255}}};
    for (const auto& row : parts) {
      for (const Part& part : row) {
        auto f = part.field;
        QSpinBox* sb = number(
            part.caption, part.x, 50, 0, part.hi, [o, f](const auto& r) { return int((r.*o).*f); },
            [o, f](auto& r, int v) { (r.*o).*f = static_cast<std::uint8_t>(v); });
        sb->setObjectName(QString("ed_obj2_") + QString(part.caption).toLower());
      }
      my += 24;
    }
  };
  objectiveNumbers(&game::ScenarioRecord::Objective2);
  number(
      QT_TRANSLATE_NOOP("Text", "PORT 1"), 0, 50, 0, 25, [](const auto& r) { return int(r.Objective1.Port); },
      [](auto& r, int v) { r.Objective1.Port = static_cast<std::uint8_t>(v); });
  number(
      QT_TRANSLATE_NOOP("Text", "PORT 2"), 100, 52, 0, 25, [](const auto& r) { return int(r.Objective2.Port); },
      [](auto& r, int v) { r.Objective2.Port = static_cast<std::uint8_t>(v); });
  my += 24;
  meaning2_ = addLabel(morePage, "", 0, my, small, kSilver, 300, 28);
  meaning2_->setWordWrap(true);
  my += 30;
  for (auto [edit, caption, classOf] : {std::tuple{&shipName1_, QT_TRANSLATE_NOOP("Text", "SHIP NAME 1"), 1},
                                        std::tuple{&shipName2_, QT_TRANSLATE_NOOP("Text", "SHIP NAME 2"), 2}}) {
    addLabel(morePage, Text::tr(caption), 0, my + 2, small, kYellow);
    *edit = new QLineEdit(morePage);
    (*edit)->setObjectName(QString("ed_more_ship%1").arg(classOf));
    (*edit)->setGeometry(96, my, 100, 20);
    (*edit)->setMaxLength(15);
    if (classOf == 1)
      number(
          QT_TRANSLATE_NOOP("Text", "CLASS"), 200, 50, 0, 255, [](const auto& r) { return int(r.ShipClass1); },
          [](auto& r, int v) { r.ShipClass1 = static_cast<std::uint8_t>(v); });
    else
      number(
          QT_TRANSLATE_NOOP("Text", "CLASS"), 200, 50, 0, 255, [](const auto& r) { return int(r.ShipClass2); },
          [](auto& r, int v) { r.ShipClass2 = static_cast<std::uint8_t>(v); });
    my += 24;
  }
  note(QT_TRANSLATE_NOOP("Text", "a name given to one ship of the class at setup; class + 100 names a computer ship"),
       40);
  number(
      QT_TRANSLATE_NOOP("Text", "SCATTER"), 0, 64, 0, 255, [](const auto& r) { return int(r.ScatterFamily1); },
      [](auto& r, int v) { r.ScatterFamily1 = static_cast<std::uint8_t>(v); });
  number(
      QT_TRANSLATE_NOOP("Text", "AND"), 114, 32, 0, 255, [](const auto& r) { return int(r.ScatterFamily2); },
      [](auto& r, int v) { r.ScatterFamily2 = static_cast<std::uint8_t>(v); });
  number(
      QT_TRANSLATE_NOOP("Text", "HEADING"), 196, 58, 0, 6, [](const auto& r) { return int(r.FixedHeading); },
      [](auto& r, int v) { r.FixedHeading = static_cast<std::uint8_t>(v); }, 2);
  my += 24;
  note(QT_TRANSLATE_NOOP("Text",
                         "computer groups of these families start scattered (110 submarines ... 170 carriers, "
                         "210 all); the heading of the fixed starts"),
       40);

  status_ = addLabel(this, "", rx, 474, small, kSilver, 300, 68);
  status_->setWordWrap(true);

  // The checks panel under the map; a click shows the fault's place.
  checks_ = new QListWidget(this);
  checks_->setGeometry(8, kCanvas + 22, kCanvas, 600 - kCanvas - 26);
  checks_->setFont(small);
  checks_->setStyleSheet("QListWidget { background: black; color: yellow; border: 1px solid gray; }");
  connect(checks_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { showFault(checks_->row(item)); });

  auto changed = [this] {
    if (filling_) return;
    beginEdit();
    takeMission();
    edited();
  };
  connect(title_, &QLineEdit::editingFinished, this, changed);
  for (QComboBox* c : {playerNation_, enemyNation_, objective_, restriction_})
    connect(c, &QComboBox::currentIndexChanged, this, changed);
  for (QSpinBox* s : {pp_, major_, victory_, minor_, objClass_, count_, turns_, region_})
    connect(s, &QSpinBox::valueChanged, this, changed);
  for (const MoreField& f : moreFields_) connect(f.spin, &QSpinBox::valueChanged, this, changed);
  connect(objective2_, &QComboBox::currentIndexChanged, this, changed);
  connect(defendPorts_, &QCheckBox::toggled, this, changed);
  for (QLineEdit* e : {shipName1_, shipName2_}) connect(e, &QLineEdit::editingFinished, this, changed);

  connect(&autosaveTimer_, &QTimer::timeout, this, [this] { autosave(); });
  reachTimer_.setSingleShot(true);
  connect(&reachTimer_, &QTimer::timeout, this, [this] { checkReach(); });
  autosaveTimer_.start(60 * 1000);
  showPage(Page::Map);
  showMission();
  edited();
}

void EditorWindow::showPage(Page p) {
  page_ = p;
  for (std::size_t i = 0; i < pages_.size(); ++i) pages_[i]->setVisible(static_cast<int>(i) == static_cast<int>(p));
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
  faults_ = doc_.liveChecks();
  for (const auto& f : faults_) checks_->addItem(faultLine(f));
  refreshRecords();
  if (checks_->count() == 0) checks_->addItem(Text::tr("No faults: the mission can be played."));
  // The reach takes longer: it runs once the author pauses.
  reachTimer_.start(700);
  refreshForces();
  clampView();  // the view stays on the map after a change of its size
  picture_->update(doc_, gs_.paths, cellSize(), viewX_, viewY_, viewCols(), viewRows());
  if (picture_->drawnWithTiles())
    for (int i = 0; i < markerList_->count(); ++i)
      markerList_->setItemIcon(i, QIcon(QPixmap::fromImage(pictureStrips().Strip(
                                      StripId::RegionTextures, markerList_->itemData(i).toInt() - 101))));
  setLabelText(regionName_, Text::tr("ports named %1, %2, ...")
                                .arg(QString::fromStdString(game::regionPortName(doc_.record.Region, 1)),
                                     QString::fromStdString(game::regionPortName(doc_.record.Region, 2))));
  showZoneInfo();
  if (meaning2_) {
    const auto& o = doc_.record.Objective2;
    setLabelText(meaning2_, o.Type == 0 ? Text::tr("OBJECTIVE 2: none")
                                        : Text::tr("OBJECTIVE 2: %1 (thresholds in%2)")
                                              .arg(rulesText(game::objectiveText(o, doc_.record.Region)),
                                                   rulesText(game::objectiveUnitWord(o.Type))));
  }
  if (meaning_) {
    const auto& o = doc_.record.Objective1;
    setLabelText(meaning_, Text::tr("%1 (thresholds in%2)")
                               .arg(rulesText(game::objectiveText(o, doc_.record.Region)),
                                    rulesText(game::objectiveUnitWord(o.Type))));
  }
  update();
}

void EditorWindow::refreshForces() {
  for (auto [list, groups] : {std::pair{playerForces_, &doc_.player}, {computerForces_, &doc_.computer}}) {
    list->clear();
    for (const auto& g : *groups) {
      if (g.empty()) continue;
      QString s = QString("%1 x %2").arg(g.count1).arg(unitClassName(g.class1));
      if (g.class2) s += QString(", %1 x %2").arg(g.count2).arg(unitClassName(g.class2));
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

QString EditorWindow::faultLine(const EditorFault& f) const {
  // Where it is: the record (or the map file) and the field, then what is wrong.
  QString where = f.record ? Text::tr("record %1").arg(f.record) : QString::fromStdString(f.file);
  if (f.record && f.file == "TAKT.TXT") where += " TAKT.TXT";
  if (!f.field.empty()) where += ", " + QString::fromStdString(f.field);
  QString text = Text::tr(f.format.empty() ? f.text.c_str() : f.format.c_str());
  for (const std::string& a : f.args) text = text.arg(QString::fromStdString(a));
  return where + ": " + text;
}

void EditorWindow::showFault(int row) {
  if (row < 0 || row >= static_cast<int>(faults_.size())) return;
  const EditorFault f = faults_[static_cast<std::size_t>(row)];
  // A fault of another record opens that record.
  if (f.record && f.record - 1 != doc_.current()) editRecord(f.record - 1);
  markX_ = f.x;
  markY_ = f.y;
  update();
}

void EditorWindow::editRecord(int index) {
  if (index == doc_.current()) return;
  takeMission();
  if (!doc_.selectMission(index)) return;
  showMission();
  edited();
}

void EditorWindow::moveRecord(int delta) {
  takeMission();
  beginEdit();
  if (!doc_.moveMission(doc_.current(), delta)) {
    undo_.pop_back();
    return;
  }
  edited();
}

void EditorWindow::refreshRecords() {
  if (!records_) return;
  const std::vector<int> campaign = doc_.campaignKeys();
  records_->clear();
  const auto all = doc_.missions();
  for (std::size_t i = 0; i < all.size(); ++i) {
    const game::ScenarioRecord& r = all[i].record;
    const bool inCampaign = std::find(campaign.begin(), campaign.end(), r.Key) != campaign.end();
    records_->addItem(
        Text::tr("%1%2  %3  (key %4, %5)")
            .arg(inCampaign ? "*" : " ")
            .arg(i + 1)
            .arg(QString::fromStdString(r.Title.str()))
            .arg(r.Key)
            .arg(r.GameType == game::Campaign ? Text::tr("campaign") : Text::tr("mission, map %1").arg(r.MapNumber)));
  }
  records_->setCurrentRow(doc_.current());
  QStringList order;
  for (int k : campaign)
    for (const auto& m : all)
      if (m.record.Key == k && m.record.GameType != game::Campaign)
        order << QString::fromStdString(m.record.Title.str());
  setLabelText(campaignOrder_, campaign.empty() ? Text::tr("No campaign: + CAMPAIGN makes one of the missions.")
                                                : Text::tr("CAMPAIGN ORDER: %1").arg(order.join(" > ")));
  filling_ = true;
  for (auto [edit, member] : infoEdits_) edit->setText(QString::fromStdString(doc_.info.*member));
  filling_ = false;
}

void EditorWindow::playClicked(bool watch) {
  takeMission();
  if (doc_.record.GameType == game::Campaign && watch) {
    setLabelText(status_, Text::tr("WATCH: the scripted player plays a mission; choose one of the campaign's"));
    return;
  }
  if (!saveClicked()) return;
  const int record = doc_.current() + 1;
  if (watch) {
    if (onWatch) onWatch(dir_, record);
  } else if (onPlay) {
    onPlay(dir_, record);
  }
}

void EditorWindow::showMission() {
  filling_ = true;
  const game::ScenarioRecord& r = doc_.record;
  // A campaign has its title and nation; the rest belongs to its missions.
  const bool campaign = r.GameType == game::Campaign;
  for (QWidget* w : std::initializer_list<QWidget*>{enemyNation_, pp_, objective_, major_, victory_, minor_, objClass_,
                                                    count_, turns_, restriction_, region_, groupClass_, groupCount_})
    w->setEnabled(!campaign);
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
  region_->setValue(std::clamp(int(r.Region), 1, 17));
  pages_[3]->setEnabled(!campaign);
  for (const MoreField& f : moreFields_) f.spin->setValue(f.get(r));
  objective2_->setCurrentIndex(std::clamp(int(r.Objective2.Type), 0, 6));
  defendPorts_->setChecked(r.DefendPorts != 0);
  shipName1_->setText(QString::fromStdString(r.ShipName1.str()));
  shipName2_->setText(QString::fromStdString(r.ShipName2.str()));
  filling_ = false;
}

void EditorWindow::takeMission() {
  game::ScenarioRecord& r = doc_.record;
  r.Title.set(title_->text().toUpper().toStdString());
  r.PlayerNation = static_cast<std::uint8_t>(playerNation_->currentIndex() + 1);
  if (r.GameType == game::Campaign) return;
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
  r.Region = static_cast<std::uint8_t>(region_->value());
  for (const MoreField& f : moreFields_) f.set(r, f.spin->value());
  r.Objective2.Type = static_cast<std::uint8_t>(objective2_->currentIndex());
  r.DefendPorts = defendPorts_->isChecked() ? 1 : 0;
  r.ShipName1.set(shipName1_->text().toStdString());
  r.ShipName2.set(shipName2_->text().toStdString());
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
    case Tool::Marker:
      changed = doc_.setMarker(x, y, markerCode_);
      break;
    case Tool::NoMarker:
      changed = doc_.setMarker(x, y, 0);
      break;
    case Tool::Zone:
      if (dragging_) {
        // The drag: the chosen zone follows the mouse, one undo step for the whole move.
        changed = selectedZone_ && doc_.moveZone(selectedZone_, x, y);
      } else {
        selectZone(doc_.zoneAt(x, y));
        movingZone_ = selectedZone_ != 0;
      }
      break;
    case Tool::AddZone:
      if (const int n = doc_.addZone(x, y)) {
        selectedZone_ = n;
        changed = true;
      } else {
        setLabelText(status_, doc_.zones().size() < 4 ? Text::tr("+ ZONE: AUTO ZONES first places the entry zones")
                                                      : Text::tr("+ ZONE: the map has all 26 zones"));
      }
      break;
    case Tool::Link: {
      const int n = doc_.zoneAt(x, y);
      if (!selectedZone_ || !n || n == selectedZone_) {
        selectZone(n);
        break;
      }
      changed = doc_.toggleLink(selectedZone_, n);
      if (!changed)
        setLabelText(status_,
                     Text::tr("LINK: zone %1 cannot take a link to zone %2 (five at most, none into an entry zone)")
                         .arg(selectedZone_)
                         .arg(n));
      break;
    }
  }
  if (!changed) return;
  // One undo step per stroke, not per cell the mouse crosses.
  if (!stroking_ || !strokeKept_) {
    undo_.push_back(before);
    redo_.clear();
    strokeKept_ = stroking_;
  }
  edited();
}

bool EditorWindow::autoZonesAfterEntry() {
  // The entry zones follow the click at once when the map has its zones already.
  if (doc_.zones().empty()) {
    setLabelText(status_, Text::tr("The entry zones go there at the next AUTO ZONES."));
    return false;
  }
  const std::string problem = doc_.autoZones();
  setLabelText(status_, problem.empty()
                            ? Text::tr("Entry zones moved; AUTO ZONES placed %1 zones").arg(doc_.zones().size())
                            : Text::tr("AUTO ZONES: %1").arg(QString::fromStdString(problem)));
  return problem.empty();
}

bool EditorWindow::autoZonesClicked() {
  beginEdit();
  setLabelText(status_, Text::tr("AUTO ZONES ..."));
  const std::string problem = doc_.autoZones();
  setLabelText(status_, problem.empty() ? Text::tr("AUTO ZONES: %1 zones").arg(doc_.zones().size())
                                        : Text::tr("AUTO ZONES: %1").arg(QString::fromStdString(problem)));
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
    setLabelText(status_, Text::tr("Not saved: %1").arg(QString::fromStdString(problem)));
    return false;
  }
  std::error_code ec;
  std::filesystem::remove(dir_ / kAutosaveName, ec);
  setLabelText(status_, Text::tr("Saved in %1").arg(QString::fromStdString(dir_.string())));
  return true;
}

void EditorWindow::autosave() {
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  game::writeFileAtomic(dir_ / kAutosaveName, doc_.snapshot());
}

QString EditorWindow::balance() {
  takeMission();
  if (!doc_.save(dir_)) return Text::tr("BALANCE: the pack cannot be saved");
  if (doc_.record.GameType == game::Campaign) return Text::tr("BALANCE: choose one of the pack's missions");
  const game::Pack pack = game::readPack(dir_, KEELHAVEN_VERSION);
  if (!pack.usable) return Text::tr("BALANCE: %1").arg(QString::fromStdString(pack.firstProblem()));
  QString out = Text::tr("BALANCE (20 seeds):");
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
      o.record = doc_.current() + 1;
      o.difficulty = d;
      o.seed = static_cast<std::uint64_t>(seed);
      const mission::AutoplayResult r = mission::Autoplay(*gs, o);
      if (!r.ok || r.missions.empty()) return Text::tr("BALANCE: %1").arg(QString::fromStdString(r.failure));
      const auto& m = r.missions.front();
      if (m.result >= 1 && m.result <= 3) ++wins;
      turns += m.turns;
      levels[m.result]++;
    }
    out += Text::tr(" %1 %2% won, %3 turns;")
               .arg(rulesText(game::difficultyName(d)))
               .arg(wins * 5)
               .arg(turns / 20.0, 0, 'f', 1);
    for (auto [level, n] : levels) out += QString(" %1 %2").arg(rulesText(mission::resultName(level))).arg(n);
    out += ".";
  }
  return out;
}

QStringList EditorWindow::checks() const {
  QStringList out;
  for (int i = 0; i < checks_->count(); ++i) out << checks_->item(i)->text();
  return out;
}

int EditorWindow::cellSize() const {
  return gameScale_ ? kCell : std::max(1, kCanvas / std::max(doc_.width(), doc_.height()));
}

int EditorWindow::viewCols() const { return gameScale_ ? std::min(doc_.width(), kCanvas / kCell) : doc_.width(); }
int EditorWindow::viewRows() const { return gameScale_ ? std::min(doc_.height(), kCanvas / kCell) : doc_.height(); }

void EditorWindow::setGameScale(bool on) {
  if (on == gameScale_) return;
  gameScale_ = on;
  // The part of the map around the last cell worked on.
  viewX_ = lastCell_.x() - viewCols() / 2 - 1;
  viewY_ = lastCell_.y() - viewRows() / 2 - 1;
  clampView();
  picture_->update(doc_, gs_.paths, cellSize(), viewX_, viewY_, viewCols(), viewRows());
  update();
}

bool EditorWindow::clampView() {
  const int x = gameScale_ ? std::clamp(viewX_, 0, std::max(0, doc_.width() - viewCols())) : 0;
  const int y = gameScale_ ? std::clamp(viewY_, 0, std::max(0, doc_.height() - viewRows())) : 0;
  const bool moved = x != viewX_ || y != viewY_;
  viewX_ = x;
  viewY_ = y;
  return moved;
}

void EditorWindow::scrollBy(int dx, int dy) {
  const QPoint before(viewX_, viewY_);
  viewX_ += dx;
  viewY_ += dy;
  clampView();
  if (QPoint(viewX_, viewY_) == before) return;
  picture_->update(doc_, gs_.paths, cellSize(), viewX_, viewY_, viewCols(), viewRows());
  update();
}

void EditorWindow::keyPressEvent(QKeyEvent* e) {
  const int step = e->modifiers() & Qt::ShiftModifier ? viewCols() : 1;
  switch (e->key()) {
    case Qt::Key_Left:
      scrollBy(-step, 0);
      break;
    case Qt::Key_Right:
      scrollBy(step, 0);
      break;
    case Qt::Key_Up:
      scrollBy(0, -step);
      break;
    case Qt::Key_Down:
      scrollBy(0, step);
      break;
    default:
      QWidget::keyPressEvent(e);
  }
}

void EditorWindow::wheelEvent(QWheelEvent* e) {
  // The wheel scrolls down and up, with Shift left and right; three cells a notch.
  const int notches = e->angleDelta().y() / 120;
  if (notches == 0) return;
  if (e->modifiers() & Qt::ShiftModifier)
    scrollBy(-3 * notches, 0);
  else
    scrollBy(0, -3 * notches);
}

bool EditorWindow::cellAt(QPoint p, int& x, int& y) const {
  const int s = cellSize();
  if (p.x() < 8 || p.y() < 8 || p.x() >= 8 + viewCols() * s || p.y() >= 8 + viewRows() * s) return false;
  x = (p.x() - 8) / s + 1 + viewX_;
  y = (p.y() - 8) / s + 1 + viewY_;
  return x >= 1 && y >= 1 && x <= doc_.width() && y <= doc_.height();
}

void EditorWindow::mousePressEvent(QMouseEvent* e) {
  int x, y;
  if (!cellAt(e->position().toPoint(), x, y)) return;
  stroking_ = true;
  strokeKept_ = false;
  dragging_ = false;
  lastCell_ = {x, y};
  applyAt(x, y);
}

void EditorWindow::mouseMoveEvent(QMouseEvent* e) {
  int x, y;
  const bool drags = tool_ == Tool::Sea || tool_ == Tool::Land || (tool_ == Tool::Zone && movingZone_);
  if (!stroking_ || !drags || !cellAt(e->position().toPoint(), x, y)) return;
  dragging_ = true;  // the same stroke: one undo step for all of it
  if (tool_ == Tool::Zone) {
    applyAt(x, y);
    return;
  }
  // Every cell between the last one and this, however fast the mouse moved.
  const int dx = x - lastCell_.x(), dy = y - lastCell_.y();
  const int steps = std::max(std::abs(dx), std::abs(dy));
  for (int k = 1; k <= steps; ++k)
    applyAt(lastCell_.x() + (dx * k + (dx > 0 ? steps / 2 : -steps / 2)) / steps,
            lastCell_.y() + (dy * k + (dy > 0 ? steps / 2 : -steps / 2)) / steps);
  lastCell_ = {x, y};
}

void EditorWindow::mouseReleaseEvent(QMouseEvent*) {
  stroking_ = false;
  dragging_ = false;
  movingZone_ = false;
}

void EditorWindow::selectZone(int n) {
  selectedZone_ = n >= 1 && n <= static_cast<int>(doc_.zones().size()) ? n : 0;
  showZoneInfo();
  update();
}

bool EditorWindow::deleteZoneClicked() {
  if (selectedZone_ < 5) {
    setLabelText(status_, selectedZone_ ? Text::tr("- ZONE: the four entry zones stay (move them instead)")
                                        : Text::tr("- ZONE: first choose a zone with ZONE"));
    return false;
  }
  beginEdit();
  doc_.deleteZone(selectedZone_);
  setLabelText(status_, Text::tr("Zone %1 taken away; the zones after it moved one number down").arg(selectedZone_));
  selectedZone_ = 0;
  edited();
  return true;
}

void EditorWindow::showZoneInfo() {
  if (selectedZone_ > static_cast<int>(doc_.zones().size())) selectedZone_ = 0;
  if (!selectedZone_) {
    setLabelText(zoneInfo_, "");
    return;
  }
  const mission::ZoneLine& z = doc_.zones()[static_cast<std::size_t>(selectedZone_ - 1)];
  QStringList links;
  for (int l : z.links) links << QString::number(l);
  const QString kind = z.number <= 4 ? Text::tr("entry zone of nation %1").arg(z.key)
                       : z.size == 6 ? Text::tr("port zone of port %1").arg(z.port)
                                     : Text::tr("zone of %1 x %1 cells").arg(z.size);
  setLabelText(zoneInfo_, Text::tr("ZONE %1: %2 at %3-%4; links %5")
                              .arg(z.number)
                              .arg(kind)
                              .arg(z.x0)
                              .arg(z.y0)
                              .arg(links.isEmpty() ? Text::tr("none") : links.join(" ")));
}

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
  p.drawImage(8, 8, picture_->image());
  const QRect canvas(8, 8, viewCols() * s, viewRows() * s);
  p.save();
  p.setClipRect(canvas);
  // The canvas point of the corner of cell (x, y), with the view's origin.
  auto at = [&](int x, int y) { return QPoint(8 + (x - 1 - viewX_) * s, 8 + (y - 1 - viewY_) * s); };
  // Zones: entry zones white, port zones yellow, the others silver; links as lines between centres.
  auto centre = [&](const mission::ZoneLine& z) {
    const int size = z.number <= 4 ? 6 : z.size;
    return at(z.x0 + size / 2, z.y0 + size / 2);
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
    const bool chosen = z.number == selectedZone_;
    p.setPen(QPen(chosen          ? kRed
                  : z.number <= 4 ? Qt::white
                  : z.size == 6   ? kYellow
                                  : kSilver,
                  chosen ? 2 : 1, z.number <= 4 || chosen ? Qt::SolidLine : Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(at(z.x0, z.y0), QSize(size * s - 1, size * s - 1)));
    p.drawText(at(z.x0, z.y0) + QPoint(2, 11), QString::number(z.number));
  }
  // Fixed starts of the player's ships: small yellow crosses.
  p.setPen(QPen(kYellow, 2));
  for (const auto& f : doc_.record.FixedPositions)
    if (f.Column != 0) {
      const QPoint c = at(f.Column, f.Row) + QPoint(s / 2, s / 2);
      p.drawLine(c - QPoint(s / 2, s / 2), c + QPoint(s / 2, s / 2));
      p.drawLine(c - QPoint(s / 2, -s / 2), c + QPoint(s / 2, -s / 2));
    }
  if (markX_ > 0) {
    p.setPen(QPen(kRed, 2));
    p.drawEllipse(at(markX_, markY_) + QPoint(s / 2, s / 2), std::min(3 * s, 60), std::min(3 * s, 60));
  }
  p.restore();
  p.setPen(kYellow);
  p.setFont(heightFont("Arial", 11, true));
  p.drawText(
      8, 8 + viewRows() * s + 2 + 10,
      Text::tr("%1x%2  map %3  %4").arg(W).arg(H).arg(doc_.mapNumber).arg(QString::fromStdString(dir_.string())));
}

}  // namespace ui::editor
