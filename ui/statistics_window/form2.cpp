/*
 * Sets the statistics window's title, icon, font, navy background and geometry. It keeps only a
 * reference to the texts, which must outlive it.
 */
#include "ui/statistics_window/form2.h"

#include "ui/widgets/glyphs.h"
#include "ui/widgets/look.h"

TForm2::TForm2(const core::WorkingTexts& texts) : texts_(texts) {
  vcl::InstallFontSubstitutions();
  setWindowTitle(QStringLiteral("Statistische Auswertung"));
  setWindowIcon(vcl::WindowIcon());
  setFont(vcl::MakeFont(QStringLiteral("MS Sans Serif"), 11));
  vcl::SetBackground(this, vcl::color::kNavy);
  setGeometry(382, 123, 1106, 743);
  FormCreate();
}

void TForm2::FormCreate() {}
