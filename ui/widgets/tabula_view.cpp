/*
 * Draws a letter square with a header row and column and marks one lookup in it. The square's
 * letters are not stored here: painting and the accessible text both ask cell(), which works them
 * out from the current rule. A lookup is a key letter, a plain letter and a direction; the two
 * letters are set and cleared together, and a key of 0 stands for no lookup. Whatever changes the
 * rule or the lookup must then refresh the accessible text and schedule a repaint, as both are
 * derived from these fields.
 */
#include "ui/widgets/tabula_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/widgets/look.h"

namespace vcl {
namespace {

// A header row and column around the 26 x 26 cells.
constexpr int kGrid = core::kSquareLetters + 1;

const QColor kHeaderFace{0xDD, 0xE4, 0xEE};
const QColor kRowFace{0xFF, 0xF1, 0xA8};
const QColor kColumnFace{0xC9, 0xE2, 0xFF};
const QColor kCrossFace{0xB8, 0xE0, 0xB0};
const QColor kResultFace{0xC0, 0x00, 0x00};
const QColor kLine{0xC8, 0xCC, 0xD4};
const QColor kFifthLine{0x8A, 0x90, 0x9C};

// A 0 stands for no letter and gives an empty string instead of one holding a NUL character.
QString LetterText(char c) {
  return c == 0 ? QString() : QString(QChar::fromLatin1(c));
}

}  // namespace

TabulaView::TabulaView(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setAccessibleName(QStringLiteral("Vigenère-Quadrat"));
  UpdateAccessibleText();
}

void TabulaView::setProcedure(core::Procedure procedure,
                              core::MatrixEntry matrix_entry) {
  // The lookup keeps its row and column; its cell letter follows the new rule, so the description
  // is built again.
  rule_ = core::SquareRule(procedure, matrix_entry);
  UpdateAccessibleText();
  update();
}

void TabulaView::showLookup(char key, char plain, core::Direction direction) {
  // Tested before any field changes: a pair without a letter in the square removes the old lookup
  // instead of leaving it on show.
  if (cell(key, plain) == 0) {
    clearLookup();
    return;
  }
  key_ = key;
  plain_ = plain;
  direction_ = direction;
  UpdateAccessibleText();
  update();
}

void TabulaView::showReadBack(char key, char cipher) {
  // Reading back knows the row and the cell's letter, so the column is searched first; from there
  // it is an ordinary lookup, marked as decoding.
  showLookup(key, core::SquareColumnOf(rule_, key, cipher), core::kDecode);
}

void TabulaView::clearLookup() {
  key_ = 0;
  plain_ = 0;
  UpdateAccessibleText();
  update();
}

QString TabulaView::rowLetter() const { return LetterText(key_); }
QString TabulaView::columnLetter() const { return LetterText(plain_); }
QString TabulaView::cellLetter() const {
  return LetterText(cell(key_, plain_));
}

char TabulaView::cell(char key, char plain) const {
  return core::SquareCell(rule_, key, plain);
}

QSize TabulaView::sizeHint() const { return {kGrid * 22, kGrid * 22}; }

// 12 pixels a cell keep a letter of 8 pixels, still legible.
QSize TabulaView::minimumSizeHint() const { return {kGrid * 12, kGrid * 12}; }

// Reads the lookup fields, so it has to run after they are set.
void TabulaView::UpdateAccessibleText() {
  if (key_ == 0) {
    setAccessibleDescription(
        QStringLiteral("Zeilen: Schlüsselbuchstaben, Spalten: "
                       "Klartextbuchstaben, Felder: Geheimtextbuchstaben"));
    return;
  }
  setAccessibleDescription(QStringLiteral("Zeile %1, Spalte %2, Feld %3")
                               .arg(rowLetter(), columnLetter(), cellLetter()));
}

void TabulaView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), color::kWindow);
  // The square takes the shorter side and is centred along the longer one: 540 x 600 pixels give
  // cells of 20 pixels, left 0 and top 30.
  const double side = std::min(width(), height());
  const double step = side / kGrid;
  const double left = (width() - step * kGrid) / 2.0;
  const double top = (height() - step * kGrid) / 2.0;
  auto box = [&](int column, int row) {
    return QRectF(left + column * step, top + row * step, step, step);
  };

  QFont letters =
      MakeFont(QStringLiteral("Courier New"),
               std::max(6, static_cast<int>(step * 0.62)), FontStyle::kBold);
  QFont headers = letters;
  // Row and column 0 are the headers, so 'A' is 1 and 'C' is 3; -1 means no lookup, which the
  // tests for key_row > 0 rely on.
  const int key_row = key_ == 0 ? -1 : key_ - 'A' + 1;
  const int plain_column = plain_ == 0 ? -1 : plain_ - 'A' + 1;

  // Faces: headers, then the looked-up row and column, their crossing,
  // and the result (the cell when encoding, the column header when
  // reading back).
  for (int i = 1; i < kGrid; ++i) {
    painter.fillRect(box(i, 0), kHeaderFace);
    painter.fillRect(box(0, i), kHeaderFace);
  }
  if (key_row > 0) {
    // Starts at 0 so that the headers of the row and column are coloured too. Later fills cover
    // earlier ones, so the crossing and then the result must follow.
    for (int i = 0; i < kGrid; ++i) {
      painter.fillRect(box(i, key_row), kRowFace);
      painter.fillRect(box(plain_column, i), kColumnFace);
    }
    painter.fillRect(box(plain_column, key_row), kCrossFace);
    const QRectF result = direction_ == core::kDecode
                              ? box(plain_column, 0)
                              : box(plain_column, key_row);
    painter.fillRect(result, kResultFace);
  }

  // Lines, every fifth darker so that a row can be followed by eye.
  for (int i = 0; i <= kGrid; ++i) {
    // Counted from the first letter: the darker lines are 1, 6, 11, 16, 21 and 26, where groups of
    // five letters begin, and the outer edge 27.
    const bool fifth = i == 1 || (i > 1 && (i - 1) % 5 == 0) || i == kGrid;
    painter.setPen(QPen(fifth ? kFifthLine : kLine, fifth ? 1.5 : 1.0));
    painter.drawLine(QPointF(left + i * step, top),
                     QPointF(left + i * step, top + kGrid * step));
    painter.drawLine(QPointF(left, top + i * step),
                     QPointF(left + kGrid * step, top + i * step));
  }

  // White text belongs on the dark result face, so this must pick the same box as the result fill
  // above: the column header when decoding, otherwise the crossing.
  auto text_pen = [&](int column, int row) {
    const bool is_result = key_row > 0 && column == plain_column &&
                           row == (direction_ == core::kDecode ? 0 : key_row);
    return is_result ? color::kWhite : color::kWindowText;
  };
  painter.setFont(headers);
  for (int i = 1; i < kGrid; ++i) {
    const QString letter(QChar::fromLatin1(static_cast<char>('A' + i - 1)));
    painter.setPen(text_pen(i, 0));
    painter.drawText(box(i, 0), Qt::AlignCenter, letter);
    painter.setPen(text_pen(0, i));
    painter.drawText(box(0, i), Qt::AlignCenter, letter);
  }
  painter.setFont(letters);
  for (int row = 1; row < kGrid; ++row) {
    for (int column = 1; column < kGrid; ++column) {
      const char c = cell(static_cast<char>('A' + row - 1),
                          static_cast<char>('A' + column - 1));
      painter.setPen(text_pen(column, row));
      painter.drawText(box(column, row), Qt::AlignCenter,
                       QString(QChar::fromLatin1(c)));
    }
  }
  // The meeting cell gets a frame that stays visible on any face.
  if (key_row > 0) {
    // Drawn last, without a brush, so that it covers neither the letter nor gets covered itself.
    // The pen grows with the cells: 2 pixels up to a step of 16, 5 at a step of 40.
    painter.setPen(QPen(color::kBlack, std::max(2.0, step / 8.0)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box(plain_column, key_row).adjusted(1, 1, -1, -1));
  }
}

}  // namespace vcl
