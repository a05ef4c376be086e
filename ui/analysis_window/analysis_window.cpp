// The analysis window itself: its controls and charts, the text it
// analyses, the work on the worker thread and the page each outcome goes
// to. The pages show their figures in test_pages.cpp (Kasiski, Friedman,
// Kappa), key_search_page.cpp (the periodic key), key_mode_results.cpp
// ("Schlüsselart") and probable_word.cpp.
#include "ui/analysis_window/analysis_window.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QLineEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabBar>
#include <algorithm>
#include <string_view>
#include <utility>

#include "core/cipher_letters.h"
#include "core/text_cleaning.h"
#include "ui/analysis_window/analysis_window_layout.h"
#include "ui/widgets/accessibility.h"
#include "ui/widgets/cp1252.h"
#include "ui/widgets/layout_table.h"
#include "ui/widgets/look.h"

namespace analysis = core::analysis;

namespace {

// The progress bar shows up only for work that takes longer than a blink.
constexpr int kProgressDelayMs = 150;
// ShowProgress is called at this interval but shows nothing until kProgressDelayMs has passed, so
// a search that ends within 150 ms never shows the bar.
constexpr int kProgressTickMs = 50;

const QString kNoText = QStringLiteral(
    "Kein Text: Geheimtext oben einfügen und „Analysieren“ drücken, oder "
    "„Bezugstext holen“ bzw. „Eingabefeld holen“.");

// Both ends are included: 2 to 40 gives 39 names.
QStringList NumberNames(int first, int last) {
  QStringList names;
  for (int i = first; i <= last; ++i) names << QString::number(i);
  return names;
}

}  // namespace

AnalysisWindow::AnalysisWindow() {
  setObjectName(QStringLiteral("Form3"));
  SetUpLook(QStringLiteral("Kryptoanalyse"), vcl::color::kNavy);
  resize(1106, 743);
  move(300, 90);

  // Has to come first, as FormCreate and WireHandlers both work on the controls made from the
  // table.
  vcl::BuildFromTable(this, AnalysisWindowControls());
  FormCreate();
  // A small screen, or a projector at double size, scrolls the content
  // above the bottom bar.
  MakeScrollable(findChild<QWidget*>(QStringLiteral("Panel0")),
                 findChild<QWidget*>(QStringLiteral("Panel9")));

  // Connected after FormCreate, so that filling ComboBox1 and setting its index there does not
  // start KeyModeChosen.
  WireHandlers();
  progress_timer_.setInterval(kProgressTickMs);
  connect(&progress_timer_, &QTimer::timeout, this,
          &AnalysisWindow::ShowProgress);
}

AnalysisWindow::~AnalysisWindow() = default;

void AnalysisWindow::WireHandlers() {
  vcl::ConnectEach(this, &QAbstractButton::clicked,
                   {{BitBtn1, &AnalysisWindow::AnalyseOwnTextClicked},
                    {BitBtn2, &AnalysisWindow::FetchReferenceTextClicked},
                    {BitBtn3, &AnalysisWindow::FetchInputFieldClicked},
                    {BitBtn5, &AnalysisWindow::CancelClicked},
                    {BitBtn6, &AnalysisWindow::HandKeyOverClicked},
                    {BitBtn7, &AnalysisWindow::SearchProbableWordClicked},
                    {BitBtn8, &AnalysisWindow::FixHitClicked}});
  connect(ComboBox1, &QComboBox::currentIndexChanged, this,
          &AnalysisWindow::KeyModeChosen);
  connect(CheckBox1, &QCheckBox::toggled, this, &AnalysisWindow::LayoutToggled);
  vcl::ConnectEach(this, &vcl::RadioGroup::changed,
                   {{RadioGroup1, &AnalysisWindow::LanguageChosen},
                    {RadioGroup2, &AnalysisWindow::VariantChosen}});
  vcl::ConnectEach<void(bool)>(this, &vcl::UpDown::clicked,
                               {{UpDown1, &AnalysisWindow::KeyLengthStepped},
                                {UpDown2, &AnalysisWindow::ColumnStepped},
                                {UpDown3, &AnalysisWindow::KeyLetterStepped}});
}

