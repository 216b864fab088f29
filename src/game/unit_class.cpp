#include "game/unit_class.h"

#include <string_view>

namespace game {

namespace {

// One line of the class table. Most numbers are narrowed to bytes in the catalogue, so they must
// stay within 0..255; the icon and the sonar flag are kept outside the class record.
struct Row {
  int cls;
  const char* code;
  const char* name;
  int speed, range, armor, fire, price, hull, picture, silhouette, icon;
  float ring;
  bool sonar;
};

// Rows stay in ascending class number, because AllClasses hands them out in this order. The number
// is the only key: the code BH stands at both 66 and 87.
constexpr Row kRows[] = {
    {2, "TL", "Light Transporter", 3, 0, 3, 0, 25, 0, 29, 23, 23, 0.0f, false},
    {3, "TR", "Transporter", 3, 0, 4, 0, 25, 0, 29, 22, 22, 0.0f, false},
    {6, "TH", "Heavy Transporter", 2, 0, 5, 0, 25, 0, 29, 21, 21, 0.0f, false},
    {10, "SL", "Light Submarine", 3, 1, 3, 2, 50, 0, 28, 14, 5, 1.0f, false},
    {13, "SU", "Submarine", 2, 1, 4, 3, 55, 0, 11, 13, 4, 1.0f, false},
    {16, "SH", "Heavy Submarine", 2, 1, 5, 3, 60, 0, 11, 12, 3, 1.0f, false},
    {18, "SF", "Fleet Submarine", 3, 1, 5, 3, 70, 0, 37, 17, 34, 1.0f, false},
    {20, "CO", "Corvette", 2, 0, 3, 2, 30, 0, 10, 16, 16, 0.6f, true},
    {23, "PB", "Patrol Boat", 2, 0, 3, 1, 20, 0, 30, 32, 17, 0.6f, false},
    {26, "TB", "Torpedo Boat", 3, 0, 3, 2, 25, 0, 30, 29, 17, 0.6f, false},
    {30, "FR", "Frigate", 2, 0, 4, 2, 35, 0, 10, 15, 15, 0.6f, true},
    {40, "DL", "Light Destroyer", 4, 1, 4, 2, 45, 0, 4, 11, 11, 1.0f, true},
    {43, "DE", "Destroyer", 3, 1, 5, 2, 50, 0, 4, 10, 10, 1.0f, true},
    {46, "DH", "Heavy Destroyer", 3, 1, 6, 3, 55, 0, 4, 9, 9, 1.0f, true},
    {48, "DF", "Fleet Destroyer", 4, 1, 5, 3, 62, 0, 34, 36, 30, 1.0f, true},
    {50, "CL", "Light Cruiser", 4, 2, 6, 2, 75, 2, 16, 8, 8, 1.6f, false},
    {51, "CE", "Escort Cruiser", 2, 2, 5, 2, 55, 2, 21, 27, 28, 1.6f, false},
    {52, "CA", "AntiSub Cruiser", 3, 2, 6, 2, 65, 2, 21, 28, 28, 1.6f, true},
    {53, "CR", "Cruiser", 3, 2, 7, 3, 80, 2, 14, 7, 7, 1.6f, false},
    {54, "CS", "Hvy AntiSub Cruiser", 3, 2, 7, 3, 85, 2, 21, 42, 8, 1.6f, true},
    {56, "CH", "Heavy Cruiser", 3, 2, 8, 4, 90, 2, 5, 6, 6, 1.6f, false},
    {58, "CF", "Fleet Cruiser", 4, 2, 6, 5, 100, 2, 5, 37, 35, 1.6f, false},
    {60, "BC", "BattleCruiser", 4, 3, 8, 3, 105, 1, 12, 5, 20, 2.0f, false},
    {63, "BB", "Battleship", 3, 3, 10, 4, 105, 1, 2, 4, 19, 2.0f, false},
    {66, "BH", "Heavy Battleship", 3, 3, 10, 5, 120, 1, 23, 3, 18, 2.0f, false},
    {68, "BF", "Fleet Battleship", 4, 3, 9, 5, 135, 1, 38, 38, 37, 2.0f, false},
    {70, "AL", "Light Air. Carrier", 4, 5, 6, 2, 125, 3, 26, 2, 2, 3.0f, false},
    {71, "AE", "Escort Air.Carrier", 2, 5, 5, 2, 95, 3, 31, 25, 27, 3.0f, false},
    {72, "AA", "AntiSub Air.Carrier", 3, 5, 6, 2, 118, 3, 31, 26, 27, 3.0f, true},
    {73, "AC", "Air. Carrier", 3, 5, 8, 3, 140, 3, 18, 1, 1, 3.0f, false},
    {74, "AV", "Fast Air. Carrier", 5, 5, 6, 2, 130, 3, 26, 43, 2, 3.0f, false},
    {76, "AH", "Heavy Air.Carrier", 3, 5, 8, 4, 150, 0, 0, 0, 0, 3.0f, false},
    {78, "AF", "Fleet Air.Carrier", 3, 5, 7, 5, 165, 0, 0, 24, 33, 3.0f, false},
    {80, "FT", "Fighter", 5, 1, 5, 2, 75, 0, 7, 20, 12, 1.0f, false},
    {81, "FL", "Long Range Fighter", 7, 1, 5, 2, 82, 0, 35, 40, 36, 1.0f, false},
    {82, "NA", "AntiSub Naval", 5, 1, 5, 2, 80, 0, 9, 31, 13, 1.0f, true},
    {83, "NV", "Naval", 6, 1, 6, 3, 85, 0, 9, 19, 13, 1.0f, false},
    {84, "NL", "Long Range Naval", 7, 1, 6, 3, 90, 0, 36, 39, 31, 1.0f, false},
    {86, "BO", "Bomber", 7, 2, 8, 3, 95, 0, 20, 18, 14, 1.6f, false},
    {87, "BH", "Heavy Bomber", 7, 2, 7, 4, 105, 0, 40, 41, 29, 1.6f, false},
    {88, "BS", "Strategic Bomber", 7, 3, 8, 4, 113, 0, 8, 30, 32, 2.0f, false},
    {90, "XL", "Light Auxiliary", 4, 0, 4, 0, 70, 0, 33, 35, 23, 0.0f, false},
    {93, "XS", "Auxiliary ship", 3, 0, 6, 0, 90, 0, 33, 34, 22, 0.0f, false},
    {96, "XH", "Heavy Auxiliary", 3, 0, 8, 0, 110, 0, 33, 33, 21, 0.0f, false},
    {100, "PL", "Light Port Artillery", 0, 3, 3, 2, 25, 0, 25, 0, 26, 2.0f, false},
    {103, "PA", "Port Artillery", 0, 4, 4, 3, 30, 0, 25, 0, 25, 2.0f, false},
    {106, "PH", "Heavy Port Artillery", 0, 5, 5, 3, 35, 0, 25, 0, 24, 2.0f, false},
};
// The constructor fills the list of numbers row by row without a bounds test, so a new row also
// needs the 47 raised in Catalogue and in the header.
static_assert(std::size(kRows) == 47);

// Rows 1..7 of each 7 x 7 pattern, '#' inside the radar's reach.
constexpr const char* kPatterns[6][7] = {
    {".......", ".......", "...#...", "..###..", "...#...", ".......", "......."},
    {".......", ".......", "..###..", "..###..", "..###..", ".......", "......."},
    {".......", "...#...", "..###..", ".#####.", "..###..", "...#...", "......."},
    {".......", "..###..", ".#####.", ".#####.", ".#####.", "..###..", "......."},
    {".......", ".#####.", ".#####.", ".#####.", ".#####.", ".#####.", "......."},
    {"..###..", ".#####.", "#######", "#######", "#######", ".#####.", "..###.."},
};

// Membership does not follow from the family: carrier 72 and planes 82 and 84 are absent, so a
// range test cannot replace the list.
constexpr int kAirSearch[] = {70, 71, 73, 74, 76, 78, 80, 81, 83, 86, 87, 88};

// Lookup form of the tables. Slots whose number has no row keep their zero defaults, which is how
// an unused class number reads as an empty record.
struct Catalogue {
  std::array<UnitClass, 256> classes{};
  std::array<int, 256> icons{};
  std::bitset<256> sonar;
  std::bitset<256> airSearch;
  std::array<int, 47> numbers{};
  bool mask[6][7][7]{};
  Catalogue() {
    int i = 0;
    for (const Row& r : kRows) {
      UnitClass& c = classes[static_cast<std::size_t>(r.cls)];
      c.Name.set(r.name);
      c.ClassCode.set(r.code);
      c.Speed = static_cast<std::uint8_t>(r.speed);
      c.Range = static_cast<std::uint8_t>(r.range);
      c.Armor = static_cast<std::uint8_t>(r.armor);
      c.Fire = static_cast<std::uint8_t>(r.fire);
      c.Price = static_cast<std::uint8_t>(r.price);
      c.Hull = static_cast<std::uint8_t>(r.hull);
      c.Picture = static_cast<std::uint8_t>(r.picture);
      c.Silhouette = static_cast<std::uint8_t>(r.silhouette);
      c.Ring = r.ring;
      icons[static_cast<std::size_t>(r.cls)] = r.icon;
      if (r.sonar) sonar.set(static_cast<std::size_t>(r.cls));
      numbers[static_cast<std::size_t>(i++)] = r.cls;
    }
    for (int a : kAirSearch) airSearch.set(static_cast<std::size_t>(a));
    // The first index of a mask is the text row, later dy + 3, and the second the column, dx + 3.
    for (int p = 0; p < 6; ++p)
      for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 7; ++col) mask[p][row][col] = kPatterns[p][row][col] == '#';
  }
};

// A local static is built at the first call, by one thread only, and needs no start-up order
// between source files.
const Catalogue& catalogue() {
  static const Catalogue c;
  return c;
}

constexpr std::array<RingOffset, 37> kRing = {{
    {0, 0},   {0, -1},  {1, 0},  {0, 1},   {-1, 0},  {-1, -1}, {1, -1}, {1, 1},  {-1, 1}, {0, -2},
    {2, 0},   {0, 2},   {-2, 0}, {-1, -2}, {1, -2},  {2, -1},  {2, 1},  {1, 2},  {-1, 2}, {-2, 1},
    {-2, -1}, {-2, -2}, {2, -2}, {2, 2},   {-2, 2},  {-1, -3}, {0, -3}, {1, -3}, {3, -1}, {3, 0},
    {3, 1},   {-1, 3},  {0, 3},  {1, 3},   {-3, -1}, {-3, 0},  {-3, 1},
}};

}  // namespace

