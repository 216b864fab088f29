// The score submission form FSUBMIT: nick-name, contact address, the three
// table check boxes and three comment lines; SEND hands the message to the
// desktop's mail composer, CLEAR empties the form, BACK returns.
#pragma once
#include <QColor>
#include <QImage>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

#include "game/score_message.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace game {
struct GameState;
}

namespace ui {

// One caption of the form: where, what, how large, in which colour; a
// shadowed caption is written in blue with its yellow copy over it.
struct SubmitCaption {
  int x, y;
  QString text;
  int px;
  QColor colour;
  bool shadowed;
};
// Every caption, the web site's address among them.
std::vector<SubmitCaption> submitCaptions(const QString& site);
// The navy-on-yellow advice at the bottom, for when the mail does not go.
QString submitMailHint();

class FSUBMIT : public QWidget {
  Q_OBJECT
 public:
  explicit FSUBMIT(game::GameState& gs, QWidget* parent = nullptr);

  // Starts the mail composer; calls `failed` when it cannot start or fails.
  std::function<void(const QString& program, const QStringList& args, const std::function<void()>& failed)>
      startProcess;
  // The error box (default: a message box with the error icon).
  std::function<void(const QString& text, const QString& caption)> showError;
  // Where BACK leads (default: the screen shown before).
  std::function<void()> onBack;

  void btSENDClick();
  void btCANCELClick();
  void btBACKClick();
  game::SubmissionForm form() const;
  QLineEdit* edit(const char* name) const;
  QCheckBox* box(const char* name) const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void showEvent(QShowEvent*) override;

 private:
  game::GameState& gs_;
  QImage background_;
  QWidget* previous_ = nullptr;
  QString site_;
};

}  // namespace ui