void AnalysisWindow::FormCreate() {
  // Values the program writes are read, not typed.
  for (vcl::Edit* edit : {Edit1, Edit2, Edit3, Edit4}) edit->setReadOnly(true);
  Memo2->setReadOnly(true);
  Memo3->setReadOnly(true);
  // With automatic sizing off the label keeps the fixed area set below, and longer messages wrap
  // inside it.
  Label17->setAutoSize(false);
  Label17->setWordWrap(true);
  Label17->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label17->resize(280, 104);
  // "automatisch erkennen" and the items of "Key-Verwendung", picked from
  // the list only.
  QStringList modes{QStringLiteral("automatisch erkennen")};
  // Item 0 is the recognition, so a mode stands at 1 plus its position in KeyModes().
  // OpenKeySearchExercise computes the item as 1 plus the enum value, so the rows must keep the
  // order of the enum.
  for (const core::KeyModeRow& row : core::KeyModes()) {
    modes << QString::fromUtf8(row.name);
  }
  ComboBox1->addItems(modes);
  ComboBox1->lineEdit()->setReadOnly(true);
  ComboBox1->setCurrentIndex(0);
  ComboBox1->setToolTip(QStringLiteral(
      "Wie der Schlüssel entstand: automatisch erkennen, oder eine "
      "Schlüsselart wie unter „Key-Verwendung“ angreifen."));
  Edit5->setToolTip(QStringLiteral(
      "Ein Wort, das im Klartext oder im Schlüsseltext stehen dürfte; "
      "„Wort suchen“ zeigt für jede Stelle, was der andere Strom dort "
      "liest."));
  GroupBox7->hide();
  PageControl1->tabBar()->setAccessibleName(
      QStringLiteral("Seiten der Analyse"));
  ProgressBar1->hide();

  // Starts at key length 2, as 1 divides every distance and would tell nothing. The first bar
  // therefore stands for 2, unlike in the charts below that start at 1.
  DivisorChart = std::make_unique<BarChart>(
      GroupBox2, QStringLiteral("DivisorBars"), NumberNames(2, 40),
      BarChart::Geometry{.left = 14,
                         .baseline = 362,
                         .pitch = 14,
                         .bar_width = 10,
                         .max_height = 320,
                         .label_width = 13},
      QStringLiteral("Schlüssellänge %1: %2 Abstände"));
  IndexChart = std::make_unique<BarChart>(
      GroupBox3, QStringLiteral("IndexBars"),
      QStringList{QStringLiteral("Text"), QStringLiteral("Deutsch"),
                  QStringLiteral("Englisch"), QStringLiteral("Zufall")},
      BarChart::Geometry{.left = 36,
                         .baseline = 372,
                         .pitch = 72,
                         .bar_width = 40,
                         .max_height = 180,
                         .label_width = 62},
      QStringLiteral("Koinzidenzindex %1: %2"));
  ColumnIndexChart = std::make_unique<BarChart>(
      GroupBox4, QStringLiteral("ColumnIndexBars"), NumberNames(1, 40),
      BarChart::Geometry{.left = 14,
                         .baseline = 362,
                         .pitch = 15,
                         .bar_width = 10,
                         .max_height = 320,
                         .label_width = 14},
      QStringLiteral("Schlüssellänge %1: mittlerer Index %2"));
  KappaChart = std::make_unique<BarChart>(
      GroupBox5, QStringLiteral("KappaBars"), NumberNames(1, 60),
      BarChart::Geometry{.left = 14,
                         .baseline = 362,
                         .pitch = 15,
                         .bar_width = 10,
                         .max_height = 320,
                         .label_width = 14},
      QStringLiteral("Verschiebung %1: Koinzidenzrate %2"));
  QStringList letters;
  for (char c = 'A'; c <= 'Z'; ++c) letters << QString(QChar(c));
  LetterChart = std::make_unique<BarChart>(
      GroupBox6, QStringLiteral("LetterBars"), letters,
      BarChart::Geometry{.left = 14,
                         .baseline = 246,
                         .pitch = 16,
                         .bar_width = 10,
                         .max_height = 150,
                         .label_width = 15,
                         .heads = true},
      QStringLiteral("Buchstabe %1 in der Spalte: %2 Prozent"));
  // Beside the bars, under its caption StaticText24.
  KeyRows = new KeyRowsView(GroupBox6);
  KeyRows->setObjectName(QStringLiteral("KeyRows"));
  KeyRows->setGeometry(436, 60, 293, 196);
  KeyRows->setAccessibleName(
      QStringLiteral("Geheimtext in Zeilen der Schlüssellänge"));
  KeyRows->setToolTip(QStringLiteral(
      "Der Geheimtext in Zeilen der Schlüssellänge: jede Spalte steht unter "
      "einem Schlüsselbuchstaben, darunter klein die Entschlüsselung. Die "
      "gelbe Spalte ist die gewählte; ein anderer Schlüsselbuchstabe "
      "entschlüsselt sie sofort neu."));
  KeyRows->show();
  // Made after the table's controls: read after the key letter it shows.
  QWidget::setTabOrder(UpDown3, KeyRows);
  // Comes last because it clears the charts created above.
  ShowEmpty(kNoText);
}

