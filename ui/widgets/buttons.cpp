/*
 * Implements captioned push buttons, glyph buttons with a default caption for their kind, and a
 * radio group that creates its own items. The group keeps an item's position in items_ equal to
 * its id in buttons_, so one index serves both. Setting items and resizing both end in
 * LayOutItems, while the items' focus events pass through eventFilter.
 */
#include "ui/widgets/buttons.h"

#include <QFocusEvent>
#include <QKeySequence>
#include <algorithm>

#include "ui/widgets/glyphs.h"

namespace vcl {

// ---------------------------------------------------------------- Buttons

Button::Button(QWidget* parent) : QPushButton(parent) {}

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) {}

void Button::setCaption(const QString& caption) {
  setText(caption);
  // The window routes Alt+letter itself (first enabled button wins), so the
  // mnemonic shortcut Qt would register is dropped again.
  setShortcut(QKeySequence());
}

// A doubled ampersand is literal text and is skipped as a pair, so "A && &b" yields B. Without a
// marked character the result is a null QChar.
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
  return QString();
}

BitBtn::BitBtn(QWidget* parent, Kind kind) : Button(parent), kind_(kind) {
  setIcon(GlyphFor(kind));
  setIconSize(QSize(18, 18));
  setCaption(DefaultCaption(kind));
  if (kind == Kind::kClose) {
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
  // idToggled fires for the item going off as well as the one going on. Passing on only the latter
  // gives one changed() per switch, and none when the choice is cleared.
  connect(&buttons_, &QButtonGroup::idToggled, this, [this](int, bool on) {
    if (on) emit changed();
  });
}

void RadioGroup::setItems(const QStringList& items) {
  // New items take the old ones' place in the tab chain.
  QWidget* before = items_.empty() ? tab_before_.data()
                                   : items_.front()->previousInFocusChain();
  // The predecessor had to be read first, since deleting the items takes them out of the tab
  // chain.
  for (QRadioButton* b : items_) delete b;
  items_.clear();
  for (int i = 0; i < items.size(); ++i) {
    auto* b = new RadioItem(items[i], this);
    b->setObjectName(objectName() + QStringLiteral("_Item%1").arg(i));
    buttons_.addButton(b, i);
    b->installEventFilter(this);
    items_.push_back(b);
  }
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
    // An index out of range, such as -1, clears the choice. An exclusive group refuses to uncheck
    // its checked button, so exclusivity is lifted meanwhile.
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
    // Tabbing onto another item moves on to the chosen one; clicks keep their target. The test
    // against watched stops setFocus from redirecting again.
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
  // With font height 16, group height 100 and 3 items, top is 18, bottom 96, slot 26 and item
  // height 22, so items start at 20, 46 and 72.
  const int slot = std::max(1, (bottom - top) / count());
  for (int i = 0; i < count(); ++i) {
    const int h = std::min(slot, fontMetrics().height() + 6);
    items_[i]->setGeometry(8, top + i * slot + (slot - h) / 2, width() - 12, h);
  }
}

}  // namespace vcl
