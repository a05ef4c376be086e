// The control kinds the two windows are built from: thin Qt widgets whose
// objectName is the control's name and whose state is a Qt property where
// one fits. A control's own enabled state stays apart from its parent's:
// Qt already keeps it (WA_ForceDisabled); OwnEnabled() reads it.
#ifndef UI_WIDGETS_CONTROLS_H_
#define UI_WIDGETS_CONTROLS_H_

#include <QButtonGroup>
#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/widgets/memo.h"

class QToolButton;

namespace vcl {

// The enabled state set on the control itself, whatever its parents say.
inline bool OwnEnabled(const QWidget* widget) {
  return !widget->testAttribute(Qt::WA_ForceDisabled);
}

// A key-press hook: receives the typed character (Windows-1252) and may
// replace it, or set it to 0 to drop it.
using KeyPressHandler = std::function<void(char& key)>;

// Raised panel with a centred caption.
class Panel : public QFrame {
  Q_OBJECT
  Q_PROPERTY(QString caption READ caption WRITE setCaption)

 public:
  explicit Panel(QWidget* parent);
  QString caption() const { return caption_; }
  void setCaption(const QString& caption);
  // Draw only the face colour, without a bevel.
  void setBevel(bool raised);
  // A caption wider than the panel is drawn in a narrower font (see
  // FittedFont) instead of being cut off at both ends.
  void setFitCaption(bool fit);
  // The font the caption is drawn in.
  QFont captionFont() const;
  // Room for the caption inside the bevel.
  int captionRoom() const { return width() - 2; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString caption_;
  bool bevel_ = true;
  bool fit_caption_ = false;
};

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

class GroupBox : public QGroupBox {
  Q_OBJECT
  Q_PROPERTY(QString caption READ title WRITE setTitle)

 public:
  explicit GroupBox(QWidget* parent);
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

// Vertical pair of arrow buttons holding a position within a range.
class UpDown : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int position READ position WRITE setPosition)
  Q_PROPERTY(int min READ min)
  Q_PROPERTY(int max READ max)

 public:
  explicit UpDown(QWidget* parent);
  void setRange(int min, int max);
  int min() const { return min_; }
  int max() const { return max_; }
  int position() const { return position_; }
  void setPosition(int position);
  void setWrap(bool wrap) { wrap_ = wrap; }
  QToolButton* upButton() const { return up_; }
  QToolButton* downButton() const { return down_; }
  void Step(bool up);

 signals:
  // After the position moved (or stayed at its end) on a click.
  void clicked(bool up);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QToolButton* up_;
  QToolButton* down_;
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
  bool wrap_ = false;
};

// Push button with a caption; "&" marks the accelerator letter.
class Button : public QPushButton {
  Q_OBJECT
  Q_PROPERTY(QString caption READ caption WRITE setCaption)

 public:
  explicit Button(QWidget* parent);
  QString caption() const { return text(); }
  void setCaption(const QString& caption);
  // The accelerator letter in upper case, or a null QChar.
  QChar accelerator() const;
};

// Button with a kind: a glyph, a keyboard role and a default caption.
class BitBtn : public Button {
  Q_OBJECT

 public:
  enum class Kind { kOK, kYes, kAll, kNo, kRetry, kClose, kHelp };
  BitBtn(QWidget* parent, Kind kind);
  Kind kind() const { return kind_; }
  bool isDefaultRole() const {
    return kind_ == Kind::kOK || kind_ == Kind::kYes;
  }
  bool isCancelRole() const { return kind_ == Kind::kNo; }
  static QString DefaultCaption(Kind kind);

 private:
  Kind kind_;
};

// Titled group of radio buttons; the ids of its QButtonGroup are the item
// indices, so itemIndex is checkedId().
class RadioGroup : public QGroupBox {
  Q_OBJECT
  Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex)
  Q_PROPERTY(QString caption READ title WRITE setTitle)

 public:
  explicit RadioGroup(QWidget* parent);
  void setItems(const QStringList& items);
  // Items made later go into the tab chain after `before`.
  void setTabPlace(QWidget* before) { tab_before_ = before; }
  int itemIndex() const { return buttons_.checkedId(); }
  void setItemIndex(int index);
  QRadioButton* item(int index) const;
  int count() const { return static_cast<int>(items_.size()); }

 signals:
  // The chosen item changed.
  void changed();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // The Tab key enters the group at its chosen item.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LayOutItems();
  QButtonGroup buttons_;
  std::vector<QRadioButton*> items_;
  QPointer<QWidget> tab_before_;
};

// Filled rectangle, circle or rounded rectangle with a black outline.
class Shape : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)

 public:
  enum class Type { kRectangle, kCircle, kRoundRect };
  Shape(QWidget* parent, Type type);
  QColor brushColor() const { return brush_; }
  void setBrushColor(const QColor& color);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Type type_;
  QColor brush_ = Qt::white;
};

// Horizontal scroll bar. Every change of its position, also one caused by a
// smaller maximum, emits valueChanged at once.
class ScrollBar : public QScrollBar {
  Q_OBJECT

 public:
  explicit ScrollBar(QWidget* parent);
  int position() const { return value(); }
  void setPosition(int position) { setValue(position); }
  int largeChange() const { return pageStep(); }
  void setLargeChange(int step) { setPageStep(step); }

 protected:
  // The arrow keys move a focused scroll bar by one step, as users expect
  // of it; Qt's own scroll bar leaves them unused.
  void keyPressEvent(QKeyEvent* event) override;
};

// Text panels side by side; the last one stretches to the right end.
class StatusBar : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QStringList panelTexts READ panelTexts)

 public:
  struct PanelSpec {
    QString text;
    int width;
  };
  StatusBar(QWidget* parent, const std::vector<PanelSpec>& panels);
  QString panelText(int index) const;
  // A panel grows beyond its set width when its text needs it, moving the
  // panels to its right along.
  void setPanelText(int index, const QString& text);
  const QLabel* panel(int index) const { return panels_.at(index); }
  QStringList panelTexts() const;
  int panelCount() const { return static_cast<int>(panels_.size()); }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void LayOutPanels();
  std::vector<QLabel*> panels_;
  std::vector<int> widths_;
};

// Pages on tabs. Each page is a TabSheet made with the page control as its
// parent; activePage is the index of the page shown.
class PageControl : public QTabWidget {
  Q_OBJECT
  Q_PROPERTY(int activePage READ currentIndex WRITE setCurrentIndex)

 public:
  explicit PageControl(QWidget* parent);
};

// One page of a page control; its caption is the tab's text.
class TabSheet : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString caption READ caption WRITE setCaption)

 public:
  // Adds itself as the last page of `parent`.
  explicit TabSheet(PageControl* parent);
  QString caption() const;
  void setCaption(const QString& caption);

 private:
  PageControl* pages_;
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

// A bar that shows how far a long piece of work has come, 0..100.
class ProgressBar : public QProgressBar {
  Q_OBJECT

 public:
  explicit ProgressBar(QWidget* parent);
};

}  // namespace vcl

#endif  // UI_WIDGETS_CONTROLS_H_
