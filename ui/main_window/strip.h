// The analysis strip: four rows of twenty panels (position, input, key,
// output) and the large centre labels, moved along the working texts by
// ScrollBar1.
#ifndef UI_MAIN_WINDOW_STRIP_H_
#define UI_MAIN_WINDOW_STRIP_H_

#include <array>
#include <cstdint>
#include <string_view>

#include "core/strip_window.h"
#include "core/working_texts.h"
#include "ui/widgets/containers.h"
#include "ui/widgets/range_controls.h"
#include "ui/widgets/text_controls.h"

class AnalysisStrip {
 public:
  enum Row { kPositionRow = 0, kInputRow, kKeyRow, kOutputRow, kRowCount };
  using PanelRow = std::array<vcl::Panel*, core::kStripColumns>;

  explicit AnalysisStrip(const core::WorkingTexts& texts) : texts_(texts) {}

  // Where the strip lives and which labels it repeats the centre column in.
  struct Parts {
    QWidget* group_box;
    vcl::ScrollBar* scroll_bar;
    vcl::Label* centre_number;  // Label9
    vcl::Label* centre_input;   // Label11
    vcl::Label* centre_key;     // Label12
    vcl::Label* centre_output;  // Label13
  };
  void Attach(const Parts& parts) { parts_ = parts; }

  // Creates the 80 panels, row by row, left to right.
  void BuildStrip();
  // Shows the window of the scroll bar's position, when InputText is longer
  // than the strip.
  void Scrolled();
  // Column c of the row shows character c of the text (empty beyond it).
  void ShowRowStart(Row row, std::string_view text);
  // The centre label shows character 10 of the text (empty beyond it).
  static void ShowCentreStart(vcl::Label* label, std::string_view text);
  // Numbers 1..20, "?" in the character rows and the centre labels.
  void ResetStrip();

  const PanelRow& row(Row r) const { return rows_[r]; }

  // The window "Vigenère-Quadrat" looks at `lookup`: its column gets a
  // frame unless it is the centre column, which has one. An auto-key's key
  // letter came from `source`: that column's panel in `source_row` gets a
  // frame of its own. 0 takes a mark away; a position not in view has
  // none. The marks find their columns by the position row's numbers and
  // follow the strip when it scrolls.
  void MarkPositions(int64_t lookup, int64_t source, Row source_row);

 private:
  // Puts the marks on the columns that show their positions now.
  void PlaceMarks();
  // Label9 shows the number, kept inside its frame.
  void ShowCentreNumber(const QString& number);

  const core::WorkingTexts& texts_;
  Parts parts_{};
  const QWidget* centre_frame_ = nullptr;
  int centre_number_left_ = 0;
  std::array<PanelRow, kRowCount> rows_{};
  int64_t marked_lookup_ = 0;
  int64_t marked_source_ = 0;
  Row source_row_ = kInputRow;
  QWidget* lookup_mark_ = nullptr;
  QWidget* source_mark_ = nullptr;
};

#endif  // UI_MAIN_WINDOW_STRIP_H_
