/*
 * Paints cipher letters and their decryption as a grid one key length wide. SetText builds the
 * grid in rows_, which the scroll ranges, the row getters and the painting all read; SetKey and
 * SetColumn change only the key or the highlight and rely on that grid. The vertical bar counts
 * rows and the horizontal one counts pixels. Rows are decrypted when they are asked for, so no
 * plain text is stored that could fall out of step with the key.
 */
#include "ui/analysis_window/key_rows_view.h"

#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <climits>
#include <utility>

#include "ui/widgets/look.h"

namespace analysis = core::analysis;

namespace {

constexpr int kMargin = 4;
// Room between a row's decryption and the next row's cipher letters.
constexpr int kRowGap = 5;

}  // namespace

KeyRowsView::KeyRowsView(QWidget* parent) : QAbstractScrollArea(parent) {
  setFont(
      vcl::MakeFont(QStringLiteral("Courier New"), 15, vcl::FontStyle::kBold));
  vcl::SetBackground(viewport(), vcl::color::kWindow);
  vcl::KeepSystemColors(horizontalScrollBar());
  vcl::KeepSystemColors(verticalScrollBar());
  setFocusPolicy(Qt::StrongFocus);
  Describe();
}

int KeyRowsView::CellWidth() const {
  return QFontMetrics(font()).horizontalAdvance(QLatin1Char('W')) + 5;
}

int KeyRowsView::LineHeight() const { return QFontMetrics(font()).height(); }

int KeyRowsView::RowHeight() const { return 2 * LineHeight() + kRowGap; }

// Sized for the largest position possible, the letter count, so the column of numbers keeps its
// width while scrolling: 1200 letters reserve four digits on every row. An empty text still
// reserves one digit.
int KeyRowsView::NumberWidth() const {
  const QString widest = QString::number(std::max<size_t>(rows_.letters, 1));
  return QFontMetrics(font()).horizontalAdvance(widest) + 2 * kMargin;
}

void KeyRowsView::SetText(std::string letters, std::string key,
                          analysis::Variant variant, int insert_position) {
  letters_ = std::move(letters);
  key_ = std::move(key);
  variant_ = variant;
  // Without a key there are no rows to form, so the letters go too. The key length below is still
  // kept at 1 or more, which leaves the clamp of the column a valid range from 0.
  if (key_.empty()) letters_.clear();
  rows_ = analysis::KeyRows{letters_.size(),
                            std::max(static_cast<int>(key_.size()), 1),
                            insert_position};
  // The highlight survives a new text where it can: column 7 under a key of five letters moves to
  // 4. This must follow the new grid and precede Describe, which indexes the key with it.
  column_ = std::clamp(column_, 0, rows_.key_length - 1);
  verticalScrollBar()->setValue(0);
  UpdateRanges();
  Describe();
  viewport()->update();
}

void KeyRowsView::SetKey(std::string key) {
  // The grid was laid out for the old length, so a key of another length is ignored; it has to
  // come through SetText.
  if (key.size() != key_.size()) return;
  key_ = std::move(key);
  Describe();
  viewport()->update();
}

void KeyRowsView::SetColumn(int column) {
  column_ = std::clamp(column, 0, rows_.key_length - 1);
  const int left = NumberWidth() + column_ * CellWidth();
  QScrollBar* bar = horizontalScrollBar();
  const int shown = viewport()->width();
  // Scrolls no further than needed. With numbers 40 wide, cells 17 wide and a viewport of 200,
  // column 10 spans 210 to 227, so a bar at 0 moves to 27.
  if (left < bar->value()) {
    bar->setValue(left);
  } else if (left + CellWidth() > bar->value() + shown) {
    bar->setValue(left + CellWidth() - shown);
  }
  Describe();
  viewport()->update();
}

// The empty key leaves a grid of one column, which also brings the highlight back to column 0; the
// variant is kept.
void KeyRowsView::Clear() { SetText({}, {}, variant_, 1); }

QString KeyRowsView::cipherRow(size_t row) const {
  return QString::fromLatin1(analysis::RowLetters(letters_, rows_, row));
}

QString KeyRowsView::plainRow(size_t row) const {
  const std::string cipher = analysis::RowLetters(letters_, rows_, row);
  // Each row begins under the key's first letter, so it can be decrypted on its own with the key
  // from its start.
  return QString::fromLatin1(analysis::Decrypt(cipher, key_, variant_));
}

size_t KeyRowsView::rowPosition(size_t row) const {
  return analysis::PositionAt(rows_, row, 0);
}

