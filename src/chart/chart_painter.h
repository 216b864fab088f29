// Draws a mission chart: three panels over the turns (each side's remaining
// unit value, their armour, and the ports held with the player's score on its
// own scale), the player's side in blue and the enemy's in red, each sinking
// marked by a triangle at its turn in the colour of the side that lost it.
#pragma once
#include <QImage>
#include <QRectF>
#include <QString>

#include "mission/chart.h"

class QPainter;

namespace chart {

// Paints the chart into `area`; a chart without rows says so.
void paintChart(QPainter& p, const QRectF& area, const mission::MissionChart& c);
// The x of a row's turn in an area painted by paintChart (for a pointer over it).
double turnX(const QRectF& area, const mission::MissionChart& c, std::size_t row);

QImage chartImage(const mission::MissionChart& c, QSize size = {800, 520});
// Writes FILE.png or FILE.svg (by its suffix); false and why when it cannot.
bool writeChart(const mission::MissionChart& c, const QString& file, QString* problem = nullptr,
                QSize size = {800, 520});

}  // namespace chart