// ---------------------------------------------------------------- Text

void AnalysisWindow::Open(AnalysisPage page, AnalysisSource source) {
  // The values of AnalysisPage are used as tab indexes, so the enum and the order of the tabs must
  // agree.
  PageControl1->setCurrentIndex(static_cast<int>(page));
  if (QScreen* s = screen()) FitInto(s->availableGeometry());
  show();
  raise();
  activateWindow();
  Fetch(source);
}

void AnalysisWindow::Fetch(AnalysisSource source) {
  // Without a callback from the host there is nothing to fetch, and the text loaded before stays
  // as it is.
  if (!host_.text) return;
  auto [text, name] = host_.text(source);
  // A working text counts by its letters as they stand; the input field is
  // cleaned as "Text bereinigen" cleans it.
  std::string letters = source == AnalysisSource::kReferenceText
                            ? analysis::ExtractLetters(text)
                            : core::CleanText(text);
  // `letters` was made from `text` above, so `text` can be moved away here as the original with
  // its layout.
  Load(std::move(letters), std::move(text), name,
       source == AnalysisSource::kReferenceText ? Origin::kReferenceText
                                                : Origin::kInputField);
}

// Load writes the cleaned letters back into Memo1, so the layout as typed lives on in original_
// and no longer in the field.
void AnalysisWindow::AnalyseOwnTextClicked() {
  std::string text = Memo1->ansiText();
  std::string letters = core::CleanText(text);
  Load(std::move(letters), std::move(text), QStringLiteral("eigener Text"),
       Origin::kOwnField);
}

void AnalysisWindow::FetchReferenceTextClicked() {
  Fetch(AnalysisSource::kReferenceText);
}

void AnalysisWindow::FetchInputFieldClicked() {
  Fetch(AnalysisSource::kInputField);
}

