// Small pieces every flow screen is built from: labels and flat buttons at
// design positions, pictures that may be missing, the medal sheet, the click
// sound and the message box that tests can answer.
#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <functional>
#include <string_view>
#include <vector>

class QLabel;
class QPainter;
class QPushButton;
class QWidget;

namespace game {
class DataPaths;
}

namespace ui {

// A font by its height in pixels, as the screens' title lines are given.
QFont heightFont(const QString& family, int pixels, bool bold = false);

// A label drawn without background at (x, y); sized to its text unless w, h are given.
QLabel* addLabel(QWidget* parent, const QString& text, int x, int y, const QFont& font, const QColor& colour,
                 int w = -1, int h = -1, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop);
void setLabelColour(QLabel* label, const QColor& colour);
// Text over a picture keeps its colour but gets a thin halo of the opposite
// brightness, so yellow reads on a pale sky and navy on a dark sea.
QColor haloColour(const QColor& text);
void setHalo(QWidget* widget, const QColor& textColour);
// The halo a label got (an invalid colour when none).
QColor haloOn(const QWidget* widget);
// Sets the text and sizes the label to it again (when it was sized by its text).
void setLabelText(QLabel* label, const QString& text);
// `font`, or the same made smaller in steps (down to `least` of its size)
// until the widest line of `text` is no wider than `width`.
QFont shrunkFont(QFont font, const QString& text, int width, double least = 0.75);
// Sets the text in the label's own font, or in a smaller one (down to
// three quarters) when its widest line would be wider than the label: a
// longer text of another language, or a line that varies, keeps its frame.
void setFittedText(QLabel* label, const QString& text);

// A flat button: the caption in its colour on the screen's picture.
QPushButton* addFlatButton(QWidget* parent, const QString& caption, int x, int y, int w, int h, const QFont& font,
                           const QColor& colour);
// A raised button (the screens' plain OK buttons).
QPushButton* addButton(QWidget* parent, const QString& caption, int x, int y, int w, int h, const QFont& font,
                       const QColor& colour = Qt::black);
void setButtonLook(QPushButton* button, const QFont& font, const QColor& colour);

// A picture of the data folder, or a null image when it is missing or unreadable
// (the screen then shows what it could draw).
QImage tryPicture(const game::DataPaths& paths, std::string_view relative);
// Draws a picture with its key colour transparent.
void drawTransparent(QPainter& p, const QImage& picture, int x, int y);
void drawTransparent(QPainter& p, const QImage& picture, const QRect& into);

// The six 70 x 100 medals of "\BMP\MR_MED.BMP": two rows of three, 71 pixels
// apart across and 101 down. Empty when the sheet is missing.
std::vector<QImage> medalPictures(const game::DataPaths& paths);
// Draws medal `index` stretched into `into` on a white ground.
void drawMedal(QPainter& p, const std::vector<QImage>& medals, int index, const QRect& into);

// Every button's click.
void clickSound();

// The flow's message boxes; a test sets the hook to read them instead.
std::function<void(const QString&)>& messageHook();
void flowMessage(QWidget* parent, const QString& text, const QString& title = "Keelhaven");
// Opens the help page in the game's help window (its OPEN IN BROWSER button
// hands it to the desktop); a page that cannot be read is told.
void openHelpPage(QWidget* parent, const QString& path);
// The desktop's handler for a local file; a test sets one that fails.
std::function<bool(const QString& path)>& desktopOpener();
// A yes/no question; a test sets the hook to answer it.
std::function<bool(const QString&)>& questionHook();
bool flowQuestion(QWidget* parent, const QString& text);

}  // namespace ui
