// How the analysis window writes its figures: numbers in the user's
// locale, a confidence in words, the largest of a set of bars.
#ifndef UI_ANALYSIS_WINDOW_DISPLAY_TEXT_H_
#define UI_ANALYSIS_WINDOW_DISPLAY_TEXT_H_

#include <QLocale>
#include <QString>
#include <algorithm>
#include <cmath>

namespace analysis_display {

inline QString Decimal(double value, int decimals) {
  return QLocale().toString(value, 'f', decimals);
}

inline QString Confidence(double confidence) {
  const QString words = confidence >= 0.8   ? QStringLiteral("hoch")
                        : confidence >= 0.5 ? QStringLiteral("mittel")
                                            : QStringLiteral("gering");
  return words + QStringLiteral(" (") +
         QString::number(std::lround(confidence * 100)) + QStringLiteral(" %)");
}

template <typename Array>
double MaxOf(const Array& values, double floor) {
  double m = floor;
  for (double v : values) m = std::max(m, v);
  return m;
}

}  // namespace analysis_display

#endif  // UI_ANALYSIS_WINDOW_DISPLAY_TEXT_H_
