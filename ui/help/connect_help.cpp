#include "ui/help/connect_help.h"

#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QWhatsThis>
#include <QWhatsThisClickedEvent>
#include <QWidget>

#include "ui/help/help_sections.h"
#include "ui/help/help_window.h"

namespace help {
namespace {

// A link in a "Was ist das?" text names a section.
class WhatsThisLinks : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WhatsThisClicked) {
      const QString href = static_cast<QWhatsThisClickedEvent*>(event)->href();
      TheHelpWindow().ShowSection(href.section(u'.', 0, 0));
      return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

QString WhatsThisText(const QWidget* control, const QString& section) {
  QString text = control->toolTip();
  if (text.isEmpty()) text = SectionSummary(section);
  return QStringLiteral(
             "<p><b>%1</b></p><p>%2</p><p><a href=\"%3.md\">Mehr "
             "dazu in der Hilfe (F1)</a></p>")
      .arg(SectionTitle(section).toHtmlEscaped(), text.toHtmlEscaped(),
           section);
}

}  // namespace

void ConnectHelp(QWidget* window, HelpWindowKind kind) {
  static WhatsThisLinks* links = [] {
    auto* filter = new WhatsThisLinks(qApp);
    qApp->installEventFilter(filter);
    return filter;
  }();
  (void)links;

  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), window);
  f1->setObjectName(QStringLiteral("HelpShortcut"));
  QObject::connect(f1, &QShortcut::activated, window, [window, kind] {
    const QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || focus->window() != window) focus = window;
    TheHelpWindow().ShowSection(SectionFor(kind, focus).section);
  });
  auto* whats_this =
      new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1), window);
  whats_this->setObjectName(QStringLiteral("WhatsThisShortcut"));
  QObject::connect(whats_this, &QShortcut::activated, window,
                   [] { QWhatsThis::enterWhatsThisMode(); });
  window->setWindowFlag(Qt::WindowContextHelpButtonHint, true);

  // "Was ist das?" answers for every control with a section of its own; a
  // control without an answer passes the question to its group.
  for (QWidget* control : window->findChildren<QWidget*>()) {
    const SectionChoice choice = SectionFor(kind, control);
    if (!choice.from_table) continue;
    const SectionChoice of_parent =
        control->parentWidget() != nullptr
            ? SectionFor(kind, control->parentWidget())
            : SectionChoice{};
    // Only where the answer differs from the group's, or the control says
    // more (a tool tip of its own).
    if (of_parent.section != choice.section || !control->toolTip().isEmpty() ||
        !of_parent.from_table) {
      control->setWhatsThis(WhatsThisText(control, choice.section));
    }
  }
}

}  // namespace help
