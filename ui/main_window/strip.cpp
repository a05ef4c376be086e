/*
 * Shows a window of twenty characters of the working texts in rows of panels and repeats the
 * centre column in large labels. Attach must hand over the widgets before BuildStrip creates the
 * panels, and the other methods then only rewrite captions. Scrolled and ResetStrip follow the
 * same order: captions first, then the width of the position row, then the marks, because the
 * marks search the position captions and copy the panels' geometry.
 */
#include "ui/main_window/strip.h"

#include <QFontMetrics>
#include <QFrame>
#include <QPalette>

#include "ui/widgets/cp1252.h"
#include "ui/widgets/look.h"

namespace {

struct RowLook {
  // Pixels from the top of the group box; the rows stand 80 apart.
  int top;
  QColor face;
  QColor text;
  int pixel_size;
  const char* caption;  // nullptr: the column number
  // Spoken with the column number; the caption is the panel's value.
  const char* accessible;
};

// BuildStrip indexes this table by row number, so the entries must keep the order of
// AnalysisStrip::Row.
const std::array<RowLook, AnalysisStrip::kRowCount>& RowLooks() {
  static const std::array<RowLook, AnalysisStrip::kRowCount> looks = {{
      {50, vcl::color::kSkyBlue, vcl::color::kBlack, 11, nullptr,
       "Zeichenposition"},
      {130, vcl::color::kNavy, vcl::color::kYellow, 19, "A",
       "Plaintextzeichen"},
      {210, vcl::color::kSilver, vcl::color::kRed, 19, "?", "Keytextzeichen"},
      {290, vcl::color::kBlack, vcl::color::kWhite, 19, "?",
       "Ciphertextzeichen"},
  }};
  return looks;
}

QString Caption(const std::string& character) {
  return vcl::FromCp1252(character);
}

// A position panel is 25 pixels wide while its number fits in the row's
// font; longer numbers widen all panels of the row to 29, around the same
// middle, leaving one pixel between neighbours, and are drawn narrower
// where they still need it.
constexpr int kPanelWidth = 25;
constexpr int kWidePanelWidth = 29;

// c counts from 1. Column 2 starts at 40 when 25 wide; at 29 it starts at 38 and ends before 67,
// and column 3 starts at 68.
int PanelLeft(int c, int width) {
  return 30 * (c - 1) + 10 - (width - kPanelWidth) / 2;
}

// Measures the captions as they stand, so it runs after they are set. One number wider than 23
// pixels widens the whole row; when all fit again, the row returns to 25.
void FitPositionRow(const AnalysisStrip::PanelRow& row) {
  bool fits = true;
  for (const vcl::Panel* panel : row) {
    fits = fits &&
           QFontMetrics(panel->font()).horizontalAdvance(panel->caption()) <=
               kPanelWidth - 2;
  }
  const int width = fits ? kPanelWidth : kWidePanelWidth;
  for (int c = 1; c <= core::kStripColumns; ++c) {
    row[c - 1]->setGeometry(PanelLeft(c, width), row[c - 1]->y(), width,
                            row[c - 1]->height());
  }
}

// The centre number keeps its place while it fits inside its frame from
// there; a longer one is centred in the frame (and drawn narrower where it
// needs it, see BuildStrip).
void PlaceCentreNumber(vcl::Label* label, int designed_left,
                       const QWidget* frame) {
  const int inner_right = frame->x() + frame->width() - 2;
  // Starts from the designed place, not the current one, so repeated calls don't drift. With a
  // frame at 100, 60 wide, and a designed left of 110, a label of 48 just reaches the limit of 158
  // and stays; one of 50 moves to 105.
  const int left = designed_left + label->width() <= inner_right
                       ? designed_left
                       : frame->x() + (frame->width() - label->width()) / 2;
  label->move(left, label->y());
}

}  // namespace

// Meant to run once: each call would add another 80 panels to the group box, which owns them as
// their Qt parent.
void AnalysisStrip::BuildStrip() {
  for (int r = 0; r < kRowCount; ++r) {
    const RowLook& look = RowLooks()[r];
    for (int c = 1; c <= core::kStripColumns; ++c) {
      auto* panel = new vcl::Panel(parts_.group_box);
      rows_[r][c - 1] = panel;
      panel->setObjectName(QStringLiteral("Strip%1_%2").arg(r).arg(c));
      panel->setGeometry(30 * (c - 1) + 10, look.top, 25, 20);
      vcl::SetTextColor(panel, look.text);
      vcl::SetBackground(panel, look.face);
      panel->setFont(vcl::MakeFont(QStringLiteral("Courier New"),
                                   look.pixel_size, vcl::FontStyle::kBold));
      panel->setCaption(look.caption ? QString::fromLatin1(look.caption)
                                     : QString::number(c));
      panel->setAccessibleName(QStringLiteral("%1, Spalte %2")
                                   .arg(QString::fromUtf8(look.accessible))
                                   .arg(c));
      panel->setProperty("tag", c - 1);
      panel->setFitCaption(r == kPositionRow);
      // A child added to a parent that is already visible stays hidden until it is shown.
      panel->show();
    }
  }
  // Shape1 frames the centre number.
  centre_frame_ =
      parts_.group_box->findChild<QWidget*>(QStringLiteral("Shape1"));
  // Read before ShowCentreNumber first moves the label, as later its x may be the centred one.
  centre_number_left_ = parts_.centre_number->x();
  if (centre_frame_ != nullptr) {
    parts_.centre_number->setMaxCaptionWidth(centre_frame_->width() - 4);
  }
}

