#include "ui/app/language.h"
#include "ui/app/tr.h"
#include "ui/menu/hall_of_fame.h"

#include <QLabel>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <cmath>

#include "engine/rank.h"
#include "game/game_state.h"
#include "game/text_encoding.h"
#include "ui/app/fonts.h"
#include "ui/app/keyboard.h"
#include "ui/app/logging.h"
#include "ui/app/picture_strips.h"
#include "ui/app/screen_flow.h"
#include "ui/auxiliary/screen_parts.h"
#include "ui/game/colours.h"

namespace ui {

std::string scoreTableName(int table) {
  return table == 1 ? "DEATH MATCH" : table == 2 ? "MISSION" : table == 3 ? "CAMPAIGN" : "";
}

std::string clearTableQuestion(int table) {
  const char* name = table == 1 ? "Death Match" : table == 2 ? "Mission" : "Campaign";
  return std::string("Are you sure you want to delete ") + name + " Score Table?";
}

// A place is the record's slot, not its rank among the filled ones, so gaps stay visible: records
// in slots 0 and 2 become places 1 and 3, at y 102 and 170.
std::vector<HallOfFameLine> hallOfFameLines(const game::ScoreTable& table,
                                            const std::function<std::string(int, int)>& rankTitle) {
  std::vector<HallOfFameLine> out;
  for (int k = 0; k < game::kScoreEntries; ++k) {
    const game::ScoreRecord& r = table[static_cast<std::size_t>(k)];
    if (r.empty()) continue;
    HallOfFameLine l;
    l.place = k + 1;
    l.y = 68 + 34 * l.place;
    l.name = r.name.str();
    l.title = r.title.str();
    l.score = std::to_string(r.score);
    // An empty function is allowed and leaves the title blank.
    l.rankTitle = rankTitle ? rankTitle(r.nation, r.rank) : std::string();
    // Decided by character count: 15 characters keep the normal size, 16 get the small one.
    l.smallRank = l.rankTitle.size() > 15;
    l.nation = r.nation;
    // Nations 2 and 4 wear the second row of the medal sheet.
    const int offset = (r.nation == 2 || r.nation == 4) ? 3 : 0;
    // Each victory adds one picture number, the greater victories first. A nation 2 record with
    // one major victory and two victories gives 3, 4, 4; for nation 1 it would be 0, 1, 1.
    for (int i = 0; i < r.majorVictories; ++i) l.medals.push_back(0 + offset);
    for (int i = 0; i < r.victories; ++i) l.medals.push_back(1 + offset);
    for (int i = 0; i < r.minorVictories; ++i) l.medals.push_back(2 + offset);
    out.push_back(std::move(l));
  }
  return out;
}

RankTitleLook rankTitleLook(const std::string& title, bool small) {
  return rankTitleLook(QString::fromLatin1(title.c_str()), small);
}

RankTitleLook rankTitleLook(const QString& title, bool small) {
  RankTitleLook look;
  look.font = gameFont("Arial", static_cast<int>(std::lround((small ? 9 : 10) * fontScale())), true);
  const int width = QFontMetrics(look.font).horizontalAdvance(title);
  if (width > kRankTitleRoom) look.scaleX = static_cast<double>(kRankTitleRoom) / width;
  return look;
}

F88_SKOR::F88_SKOR(game::GameState& gs, QWidget* parent) : QWidget(parent), gs_(gs) {
  setFixedSize(800, 600);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kBlack);
  setPalette(pal);
  setHalo(addLabel(this, Text::tr("HALL OF FAME"), 90, 4, gameFont("Arial", 18, true), kYellow), kYellow);
  lbIME_ = addLabel(this, "", 90, 34, gameFont("Arial", 14, true), kYellow);
  setHalo(lbIME_, kYellow);
  lbIME_->setObjectName("lbIME");
  const QFont bf = gameFont("Arial", 9, true);
  auto* dm = addFlatButton(this, Text::tr("DEATH MATCH"), 330, 4, 110, 26, bf, kYellow);
  dm->setToolTip(Text::tr("DEATH-MATCH SCORE TABLE"));
  auto* mis = addFlatButton(this, Text::tr("MISSION"), 444, 4, 110, 26, bf, kYellow);
  mis->setToolTip(Text::tr("MISSION SCORE TABLE"));
  auto* cam = addFlatButton(this, Text::tr("CAMPAIGN"), 558, 4, 110, 26, bf, kYellow);
  cam->setToolTip(Text::tr("CAMPAIGN SCORE TABLE"));
  btCLEAN_ = addFlatButton(this, Text::tr("CLEAR TABLE"), 330, 34, 110, 26, bf, kRed);
  btSUBMIT_ = addFlatButton(this, Text::tr("SUBMIT YOUR SCORE TO THE WEB"), 444, 34, 224, 26, bf, kYellow);
  auto* ok = addButton(this, Text::tr("OK"), 690, 4, 100, 56, gameFont("Arial", 16, true));
  setEscapeButton(this, ok);
  lbDAMAGED_ =
      addLabel(this, "", 150, 102, gameFont("Arial", 11, true), kRed, 640, 46, Qt::AlignLeft | Qt::AlignVCenter);
  lbDAMAGED_->setObjectName("lbDAMAGED");
  lbDAMAGED_->setWordWrap(true);
  lbDAMAGED_->hide();
  connect(dm, &QPushButton::clicked, this, [this] { btDMClick(); });
  connect(mis, &QPushButton::clicked, this, [this] { ctMISClick(); });
  connect(cam, &QPushButton::clicked, this, [this] { btCAMClick(); });
  connect(btCLEAN_, &QPushButton::clicked, this, [this] { btCLEANClick(); });
  connect(btSUBMIT_, &QPushButton::clicked, this, [this] { btSUBMITClick(); });
  connect(ok, &QPushButton::clicked, this, [this] { btOKClick(); });
}

