// The controls other controls sit on: a captioned panel, a group box and
// pages on tabs.
#ifndef UI_WIDGETS_CONTAINERS_H_
#define UI_WIDGETS_CONTAINERS_H_

#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QString>
#include <QTabWidget>
#include <QWidget>

namespace vcl {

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

class GroupBox : public QGroupBox {
  Q_OBJECT
  Q_PROPERTY(QString caption READ title WRITE setTitle)

 public:
  explicit GroupBox(QWidget* parent);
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

}  // namespace vcl

#endif  // UI_WIDGETS_CONTAINERS_H_
