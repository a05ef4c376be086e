// The controls clicked to act or to choose: push buttons, buttons of a
// kind (glyph, keyboard role, default caption) and groups of radio
// buttons.
#ifndef UI_WIDGETS_BUTTONS_H_
#define UI_WIDGETS_BUTTONS_H_

#include <QButtonGroup>
#include <QChar>
#include <QCheckBox>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace vcl {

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

// A box to tick for a choice that is either on or off; its state is
// `checked`.
class CheckBox : public QCheckBox {
  Q_OBJECT
  Q_PROPERTY(QString caption READ caption WRITE setCaption)

 public:
  explicit CheckBox(QWidget* parent);
  QString caption() const { return text(); }
  void setCaption(const QString& caption) { setText(caption); }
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

}  // namespace vcl

#endif  // UI_WIDGETS_BUTTONS_H_
