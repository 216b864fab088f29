// The map and mission editor: a pack's map painted cell by cell, its ports,
// AUTO ZONES, its mission's fields with their meanings and its forces from
// the class catalogue; the live checks after every change; undo and redo;
// SAVE into the pack folder, an autosave there every minute and on close;
// PLAY THIS and BALANCE. Nothing is written outside the pack folder.
#pragma once
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>
#include <thread>
#include <utility>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ui/editor/editor_document.h"
#include "ui/editor/editor_picture.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace game {
struct GameState;
}

namespace ui::editor {

enum class Tool { Sea, Land, Port, NoPort, PlayerEntry, ComputerEntry, Fixed, Marker, NoMarker, Zone, AddZone, Link };

// The map checks' texts the window translates (the checks of the rules core speak English).
const std::vector<std::string>& mapCheckTexts();

// The right panel's pages.
enum class Page { Map, Mission, Pack, More };

class EditorWindow : public QWidget {
  Q_OBJECT
 public:
  EditorWindow(game::GameState& gs, std::filesystem::path packDir, QWidget* parent = nullptr);
  ~EditorWindow() override;

  EditorDocument& document() { return doc_; }
  const std::filesystem::path& packDir() const { return dir_; }

  // What the buttons and the mouse do, callable by tests.
  void setTool(Tool t) { tool_ = t; }
  void setBrush(int size) { brush_ = size; }
  void setPortCode(int code) { portCode_ = code; }
  void setMarkerCode(int code) { markerCode_ = code; }
  void showPage(Page p);
  Page page() const { return page_; }
  // The zone chosen with the ZONE or LINK tool (0 none); - ZONE takes it away.
  int selectedZone() const { return selectedZone_; }
  void selectZone(int n);
  bool deleteZoneClicked();
  // GAME SCALE: the map in the game's own cells (42 pixels, the tactical
  // view's tiles), a part of it at a time, scrolled with the arrow keys and
  // the wheel; off: the whole map in the canvas.
  void setGameScale(bool on);
  bool gameScale() const { return gameScale_; }
  void scrollBy(int dx, int dy);
  QPoint viewOrigin() const { return {viewX_, viewY_}; }
  // The map as the game draws it, at the editor's cell size.
  const class MapPicture& picture() const { return *picture_; }
  void newMap(int w, int h);
  void applyAt(int x, int y);  // one brush stroke or one port at a cell
  bool autoZonesClicked();
  bool autoZonesAfterEntry();
  void undo();
  void redo();
  bool canUndo() const { return !undo_.empty(); }
  bool saveClicked();
  void autosave();
  // BALANCE: 20 seeds at each difficulty, headless with the scripted player.
  QString balance();
  // The checks panel's lines.
  QStringList checks() const;
  // The zone reach of the map as it stands: the links drawn red. Runs on a
  // thread of its own after a pause in the editing; wait() for tests.
  void checkReach(bool wait = false);
  const std::vector<std::pair<int, int>>& unreachable() const { return unreachable_; }
  // The mission form after a change of the document (undo, load).
  void showMission();

  std::function<void()> onClose;
  // PLAY THIS: the saved pack and the record (from 1) to start at once;
  // WATCH: the same played by the scripted player in the window.
  std::function<void(const std::filesystem::path&pack, int record)> onPlay, onWatch;
  // PLAY THIS (false) or WATCH (true) on the record being edited, after SAVE.
  void playClicked(bool watch);
  // The record (from 0) to edit, as a click in the PACK page's list does.
  void editRecord(int index);
  void moveRecord(int delta);
  // A click on the fault of that row of the checks panel.
  void showFault(int row);
  QString faultLine(const EditorFault& f) const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void keyPressEvent(QKeyEvent*) override;
  void wheelEvent(QWheelEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void closeEvent(QCloseEvent*) override;

 private:
  void edited();  // after every change: the checks again, the picture again
  void beginEdit();
  void takeMission();  // the form's fields into the document
  void refreshForces();
  int cellSize() const;
  int viewCols() const;
  bool clampView();  // true when the view had to move back onto the map
  int viewRows() const;
  bool cellAt(QPoint p, int& x, int& y) const;
  void addGroup(bool computer);
  void showZoneInfo();
  void refreshRecords();

  game::GameState& gs_;
  std::filesystem::path dir_;
  EditorDocument doc_;
  Tool tool_ = Tool::Land;
  int brush_ = 1;
  int portCode_ = 3;
  int markerCode_ = 103;
  Page page_ = Page::Map;
  std::array<QWidget*, 4> pages_{};
  // The MORE page: the record's other fields, each a number bound to its field.
  struct MoreField {
    QSpinBox* spin;
    std::function<int(const game::ScenarioRecord&)> get;
    std::function<void(game::ScenarioRecord&, int)> set;
  };
  std::vector<MoreField> moreFields_;
  QComboBox* objective2_ = nullptr;
  QLineEdit *shipName1_ = nullptr, *shipName2_ = nullptr;
  class QCheckBox* defendPorts_ = nullptr;
  QLabel* meaning2_ = nullptr;
  std::unique_ptr<MapPicture> picture_;
  int selectedZone_ = 0;
  bool movingZone_ = false;
  QLabel* zoneInfo_ = nullptr;
  QSpinBox* region_ = nullptr;
  QLabel* regionName_ = nullptr;
  QComboBox* markerList_ = nullptr;
  QListWidget* records_ = nullptr;
  QLabel* campaignOrder_ = nullptr;
  std::vector<std::pair<QLineEdit*, std::string game::PackInfo::*>> infoEdits_;
  std::vector<EditorFault> faults_;
  std::vector<std::string> undo_, redo_;
  bool stroking_ = false;    // the mouse is down on the map
  bool strokeKept_ = false;  // the stroke's undo step is taken
  bool dragging_ = false;
  QPoint lastCell_;
  bool gameScale_ = false;
  int viewX_ = 0, viewY_ = 0;  // the cells left of and above the view
  bool filling_ = false;       // the form is being filled from the document
  QTimer autosaveTimer_;
  QListWidget* checks_ = nullptr;
  QLabel* status_ = nullptr;
  QLabel* meaning_ = nullptr;
  QLineEdit* title_ = nullptr;
  QComboBox *playerNation_ = nullptr, *enemyNation_ = nullptr, *objective_ = nullptr, *restriction_ = nullptr,
            *groupClass_ = nullptr, *mapSize_ = nullptr;
  QSpinBox *pp_ = nullptr, *major_ = nullptr, *victory_ = nullptr, *minor_ = nullptr, *objClass_ = nullptr,
           *count_ = nullptr, *turns_ = nullptr, *groupCount_ = nullptr;
  QListWidget *playerForces_ = nullptr, *computerForces_ = nullptr;
  int markX_ = 0, markY_ = 0;  // the place of the fault clicked last
  QTimer reachTimer_;
  std::thread reachThread_;
  int reachGeneration_ = 0;
  std::vector<std::pair<int, int>> unreachable_;
};

}  // namespace ui::editor
