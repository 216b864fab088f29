#include "ui/app/language.h"
#include "ui/app/tr.h"
#include "ui/auxiliary/picture_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <map>

#include "game/data_paths.h"
#include "game/game_state.h"
#include "game/pack.h"
#include "game/scenario.h"
#include "ui/app/picture_strips.h"
#include "ui/app/keyboard.h"
#include "ui/auxiliary/screen_parts.h"
#include "ui/game/colours.h"

namespace ui {

// The table is built on the first call and kept. Different keys may share a picture: 15, 112 and
// 152 all give "G101".
std::string missionPictureName(int key) {
  static const std::map<int, const char*> names = {
      {10, "U121"},  {13, "U119"},  {15, "G101"},  {17, "X17"},   {20, "U117"},  {22, "X22"},   {25, "G115"},
      {27, "X27"},   {30, "U106"},  {32, "X32"},   {35, "J108"},  {37, "X37"},   {40, "X46"},   {42, "x42"},
      {44, "X44"},   {46, "X46"},   {48, "X48"},   {50, "U102"},  {52, "X52"},   {54, "X54"},   {56, "X56"},
      {58, "X58"},   {60, "E109"},  {62, "X62"},   {65, "U116"},  {67, "X67"},   {70, "E103"},  {72, "X72"},
      {75, "u105"},  {77, "X77"},   {80, "U112"},  {83, "E104"},  {85, "E108"},  {87, "X87"},   {90, "U118"},
      {92, "X92"},   {95, "J105"},  {97, "X97"},   {100, "G105"}, {102, "X102"}, {105, "G109"}, {107, "G103"},
      {110, "U113"}, {112, "G101"}, {115, "U120"}, {117, "X117"}, {120, "G112"}, {122, "X122"}, {125, "G106"},
      {127, "X127"}, {132, "X132"}, {135, "U110"}, {137, "X92"},  {140, "U100"}, {142, "U103"}, {147, "G106"},
      {150, "U108"}, {152, "G101"}, {155, "G104"}, {158, "X67"},  {160, "U122"}, {162, "G111"}, {165, "G107"},
      {167, "G103"}, {170, "G110"}, {172, "J109"}, {174, "U123"}, {176, "E105"}, {178, "E107"}, {180, "G114"},
      {182, "U105"}, {184, "G103"}, {186, "E102"}, {188, "U120"}, {190, "E102"}, {192, "G106"}, {194, "U124"},
      {196, "J108"}, {198, "U123"}, {200, "U121"}, {202, "U123"}, {204, "U116"}, {206, "X37"},  {208, "J106"},
      {210, "J113"}, {212, "J101"}, {214, "U116"}, {216, "X52"},  {218, "U105"}, {220, "G108"}, {222, "U101"},
      {224, "J101"}, {226, "J112"}, {228, "E106"}, {230, "G113"}, {232, "E101"}, {234, "J106"}, {236, "U124"},
      {238, "E112"}, {240, "U103"}, {242, "J103"}, {244, "X22"},  {246, "G116"}, {248, "G102"}, {250, "U108"},
      {252, "E105"}};
  auto it = names.find(key);
  return it == names.end() ? "U110" : it->second;
}

std::string missionPicturePath(int key) { return "\\BMP\\1\\" + missionPictureName(key) + ".JPG"; }

std::string missionPictureTitle(int gameMode, const std::string& title) {
  const char* prefix = gameMode == 1   ? "DEATH-MATCH: "
                       : gameMode == 2 ? "MISSION: "
                       : gameMode == 3 ? "CAMPAIGN MISSION: "
                                       : "";
  std::string s = std::string(prefix) + title;
  if (s.size() > 45) s.resize(45);
  return s;
}

// A 640 x 480 picture starts at (80, 57). One larger than the area gets a negative origin and is
// cropped evenly: 600 high gives -5 / 2, which truncates to -2.
QPoint centredOrigin(int width, int height) { return QPoint((800 - width) / 2, (595 - height) / 2); }

F_JPG::F_JPG(game::GameState& gs, QWidget* parent) : QWidget(parent), gs_(gs) {
  setFixedSize(800, 600);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kBlack);
  setPalette(pal);
  Label1_ =
      addLabel(this, "", 121, 2, heightFont("Arial", 16, true), kYellow, 544, 22, Qt::AlignHCenter | Qt::AlignTop);
  addLabel(this, Text::tr("CLICK TO CONTINUE"), 353, 585, heightFont("Arial", 11, true), kRed, -1, -1,
           Qt::AlignHCenter | Qt::AlignTop)
      ->setObjectName("Label2");
  // No button here: the keys that press one continue as a click does.
  setScreenKeys(this, [this](QKeyEvent* e) {
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter && e->key() != Qt::Key_Space &&
        e->key() != Qt::Key_Escape)
      return false;
    if (onClose) onClose();
    return true;
  });
}

QString F_JPG::title() const { return Label1_->text(); }

void F_JPG::open() {
  Label1_->setText(rulesText(
      missionPictureTitle(gs_.TIP_IGRE, scenarioTitle(gs_.paths.root(), gs_.scenario.Title.str()).toStdString())));
  picture_ = {};
  // A pack mission shows its pack's briefing picture when the pack has one, fitted to the window.
  if (auto own =
          game::packFileInUse(gs_.paths, game::PackFileKind::Picture, game::FindScenarioByKey(gs_, gs_.IDX_SCEN)))
    if (auto bytes = game::readWholeFile(*own)) {
      picture_ = decodePicture(QByteArray::fromStdString(*bytes));
      if (picture_.width() > 800 || picture_.height() > 595)
        picture_ = picture_.scaled(800, 595, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
  if (picture_.isNull()) picture_ = tryPicture(gs_.paths, missionPicturePath(gs_.IDX_SCEN));
  Label1_->raise();
  update();
}

void F_JPG::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), kBlack);
  if (!picture_.isNull()) p.drawImage(centredOrigin(picture_.width(), picture_.height()), picture_);
}

void F_JPG::mousePressEvent(QMouseEvent*) {
  if (onClose) onClose();
}

}  // namespace ui
