#include "units.h"

#include "art_common.h"
#include "generators.h"

#include <QPainterPath>

#include <cmath>

namespace artgen {
namespace {

enum class Kind {
  Stern,
  HeavyCarrier,
  Battleship,
  Destroyer,
  HeavyCruiser,
  Fighter,
  StratBomber,
  Naval,
  Corvette,
  Submarine,
  BattleCruiser,
  Cruiser,
  LightCruiser,
  Carrier,
  Bomber,
  EscortCruiser,
  HeavyBattleship,
  Battery,
  LightCarrier,
  LightSub,
  Transport,
  PatrolBoat,
  EscortCarrier,
  Auxiliary,
  FleetDestroyer,
  LongFighter,
  LongNaval,
  FleetSub,
  FleetBattleship,
  HeavyBomber
};

// Picture index -> what is drawn there; a two-cell ship's stern picture follows its bow picture.
const Kind kPictureKind[kPictures] = {
    Kind::HeavyCarrier, Kind::Stern,         Kind::Battleship,    Kind::Stern,           Kind::Destroyer,
    Kind::HeavyCruiser, Kind::Stern,         Kind::Fighter,       Kind::StratBomber,     Kind::Naval,
    Kind::Corvette,     Kind::Submarine,     Kind::BattleCruiser, Kind::Stern,           Kind::Cruiser,
    Kind::Stern,        Kind::LightCruiser,  Kind::Stern,         Kind::Carrier,         Kind::Stern,
    Kind::Bomber,       Kind::EscortCruiser, Kind::Stern,         Kind::HeavyBattleship, Kind::Stern,
    Kind::Battery,      Kind::LightCarrier,  Kind::Stern,         Kind::LightSub,        Kind::Transport,
    Kind::PatrolBoat,   Kind::EscortCarrier, Kind::Stern,         Kind::Auxiliary,       Kind::FleetDestroyer,
    Kind::LongFighter,  Kind::LongNaval,     Kind::FleetSub,      Kind::FleetBattleship, Kind::Stern,
    Kind::HeavyBomber};

bool isTwoCell(Kind k) {
  switch (k) {
    case Kind::HeavyCarrier:
    case Kind::Battleship:
    case Kind::HeavyCruiser:
    case Kind::BattleCruiser:
    case Kind::Cruiser:
    case Kind::LightCruiser:
    case Kind::Carrier:
    case Kind::EscortCruiser:
    case Kind::HeavyBattleship:
    case Kind::LightCarrier:
    case Kind::EscortCarrier:
    case Kind::FleetBattleship:
      return true;
    default:
      return false;
  }
}

bool isPlane(Kind k) {
  switch (k) {
    case Kind::Fighter:
    case Kind::StratBomber:
    case Kind::Naval:
    case Kind::Bomber:
    case Kind::LongFighter:
    case Kind::LongNaval:
    case Kind::HeavyBomber:
      return true;
    default:
      return false;
  }
}

// Hull-half row of a two-cell ship: 0 heavy carriers, 1 battleships, 2 cruisers, 3 carriers.
int hullRow(Kind k) {
  switch (k) {
    case Kind::HeavyCarrier:
      return 0;
    case Kind::Battleship:
    case Kind::BattleCruiser:
    case Kind::HeavyBattleship:
    case Kind::FleetBattleship:
      return 1;
    case Kind::Carrier:
    case Kind::LightCarrier:
    case Kind::EscortCarrier:
      return 3;
    default:
      return 2;
  }
}

// palette() fills this by position, so reordering the fields would silently swap colours. line
// outlines the planes parked on carriers, while planeLine belongs to the flying ones.
struct Pal {
  QColor deck, deckEdge, turret, line, plane, planeDark, planeLine;
};

const QColor kOutline(18, 22, 30);
const QColor kNeutralDeck(150, 152, 148);
const QColor kNeutralEdge(112, 114, 112);
const QColor kSuper(200, 202, 198);
const QColor kSuperDark(140, 142, 140);
const QColor kFunnel(66, 68, 72);
const QColor kGun(40, 42, 46);
const QColor kFlightDeck(86, 90, 94);
const QColor kDeckLine(222, 222, 212);

Pal palette(Side s) {
  if (s == Side::Player)
    return {QColor(132, 162, 204), QColor(92, 118, 158),  QColor(56, 82, 122), QColor(20, 30, 52),
            QColor(160, 186, 222), QColor(104, 132, 172), QColor(22, 34, 58)};
  return {QColor(206, 170, 112), QColor(156, 122, 74), QColor(116, 64, 40), QColor(44, 28, 14),
          QColor(204, 176, 112), QColor(150, 122, 70), QColor(50, 34, 16)};
}

// Draws one ship, unit or plane in its own frame: bow or nose towards +x,
// centred on the origin (for two-cell ships: the origin is midships).
class Draw {
 public:
  Draw(QPainter& p, Side side) : p_(p), side_(side), pal_(palette(side)) {}

  // variant matters to batteries alone, where it picks the size of the emplacement.
  void unit(Kind k, int variant = 0);

 private:
  QPainter& p_;
  Side side_;
  Pal pal_;

