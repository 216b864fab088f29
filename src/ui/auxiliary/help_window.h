// The help page in a window of the game: a text browser (pictures and links
// inside the page work) over the stage, so it scales with every screen. OPEN
// IN BROWSER hands the page to the desktop; CLOSE or Esc goes back. A page
// that cannot be shown says so and where the file is.
#pragma once
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace ui {

class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* stage);
  // Shows `path` over the stage of the running screens (a window of its own
  // without one); nullptr when the page could not be read (told).
  static HelpWindow* open(QWidget* parent, const QString& path);
  // The one shown last, if still there.
  static HelpWindow* current();

  QTextBrowser* browser() const { return browser_; }
  QPushButton* button(const char* name) const;
  QString path() const { return path_; }
  void OPENClick();
  void CLOSEClick();

 protected:
  void paintEvent(class QPaintEvent*) override;
  void keyPressEvent(class QKeyEvent* e) override;

 private:
  bool load(const QString& path);
  QTextBrowser* browser_ = nullptr;
  QString path_;
};

}  // namespace ui
