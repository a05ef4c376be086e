// The stream key of an encoding is the only way back to the plain text:
// closing the window, "&Alles Wiederholen" and a new key step ask before
// they throw away a key that is neither saved nor on the clipboard, and ask
// no more once it is.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "ui/widgets/memo_files.h"
#include "window_test_support.h"

using testing_ui::AnswerQuestions;
using testing_ui::Choose;
using testing_ui::Click;
using testing_ui::ExpectNoWarning;
using testing_ui::Paste;
using testing_ui::Windows;

namespace {

const QString kPlain = QStringLiteral("Treffpunkt um sieben Uhr am Südtor");

QString Question(const char* step) {
  return QStringLiteral(
             "Achtung: Der Schlüssel der Stromchiffre im Feld „Aktueller "
             "Gesamtschlüssel“ ist weder gespeichert noch in der "
             "Zwischenablage: ohne ihn "
             "lässt sich der Geheimtext nie mehr entschlüsseln. Trotzdem ") +
         QString::fromUtf8(step) + QStringLiteral("?");
}

// The steps that throw the key away.
enum Step { kCloseButton, kCloseBox, kReset, kNewKey };

// Clean, blocks, key and cipher run with the given key mode and direction;
// returns the key memo's text.
QString Run(MainWindow& f, int key_mode, int direction, bool encode = true) {
  [&] {
    QVERIFY(Choose(f.RadioGroup1, key_mode));
    QVERIFY(Choose(f.RadioGroup2, direction));
    Paste(f.Memo1, kPlain);
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn1)); });
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn2)); });
    if (key_mode == 2 && direction == 1) {
      Paste(f.Memo4, QString(30, u'K'));
    }
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn6)); });
    if (encode) ExpectNoWarning([&] { QVERIFY(Click(f.Button1)); });
  }();
  return f.Memo4->unicodeText();
}

// Takes the step as the user does. The key step has no enabled way back
// while a run stands (only "&Alles Wiederholen" opens it again, and that
// empties the key memo), so its button is enabled here as any later way
// to it would.
void Take(MainWindow& f, Step step) {
  switch (step) {
    case kCloseButton:
      QVERIFY(Click(f.BitBtn4));
      break;
    case kCloseBox:
      f.close();  // what the window's close box does
      break;
    case kReset:
      QVERIFY(Click(f.BitBtn3));
      break;
    case kNewKey:
      f.BitBtn6->setEnabled(true);
      QVERIFY(Click(f.BitBtn6));
      break;
  }
}

// Whether the step went through (answered "Ja" or not asked).
bool TookPlace(MainWindow& f, Step step, const QString& key_before) {
  switch (step) {
    case kCloseButton:
    case kCloseBox:
      return !f.isVisible();
    case kReset:
      return f.Memo4->unicodeText().isEmpty();
    case kNewKey:
      return f.Memo4->unicodeText() != key_before;
  }
  return false;
}

const char* QuestionOf(Step step) {
  switch (step) {
    case kCloseButton:
    case kCloseBox:
      return "schließen";
    case kReset:
      return "alles wiederholen";
    case kNewKey:
      return "einen neuen Schlüssel bilden";
  }
  return "";
}

// Saves the key memo with Strg+S, the file dialog answered with `path`.
void SaveKeyMemo(MainWindow& f, const QString& path) {
  QTimer timer;
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
    auto* dialog =
        qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (name != nullptr) name->setText(path);
    QMetaObject::invokeMethod(dialog, "accept");
  });
  timer.start();
  f.Memo4->setFocus();
  QTest::keyClick(f.Memo4, Qt::Key_S, Qt::ControlModifier);
  timer.stop();
}

}  // namespace

class StreamKeyQuestionTest : public QObject {
  Q_OBJECT

