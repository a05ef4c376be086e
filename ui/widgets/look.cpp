#include "ui/widgets/look.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>
#include <QWidget>
#include <algorithm>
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

QFont FittedFont(const QFont& designed, const QString& text, int room) {
  if (QFontMetrics(designed).horizontalAdvance(text) <= room) return designed;
  constexpr int kNarrowest = 60;  // stretch, percent of the normal width
  constexpr int kSmallest = 6;    // pixels
  QFont narrow(QStringLiteral("Arial"));
  narrow.setBold(designed.bold());
  narrow.setItalic(designed.italic());
  for (int px = std::max(designed.pixelSize(), kSmallest); px >= kSmallest;
       --px) {
    narrow.setPixelSize(px);
    narrow.setStretch(QFont::Unstretched);
    const int full = QFontMetrics(narrow).horizontalAdvance(text);
    if (full <= room) return narrow;
    // Widths scale with the stretch, give or take a rounded pixel per
    // glyph, hence the few steps down from the estimate.
    const int estimate = 100 * room / std::max(full, 1);
    for (int stretch = std::min(estimate + 2, 99);
         stretch >= std::max(estimate - 6, kNarrowest); --stretch) {
      narrow.setStretch(stretch);
      if (QFontMetrics(narrow).horizontalAdvance(text) <= room) return narrow;
    }
  }
  narrow.setStretch(kNarrowest);
  return narrow;
}

// QLineEdit keeps this many pixels free inside its contents on either side.
constexpr int kLineEditMargin = 2;

int EditTextRoom(const QLineEdit* edit) {
  const int frame = edit->hasFrame()
                        ? edit->style()->pixelMetric(
                              QStyle::PM_DefaultFrameWidth, nullptr, edit)
                        : 0;
  const QMargins margins = edit->textMargins();
  // One pixel more on the right for the cursor, which Qt leaves room for
  // before it starts to scroll.
  return edit->width() - 2 * frame - margins.left() - margins.right() -
         2 * kLineEditMargin - 2;
}

void SetNarrowMargins(QLineEdit* edit) {
  edit->setTextMargins(-kLineEditMargin, 0, -kLineEditMargin, 0);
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

void KeepSystemColors(QWidget* widget) {
  const QPalette system = QApplication::palette(widget);
  QPalette palette;
  for (int group = 0; group < QPalette::NColorGroups; ++group) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const auto g = static_cast<QPalette::ColorGroup>(group);
      const auto r = static_cast<QPalette::ColorRole>(role);
      if (r == QPalette::NoRole) continue;
      // Setting each colour marks it as the widget's own, so none of them
      // is inherited from the parent.
      palette.setColor(g, r, system.color(g, r));
    }
  }
  widget->setPalette(palette);
}

}  // namespace vcl
