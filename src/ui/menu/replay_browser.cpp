#include "ui/menu/replay_browser.h"
#include "ui/app/language.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>
#include <algorithm>
#include <sys/stat.h>

#include "game/game_state.h"
#include "game/scenario.h"
#include "game/scenario_record.h"
#include "game/text_encoding.h"
#include "mission/autoplayer.h"
#include "mission/replay.h"
#include "ui/app/keyboard.h"
#include "ui/app/fonts.h"
#include "ui/app/keyboard.h"
#include "ui/app/tr.h"
#include "ui/auxiliary/screen_parts.h"
#include "ui/auxiliary/stage_question.h"
#include "ui/chart/chart_window.h"
#include "ui/game/colours.h"

namespace ui {

namespace {

// The nation codes the saved-game list shows.
QString nationOf(int nation) {
  static const char* codes[] = {"US", "GER", "UK", "JA"};
  return nation >= 1 && nation <= 4 ? codes[nation - 1] : QString("?");
}

ReplayListing describeReplay(const game::GameState& gs, const std::filesystem::path& file) {
  ReplayListing l;
  l.file = file;
  l.title = QString::fromStdString(file.stem().string());
  struct stat st {};
  if (::stat(file.c_str(), &st) == 0) l.when = st.st_mtim.tv_sec;
  l.date = QDateTime::fromSecsSinceEpoch(l.when).toString("yyyy-MM-dd HH:mm");
  std::string problem;
  const auto r = mission::readReplay(file, &problem);
  if (!r) {
    l.problem = QString::fromStdString(problem);
    l.result = Text::tr("DAMAGED");
    return l;
  }
  // The title, level and result in the player's language (the file keeps them in English).
  if (!r->start.title.empty()) l.title = scenarioTitle(gs.paths.root(), mission::excerpt(r->start.title));
  l.difficulty = rulesText(game::difficultyName(r->start.difficulty));
  try {
    l.nation = nationOf(game::readScenarioRecord(gs.paths, r->start.record).PlayerNation);
  } catch (const std::exception&) {
    l.nation = "?";
  }
  // The last mission's end and the turn reached.
  int missionTurns = -1, result = -1;
  for (const mission::ReplayEntry& e : r->entries) {
    if (e.kind == mission::ReplayEntry::Kind::Turn) l.turns = std::max(l.turns, e.turn);
    if (e.kind == mission::ReplayEntry::Kind::MissionEnd) missionTurns = e.turn, result = e.result;
  }
  if (missionTurns >= 0) l.turns = missionTurns;
  if (result >= 0)
    l.result = rulesText(mission::resultName(result));
  else if (r->endedEarly)
    l.result = Text::tr("ENDED EARLY");
  else
    l.result = Text::tr("LEFT");
  return l;
}

}  // namespace

std::vector<ReplayListing> listReplays(const game::GameState& gs, const std::filesystem::path& folder) {
  std::vector<ReplayListing> out;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_regular_file(ec) && entry.path().extension() == ".replay")
      out.push_back(describeReplay(gs, entry.path()));
  std::sort(out.begin(), out.end(), [](const ReplayListing& a, const ReplayListing& b) {
    return a.when != b.when ? a.when > b.when : a.file > b.file;
  });
  return out;
}

std::filesystem::path renamedReplay(const std::filesystem::path& file, const QString& typed) {
  const std::filesystem::path name = mission::replayFileName(typed.trimmed().toStdString(), "");
  if (typed.trimmed().isEmpty() || (name == "mission.replay" && typed.trimmed() != "mission")) return {};
  const std::filesystem::path target = file.parent_path() / name;
  std::error_code ec;
  if (target != file && std::filesystem::exists(target, ec)) return {};
  return target;
}

ReplayBrowser::ReplayBrowser(game::GameState& gs, QWidget* parent) : QWidget(parent), gs_(gs) {
  setFixedSize(800, 600);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kSilver);
  setPalette(pal);
  addLabel(this, Text::tr("REPLAYS"), 20, 12, heightFont("Times New Roman", 28, true), kNavy);
  list_ = new QTreeWidget(this);
  list_->setObjectName("replayList");
  list_->setGeometry(20, 60, 760, 460);
  list_->setRootIsDecorated(false);
  setHeadings();
  list_->header()->setStretchLastSection(false);
  list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  int column = 1;
  for (const int width : {60, 95, 150, 60, 130}) list_->header()->resizeSection(column++, width);
  connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { playClick(); });
  const QFont bf = heightFont("Arial", 15, true);
  struct Def {
    const char* name;
    const char* caption;
    void (ReplayBrowser::*click)();
  };
  const Def defs[] = {{"btPLAY", QT_TRANSLATE_NOOP("Text", "PLAY"), &ReplayBrowser::playClick},
                      {"btCHART", QT_TRANSLATE_NOOP("Text", "MISSION CHART"), &ReplayBrowser::chartClick},
                      {"btRENAME", QT_TRANSLATE_NOOP("Text", "RENAME"), &ReplayBrowser::renameClick},
                      {"btEXPORT", QT_TRANSLATE_NOOP("Text", "EXPORT"), &ReplayBrowser::exportClick},
                      {"btDELETE", QT_TRANSLATE_NOOP("Text", "DELETE"), &ReplayBrowser::deleteClick}};
  int x = 20;
  for (const Def& d : defs) {
    const int w = std::string_view(d.name) == "btCHART" ? 170 : 110;
    QPushButton* b = addButton(this, Text::tr(d.caption), x, 535, w, 33, bf);
    b->setObjectName(d.name);
    auto click = d.click;
    connect(b, &QPushButton::clicked, this, [this, click] { (this->*click)(); });
    x += w + 10;
  }
  QPushButton* backButton = addButton(this, Text::tr("BACK"), 670, 535, 110, 33, bf);
  backButton->setObjectName("btBACK");
  setEscapeButton(this, backButton);
  connect(backButton, &QPushButton::clicked, this, [this] {
    if (back) back();
  });
  // On the stage in ENHANCED, as the game's other questions.
  confirm = [this](const QString& q) { return flowQuestion(this, q); };
}

