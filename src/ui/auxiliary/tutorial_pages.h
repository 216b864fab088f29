// The tutorial's seven fixed pages as data (texts with their looks, shapes,
// the picture file of each page) and the paging of NEXT, BACK and CLOSE.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace ui {

enum TutorialPage { kMain = 0, kMap, kMove, kFindEnemy, kRadar, kGameTurn, kVictory, kTutorialPages };

// Colours the pages use, by name so the table reads like the page.
enum class TColour { None, Yellow, Red, Navy, Blue, Aqua, Green, Black };

struct TutorialText {
  int x, y;
  std::string text;
  TColour colour;
  TColour background;  // None: drawn straight over the picture
  int px;              // character height
  int width = 0;       // background box width; 0 fits the text
  bool centred = false;
  int boxHeight = 0;  // fixed box height (the badges), 0 fits the text
};

enum class ShapeKind { Rect, Ellipse, ClassicGrid };
struct TutorialShape {
  ShapeKind kind;
  int x, y, w, h;
  TColour fill;
  TColour outline = TColour::None;
};

struct TutorialPageContent {
  std::string caption;                // the tab
  std::string picture;                // below the data folder
  std::vector<TutorialShape> shapes;  // drawn first, in order
  std::vector<TutorialText> texts;
};

const std::vector<TutorialPageContent>& tutorialPages();

// NEXT, BACK and CLOSE and their buttons. `load` puts the selected page's
// picture in place and answers false when it cannot be read, which ends the
// handler there; `sound` plays a sound number.
class TutorialPager {
 public:
  std::function<bool(int page)> load;
  std::function<void(int number)> sound;

  int page() const { return page_; }
  bool nextEnabled() const { return next_; }
  bool backEnabled() const { return back_; }

  // Opening from a menu, the briefing or the HQ, then the window's activation.
  void open();
  void activate();
  void next();
  void back();
  void close();

 private:
  bool doLoad() { return !load || load(page_); }
  void play(int n) {
    if (sound) sound(n);
  }
  int page_ = kMain;
  bool next_ = true;
  bool back_ = true;
};

}  // namespace ui
