#include "ui/widgets/memo_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QProgressDialog>
#include <QSaveFile>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <optional>
#include <string_view>

#include "core/error_reason.h"
#include "core/text_encoding.h"
#include "ui/widgets/cp1252.h"
#include "ui/widgets/memo.h"
#include "ui/widgets/warning_box.h"

namespace vcl {
namespace {

// Where the dialogs open: the folder of the file last opened or saved, in
// this program run.
QString& LastFolder() {
  static QString folder = QDir::homePath();
  return folder;
}

QString FileFilters() {
  return QStringLiteral("Textdateien (*.txt);;Alle Dateien (*)");
}

QString Quoted(const QString& path) {
  return QStringLiteral("„") + QDir::toNativeSeparators(path) +
         QStringLiteral("“");
}

QString Reason(int error_number) {
  return QString::fromStdString(core::ErrorReason(error_number));
}

// Only regular files are loaded or replaced: opening a FIFO waits for a
// writer, a device gives no end, and saving over either would put a file in
// its place.
QString NotRegular(mode_t mode, const char* only) {
  const char* kind = "etwas anderes als eine gewöhnliche Datei";
  if (S_ISDIR(mode)) return Reason(EISDIR);
  if (S_ISFIFO(mode)) kind = "eine benannte Pipe (FIFO)";
  if (S_ISCHR(mode) || S_ISBLK(mode)) kind = "ein Gerät";
  if (S_ISSOCK(mode)) kind = "ein Socket";
  return QStringLiteral("Das ist %1; %2 lassen sich nur gewöhnliche Dateien.")
      .arg(QString::fromUtf8(kind), QString::fromUtf8(only));
}

QString TooLarge(qint64 size) {
  return QStringLiteral(
             "Sie ist %1 MiB groß; Dateien bis %2 MiB lassen sich "
             "laden.")
      .arg((size + (1 << 20) - 1) >> 20)
      .arg(MemoFiles::kMaxFileBytes >> 20);
}

// A file descriptor that closes itself.
class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  int fd() const { return fd_; }

 private:
  int fd_;
};

// Whether the file is no longer the one whose size the reading started
// from. A file that says it is empty but has content (as those of /proc)
// keeps its size and time while it is read, and so does one whose size
// says more than it holds (as those of /sys).
bool Changed(const struct stat& before, const struct stat& after) {
  return before.st_size != after.st_size ||
         before.st_mtim.tv_sec != after.st_mtim.tv_sec ||
         before.st_mtim.tv_nsec != after.st_mtim.tv_nsec;
}

// Writes all of `bytes`; returns 0 or the error number of the write that
// failed.
int WriteAll(const MemoFiles::SaveCalls& calls, int fd,
             const QByteArray& bytes) {
  // A write may take fewer bytes than it is given (a disk filling up does
  // that before it refuses); pieces of a bounded size each.
  constexpr qsizetype kPiece = qsizetype{1} << 20;
  const char* data = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    errno = 0;
    const ssize_t n =
        calls.write(fd, data, static_cast<size_t>(std::min(left, kPiece)));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return errno != 0 ? errno : EIO;
    data += n;
    left -= n;
  }
  return 0;
}

// A progress box that shows itself only when the work takes longer than a
// blink, and lets the window draw meanwhile.
class Progress {
 public:
  Progress(QWidget* window, const QString& path)
      : dialog_(QStringLiteral("Die Datei %1 wird geladen …").arg(Quoted(path)),
                QString(), 0, kSteps, window) {
    dialog_.setWindowTitle(QStringLiteral("Datei öffnen"));
    dialog_.setObjectName(QStringLiteral("LoadProgress"));
    dialog_.setWindowModality(Qt::WindowModal);
    dialog_.setMinimumDuration(300);
    dialog_.setAutoClose(false);
    dialog_.setValue(0);
  }

  // `fraction` of the whole work is done.
  void Tell(double fraction) {
    dialog_.setValue(
        std::clamp(static_cast<int>(fraction * kSteps), 0, kSteps - 1));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }

 private:
  static constexpr int kSteps = 1000;
  QProgressDialog dialog_;
};

// Reading takes this share of the progress bar, pasting the rest.
constexpr double kReadShare = 0.2;

