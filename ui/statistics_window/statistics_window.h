// The statistics window: letter frequencies of the input and output texts,
// as counts, percentages and bars, one column per letter A..Z.
#ifndef UI_STATISTICS_WINDOW_STATISTICS_WINDOW_H_
#define UI_STATISTICS_WINDOW_STATISTICS_WINDOW_H_

#include <array>

#include "core/working_texts.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/containers.h"
#include "ui/widgets/form.h"
#include "ui/widgets/indicators.h"
#include "ui/widgets/text_controls.h"

class StatisticsWindow : public vcl::Form {
  Q_OBJECT

 public:
  static constexpr int kLetters = 26;
  template <typename T>
  using Column = std::array<T*, kLetters>;

  // Reads InputText, OutputText and InputCount of the shared texts. The
  // window starts hidden; showing and hiding it keeps its contents.
  explicit StatisticsWindow(const core::WorkingTexts& texts);

  // --- Controls (created from the layout table) -------------------------
  vcl::Panel* Panel1 = nullptr;
  vcl::StaticText* StaticText1 = nullptr;
  vcl::GroupBox* GroupBox1 = nullptr;
  vcl::GroupBox* GroupBox2 = nullptr;
  vcl::BitBtn* BitBtn2 = nullptr;
  vcl::BitBtn* BitBtn1 = nullptr;
  vcl::StaticText* StaticText2 = nullptr;
  vcl::Edit* Edit1 = nullptr;

  // --- Histogram columns, index 0 = A .. 25 = Z (created by BuildColumns) --
  Column<vcl::Label> InputLetterLabels{};
  Column<vcl::Label> OutputLetterLabels{};
  Column<vcl::Edit> InputCountEdits{};
  Column<vcl::Edit> OutputCountEdits{};
  Column<vcl::Panel> InputLetterPanels{};
  Column<vcl::Panel> OutputLetterPanels{};
  Column<vcl::Edit> InputPercentEdits{};
  Column<vcl::Edit> OutputPercentEdits{};
  Column<vcl::Shape> InputBars{};
  Column<vcl::Shape> OutputBars{};

  // --- Handlers, named for what they do (their control in the comment) ----
  void BuildColumns();  // the histogram columns, at creation
  // "Statistische Auswertung": counts both texts afresh and shows counts,
  // percentages and bars.
  void EvaluateClicked();  // BitBtn2

  // Shows the window beside the main window, which stays usable; showing it
  // evaluates nothing.
  void Open();
  // A new run: the count of processed characters reads "???" until the
  // next evaluation.
  void ResetCount();

 private:
  const core::WorkingTexts& texts_;
};

#endif  // UI_STATISTICS_WINDOW_STATISTICS_WINDOW_H_
