// The main window's side of the cryptanalysis: the texts it offers to the
// analysis window, the way to open that window before any run, and the
// keyword that comes back.
#include <QAction>
#include <QKeySequence>
#include <QShortcut>

#include "core/analysis/variant_settings.h"
#include "ui/main_window/main_window.h"
#include "ui/widgets/memo_files.h"

namespace {

// Ctrl+G, "Geheimtext analysieren": text edits leave it unused.
const QKeySequence kAnalyseShortcut(Qt::CTRL | Qt::Key_G);

}  // namespace

void MainWindow::WireAnalysisRequests() {
  // A user who received a cipher text pastes it into the input field and
  // breaks it from there, before any run has opened the tests panel.
  auto* shortcut = new QShortcut(kAnalyseShortcut, this);
  shortcut->setObjectName(QStringLiteral("AnalyseShortcut"));
  connect(shortcut, &QShortcut::activated, this, [this] {
    emit analysisRequested(AnalysisPage::kKeySearch,
                           AnalysisSource::kInputField);
  });
  Memo1->setToolTip(QStringLiteral(
      "Geheimtext erhalten? Hier einfügen und mit Strg+G analysieren."));
  // Also in the input field's context menu, beside opening a file.
  auto* analyse = new QAction(QStringLiteral("Geheimtext analysieren …"), this);
  analyse->setObjectName(QStringLiteral("AnalyseAction"));
  analyse->setShortcut(kAnalyseShortcut);
  // The window's shortcut above does the work; the menu only shows it.
  analyse->setShortcutContext(Qt::WidgetShortcut);
  connect(analyse, &QAction::triggered, this, [this] {
    emit analysisRequested(AnalysisPage::kKeySearch,
                           AnalysisSource::kInputField);
  });
  if (auto* files = Memo1->findChild<vcl::MemoFiles*>()) {
    files->addMenuAction(analyse);
  }
}

std::pair<std::string, QString> MainWindow::AnalysisText(
    AnalysisSource source) const {
  if (source == AnalysisSource::kInputField) {
    return {Memo1->ansiText(), QStringLiteral("Eingabefeld")};
  }
  switch (RadioGroup4->itemIndex()) {
    case 1:
      return {texts_.KeyText, QStringLiteral("Keytext")};
    case 2:
      return {texts_.OutputText, QStringLiteral("Ausgabetext")};
    default:
      return {texts_.InputText, QStringLiteral("Eingabetext")};
  }
}

QString MainWindow::TakeFoundKeyword(const KeywordHandOver& hand_over) {
  if (hand_over.key_mode == core::kRunningKey) {
    return TakeFoundRunningKey(hand_over);
  }
  const bool auto_key = hand_over.key_mode == core::kClassicAutoKey;
  const bool extended = hand_over.key_mode == core::kExtendedAutoKey;
  // The key repeater decodes from the keyword's insert position.
  core::KeySettings settings = core::analysis::DecodingSettings(
      hand_over.variant, hand_over.keyword,
      auto_key ? 1 : hand_over.insert_position);
  // The classic auto-key decodes with the same settings in its own mode,
  // the primer as keyword; the extended auto-key with its insert position
  // and blender letter.
  if (auto_key || extended) settings.KeyMode = hand_over.key_mode;
  if (extended) settings.BlenderLetter = hand_over.blender_letter;
  // Each change runs the group's own handler, as a click would.
  RadioGroup1->setItemIndex(static_cast<int>(settings.KeyMode));
  RadioGroup2->setItemIndex(static_cast<int>(settings.Direction));
  RadioGroup3->setItemIndex(static_cast<int>(settings.Procedure));
  RadioGroup5->setItemIndex(static_cast<int>(settings.KeywordUsage));
  RadioGroup6->setItemIndex(static_cast<int>(settings.MatrixEntry));
  UpDown1->setPosition(settings.InsertPosition);
  InsertPositionStepped(false);
  if (settings.BlenderLetter.size() == 1) {
    UpDown2->setPosition(static_cast<unsigned char>(settings.BlenderLetter[0]));
    BlenderLetterStepped(false);
  }
  // Set whole, like a preset from the list: the filter for typed
  // characters would drop a J (and the extended auto-key's "?"), and a
  // found key may well hold one.
  ComboBox1->setAnsiText(settings.Keyword);
  Edit3->setText(QString::fromLatin1(settings.Keyword.c_str()));

  const QString keyword = QString::fromLatin1(hand_over.keyword.c_str());
  const QString variant =
      QString::fromUtf8(core::analysis::VariantSettingsText(hand_over.variant));
  QString taken;
  if (auto_key) {
    taken = QStringLiteral(
                "Primer „%1“ übernommen: Auto-Key - Klassisch, Decode, %2.")
                .arg(keyword, variant);
  } else if (extended) {
    taken =
        QStringLiteral(
            "Keyword „%1“ (nicht bestimmbar) übernommen: Auto-Key - "
            "Erweitert ab Position %2, Blender %3, Decode, %4.")
            .arg(keyword)
            .arg(settings.InsertPosition)
            .arg(QString::fromLatin1(settings.BlenderLetter.c_str()), variant);
  } else {
    taken = QStringLiteral(
                "Keyword „%1“ übernommen: Key-Repeater ab Position %2, "
                "Decode, %3.")
                .arg(keyword)
                .arg(settings.InsertPosition)
                .arg(variant);
  }
  return taken + HandOverSteps(hand_over);
}

