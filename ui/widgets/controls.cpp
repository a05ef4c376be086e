/*
 * Adapts Qt widgets to a family of controls with simple captions, positions and selections.
 * Setters pass the value to the Qt base class, or store it and repaint. The spinner, the radio
 * group and the status bar place their children by hand and do so again on every resize. Keys
 * typed into the edit or the combo box go through one shared helper, which offers them to an
 * optional hook as Windows-1252 characters before Qt inserts them.
 */
#include "ui/widgets/controls.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

#include "ui/widgets/cp1252.h"
#include "ui/widgets/glyphs.h"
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
    // The shadow goes on last and so owns the two corners it shares with the highlight.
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

// Worked out anew on each call, so a paint after a resize or a font change fits the caption to the
// current width without any stored result to keep up to date.
QFont Panel::captionFont() const {
  return fit_caption_ ? FittedFont(font(), caption_, captionRoom()) : font();
}

// ---------------------------------------------------------------- Label

Label::Label(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setFocusPolicy(Qt::NoFocus);
}

void Label::setCaption(const QString& caption) {
  // Fitting starts from the designed font, not from the current one, so a short caption after a
  // long one gets its full width back. The font is set before the resize below because sizeHint()
  // depends on it.
  if (room_ > 0) setFont(FittedFont(designed_font_, caption, room_));
  setText(caption);
  if (auto_size_) resize(sizeHint());
}

// Give the label its font before this call: it is copied here, and while a limit is set later
// captions are fitted from that copy. Setting the same text again applies the limit at once.
void Label::setMaxCaptionWidth(int room) {
  designed_font_ = font();
  room_ = room;
  setCaption(text());
}

// ---------------------------------------------------------------- GroupBox

GroupBox::GroupBox(QWidget* parent) : QGroupBox(parent) {}

// ---------------------------------------------------------------- Edit

namespace {

// Offers a typed character to the hook. Returns true when the event was
// dealt with here (dropped or replaced), false when it goes on unchanged.
bool OfferTypedCharacter(const KeyPressHandler& hook, QKeyEvent* event,
                         QLineEdit* target) {
  if (!hook) return false;
  // Shortcuts such as Ctrl+V or Ctrl+A are commands, not typed characters.
  if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) {
    return false;
  }
  // Keys that move the focus or delete forward are editing keys, even where
  // the platform gives them a control character as text.
  const int code = event->key();
  // Backspace and Enter are not in this list, so the hook sees them wherever they carry a control
  // character as text.
  if (code == Qt::Key_Tab || code == Qt::Key_Backtab ||
      code == Qt::Key_Delete) {
    return false;
  }
  const QString typed = event->text();
  if (typed.isEmpty()) return false;
  const std::string bytes = ToCp1252(typed);
  if (bytes.size() != 1) return false;
  char key = bytes[0];
  // The hook changes the key in place, so the old value is kept to tell the outcomes apart: 0
  // drops the key, an unchanged key takes Qt's normal path, and any other value is inserted in its
  // place. A hook turning 'a' into 'A' thus ends in insert() below.
  const char original = key;
  hook(key);
  if (key == 0) {
    event->accept();
    return true;
  }
  if (key == original) return false;
  // insert() first deletes the selected text, as typing would. The explicit length of 1 is needed
  // because a lone char has no terminator.
  target->insert(FromCp1252(std::string_view(&key, 1)));
  event->accept();
  return true;
}

}  // namespace

Edit::Edit(QWidget* parent) : QLineEdit(parent) { setFrame(true); }

std::string Edit::ansiText() const { return ToCp1252(text()); }

void Edit::setAnsiText(std::string_view text) { setText(FromCp1252(text)); }

void Edit::keyPressEvent(QKeyEvent* event) {
  if (OfferTypedCharacter(onKeyPress, event, this)) return;
  QLineEdit::keyPressEvent(event);
}

// ---------------------------------------------------------------- ComboBox

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
  // This comes first because it creates the line edit that the completer and filter calls below
  // work on. NoInsert keeps Enter from adding the typed text to the list, and without a completer
  // the text stays as typed.
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  setMaxVisibleItems(8);
  // Typed keys arrive at the box itself (its edit has the box as focus
  // proxy) and are handed to the edit without passing its event filters.
  installEventFilter(this);
  lineEdit()->installEventFilter(this);
  connect(this, &QComboBox::editTextChanged, this, &ComboBox::changed);
}