void ReplayBrowser::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!e->spontaneous()) refresh();
}

void ReplayBrowser::setHeadings() {
  list_->setHeaderLabels({Text::tr("TITLE"), Text::tr("NATION"), Text::tr("DIFFICULTY"), Text::tr("RESULT"),
                          Text::tr("TURNS"), Text::tr("DATE")});
}

void ReplayBrowser::refresh() {
  // The headings in the language in force now: the screen outlives a change of language.
  setHeadings();
  const std::filesystem::path folder = folder_.empty() ? mission::replayFolder() : folder_;
  listing_ = listReplays(gs_, folder);
  list_->clear();
  for (const ReplayListing& l : listing_) {
    auto* item = new QTreeWidgetItem(list_, {l.title, l.nation, l.difficulty, l.result,
                                             l.problem.isEmpty() ? QString::number(l.turns) : QString(), l.date});
    if (!l.problem.isEmpty()) item->setToolTip(0, l.problem);
  }
  if (!listing_.empty()) list_->setCurrentItem(list_->topLevelItem(0));
}

const ReplayListing* ReplayBrowser::chosen() const {
  const int row = list_->indexOfTopLevelItem(list_->currentItem());
  if (row < 0 || row >= static_cast<int>(listing_.size())) return nullptr;
  return &listing_[static_cast<std::size_t>(row)];
}

void ReplayBrowser::say(const QString& text) { flowMessage(this, text); }

void ReplayBrowser::playClick() {
  const ReplayListing* l = chosen();
  if (!l) return;
  if (!l->problem.isEmpty()) {
    say(l->problem);
    return;
  }
  if (play) play(l->file);
}

void ReplayBrowser::chartClick() {
  const ReplayListing* l = chosen();
  if (!l) return;
  std::string problem;
  const auto r = mission::readReplay(l->file, &problem);
  if (!r) {
    say(QString::fromStdString(problem));
    return;
  }
  auto* w = new ChartWindow(this);
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->setChart(chartOfReplay(gs_, *r));
  // A line of the after-action list: the replay plays from that moment, paused there.
  const std::filesystem::path file = l->file;
  w->onEvent = [this, w, file](const mission::ChartEvent& e) {
    if (!w->isVisible()) return;
    w->close();
    if (play) play(file);
    if (replayChartHook().jump) replayChartHook().jump(e);
  };
  w->open();
}

void ReplayBrowser::renameClick() {
  const ReplayListing* l = chosen();
  if (!l) return;
  const QString current = QString::fromStdString(l->file.stem().string());
  QString typed;
  if (askName) {
    typed = askName(current);
  } else if (QWidget* stage = panelStage(this)) {
    typed = askTextOnStage(stage, Text::tr("New name:"), current).value_or(QString());
  } else {
    typed = QInputDialog::getText(this, "Keelhaven", Text::tr("New name:"), QLineEdit::Normal, current);
  }
  if (typed.isEmpty() || typed == current) return;
  const std::filesystem::path target = renamedReplay(l->file, typed);
  std::error_code ec;
  if (target.empty()) {
    say(Text::tr("That name cannot be used or is taken."));
    return;
  }
  std::filesystem::rename(l->file, target, ec);
  if (ec) say(QString::fromStdString(ec.message()));
  refresh();
}

void ReplayBrowser::exportClick() {
  const ReplayListing* l = chosen();
  if (!l) return;
  const QString suggested = QDir::home().filePath(QString::fromStdString(l->file.filename().string()));
  const QString target = askExportFile ? askExportFile(suggested)
                                       : QFileDialog::getSaveFileName(this, Text::tr("EXPORT"), suggested, "*.replay");
  if (target.isEmpty()) return;
  std::error_code ec;
  std::filesystem::copy_file(l->file, target.toStdString(), std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) say(QString::fromStdString(ec.message()));
}

void ReplayBrowser::deleteClick() {
  const ReplayListing* l = chosen();
  if (!l) return;
  if (confirm && !confirm(Text::tr("Delete the replay %1?").arg(l->title))) return;
  std::error_code ec;
  std::filesystem::remove(l->file, ec);
  if (ec) say(QString::fromStdString(ec.message()));
  refresh();
}

}  // namespace ui