// What a drop brings: the first local file, which is loaded, and every
// other file or address, which is not.
struct Dropped {
  QString taken;
  QStringList others;
};

std::optional<Dropped> DroppedFiles(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return std::nullopt;
  std::optional<Dropped> dropped;
  QStringList others;
  for (const QUrl& url : data->urls()) {
    if (!dropped && url.isLocalFile()) {
      dropped = Dropped{url.toLocalFile(), {}};
    } else {
      others << (url.isLocalFile() ? url.toLocalFile() : url.toDisplayString());
    }
  }
  if (dropped) dropped->others = others;
  return dropped;
}

QString SeveralDropped(const Dropped& dropped) {
  constexpr qsizetype kNamed = 3;
  QStringList named;
  for (const QString& other : dropped.others.mid(0, kNamed)) {
    named << Quoted(other);
  }
  QString rest = named.join(QStringLiteral(", "));
  const qsizetype unnamed = dropped.others.size() - named.size();
  if (unnamed == 1) rest += QStringLiteral(" und eine weitere");
  if (unnamed > 1) rest += QStringLiteral(" und %1 weitere").arg(unnamed);
  return QStringLiteral(
             "Es lässt sich nur eine Datei auf einmal laden. Geladen wird "
             "%1, nicht geladen: %2.")
      .arg(Quoted(dropped.taken), rest);
}

}  // namespace

MemoFiles::SaveCalls MemoFiles::SystemSaveCalls() {
  return {::access, ::write, ::fsync};
}

MemoFiles::MemoFiles(Memo* memo, bool copy_without_blanks,
                     const QString& proposed_name)
    : QObject(memo), memo_(memo), proposed_name_(proposed_name) {
  setObjectName(memo->objectName() + QStringLiteral("Files"));
  if (copy_without_blanks) {
    copy_without_blanks_ =
        new QAction(QStringLiteral("Ohne Leerzeichen kopieren"), memo);
    copy_without_blanks_->setObjectName(QStringLiteral("CopyWithoutBlanks"));
    connect(copy_without_blanks_, &QAction::triggered, this,
            &MemoFiles::copyWithoutBlanks);
  }
  open_ = new QAction(QStringLiteral("Datei öffnen …"), memo);
  open_->setObjectName(QStringLiteral("OpenFile"));
  open_->setShortcut(QKeySequence::Open);
  save_ = new QAction(QStringLiteral("Speichern unter …"), memo);
  save_->setObjectName(QStringLiteral("SaveFile"));
  save_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  for (QAction* action : {open_, save_}) {
    // Only while this memo has the focus: each memo has its own.
    action->setShortcutContext(Qt::WidgetShortcut);
    memo->addAction(action);
  }
  connect(open_, &QAction::triggered, this, &MemoFiles::openWithDialog);
  connect(save_, &QAction::triggered, this, &MemoFiles::saveWithDialog);
  // The mouse's menu and drops arrive at the viewport, the keyboard's menu
  // at the memo.
  memo->installEventFilter(this);
  memo->viewport()->installEventFilter(this);
}

