/*
 * Supplies the window's icon from the desktop theme or, when the theme has none, by drawing the
 * built-in SVG at sizes from 16 to 256 pixels.
 */
#include <QPainter>
#include <QSvgRenderer>

#include "ui/app/app_info.h"

namespace ui {

QIcon windowIcon() {
  QIcon icon = QIcon::fromTheme(kDesktopFileId);
  if (!icon.isNull()) return icon;
  QSvgRenderer svg(QStringLiteral(":/keelhaven/keelhaven.svg"));
  for (int size : {16, 32, 48, 64, 128, 256}) {
    QPixmap p(size, size);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    svg.render(&painter);
    painter.end();
    icon.addPixmap(p);
  }
  return icon;
}

}  // namespace ui
