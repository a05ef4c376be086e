// Text files in the four memos. A loaded file stands in the memo as if it
// had been pasted there, so the run goes on from it as from a paste: the
// input and the running key are cleaned by their buttons as usual.
#include "ui/widgets/memo_files.h"

#include <QAction>
#include <QApplication>
#include <array>

#include "ui/main_window/main_window.h"

void MainWindow::WireMemoFiles() {
  // Input and running key: texts to load; output and key: results to save
  // and to copy without the blanks of the five-letter blocks.
  auto* input_files = new vcl::MemoFiles(Memo1, /*copy_without_blanks=*/false,
                                         QStringLiteral("Eingabetext.txt"));
  // Read-only only while the cleaned text is fixed (FixInput).
  connect(input_files, &vcl::MemoFiles::refusedWhileReadOnly, this,
          &MainWindow::ShowFixedInputReason);
  new vcl::MemoFiles(Memo3, /*copy_without_blanks=*/false,
                     QStringLiteral("Running-Key.txt"));
  new vcl::MemoFiles(Memo4, /*copy_without_blanks=*/true,
                     QStringLiteral("Gesamtschlüssel.txt"));
  new vcl::MemoFiles(Memo2, /*copy_without_blanks=*/true,
                     QStringLiteral("Ausgabetext.txt"));

  // Strg+S anywhere in the window saves the memo that has the focus, and
  // the output when none has it. One shortcut for all: a memo's own would
  // make the keys ambiguous, and Qt then runs neither.
  const std::array<vcl::Memo*, 4> memos = {Memo1, Memo3, Memo4, Memo2};
  for (vcl::Memo* memo : memos) {
    memo->removeAction(memo->findChild<vcl::MemoFiles*>()->saveAction());
  }
  auto* save = new QAction(this);
  save->setObjectName(QStringLiteral("SaveShortcut"));
  save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  save->setShortcutContext(Qt::WindowShortcut);
  addAction(save);
  connect(save, &QAction::triggered, this, [this, memos] {
    const QWidget* focus = QApplication::focusWidget();
    vcl::Memo* target = Memo2;
    for (vcl::Memo* memo : memos) {
      if (focus != nullptr && (focus == memo || memo->isAncestorOf(focus))) {
        target = memo;
      }
    }
    target->findChild<vcl::MemoFiles*>()->saveWithDialog();
  });
}
