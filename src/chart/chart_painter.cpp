#include "chart/chart_painter.h"

#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>
#include <algorithm>
#include <functional>
#include <vector>

namespace chart {

namespace {

const QColor kBackground(16, 24, 40);
const QColor kFrame(70, 84, 110);
const QColor kText(214, 220, 232);
const QColor kPlayer(70, 150, 255);
const QColor kEnemy(235, 70, 70);
const QColor kScore(235, 190, 40);

constexpr double kMargin = 10, kTitle = 24, kLeftAxis = 46, kRightAxis = 46, kBottomAxis = 22, kGap = 12;

struct Series {
  QString name;
  QColor colour;
  Qt::PenStyle style;
  std::function<int(const mission::ChartTurn&)> value;
};

// A round top for an axis: v rounded up to half of its leading digit's unit
// (2400 -> 2500, 186 -> 200, 7 -> 7).
int niceTop(int v) {
  if (v <= 0) return 1;
  int unit = 1;
  while (unit * 10 <= v) unit *= 10;
  const int step = unit >= 10 ? unit / 2 : 1;
  return (v + step - 1) / step * step;
}

QRectF plotArea(const QRectF& area) {
  return QRectF(area.left() + kMargin + kLeftAxis, area.top() + kMargin + kTitle,
                area.width() - 2 * kMargin - kLeftAxis - kRightAxis,
                area.height() - 2 * kMargin - kTitle - kBottomAxis);
}

double xOf(const QRectF& plot, std::size_t rows, std::size_t row) {
  if (rows <= 1) return plot.center().x();
  return plot.left() + plot.width() * static_cast<double>(row) / static_cast<double>(rows - 1);
}

void drawSeries(QPainter& p, const QRectF& panel, const mission::MissionChart& c, const Series& s, int top) {
  QPainterPath path;
  for (std::size_t i = 0; i < c.turns.size(); ++i) {
    const double y = panel.bottom() - panel.height() * s.value(c.turns[i]) / top;
    const QPointF pt(xOf(panel, c.turns.size(), i), y);
    if (i == 0)
      path.moveTo(pt);
    else
      path.lineTo(pt);
  }
  QPen pen(s.colour, 2.0, s.style);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  if (c.turns.size() == 1)
    p.drawEllipse(QPointF(xOf(panel, 1, 0), panel.bottom() - panel.height() * s.value(c.turns[0]) / top), 2, 2);
}

void drawPanel(QPainter& p, const QRectF& panel, const mission::MissionChart& c, const QString& label,
               const std::vector<Series>& left, const std::vector<Series>& right) {
  p.setPen(QPen(kFrame, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(panel);
  auto top = [&](const std::vector<Series>& list) {
    int m = 0;
    for (const Series& s : list)
      for (const mission::ChartTurn& t : c.turns) m = std::max(m, s.value(t));
    // Room above the highest line for the legend.
    return niceTop(m + m / 8 + 1);
  };
  const int leftTop = top(left), rightTop = right.empty() ? 0 : top(right);
  QFont f = p.font();
  f.setPixelSize(10);
  p.setFont(f);
  // A middle line and the scales.
  p.setPen(QPen(kFrame, 1, Qt::DotLine));
  p.drawLine(QPointF(panel.left(), panel.center().y()), QPointF(panel.right(), panel.center().y()));
  p.setPen(kText);
  const QRectF leftLabels(panel.left() - kLeftAxis, panel.top(), kLeftAxis - 4, panel.height());
  p.drawText(leftLabels, Qt::AlignRight | Qt::AlignTop, QString::number(leftTop));
  p.drawText(leftLabels, Qt::AlignRight | Qt::AlignBottom, "0");
  if (!right.empty()) {
    const QRectF rightLabels(panel.right() + 4, panel.top(), kRightAxis - 4, panel.height());
    p.setPen(right.front().colour);
    p.drawText(rightLabels, Qt::AlignLeft | Qt::AlignTop, QString::number(rightTop));
    p.drawText(rightLabels, Qt::AlignLeft | Qt::AlignBottom, "0");
  }
  for (const Series& s : left) drawSeries(p, panel, c, s, leftTop);
  for (const Series& s : right) drawSeries(p, panel, c, s, rightTop);
  // The panel's name and its legend along its top edge.
  QString legend = label;
  p.setPen(kText);
  const QRectF caption(panel.left() + 6, panel.top() + 2, panel.width() - 12, 14);
  p.drawText(caption, Qt::AlignLeft | Qt::AlignTop, legend);
  double x = caption.right();
  std::vector<Series> all = left;
  all.insert(all.end(), right.begin(), right.end());
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    const double w = p.fontMetrics().horizontalAdvance(it->name);
    x -= w;
    p.setPen(it->colour);
    p.drawText(QRectF(x, caption.top(), w + 2, caption.height()), Qt::AlignLeft | Qt::AlignTop, it->name);
    p.setPen(QPen(it->colour, 2, it->style));
    p.drawLine(QPointF(x - 18, caption.top() + 7), QPointF(x - 4, caption.top() + 7));
    x -= 28;
  }
}

}  // namespace

double turnX(const QRectF& area, const mission::MissionChart& c, std::size_t row) {
  return xOf(plotArea(area), c.turns.size(), row);
}

void paintChart(QPainter& p, const QRectF& area, const mission::MissionChart& c) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.fillRect(area, kBackground);
  QFont f = p.font();
  f.setPixelSize(14);
  f.setBold(true);
  p.setFont(f);
  p.setPen(kText);
  p.drawText(QRectF(area.left() + kMargin, area.top() + kMargin, area.width() - 2 * kMargin, kTitle),
             Qt::AlignLeft | Qt::AlignTop, QString("MISSION CHART  %1").arg(QString::fromStdString(c.title)));
  const QRectF plot = plotArea(area);
  if (c.turns.empty()) {
    p.drawText(plot, Qt::AlignCenter, "No turn was played.");
    p.restore();
    return;
  }
  const double h = (plot.height() - 2 * kGap) / 3;
  const QRectF value(plot.left(), plot.top(), plot.width(), h);
  const QRectF armour(plot.left(), plot.top() + h + kGap, plot.width(), h);
  const QRectF ports(plot.left(), plot.top() + 2 * (h + kGap), plot.width(), h);
  using T = mission::ChartTurn;
  drawPanel(p, value, c, "UNIT VALUE",
            {{"PLAYER", kPlayer, Qt::SolidLine, [](const T& t) { return t.player.value; }},
             {"ENEMY", kEnemy, Qt::SolidLine, [](const T& t) { return t.enemy.value; }}},
            {});
  drawPanel(p, armour, c, "ARMOUR",
            {{"PLAYER", kPlayer, Qt::SolidLine, [](const T& t) { return t.player.armour; }},
             {"ENEMY", kEnemy, Qt::SolidLine, [](const T& t) { return t.enemy.armour; }}},
            {});
  drawPanel(p, ports, c, "PORTS / SCORE",
            {{"PLAYER", kPlayer, Qt::DashLine, [](const T& t) { return t.player.ports; }},
             {"ENEMY", kEnemy, Qt::DashLine, [](const T& t) { return t.enemy.ports; }}},
            {{"SCORE", kScore, Qt::SolidLine, [](const T& t) { return t.score; }}});