// The running key: its mode, Decode, the procedure, and the recovered key
// text in the running-key memo (the mode's branches take no keyword).
QString MainWindow::TakeFoundRunningKey(const KeywordHandOver& hand_over) {
  using core::analysis::Variant;
  constexpr int kDecode = 1;
  constexpr int kStandardEntry = 0;
  RadioGroup1->setItemIndex(static_cast<int>(core::kRunningKey));
  RadioGroup2->setItemIndex(kDecode);
  RadioGroup3->setItemIndex(hand_over.variant == Variant::kBeaufort ? 1 : 0);
  RadioGroup6->setItemIndex(kStandardEntry);
  Memo3->setAnsiText(hand_over.running_key_text);
  Memo3->moveCursor(QTextCursor::Start);
  const QString taken =
      QStringLiteral(
          "Schlüsseltext übernommen (im Feld für den Running-Key): "
          "Running-Key, Decode, %1.")
          .arg(QString::fromUtf8(
              core::analysis::VariantSettingsText(hand_over.variant)));
  return taken + HandOverSteps(hand_over);
}

// What the user does next in the main window, after the settings are set.
QString MainWindow::HandOverSteps(const KeywordHandOver& hand_over) {
  const QString steps = QStringLiteral(
      "„Text bereinigen“, „Fünfer Blöcke generieren“, „Alle Eingaben "
      "gültig???“ und „Entschlüsseln“.");
  // "Text bereinigen" is open only before a run is prepared; during a run
  // the input field belongs to it until "Eingabetext löschen" (while only
  // cleaned) or "&Alles Wiederholen" (once the key is built) frees it.
  if (!BitBtn1->isEnabled()) {
    const QString text =
        hand_over.cipher_text.empty()
            ? QStringLiteral("den Geheimtext ins Eingabefeld")
            : QStringLiteral(
                  "hier noch einmal „Schlüssel übernehmen“ (bringt "
                  "den Geheimtext ins Eingabefeld)");
    const QString free_input = BitBtn11->isEnabled()
                                   ? QStringLiteral("„Eingabetext löschen“")
                                   : QStringLiteral("„Alles Wiederholen“");
    return QStringLiteral(" Im Hauptfenster zuerst ") + free_input +
           QStringLiteral(", dann ") + text +
           QStringLiteral(" und weiter mit ") + steps;
  }
  if (!hand_over.cipher_text.empty()) {
    Memo1->setAnsiText(hand_over.cipher_text);
    Memo1->moveCursor(QTextCursor::Start);
    return QStringLiteral(
               " Der Geheimtext steht im Eingabefeld. Im "
               "Hauptfenster weiter mit ") +
           steps;
  }
  if (hand_over.text_in_input_field) {
    return QStringLiteral(" Im Hauptfenster weiter mit ") + steps;
  }
  return QStringLiteral(
             " Im Hauptfenster den Geheimtext ins Eingabefeld, dann "
             "weiter mit ") +
         steps;
}
