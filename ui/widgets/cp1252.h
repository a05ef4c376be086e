// The one place where Qt's Unicode text meets the Windows-1252 byte strings
// of the engine.
#ifndef UI_WIDGETS_CP1252_H_
#define UI_WIDGETS_CP1252_H_

#include <QString>
#include <QStringView>
#include <cstddef>
#include <string>
#include <string_view>

namespace vcl {

// Every byte maps to one code point (the five codes Windows-1252 leaves
// undefined map to the C1 control of the same number).
QString FromCp1252(std::string_view bytes);

// A character that Windows-1252 cannot hold becomes one '?', also when it
// lies outside the Basic Multilingual Plane.
std::string ToCp1252(const QString& text);

// Memo boundary: a line break of the widget reads as CR LF; on the way in,
// CR LF, a lone CR and a lone LF all become one line break.
std::string ToCp1252CrLf(const QString& text);
// The same, appended to `out`. On the way `out` is at most
// kAppendSlack bytes longer than it ends: a caller that reserved room for
// the result and that much more appends without a new allocation.
inline constexpr std::ptrdiff_t kAppendStep = 1024;
inline constexpr std::size_t kAppendSlack = 2 * (kAppendStep + 1);
void AppendCp1252CrLf(std::string& out, QStringView text);
QString FromCp1252Lines(std::string_view bytes);

}  // namespace vcl

#endif  // UI_WIDGETS_CP1252_H_