// The file name follows from the table number: table 2 is reported as SK2.OBJ, with
// SK2.OBJ.damaged as the kept copy.
std::string damagedTableText(int table, const std::string& problem) {
  const std::string file = "SK" + std::to_string(table) + ".OBJ";
  return "This score table is damaged and was not read: " + problem + ". The next entry starts a fresh table; the " +
         "damaged file is kept as " + file + ".damaged.";
}

QString F88_SKOR::tableName() const { return lbIME_->text(); }

void F88_SKOR::open(int table, std::function<void()> onClose) {
  onClose_ = std::move(onClose);
  table_ = table;
  medals_ = medalPictures(gs_.paths);
  btCLEAN_->show();
  btSUBMIT_->setEnabled(screenFlow().screen("submit") != nullptr);
  // Without a nation the picture is drawn at random, once per opening so a repaint keeps it.
  background_ =
      gs_.PlayerNation >= 1 && gs_.PlayerNation <= 4 ? gs_.PlayerNation : 1 + static_cast<int>(gs_.rng.below(4));
  reload();
}

void F88_SKOR::reload() {
  setLabelText(lbIME_, rulesText(scoreTableName(table_)));
  std::string problem;
  const game::ScoreTable t = game::LoadScoreTable(gs_.paths, table_, &problem);
  if (!problem.empty())
    qCWarning(lcData).noquote() << "score table" << table_ << "damaged:" << QString::fromStdString(problem);
  lbDAMAGED_->setText(problem.empty() ? QString() : rulesText(damagedTableText(table_, problem)));
  lbDAMAGED_->setVisible(!problem.empty());
  lines_ = hallOfFameLines(t, [this](int nation, int rank) { return engine::RankTitle(gs_, nation, rank); });
  update();
}

void F88_SKOR::choose(int table) {
  clickSound();
  table_ = table;
  reload();
}

void F88_SKOR::btCLEANClick() {
  if (!flowQuestion(this, rulesText(clearTableQuestion(table_)))) return;
  std::string error;
  if (!game::ClearScoreTable(gs_.paths, table_, &error)) {
    qCWarning(lcSave).noquote() << "score table" << table_ << "not cleared:" << QString::fromStdString(error);
    flowMessage(this,
                QString(Text::tr("The score table could not be written:\n%1")).arg(QString::fromStdString(error)));
  }
  reload();
}

void F88_SKOR::btOKClick() {
  clickSound();
  if (onClose_) onClose_();
}

void F88_SKOR::btSUBMITClick() { screenFlow().show("submit"); }

void F88_SKOR::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), kBlack);
  static const char* pictures[] = {"\\BMP\\MENI\\GOTOVUSA.jpg", "\\BMP\\MENI\\GOTOVSCHAR.jpg",
                                   "\\BMP\\MENI\\GOTOVENG.jpg", "\\BMP\\MENI\\GOTOVJAPAN.jpg"};
  const QImage& back = keptPicture(gs_.paths, pictures[background_ - 1]);
  if (!back.isNull()) p.drawImage(2, 4, back);
  p.drawImage(QRect(QPoint(10, 5), QPoint(78, 54)), keptPicture(gs_.paths, "\\BMP\\MENI\\ZNAK.BMP", true));
  for (int g = 0; g <= 15; ++g) p.fillRect(QRect(QPoint(2, 66 + 34 * g), QPoint(798, 83 + 34 * g)), kSilver);

  const int s9 = static_cast<int>(std::lround(9 * fontScale()));
  const int s10 = static_cast<int>(std::lround(10 * fontScale()));
  auto text = [&](int x, int y, const QString& s) { p.drawText(x, y + p.fontMetrics().ascent(), s); };
  p.setFont(gameFont("Arial", s9, true));
  p.setPen(kRed);
  text(22, 66, Text::tr("NAME"));
  text(150, 66, Text::tr("MISSION"));
  text(283, 66, Text::tr("MEDAILS"));
  text(625, 66, Text::tr("SCORE"));
  text(683, 66, Text::tr("RANK"));
  p.setFont(gameFont("Times New Roman", s10));
  for (int k = 1; k <= 15; ++k) text(3, 68 + 34 * k, QString::number(k));

  const PictureStrips& strips = pictureStrips();
  for (const HallOfFameLine& l : lines_) {
    const int y = l.y;
    p.setFont(gameFont("Arial", s10));
    p.setPen(kNavy);
    text(17, y, QString::fromLatin1(l.name.c_str()));
    p.setPen(kBlack);
    text(150, y, scenarioTitle(gs_.paths.root(), game::latin1ToUtf8(l.title)));
    p.setFont(gameFont("Arial", s10, true));
    p.setPen(kRed);
    text(635, y, QString::fromStdString(l.score));
    // The title in the player's language, drawn smaller by the same rule when it is long.
    const QString rank = rulesText(game::latin1ToUtf8(l.rankTitle));
    const RankTitleLook look = rankTitleLook(rank, l.smallRank || rank.size() > 15);
    p.setFont(look.font);
    p.setPen(kBlack);
    p.save();
    p.translate(680, y);
    p.scale(look.scaleX, 1.0);
    text(0, 0, rank);
    p.restore();
    if (l.nation >= 1 && l.nation <= 4)
      p.drawImage(QRect(QPoint(120, y - 3), QPoint(146, y + 14)), strips.Strip(StripId::Flags, l.nation - 1));
    int m = 0;
    for (int medal : l.medals) {
      ++m;
      drawMedal(p, medals_, medal, QRect(QPoint(260 + 24 * m, y - 7), QPoint(282 + 24 * m, y + 24)));
    }
  }
}

}  // namespace ui
