// The controls that show or take text: labels, one-line edits, the
// editable drop-down list and the list box. Edits and the drop-down list
// hand typed characters to a key-press hook and read and set their text
// in Windows-1252.
#ifndef UI_WIDGETS_TEXT_CONTROLS_H_
#define UI_WIDGETS_TEXT_CONTROLS_H_

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <string_view>

namespace vcl {

// A key-press hook: receives the typed character (Windows-1252) and may
// replace it, or set it to 0 to drop it. Text that a user brings in any
// other way (paste, drop, middle click, undo) passes it too, character by
// character; a text set by the program does not.
using KeyPressHandler = std::function<void(char& key)>;

// Text that sizes itself to its caption unless told otherwise.
class Label : public QLabel {
  Q_OBJECT
  Q_PROPERTY(QString caption READ caption WRITE setCaption)

 public:
  explicit Label(QWidget* parent);
  QString caption() const { return text(); }
  void setCaption(const QString& caption);
  void setAutoSize(bool auto_size) { auto_size_ = auto_size; }
  // From now on a caption wider than `room` pixels is shown in a narrower
  // font (see FittedFont), based on the font the label has now. 0: never.
  void setMaxCaptionWidth(int room);
  int maxCaptionWidth() const { return room_; }

 private:
  bool auto_size_ = true;
  int room_ = 0;
  QFont designed_font_;
};

// A label that is a window of its own; here it behaves like a label.
class StaticText : public Label {
  Q_OBJECT

 public:
  explicit StaticText(QWidget* parent) : Label(parent) {}
};

// One-line text with an optional key-press hook.
class Edit : public QLineEdit {
  Q_OBJECT

 public:
  explicit Edit(QWidget* parent);
  std::string ansiText() const;
  void setAnsiText(std::string_view text);
  KeyPressHandler onKeyPress;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// Editable drop-down list. itemIndex is the index of the selected item, or
// -1 while the edit shows a text that is not the selected item.
class ComboBox : public QComboBox {
  Q_OBJECT
  Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex)

 public:
  explicit ComboBox(QWidget* parent);
  int itemIndex() const;
  void setItemIndex(int index);
  std::string ansiText() const;
  void setAnsiText(std::string_view text);
  KeyPressHandler onKeyPress;

 signals:
  // Every change of the edit's text, typed or picked from the list.
  void changed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// A scrollable list of text lines.
class ListBox : public QListWidget {
  Q_OBJECT
  Q_PROPERTY(QStringList items READ items)

 public:
  explicit ListBox(QWidget* parent);
  QStringList items() const;
  // Replaces all lines at once (one layout pass, not one per line).
  void setItems(const QStringList& items);
};

}  // namespace vcl

#endif  // UI_WIDGETS_TEXT_CONTROLS_H_
