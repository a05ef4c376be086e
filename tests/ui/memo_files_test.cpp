// Text files in the four memos of the main window: open and save from the
// context menu, the keyboard and the standard dialogs, dropping a file,
// copying a result without the block blanks, and Qt's German texts.
#include "ui/widgets/memo_files.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <atomic>
#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/error_reason.h"
#include "core/text_encoding.h"
#include "ui/widgets/memo.h"
#include "ui/widgets/translations.h"
#include "window_test_support.h"

using testing_ui::AnswerQuestions;
using testing_ui::AnswerWarnings;
using testing_ui::Click;
using testing_ui::ExpectNoWarning;
using testing_ui::Paste;
using testing_ui::Windows;

namespace {

vcl::MemoFiles* FilesOf(vcl::Memo* memo) {
  return memo->findChild<vcl::MemoFiles*>();
}

QList<vcl::Memo*> AllMemos(MainWindow& f) {
  return {f.Memo1, f.Memo3, f.Memo4, f.Memo2};
}

QString Write(const QTemporaryDir& dir, const QString& name,
              const QByteArray& bytes) {
  const QString path = dir.filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    qFatal("cannot write %s", qPrintable(path));
  }
  return path;
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray Bytes(const std::string& s) {
  return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

// What a file dialog offered before the test answered it.
struct DialogSeen {
  QString title;
  QStringList filters;
  QString folder;
  QString proposed_name;
};

// Runs `action`; the file dialog that opens meanwhile is answered with
// `path`. Returns what the dialog offered, and fails the test (closing
// whatever box is open) when the answer does not close it.
DialogSeen AnswerFileDialog(const QString& path,
                            const std::function<void()>& action) {
  DialogSeen seen;
  int ticks = 0;
  QTimer timer;
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (dialog != nullptr && seen.title.isEmpty()) {
      seen.title = dialog->windowTitle();
      seen.filters = dialog->nameFilters();
      seen.folder = dialog->directory().absolutePath();
      // Typed into the name field, as a user does; selectFile leaves that
      // field alone while it has the focus.
      auto* name =
          dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      QVERIFY(name != nullptr);
      seen.proposed_name = name->text();
      name->setText(path);
      QMetaObject::invokeMethod(dialog, "accept");
    } else if (++ticks > 500) {
      qWarning("left open: %s %s", modal->metaObject()->className(),
               qPrintable(modal->windowTitle()));
      QMetaObject::invokeMethod(modal, "reject");
    }
  });
  timer.start();
  action();
  timer.stop();
  return seen;
}

// Drops `urls` on the memo as a file manager does.
void Drop(vcl::Memo* memo, const QList<QUrl>& urls) {
  QMimeData data;
  data.setUrls(urls);
  const QPointF at(20, 20);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton,
                        Qt::NoModifier);
  QApplication::sendEvent(memo->viewport(), &enter);
  QVERIFY(enter.isAccepted());
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(memo->viewport(), &drop);
  QVERIFY(drop.isAccepted());
}

QString Reason(int error_number) {
  return QString::fromStdString(core::ErrorReason(error_number));
}

QString CannotOpen(const QString& path, const QString& reason) {
  return QStringLiteral(
             "Achtung: Die Datei „%1“ kann nicht geöffnet "
             "werden.\n%2")
      .arg(path, reason);
}

QString CannotSave(const QString& path, const QString& reason) {
  return QStringLiteral(
             "Achtung: Die Datei „%1“ kann nicht gespeichert "
             "werden.\n%2")
      .arg(path, reason);
}

QStringList FilesIn(const QTemporaryDir& dir) {
  return QDir(dir.path())
      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                 QDir::System);
}

// A writer that comes by a FIFO now and then, as long as it lives: a load
// that waits for one comes back, with an empty text, instead of hanging.
class WriterNowAndThen {
 public:
  explicit WriterNowAndThen(const QString& fifo)
      : thread_([this, name = QFile::encodeName(fifo)] {
          while (!stop_) {
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
          }
        }) {}
  ~WriterNowAndThen() {
    stop_ = true;
    thread_.join();
  }

