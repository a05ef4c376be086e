// The way from the main window to the practice window: "Üben …" beside
// the square's button in the strip, Ctrl+U, and "Üben …" in the input
// field's context menu beside "Geheimtext analysieren …".
#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QShortcut>

#include "ui/main_window/main_window.h"
#include "ui/widgets/memo_files.h"

namespace {

// Ctrl+U, "Üben": text edits leave it unused.
const QKeySequence kPracticeShortcut(Qt::CTRL | Qt::Key_U);

}  // namespace

void MainWindow::WirePracticeRequest() {
  Button3->setToolTip(QStringLiteral(
      "Üben: einen kurzen Text von Hand ver- oder entschlüsseln, Buchstabe "
      "für Buchstabe; das Programm prüft jeden Buchstaben (Strg+U)."));
  connect(Button3, &QAbstractButton::clicked, this,
          &MainWindow::practiceRequested);
  auto* shortcut = new QShortcut(kPracticeShortcut, this);
  shortcut->setObjectName(QStringLiteral("PracticeShortcut"));
  connect(shortcut, &QShortcut::activated, this,
          &MainWindow::practiceRequested);
  auto* practice = new QAction(QStringLiteral("Üben …"), this);
  practice->setObjectName(QStringLiteral("PracticeAction"));
  practice->setShortcut(kPracticeShortcut);
  // The window's shortcut above does the work; the menu only shows it.
  practice->setShortcutContext(Qt::WidgetShortcut);
  connect(practice, &QAction::triggered, this, &MainWindow::practiceRequested);
  if (auto* files = Memo1->findChild<vcl::MemoFiles*>()) {
    files->addMenuAction(practice);
  }
}