void AnalysisStrip::ShowCentreNumber(const QString& number) {
  parts_.centre_number->setCaption(number);
  if (centre_frame_ != nullptr) {
    PlaceCentreNumber(parts_.centre_number, centre_number_left_, centre_frame_);
  }
}

void AnalysisStrip::Scrolled() {
  // A text that fits the strip whole is shown by ShowRowStart instead, and its columns don't move.
  if (texts_.InputText.size() <= core::kStripColumns) return;
  const core::StripWindow window =
      core::ComputeStripWindow(parts_.scroll_bar->position(), texts_.InputText,
                               texts_.KeyText, texts_.OutputText);
  for (int c = 0; c < core::kStripColumns; ++c) {
    const core::StripColumn& column = window.columns[c];
    rows_[kPositionRow][c]->setCaption(QString::fromStdString(column.number));
    rows_[kInputRow][c]->setCaption(Caption(column.input));
    rows_[kKeyRow][c]->setCaption(Caption(column.key));
    rows_[kOutputRow][c]->setCaption(Caption(column.output));
  }
  // Before PlaceMarks, which takes its frames from the panels' new geometry.
  FitPositionRow(rows_[kPositionRow]);
  ShowCentreNumber(QString::fromStdString(window.centre.number));
  parts_.centre_input->setCaption(Caption(window.centre.input));
  parts_.centre_key->setCaption(Caption(window.centre.key));
  parts_.centre_output->setCaption(Caption(window.centre.output));
  PlaceMarks();
}

void AnalysisStrip::ShowRowStart(Row row, std::string_view text) {
  for (int c = 1; c <= core::kStripColumns; ++c) {
    rows_[row][c - 1]->setCaption(Caption(core::CharacterAt(text, c)));
  }
}

void AnalysisStrip::ShowCentreStart(vcl::Label* label, std::string_view text) {
  label->setCaption(Caption(core::CharacterAt(text, core::kStripCentreColumn)));
}

void AnalysisStrip::ResetStrip() {
  for (int c = 1; c <= core::kStripColumns; ++c) {
    rows_[kPositionRow][c - 1]->setCaption(QString::number(c));
    rows_[kInputRow][c - 1]->setCaption(QStringLiteral("?"));
    rows_[kOutputRow][c - 1]->setCaption(QStringLiteral("?"));
    rows_[kKeyRow][c - 1]->setCaption(QStringLiteral("?"));
  }
  FitPositionRow(rows_[kPositionRow]);
  parts_.centre_input->setCaption(QStringLiteral("?"));
  parts_.centre_key->setCaption(QStringLiteral("?"));
  parts_.centre_output->setCaption(QStringLiteral("?"));
  PlaceMarks();
}

// The positions are kept, not just drawn, so that PlaceMarks can find their columns again after
// each scroll.
void AnalysisStrip::MarkPositions(int64_t lookup, int64_t source,
                                  Row source_row) {
  marked_lookup_ = lookup;
  marked_source_ = source;
  source_row_ = source_row;
  PlaceMarks();
}

void AnalysisStrip::PlaceMarks() {
  // The frames are created at the first real mark; until then there is nothing to hide. Once they
  // exist, a call with zeros must go on and hide them.
  if (marked_lookup_ == 0 && marked_source_ == 0 && lookup_mark_ == nullptr) {
    return;
  }
  auto make_mark = [this](const char* name, const QColor& color) {
    auto* mark = new QFrame(parts_.group_box);
    mark->setObjectName(QString::fromLatin1(name));
    mark->setFrameStyle(QFrame::Box | QFrame::Plain);
    mark->setLineWidth(3);
    QPalette palette = mark->palette();
    // A plain QFrame draws its line in the WindowText colour.
    palette.setColor(QPalette::WindowText, color);
    mark->setPalette(palette);
    // Only a frame: the panels inside stay visible and clickable.
    mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    mark->hide();
    return mark;
  };
  if (lookup_mark_ == nullptr) {
    lookup_mark_ = make_mark("StripLookupMark", vcl::color::kRed);
    source_mark_ = make_mark("StripSourceMark", QColor(0xFF, 0x8C, 0x00));
  }
  // Gives the column counted from 0, or -1 when the position is 0 or out of view. With the strip
  // starting at 5, position 12 is found in column 7.
  auto column_of = [this](int64_t position) {
    if (position < 1) return -1;
    const QString number = QString::number(position);
    for (int c = 0; c < core::kStripColumns; ++c) {
      if (rows_[kPositionRow][c]->caption() == number) return c;
    }
    return -1;
  };
  const int lookup_column = column_of(marked_lookup_);
  if (lookup_column >= 0 && lookup_column != core::kStripCentreColumn - 1) {
    const QRect top = rows_[kPositionRow][lookup_column]->geometry();
    const QRect bottom = rows_[kOutputRow][lookup_column]->geometry();
    // The frame spans all four rows, and its 3-pixel line lies just outside the panels: column 4
    // at normal width gives x 97, y 47, 31 wide and 266 high.
    lookup_mark_->setGeometry(top.united(bottom).adjusted(-3, -3, 3, 3));
    lookup_mark_->show();
    lookup_mark_->raise();
  } else {
    lookup_mark_->hide();
  }
  const int source_column = column_of(marked_source_);
  if (source_column >= 0) {
    // One pixel further out than the lookup frame and raised after it, so it stays on top where
    // the two overlap. Unlike the lookup, a source in the centre column is framed too.
    source_mark_->setGeometry(
        rows_[source_row_][source_column]->geometry().adjusted(-4, -4, 4, 4));
    source_mark_->show();
    source_mark_->raise();
  } else {
    source_mark_->hide();
  }
}