bool MemoFiles::load(const QString& path) {
  // A read-only memo takes no text, from a file neither.
  if (memo_->isReadOnly()) return false;
  const QString cannot =
      QStringLiteral("Die Datei %1 kann nicht geöffnet werden.\n")
          .arg(Quoted(path));
  const auto refuse = [&](const QString& reason) {
    ShowWarning(memo_->window(), cannot + reason);
    return false;
  };
  // Qt's files give no error number and cannot open without waiting for a
  // FIFO's writer: the system's calls do both.
  const QByteArray name = QFile::encodeName(path);
  struct stat before {};
  if (::stat(name.constData(), &before) != 0) return refuse(Reason(errno));
  if (!S_ISREG(before.st_mode))
    return refuse(NotRegular(before.st_mode, "laden"));
  // Should a FIFO have taken the file's place meanwhile, O_NONBLOCK keeps
  // the open from waiting; fstat then tells.
  const OpenFile file(
      ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.fd() < 0) return refuse(Reason(errno));
  if (::fstat(file.fd(), &before) != 0) return refuse(Reason(errno));
  if (!S_ISREG(before.st_mode))
    return refuse(NotRegular(before.st_mode, "laden"));
  if (before.st_size > kMaxFileBytes) return refuse(TooLarge(before.st_size));

  Progress progress(memo_->window(), path);
  // Read in pieces so that the window stays alive, and to the end: the
  // size a file reports need not be what it holds.
  constexpr qsizetype kChunk = qsizetype{4} << 20;
  // Room for the read that finds the end too: the pages it does not fill
  // are never touched.
  QByteArray bytes;
  bytes.reserve(static_cast<qsizetype>(before.st_size) + kChunk);
  qsizetype total = 0;
  for (;;) {
    bytes.resize(total + kChunk);
    const ssize_t n =
        ::read(file.fd(), bytes.data() + total, static_cast<size_t>(kChunk));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return refuse(Reason(errno));
    if (n == 0) break;
    total += n;
    if (total > kMaxFileBytes) return refuse(TooLarge(total));
    if (before.st_size > 0) {
      progress.Tell(kReadShare * static_cast<double>(total) /
                    static_cast<double>(before.st_size));
    }
  }
  bytes.resize(total);
  struct stat after {};
  if (::fstat(file.fd(), &after) != 0) return refuse(Reason(errno));
  if (Changed(before, after)) {
    const QLocale german(QLocale::German, QLocale::Germany);
    return refuse(
        QStringLiteral("Sie hat sich beim Laden verändert (%1 Bytes erwartet, "
                       "%2 gelesen). Öffnen Sie sie noch einmal, wenn sie "
                       "fertig geschrieben ist.")
            .arg(german.toString(static_cast<qlonglong>(before.st_size)),
                 german.toString(static_cast<qlonglong>(total))));
  }

  const std::string_view view(bytes.constData(),
                              static_cast<size_t>(bytes.size()));
  const core::TextEncoding encoding = core::DetectTextEncoding(view);
  const std::string_view body = core::TextWithoutBom(view, encoding);
  QString text =
      encoding == core::TextEncoding::kWindows1252
          ? FromCp1252(body)
          : QString::fromUtf8(body.data(), static_cast<qsizetype>(body.size()));
  bytes = QByteArray();

  // The memo would be drawn half-filled between two steps.
  memo_->setUpdatesEnabled(false);
  const double length = std::max<double>(static_cast<double>(text.size()), 1);
  memo_->pasteReplacingAll(text, [&](qsizetype done) {
    progress.Tell(kReadShare +
                  (1 - kReadShare) * static_cast<double>(done) / length);
  });
  memo_->setUpdatesEnabled(true);
  LastFolder() = QFileInfo(path).absolutePath();
  return true;
}

bool MemoFiles::save(const QString& path) {
  const QString cannot =
      QStringLiteral("Die Datei %1 kann nicht gespeichert werden.\n")
          .arg(Quoted(path));
  const auto refuse = [&](int error_number) {
    ShowWarning(memo_->window(), cannot + Reason(error_number));
    return false;
  };
  // QSaveFile writes beside the file a link points to.
  const QFileInfo info(path);
  const QString target = info.isSymLink() ? info.symLinkTarget() : path;
  const QByteArray name = QFile::encodeName(target);
  struct stat existing {};
  const bool exists = ::stat(name.constData(), &existing) == 0;
  // Only a file that is not there yet may be missing: a link loop, say,
  // would otherwise give way to the new file.
  if (!exists && errno != ENOENT) return refuse(errno);
  if (exists && !S_ISREG(existing.st_mode)) {
    ShowWarning(memo_->window(),
                cannot + NotRegular(existing.st_mode, "ersetzen"));
    return false;
  }
  // The system's own answer whether this program may write there: it knows
  // a read-only disk from a missing permission, and that root needs none.
  const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
  struct stat folder_stat {};
  if (::stat(folder.constData(), &folder_stat) != 0) return refuse(errno);
  if (!S_ISDIR(folder_stat.st_mode)) return refuse(ENOTDIR);
  if (calls_.access(folder.constData(), W_OK | X_OK) != 0 ||
      (exists && calls_.access(name.constData(), W_OK) != 0)) {
    return refuse(errno);
  }
  QSaveFile file(path);
  errno = 0;
  if (!file.open(QIODevice::WriteOnly)) return refuse(errno != 0 ? errno : EIO);
  // Straight to the descriptor: a write into Qt's buffer is checked only
  // when the buffer is flushed, and a flush that fails inside commit()
  // still replaces the file.
  const int fd = static_cast<int>(file.handle());
  const QByteArray bytes = memo_->unicodeText().toUtf8();
  // Each failure leaves the file alone: QSaveFile throws its temporary file
  // away unless it is committed.
  if (const int failed = WriteAll(calls_, fd, bytes)) return refuse(failed);
  // The old file goes only once the new one is on the disk. EINVAL: this
  // kind of file cannot be synchronised at all.
  if (calls_.fsync(fd) != 0 && errno != EINVAL) return refuse(errno);
  errno = 0;
  if (!file.commit()) return refuse(errno != 0 ? errno : EIO);
  LastFolder() = QFileInfo(path).absolutePath();
  emit saved();
  return true;
}