// The call is made only to have the tables built now instead of at the first lookup.
void FillCatalogue() { (void)catalogue(); }

const UnitClass& ClassOf(int cls) {
  static const UnitClass empty{};
  // The same empty record serves each invalid number, so callers need no null check.
  if (cls < 0 || cls > kMaxClass) return empty;
  return catalogue().classes[static_cast<std::size_t>(cls)];
}

int ClassIcon(int cls) {
  if (cls < 0 || cls > kMaxClass) return 0;
  return catalogue().icons[static_cast<std::size_t>(cls)];
}

bool HasSonar(int cls) { return cls >= 0 && cls < 256 && catalogue().sonar.test(static_cast<std::size_t>(cls)); }
bool IsAirSearch(int cls) { return cls >= 0 && cls < 256 && catalogue().airSearch.test(static_cast<std::size_t>(cls)); }

// Offsets are shifted by 3 to index the pattern. For (1, -1) that is row 2, column 4: a '#' in
// pattern 1, so true, but a '.' in pattern 0, so false.
bool RadarMask(int range, int dx, int dy) {
  if (range < 0 || range > 5 || dx < -3 || dx > 3 || dy < -3 || dy > 3) return false;
  return catalogue().mask[range][dy + 3][dx + 3];
}

const std::array<int, 47>& AllClasses() { return catalogue().numbers; }

const std::array<RingOffset, 37>& NeighbourRing() { return kRing; }

}  // namespace game