// The current index can stay on an item while the user types something else, so the texts are
// compared too. With "Blue" selected and the edit cut to "Blu", the result is -1.
int ComboBox::itemIndex() const {
  const int index = currentIndex();
  if (index >= 0 && itemText(index) == currentText()) return index;
  return -1;
}

void ComboBox::setItemIndex(int index) { setCurrentIndex(index); }

std::string ComboBox::ansiText() const { return ToCp1252(currentText()); }

void ComboBox::setAnsiText(std::string_view text) {
  setEditText(FromCp1252(text));
}

// Returning true keeps the key from the box and its edit; false lets it go on. Whichever of the
// two was watched, a replacement character goes into the edit.
bool ComboBox::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == this || watched == lineEdit()) &&
      event->type() == QEvent::KeyPress) {
    return OfferTypedCharacter(onKeyPress, static_cast<QKeyEvent*>(event),
                               lineEdit());
  }
  return QComboBox::eventFilter(watched, event);
}

// ---------------------------------------------------------------- UpDown

UpDown::UpDown(QWidget* parent) : QWidget(parent) {
  // The spinner takes the focus and its arrows do not, so the Up and Down keys arrive at
  // keyPressEvent() here. With auto-repeat, an arrow held down keeps sending clicked, and each one
  // makes a step.
  setFocusPolicy(Qt::TabFocus);
  up_ = new QToolButton(this);
  up_->setObjectName("UpButton");
  up_->setArrowType(Qt::UpArrow);
  up_->setAutoRepeat(true);
  up_->setFocusPolicy(Qt::NoFocus);
  down_ = new QToolButton(this);
  down_->setObjectName("DownButton");
  down_->setArrowType(Qt::DownArrow);
  down_->setAutoRepeat(true);
  down_->setFocusPolicy(Qt::NoFocus);
  // The arrows keep the system colours, whatever the colours of the box
  // the spinner sits in.
  KeepSystemColors(up_);
  KeepSystemColors(down_);
  connect(up_, &QToolButton::clicked, this, [this] { Step(true); });
  connect(down_, &QToolButton::clicked, this, [this] { Step(false); });
}

// A maximum below the minimum shrinks the range to the minimum alone, because std::clamp needs low
// <= high: setRange(5, 2) gives 5..5 and moves the position to 5. No signal is sent, even if the
// position moves.
void UpDown::setRange(int min, int max) {
  min_ = min;
  max_ = std::max(min, max);
  position_ = std::clamp(position_, min_, max_);
}

void UpDown::setPosition(int position) {
  position_ = std::clamp(position, min_, max_);
}

// In the range 0..100, a step up from 100 gives 101, which becomes 0 with wrapping and 100
// without. The position is stored before the signal, so slots already read the new one.
void UpDown::Step(bool up) {
  int next = position_ + (up ? 1 : -1);
  if (next > max_) next = wrap_ ? min_ : max_;
  if (next < min_) next = wrap_ ? max_ : min_;
  position_ = next;
  emit clicked(up);
}

void UpDown::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Up) {
    Step(true);
  } else if (event->key() == Qt::Key_Down) {
    Step(false);
  } else {
    // QWidget ignores the key, which lets it travel on to the parent.
    QWidget::keyPressEvent(event);
  }
}

void UpDown::resizeEvent(QResizeEvent*) {
  // The lower arrow takes the odd pixel: a height of 21 is split into 10 and 11.
  const int half = height() / 2;
  up_->setGeometry(0, 0, width(), half);
  down_->setGeometry(0, half, width(), height() - half);
}

// ---------------------------------------------------------------- Buttons

Button::Button(QWidget* parent) : QPushButton(parent) {}

void Button::setCaption(const QString& caption) {
  setText(caption);
  // The window routes Alt+letter itself (first enabled button wins), so the
  // mnemonic shortcut Qt would register is dropped again.
  setShortcut(QKeySequence());
}

// Finds the first "&" that stands alone; "&&" is a literal ampersand and is skipped as a pair.
// "S&chließen" gives C and "A && &B" gives B. An "&" at the very end marks nothing, as the loop
// stops one character earlier.
QChar Button::accelerator() const {
  const QString t = text();
  for (qsizetype i = 0; i + 1 < t.size(); ++i) {
    if (t[i] == u'&') {
      if (t[i + 1] == u'&') {
        ++i;
        continue;
      }
      return t[i + 1].toUpper();
    }
  }
  return QChar();
}