 private slots:
  void eachStepAsksAndTheAnswerDecides_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("yes");
    const char* names[] = {"S&chließen", "close box", "Alles Wiederholen",
                           "new key step"};
    for (int step = kCloseButton; step <= kNewKey; ++step) {
      for (bool yes : {true, false}) {
        QTest::addRow("%s, %s", names[step], yes ? "Ja" : "Nein")
            << step << yes;
      }
    }
  }

  void eachStepAsksAndTheAnswerDecides() {
    QFETCH(int, step);
    QFETCH(bool, yes);
    const auto s = static_cast<Step>(step);
    Windows w;
    MainWindow& f = *w.main_window;
    const QString key = Run(f, 2, 0);
    QCOMPARE(key.size(), 30);  // the cleaned text's length
    const QString output = f.Memo2->unicodeText();

    QCOMPARE(AnswerQuestions(yes, [&] { Take(f, s); }),
             QStringList{Question(QuestionOf(s))});
    QCOMPARE(TookPlace(f, s, key), yes);
    if (!yes) {
      // "Nein" leaves the run as it stood.
      QVERIFY(f.isVisible());
      QCOMPARE(f.Memo4->unicodeText(), key);
      QCOMPARE(f.Memo2->unicodeText(), output);
      QVERIFY(f.GroupBox6->isEnabled());
      QVERIFY(!f.BitBtn1->isEnabled());
      // The key is still at stake: the next step asks again.
      QCOMPARE(AnswerQuestions(true, [&] { QVERIFY(Click(f.BitBtn3)); }),
               QStringList{Question("alles wiederholen")});
    }
  }

  void escapeAndEnterAnswerNein() {
    for (const int key : {int{Qt::Key_Escape}, int{Qt::Key_Return}}) {
      Windows w;
      MainWindow& f = *w.main_window;
      const QString stream_key = Run(f, 2, 0);
      QStringList asked;
      QTimer timer;
      timer.setInterval(5);
      connect(&timer, &QTimer::timeout, &timer, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (box == nullptr || !box->isVisible()) return;
        asked << box->windowTitle();
        QTest::keyClick(box, static_cast<Qt::Key>(key));
      });
      timer.start();
      QVERIFY(Click(f.BitBtn3));
      timer.stop();
      QCOMPARE(asked, QStringList{QStringLiteral("Achtung")});
      QCOMPARE(f.Memo4->unicodeText(), stream_key);
    }
  }

  // Saving or copying the whole key ends the question for that key; a
  // part of it does not.
  void keptKeyIsNotAskedFor_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("kept");
    for (const char* how : {"save", "copy", "copy in blocks",
                            "copy without blanks", "copy a part"}) {
      QTest::newRow(how) << QString::fromUtf8(how)
                         << (QByteArray(how) != "copy a part");
    }
  }

  void keptKeyIsNotAskedFor() {
    QFETCH(QString, how);
    QFETCH(bool, kept);
    QTemporaryDir dir;
    Windows w;
    MainWindow& f = *w.main_window;
    const QString key = Run(f, 2, 0);
    vcl::Memo* memo = f.Memo4;
    if (how == QStringLiteral("save")) {
      const QString path = dir.filePath(QStringLiteral("schluessel.txt"));
      SaveKeyMemo(f, path);
      QFile file(path);
      QVERIFY(file.open(QIODevice::ReadOnly));
      QCOMPARE(QString::fromUtf8(file.readAll()), key);
    } else if (how == QStringLiteral("copy without blanks")) {
      QVERIFY(Click(f.BitBtn12));  // the key in blocks of five
      memo->findChild<vcl::MemoFiles*>()->copyWithoutBlanksAction()->trigger();
      QCOMPARE(QApplication::clipboard()->text(), key);
    } else {
      if (how == QStringLiteral("copy in blocks")) QVERIFY(Click(f.BitBtn12));
      memo->setFocus();
      QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
      if (how == QStringLiteral("copy a part")) {
        QTest::keyClick(memo, Qt::Key_Left, Qt::ShiftModifier);
      }
      QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
    }
    const QStringList asked =
        AnswerQuestions(false, [&] { QVERIFY(Click(f.BitBtn3)); });
    QCOMPARE(asked,
             kept ? QStringList() : QStringList{Question("alles wiederholen")});
    if (kept) {
      QVERIFY(f.Memo4->unicodeText().isEmpty());
      ExpectNoWarning([&] { f.close(); });
      QVERIFY(!f.isVisible());
    }
  }

  // A copy keeps the key only while the clipboard holds it: copying the
  // cipher text next leaves the key nowhere, and the question comes back;
  // copying the key again ends it once more.
  void aCopyCountsWhileTheClipboardHoldsIt() {
    Windows w;
    MainWindow& f = *w.main_window;
    Run(f, 2, 0);
    auto copy_all = [](vcl::Memo* memo) {
      memo->setFocus();
      QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
    };
    copy_all(f.Memo4);
    copy_all(f.Memo2);
    QCOMPARE(QApplication::clipboard()->text(), f.Memo2->unicodeText());
    QCOMPARE(AnswerQuestions(false, [&] { QVERIFY(Click(f.BitBtn4)); }),
             QStringList{Question("schließen")});
    QVERIFY(f.isVisible());
    copy_all(f.Memo4);
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn4)); });
    QVERIFY(!f.isVisible());
  }

  // Only the stream key of a cipher text already made is at stake.
  void otherRunsCloseWithoutAQuestion_data() {
    QTest::addColumn<int>("key_mode");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("encode");
    QTest::newRow("stream key built, nothing encoded yet") << 2 << 0 << false;
    QTest::newRow("stream key brought back to decode") << 2 << 1 << true;
    for (int mode : {0, 1, 3, 4}) {
      QTest::addRow("key mode %d", mode) << mode << 0 << true;
    }
  }

  void otherRunsCloseWithoutAQuestion() {
    QFETCH(int, key_mode);
    QFETCH(int, direction);
    QFETCH(bool, encode);
    Windows w;
    MainWindow& f = *w.main_window;
    f.RadioGroup5->setItemIndex(1);
    Run(f, key_mode, direction, encode);
    // The run's own warnings (a branch the settings lack) are not the
    // question; none of them is a question box.
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn3)); });
    ExpectNoWarning([&] { f.close(); });
    QVERIFY(!f.isVisible());
  }

  // After "Ja" the key is gone; the next run's key is a new question.
  void theNextStreamRunAsksAgain() {
    Windows w;
    MainWindow& f = *w.main_window;
    Run(f, 2, 0);
    QCOMPARE(AnswerQuestions(true, [&] { QVERIFY(Click(f.BitBtn3)); }).size(),
             1);
    ExpectNoWarning([&] { QVERIFY(Click(f.BitBtn3)); });
    Run(f, 2, 0);
    QCOMPARE(AnswerQuestions(true, [&] { f.close(); }),
             QStringList{Question("schließen")});
  }
};

QTEST_MAIN(StreamKeyQuestionTest)
#include "stream_key_question_test.moc"
