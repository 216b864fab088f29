#include "ui/app/tr.h"
#include "ui/menu/load_dialog.h"
#include "ui/app/language.h"
#include "game/second_player.h"
#include "game/text_encoding.h"

#include <sys/stat.h>

#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "game/autosave.h"
#include "game/game_state.h"
#include "game/scenario.h"
#include "ui/app/screen_flow.h"
#include "ui/auxiliary/screen_parts.h"
#include "ui/game/colours.h"

namespace ui {
namespace {

// Nations count from 1; any other number gives an empty string and so a blank column.
QString nationCode(int nation) {
  static const char* codes[] = {"US", "GER", "UK", "JA"};
  return nation >= 1 && nation <= 4 ? codes[nation - 1] : QString();
}

SaveListEntry describe(const game::GameState& gs, const std::filesystem::path& file) {
  SaveListEntry e;
  e.file = file;
  e.title = QString::fromStdString(file.stem().string());
  e.name = e.title;
  // The date from the file's own name bytes: a name that is not UTF-8 would
  // not survive the trip through a QString.
  struct stat st {};
  if (::stat(file.c_str(), &st) == 0)
    e.date = QDateTime::fromSecsSinceEpoch(st.st_mtim.tv_sec).addMSecs(st.st_mtim.tv_nsec / 1000000);
  std::string bytes(game::kSaveRecordSize, '\0');
  if (std::FILE* f = std::fopen(file.c_str(), "rb")) {
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
    std::fclose(f);
  } else {
    bytes.clear();
  }
  const std::string name = file.filename().string();
  const bool autosave = game::isAutosaveName(name);
  if (auto h = game::readSavedGameHeader(bytes)) {
    e.turn = h->turn + 1;
    e.nation = nationCode(h->playerNation);
    e.difficulty = rulesText(game::difficultyName(h->difficulty));
    try {
      const std::string title = game::ScenarioTitle(gs, h->scenario);
      if (!title.empty()) e.title = scenarioTitle(gs.paths.root(), game::latin1ToUtf8(title));
    } catch (const std::exception&) {
      // A record the catalogue does not hold: the file's name stands for it.
    }
  }
  if (autosave) e.name = e.turn > 0 ? Text::tr("AUTOSAVE TURN %1").arg(e.turn) : Text::tr("AUTOSAVE");
  e.autosave = autosave;
  return e;
}

}  // namespace

std::vector<SaveListEntry> listSavedGames(const game::GameState& gs) {
  // Later folders win for a name in both: the one the game writes to comes last.
  std::vector<std::filesystem::path> folders;
  if (auto f = game::resolveCaseInsensitive(gs.paths.root(), {"SAVE"})) folders.push_back(*f);
  if (!gs.paths.userRoot().empty())
    if (auto f = game::resolveCaseInsensitive(gs.paths.userRoot(), {"SAVE"})) folders.push_back(*f);
  if (auto f = game::saveFolder(gs.paths)) folders.push_back(*f);
  std::map<std::string, std::filesystem::path> byName;
  for (const auto& folder : folders) {
    std::error_code ec;
    for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
      if (!item.is_regular_file(ec)) continue;
      std::string ext = item.path().extension().string();
      std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
      if (ext == ".sav") byName[item.path().filename().string()] = item.path();
    }
  }
  std::vector<SaveListEntry> out;
  for (const auto& [name, file] : byName) out.push_back(describe(gs, file));
  std::stable_sort(out.begin(), out.end(),
                   [](const SaveListEntry& a, const SaveListEntry& b) { return a.date > b.date; });
  return out;
}

