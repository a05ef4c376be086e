// Text files for a memo: open and save from its context menu or with
// Ctrl+O / Ctrl+S while it has the focus, and open by dropping a file on
// it. The result memos also copy their text without the blanks of the
// five-letter blocks.
#ifndef UI_WIDGETS_MEMO_FILES_H_
#define UI_WIDGETS_MEMO_FILES_H_

#include <sys/types.h>

#include <QList>
#include <QObject>
#include <QString>
#include <cstddef>
#include <functional>
#include <utility>

class QAction;
class QMenu;

namespace vcl {

class Memo;

class MemoFiles : public QObject {
  Q_OBJECT

 public:
  // Files larger than this are refused: the memo would need many times as
  // much memory.
  static constexpr qint64 kMaxFileBytes = qint64{64} << 20;

  // The system calls a save makes that a test cannot make fail for real
  // (a full disk, a read-only one, a permission root does not need): a
  // test puts its own in their place. Each sets errno as the real one does.
  struct SaveCalls {
    std::function<int(const char* path, int mode)> access;
    std::function<ssize_t(int fd, const void* data, size_t size)> write;
    std::function<int(int fd)> fsync;
  };
  // The calls of the operating system.
  static SaveCalls SystemSaveCalls();

  // Lives as a child of `memo`. `copy_without_blanks` adds "Ohne
  // Leerzeichen kopieren" to the context menu; `proposed_name` is the file
  // name the save dialog proposes.
  MemoFiles(Memo* memo, bool copy_without_blanks, const QString& proposed_name);

  // Loads a regular text file (UTF-8 with or without byte order mark,
  // otherwise Windows-1252), read to its end, as if its text were pasted
  // over the whole memo: one step to undo. A file that cannot be read, is
  // no regular file (a FIFO is never waited for) or changes while it loads
  // gives a German warning naming the file and the reason, and the memo
  // keeps its text. Returns whether the file was loaded.
  bool load(const QString& path);
  // Writes the memo's text as UTF-8. The file is replaced only once the
  // whole text is written and on the disk; otherwise it stays as it was,
  // a German warning gives the reason, and false is returned.
  bool save(const QString& path);
  void setSaveCalls(SaveCalls calls) { calls_ = std::move(calls); }
  // The selection, or the whole text without a selection, without blanks
  // onto the clipboard.
  void copyWithoutBlanks();

  // A read-only memo takes no file: "Datei öffnen …" is greyed out in its
  // menu, Strg+O and dropping a file or text load nothing but signal
  // refusedWhileReadOnly, and load returns false.
  //
  // Ask for the file with the standard dialog, then load or save. Return
  // whether a file was loaded or saved.
  bool openWithDialog();
  bool saveWithDialog();

  // The memo's context menu: the standard entries, the entries a window
  // added, then the file entries last. The caller owns it.
  QMenu* createContextMenu();
  // Adds an entry of the window's own to the context menu.
  void addMenuAction(QAction* action);

  QAction* openAction() const { return open_; }
  QAction* saveAction() const { return save_; }
  // Null unless the constructor asked for it.
  QAction* copyWithoutBlanksAction() const { return copy_without_blanks_; }

 signals:
  // The memo's text was written to a file.
  void saved();
  // A file (Strg+O, a drop) or a dropped text was offered to the memo while
  // it is read-only; the window says why it takes none.
  void refusedWhileReadOnly();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Loads the first of several dropped files and says which one it was.
  void loadDropped(const QStringList& names);

  Memo* memo_;
  QString proposed_name_;
  SaveCalls calls_ = SystemSaveCalls();
  QAction* open_;
  QAction* save_;
  QAction* copy_without_blanks_ = nullptr;
  QList<QAction*> extra_;
};

}  // namespace vcl

#endif  // UI_WIDGETS_MEMO_FILES_H_