  // Builds an outline symmetric about the x axis: pointed bow at +L/2, full beam between the bow
  // and stern curves, and a flat stern whose width is the fraction transom of the beam. For L 80,
  // B 16, bowLen 22, sternLen 12 and transom 0.45 the sides run straight from x = 18 back to -28
  // and the stern is 7.2 wide.
  static QPainterPath hullPath(double L, double B, double bowLen, double sternLen, double transom) {
    const double xb = L / 2, xs = -L / 2, hb = B / 2;
    QPainterPath p;
    p.moveTo(xb, 0);
    p.cubicTo(xb - bowLen * 0.45, hb * 0.62, xb - bowLen * 0.8, hb, xb - bowLen, hb);
    p.lineTo(xs + sternLen, hb);
    p.cubicTo(xs + sternLen * 0.35, hb, xs, hb * (transom + 0.25), xs, hb * transom);
    p.lineTo(xs, -hb * transom);
    p.cubicTo(xs, -hb * (transom + 0.25), xs + sternLen * 0.35, -hb, xs + sternLen, -hb);
    p.lineTo(xb - bowLen, -hb);
    p.cubicTo(xb - bowLen * 0.8, -hb, xb - bowLen * 0.45, -hb * 0.62, xb, 0);
    p.closeSubpath();
    return p;
  }

  void fillHull(const QPainterPath& path, double B, const QColor& deck, const QColor& edge) {
    QLinearGradient g(0, -B / 2, 0, B / 2);
    g.setColorAt(0, edge);
    g.setColorAt(0.3, deck);
    g.setColorAt(0.7, deck);
    g.setColorAt(1, edge);
    p_.setPen(QPen(kOutline, 1.3));
    p_.setBrush(g);
    p_.drawPath(path);
  }

  // The middle of a two-cell ship looks the same on both sides, so that the
  // hull-half corner tiles (shared by both sides) meet it seamlessly.
  void neutralMidships(const QPainterPath& hull, double B, double m) {
    p_.save();
    p_.setClipPath(hull);
    QLinearGradient g(0, -B / 2, 0, B / 2);
    g.setColorAt(0, kNeutralEdge);
    g.setColorAt(0.3, kNeutralDeck);
    g.setColorAt(0.7, kNeutralDeck);
    g.setColorAt(1, kNeutralEdge);
    p_.setPen(Qt::NoPen);
    p_.setBrush(g);
    p_.drawRect(QRectF(-m, -B, 2 * m, 2 * B));
    p_.restore();
    p_.setPen(QPen(kOutline, 1.3));
    p_.setBrush(Qt::NoBrush);
    p_.drawPath(hull);
  }

  void turret(double x, double r, int facing, int barrels, double len, double y = 0) {
    const double spread = r * 0.42;
    p_.setPen(QPen(kGun, barrels >= 3 ? 1.0 : 1.25, Qt::SolidLine, Qt::FlatCap));
    for (int i = 0; i < barrels; ++i) {
      const double by = y + (barrels == 1 ? 0 : -spread + 2 * spread * i / (barrels - 1));
      p_.drawLine(QPointF(x, by), QPointF(x + facing * (r + len), by));
    }
    QPainterPath body;
    body.moveTo(x + facing * r * 0.95, y - r * 0.7);
    body.cubicTo(x + facing * r * 1.1, y - r * 0.2, x + facing * r * 1.1, y + r * 0.2, x + facing * r * 0.95,
                 y + r * 0.7);
    body.cubicTo(x + facing * r * 0.2, y + r * 1.05, x - facing * r * 1.05, y + r * 0.9, x - facing * r * 1.0, y);
    body.cubicTo(x - facing * r * 1.05, y - r * 0.9, x + facing * r * 0.2, y - r * 1.05, x + facing * r * 0.95,
                 y - r * 0.7);
    p_.setPen(QPen(kOutline, 0.9));
    p_.setBrush(pal_.turret);
    p_.drawPath(body);
    p_.setPen(Qt::NoPen);
    p_.setBrush(shade(pal_.turret, 1.35));
    p_.drawEllipse(QPointF(x - facing * r * 0.25, y - r * 0.25), r * 0.32, r * 0.32);
  }

  void smallGun(double x, double y, int facing, const QColor& c) {
    p_.setPen(QPen(kGun, 0.9));
    p_.drawLine(QPointF(x, y), QPointF(x + facing * 2.6, y));
    p_.setPen(QPen(kOutline, 0.6));
    p_.setBrush(c);
    p_.drawEllipse(QPointF(x, y), 1.2, 1.2);
  }

  void block(double x0, double x1, double hw, const QColor& c, double radius = 1.2) {
    p_.setPen(QPen(kOutline, 0.9));
    p_.setBrush(c);
    p_.drawRoundedRect(QRectF(x0, -hw, x1 - x0, 2 * hw), radius, radius);
  }

  void funnel(double x, double w, double h) {
    p_.setPen(QPen(kOutline, 0.8));
    p_.setBrush(kFunnel);
    p_.drawEllipse(QPointF(x, 0), w / 2, h / 2);
    p_.setPen(Qt::NoPen);
    p_.setBrush(QColor(20, 20, 22));
    p_.drawEllipse(QPointF(x, 0), w * 0.28, h * 0.28);
  }

  // The player's ships carry a white roundel, the computer's dark bars across the deck.
  void sideMark(double x, double halfBeam, double size) {
    // Only the bars use halfBeam. Nothing clips them, so callers pass less than the hull's
    // half-width at that x, smaller near the pointed ends.
    if (side_ == Side::Player) {
      p_.setPen(QPen(QColor(16, 30, 70), 0.7));
      p_.setBrush(QColor(250, 250, 250));
      p_.drawEllipse(QPointF(x, 0), size, size);
      p_.setPen(Qt::NoPen);
      p_.setBrush(QColor(30, 70, 170));
      p_.drawEllipse(QPointF(x, 0), size * 0.48, size * 0.48);
    } else {
      p_.setPen(Qt::NoPen);
      p_.setBrush(QColor(24, 16, 8));
      // The lower limit keeps small marks legible. With size 2.7 the bars are about 1.49 wide and
      // cover 0.95 to 2.43 on either side of x.
      const double w = std::max(1.3, size * 0.55);
      p_.drawRect(QRectF(x - size * 0.9, -halfBeam, w, 2 * halfBeam));
      p_.drawRect(QRectF(x + size * 0.9 - w, -halfBeam, w, 2 * halfBeam));
    }
  }