SaveListDialog::SaveListDialog(const game::GameState& gs, QWidget* parent) : QDialog(parent), gs_(gs) {
  setWindowTitle(kLoadDialogTitle);
  // On the stage it is a panel of the screens, in their look and scaled with them.
  const bool onStage = screenFlow().host() != nullptr && parent == screenFlow().host()->stage();
  if (onStage) {
    setWindowFlags(Qt::Widget);
    setProperty("keelhavenOverlay", true);
    setGeometry(0, 0, 800, 600);
  } else {
    resize(640, 400);
  }
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0, 0, 40));
  setPalette(pal);
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(20, 14, 20, 14);
  auto* caption = new QLabel(Text::tr("LOAD GAME"), this);
  caption->setFont(heightFont("Courier New", 24, true));
  caption->setStyleSheet(QString("color: %1;").arg(kRed.name()));
  lay->addWidget(caption);
  list_ = new QTreeWidget(this);
  list_->setHeaderLabels({Text::tr("NAME"), Text::tr("MISSION"), Text::tr("TURN"), Text::tr("NATION"),
                          Text::tr("DIFFICULTY"), Text::tr("DATE")});
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setAllColumnsShowFocus(true);
  list_->header()->setSectionResizeMode(1, QHeaderView::Stretch);
  list_->header()->setStretchLastSection(false);
  list_->setFont(heightFont("Arial", 13, true));
  list_->setStyleSheet(
      "QTreeWidget { background: rgb(192,192,192); color: rgb(0,0,128); border: 1px solid rgb(0,0,128); }"
      "QTreeWidget::item:selected { background: rgb(0,0,128); color: rgb(255,255,0); }"
      "QHeaderView::section { background: rgb(0,0,128); color: rgb(255,255,0); border: 0; padding: 3px; }");
  lay->addWidget(list_);
  auto* row = new QHBoxLayout;
  const QFont bf = heightFont("Arial", 15, true);
  load_ = addFlatButton(this, Text::tr("LOAD"), 0, 0, 150, 33, bf, kYellow);
  delete_ = addFlatButton(this, Text::tr("DELETE"), 0, 0, 150, 33, bf, kYellow);
  auto* back = addFlatButton(this, Text::tr("BACK"), 0, 0, 150, 33, bf, kRed);
  for (QPushButton* b : {load_, delete_, back}) b->setFixedSize(150, 33);
  load_->setDefault(true);
  row->addWidget(load_);
  row->addWidget(delete_);
  row->addStretch(1);
  row->addWidget(back);
  lay->addLayout(row);
  connect(load_, &QPushButton::clicked, this, &SaveListDialog::LOADClick);
  connect(delete_, &QPushButton::clicked, this, &SaveListDialog::DELETEClick);
  connect(back, &QPushButton::clicked, this, &SaveListDialog::BACKClick);
  connect(list_, &QTreeWidget::itemActivated, this, [this] { LOADClick(); });
  fill();
}

void SaveListDialog::fill() {
  entries_ = listSavedGames(gs_);
  list_->clear();
  for (const SaveListEntry& e : entries_) {
    auto* item = new QTreeWidgetItem(list_);
    item->setText(0, e.name);
    item->setText(1, e.title);
    item->setText(2, e.turn > 0 ? QString::number(e.turn) : QString());
    item->setText(3, e.nation);
    item->setText(4, e.difficulty);
    item->setText(5, e.date.toString(Text::tr("yyyy-MM-dd hh:mm")));
    item->setToolTip(0, QString::fromStdString(e.file.filename().string()));
  }
  for (int c : {0, 2, 3, 4, 5}) list_->resizeColumnToContents(c);
  if (!entries_.empty()) setCurrentRow(0);
  load_->setEnabled(!entries_.empty());
  delete_->setEnabled(!entries_.empty());
  list_->setFocus();
}

int SaveListDialog::currentRow() const {
  QTreeWidgetItem* item = list_->currentItem();
  return item ? list_->indexOfTopLevelItem(item) : -1;
}

// A row out of range is ignored, which DELETEClick() relies on when it has removed the last entry.
void SaveListDialog::setCurrentRow(int row) {
  if (row >= 0 && row < list_->topLevelItemCount()) list_->setCurrentItem(list_->topLevelItem(row));
}

void SaveListDialog::LOADClick() {
  clickSound();
  const int row = currentRow();
  if (row < 0) return;
  chosen_ = entries_[static_cast<std::size_t>(row)].file;
  accept();
}

void SaveListDialog::DELETEClick() {
  clickSound();
  const int row = currentRow();
  if (row < 0) return;
  const SaveListEntry& e = entries_[static_cast<std::size_t>(row)];
  if (!flowQuestion(this, Text::tr("DELETE THE SAVED GAME %1, TURN %2? (%3)").arg(e.title).arg(e.turn).arg(e.name)))
    return;
  std::error_code ec;
  if (!std::filesystem::remove(e.file, ec) || ec) {
    flowMessage(this, QString(Text::tr("Cannot delete %1\n%2"))
                          .arg(QString::fromStdString(e.file.string()), QString::fromStdString(ec.message())));
    return;
  }
  // A two players' game's note goes with it.
  std::filesystem::remove(game::secondPlayerFile(e.file), ec);
  fill();
  setCurrentRow(std::min(row, static_cast<int>(entries_.size()) - 1));
}

void SaveListDialog::BACKClick() {
  clickSound();
  reject();
}

std::function<std::optional<std::filesystem::path>()>& loadChooserHook() {
  static std::function<std::optional<std::filesystem::path>()> hook;
  return hook;
}

std::optional<std::filesystem::path> chooseSavedGame(QWidget* parent, const game::GameState& gs) {
  if (loadChooserHook()) return loadChooserHook()();
  // Over the stage when there is one: in the screens' look, scaled with them.
  if (ScreenHost* host = screenFlow().host()) parent = host->stage();
  SaveListDialog dlg(gs, parent);
  if (dlg.exec() != QDialog::Accepted) return std::nullopt;
  return dlg.chosen();
}

}  // namespace ui