 private:
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// The kernel refuses to write a file beyond `bytes` while this lives, as
// a full disk does, and without a signal that ends the program.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before_);
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, old_handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit before_{};
  void (*old_handler_)(int) = nullptr;
};

using SaveCalls = vcl::MemoFiles::SaveCalls;

// The `nth` write fails with `error`; the writes before it write half of
// what they are given, as a disk that is filling up does.
std::function<void(SaveCalls&)> FailingWrite(int nth, int error,
                                             bool halves = false) {
  return [=](SaveCalls& calls) {
    auto count = std::make_shared<int>(0);
    calls.write = [=, real = calls.write](int fd, const void* data,
                                          size_t size) -> ssize_t {
      if (++*count == nth) {
        errno = error;
        return -1;
      }
      return real(fd, data, halves ? size / 2 : size);
    };
  };
}

// `access` fails with `error` for the folder (`folder`) or for the file.
std::function<void(SaveCalls&)> FailingAccess(bool folder, int error) {
  return [=](SaveCalls& calls) {
    calls.access = [=, real = calls.access](const char* path, int mode) {
      const bool is_folder = QFileInfo(QFile::decodeName(path)).isDir();
      if (is_folder == folder) {
        errno = error;
        return -1;
      }
      return real(path, mode);
    };
  };
}

std::function<void(SaveCalls&)> FailingSync(int error) {
  return [=](SaveCalls& calls) {
    calls.fsync = [=](int) {
      errno = error;
      return -1;
    };
  };
}

// Clean, blocks, a stream key and the cipher: a key at stake.
void EncodeWithAStreamKey(MainWindow& f) {
  QVERIFY(testing_ui::Choose(f.RadioGroup1, 2));
  Paste(f.Memo1, QStringLiteral("Treffpunkt um sieben Uhr am Südtor"));
  ExpectNoWarning([&] {
    QVERIFY(Click(f.BitBtn1));
    QVERIFY(Click(f.BitBtn2));
    QVERIFY(Click(f.BitBtn6));
    QVERIFY(Click(f.Button1));
  });
}

QStringList ActionTexts(QMenu* menu) {
  QStringList texts;
  for (const QAction* action : menu->actions()) {
    // The standard entries carry their shortcut after a tab.
    if (!action->isSeparator()) texts << action->text().section(u'\t', 0, 0);
  }
  return texts;
}

// The enabled state of every button of the run, in one string.
QString ButtonStates(MainWindow& f) {
  QString states;
  for (const QWidget* b :
       {static_cast<QWidget*>(f.BitBtn1), static_cast<QWidget*>(f.BitBtn2),
        static_cast<QWidget*>(f.BitBtn3), static_cast<QWidget*>(f.BitBtn5),
        static_cast<QWidget*>(f.BitBtn6), static_cast<QWidget*>(f.BitBtn11),
        static_cast<QWidget*>(f.BitBtn12), static_cast<QWidget*>(f.Button1)}) {
    states += b->isEnabled() ? u'1' : u'0';
  }
  return states;
}

// "Grüße, 1990!" and a second line in the three encodings a file may have.
const QString kGreeting = QStringLiteral("Grüße, 1990!\n„Ja“ – 5 €");
const QByteArray kGreetingUtf8 = kGreeting.toUtf8();
const QByteArray kGreetingBom = QByteArray("\xEF\xBB\xBF") + kGreetingUtf8;
const QByteArray kGreetingCp1252(
    "Gr\xFC\xDF"
    "e, 1990!\r\n\x84Ja\x93 \x96 5 \x80");

}  // namespace

class MemoFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void everyMemoOffersOpenAndSaveResultsAlsoCopyWithoutBlanks() {
    Windows w;
    for (vcl::Memo* memo : AllMemos(*w.main_window)) {
      vcl::MemoFiles* files = FilesOf(memo);
      QVERIFY2(files != nullptr, qPrintable(memo->objectName()));
      std::unique_ptr<QMenu> menu(files->createContextMenu());
      const QStringList texts = ActionTexts(menu.get());
      const bool result =
          memo == w.main_window->Memo2 || memo == w.main_window->Memo4;
      QCOMPARE(texts.contains(QStringLiteral("Ohne Leerzeichen kopieren")),
               result);
      QCOMPARE(texts.mid(texts.size() - 2),
               QStringList({QStringLiteral("Datei öffnen …"),
                            QStringLiteral("Speichern unter …")}));
      QCOMPARE(files->openAction()->shortcut(), QKeySequence::Open);
      QCOMPARE(files->saveAction()->shortcut(),
               QKeySequence(Qt::CTRL | Qt::Key_S));
    }
  }

  void eachEncodingLoadsIntoEachMemo() {
    QTemporaryDir dir;
    const QString utf8 = Write(dir, "utf8.txt", kGreetingUtf8);
    const QString bom = Write(dir, "bom.txt", kGreetingBom);
    const QString cp1252 = Write(dir, "cp1252.txt", kGreetingCp1252);
    Windows w;
    for (vcl::Memo* memo : AllMemos(*w.main_window)) {
      for (const QString& path : {utf8, bom, cp1252}) {
        memo->setUnicodeText(QStringLiteral("vorher"));
        ExpectNoWarning([&] { QVERIFY(FilesOf(memo)->load(path)); });
        QCOMPARE(memo->unicodeText(), kGreeting);
      }
    }
  }

  // The command-line tool decodes files with core::DecodeText; the window
  // must read the same Windows-1252 text out of a loaded memo.
  void loadedMemoGivesWhatTheCoreDecodes() {
    std::string every_byte;
    for (int code = 0; code < 256; ++code) {
      every_byte.push_back(static_cast<char>(code));
    }
    const std::string cases[] = {
        every_byte,
        "\xEF\xBB\xBF"
        "a\r\n\r\nb\rc\n\nd",
        "Zeile\xE2\x80\xA8"
        "Absatz\xE2\x80\xA9"
        "Rahmen\xEF\xB7\x90\xEF\xB7\x91"
        "x",
        "no\xC2\xA0"
        "break \xCE\xB1\xCF\x89 \xF0\x9F\x98\x80 \xEF\xBB\xBF \xEF"
        "\xBF\xBC \t" +
            std::string(1, '\0') + "\x7F",
        std::string(5000, 'A') + "\xE4\n" + std::string(3000, 'b'),
    };
    QTemporaryDir dir;
    Windows w;
    int n = 0;
    for (const std::string& bytes : cases) {
      const QString path = Write(dir, QString::number(n++), Bytes(bytes));
      ExpectNoWarning(
          [&] { QVERIFY(FilesOf(w.main_window->Memo3)->load(path)); });
      QCOMPARE(Bytes(w.main_window->Memo3->ansiText()),
               Bytes(core::DecodeText(bytes)));
    }
  }

  void loadingIsPastingTheTextOverTheWholeMemo() {
    QTemporaryDir dir;
    const QString path = Write(dir, "eingabe.txt", kGreetingCp1252);
    Windows loaded;
    Windows pasted;
    ExpectNoWarning(
        [&] { QVERIFY(FilesOf(loaded.main_window->Memo1)->load(path)); });
    Paste(pasted.main_window->Memo1, kGreeting);
    QCOMPARE(loaded.main_window->Memo1->ansiText(),
             pasted.main_window->Memo1->ansiText());
    QCOMPARE(ButtonStates(*loaded.main_window),
             ButtonStates(*pasted.main_window));
    for (Windows* w : {&loaded, &pasted}) {
      ExpectNoWarning([&] { QVERIFY(Click(w->main_window->BitBtn1)); });
    }
    QCOMPARE(loaded.main_window->Memo1->unicodeText(),
             QStringLiteral("GRUESZEEINSNEUNNEUNNULLJAFUENF"));
    QCOMPARE(loaded.main_window->Memo1->unicodeText(),
             pasted.main_window->Memo1->unicodeText());
    QCOMPARE(loaded.main_window->Label5->caption(),
             pasted.main_window->Label5->caption());
    QCOMPARE(ButtonStates(*loaded.main_window),
             ButtonStates(*pasted.main_window));

    // And like a paste it is one step to undo.
    Windows w;
    vcl::Memo* memo = w.main_window->Memo2;
    memo->setUnicodeText(QStringLiteral("vorher"));
    ExpectNoWarning([&] { QVERIFY(FilesOf(memo)->load(path)); });
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(memo->unicodeText(), QStringLiteral("vorher"));
  }

  // A text long enough to be pasted in several steps, one long line and
  // many short ones, comes in whole and goes out again in one undo step.
  void longFileLoadsWholeAndUndoesInOneStep() {
    QString text;
    for (int i = 0; i < 60000; ++i) {
      text += QStringLiteral("Zeile %1 mit Umlauten äöü\n").arg(i);
    }
    text += QString(3 << 20, u'X');
    QTemporaryDir dir;
    const QString path = Write(dir, "lang.txt", text.toUtf8());
    Windows w;
    vcl::Memo* memo = w.main_window->Memo1;
    const QString before = memo->unicodeText();
    ExpectNoWarning([&] { QVERIFY(FilesOf(memo)->load(path)); });
    QVERIFY(memo->unicodeText() == text);
    QVERIFY(memo->updatesEnabled());
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(memo->unicodeText(), before);
  }

  // Only regular files are read; each other thing says what it is, each
  // failure the reason the system gives. A FIFO is not waited for.
  void unreadableFileWarnsWithNameAndReasonAndKeepsTheMemo() {
    QTemporaryDir dir;
    const QString missing = dir.filePath("fehlt.txt");
    const QString folder = dir.filePath("ordner");
    QVERIFY(QDir().mkdir(folder));
    // Larger than a memo takes; sparse, so it costs no disk.
    const QString huge = dir.filePath("riesig.txt");
    {
      QFile file(huge);
      QVERIFY(file.open(QIODevice::WriteOnly));
      QVERIFY(file.resize(vcl::MemoFiles::kMaxFileBytes + 1));
    }
    const QString loop = dir.filePath("kreis.txt");
    QVERIFY(QFile::link(loop, loop));
    const QString in_a_file = Write(dir, "datei.txt", "x") + "/darin.txt";
    const QString fifo = dir.filePath("pipe");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const WriterNowAndThen writer(fifo);
    const QString socket = dir.filePath("socket");
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(listening >= 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, QFile::encodeName(socket).constData(),
             sizeof address.sun_path);
    QCOMPARE(::bind(listening, reinterpret_cast<const sockaddr*>(&address),
                    sizeof address),
             0);
    const auto closed = qScopeGuard([listening] { ::close(listening); });
    const QString only = QStringLiteral(
        "; laden lassen sich nur gewöhnliche "
        "Dateien.");
    struct Case {
      QString path;
      QString reason;
    };
    std::vector<Case> cases = {
        {missing, Reason(ENOENT)},
        {folder, QStringLiteral("Das ist ein Ordner, keine Datei.")},
        {huge, QStringLiteral("Sie ist 65 MiB groß; Dateien bis 64 MiB "
                              "lassen sich laden.")},
        {loop, Reason(ELOOP)},
        {in_a_file, Reason(ENOTDIR)},
        {fifo, QStringLiteral("Das ist eine benannte Pipe (FIFO)") + only},
        {QStringLiteral("/dev/null"),
         QStringLiteral("Das ist ein Gerät") + only},
        {socket, QStringLiteral("Das ist ein Socket") + only},
    };
    // Root reads without permission.
    if (geteuid() != 0) {
      const QString locked = Write(dir, "gesperrt.txt", "x");
      QVERIFY(QFile::setPermissions(locked, QFileDevice::WriteOwner));
      cases.push_back({locked, Reason(EACCES)});
    }
    Windows w;
    for (vcl::Memo* memo : AllMemos(*w.main_window)) {
      memo->setUnicodeText(QStringLiteral("bleibt"));
      for (const Case& c : cases) {
        const QStringList warnings =
            AnswerWarnings([&] { QVERIFY(!FilesOf(memo)->load(c.path)); });
        QCOMPARE(warnings, QStringList(CannotOpen(c.path, c.reason)));
        QCOMPARE(memo->unicodeText(), QStringLiteral("bleibt"));
      }
    }
  }

  // A file that shrinks or grows while it is read is not the file whose
  // size the reading started from: it is not loaded in part.
  void fileThatChangesWhileItLoadsIsRefused_data() {
    QTest::addColumn<qint64>("new_size");
    QTest::newRow("shrinks") << (qint64{1} << 20);
    QTest::newRow("grows") << (qint64{10} << 20);
  }

  void fileThatChangesWhileItLoadsIsRefused() {
    QFETCH(qint64, new_size);
    QTemporaryDir dir;
    const QString path =
        Write(dir, "wird-geschrieben.txt", QByteArray(qsizetype{9} << 20, 'A'));
    Windows w;
    vcl::Memo* memo = w.main_window->Memo1;
    memo->setUnicodeText(QStringLiteral("bleibt"));
    // At the first breath the window draws, that is while the file loads.
    QTimer::singleShot(0, [&] { QVERIFY(QFile::resize(path, new_size)); });
    const QStringList warnings =
        AnswerWarnings([&] { QVERIFY(!FilesOf(memo)->load(path)); });
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings[0].startsWith(CannotOpen(
                 path, QStringLiteral("Sie hat sich beim Laden verändert "
                                      "(9.437.184 Bytes erwartet, "))),
             qPrintable(warnings[0]));
    QCOMPARE(memo->unicodeText(), QStringLiteral("bleibt"));
  }

  // As the files of /proc: size 0, and yet a text.
  void fileThatReportsNoSizeLoadsWhatItHolds() {
    const QString path = QStringLiteral("/proc/version");
    if (!QFileInfo(path).isFile() || QFileInfo(path).size() != 0) {
      QSKIP("no /proc/version of size 0 here");
    }
    const QByteArray expected = ReadAll(path);
    QVERIFY(!expected.isEmpty());
    Windows w;
    vcl::Memo* memo = w.main_window->Memo1;
    ExpectNoWarning([&] { QVERIFY(FilesOf(memo)->load(path)); });
    QCOMPARE(Bytes(memo->ansiText()),
             Bytes(core::DecodeText(expected.toStdString())));
  }

  void saveWritesUtf8AndAFailedSaveWarns() {
    QTemporaryDir dir;
    Windows w;
    vcl::Memo* memo = w.main_window->Memo2;
    memo->setUnicodeText(kGreeting);
    const QString path = dir.filePath("ausgabe.txt");
    ExpectNoWarning([&] { QVERIFY(FilesOf(memo)->save(path)); });
    QCOMPARE(ReadAll(path), kGreetingUtf8);
    // Longer than one piece of the writing, and not a multiple of it.
    QString long_text;
    for (int i = 0; i < 100000; ++i)
      long_text += QStringLiteral("Zeile %1 äöü\n").arg(i);
    memo->setUnicodeText(long_text);
    ExpectNoWarning([&] { QVERIFY(FilesOf(memo)->save(path)); });
    QVERIFY(ReadAll(path) == long_text.toUtf8());
    memo->setUnicodeText(kGreeting);
    ExpectNoWarning([&] { QVERIFY(FilesOf(memo)->save(path)); });

    const QString loop = dir.filePath("kreis");
    QVERIFY(QFile::link(loop, loop));
    const QString fifo = dir.filePath("pipe");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct Case {
      QString path;
      QString reason;
    };
    const Case cases[] = {
        {dir.filePath("fehlt/ausgabe.txt"), Reason(ENOENT)},
        {dir.path(), QStringLiteral("Das ist ein Ordner, keine Datei.")},
        {path + "/darin.txt", Reason(ENOTDIR)},
        {loop + "/darin.txt", Reason(ELOOP)},
        // The loop itself: saved over, it would give way to a file.
        {loop, Reason(ELOOP)},
        {fifo, QStringLiteral("Das ist eine benannte Pipe (FIFO); ersetzen "
                              "lassen sich nur gewöhnliche Dateien.")},
    };
    for (const Case& c : cases) {
      QCOMPARE(AnswerWarnings([&] { QVERIFY(!FilesOf(memo)->save(c.path)); }),
               QStringList(CannotSave(c.path, c.reason)));
    }
    QCOMPARE(memo->unicodeText(), kGreeting);
    QCOMPARE(ReadAll(path), kGreetingUtf8);
    QVERIFY(QFileInfo(fifo).isFile() == false);
    QCOMPARE(QFileInfo(loop).symLinkTarget(), loop);
  }

  // Every failure of a save, at every step, leaves the old file as it was
  // and nothing beside it, says why, and is not taken for a save.
  void failedSaveKeepsTheOldFile_data() {
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("reason");
    const QString full = Reason(ENOSPC);
    QTest::newRow("read-only disk") << qsizetype{100} << 0 << Reason(EROFS);
    QTest::newRow("folder without permission")
        << qsizetype{100} << 1 << Reason(EACCES);
    QTest::newRow("file without permission")
        << qsizetype{100} << 2 << Reason(EACCES);
    QTest::newRow("disk full, first write") << qsizetype{10000} << 3 << full;
    QTest::newRow("disk full, second write")
        << (qsizetype{3} << 20) << 4 << full;
    QTest::newRow("disk filling up") << qsizetype{10000} << 5 << full;
    QTest::newRow("sync fails") << qsizetype{10000} << 6 << Reason(EIO);
  }

  void failedSaveKeepsTheOldFile() {
    QFETCH(qsizetype, length);
    QFETCH(int, fault);
    QFETCH(QString, reason);
    const std::function<void(SaveCalls&)> faults[] = {
        FailingAccess(true, EROFS),
        FailingAccess(true, EACCES),
        FailingAccess(false, EACCES),
        FailingWrite(1, ENOSPC),
        FailingWrite(2, ENOSPC),
        FailingWrite(3, ENOSPC, /*halves=*/true),
        FailingSync(EIO)};
    QTemporaryDir dir;
    const QByteArray old =
        QByteArray("Der alte Schl\xC3\xBCssel\n").repeated(999);
    const QString path = Write(dir, "schluessel.txt", old);
    Windows w;
    vcl::Memo* memo = w.main_window->Memo4;
    memo->setUnicodeText(QString(length, u'K'));
    vcl::MemoFiles* files = FilesOf(memo);
    SaveCalls calls = vcl::MemoFiles::SystemSaveCalls();
    faults[fault](calls);
    files->setSaveCalls(calls);
    const QSignalSpy saved(files, &vcl::MemoFiles::saved);
    QCOMPARE(AnswerWarnings([&] { QVERIFY(!files->save(path)); }),
             QStringList(CannotSave(path, reason)));
    QVERIFY(ReadAll(path) == old);
    QCOMPARE(FilesIn(dir), QStringList(QStringLiteral("schluessel.txt")));
    QCOMPARE(saved.count(), 0);
  }

  // The kernel's own refusal, as a full disk gives it: a text that fits
  // Qt's write buffer (16 KiB) and one that does not.
  void saveBeyondWhatTheDiskTakesKeepsTheOldFile() {
    for (const qsizetype length : {qsizetype{10} << 10, qsizetype{20} << 10}) {
      QTemporaryDir dir;
      const QByteArray old(30000, 'o');
      const QString path = Write(dir, "ausgabe.txt", old);
      Windows w;
      vcl::Memo* memo = w.main_window->Memo2;
      memo->setUnicodeText(QString(length, u'N'));
      const QSignalSpy saved(FilesOf(memo), &vcl::MemoFiles::saved);
      QStringList warnings;
      {
        const FileSizeLimit limit(4096);
        warnings = AnswerWarnings([&] { QVERIFY(!FilesOf(memo)->save(path)); });
      }
      QCOMPARE(warnings, QStringList(CannotSave(path, Reason(EFBIG))));
      QVERIFY(ReadAll(path) == old);
      QCOMPARE(FilesIn(dir), QStringList(QStringLiteral("ausgabe.txt")));
      QCOMPARE(saved.count(), 0);
    }
  }

  // A stream key whose save failed is still at stake.
  void failedSaveOfTheStreamKeyStillAsksOnClose() {
    QTemporaryDir dir;
    const QString path = Write(dir, "schluessel.txt", "alt");
    Windows w;
    MainWindow& f = *w.main_window;
    EncodeWithAStreamKey(f);
    {
      const FileSizeLimit limit(8);
      QCOMPARE(AnswerWarnings([&] { QVERIFY(!FilesOf(f.Memo4)->save(path)); }),
               QStringList(CannotSave(path, Reason(EFBIG))));
    }
    QCOMPARE(ReadAll(path), QByteArray("alt"));
    const QStringList asked = AnswerQuestions(false, [&] { f.close(); });
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked[0].endsWith(QStringLiteral("Trotzdem schließen?")),
             qPrintable(asked[0]));
    QVERIFY(f.isVisible());
  }

  void ctrlOAndCtrlSGoThroughTheFileDialogs() {
    QTemporaryDir dir;
    const QString source = Write(dir, "schluessel.txt", kGreetingBom);
    const QString target = dir.filePath("kopie.txt");
    Windows w;
    vcl::Memo* memo = w.main_window->Memo4;
    memo->setFocus();
    QCOMPARE(AnswerFileDialog(
                 source,
                 [&] { QTest::keyClick(memo, Qt::Key_O, Qt::ControlModifier); })
                 .title,
             QStringLiteral("Datei öffnen"));
    QCOMPARE(memo->unicodeText(), kGreeting);
    // What the window manager does once the dialog is gone.
    QApplication::setActiveWindow(w.main_window.get());
    QTRY_COMPARE(QApplication::focusWidget(), memo);
    QCOMPARE(AnswerFileDialog(
                 target,
                 [&] { QTest::keyClick(memo, Qt::Key_S, Qt::ControlModifier); })
                 .title,
             QStringLiteral("Speichern unter"));
    QCOMPARE(ReadAll(target), kGreetingUtf8);
  }

  // Strg+S saves the memo with the focus, the output when no memo has it;
  // the save dialog proposes a ".txt" name for the memo, both dialogs offer
  // text files and all files and start in the folder last used.
  void dialogsOfferTextFilesAndStartInTheFolderLastUsed() {
    QTemporaryDir dir;
    Windows w;
    MainWindow& f = *w.main_window;
    f.Memo2->setUnicodeText(QStringLiteral("GEHEIM"));
    f.Memo1->setUnicodeText(kGreeting);
    const QStringList filters = {QStringLiteral("Textdateien (*.txt)"),
                                 QStringLiteral("Alle Dateien (*)")};
    const QString output = dir.filePath("ausgabe");
    f.BitBtn1->setFocus();
    const DialogSeen from_button = AnswerFileDialog(output, [&] {
      QTest::keyClick(f.BitBtn1, Qt::Key_S, Qt::ControlModifier);
    });
    QCOMPARE(from_button.title, QStringLiteral("Speichern unter"));
    QCOMPARE(from_button.proposed_name, QStringLiteral("Ausgabetext.txt"));
    QCOMPARE(from_button.filters, filters);
    QCOMPARE(ReadAll(output), QByteArray("GEHEIM"));

    QApplication::setActiveWindow(&f);
    f.Memo1->setFocus();
    const QString input = dir.filePath("eingabe.txt");
    const DialogSeen from_input = AnswerFileDialog(input, [&] {
      QTest::keyClick(f.Memo1, Qt::Key_S, Qt::ControlModifier);
    });
    QCOMPARE(from_input.proposed_name, QStringLiteral("Eingabetext.txt"));
    QCOMPARE(from_input.folder, dir.path());
    QCOMPARE(ReadAll(input), kGreetingUtf8);

    // The file saved without ".txt" is found under "Alle Dateien".
    QApplication::setActiveWindow(&f);
    f.Memo4->setFocus();
    const DialogSeen opened = AnswerFileDialog(output, [&] {
      QTest::keyClick(f.Memo4, Qt::Key_O, Qt::ControlModifier);
    });
    QCOMPARE(opened.title, QStringLiteral("Datei öffnen"));
    QCOMPARE(opened.filters, filters);
    QCOMPARE(opened.folder, dir.path());
    QCOMPARE(f.Memo4->unicodeText(), QStringLiteral("GEHEIM"));
  }

  void droppedFileLoads() {
    QTemporaryDir dir;
    const QString path = Write(dir, "abgelegt.txt", kGreetingCp1252);
    Windows w;
    vcl::Memo* memo = w.main_window->Memo2;
    Drop(memo, {QUrl::fromLocalFile(path)});
    QTRY_COMPARE(memo->unicodeText(), kGreeting);
  }

  // One file is loaded, the first; a warning names it and those left.
  void severalDroppedFilesLoadTheFirstAndSaySo() {
    QTemporaryDir dir;
    QList<QUrl> urls;
    QStringList paths;
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"}) {
      paths << Write(dir, name, QByteArray(name));
      urls << QUrl::fromLocalFile(paths.back());
    }
    struct Case {
      int files;
      QString others;
    };
    const Case cases[] = {
        {2, QStringLiteral("„%1“").arg(paths[1])},
        {5, QStringLiteral("„%1“, „%2“, „%3“ und eine weitere")
                .arg(paths[1], paths[2], paths[3])},
    };
    for (const Case& c : cases) {
      Windows w;
      vcl::Memo* memo = w.main_window->Memo1;
      const QStringList warnings = AnswerWarnings([&] {
        Drop(memo, urls.mid(0, c.files));
        QTRY_COMPARE(memo->unicodeText(), QStringLiteral("a.txt"));
      });
      QCOMPARE(warnings,
               QStringList(
                   QStringLiteral("Achtung: Es lässt sich nur eine Datei auf "
                                  "einmal laden. Geladen wird „%1“, nicht "
                                  "geladen: %2.")
                       .arg(paths[0], c.others)));
    }
  }

  void resultsCopyWithoutTheBlockBlanks() {
    Windows w;
    MainWindow& f = *w.main_window;
    ExpectNoWarning([&] {
      QVERIFY(Click(f.BitBtn1));
      QVERIFY(Click(f.BitBtn2));
      QVERIFY(Click(f.BitBtn6));
      QVERIFY(Click(f.Button1));
      QVERIFY(Click(f.BitBtn14));
      QVERIFY(Click(f.BitBtn12));
    });
    QVERIFY(f.Memo2->unicodeText().contains(u' '));
    QVERIFY(f.Memo4->unicodeText().contains(u' '));
    FilesOf(f.Memo2)->copyWithoutBlanksAction()->trigger();
    QCOMPARE(QApplication::clipboard()->text(),
             QString::fromLatin1(f.texts().OutputText));
    FilesOf(f.Memo4)->copyWithoutBlanksAction()->trigger();
    QCOMPARE(QApplication::clipboard()->text(),
             QString::fromLatin1(f.texts().KeyText));
    // A selection is copied alone: "ABCDE FG" gives "ABCDEFG".
    QTextCursor cursor = f.Memo2->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(8, QTextCursor::KeepAnchor);
    f.Memo2->setTextCursor(cursor);
    FilesOf(f.Memo2)->copyWithoutBlanksAction()->trigger();
    QCOMPARE(QApplication::clipboard()->text(),
             QString::fromLatin1(f.texts().OutputText.substr(0, 7)));
  }

  void germanLocaleGivesGermanMenusAndLeavesOurTextsAlone() {
    Windows w;
    std::unique_ptr<QMenu> english(
        FilesOf(w.main_window->Memo2)->createContextMenu());
    QTranslator* german =
        vcl::InstallQtTranslations(QLocale(QLocale::German, QLocale::Germany));
    QVERIFY2(german != nullptr, "qtbase_de.qm not installed");
    std::unique_ptr<QMenu> menu(
        FilesOf(w.main_window->Memo2)->createContextMenu());
    const QStringList texts = ActionTexts(menu.get());
    QCoreApplication::removeTranslator(german);
    delete german;
    QVERIFY2(texts.contains(QStringLiteral("&Kopieren")),
             qPrintable(texts.join(u'|')));
    QVERIFY(!texts.contains(QStringLiteral("&Copy")));
    QVERIFY(ActionTexts(english.get()).contains(QStringLiteral("&Copy")));
    // Our own entries read the same in both.
    QCOMPARE(
        texts.mid(texts.size() - 3),
        ActionTexts(english.get()).mid(ActionTexts(english.get()).size() - 3));
  }
};

QTEST_MAIN(MemoFilesTest)
#include "memo_files_test.moc"