QString BitBtn::DefaultCaption(Kind kind) {
  switch (kind) {
    case Kind::kOK:
      return QStringLiteral("OK");
    case Kind::kYes:
      return QStringLiteral("&Ja");
    case Kind::kAll:
      return QStringLiteral("&Alle");
    case Kind::kNo:
      return QStringLiteral("&Nein");
    case Kind::kRetry:
      return QStringLiteral("&Wiederholen");
    case Kind::kClose:
      return QStringLiteral("S&chließen");
    case Kind::kHelp:
      return QStringLiteral("&Hilfe");
  }
  // The switch has no default label, so compilers can warn when a new kind has no caption here.
  return QString();
}

BitBtn::BitBtn(QWidget* parent, Kind kind) : Button(parent), kind_(kind) {
  setIcon(GlyphFor(kind));
  setIconSize(QSize(18, 18));
  setCaption(DefaultCaption(kind));
  if (kind == Kind::kClose) {
    // window() is asked at the time of the click, so the button closes the top-level window it
    // sits in then. close() sends a close event, which that window may refuse.
    connect(this, &QPushButton::clicked, this, [this] { window()->close(); });
  }
}

// ---------------------------------------------------------------- RadioGroup

namespace {

// An item takes a click anywhere in its row, not only on its circle and
// caption: the rows of a radio group are wider than their captions.
class RadioItem : public QRadioButton {
 public:
  RadioItem(const QString& text, QWidget* parent)
      : QRadioButton(text, parent) {}

 protected:
  bool hitButton(const QPoint& pos) const override {
    return rect().contains(pos);
  }
};

}  // namespace

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent) {
  buttons_.setExclusive(true);
  connect(&buttons_, &QButtonGroup::idToggled, this, [this](int, bool on) {
    // A change of choice toggles two items, the old one off and the new one on. Reacting only to
    // "on" gives one signal per change, and none when the choice is cleared.
    if (on) emit changed();
  });
}

void RadioGroup::setItems(const QStringList& items) {
  // New items take the old ones' place in the tab chain.
  QWidget* before = items_.empty() ? tab_before_.data()
                                   : items_.front()->previousInFocusChain();
  // The place in the tab chain is read above, while the first old item still exists. A deleted
  // button also leaves the button group, which frees its id. No new item is checked, so
  // itemIndex() is -1 until one is chosen.
  for (QRadioButton* b : items_) delete b;
  items_.clear();
  for (int i = 0; i < items.size(); ++i) {
    auto* b = new RadioItem(items[i], this);
    // The name is built from the group's own, so that must be set before the items: a group "Mode"
    // gets "Mode_Item0", "Mode_Item1" and so on.
    b->setObjectName(objectName() + QStringLiteral("_Item%1").arg(i));
    buttons_.addButton(b, i);
    b->installEventFilter(this);
    items_.push_back(b);
  }
  // Links each item behind the one before it. With no known place to start from, the items keep
  // the order in which they were made.
  for (QWidget* b : items_) {
    if (before == nullptr) break;
    QWidget::setTabOrder(before, b);
    before = b;
  }
  LayOutItems();
}

void RadioGroup::setItemIndex(int index) {
  if (index >= 0 && index < count()) {
    items_[index]->setChecked(true);
  } else if (QAbstractButton* b = buttons_.checkedButton()) {
    // An exclusive group does not let its checked button be unchecked, so the rule is lifted for
    // that one call. This is how an index out of range, such as -1, clears the choice.
    buttons_.setExclusive(false);
    b->setChecked(false);
    buttons_.setExclusive(true);
  }
}

QRadioButton* RadioGroup::item(int index) const {
  return index >= 0 && index < count() ? items_[index] : nullptr;
}

bool RadioGroup::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    QAbstractButton* chosen = buttons_.checkedButton();
    // Only Tab and Backtab are redirected, so a clicked item keeps the focus. The focus passed on
    // comes back through this filter as a new FocusIn event, and the test against `watched` ends
    // it there. If the chosen item is disabled, the focus stays where it landed.
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) &&
        chosen != nullptr && chosen != watched && chosen->isEnabled()) {
      chosen->setFocus(reason);
      return true;
    }
  }
  return QGroupBox::eventFilter(watched, event);
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  LayOutItems();
}

