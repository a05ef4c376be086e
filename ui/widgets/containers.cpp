/*
 * Paints a bevelled panel with a caption and ties the captions of pages to the tabs of a tab
 * widget. The panel's setters store a value and call update(), so the change shows at the next
 * paint event. A page adds itself to its page control when made and stores no caption: reads and
 * writes go to the tab at its current index.
 */
#include "ui/widgets/containers.h"

#include <QPainter>

#include "ui/widgets/look.h"

namespace vcl {

// ---------------------------------------------------------------- Panel

Panel::Panel(QWidget* parent) : QFrame(parent) { setAutoFillBackground(true); }

void Panel::setCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  update();
}

void Panel::setBevel(bool raised) {
  bevel_ = raised;
  update();
}

void Panel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect r = rect();
  if (bevel_) {
    painter.setPen(color::kBtnHighlight);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    // Drawn after the highlight, so the top right and bottom left corner pixels end up in the
    // shadow colour.
    painter.setPen(color::kBtnShadow);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
  }
  if (!caption_.isEmpty()) {
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(captionFont());
    painter.drawText(r, Qt::AlignCenter, caption_);
  }
}

void Panel::setFitCaption(bool fit) {
  fit_caption_ = fit;
  update();
}

QFont Panel::captionFont() const {
  return fit_caption_ ? FittedFont(font(), caption_, captionRoom()) : font();
}

// ---------------------------------------------------------------- GroupBox

GroupBox::GroupBox(QWidget* parent) : QGroupBox(parent) {}

// ---------------------------------------------------------------- PageControl

PageControl::PageControl(QWidget* parent) : QTabWidget(parent) {
  setDocumentMode(false);
}

TabSheet::TabSheet(PageControl* parent) : QWidget(parent), pages_(parent) {
  setAutoFillBackground(true);
  pages_->addTab(this, QString());
}

// The index is looked up on each call because it shifts when tabs are inserted, moved or removed.
QString TabSheet::caption() const {
  return pages_->tabText(pages_->indexOf(const_cast<TabSheet*>(this)));
}

void TabSheet::setCaption(const QString& caption) {
  pages_->setTabText(pages_->indexOf(this), caption);
}

}  // namespace vcl
