#include "ui/widgets/text_controls.h"

#include <QKeyEvent>
#include <QStringView>
#include <algorithm>
#include <memory>
#include <string>

#include "ui/widgets/cp1252.h"
#include "ui/widgets/look.h"

namespace vcl {

// ---------------------------------------------------------------- Label

Label::Label(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setFocusPolicy(Qt::NoFocus);
}

void Label::setCaption(const QString& caption) {
  if (room_ > 0) setFont(FittedFont(designed_font_, caption, room_));
  setText(caption);
  if (auto_size_) resize(sizeHint());
}

void Label::setMaxCaptionWidth(int room) {
  designed_font_ = font();
  room_ = room;
  setCaption(text());
}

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
  if (code == Qt::Key_Tab || code == Qt::Key_Backtab ||
      code == Qt::Key_Delete) {
    return false;
  }
  const QString typed = event->text();
  if (typed.isEmpty()) return false;
  const std::string bytes = ToCp1252(typed);
  if (bytes.size() != 1) return false;
  char key = bytes[0];
  const char original = key;
  hook(key);
  if (key == 0) {
    event->accept();
    return true;
  }
  if (key == original) return false;
  target->insert(FromCp1252(std::string_view(&key, 1)));
  event->accept();
  return true;
}

// The characters of `entered` that `hook` lets through, one by one as if
// typed, replaced where it replaces them.
QString PassedByHook(const KeyPressHandler& hook, QStringView entered) {
  QString passed;
  for (const QChar c : entered) {
    // A control character is an editing key when typed (Backspace), never
    // text; a character Windows-1252 cannot hold cannot be typed here.
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) continue;
    const QString one(c);
    const std::string bytes = ToCp1252(one);
    if (bytes.size() != 1 || FromCp1252(bytes) != one) continue;
    char key = bytes[0];
    hook(key);
    if (key != 0) passed += FromCp1252(std::string_view(&key, 1));
  }
  return passed;
}

// Paste, drop, middle click, undo and input methods put text into a line
// edit without a key press, so the hook would never see it. Qt tells each
// change a user made (textEdited, never for a text set by the program):
// what came in is the part between what stayed before and after it, and
// that part passes the hook as typed characters would. A text the program
// set (a preset from a list) is left whole.
void PassUserEditsThroughHook(QLineEdit* edit, const KeyPressHandler* hook) {
  auto before = std::make_shared<QString>(edit->text());
  // textChanged follows textEdited, so `before` still holds the text before
  // the edit when the edit is looked at. Read the text itself: a change
  // made inside textEdited is followed by the stale textChanged of the edit.
  QObject::connect(edit, &QLineEdit::textChanged, edit,
                   [edit, before] { *before = edit->text(); });
  QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, hook, before] {
    if (!*hook) return;
    const QString after = edit->text();
    const qsizetype shorter = std::min(before->size(), after.size());
    qsizetype head = 0;
    while (head < shorter && (*before)[head] == after[head]) ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && (*before)[before->size() - 1 - tail] ==
                                        after[after.size() - 1 - tail]) {
      ++tail;
    }
    const QStringView entered =
        QStringView(after).mid(head, after.size() - head - tail);
    if (entered.isEmpty()) return;  // only deleted
    const QString passed = PassedByHook(*hook, entered);
    if (passed == entered) return;
    const QString wanted = after.left(head) + passed + after.right(tail);
    // The change taken back and made again filtered, so that it stays one
    // step to undo: setText would throw the whole history away. (Both
    // steps come back here as edits: the first brings nothing in, the
    // second only what the hook let through.)
    const QString was = *before;
    if (edit->isUndoAvailable()) edit->undo();
    if (edit->text() == was) {
      edit->setSelection(static_cast<int>(head),
                         static_cast<int>(was.size() - head - tail));
      edit->insert(passed);
    }
    if (edit->text() != wanted) edit->setText(wanted);
    edit->setCursorPosition(static_cast<int>(head + passed.size()));
  });
}

}  // namespace

Edit::Edit(QWidget* parent) : QLineEdit(parent) {
  setFrame(true);
  PassUserEditsThroughHook(this, &onKeyPress);
}

std::string Edit::ansiText() const { return ToCp1252(text()); }

void Edit::setAnsiText(std::string_view text) { setText(FromCp1252(text)); }

void Edit::keyPressEvent(QKeyEvent* event) {
  if (OfferTypedCharacter(onKeyPress, event, this)) return;
  QLineEdit::keyPressEvent(event);
}

// ---------------------------------------------------------------- ComboBox

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  setMaxVisibleItems(8);
  // Typed keys arrive at the box itself (its edit has the box as focus
  // proxy) and are handed to the edit without passing its event filters.
  installEventFilter(this);
  lineEdit()->installEventFilter(this);
  connect(this, &QComboBox::editTextChanged, this, &ComboBox::changed);
  PassUserEditsThroughHook(lineEdit(), &onKeyPress);
}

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

bool ComboBox::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == this || watched == lineEdit()) &&
      event->type() == QEvent::KeyPress) {
    return OfferTypedCharacter(onKeyPress, static_cast<QKeyEvent*>(event),
                               lineEdit());
  }
  return QComboBox::eventFilter(watched, event);
}

// ---------------------------------------------------------------- ListBox

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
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
  setUpdatesEnabled(false);
  clear();
  addItems(items);
  setUpdatesEnabled(true);
}

}  // namespace vcl
