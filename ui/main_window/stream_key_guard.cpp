// The stream key of an encoding is drawn at random and shown only in the
// key memo "Aktueller Gesamtschlüssel": without it the cipher text can
// never be decoded again. Closing the window, "&Alles Wiederholen" and a new
// key step therefore ask before they throw away a key that is neither saved
// nor on the clipboard. A copy counts only while the clipboard still holds
// it: copying the cipher text next would otherwise leave the key nowhere.
// Nothing else about these steps changes.
#include <QClipboard>
#include <QGuiApplication>
#include <QStringView>
#include <string_view>

#include "ui/main_window/main_window.h"
#include "ui/widgets/memo_files.h"
#include "ui/widgets/warning_box.h"

namespace {

// Whether `text` holds exactly the letters of `key`, whatever blanks and
// line breaks stand between them (the memo may show the key in blocks of
// five, and copying without blanks drops them).
bool HoldsKey(QStringView text, std::string_view key) {
  size_t k = 0;
  for (const QChar c : text) {
    if (c == u' ' || c == u'\n' || c == u'\r' || c == u'\t') continue;
    if (k >= key.size() || c.unicode() != static_cast<unsigned char>(key[k])) {
      return false;
    }
    ++k;
  }
  return k == key.size();
}

QString Question(const QString& step) {
  return QStringLiteral(
             "Der Schlüssel der Stromchiffre im Feld „Aktueller "
             "Gesamtschlüssel“ ist weder gespeichert noch in der "
             "Zwischenablage: ohne ihn "
             "lässt sich der Geheimtext nie mehr entschlüsseln. Trotzdem ") +
         step + QStringLiteral("?");
}

}  // namespace

bool MainWindow::MayDropStreamKey(StreamKeyStep step) {
  if (!stream_key_unkept_ || !stream_cipher_made_) return true;
  // Asked at the moment of the step: what the clipboard holds now, not
  // what it held once.
  if (HoldsKey(QGuiApplication::clipboard()->text(), texts_.KeyText)) {
    return true;
  }
  switch (step) {
    case StreamKeyStep::kClose:
      return vcl::AskYesNo(this, Question(QStringLiteral("schließen")));
    case StreamKeyStep::kReset:
      return vcl::AskYesNo(this, Question(QStringLiteral("alles wiederholen")));
    case StreamKeyStep::kNewKey:
      return vcl::AskYesNo(
          this, Question(QStringLiteral("einen neuen Schlüssel bilden")));
  }
  return true;
}

void MainWindow::StreamKeyBuilt(bool drawn_for_encoding) {
  stream_key_unkept_ = drawn_for_encoding;
  stream_cipher_made_ = false;
}

void MainWindow::StreamCipherMade() {
  if (stream_key_unkept_) stream_cipher_made_ = true;
}

void MainWindow::StreamKeyDropped() {
  stream_key_unkept_ = false;
  stream_cipher_made_ = false;
}

void MainWindow::WatchStreamKey() {
  // "Speichern unter …" (Strg+S) of the key memo, while it shows the key.
  if (auto* files = Memo4->findChild<vcl::MemoFiles*>()) {
    connect(files, &vcl::MemoFiles::saved, this, [this] {
      if (stream_key_unkept_ &&
          HoldsKey(Memo4->unicodeText(), texts_.KeyText)) {
        stream_key_unkept_ = false;
      }
    });
  }
}
