/*
 * Paints the button pictures at run time and puts the window icon together from compiled-in
 * picture files. Each glyph is laid out once in a square of 18 units, and the painter's scale
 * turns those units into pixels, so one set of coordinates serves both picture sizes. The window
 * icon instead depends on its resources being registered before their paths are used.
 */
#include "ui/widgets/glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

#include "ui/widgets/look.h"

// The icon files are compiled into the window library; a static library
// has to ask for its resources once. Q_INIT_RESOURCE must be called outside
// any namespace.
static void InitIconResources() { Q_INIT_RESOURCE(icons); }

namespace vcl {
namespace {

constexpr int kGlyphSize = 18;

// Shifts the tick sideways by `dx` units. The pair for kAll uses -2 and 3, so its ticks run from
// 0.5 to 12.5 and from 5.5 to 17.5, both within the 18 units.
void DrawCheck(QPainter& p, qreal dx, const QColor& color) {
  QPainterPath path;
  path.moveTo(2.5 + dx, 9.5);
  path.lineTo(6.5 + dx, 13.5);
  path.lineTo(14.5 + dx, 4.5);
  p.setPen(QPen(color, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
}

QPixmap Draw(BitBtn::Kind kind, qreal scale) {
  const int side = static_cast<int>(std::lround(kGlyphSize * scale));
  QPixmap pixmap(side, side);
  // A new pixmap's pixels are undefined until filled; transparent lets the button face show around
  // the glyph.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(scale, scale);
  const QColor green(0x00, 0x90, 0x00);
  switch (kind) {
    case BitBtn::Kind::kOK:
    case BitBtn::Kind::kYes:
      DrawCheck(p, 0, green);
      break;
    case BitBtn::Kind::kAll:
      DrawCheck(p, -2, green);
      DrawCheck(p, 3, QColor(0x00, 0x70, 0x00));
      break;
    case BitBtn::Kind::kNo: {
      p.setPen(QPen(color::kRed, 2.4));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QRectF(2.5, 2.5, 13, 13));
      p.drawLine(QPointF(4.8, 13.2), QPointF(13.2, 4.8));
      break;
    }
    case BitBtn::Kind::kRetry: {
      p.setPen(QPen(green, 2.2, Qt::SolidLine, Qt::RoundCap));
      p.setBrush(Qt::NoBrush);
      const QRectF ring(3, 3, 12, 12);
      // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock: the arcs
      // run from 30 to 180 and from 210 to 360 degrees, and an arrowhead sits at the end of each.
      p.drawArc(ring, 30 * 16, 150 * 16);
      p.drawArc(ring, 210 * 16, 150 * 16);
      // Without a pen the arrowheads keep their exact size; the ring's pen would widen them.
      p.setPen(Qt::NoPen);
      p.setBrush(green);
      p.drawPolygon(
          QPolygonF({QPointF(1, 8), QPointF(6, 8), QPointF(3.5, 11.5)}));
      p.drawPolygon(
          QPolygonF({QPointF(12, 10), QPointF(17, 10), QPointF(14.5, 6.5)}));
      break;
    }
    case BitBtn::Kind::kClose: {
      // An open door in its frame.
      p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
      p.setBrush(QColor(0xE8, 0xE8, 0xE8));
      p.drawRect(QRectF(4.5, 1.5, 9, 15));
      p.setBrush(QColor(0x9A, 0x5B, 0x1E));
      p.drawPolygon(QPolygonF({QPointF(4.5, 1.5), QPointF(10.5, 3.5),
                               QPointF(10.5, 17.5), QPointF(4.5, 16.5)}));
      p.setBrush(QColor(0xF0, 0xD0, 0x00));
      p.drawEllipse(QRectF(8, 9, 1.8, 1.8));
      break;
    }
    case BitBtn::Kind::kHelp: {
      QFont font = MakeFont(QStringLiteral("Arial"), 16, FontStyle::kBold);
      p.setFont(font);
      p.setPen(QColor(0x00, 0x00, 0xA0));
      p.drawText(QRectF(0, 0, kGlyphSize, kGlyphSize), Qt::AlignCenter,
                 QStringLiteral("?"));
      break;
    }
  }
  return pixmap;
}

}  // namespace

// Holds pictures of 18 and 36 pixels, so a display at scale 2 has one drawn at its own size.
QIcon GlyphFor(BitBtn::Kind kind) {
  QIcon icon;
  icon.addPixmap(Draw(kind, 1.0));
  icon.addPixmap(Draw(kind, 2.0));
  return icon;
}

QIcon WindowIcon() {
  InitIconResources();
  QIcon icon;
  for (int side : kWindowIconSides) {
    // The single argument fills both places: 16 gives the folder 16x16.
    icon.addFile(
        QStringLiteral(":/icons/%1x%1/apps/vigenere-workbench.png").arg(side),
        QSize(side, side));
  }
  return icon;
}

}  // namespace vcl
