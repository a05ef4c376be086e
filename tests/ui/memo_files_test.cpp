// Text files in the four memos of the main window: open and save from the
// context menu, the keyboard and the standard dialogs, dropping a file,
// copying a result without the block blanks, and Qt's German texts.
#include "ui/widgets/memo_files.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <functional>
#include <string>

#include "core/text_encoding.h"
#include "ui/widgets/memo.h"
#include "ui/widgets/translations.h"
#include "window_test_support.h"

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

// Runs `action`; the file dialog that opens meanwhile is answered with
// `path`. Returns the dialog's window title, and fails the test (closing
// whatever box is open) when the answer does not close it.
QString AnswerFileDialog(const QString& path,
                         const std::function<void()>& action) {
  QString title;
  int ticks = 0;
  QTimer timer;
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (dialog != nullptr && title.isEmpty()) {
      title = dialog->windowTitle();
      // Typed into the name field, as a user does; selectFile leaves that
      // field alone while it has the focus.
      auto* name =
          dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      QVERIFY(name != nullptr);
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
  return title;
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
    struct Case {
      QString path;
      QString reason;
    };
    const Case cases[] = {
        {missing, QStringLiteral("Die Datei ist nicht vorhanden.")},
        {folder, QStringLiteral("Das ist ein Ordner, keine Datei.")},
        {huge, QStringLiteral("Sie ist 65 MiB groß; Dateien bis 64 MiB "
                              "lassen sich laden.")},
    };
    Windows w;
    for (vcl::Memo* memo : AllMemos(*w.main_window)) {
      memo->setUnicodeText(QStringLiteral("bleibt"));
      for (const Case& c : cases) {
        const QStringList warnings =
            AnswerWarnings([&] { QVERIFY(!FilesOf(memo)->load(c.path)); });
        QCOMPARE(warnings,
                 QStringList(QStringLiteral("Achtung: Die Datei „%1“ kann "
                                            "nicht geöffnet werden.\n%2")
                                 .arg(c.path, c.reason)));
        QCOMPARE(memo->unicodeText(), QStringLiteral("bleibt"));
      }
    }
  }

  void saveWritesUtf8AndAFailedSaveWarns() {
    QTemporaryDir dir;
    Windows w;
    vcl::Memo* memo = w.main_window->Memo2;
    memo->setUnicodeText(kGreeting);
    const QString path = dir.filePath("ausgabe.txt");
    ExpectNoWarning([&] { QVERIFY(FilesOf(memo)->save(path)); });
    QCOMPARE(ReadAll(path), kGreetingUtf8);

    const QString no_folder = dir.filePath("fehlt/ausgabe.txt");
    QCOMPARE(AnswerWarnings([&] { QVERIFY(!FilesOf(memo)->save(no_folder)); }),
             QStringList(QStringLiteral("Achtung: Die Datei „%1“ kann nicht "
                                        "gespeichert werden.\nDer Ordner ist "
                                        "nicht vorhanden.")
                             .arg(no_folder)));
    QCOMPARE(AnswerWarnings([&] { QVERIFY(!FilesOf(memo)->save(dir.path())); }),
             QStringList(QStringLiteral("Achtung: Die Datei „%1“ kann nicht "
                                        "gespeichert werden.\nDas ist ein "
                                        "Ordner, keine Datei.")
                             .arg(dir.path())));
    QCOMPARE(memo->unicodeText(), kGreeting);
    QCOMPARE(ReadAll(path), kGreetingUtf8);
  }

  void ctrlOAndCtrlSGoThroughTheFileDialogs() {
    QTemporaryDir dir;
    const QString source = Write(dir, "schluessel.txt", kGreetingBom);
    const QString target = dir.filePath("kopie.txt");
    Windows w;
    vcl::Memo* memo = w.main_window->Memo4;
    memo->setFocus();
    QCOMPARE(
        AnswerFileDialog(
            source,
            [&] { QTest::keyClick(memo, Qt::Key_O, Qt::ControlModifier); }),
        QStringLiteral("Datei öffnen"));
    QCOMPARE(memo->unicodeText(), kGreeting);
    // What the window manager does once the dialog is gone.
    QApplication::setActiveWindow(w.main_window.get());
    QTRY_COMPARE(QApplication::focusWidget(), memo);
    QCOMPARE(
        AnswerFileDialog(
            target,
            [&] { QTest::keyClick(memo, Qt::Key_S, Qt::ControlModifier); }),
        QStringLiteral("Speichern unter"));
    QCOMPARE(ReadAll(target), kGreetingUtf8);
  }

  void droppedFileLoads() {
    QTemporaryDir dir;
    const QString path = Write(dir, "abgelegt.txt", kGreetingCp1252);
    Windows w;
    vcl::Memo* memo = w.main_window->Memo2;
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPointF at(20, 20);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(memo->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(memo->viewport(), &drop);
    QVERIFY(drop.isAccepted());
    QTRY_COMPARE(memo->unicodeText(), kGreeting);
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
