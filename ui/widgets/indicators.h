// The controls that show a state and take no input: lamps (shapes), the
// status bar and the progress bar.
#ifndef UI_WIDGETS_INDICATORS_H_
#define UI_WIDGETS_INDICATORS_H_

#include <QColor>
#include <QLabel>
#include <QProgressBar>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace vcl {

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

// A bar that shows how far a long piece of work has come, 0..100.
class ProgressBar : public QProgressBar {
  Q_OBJECT

 public:
  explicit ProgressBar(QWidget* parent);
};

}  // namespace vcl

#endif  // UI_WIDGETS_INDICATORS_H_
