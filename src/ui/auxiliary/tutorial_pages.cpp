#include "ui/app/tr.h"
#include "ui/auxiliary/tutorial_pages.h"

namespace ui {
namespace {

using C = TColour;

// The style part of a text, so that an entry names one look instead of three values. A look needed
// in few places is written out at the call, as {C::Yellow, C::Green, 15}.
struct Look {
  C colour;
  C background;
  int px;
};
constexpr Look kBadge{C::Yellow, C::Red, 21};
constexpr Look kHeading{C::Navy, C::None, 16};
constexpr Look kPanelCaption{C::Yellow, C::Green, 12};
constexpr Look kBody{C::Blue, C::None, 15};
constexpr Look kStress{C::Red, C::None, 15};
constexpr Look kAction{C::Yellow, C::Red, 12};
constexpr Look kMouse{C::Yellow, C::Blue, 11};
constexpr Look kNote{C::Red, C::None, 12};
constexpr Look kItem{C::Yellow, C::Red, 13};

// Leaves boxHeight at 0, so the box is as high as the font. A width above 0 sizes the background
// box and is also the limit into which tutorialTextFont() narrows the writing.
TutorialText t(int x, int y, const std::string& s, Look l, int width = 0, bool centred = false) {
  return {x, y, s, l.colour, l.background, l.px, width, centred, 0};
}
TutorialText badge(int x, int y, const std::string& s) {
  TutorialText b = t(x, y, s, kBadge, 24, true);
  // Height is fixed as well as width, which makes the box a 24 by 24 square whatever the line
  // height of the font.
  b.boxHeight = 24;
  return b;
}

TutorialShape rect(int x, int y, int w, int h, C fill) { return {ShapeKind::Rect, x, y, w, h, fill}; }
// With a side of 89 the painter's eleven lines fall at i * 88 / 10, that is 0, 8, 17, 26 and so on
// up to 88, so the cells are 8 or 9 pixels apart.
TutorialShape grid(int x, int y) { return {ShapeKind::ClassicGrid, x, y, 89, 89, C::Blue}; }
// Ships: the player's now (navy), on its track (blue), the enemy's (red).
TutorialShape ship(int x, int y, bool upright, C fill) {
  const int w = upright ? 9 : 33;
  const int h = upright ? 28 : 9;
  // The aqua edge is what makes a blue track visible on a sea of the same blue. Red stands out
  // without one.
  return {ShapeKind::Ellipse, x, y, w, h, fill, fill == C::Red ? C::None : C::Aqua};
}
TutorialShape own(int x, int y, bool upright = false) { return ship(x, y, upright, C::Navy); }
TutorialShape track(int x, int y) { return ship(x, y, false, C::Blue); }
TutorialShape enemy(int x, int y, bool upright = false) { return ship(x, y, upright, C::Red); }
TutorialShape field(int x, int y, int w = 8, int h = 8) { return rect(x, y, w, h, C::Aqua); }

// A sea of 177 x 164 with the two land strips at its lower right.
void sea(std::vector<TutorialShape>& s, int x, int y) {
  // The sea goes first, since the land is painted over it. The strips meet at x + 131, and both
  // end at y + 163, one pixel short of the lower edge at y + 164.
  s.push_back(rect(x, y, 177, 164, C::Blue));
  s.push_back(rect(x + 131, y + 148, 45, 15, C::Green));
  s.push_back(rect(x + 86, y + 155, 45, 8, C::Green));
}

// What pages 1 to 4 share: the bar down the middle, the two panel captions
// and the two classic grids.
void split(TutorialPageContent& p) {
  p.shapes.push_back(rect(374, 20, 3, 369, C::Green));
  p.shapes.push_back(grid(73, 81));
  p.shapes.push_back(grid(185, 81));
}
void splitCaptions(TutorialPageContent& p) {
  p.texts.push_back(t(89, 7, QT_TRANSLATE_NOOP("Text", " CLASSIC BATTLESHIP GAME "), kPanelCaption));
  p.texts.push_back(t(514, 6, QT_TRANSLATE_NOOP("Text", " STORMWAKE GAME "), kPanelCaption));
}

// The ships of the classic game on pages "map" and "move".
void classicShips(std::vector<TutorialShape>& s) {
  // Own ships belong in the left grid, x 73 to 161, and enemy ships in the right one, x 185 to
  // 273. Both grids span y 81 to 169.
  s.push_back(own(86, 104));
  s.push_back(enemy(200, 96));
  s.push_back(enemy(250, 120, true));
}

std::vector<TutorialPageContent> build() {
  std::vector<TutorialPageContent> pages(kTutorialPages);

  TutorialPageContent& p0 = pages[kMain];
  p0.caption = QT_TRANSLATE_NOOP("Text", "main");
  p0.picture = "\\BMP\\MENI\\HQ.BMP";
  p0.texts = {
      badge(2, 2, " 0 "),
      t(212, 59, QT_TRANSLATE_NOOP("Text", "WELCOME TO THE STORMWAKE TUTORIAL"), kHeading),
      t(232, 126, QT_TRANSLATE_NOOP("Text", "WE'LL EXPLAIN BASIC GAME CONCEPTS"), kBody),
      t(134, 145, QT_TRANSLATE_NOOP("Text", "BY COMPARING THE GAME WITH THE CLASSIC "), kBody),
      t(482, 145, QT_TRANSLATE_NOOP("Text", "BATTLESHIP GAME"), kBody),
      t(57, 187, QT_TRANSLATE_NOOP("Text", " KH:STORMWAKE "), {C::Yellow, C::Green, 15}),
      t(190, 187, QT_TRANSLATE_NOOP("Text", "DIFFERS FROM THE"), kBody),
      t(341, 187, QT_TRANSLATE_NOOP("Text", " CLASSIC BATTLESHIP GAME "), {C::Yellow, C::Green, 15}),
      t(566, 187, QT_TRANSLATE_NOOP("Text", "IN THE FOLLOWING:"), kBody),
      badge(162, 250, " 1 "),
      t(206, 255, QT_TRANSLATE_NOOP("Text", " UNITS OF BOTH PLAYERS ARE ON THE SAME MAP (GRID) "), kItem, 373),
      badge(163, 283, " 2 "),
      t(207, 287, QT_TRANSLATE_NOOP("Text", " UNITS (SHIPS, PLANES, SUBMARINES)  CAN MOVE "), kItem, 370),
      badge(163, 316, " 3 "),
      t(209, 318, QT_TRANSLATE_NOOP("Text", " UNITS CAN DISCOVER ENEMY UNITS BY USING RADAR "), kItem, 368),
      // The keys, under the three differences.
      t(60, 370,
        QT_TRANSLATE_NOOP("Text", " KEYS:  N NEXT UNIT   S STAND   R REPAIR   T STR/TAC   H HQ   E END OF TURN "),
        kMouse, 640, true),
      t(60, 390,
        QT_TRANSLATE_NOOP("Text", " ARROWS SCROLL THE MAP   F1 HELP   TAB, ENTER, SPACE: BUTTONS   ESC: BACK "), kMouse,
        640, true),
  };

  TutorialPageContent& p1 = pages[kMap];
  p1.caption = QT_TRANSLATE_NOOP("Text", "map");
  p1.picture = "\\BMP\\MENI\\UVOD.BMP";
  split(p1);
  classicShips(p1.shapes);
  p1.shapes.push_back(rect(6, 264, 361, 65, C::Yellow));
  sea(p1.shapes, 480, 45);
  p1.shapes.push_back(field(529, 67, 45, 49));
  p1.shapes.push_back(own(535, 87));
  p1.shapes.push_back(enemy(560, 62));
  p1.shapes.push_back(enemy(600, 140));
  p1.shapes.push_back(own(488, 110, true));
  p1.shapes.push_back(rect(384, 264, 366, 65, C::Yellow));
  p1.texts = {
      badge(2, 2, " 1 "),
      t(3, 31, QT_TRANSLATE_NOOP("Text", "MAP"), kHeading),
      t(17, 268, QT_TRANSLATE_NOOP("Text", "IN CLASSIC BATTLESHIPS, YOUR SHIPS AND "), kBody),
      t(18, 287, QT_TRANSLATE_NOOP("Text", "ENEMY SHIPS ARE PLACED ON 2 DIFFERENT"), kBody),
      t(93, 306, QT_TRANSLATE_NOOP("Text", "MAPS (10x10 GRID)"), kBody),
      t(416, 276, QT_TRANSLATE_NOOP("Text", "IN STORMWAKE, ALL SHIPS ARE PLACED"), kStress),
      t(388, 295, QT_TRANSLATE_NOOP("Text", "ON THE SAME MAP (GRID FROM 18x18 TO 96x96)"), kStress),
  };

  splitCaptions(p1);

  TutorialPageContent& p2 = pages[kMove];
  p2.caption = QT_TRANSLATE_NOOP("Text", "move");
  p2.picture = "\\BMP\\MENI\\GOTOVjapan.JPG";
  split(p2);
  classicShips(p2.shapes);
  sea(p2.shapes, 480, 45);
  for (int i = 0; i < 3; ++i) p2.shapes.push_back(track(510 + 16 * i, 122 - 5 * i));
  p2.shapes.push_back(own(557, 108));
  for (int i = 0; i < 3; ++i) p2.shapes.push_back(track(533 + 15 * i, 146 - 4 * i));
  p2.shapes.push_back(own(577, 133));
  p2.texts = {
      badge(2, 2, " 2 "),
      t(0, 29, QT_TRANSLATE_NOOP("Text", "MOVING UNITS"), kHeading),
      t(80, 240, QT_TRANSLATE_NOOP("Text", "IN CLASSIC BATTLESHIPS "), kBody),
      t(91, 258, QT_TRANSLATE_NOOP("Text", "SHIPS CAN NOT MOVE"), kStress),
      t(515, 244, QT_TRANSLATE_NOOP("Text", "IN STORMWAKE"), kBody),
      t(427, 261, QT_TRANSLATE_NOOP("Text", "SHIPS, PLANES AND SUBS  CAN MOVE"), kStress),
      t(407, 300, QT_TRANSLATE_NOOP("Text", " MOVE UNIT "), kAction),
      t(495, 300, QT_TRANSLATE_NOOP("Text", " LEFTCLICK "), kMouse),
      t(565, 299, QT_TRANSLATE_NOOP("Text", "to select unit"), kNote),
      t(496, 320, QT_TRANSLATE_NOOP("Text", " RIGHTCLICK "), kMouse),
      t(571, 319, QT_TRANSLATE_NOOP("Text", "to select destination"), kNote),
      t(406, 352, QT_TRANSLATE_NOOP("Text", " GROUP MOVE "), kAction),
      t(495, 353, QT_TRANSLATE_NOOP("Text", " DRAG (LEFTCLICK)"), kMouse),
      t(602, 353, QT_TRANSLATE_NOOP("Text", "to select area (rectangle)"), kNote),
      t(496, 372, QT_TRANSLATE_NOOP("Text", " RIGHTCLICK "), kMouse),
      t(571, 372, QT_TRANSLATE_NOOP("Text", "to select destination"), kNote),
  };

  splitCaptions(p2);

  TutorialPageContent& p3 = pages[kFindEnemy];
  p3.caption = QT_TRANSLATE_NOOP("Text", "find enemy");
  p3.picture = "\\BMP\\MENI\\GOTOVHOOD.BMP";
  split(p3);
  p3.shapes.push_back(own(80, 88));
  p3.shapes.push_back(own(118, 104));
  p3.shapes.push_back(own(78, 124, true));
  p3.shapes.push_back(own(100, 150));
  p3.shapes.push_back(own(140, 134, true));
  p3.shapes.push_back(enemy(192, 90));
  p3.shapes.push_back(enemy(246, 100, true));
  p3.shapes.push_back(enemy(200, 140));
  p3.shapes.push_back(enemy(200, 122));
  for (auto [x, y] : {std::pair{190, 110}, {214, 92}, {236, 148}, {260, 136}, {205, 158}, {250, 86}})
    p3.shapes.push_back(field(x, y));
  sea(p3.shapes, 480, 45);
  p3.shapes.push_back(field(545, 87, 57, 57));
  p3.shapes.push_back(own(557, 111));
  p3.shapes.push_back(enemy(580, 92));
  p3.texts = {
      badge(2, 2, " 3 "),
      t(1, 29, QT_TRANSLATE_NOOP("Text", "FINDING ENEMY"), kHeading),
      t(80, 240, QT_TRANSLATE_NOOP("Text", "IN CLASSIC BATTLESHIPS "), kBody),
      t(3, 258, QT_TRANSLATE_NOOP("Text", "YOU CAN OPEN FIRE (MAKE SOME FIELD VISIBLE)"), kBody),
      t(43, 276, QT_TRANSLATE_NOOP("Text", "ANYWHERE ON THE ENEMY'S MAP"), kBody),
      t(515, 244, QT_TRANSLATE_NOOP("Text", "IN STORMWAKE"), kBody),
      t(406, 261, QT_TRANSLATE_NOOP("Text", "YOUR UNITS DISCOVER ENEMY BY TURNING"), kBody),
      t(425, 278, QT_TRANSLATE_NOOP("Text", "THEIR RADAR ON (AND MAKING FIELDS "), kBody),
      t(413, 295, QT_TRANSLATE_NOOP("Text", "AROUND THEM VISIBLE, LIKE REAL SHIPS) "), kBody),
      t(445, 331, QT_TRANSLATE_NOOP("Text", "WHEN UNIT DISCOVERS ENEMY, "), kBody),
      t(496, 345, QT_TRANSLATE_NOOP("Text", "IT CAN OPEN FIRE"), kBody),
      t(442, 365, QT_TRANSLATE_NOOP("Text", " FIRE "), kAction),
      t(477, 366, QT_TRANSLATE_NOOP("Text", " RIGHTCLICK "), kMouse),
      t(552, 365, QT_TRANSLATE_NOOP("Text", " to select target and fire "), {C::Red, C::Yellow, 12}),
  };

  splitCaptions(p3);

  TutorialPageContent& p4 = pages[kRadar];
  p4.caption = QT_TRANSLATE_NOOP("Text", "radar");
  p4.picture = "\\BMP\\MENI\\GOTOVnos.BMP";
  split(p4);
  p4.shapes.push_back(own(82, 96));
  p4.shapes.push_back(own(120, 130, true));
  p4.shapes.push_back(own(88, 150));
  p4.shapes.push_back(enemy(196, 100));
  p4.shapes.push_back(enemy(240, 130, true));
  for (int i = 0; i < 15; ++i) p4.shapes.push_back(field(189 + (i * 37) % 80, 85 + (i * 23) % 80));
  p4.shapes.push_back(field(118, 322, 13, 12));
  // Before the end of the turn: three ships with their ranges and two enemies in them.
  sea(p4.shapes, 387, 30);
  const std::pair<int, int> ships[3] = {{400, 60}, {450, 105}, {500, 65}};
  for (auto [x, y] : ships) p4.shapes.push_back(field(x - 12, y - 24, 57, 57));
  for (auto [x, y] : ships) p4.shapes.push_back(own(x, y));
  p4.shapes.push_back(enemy(480, 80, true));
  p4.shapes.push_back(enemy(530, 50));
  // After it: the same ships alone.
  sea(p4.shapes, 571, 29);
  for (auto [x, y] : ships) p4.shapes.push_back(own(x + 184, y - 1));
  p4.texts = {
      badge(2, 2, " 4 "),
      t(-1, 30, QT_TRANSLATE_NOOP("Text", "RADAR OFF"), kHeading),
      t(80, 302, QT_TRANSLATE_NOOP("Text", "IN CLASSIC BATTLESHIPS "), kBody),
      t(11, 320, QT_TRANSLATE_NOOP("Text", "OPEN FIELDS       REMAIN OPEN (VISIBLE)"), kBody),
      t(74, 338, QT_TRANSLATE_NOOP("Text", "TILL THE END OF THE GAME"), kBody),
      t(397, 199, QT_TRANSLATE_NOOP("Text", "BLUE SHIPS AFTER MOVING"), kNote),
      t(408, 213, QT_TRANSLATE_NOOP("Text", " WITH THEIR RADAR ON"), kNote),
      t(585, 199, QT_TRANSLATE_NOOP("Text", "AFTER THE END OF TURN,"), kNote),
      t(570, 212, QT_TRANSLATE_NOOP("Text", "RADAR RANGES ARE DISABLED"), kNote),
      t(515, 295, QT_TRANSLATE_NOOP("Text", "IN STORMWAKE"), kBody),
      t(385, 320, QT_TRANSLATE_NOOP("Text", " OPEN (VISIBLE) FIELDS ARE DISABLED OR "), {C::Red, C::Yellow, 15}, 365,
        true),
      t(385, 338, QT_TRANSLATE_NOOP("Text", " BECOME INVISIBLE AT THE END OF GAME TURN "), {C::Red, C::Yellow, 15}, 365,
        true),
  };

  splitCaptions(p4);

  TutorialPageContent& p5 = pages[kGameTurn];
  p5.caption = QT_TRANSLATE_NOOP("Text", "game turn");
  p5.picture = "\\BMP\\MENI\\GOTOVUSA.JPG";
  for (auto [x, y] : {std::pair{440, 46}, {440, 99}, {439, 153}, {439, 257}})
    p5.shapes.push_back(rect(x, y, 177, 49, C::Blue));
  for (int i = 0; i < 3; ++i) p5.shapes.push_back(track(470 + 18 * i, 78 - 5 * i));
  p5.shapes.push_back(own(524, 63));
  p5.shapes.push_back(field(500, 107, 37, 33));
  p5.shapes.push_back(own(503, 128));
  p5.shapes.push_back(enemy(510, 110));
  p5.shapes.push_back(field(499, 161, 37, 33));
  p5.shapes.push_back(own(502, 182));
  p5.shapes.push_back(enemy(509, 164));
  p5.shapes.push_back({ShapeKind::Ellipse, 520, 164, 10, 10, C::Yellow});
  p5.shapes.push_back(own(502, 277));
  p5.texts = {
      badge(2, 2, " 5 "),
      t(26, 0, QT_TRANSLATE_NOOP("Text", " GAME TURN "), kHeading),
      t(98, 26, QT_TRANSLATE_NOOP("Text", " START OF GAME TURN"), {C::Yellow, C::Green, 12}, 551),
      t(124, 51, QT_TRANSLATE_NOOP("Text", " START OF PLAYER PHASE"), {C::Yellow, C::Blue, 11}, 293),
      t(301, 65, QT_TRANSLATE_NOOP("Text", "Player moves unit "), kBody),
      t(248, 108, QT_TRANSLATE_NOOP("Text", "Unit turns radar on "), kBody),
      t(249, 123, QT_TRANSLATE_NOOP("Text", "and discovers enemy ship "), kBody),
      t(215, 171, QT_TRANSLATE_NOOP("Text", "Player opens fire to the enemy "), kBody),
      t(151, 209, QT_TRANSLATE_NOOP("Text", " When player moves all his units, "), {C::Green, C::None, 12}, 207),
      t(151, 225, QT_TRANSLATE_NOOP("Text", " that will be the end of player's phase"), {C::Green, C::None, 12}, 209),
      t(127, 245, QT_TRANSLATE_NOOP("Text", " END OF PLAYER PHASE"), {C::Yellow, C::Blue, 11}, 290),
      t(148, 269, QT_TRANSLATE_NOOP("Text", " All radar ranges are disabled and"), {C::Yellow, C::Green, 13}, 288),
      t(147, 286, QT_TRANSLATE_NOOP("Text", " all discovered enemy units become invisible"), {C::Yellow, C::Green, 13},
        289),
      t(126, 310, QT_TRANSLATE_NOOP("Text", " START OF ENEMY (PC) PHASE"), {C::Yellow, C::Red, 11}, 291),
      t(152, 327, QT_TRANSLATE_NOOP("Text", " Enemy (PC) manage his units the same way as player does "), kNote),
      t(125, 347, QT_TRANSLATE_NOOP("Text", " END OF ENEMY (PC) PHASE"), {C::Yellow, C::Red, 11}, 292),
      t(93, 384, QT_TRANSLATE_NOOP("Text", " END OF GAME TURN"), {C::Yellow, C::Green, 12}, 556),
  };

  TutorialPageContent& p6 = pages[kVictory];
  p6.caption = QT_TRANSLATE_NOOP("Text", "victory");
  p6.picture = "\\BMP\\MENI\\GOTOVSARA.BMP";
  p6.texts = {
      badge(2, 2, " 6 "),
      t(26, 6, QT_TRANSLATE_NOOP("Text", " VICTORY "), kHeading),
      t(48, 44,
        QT_TRANSLATE_NOOP("Text",
                          "  DEPENDING OF THE MISSION TYPE, you are victorious when you achieve the following  "),
        {C::Yellow, C::Navy, 16}),
      t(110, 87, QT_TRANSLATE_NOOP("Text", " MISSION TYPE "), {C::Yellow, C::Blue, 13}),
      t(439, 89, QT_TRANSLATE_NOOP("Text", " VICTORY CONDITIONS"), {C::Yellow, C::Blue, 13}),
  };
  const struct {
    int y;
    const char* type;
    const char* condition;
  } rows[5] = {
      {131, QT_TRANSLATE_NOOP("Text", " Conquer all enemy major ports"),
       QT_TRANSLATE_NOOP("Text", " All MAJOR enemy ports must be under your control (blue color)")},
      {178, QT_TRANSLATE_NOOP("Text", " Defend your ports"),
       QT_TRANSLATE_NOOP("Text", " At the end of last turn all yours MAJOR ports must be still yours")},
      {223, QT_TRANSLATE_NOOP("Text", " Destroy specific enemy ships"),
       QT_TRANSLATE_NOOP("Text", " Till the end of last turn you must destroy given number of enemy ships ")},
      {269, QT_TRANSLATE_NOOP("Text", " Secure convoy to the friendly port "),
       QT_TRANSLATE_NOOP("Text", " Till the end of last turn you must put your transport ships in the given port")},
      {314, QT_TRANSLATE_NOOP("Text", " Eliminate all enemy units "),
       QT_TRANSLATE_NOOP("Text",
                         " You must destroy all enemy ships, planes and artillery till the end of the last turn")},
  };
  for (const auto& r : rows) {
    p6.shapes.push_back(field(11, r.y + 2, 13, 12));
    p6.texts.push_back(t(37, r.y, r.type, kItem, 251));
    p6.texts.push_back(t(297, r.y, r.condition, {C::Yellow, C::Green, 12}, 447));
  }
  p6.texts.push_back(t(195, 388, QT_TRANSLATE_NOOP("Text", "  FOR DETAIL INFORMATION, GO TO THE MAIN HELP  "),
                       {C::Navy, C::Green, 15}));
  return pages;
}

}  // namespace

const std::vector<TutorialPageContent>& tutorialPages() {
  // Built on the first call only. The page views keep references into this list, so it has to stay
  // in place and unchanged while the window exists.
  static const std::vector<TutorialPageContent> pages = build();
  return pages;
}

}  // namespace ui
