// The tutorial FTUTOR: seven fixed pages in a page control that only NEXT and
// BACK turn, over the screen it was opened from; CLOSE goes back there.
#pragma once
#include <QFont>
#include <QImage>
#include <QWidget>
#include <array>
#include <functional>

#include "ui/auxiliary/tutorial_pages.h"

class QPushButton;
class QTabWidget;

namespace game {
struct GameState;
}

namespace ui {

// The font a page text is drawn in: bold "Arial" of its height, narrowed just
// enough that the text fits its fixed box, or the room left on the page.
QFont tutorialTextFont(const TutorialText& text, int pageWidth);

class FTUTOR : public QWidget {
  Q_OBJECT
 public:
  explicit FTUTOR(game::GameState& gs, QWidget* parent = nullptr);

  TutorialPager& pager() { return pager_; }
  QTabWidget* pages() const { return PC_; }
  QPushButton* btNEXT() const { return btNEXT_; }
  QPushButton* btBACK() const { return btBACK_; }
  QPushButton* btCLOSE() const { return btCLOSE_; }
  // Opening (the click, page "main") and the activation that follows.
  void openTutorial();
  void btNEXTClick();
  void btBACKClick();
  void btCLOSEClick();
  std::function<void()> closed;
  // A page's picture as loaded last (null before the first load).
  const QImage& picture(int page) const { return images_[static_cast<std::size_t>(page)]; }

 private:
  bool LoadPagePicture(int page);
  void sync();

  game::GameState& gs_;
  TutorialPager pager_;
  std::array<QImage, kTutorialPages> images_{};
  QTabWidget* PC_ = nullptr;
  QPushButton* btBACK_ = nullptr;
  QPushButton* btNEXT_ = nullptr;
  QPushButton* btCLOSE_ = nullptr;
};

// The stage screen "tutorial": the screen it was opened from, dimmed, with
// the tutorial window in the middle.
class TutorialScreen : public QWidget {
  Q_OBJECT
 public:
  explicit TutorialScreen(game::GameState& gs, QWidget* parent = nullptr);
  FTUTOR& tutor() { return *tutor_; }

 protected:
  void showEvent(QShowEvent*) override;
  void paintEvent(QPaintEvent*) override;

 private:
  FTUTOR* tutor_ = nullptr;
  QWidget* previous_ = nullptr;
  QPixmap behind_;
};

}  // namespace ui
