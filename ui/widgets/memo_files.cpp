#include "ui/widgets/memo_files.h"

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
#include <QMenu>
#include <QMimeData>
#include <QProgressDialog>
#include <QSaveFile>
#include <QUrl>
#include <algorithm>
#include <optional>
#include <string_view>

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

// Why a file cannot be read, in German where the cause is plain.
QString ReadFailure(const QString& path, const QFileDevice& file) {
  const QFileInfo info(path);
  if (!info.exists()) return QStringLiteral("Die Datei ist nicht vorhanden.");
  if (info.isDir()) {
    return QStringLiteral("Das ist ein Ordner, keine Datei.");
  }
  if (!info.isReadable()) {
    return QStringLiteral("Die Berechtigung zum Lesen fehlt.");
  }
  return file.errorString();
}

// Why a file cannot be written.
QString WriteFailure(const QString& path, const QFileDevice& file) {
  const QFileInfo info(path);
  if (info.isDir()) {
    return QStringLiteral("Das ist ein Ordner, keine Datei.");
  }
  const QFileInfo folder(info.absolutePath());
  if (!folder.isDir()) {
    return QStringLiteral("Der Ordner ist nicht vorhanden.");
  }
  if (!folder.isWritable() || (info.exists() && !info.isWritable())) {
    return QStringLiteral("Die Berechtigung zum Schreiben fehlt.");
  }
  return file.errorString();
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

std::optional<QString> LocalFileOf(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return std::nullopt;
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) return url.toLocalFile();
  }
  return std::nullopt;
}

}  // namespace

MemoFiles::MemoFiles(Memo* memo, bool copy_without_blanks)
    : QObject(memo), memo_(memo) {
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
  QFile file(path);
  const QString cannot =
      QStringLiteral("Die Datei %1 kann nicht geöffnet werden.\n")
          .arg(Quoted(path));
  if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
    ShowWarning(memo_->window(), cannot + ReadFailure(path, file));
    return false;
  }
  const qint64 size = file.size();
  if (size > kMaxFileBytes) {
    ShowWarning(memo_->window(),
                cannot + QStringLiteral("Sie ist %1 MiB groß; Dateien bis %2 "
                                        "MiB lassen sich laden.")
                             .arg((size + (1 << 20) - 1) >> 20)
                             .arg(kMaxFileBytes >> 20));
    return false;
  }

  Progress progress(memo_->window(), path);
  // Read in pieces so that the window stays alive; a file that grows
  // meanwhile is cut at the size it had.
  QByteArray bytes;
  bytes.reserve(size);
  constexpr qint64 kChunk = qint64{4} << 20;
  while (bytes.size() < size) {
    const QByteArray chunk =
        file.read(std::min<qint64>(kChunk, size - bytes.size()));
    if (chunk.isEmpty()) break;
    bytes.append(chunk);
    progress.Tell(kReadShare * static_cast<double>(bytes.size()) /
                  static_cast<double>(size));
  }
  if (file.error() != QFileDevice::NoError) {
    ShowWarning(memo_->window(), cannot + ReadFailure(path, file));
    return false;
  }
  file.close();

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
  const double total = std::max<double>(static_cast<double>(text.size()), 1);
  memo_->pasteReplacingAll(text, [&](qsizetype done) {
    progress.Tell(kReadShare +
                  (1 - kReadShare) * static_cast<double>(done) / total);
  });
  memo_->setUpdatesEnabled(true);
  LastFolder() = QFileInfo(path).absolutePath();
  return true;
}

bool MemoFiles::save(const QString& path) {
  const QString cannot =
      QStringLiteral("Die Datei %1 kann nicht gespeichert werden.\n")
          .arg(Quoted(path));
  QSaveFile file(path);
  if (QFileInfo(path).isDir() || !file.open(QIODevice::WriteOnly)) {
    ShowWarning(memo_->window(), cannot + WriteFailure(path, file));
    return false;
  }
  const QByteArray bytes = memo_->unicodeText().toUtf8();
  if (file.write(bytes) != bytes.size() || !file.commit()) {
    ShowWarning(memo_->window(), cannot + WriteFailure(path, file));
    return false;
  }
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

void MemoFiles::openWithDialog() {
  const QString path = QFileDialog::getOpenFileName(
      memo_->window(), QStringLiteral("Datei öffnen"), LastFolder(),
      FileFilters());
  if (!path.isEmpty()) load(path);
}

void MemoFiles::saveWithDialog() {
  const QString path = QFileDialog::getSaveFileName(
      memo_->window(), QStringLiteral("Speichern unter"), LastFolder(),
      FileFilters());
  if (!path.isEmpty()) save(path);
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
      if (watched != memo_->viewport() || !LocalFileOf(drag->mimeData())) {
        return false;
      }
      drag->acceptProposedAction();
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const std::optional<QString> path = LocalFileOf(drop->mimeData());
      if (watched != memo_->viewport() || !path) return false;
      drop->acceptProposedAction();
      // After the drop has finished: a warning box must not hold up the
      // program the file came from.
      QMetaObject::invokeMethod(
          this, [this, file = *path] { load(file); }, Qt::QueuedConnection);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace vcl