  // Sinkings: a triangle per unit lost, stacked upwards from the value panel's foot.
  p.setPen(Qt::NoPen);
  for (std::size_t i = 0; i < c.turns.size(); ++i) {
    const T& t = c.turns[i];
    const double x = xOf(plot, c.turns.size(), i);
    if (t.playerSunk + t.enemySunk > 0) {
      p.setPen(QPen(QColor(255, 255, 255, 40), 1));
      p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
      p.setPen(Qt::NoPen);
    }
    int stack = 0;
    auto mark = [&](int n, const QColor& colour) {
      p.setBrush(colour);
      for (int k = 0; k < n && stack < 8; ++k, ++stack) {
        const double y = value.bottom() - 3 - stack * 8;
        const QPointF tri[3] = {{x - 4, y}, {x + 4, y}, {x, y - 7}};
        p.drawPolygon(tri, 3);
      }
    };
    mark(t.playerSunk, kPlayer);
    mark(t.enemySunk, kEnemy);
  }

  // The turns along the foot: about ten labels, a line between the missions of a campaign.
  f.setBold(false);
  f.setPixelSize(10);
  p.setFont(f);
  const std::size_t every = std::max<std::size_t>(1, (c.turns.size() + 9) / 10);
  for (std::size_t i = 0; i < c.turns.size(); ++i) {
    const double x = xOf(plot, c.turns.size(), i);
    if (i > 0 && c.turns[i].mission != c.turns[i - 1].mission) {
      p.setPen(QPen(kText, 1, Qt::DashLine));
      p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
    if (i % every != 0 && i + 1 != c.turns.size()) continue;
    p.setPen(kText);
    p.drawText(QRectF(x - 20, plot.bottom() + 3, 40, 14), Qt::AlignHCenter | Qt::AlignTop,
               QString::number(c.turns[i].turn));
  }
  p.drawText(QRectF(plot.left(), plot.bottom() + 3, plot.width(), kBottomAxis), Qt::AlignRight | Qt::AlignBottom,
             "TURN");
  p.restore();
}

QImage chartImage(const mission::MissionChart& c, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(kBackground);
  QPainter p(&image);
  paintChart(p, QRectF(QPointF(0, 0), QSizeF(size)), c);
  return image;
}

bool writeChart(const mission::MissionChart& c, const QString& file, QString* problem, QSize size) {
  const QString suffix = QFileInfo(file).suffix().toLower();
  if (suffix == "svg") {
    QSvgGenerator svg;
    svg.setFileName(file);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QString("Mission chart: %1").arg(QString::fromStdString(c.title)));
    QPainter p;
    if (!p.begin(&svg)) {
      if (problem) *problem = QString("cannot write %1").arg(file);
      return false;
    }
    paintChart(p, QRectF(QPointF(0, 0), QSizeF(size)), c);
    p.end();
    if (!QFileInfo::exists(file)) {
      if (problem) *problem = QString("cannot write %1").arg(file);
      return false;
    }
    return true;
  }
  if (suffix != "png") {
    if (problem) *problem = QString("the chart is written as .png or .svg, not %1").arg(file);
    return false;
  }
  if (!chartImage(c, size).save(file, "PNG")) {
    if (problem) *problem = QString("cannot write %1").arg(file);
    return false;
  }
  return true;
}

}  // namespace chart
