// Colours by the names the windows are drawn with, and fonts asked for by
// their family names.
#ifndef UI_WIDGETS_LOOK_H_
#define UI_WIDGETS_LOOK_H_

#include <QColor>
#include <QFont>
#include <QString>

class QLineEdit;
class QWidget;

namespace vcl {

namespace color {
inline const QColor kBlack{0x00, 0x00, 0x00};
inline const QColor kMaroon{0x80, 0x00, 0x00};
inline const QColor kGreen{0x00, 0x80, 0x00};
inline const QColor kNavy{0x00, 0x00, 0x80};
inline const QColor kTeal{0x00, 0x80, 0x80};
inline const QColor kGray{0x80, 0x80, 0x80};
inline const QColor kSilver{0xC0, 0xC0, 0xC0};
inline const QColor kRed{0xFF, 0x00, 0x00};
inline const QColor kLime{0x00, 0xFF, 0x00};
inline const QColor kYellow{0xFF, 0xFF, 0x00};
inline const QColor kWhite{0xFF, 0xFF, 0xFF};
inline const QColor kFuchsia{0xFF, 0x00, 0xFF};
inline const QColor kMoneyGreen{0xC0, 0xDC, 0xC0};
inline const QColor kSkyBlue{0xA6, 0xCA, 0xF0};
// System colours: the classic desktop scheme, fixed so that every machine
// shows the same window.
inline const QColor kBtnFace{0xF0, 0xF0, 0xF0};
inline const QColor kWindow{0xFF, 0xFF, 0xFF};
inline const QColor kWindowText{0x00, 0x00, 0x00};
inline const QColor kGradientActiveCaption{0xB9, 0xD1, 0xEA};
inline const QColor kScrollBar{0xC8, 0xC8, 0xC8};
inline const QColor kHighlightText{0xFF, 0xFF, 0xFF};
inline const QColor kGrayText{0x6D, 0x6D, 0x6D};
inline const QColor kInfoText{0x00, 0x00, 0x00};
inline const QColor kBtnShadow{0xA0, 0xA0, 0xA0};
inline const QColor kBtnHighlight{0xFF, 0xFF, 0xFF};
}  // namespace color

enum class FontStyle { kRegular = 0, kBold = 1, kItalic = 2, kBoldItalic = 3 };

// Maps the family names the windows ask for to metric twins that Debian
// ships (Liberation), once per process.
void InstallFontSubstitutions();

// A font of the given family and pixel height (at 96 dots per inch).
QFont MakeFont(const QString& family, int pixel_size,
               FontStyle style = FontStyle::kRegular);

// The font to draw `text` in within `room` pixels: the designed font where
// the text fits; otherwise Arial in the same weight (its digits stay
// legible when narrowed), narrowed down to 60 % of its width and, where
// that is not enough, smaller, until it fits. Numbers of eight digits keep
// a height of about 10 px in a 27 px room this way.
QFont FittedFont(const QFont& designed, const QString& text, int room);

// Pixels a one-line edit has for its text without scrolling it.
int EditTextRoom(const QLineEdit* edit);
// Lets a one-line edit draw its text right inside its frame, without the
// two pixels Qt keeps free on either side.
void SetNarrowMargins(QLineEdit* edit);

// Text colour for the enabled states only, so that a disabled control still
// greys its text.
void SetTextColor(QWidget* widget, const QColor& color);
// Greys the text of disabled controls in and below the widget.
void SetDisabledTextColor(QWidget* widget);
// Fills the widget's background with the colour.
void SetBackground(QWidget* widget, const QColor& color);
// Gives the widget (a scroll bar, a spinner) the system colours in every
// role, so that it does not take the text or face colours of the control
// it belongs to.
void KeepSystemColors(QWidget* widget);

}  // namespace vcl

#endif  // UI_WIDGETS_LOOK_H_
