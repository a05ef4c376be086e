// The statistics window: letter frequencies of the input and output texts.
#ifndef UI_STATISTICS_WINDOW_FORM2_H_
#define UI_STATISTICS_WINDOW_FORM2_H_

#include "core/working_texts.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/form.h"

class TForm2 : public vcl::Form {
  Q_OBJECT

 public:
  // Reads InputText, OutputText and InputCount of the shared texts.
  explicit TForm2(const core::WorkingTexts& texts);

  void FormCreate();

 private:
  const core::WorkingTexts& texts_;
};

#endif  // UI_STATISTICS_WINDOW_FORM2_H_