void AnalysisWindow::OpenKeySearchExercise(const KeySearchRequest& request) {
  PageControl1->setCurrentIndex(static_cast<int>(AnalysisPage::kKeySearch));
  if (QScreen* s = screen()) FitInto(s->availableGeometry());
  show();
  raise();
  activateWindow();
  {
    // The periodic key of the chosen variant; the text follows at once.
    const QSignalBlocker block_mode(ComboBox1);
    // Without the blockers, VariantChosen would start a search on the text still held from before,
    // only for Load to cancel it.
    const QSignalBlocker block_variant(RadioGroup2);
    ComboBox1->setCurrentIndex(1 + static_cast<int>(core::kKeyRepeater));
    // chosen_variant() reads items 1, 2 and 3 back as Vigenère, reversed Vigenère and Beaufort, so
    // the variant's values must run from 0 to 2 in that order.
    RadioGroup2->setItemIndex(1 + static_cast<int>(request.variant));
  }
  // A length of 0 would tell Load to leave the choice to the estimate, so it is raised to 1; the
  // upper bound is what UpDown1 can show.
  const int length = std::clamp(request.key_length, 1, UpDown1->max());
  std::string letters = analysis::ExtractLetters(request.cipher);
  std::string original = letters;
  Load(std::move(letters), std::move(original), QStringLiteral("Übungsaufgabe"),
       Origin::kOwnField, length);
  // Must follow Load, which ends any exercise with SetExercise(false).
  SetExercise(true);
}

void AnalysisWindow::SetExercise(bool on) {
  exercise_ = on;
  // The other key modes' attacks would show a key of their own.
  ComboBox1->setEnabled(!on);
}

// The one way a new text enters the window. It replaces the letters and their original, drops
// everything tied to the old text (exercise, chosen length, fixed letters, hits) and then starts a
// full analysis. A key_length of 0 leaves the length to the estimate.
void AnalysisWindow::Load(std::string letters, std::string original,
                          const QString& source_name, Origin origin,
                          int key_length) {
  letters_ = std::move(letters);
  original_ = std::move(original);
  // The layout carries over when the cleaning only dropped characters: its
  // letters are the text's letters A-Z and a-z. Digits become number words
  // and umlauts two letters, which have no place in the text.
  const auto cipher_letters =
      std::count_if(original_.begin(), original_.end(), core::IsCipherLetter);
  // "Ab, c" has three cipher letters and cleans to three, so the layout fits. "Maß" has two but
  // cleans to four, so the letters no longer match their places and the option is switched off.
  const bool layout = static_cast<size_t>(cipher_letters) == letters_.size();
  CheckBox1->setEnabled(layout);
  CheckBox1->setToolTip(
      layout
          ? QStringLiteral("Zeigt den Klartext mit den Leerzeichen, Zeilen, "
                           "Satzzeichen und der Groß- und Kleinschreibung des "
                           "Geheimtexts.")
          : QStringLiteral(
                "Nicht für diesen Text: Beim Bereinigen wurden Ziffern zu "
                "Zahlwörtern oder Umlaute und ß zu zwei Buchstaben, die "
                "im Geheimtext keinen Platz haben."));
  origin_ = origin;
  SetExercise(false);
  chosen_length_ = key_length;
  // With 0 the controls keep the number they show, while chosen_length_ already asks for the
  // estimate.
  if (key_length > 0) {
    UpDown1->setPosition(key_length);
    Edit1->setText(QString::number(key_length));
  }
  // Cleared before Analyse, which copies fixed_plain_ into the request; old hits would otherwise
  // pin letters in the new text.
  fixed_plain_.clear();
  hits_.clear();
  ListBox2->setItems({});
  BitBtn8->setEnabled(false);
  Memo1->setAnsiText(letters_);
  Memo1->moveCursor(QTextCursor::Start);
  Label1->setCaption(source_name);
  Label2->setCaption(QString::number(letters_.size()));
  Analyse(true);
}

void AnalysisWindow::ShowPlain(std::string letters) {
  // Kept as passed in, small letters included, so that LayoutToggled can switch between both
  // displays without a new search.
  plain_shown_ = std::move(letters);
  if (!CheckBox1->isChecked() || !CheckBox1->isEnabled()) {
    Memo2->setAnsiText(plain_shown_);
    return;
  }
  // The text up to the letter after the last one shown; each letter in the
  // case the text has (the running key's small letters for unsure ones
  // give way to it).
  std::string capitals = plain_shown_;
  for (char& c : capitals) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  size_t end = 0;
  // For the original "Ab, cd!" and three plain letters, A, b and c are counted and the loop stops
  // at d, so end is 5 and the layout is taken from "Ab, c". If the letters cover the whole text,
  // no break occurs and closing punctuation is kept.
  for (size_t seen = 0; end < original_.size(); ++end) {
    if (!core::IsCipherLetter(original_[end])) continue;
    if (seen++ == capitals.size()) break;
  }
  Memo2->setAnsiText(
      core::KeepLayout(std::string_view(original_).substr(0, end), capitals));
}