void KeyRowsView::UpdateRanges() {
  // Vertically the bar counts rows, so that a text of megabytes scrolls
  // as far as a short one.
  const int header = LineHeight() + kRowGap;
  // The header does not scroll and takes its height off first. At least one row counts as visible,
  // so the page step never becomes 0 in a very low window.
  const int visible =
      std::max(1, (viewport()->height() - header) / RowHeight());
  // Scroll bars take int values, so the row count is capped before the cast.
  const size_t rows = std::min<size_t>(rowCount(), INT_MAX);
  const int content_width =
      NumberWidth() + rows_.key_length * CellWidth() + kMargin;
  QScrollBar* v = verticalScrollBar();
  // The last value puts the final rows at the bottom: 100 rows with 12 visible give 0 to 88. A
  // text that fits gives 0 to 0.
  v->setRange(0, std::max(0, static_cast<int>(rows) - visible));
  v->setPageStep(visible);
  v->setSingleStep(1);
  QScrollBar* h = horizontalScrollBar();
  h->setRange(0, std::max(0, content_width - viewport()->width()));
  h->setPageStep(viewport()->width());
  h->setSingleStep(CellWidth());
}

void KeyRowsView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateRanges();
}

// Screen readers hear what the highlighted column says.
void KeyRowsView::Describe() {
  if (key_.empty() || letters_.empty()) {
    setAccessibleDescription(QString());
    return;
  }
  QString cipher;
  QString plain;
  for (size_t r = 0; r < std::min<size_t>(rowCount(), 12); ++r) {
    const QString c = cipherRow(r);
    const QString p = plainRow(r);
    // The last row may be shorter than the key and have no letter in this column. Ten letters from
    // position 1 under a key of four end in a row of two, which adds nothing for columns 2 and 3.
    if (column_ < c.size()) {
      cipher += c.at(column_);
      plain += p.at(column_);
    }
  }
  setAccessibleDescription(
      QStringLiteral("Spalte %1, Schlüsselbuchstabe %2: %3 wird zu %4")
          .arg(column_ + 1)
          .arg(QChar(key_[column_]))
          .arg(cipher, plain));
}

void KeyRowsView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(viewport());
  if (key_.empty() || letters_.empty()) return;
  const int dx = -horizontalScrollBar()->value();
  const size_t first = static_cast<size_t>(verticalScrollBar()->value());
  const int cell = CellWidth();
  const int line = LineHeight();
  const int number_width = NumberWidth();
  const int header = line + kRowGap;
  const QFont letter_font = font();
  QFont small = font();
  small.setPixelSize(std::max(8, font().pixelSize() - 4));
  small.setBold(false);
  const int column_left = dx + number_width + column_ * cell;

  // The highlighted column, from the header down.
  painter.fillRect(column_left, 0, cell, viewport()->height(),
                   vcl::color::kYellow);

  // The rows under the header.
  painter.save();
  painter.setClipRect(0, header, viewport()->width(),
                      viewport()->height() - header);
  const size_t count = rowCount();
  for (size_t r = first; r < count; ++r) {
    // Subtracting before the cast keeps the number small however far down the text is scrolled.
    const int top = header + static_cast<int>(r - first) * RowHeight();
    // Stops at the first row below the viewport, so painting costs the same for a long text as for
    // a short one.
    if (top > viewport()->height()) break;
    painter.setFont(small);
    painter.setPen(vcl::color::kGray);
    painter.drawText(QRect(dx, top, number_width - kMargin, line),
                     Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(rowPosition(r)));
    if (r > first) {
      painter.setPen(vcl::color::kSilver);
      painter.drawLine(0, top - kRowGap / 2 - 1, viewport()->width(),
                       top - kRowGap / 2 - 1);
    }
    const QString cipher = cipherRow(r);
    const QString plain = plainRow(r);
    for (int c = 0; c < cipher.size(); ++c) {
      const int left = dx + number_width + c * cell;
      const bool chosen = c == column_;
      painter.setFont(letter_font);
      painter.setPen(vcl::color::kNavy);
      painter.drawText(QRect(left, top, cell, line), Qt::AlignCenter,
                       cipher.mid(c, 1));
      painter.setPen(chosen ? vcl::color::kRed : vcl::color::kGreen);
      painter.drawText(QRect(left, top + line, cell, line), Qt::AlignCenter,
                       plain.mid(c, 1).toLower());
    }
  }
  // Lifts the clip that kept the rows out of the header; with it still set, the key letters drawn
  // next would not appear.
  painter.restore();

  // The key letters across the top, standing while the rows scroll.
  painter.fillRect(0, 0, viewport()->width(), header - 2, vcl::color::kBtnFace);
  painter.fillRect(column_left, 0, cell, header - 2, vcl::color::kYellow);
  painter.setFont(letter_font);
  for (int c = 0; c < rows_.key_length; ++c) {
    painter.setPen(c == column_ ? vcl::color::kRed : vcl::color::kMaroon);
    // The header uses the same dx as the rows, so key letters stay above their columns when
    // scrolled sideways.
    painter.drawText(QRect(dx + number_width + c * cell, 0, cell, line),
                     Qt::AlignCenter, QString(QChar(key_[c])));
  }
  painter.setPen(vcl::color::kGray);
  painter.drawLine(0, header - 2, viewport()->width(), header - 2);
}
