/*
 * Paints the lamps and arranges the panels of the status bar, and gives the progress bar its
 * starting state. A lamp repaints when its colour is set. The status bar keeps a label and a set
 * width under the same index for each panel, and works out all places anew from these whenever a
 * text or the bar's size changes.
 */
#include "ui/widgets/indicators.h"

#include <QPainter>
#include <QPen>
#include <algorithm>

namespace vcl {

// ---------------------------------------------------------------- Shape

Shape::Shape(QWidget* parent, Type type) : QWidget(parent), type_(type) {
  // Mouse events go to whatever lies beneath the lamp.
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setBrushColor(const QColor& color) {
  brush_ = color;
  update();
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, type_ != Type::kRectangle);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(brush_);
  // Half a pixel in on each side, so that the one-pixel outline fills the outermost pixels instead
  // of being half cut off. A widget of 20 x 10 leaves 19 x 9, and so a circle 9 across.
  const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const qreal side = std::min(r.width(), r.height());
  switch (type_) {
    case Type::kRectangle:
      painter.drawRect(r);
      break;
    case Type::kCircle:
      painter.drawEllipse(QRectF(r.center().x() - side / 2,
                                 r.center().y() - side / 2, side, side));
      break;
    case Type::kRoundRect:
      painter.drawRoundedRect(r, side / 4, side / 4);
      break;
  }
}

// ---------------------------------------------------------------- StatusBar

StatusBar::StatusBar(QWidget* parent, const std::vector<PanelSpec>& panels)
    : QWidget(parent) {
  for (const PanelSpec& spec : panels) {
    auto* label = new QLabel(spec.text, this);
    // Otherwise QLabel would guess the format, and a text that looks like markup would be shown as
    // rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
    label->setContentsMargins(1, 0, 0, 0);
    label->setIndent(1);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panels_.push_back(label);
    widths_.push_back(spec.width);
  }
  LayOutPanels();
}

QString StatusBar::panelText(int index) const {
  return index >= 0 && index < panelCount() ? panels_[index]->text()
                                            : QString();
}

void StatusBar::setPanelText(int index, const QString& text) {
  if (index < 0 || index >= panelCount()) return;
  panels_[index]->setText(text);
  LayOutPanels();
}

QStringList StatusBar::panelTexts() const {
  QStringList texts;
  for (const QLabel* label : panels_) texts << label->text();
  return texts;
}

void StatusBar::resizeEvent(QResizeEvent*) { LayOutPanels(); }

// Places the panels from left to right, each at least as wide as its set width and its text. With
// a set width of 100 and a size hint of 118, a panel takes 120 and the next one starts there. If
// the panels before the last already pass the right end, `width() - x` is negative and the last
// keeps its own width.
void StatusBar::LayOutPanels() {
  int x = 0;
  for (int i = 0; i < panelCount(); ++i) {
    const bool last = i + 1 == panelCount();
    // Bevel, margin and indent around the text, and the gap to the next
    // panel.
    const int needed = panels_[i]->sizeHint().width() + 2;
    const int own = std::max(widths_[i], needed);
    const int w = last ? std::max(own, width() - x) : own;
    panels_[i]->setGeometry(x, 2, w - 2, height() - 2);
    x += w;
  }
}

// ---------------------------------------------------------------- ProgressBar

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent) {
  setRange(0, 100);
  // A new QProgressBar stands before its minimum and shows no percentage until it is given a
  // value.
  setValue(0);
  setTextVisible(true);
}

}  // namespace vcl