void AnalysisWindow::LayoutToggled() { ShowPlain(plain_shown_); }

// ---------------------------------------------------------------- Work

analysis::Language AnalysisWindow::language() const {
  // Every index other than 1 counts as German, also when no item is selected.
  return RadioGroup1->itemIndex() == 1 ? analysis::Language::kEnglish
                                       : analysis::Language::kGerman;
}

std::optional<analysis::Variant> AnalysisWindow::chosen_variant() const {
  switch (RadioGroup2->itemIndex()) {
    case 1:
      return analysis::Variant::kVigenere;
    case 2:
      return analysis::Variant::kVigenereReversed;
    case 3:
      return analysis::Variant::kBeaufort;
    // Item 0, or no selection, leaves the variant open, and the search then tries all three.
    default:
      return std::nullopt;
  }
}

// Starts a search on letters_ with the current settings. With `with_tests` false the Kasiski,
// Friedman and Kappa pages keep their figures, which is right as long as text and language are
// unchanged.
void AnalysisWindow::Analyse(bool with_tests) {
  // Done even when there is no text, so that a search still running cannot fill the emptied pages
  // later.
  runner_.Cancel();
  if (letters_.empty()) {
    ShowEmpty(kNoText);
    return;
  }
  if (with_tests) ShowEmpty(QString());
  Label17->setCaption(QString());
  // The key on display belongs to the search before; it cannot be handed over while a new one
  // runs.
  BitBtn6->setEnabled(false);
  AnalysisRequest request;
  request.letters = letters_;
  request.language = language();
  request.key_length = chosen_length_;
  request.variant = chosen_variant();
  request.with_tests = with_tests;
  request.key_mode = chosen_mode();
  request.fixed_plain = fixed_plain_;
  // Fixed letters belong to the stream of the procedure they were found
  // under.
  if (!fixed_plain_.empty() && running_.ok && !request.variant.has_value()) {
    request.variant = running_.variant;
  }
  // Set after ShowEmpty, which clears this label.
  Label3->setCaption(QStringLiteral("Analyse läuft …"));
  BitBtn5->setEnabled(true);
  started_.start();
  progress_timer_.start();
  // Runs for a search that was neither cancelled nor overtaken. The running state is therefore
  // undone in two places, here and in Cancel, and a change to one belongs in the other.
  runner_.Start(std::move(request), [this](const AnalysisOutcome& outcome) {
    progress_timer_.stop();
    ProgressBar1->hide();
    BitBtn5->setEnabled(false);
    ShowOutcome(outcome);
  });
}

void AnalysisWindow::ShowProgress() {
  if (!runner_.busy()) return;
  if (started_.elapsed() < kProgressDelayMs) return;
  ProgressBar1->show();
  // Cut off to whole percent: 456 thousandths show as 45.
  ProgressBar1->setValue(static_cast<int>(runner_.progress() * 100));
}

void AnalysisWindow::Cancel(const QString& state) {
  // When idle the status line is left alone, so closing the window after a finished search does
  // not replace "Fertig.".
  if (!runner_.busy()) return;
  runner_.Cancel();
  progress_timer_.stop();
  ProgressBar1->hide();
  BitBtn5->setEnabled(false);
  Label3->setCaption(state);
}

void AnalysisWindow::CancelClicked() {
  Cancel(QStringLiteral("Abgebrochen: Schlüsselsuche angehalten."));
}