void MemoFiles::copyWithoutBlanks() {
  QString text = memo_->textCursor().hasSelection()
                     ? memo_->selectedUnicodeText()
                     : memo_->unicodeText();
  text.remove(u' ');
  QGuiApplication::clipboard()->setText(text);
}

bool MemoFiles::openWithDialog() {
  if (memo_->isReadOnly()) {
    emit refusedWhileReadOnly();
    return false;
  }
  const QString path = QFileDialog::getOpenFileName(
      memo_->window(), QStringLiteral("Datei öffnen"), LastFolder(),
      FileFilters());
  return !path.isEmpty() && load(path);
}

bool MemoFiles::saveWithDialog() {
  const QString path = QFileDialog::getSaveFileName(
      memo_->window(), QStringLiteral("Speichern unter"),
      QDir(LastFolder()).filePath(proposed_name_), FileFilters());
  return !path.isEmpty() && save(path);
}

void MemoFiles::loadDropped(const QStringList& names) {
  if (names.size() > 1) {
    ShowWarning(memo_->window(),
                SeveralDropped(Dropped{names.front(), names.mid(1)}));
  }
  load(names.front());
}

QMenu* MemoFiles::createContextMenu() {
  QMenu* menu = memo_->createStandardContextMenu();
  menu->setObjectName(memo_->objectName() + QStringLiteral("Menu"));
  if (copy_without_blanks_ != nullptr) {
    menu->addSeparator();
    menu->addAction(copy_without_blanks_);
  }
  if (!extra_.isEmpty()) {
    menu->addSeparator();
    menu->addActions(extra_);
  }
  menu->addSeparator();
  // Greyed out only in the menu: a disabled action would also swallow
  // Strg+O, which is to say why the memo takes no file.
  open_->setEnabled(!memo_->isReadOnly());
  connect(menu, &QObject::destroyed, open_,
          [open = open_] { open->setEnabled(true); });
  menu->addAction(open_);
  menu->addAction(save_);
  return menu;
}

void MemoFiles::addMenuAction(QAction* action) { extra_.append(action); }

bool MemoFiles::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ContextMenu: {
      const auto* menu_event = static_cast<QContextMenuEvent*>(event);
      QMenu* menu = createContextMenu();
      menu->exec(menu_event->globalPos());
      delete menu;
      return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDropEvent*>(event);
      if (watched != memo_->viewport()) return false;
      // A read-only memo refuses the drop itself; the window says why while
      // the drag is still over the memo.
      if (memo_->isReadOnly()) {
        const QMimeData* data = drag->mimeData();
        if (event->type() == QEvent::DragEnter && data != nullptr &&
            (data->hasUrls() || data->hasText())) {
          emit refusedWhileReadOnly();
        }
        return false;
      }
      if (!DroppedFiles(drag->mimeData())) return false;
      drag->acceptProposedAction();
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const std::optional<Dropped> dropped = DroppedFiles(drop->mimeData());
      if (watched != memo_->viewport() || memo_->isReadOnly() || !dropped) {
        return false;
      }
      drop->acceptProposedAction();
      // After the drop has finished: a warning box must not hold up the
      // program the file came from.
      QMetaObject::invokeMethod(
          this,
          [this, names = QStringList{dropped->taken} + dropped->others] {
            loadDropped(names);
          },
          Qt::QueuedConnection);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace vcl
