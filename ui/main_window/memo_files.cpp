// Text files in the four memos. A loaded file stands in the memo as if it
// had been pasted there, so the run goes on from it as from a paste: the
// input and the running key are cleaned by their buttons as usual.
#include "ui/widgets/memo_files.h"

#include "ui/main_window/main_window.h"

void MainWindow::WireMemoFiles() {
  // Input and running key: texts to load; output and key: results to save
  // and to copy without the blanks of the five-letter blocks.
  new vcl::MemoFiles(Memo1, /*copy_without_blanks=*/false);
  new vcl::MemoFiles(Memo3, /*copy_without_blanks=*/false);
  new vcl::MemoFiles(Memo4, /*copy_without_blanks=*/true);
  new vcl::MemoFiles(Memo2, /*copy_without_blanks=*/true);
}