void AnalysisWindow::closeEvent(QCloseEvent* event) {
  // Closing hides the window and does not destroy it, so without this the worker would go on
  // searching unseen.
  Cancel(QStringLiteral("Abgebrochen: Fenster geschlossen."));
  event->accept();
}

void AnalysisWindow::LanguageChosen() {
  // Repeats the tests too, as the Friedman test is given the language.
  if (!letters_.empty()) Analyse(true);
}

void AnalysisWindow::VariantChosen() {
  // None of the tests takes the variant, so the search alone is repeated. The same holds for the
  // key length below.
  if (!letters_.empty()) Analyse(false);
}

void AnalysisWindow::KeyLengthStepped(bool /*up*/) {
  // From here on the length is fixed for each further search of this text, until Load sets it
  // anew.
  chosen_length_ = UpDown1->position();
  Edit1->setText(QString::number(chosen_length_));
  if (!letters_.empty()) Analyse(false);
}

// ---------------------------------------------------------------- Display

void AnalysisWindow::ShowEmpty(const QString& message) {
  // Serves two cases: with kNoText when there is nothing to analyse, and with an empty message to
  // clear the pages before new tests.
  ListBox1->setItems({});
  Label4->setCaption(message);
  Label5->setCaption(QStringLiteral("–"));
  DivisorChart->Clear();
  for (vcl::Label* l : {Label6, Label7, Label8, Label9, Label10, Label11}) {
    l->setCaption(QStringLiteral("–"));
  }
  IndexChart->Clear();
  ColumnIndexChart->Clear();
  Label12->setCaption(message);
  KappaChart->Clear();
  Label13->setCaption(QStringLiteral("–"));
  Label14->setCaption(QStringLiteral("–"));
  // An empty result goes through the normal display, so the key page is cleared by the same code
  // that fills it.
  ShowBreak(analysis::BreakResult{});
  // Analyse takes the variant for fixed letters from running_, so the result of an earlier text
  // must not remain in it.
  running_ = analysis::RunningKeyResult{};
  Memo3->setAnsiText(std::string());
  ShowTextKeyPanel(chosen_mode() == core::kRunningKey);
  Label19->setCaption(QStringLiteral("–"));
  for (vcl::Shape* lamp : {Shape1, Shape2, Shape3}) {
    lamp->setBrushColor(vcl::color::kGray);
  }
  Label17->setCaption(message);
  Label3->setCaption(QString());
}

void AnalysisWindow::ShowOutcome(const AnalysisOutcome& outcome) {
  // After a search without tests these fields are empty, and showing them would wipe the figures
  // that still hold.
  if (outcome.with_tests) {
    ShowKasiski(outcome.kasiski);
    ShowFriedman(outcome.friedman);
    ShowKappa(outcome.kappa);
  }
  // One display per key mode; a mode without a row has no attack yet.
  struct ModePage {
    core::KeyMode mode;
    void (AnalysisWindow::*show)(const AnalysisOutcome&);
  };
  // kStreamKey has a page here although the runner has no attack for it, so that page gets an
  // outcome whose attack results are all defaults.
  static constexpr ModePage kModePages[] = {
      {core::kKeyRepeater, &AnalysisWindow::ShowRepeaterOutcome},
      {core::kRunningKey, &AnalysisWindow::ShowRunningKeyOutcome},
      {core::kStreamKey, &AnalysisWindow::ShowStreamOutcome},
      {core::kClassicAutoKey, &AnalysisWindow::ShowAutoKeyOutcome},
      {core::kExtendedAutoKey, &AnalysisWindow::ShowExtendedOutcome},
  };
  shown_mode_ = outcome.key_mode;
  // Stays in place when no row matches, so a mode missing from the table still gets a display.
  auto show = &AnalysisWindow::ShowNoAttack;
  for (const ModePage& page : kModePages) {
    if (page.mode == outcome.key_mode) show = page.show;
  }
  (this->*show)(outcome);
  Label3->setCaption(outcome.cancelled ? QStringLiteral("Abgebrochen.")
                                       : QStringLiteral("Fertig."));
}
