/*
 * Draws a chart out of child widgets of a box instead of painting it. The constructor creates the
 * bars and name panels once; later calls just move, recolour, show or hide them. SetValues stores
 * the full scale that HeightFor uses to turn values into pixels, so SetLine and SetMarks must
 * follow the SetValues call whose scale they are meant to share. Lines and marks are created on
 * first use and then kept for reuse.
 */
#include "ui/analysis_window/bar_chart.h"

#include <algorithm>
#include <cmath>

#include "ui/widgets/look.h"

namespace {

// The statistics window's letter panels: fuchsia, bold Arial, black text.
constexpr int kLabelHeight = 12;

vcl::Panel* MakeFlatPanel(QWidget* box, const QColor& color) {
  auto* panel = new vcl::Panel(box);
  panel->setBevel(false);
  vcl::SetBackground(panel, color);
  panel->setFocusPolicy(Qt::NoFocus);
  return panel;
}

}  // namespace

BarChart::BarChart(QWidget* box, const QString& object_name,
                   const QStringList& names, const Geometry& geometry,
                   const QString& spoken)
    : box_(box), g_(geometry), names_(names), spoken_(spoken) {
  // With a pitch of 14 the default is 13, which leaves one pixel between neighbouring panels.
  if (g_.label_width <= 0) g_.label_width = g_.pitch - 1;
  const QFont label_font =
      vcl::MakeFont(QStringLiteral("Arial"), 8, vcl::FontStyle::kBold);
  const QFont head_font =
      vcl::MakeFont(QStringLiteral("Courier New"), 16, vcl::FontStyle::kBold);
  for (int i = 0; i < names.size(); ++i) {
    auto* bar = new vcl::Shape(box, vcl::Shape::Type::kRectangle);
    bar->setObjectName(object_name + QStringLiteral("_") + QString::number(i));
    bar->setBrushColor(vcl::color::kBlack);
    bar->setGeometry(g_.left + g_.pitch * i, g_.baseline, g_.bar_width, 0);
    bar->show();
    bars_.push_back(bar);

    auto* label = new vcl::Panel(box);
    label->setObjectName(object_name + QStringLiteral("Label_") +
                         QString::number(i));
    // Centres the panel on its bar: width 62 over a bar of 40 starts 11 pixels further left. It
    // begins 2 pixels above the baseline and so covers the foot of the bar.
    label->setGeometry(
        g_.left + g_.pitch * i - (g_.label_width - g_.bar_width) / 2,
        g_.baseline - 2, g_.label_width, kLabelHeight);
    vcl::SetBackground(label, vcl::color::kFuchsia);
    vcl::SetTextColor(label, vcl::color::kBlack);
    label->setFont(label_font);
    label->setCaption(names[i]);
    label->show();
    labels_.push_back(label);

    if (g_.heads) {
      auto* head = new vcl::Label(box);
      head->setFont(head_font);
      vcl::SetTextColor(head, vcl::color::kNavy);
      head->setCaption(names[i]);
      head->move(g_.left + g_.pitch * i + (g_.bar_width - head->width()) / 2,
                 g_.baseline - g_.max_height - head->height() - 6);
      head->show();
    }
  }
  // Bars are painted on the box, beneath its panels and fields.
  for (auto it = bars_.rbegin(); it != bars_.rend(); ++it) (*it)->lower();
  // Gives the new bars their tooltip and spoken name as well, with a dash for the unknown value.
  Clear();
}

int BarChart::HeightFor(double value) const {
  // Written as a negated comparison so that NaN also ends up flat; a scale of zero is caught
  // before the division.
  if (!(value > 0) || !(full_scale_ > 0)) return 0;
  // With a height limit of 320, the value 6 on a scale of 24 gives 0.25 and so 80 pixels; 30 on
  // that scale is cut to 320.
  const double share = std::min(value / full_scale_, 1.0);
  return static_cast<int>(std::lround(share * g_.max_height));
}

void BarChart::SetValues(std::span<const double> values, double full_scale,
                         const std::vector<int>& highlighted,
                         const std::function<QString(double)>& text) {
  // Must be set before the loop, because HeightFor reads it.
  full_scale_ = full_scale;
  for (int i = 0; i < size(); ++i) {
    // Columns without a value become flat and show a dash; values beyond the last bar are ignored.
    const bool known = i < static_cast<int>(values.size());
    const double value = known ? values[i] : 0;
    const int height = known ? HeightFor(value) : 0;
    vcl::Shape* bar = bars_[i];
    // y grows downwards, so the top edge moves up by the height while the foot stays on the
    // baseline.
    bar->setGeometry(bar->x(), g_.baseline - height, g_.bar_width, height);
    const bool red = std::find(highlighted.begin(), highlighted.end(), i) !=
                     highlighted.end();
    bar->setBrushColor(red ? vcl::color::kRed : vcl::color::kBlack);
    const QString shown = known ? text(value) : QStringLiteral("–");
    bar->setToolTip(names_[i] + QStringLiteral(": ") + shown);
    bar->setAccessibleName(spoken_.arg(names_[i], shown));
  }
}

void BarChart::Clear() {
  // With no values the text callback is not called, so its empty result does not appear; the scale
  // of 1 just keeps it positive.
  SetValues({}, 1, {}, [](double) { return QString(); });
  HideLines();
  for (vcl::Panel* mark : marks_) mark->hide();
}

void BarChart::SetLine(int index, double value, const QColor& color,
                       const QString& caption) {
  // Creates the slots up to `index`, so lines can be set in any order.
  while (static_cast<int>(lines_.size()) <= index) {
    Line line{MakeFlatPanel(box_, color), new vcl::Label(box_)};
    line.caption->setFont(
        vcl::MakeFont(QStringLiteral("Arial"), 11, vcl::FontStyle::kBold));
    lines_.push_back(line);
  }
  Line& line = lines_[index];
  const int right = g_.left + g_.pitch * size();
  // Same conversion as for the bars, so a bar of equal value ends level with the line.
  const int y = g_.baseline - HeightFor(value);
  vcl::SetBackground(line.rule, color);
  line.rule->setGeometry(g_.left - 4, y, right - g_.left + 4, 2);
  vcl::SetTextColor(line.caption, color);
  line.caption->setCaption(caption);
  line.caption->move(right + 2, y - line.caption->height() / 2);
  line.rule->show();
  line.caption->show();
  line.rule->raise();
}

void BarChart::HideLines() {
  for (Line& line : lines_) {
    line.rule->hide();
    line.caption->hide();
  }
}

void BarChart::SetMarks(std::span<const double> values) {
  if (marks_.empty()) {
    for (int i = 0; i < size(); ++i) {
      marks_.push_back(MakeFlatPanel(box_, vcl::color::kRed));
    }
  }
  for (int i = 0; i < size(); ++i) {
    vcl::Panel* mark = marks_[i];
    if (i >= static_cast<int>(values.size())) {
      mark->hide();
      continue;
    }
    const int y = g_.baseline - HeightFor(values[i]);
    // Three pixels high around the value's height and three pixels wider than the bar on both
    // sides, so it stays visible in front of a tall bar.
    mark->setGeometry(bars_[i]->x() - 3, y - 1, g_.bar_width + 6, 3);
    mark->show();
    mark->raise();
  }
}
