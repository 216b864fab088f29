/*
 * Steps page_ through the tutorial in enum order, sets the NEXT and BACK flags at the two ends,
 * and has the load callback bring in a picture after each step.
 */
#include "ui/auxiliary/tutorial_pages.h"

namespace ui {

void TutorialPager::open() {
  play(253);
  next_ = true;
  back_ = true;
  page_ = kMain;
}

void TutorialPager::activate() {
  next_ = true;
  back_ = false;
  page_ = kMain;
  doLoad();
}

void TutorialPager::next() {
  switch (page_) {
    case kMain:
      page_ = kMap;
      back_ = true;
      doLoad();
      return;
    case kMap:
    case kMove:
    case kFindEnemy:
    case kRadar:
      ++page_;
      doLoad();
      return;
    case kGameTurn:
      page_ = kVictory;
      next_ = false;
      if (doLoad()) play(253);
      return;
    default:
      // Already on the last page: nothing moves, only the sound answers.
      play(253);
  }
}

void TutorialPager::back() {
  switch (page_) {
    case kMap:
      page_ = kMain;
      back_ = false;
      // The sound marks arrival at the first page and needs a loaded picture.
      if (doLoad()) play(253);
      return;
    case kMove:
    case kFindEnemy:
    case kRadar:
    case kGameTurn:
      --page_;
      doLoad();
      return;
    case kVictory:
      page_ = kGameTurn;
      if (doLoad()) next_ = true;
      return;
    default:
      play(253);
  }
}

void TutorialPager::close() {
  play(253);
  next_ = true;
  back_ = true;
  page_ = kMain;
}

}  // namespace ui