  void clipHull(const QPainterPath& hull) { p_.setClipPath(hull, Qt::IntersectClip); }

  void battleshipMidships(const QPainterPath& hull) {
    neutralMidships(hull, 16, 11);
    block(-9.5, 9.5, 5.2, kSuperDark, 1.6);
    block(-7, 7, 3.8, kSuper, 1.4);
    // Symmetric fore and aft: a ship and its reverse share the corner tiles.
    funnel(0, 5.6, 4.6);
    p_.setPen(QPen(kOutline, 0.8));
    p_.setBrush(QColor(176, 178, 174));
    p_.drawEllipse(QPointF(5.6, 0), 2.2, 2.2);
    p_.drawEllipse(QPointF(-5.6, 0), 2.2, 2.2);
    for (double x : {-6.0, 0.0, 6.0}) {
      smallGun(x, -6.4, 1, kSuperDark);
      smallGun(x, 6.4, 1, kSuperDark);
    }
  }

  void cruiserMidships(const QPainterPath& hull) {
    neutralMidships(hull, 13, 9.5);
    block(-8, 8, 4.2, kSuperDark, 1.4);
    block(-5.5, 6.5, 3.0, kSuper, 1.2);
    funnel(-2.6, 3.8, 3.2);
    funnel(2.4, 3.8, 3.2);
    p_.setPen(QPen(kOutline, 0.7));
    p_.setBrush(QColor(176, 178, 174));
    p_.drawEllipse(QPointF(6.2, 0), 1.6, 1.6);
    p_.drawEllipse(QPointF(-6.2, 0), 1.6, 1.6);
  }

  void flightDeck(double x0, double x1, double hw, double m) {
    QPainterPath deck;
    deck.addRoundedRect(QRectF(x0, -hw, x1 - x0, 2 * hw), 1.5, 1.5);
    p_.setPen(QPen(kOutline, 1.2));
    p_.setBrush(kFlightDeck);
    p_.drawPath(deck);
    // Deck edge lines and the dashed centre line, symmetric about midships.
    p_.setPen(QPen(kDeckLine, 0.8));
    p_.drawLine(QPointF(x0 + 2, -hw + 1.6), QPointF(x1 - 2, -hw + 1.6));
    p_.drawLine(QPointF(x0 + 2, hw - 1.6), QPointF(x1 - 2, hw - 1.6));
    p_.setPen(QPen(kDeckLine, 1.2, Qt::SolidLine, Qt::FlatCap));
    for (int i = -6; i <= 6; ++i) {
      const double cx = i * 6.0;
      if (cx - 1.5 < x0 + 3 || cx + 1.5 > x1 - 3) continue;
      p_.drawLine(QPointF(cx - 1.5, 0), QPointF(cx + 1.5, 0));
    }
    (void)m;
  }

  // The nose points to the ship's bow, and the points are listed down one side and back up the
  // other, mirrored about y.
  void parkedPlane(double x, double y) {
    p_.setPen(QPen(pal_.line, 0.6));
    p_.setBrush(pal_.plane);
    QPainterPath pl;
    pl.moveTo(x + 2.6, y);
    pl.lineTo(x + 0.4, y - 0.8);
    pl.lineTo(x + 0.2, y - 3.2);
    pl.lineTo(x - 0.8, y - 3.2);
    pl.lineTo(x - 1.0, y - 0.8);
    pl.lineTo(x - 2.4, y - 0.6);
    pl.lineTo(x - 2.8, y - 1.6);
    pl.lineTo(x - 3.2, y - 1.6);
    pl.lineTo(x - 3.2, y + 1.6);
    pl.lineTo(x - 2.8, y + 1.6);
    pl.lineTo(x - 2.4, y + 0.6);
    pl.lineTo(x - 1.0, y + 0.8);
    pl.lineTo(x - 0.8, y + 3.2);
    pl.lineTo(x + 0.2, y + 3.2);
    pl.lineTo(x + 0.4, y + 0.8);
    pl.closeSubpath();
    p_.drawPath(pl);
  }

  void carrierEnds(double x0, double x1, double hw) {
    if (side_ == Side::Player) {
      sideMark(x1 - 7, hw, 2.6);
      sideMark(x0 + 6, hw, 2.2);
    } else {
      p_.setPen(Qt::NoPen);
      p_.setBrush(QColor(236, 170, 30));
      for (double x : {x1 - 9.0, x1 - 5.5, x0 + 4.0, x0 + 7.5}) p_.drawRect(QRectF(x, -hw + 1, 1.6, 2 * hw - 2));
    }
  }

  void island(double x0, double x1, double y0, double y1) {
    p_.setPen(QPen(kOutline, 0.9));
    p_.setBrush(pal_.deckEdge);
    p_.drawRoundedRect(QRectF(x0, y0, x1 - x0, y1 - y0), 1.0, 1.0);
    p_.setBrush(kFunnel);
    p_.drawEllipse(QPointF((x0 + x1) / 2 - 1, (y0 + y1) / 2), 1.8, 1.4);
    p_.setBrush(shade(pal_.deckEdge, 1.3));
    p_.drawEllipse(QPointF(x1 - 1.6, (y0 + y1) / 2), 1.2, 1.2);
  }

  void carrier(double L, double hw, double hullB, bool bluff, double islandLen, int planes) {
    const QPainterPath hull = hullPath(L, hullB, bluff ? 9 : 16, 8, 0.6);
    fillHull(hull, hullB, pal_.deck, pal_.deckEdge);
    const double x0 = -L / 2 + 1.5, x1 = L / 2 - (bluff ? 3.5 : 8);
    flightDeck(x0, x1, hw, 0);
    // The island stands forward of midships on the starboard edge.
    island(13, 13 + islandLen, hw - 4.2, hw + 0.6);
    for (int i = 0; i < planes; ++i) parkedPlane(x0 + 5 + 5.5 * (i / 2) + 8, (i % 2 == 0 ? -1 : 1) * (hw - 5.0));
    carrierEnds(x0, x1, hw);
  }