void RadioGroup::LayOutItems() {
  if (items_.empty()) return;
  // Items share the client area below the caption in equal slots.
  const int top = fontMetrics().height() + 2;
  const int bottom = height() - 4;
  // Example: height 104, font height 14 and three items give top 16, bottom 100 and slots of 28.
  // Each item is 20 high and centred in its slot, at y = 20, 48 and 76. The lower limit of 1 keeps
  // slots positive when the group is too low for its items.
  const int slot = std::max(1, (bottom - top) / count());
  for (int i = 0; i < count(); ++i) {
    const int h = std::min(slot, fontMetrics().height() + 6);
    items_[i]->setGeometry(8, top + i * slot + (slot - h) / 2, width() - 12, h);
  }
}

// ---------------------------------------------------------------- Shape

Shape::Shape(QWidget* parent, Type type) : QWidget(parent), type_(type) {
  // Clicks go to whatever lies beneath the shape, as if it were not there.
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
  // The half-pixel inset centres the 1-pixel pen on whole pixels and keeps the outline inside the
  // widget. A 20 by 10 widget gives a 19 by 9 rectangle, so `side` is 9: the circle's diameter,
  // and four times the corner radius.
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

// ---------------------------------------------------------------- ScrollBar

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
  // With tracking on, valueChanged is also sent while the slider is being dragged, not just on
  // release.
  setTracking(true);
  KeepSystemColors(this);
  // A click on the bar gives it the focus, so that the arrow keys step it
  // next.
  setFocusPolicy(Qt::StrongFocus);
}

void ScrollBar::keyPressEvent(QKeyEvent* event) {
  if (event->modifiers() == Qt::NoModifier &&
      (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
    // triggerAction() moves by singleStep() and stays within the range. Arrows with a modifier go
    // to the base class below.
    triggerAction(event->key() == Qt::Key_Right ? SliderSingleStepAdd
                                                : SliderSingleStepSub);
    event->accept();
    return;
  }
  QScrollBar::keyPressEvent(event);
}

// ---------------------------------------------------------------- StatusBar

StatusBar::StatusBar(QWidget* parent, const std::vector<PanelSpec>& panels)
    : QWidget(parent) {
  for (const PanelSpec& spec : panels) {
    auto* label = new QLabel(spec.text, this);
    label->setTextFormat(Qt::PlainText);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
    label->setContentsMargins(1, 0, 0, 0);
    label->setIndent(1);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Both vectors grow together, so one index stands for a panel and its set width. The labels
    // belong to the bar as their Qt parent.
    panels_.push_back(label);
    widths_.push_back(spec.width);
  }
  LayOutPanels();
}

QString StatusBar::panelText(int index) const {
  return index >= 0 && index < panelCount() ? panels_[index]->text()
                                            : QString();
}

// An index out of range is ignored here, and panelText() answers it with an empty string.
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

// Example: set widths 50 and 80, needed widths 62 and 40, bar 200 wide. The first panel takes 62,
// the last the remaining 138; each is drawn 2 pixels narrower, which leaves the gap. In a bar that
// is too narrow the last panel keeps its own width and runs past the right edge.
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

// ---------------------------------------------------------------- PageControl

PageControl::PageControl(QWidget* parent) : QTabWidget(parent) {
  setDocumentMode(false);
}

TabSheet::TabSheet(PageControl* parent) : QWidget(parent), pages_(parent) {
  setAutoFillBackground(true);
  // addTab() moves the page into the tab widget's inner stack, so its Qt parent is no longer the
  // page control; pages_ keeps the way back to it.
  pages_->addTab(this, QString());
}

QString TabSheet::caption() const {
  return pages_->tabText(pages_->indexOf(const_cast<TabSheet*>(this)));
}

void TabSheet::setCaption(const QString& caption) {
  pages_->setTabText(pages_->indexOf(this), caption);
}

// ---------------------------------------------------------------- ListBox

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
  // The view measures one item and uses its size for all, which keeps long lists quick to lay out.
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
}

QStringList ListBox::items() const {
  QStringList lines;
  lines.reserve(count());
  for (int i = 0; i < count(); ++i) lines << item(i)->text();
  return lines;
}

void ListBox::setItems(const QStringList& items) {
  // Painting is off until the new lines are in, so the emptied list is not shown in between.
  // clear() also drops the selection.
  setUpdatesEnabled(false);
  clear();
  addItems(items);
  setUpdatesEnabled(true);
}

// ---------------------------------------------------------------- ProgressBar

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent) {
  setRange(0, 100);
  // A new QProgressBar starts below its minimum and shows no text; setting 0 makes it read 0% from
  // the start.
  setValue(0);
  setTextVisible(true);
}

}  // namespace vcl
