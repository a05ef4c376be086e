// A bar chart drawn the way the statistics window draws its histograms:
// black bars standing on one baseline inside a group box, each with a
// small fuchsia panel naming its column, the bars painted beneath the
// panels. Bars worth noticing turn red; thin coloured lines across the
// chart mark reference values, and short red marks show an expected value
// per column.
#ifndef UI_ANALYSIS_WINDOW_BAR_CHART_H_
#define UI_ANALYSIS_WINDOW_BAR_CHART_H_

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <span>
#include <vector>

#include "ui/widgets/containers.h"
#include "ui/widgets/indicators.h"
#include "ui/widgets/text_controls.h"

class BarChart {
 public:
  struct Geometry {
    int left;      // left edge of the first bar
    int baseline;  // where every bar stands
    int pitch;     // distance from bar to bar
    int bar_width;
    int max_height;       // height of a bar at full scale
    int label_width = 0;  // width of the name panels; 0: the pitch less 1
    // The name also above the chart, as the statistics window heads its
    // columns with their letters.
    bool heads = false;
  };

  // Makes one bar and one name panel per entry of `names` inside `box`.
  // `object_name` names the bars `<object_name>_<i>` for tests;
  // `spoken` is what a screen reader calls a bar, with %1 the column's
  // name and %2 its value ("Schlüssellänge %1: %2").
  BarChart(QWidget* box, const QString& object_name, const QStringList& names,
           const Geometry& geometry, const QString& spoken);

  int size() const { return static_cast<int>(bars_.size()); }
  vcl::Shape* bar(int i) const { return bars_[i]; }
  // The height in pixels a value would get, for tests and lines.
  int HeightFor(double value) const;

  // Sets the bars to `values` (as many as there are bars; missing ones are
  // flat) against `full_scale`; values beyond it are drawn at full height.
  // Bars whose index is in `highlighted` are red. `text` renders a value
  // for the tooltip and the spoken name.
  void SetValues(std::span<const double> values, double full_scale,
                 const std::vector<int>& highlighted,
                 const std::function<QString(double)>& text);
  // All bars flat and black, values unknown.
  void Clear();

  // A horizontal line across the chart at `value` (on the scale of the last
  // SetValues), with its caption at the right end. Lines are numbered from
  // 0; a line not set again stays where it was.
  void SetLine(int index, double value, const QColor& color,
               const QString& caption);
  void HideLines();

  // Short red marks at the expected value of each column.
  void SetMarks(std::span<const double> values);

 private:
  struct Line {
    vcl::Panel* rule;
    vcl::Label* caption;
  };
  QWidget* box_;
  Geometry g_;
  QStringList names_;
  QString spoken_;
  double full_scale_ = 1;
  std::vector<vcl::Shape*> bars_;
  std::vector<vcl::Panel*> labels_;
  std::vector<vcl::Panel*> marks_;
  std::vector<Line> lines_;
};

#endif  // UI_ANALYSIS_WINDOW_BAR_CHART_H_
