// The purchase screen: the class grid DG1, the information panel pbISPIS,
// PURCHASE, REMOVE and FINISH. Opened from the briefing and the HQ screen.
#pragma once
#include <QImage>
#include <QWidget>
#include <functional>

#include "engine/purchase.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace game {
struct GameState;
}

namespace ui {

class PictureStrips;

class PurchaseScreen : public QWidget {
  Q_OBJECT
 public:
  PurchaseScreen(game::GameState& gs, const PictureStrips& strips, QWidget* parent = nullptr);

  // How refusals reach the player; by default nothing and a message box.
  std::function<void(int code)> showReport;
  std::function<void(const QString& text)> showMessage;
  // Planes were bought: the game window's air deployment takes over.
  std::function<void()> startAirDeployment;
  // Where FINISH leads (default: the screens "briefing" and "hq").
  std::function<void(bool toBriefing)> leave;

  // Opening from the briefing or the HQ: an empty order list, the texts anew.
  void open(bool fromBriefing);
  void selectRow(int row);
  int selectedRow() const { return row_; }
  void btKUPIClick();
  void btVRATIClick();
  void BTfinishClick();

  const engine::PurchaseOrder& order() const;
  QString pointsText() const;
  QString restrictionLine(int n) const;
  QString finishCaption() const;
  const QImage& infoPicture() const { return info_; }
  // The grid cell (row 1..41, column 0..27) as drawn, for looking at.
  void paintCell(class QPainter& p, const QRect& r, int row, int col) const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void showEvent(QShowEvent*) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void setHeadings();
  void purchase(bool buy);
  void drawInfo(int cls);
  void refresh();
  engine::PurchaseNotices notices();

  game::GameState& gs_;
  const PictureStrips& strips_;
  int row_ = 1;
  bool fromBriefing_ = false;
  QImage background_;
  QImage info_;
  QTableWidget* DG1_ = nullptr;
  QLabel* IMzastava_ = nullptr;
  QLabel* LbLOVA_ = nullptr;
  QLabel* lbREST1_ = nullptr;
  QLabel* lbREST2_ = nullptr;
  QWidget* pbISPIS_ = nullptr;
  QPushButton* btKUPI_ = nullptr;
  QPushButton* btVRATI_ = nullptr;
  QPushButton* BTfinish_ = nullptr;
};

}  // namespace ui
