#include "ui/widgets/look.h"

#include <QPalette>
#include <QWidget>
#include <cstdlib>

namespace vcl {

void InstallFontSubstitutions() {
  static bool done = false;
  if (done) return;
  done = true;
  QFont::insertSubstitutions("Courier New",
                             {"Liberation Mono", "DejaVu Sans Mono"});
  QFont::insertSubstitutions("Times New Roman",
                             {"Liberation Serif", "DejaVu Serif"});
  QFont::insertSubstitutions("Arial", {"Liberation Sans", "DejaVu Sans"});
  QFont::insertSubstitutions("MS Sans Serif",
                             {"Liberation Sans", "DejaVu Sans"});
}

QFont MakeFont(const QString& family, int pixel_size, FontStyle style) {
  QFont font(family);
  font.setPixelSize(pixel_size);
  const int bits = static_cast<int>(style);
  font.setBold((bits & 1) != 0);
  font.setItalic((bits & 2) != 0);
  if (family == QLatin1String("Courier New")) {
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
  }
  return font;
}

void SetTextColor(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::WindowText, color);
    palette.setColor(group, QPalette::Text, color);
    palette.setColor(group, QPalette::ButtonText, color);
  }
  widget->setPalette(palette);
}

void SetDisabledTextColor(QWidget* widget) {
  QPalette palette = widget->palette();
  for (QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, color::kGrayText);
  }
  widget->setPalette(palette);
}

void SetBackground(QWidget* widget, const QColor& color) {
  QPalette palette = widget->palette();
  for (QPalette::ColorGroup group :
       {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Window, color);
    palette.setColor(group, QPalette::Base, color);
  }
  // Grey text on a dark grey face would vanish once the control is
  // disabled; there it is drawn light instead.
  const bool dark_grey_face =
      std::abs(color.lightness() - color::kGrayText.lightness()) < 48;
  for (QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role,
                     dark_grey_face ? color::kSilver : color::kGrayText);
  }
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

}  // namespace vcl
