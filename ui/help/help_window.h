// The help window "Hilfe": the German help of docs/hilfe/, compiled into
// the program, shown with Qt's own rich-text viewer. Links between the
// sections work; nothing is fetched from outside the program.
#ifndef UI_HELP_HELP_WINDOW_H_
#define UI_HELP_HELP_WINDOW_H_

#include <QString>
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace help {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  HelpWindow();

  // Shows the window, raised, on `section` (a file name without ".md";
  // the table of contents for one that does not exist).
  void ShowSection(const QString& section);
  // The section shown now.
  QString currentSection() const;

  QTextBrowser* browser() const { return browser_; }

 private:
  QTextBrowser* browser_;
  QPushButton* contents_;
  QPushButton* back_;
  QPushButton* forward_;
};

// The one help window of the program, made when first asked for.
HelpWindow& TheHelpWindow();

}  // namespace help

#endif  // UI_HELP_HELP_WINDOW_H_