  void ship(Kind k);
  void plane(Kind k);
  void battery(int variant);
};

void Draw::ship(Kind k) {
  const Pal& c = pal_;
  switch (k) {
    case Kind::Battleship:
    case Kind::BattleCruiser:
    case Kind::HeavyBattleship:
    case Kind::FleetBattleship: {
      const double L = (k == Kind::Battleship || k == Kind::BattleCruiser) ? 80 : 82;
      const double bow = k == Kind::BattleCruiser ? 26 : 22;
      const QPainterPath hull = hullPath(L, 16, bow, 12, 0.45);
      fillHull(hull, 16, c.deck, c.deckEdge);
      battleshipMidships(hull);
      const double r = k == Kind::HeavyBattleship ? 4.6 : (k == Kind::BattleCruiser ? 3.9 : 4.3);
      const int n = (k == Kind::HeavyBattleship || k == Kind::FleetBattleship) ? 3 : 2;
      if (k == Kind::BattleCruiser) {
        turret(20, r, 1, 2, 5);
        turret(13.2, r, 1, 2, 5);
        turret(-16.5, r, -1, 2, 5);
        sideMark(29, 5.5, 2.8);
        sideMark(-26, 6.5, 2.3);
      } else if (k == Kind::HeavyBattleship) {
        turret(22, r, 1, n, 5.5);
        turret(14.2, r, 1, n, 5.5);
        turret(-18.5, r, -1, n, 5.5);
        for (double x : {-26.0, -13.0})
          for (double y : {-5.8, 5.8}) smallGun(x, y, -1, c.turret);
        sideMark(31, 5.0, 2.7);
        sideMark(-30, 5.5, 2.0);
      } else {
        turret(21.5, r, 1, n, 5);
        turret(14, r, 1, n, 5);
        turret(-15, r, -1, n, 5);
        turret(-22.5, r, -1, n, 5);
        if (k == Kind::FleetBattleship)
          for (double y : {-5.9, 5.9}) {
            smallGun(-30.5, y, -1, c.turret);
            smallGun(28.5, y, 1, c.turret);
          }
        sideMark(30.5, 5.0, 2.7);
        sideMark(-31.5, 5.0, 2.0);
      }
      break;
    }
    case Kind::HeavyCruiser:
    case Kind::Cruiser:
    case Kind::LightCruiser:
    case Kind::EscortCruiser: {
      const double L = k == Kind::HeavyCruiser ? 78 : (k == Kind::Cruiser ? 76 : 74);
      const QPainterPath hull = hullPath(L, 13, 20, 10, 0.45);
      fillHull(hull, 13, c.deck, c.deckEdge);
      cruiserMidships(hull);
      const double r = k == Kind::LightCruiser ? 2.9 : 3.3;
      turret(18, r, 1, 2, 4);
      turret(12.2, r, 1, 2, 4);
      if (k == Kind::EscortCruiser) {
        // An after deck for anti-submarine seaplanes, with its catapult.
        p_.setPen(QPen(kOutline, 0.8));
        p_.setBrush(shade(c.deck, 1.25));
        p_.drawRect(QRectF(-33, -5, 19, 10));
        p_.setPen(QPen(QColor(250, 250, 240), 0.9));
        p_.drawLine(QPointF(-29, -3), QPointF(-29, 3));
        p_.drawLine(QPointF(-25, -3), QPointF(-25, 3));
        p_.drawLine(QPointF(-29, 0), QPointF(-25, 0));
        p_.setPen(QPen(kGun, 1.0));
        p_.drawLine(QPointF(-12.5, -4), QPointF(-17, 4));
        sideMark(27, 4.5, 2.4);
      } else {
        turret(-13, r, -1, 2, 4);
        if (k != Kind::Cruiser) turret(-19, r, -1, 2, 4);
        sideMark(27.5, 4.5, 2.4);
        sideMark(-28, 4.6, 1.8);
      }
      break;
    }
    case Kind::HeavyCarrier:
      carrier(82, 10, 15, false, 13, 6);
      break;
    case Kind::Carrier:
      carrier(80, 9, 14, false, 11, 6);
      break;
    case Kind::LightCarrier:
      carrier(74, 9, 13, false, 8, 4);
      break;
    case Kind::EscortCarrier:
      carrier(66, 9, 13, true, 6, 2);
      break;
    case Kind::Destroyer:
    case Kind::FleetDestroyer: {
      const bool fleet = k == Kind::FleetDestroyer;
      const double L = fleet ? 39 : 36, B = fleet ? 8.6 : 7.6;
      const QPainterPath hull = hullPath(L, B, 12, 6, 0.5);
      fillHull(hull, B, c.deck, c.deckEdge);
      block(-2.5, 5.5, B * 0.3, kSuper, 1.0);
      if (fleet) {
        funnel(-1.5, 4.6, 3.4);
        turret(11.5, 2.4, 1, 2, 3);
        turret(6.8, 2.3, 1, 2, 3);
        turret(-9, 2.3, -1, 2, 3);
        turret(-14, 2.4, -1, 2, 3);
      } else {
        funnel(-0.5, 3.2, 2.8);
        funnel(-4.6, 3.2, 2.8);
        turret(10, 2.4, 1, 1, 3.5);
        turret(5.6, 2.2, 1, 1, 3.5);
        turret(-12.5, 2.3, -1, 1, 3.5);
        p_.setPen(QPen(kGun, 1.1));
        p_.drawLine(QPointF(-9.5, -1.5), QPointF(-7.5, 1.5));
      }
      sideMark(fleet ? 15.8 : 14.8, B * 0.36, 2.1);
      break;
    }
    case Kind::Corvette: {
      const QPainterPath hull = hullPath(28, 8, 9, 6, 0.55);
      fillHull(hull, 8, c.deck, c.deckEdge);
      block(-1, 5, 2.6, kSuper, 1.0);
      funnel(-3.2, 3.4, 2.8);
      turret(8.5, 2.1, 1, 1, 3);
      p_.setPen(Qt::NoPen);
      p_.setBrush(kGun);
      for (double y : {-2.2, 2.2}) p_.drawRect(QRectF(-13, y - 0.7, 4, 1.4));
      sideMark(-7.5, 3.0, 1.7);
      break;
    }
    case Kind::PatrolBoat: {
      const QPainterPath hull = hullPath(23, 6.4, 8, 3, 0.7);
      fillHull(hull, 6.4, c.deck, c.deckEdge);
      block(-2, 3, 2.0, kSuper, 0.8);
      p_.setPen(QPen(kOutline, 0.6));
      p_.setBrush(kGun);
      for (double y : {-2.5, 2.5}) p_.drawRoundedRect(QRectF(-8, y - 0.75, 7, 1.5), 0.6, 0.6);
      smallGun(6, 0, 1, c.turret);
      sideMark(-6.5, 2.4, 1.5);
      break;
    }
    case Kind::Submarine:
    case Kind::LightSub:
    case Kind::FleetSub: {
      const double L = k == Kind::LightSub ? 28 : (k == Kind::FleetSub ? 39 : 34);
      const double B = k == Kind::LightSub ? 5.0 : (k == Kind::FleetSub ? 6.4 : 5.6);
      const QColor hullC = side_ == Side::Player ? QColor(70, 88, 116) : QColor(112, 92, 58);
      const QColor edgeC = shade(hullC, 0.7);
      const QPainterPath hull = hullPath(L, B, L * 0.3, L * 0.3, 0.12);
      fillHull(hull, B, hullC, edgeC);
      p_.setPen(QPen(shade(hullC, 1.25), 0.7));
      p_.drawLine(QPointF(-L * 0.32, 0), QPointF(L * 0.32, 0));
      p_.setPen(QPen(kOutline, 0.8));
      p_.setBrush(shade(hullC, 1.2));
      p_.drawRoundedRect(QRectF(-1.5, -B * 0.3, 7.5, B * 0.6), 1.4, 1.4);
      smallGun(8.5, 0, 1, edgeC);
      if (k == Kind::FleetSub) smallGun(-6, 0, -1, edgeC);
      if (side_ == Side::Player) {
        p_.setPen(Qt::NoPen);
        p_.setBrush(QColor(250, 250, 250));
        p_.drawEllipse(QPointF(2.3, 0), 1.3, 1.3);
      } else {
        p_.setPen(Qt::NoPen);
        p_.setBrush(QColor(236, 170, 30));
        p_.drawRect(QRectF(1.0, -B * 0.3, 1.2, B * 0.6));
        p_.drawRect(QRectF(3.4, -B * 0.3, 1.2, B * 0.6));
      }
      break;
    }
    case Kind::Transport:
    case Kind::Auxiliary: {
      const bool aux = k == Kind::Auxiliary;
      const QPainterPath hull = hullPath(34, 10, 9, 5, 0.65);
      fillHull(hull, 10, c.deck, c.deckEdge);
      const QColor hatch(118, 96, 70);
      p_.setPen(QPen(kOutline, 0.7));
      p_.setBrush(hatch);
      if (!aux) {
        for (double x : {10.5, 4.5, -10.5}) p_.drawRect(QRectF(x - 2.2, -2.6, 4.4, 5.2));
        block(-6.5, -1.5, 3.6, kSuper, 1.0);
        funnel(-4, 2.8, 2.4);
        p_.setPen(QPen(kGun, 0.8));
        p_.drawLine(QPointF(7.5, -3.8), QPointF(7.5, 3.8));
        sideMark(-13.5, 3.8, 1.7);
      } else {
        p_.drawRect(QRectF(-13, -2.6, 4.4, 5.2));
        block(-6, 3.5, 3.8, kSuper, 1.0);
        funnel(-3.5, 3.0, 2.6);
        // The repair crane with its boom swung out.
        p_.setPen(QPen(QColor(40, 30, 10), 0.6));
        p_.setBrush(QColor(236, 190, 40));
        p_.drawEllipse(QPointF(9, 0), 2.3, 2.3);
        p_.setPen(QPen(QColor(236, 190, 40), 1.4));
        p_.drawLine(QPointF(9, 0), QPointF(14.5, -3.5));
        sideMark(1.0, 3.0, 1.6);
      }
      break;
    }
    default:
      break;
  }
}

void Draw::plane(Kind k) {
  const Pal& c = pal_;
  struct Shape {
    double span, len, chord, tailSpan;
    int engines;
    bool twinTail;
  };
  Shape s{24, 19, 5.0, 9, 1, false};
  switch (k) {
    case Kind::Fighter:
      s = {24, 19, 5.2, 9, 1, false};
      break;
    case Kind::LongFighter:
      s = {28, 20, 5.0, 10, 2, false};
      break;
    case Kind::Naval:
      s = {28, 22, 5.8, 10, 1, false};
      break;
    case Kind::LongNaval:
      s = {35, 23, 5.0, 11, 2, true};
      break;
    case Kind::Bomber:
      s = {31, 24, 6.4, 11, 2, false};
      break;
    case Kind::HeavyBomber:
      s = {35, 26, 6.6, 12, 4, false};
      break;
    case Kind::StratBomber:
      s = {37, 29, 6.0, 13, 4, true};
      break;
    default:
      break;
  }
  const double nose = s.len * 0.5, tail = -s.len * 0.5;
  const double fw = k == Kind::LongNaval ? 3.4 : (s.engines >= 2 ? 2.6 : 2.3);
  const double wx = nose - s.len * 0.36;  // wing leading edge at the root
  p_.setPen(QPen(c.planeLine, 1.0));
  // Wings: tapered, slightly swept.
  QPainterPath wing;
  wing.moveTo(wx, 0);
  wing.lineTo(wx - s.chord * 0.25, -s.span / 2);
  wing.lineTo(wx - s.chord * 0.85, -s.span / 2);
  wing.lineTo(wx - s.chord * 1.05, 0);
  wing.lineTo(wx - s.chord * 0.85, s.span / 2);
  wing.lineTo(wx - s.chord * 0.25, s.span / 2);
  wing.closeSubpath();
  p_.setBrush(c.plane);
  p_.drawPath(wing);
  // Tail plane.
  QPainterPath tp;
  tp.moveTo(tail + 4.5, 0);
  tp.lineTo(tail + 1.6, -s.tailSpan / 2);
  tp.lineTo(tail + 0.2, -s.tailSpan / 2);
  tp.lineTo(tail + 0.6, 0);
  tp.lineTo(tail + 0.2, s.tailSpan / 2);
  tp.lineTo(tail + 1.6, s.tailSpan / 2);
  tp.closeSubpath();
  p_.setBrush(c.planeDark);
  p_.drawPath(tp);
  if (s.twinTail) {
    p_.setPen(QPen(c.planeLine, 1.4));
    p_.drawLine(QPointF(tail + 0.4, -s.tailSpan / 2 + 0.6), QPointF(tail + 2.6, -s.tailSpan / 2 + 0.6));
    p_.drawLine(QPointF(tail + 0.4, s.tailSpan / 2 - 0.6), QPointF(tail + 2.6, s.tailSpan / 2 - 0.6));
    p_.setPen(QPen(c.planeLine, 1.0));
  }
  // Engines.
  auto engine = [&](double y) {
    p_.setPen(QPen(c.planeLine, 0.8));
    p_.setBrush(c.planeDark);
    p_.drawRoundedRect(QRectF(wx - 3.5, y - 1.4, 6.2, 2.8), 1.2, 1.2);
    p_.setPen(QPen(QColor(40, 40, 40), 0.8));
    p_.drawLine(QPointF(wx + 3.2, y - 2.6), QPointF(wx + 3.2, y + 2.6));
  };
  if (s.engines == 2) {
    engine(-s.span * 0.24);
    engine(s.span * 0.24);
  } else if (s.engines == 4) {
    for (double f : {-0.36, -0.18, 0.18, 0.36}) engine(s.span * f);
  }
  // Fuselage.
  QPainterPath body;
  body.moveTo(nose, 0);
  body.cubicTo(nose - 1, -fw, nose - s.len * 0.3, -fw, nose - s.len * 0.45, -fw * 0.9);
  body.cubicTo(tail + 4, -fw * 0.5, tail + 1, -fw * 0.35, tail, 0);
  body.cubicTo(tail + 1, fw * 0.35, tail + 4, fw * 0.5, nose - s.len * 0.45, fw * 0.9);
  body.cubicTo(nose - s.len * 0.3, fw, nose - 1, fw, nose, 0);
  p_.setPen(QPen(c.planeLine, 1.0));
  p_.setBrush(c.plane);
  p_.drawPath(body);
  // Cockpit.
  p_.setPen(Qt::NoPen);
  p_.setBrush(QColor(40, 60, 80));
  p_.drawEllipse(QPointF(nose - s.len * 0.3, 0), 1.8, fw * 0.45);
  if (s.engines == 1) {
    p_.setPen(QPen(QColor(40, 40, 40), 0.9));
    p_.drawLine(QPointF(nose + 0.6, -3.4), QPointF(nose + 0.6, 3.4));
  }
  if (k == Kind::Naval) {
    p_.setPen(QPen(QColor(30, 30, 30), 1.6, Qt::SolidLine, Qt::RoundCap));
    p_.drawLine(QPointF(nose - 5, fw + 0.6), QPointF(nose - 13, fw + 0.6));
  }
  if (k == Kind::LongNaval) {
    p_.setPen(QPen(c.planeLine, 0.7));
    p_.setBrush(c.planeDark);
    for (double y : {-s.span * 0.43, s.span * 0.43}) p_.drawEllipse(QPointF(wx - s.chord * 0.6, y), 1.6, 0.9);
  }
  // National marks on both wings: a light roundel for the player, a dark
  // square with a light rim for the computer.
  const double my = s.span * (s.engines == 4 ? 0.45 : 0.33) - 0.5;
  const double mx = wx - s.chord * 0.55;
  const double r = s.span > 30 ? 2.2 : 2.0;
  for (double y : {-my, my}) {
    if (side_ == Side::Player) {
      p_.setPen(Qt::NoPen);
      p_.setBrush(QColor(252, 252, 252));
      p_.drawEllipse(QPointF(mx, y), r, r);
      p_.setBrush(QColor(28, 64, 168));
      p_.drawEllipse(QPointF(mx, y), r * 0.5, r * 0.5);
    } else {
      p_.setPen(QPen(QColor(250, 214, 70), 0.8));
      p_.setBrush(QColor(22, 18, 12));
      p_.drawRect(QRectF(mx - r * 0.8, y - r * 0.8, r * 1.6, r * 1.6));
    }
  }
}

void Draw::battery(int variant) {
  const QColor concrete(166, 162, 150), dark(96, 92, 84), sand(188, 168, 120);
  p_.setPen(QPen(kOutline, 1.1));
  if (variant == 0) {
    QPolygonF oct;
    for (int i = 0; i < 8; ++i) {
      const double a = (i + 0.5) * M_PI / 4;
      oct << QPointF(15 * std::cos(a), 15 * std::sin(a));
    }
    p_.setBrush(concrete);
    p_.drawPolygon(oct);
    p_.setBrush(dark);
    p_.drawEllipse(QPointF(0, 0), 9.5, 9.5);
    p_.setPen(QPen(kGun, 2.2, Qt::SolidLine, Qt::FlatCap));
    p_.drawLine(QPointF(2, -2.2), QPointF(18, -2.2));
    p_.drawLine(QPointF(2, 2.2), QPointF(18, 2.2));
    p_.setPen(QPen(kOutline, 1.0));
    p_.setBrush(QColor(120, 118, 110));
    p_.drawRoundedRect(QRectF(-6.5, -6, 12, 12), 3, 3);
    p_.setBrush(QColor(70, 68, 64));
    for (double a : {0.6, 2.2, 3.8, 5.4}) p_.drawRect(QRectF(12.5 * std::cos(a) - 1.5, 12.5 * std::sin(a) - 1.5, 3, 3));
  } else if (variant == 1) {
    p_.setBrush(concrete);
    p_.drawEllipse(QPointF(0, 0), 12.5, 12.5);
    p_.setBrush(dark);
    p_.drawEllipse(QPointF(0, 0), 8, 8);
    p_.setPen(QPen(kGun, 2.2, Qt::SolidLine, Qt::FlatCap));
    p_.drawLine(QPointF(1, 0), QPointF(15, 0));
    p_.setPen(QPen(kOutline, 1.0));
    p_.setBrush(QColor(124, 122, 114));
    p_.drawEllipse(QPointF(0, 0), 4.5, 4.5);
  } else {
    p_.setBrush(sand);
    for (int i = 0; i < 10; ++i) {
      const double a = i * M_PI / 5;
      p_.drawEllipse(QPointF(8.5 * std::cos(a), 8.5 * std::sin(a)), 2.6, 2.0);
    }
    p_.setBrush(dark);
    p_.drawEllipse(QPointF(0, 0), 5, 5);
    p_.setPen(QPen(kGun, 1.3, Qt::SolidLine, Qt::FlatCap));
    p_.drawLine(QPointF(0, -1.5), QPointF(9, -5));
    p_.drawLine(QPointF(0, 1.5), QPointF(9.8, -2.2));
    p_.setPen(QPen(kOutline, 0.8));
    p_.setBrush(QColor(124, 122, 114));
    p_.drawEllipse(QPointF(0, 0), 2.5, 2.5);
  }
}

// Anything that is neither a battery nor a plane is treated as a ship, so a new plane kind must be
// added to isPlane() or it will draw nothing.
void Draw::unit(Kind k, int variant) {
  if (k == Kind::Battery)
    battery(variant);
  else if (isPlane(k))
    plane(k);
  else
    ship(k);
}

// Heading h as a cell step, 0 pointing right and then clockwise in 45-degree turns, since y grows
// downwards. It has to match the rotate(45.0 * h) calls: heading 2 points down in both.
const int kDx[8] = {1, 1, 0, -1, -1, -1, 0, 1};
const int kDy[8] = {0, 1, 1, 1, 0, -1, -1, -1};

// Where a one-cell ship sits in its cell so that the class mark stays free.
QPointF shipCentre(int h) {
  switch (h) {
    case 0:
    case 4:
      return {21, 26};
    case 2:
    case 6:
      return {17.5, 21};
    case 1:
    case 5:
      return {19.5, 23};
    default:
      return {19.5, 19.5};
  }
}

QPointF planeCentre(int h) {
  switch (h) {
    case 0:
    case 2:
    case 6:
      return {25, 17.5};
    case 1:
    case 3:
    case 4:
      return {25, 24.5};
    default:
      return {21, 16.5};
  }
}

// A plane flies: a dithered shadow on the water below and behind it.
QImage withShadow(const QImage& plane) {
  const QImage src = plane.convertToFormat(QImage::Format_ARGB32);
  QImage out = src.copy();
  const int ox = 3, oy = 4;
  for (int y = 0; y < src.height(); ++y)
    for (int x = 0; x < src.width(); ++x) {
      if (qAlpha(src.pixel(x, y)) >= 110) continue;
      const int sx = x - ox, sy = y - oy;
      if (sx < 0 || sy < 0 || sx >= src.width() || sy >= src.height()) continue;
      if (qAlpha(src.pixel(sx, sy)) >= 110 && ((x + y) & 1) == 0) out.setPixel(x, y, qRgba(12, 24, 40, 255));
    }
  return out;
}

// Paints on a 42-pixel square. Moving to the centre before rotating makes the unit turn about its
// own origin instead of the tile's corner.
QImage oneCell(Kind k, Side side, int h) {
  QImage img = newArgb(42, 42);
  QPainter p(&img);
  setupPainter(p);
  if (k == Kind::Battery) {
    // Headings 0, 1 and 2 hold the heavy, the medium and the light battery;
    // the other headings repeat them.
    p.translate(21, 21);
    // Batteries do not follow the heading; they all keep this fixed tilt.
    p.rotate(-30);
    Draw(p, side).unit(k, h % 3);
  } else if (isPlane(k)) {
    p.translate(planeCentre(h));
    p.rotate(45.0 * h);
    // Small planes are drawn a little larger so they read as well as the big ones.
    const double grow = k == Kind::Fighter ? 1.22 : (k == Kind::LongFighter || k == Kind::Naval) ? 1.12 : 1.0;
    p.scale(grow, grow);
    Draw(p, side).unit(k);
    // Painting has to end before the image is read. The shadow is added after the rotation, so it
    // falls in the same screen direction at every heading.
    p.end();
    return toKeyed(withShadow(img));
  } else {
    p.translate(shipCentre(h));
    p.rotate(45.0 * h);
    Draw(p, side).unit(k);
  }
  p.end();
  return toKeyed(img);
}

// Both halves of a two-cell ship are cut from one drawing over a 3 x 3 block
// of cells: the bow in the centre cell, the stern in the cell behind it.
struct TwoCell {
  QImage bow, stern;
  QImage flank[2];
  // Corners are numbered 1 to 4, and 0 means unset: straight headings leave both flanks empty.
  int flankCorner[2] = {0, 0};
};

// Flanking cells of a diagonal heading (offset from the bow) and the corner
// of that cell which the hull crosses.
struct Flank {
  int h, dx, dy, corner;
};
// Corners count clockwise from the top left. At heading 1 the ship's middle is the top left corner
// of the bow cell, which is the top right corner (2) of the cell to its left and the bottom left
// corner (4) of the cell above.
const Flank kFlanks[8] = {{1, -1, 0, 2}, {1, 0, -1, 4}, {3, 0, -1, 3}, {3, 1, 0, 1},
                          {5, 0, 1, 2},  {5, 1, 0, 4},  {7, -1, 0, 3}, {7, 0, 1, 1}};

QImage cutCell(const QImage& canvas, int cx, int cy) { return toKeyed(canvas.copy(cx * 42, cy * 42, 42, 42)); }

TwoCell twoCell(Kind k, Side side, int h) {
  QImage canvas = newArgb(126, 126);
  QPainter p(&canvas);
  setupPainter(p);
  double ox = 63 - 21 * kDx[h], oy = 63 - 21 * kDy[h];
  if (h == 0 || h == 4) oy += 5;
  if (h == 2 || h == 6) ox -= 3.5;
  p.translate(ox, oy);
  p.rotate(45.0 * h);
  // Lying diagonally the two cells are longer from corner to corner, so the
  // hull is drawn a little longer; its beam, and so the corner tiles, stay.
  if (h % 2 == 1) p.scale(1.18, 1.0);
  Draw(p, side).unit(k);
  p.end();
  TwoCell t;
  t.bow = cutCell(canvas, 1, 1);
  t.stern = cutCell(canvas, 1 - kDx[h], 1 - kDy[h]);
  int n = 0;
  for (const Flank& f : kFlanks)
    if (f.h == h && n < 2) {
      t.flank[n] = cutCell(canvas, 1 + f.dx, 1 + f.dy);
      t.flankCorner[n] = f.corner;
      ++n;
    }
  return t;
}

}  // namespace

UnitSheets makeUnitSheets() {
  UnitSheets s;
  const int rows[3] = {16, 17, 8};
  for (int side = 0; side < 2; ++side)
    for (int f = 0; f < 3; ++f) (side == 0 ? s.player[f] : s.computer[f]) = newSheet(8 * 43, rows[f] * 43);
  s.hullHalves = newSheet(4 * 43, 4 * 43);
  bool rowDone[4] = {false, false, false, false};

  auto sheetFor = [&](Side side, int pic, int& row) -> QImage& {
    int f = pic < 16 ? 0 : (pic < 33 ? 1 : 2);
    row = pic - (f == 0 ? 0 : (f == 1 ? 16 : 33));
    return side == Side::Player ? s.player[f] : s.computer[f];
  };

  for (int pic = 0; pic < kPictures; ++pic) {
    const Kind k = kPictureKind[pic];
    if (k == Kind::Stern) continue;
    for (Side side : {Side::Player, Side::Computer}) {
      if (isTwoCell(k)) {
        for (int h = 0; h < 8; ++h) {
          const TwoCell t = twoCell(k, side, h);
          int row = 0;
          QImage& bowSheet = sheetFor(side, pic, row);
          placeTile(bowSheet, t.bow, 43 * h, 43 * row);
          int row2 = 0;
          QImage& sternSheet = sheetFor(side, pic + 1, row2);
          placeTile(sternSheet, t.stern, 43 * h, 43 * row2);
          // The corner tiles come from the first ship of each hull row; every
          // ship of a row has the same neutral midships, so they fit them all.
          const int hr = hullRow(k);
          if (side == Side::Player && !rowDone[hr] && (h == 1 || h == 3))
            for (int i = 0; i < 2; ++i) placeTile(s.hullHalves, t.flank[i], 43 * (t.flankCorner[i] - 1), 43 * hr);
          if (side == Side::Player && h == 3) rowDone[hr] = true;
        }
      } else {
        for (int h = 0; h < 8; ++h) {
          QImage tile;
          tile = oneCell(k, side, h);
          int row = 0;
          QImage& sheet = sheetFor(side, pic, row);
          placeTile(sheet, tile, 43 * h, 43 * row);
        }
      }
    }
  }
  return s;
}

}  // namespace artgen

namespace artgen {

void genUnits(Output& out) {
  const UnitSheets s = makeUnitSheets();
  out.bmp("BMP/MR_OBJ.BMP", s.player[0]);
  out.bmp("BMP/MR_OBJ2.BMP", s.player[1]);
  out.bmp("BMP/MR_OBJ3.BMP", s.player[2]);
  out.bmp("BMP/MR_OBJpc.BMP", s.computer[0]);
  out.bmp("BMP/MR_OBJ2pc.BMP", s.computer[1]);
  out.bmp("BMP/MR_OBJ3pc.BMP", s.computer[2]);
  out.bmp("BMP/MR_COSAK.BMP", s.hullHalves);
}

}  // namespace artgen
