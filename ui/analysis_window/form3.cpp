/*
 * Takes in a cipher text, lets a runner analyse it and shows the findings in charts, lists and
 * fields. Fetch and BitBtn1Click lead to Load, which resets what belonged to the old text and
 * calls Analyse; the runner's callback leads to ShowOutcome, which picks one display method by key
 * mode. These methods first reset the shared fields through ShowTextKeyPanel and ShowBreak and
 * then write their own, so that order matters. The results kept in key_, broken_, running_ and
 * autokey_ serve BitBtn6Click, which hands the one for shown_mode_ to the host.
 */
#include "ui/analysis_window/form3.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QLineEdit>
#include <QLocale>
#include <QTabBar>
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <vector>

#include "core/text_cleaning.h"
#include "ui/analysis_window/form3_layout.h"
#include "ui/widgets/accessibility.h"
#include "ui/widgets/cp1252.h"
#include "ui/widgets/layout_table.h"
#include "ui/widgets/look.h"

namespace analysis = core::analysis;

namespace {

// The progress bar shows up only for work that takes longer than a blink.
constexpr int kProgressDelayMs = 150;
// While a job runs the progress is polled at this interval, so the bar appears on the first tick
// at or after the delay above.
constexpr int kProgressTickMs = 50;
// Of a repeated sequence the list shows this many letters and positions.
constexpr size_t kShownSequenceLetters = 20;
constexpr size_t kShownPositions = 6;

const QString kNoText = QStringLiteral(
    "Kein Text: Geheimtext oben einfügen und „Analysieren“ drücken, oder "
    "„Bezugstext holen“ bzw. „Eingabefeld holen“.");

QString Decimal(double value, int decimals) {
  return QLocale().toString(value, 'f', decimals);
}

// Cuts off after `at_most` numbers without a sign that more follow; an empty list reads "keine".
QString JoinNumbers(const std::vector<int>& numbers, size_t at_most) {
  QStringList parts;
  for (size_t i = 0; i < numbers.size() && i < at_most; ++i) {
    parts << QString::number(numbers[i]);
  }
  return parts.isEmpty() ? QStringLiteral("keine") : parts.join(", ");
}

// The word follows the exact value and the percentage the rounded one, so 0.796 reads "mittel (80
// %)".
QString Confidence(double confidence) {
  const QString words = confidence >= 0.8   ? QStringLiteral("hoch")
                        : confidence >= 0.5 ? QStringLiteral("mittel")
                                            : QStringLiteral("gering");
  return words + QStringLiteral(" (") +
         QString::number(std::lround(confidence * 100)) + QStringLiteral(" %)");
}

// A line of the Kasiski list: the sequence, how often it occurs, where, and
// the distances.
// `width` is the longest sequence in the list, so that the columns align.
QString SequenceLine(const analysis::RepeatedSequence& s, int width) {
  QString letters =
      QString::fromLatin1(s.letters.substr(0, kShownSequenceLetters).c_str());
  // A shortened sequence is therefore 21 characters long, which ShowKasiski allows for when it
  // computes the column width.
  if (s.letters.size() > kShownSequenceLetters) letters += u'…';
  auto list = [](const std::vector<int64_t>& values) {
    QStringList parts;
    for (size_t i = 0; i < values.size() && i < kShownPositions; ++i) {
      parts << QString::number(values[i]);
    }
    if (values.size() > kShownPositions) parts << QStringLiteral("…");
    return parts.join(", ");
  };
  // The negative field width pads the letters on the right. The last arg call fills both lists in
  // one pass.
  return QStringLiteral("%1 %2×  Abstände: %3  (Stellen %4)")
      .arg(letters, -width)
      .arg(s.positions.size(), 2)
      .arg(list(s.distances), list(s.positions));
}

// Both ends are included: 2 to 40 gives 39 names, and the first bar stands for 2. Code that
// highlights a bar has to subtract that first number.
QStringList NumberNames(int first, int last) {
  QStringList names;
  for (int i = first; i <= last; ++i) names << QString::number(i);
  return names;
}

template <typename Array>
double MaxOf(const Array& values, double floor) {
  // The floor keeps a chart's scale above zero when the values are empty or all zero.
  double m = floor;
  for (double v : values) m = std::max(m, v);
  return m;
}

}  // namespace

TForm3::TForm3() {
  setObjectName(QStringLiteral("Form3"));
  SetUpLook(QStringLiteral("Kryptoanalyse"), vcl::color::kNavy);
  resize(1106, 743);
  move(300, 90);

  // The controls have to exist before FormCreate, which sets them up and places charts in their
  // group boxes.
  vcl::BuildFromTable(this, Form3Controls());
  FormCreate();

  // Connected after FormCreate, so that filling ComboBox1 there does not set off ComboBox1Change.
  WireHandlers();
  progress_timer_.setInterval(kProgressTickMs);
  connect(&progress_timer_, &QTimer::timeout, this, &TForm3::ShowProgress);
}

TForm3::~TForm3() = default;

void TForm3::WireHandlers() {
  vcl::ConnectEach(this, &QAbstractButton::clicked,
                   {{BitBtn1, &TForm3::BitBtn1Click},
                    {BitBtn2, &TForm3::BitBtn2Click},
                    {BitBtn3, &TForm3::BitBtn3Click},
                    {BitBtn5, &TForm3::BitBtn5Click},
                    {BitBtn6, &TForm3::BitBtn6Click},
                    {BitBtn7, &TForm3::BitBtn7Click},
                    {BitBtn8, &TForm3::BitBtn8Click}});
  connect(ComboBox1, &QComboBox::currentIndexChanged, this,
          &TForm3::ComboBox1Change);
  vcl::ConnectEach(this, &vcl::RadioGroup::changed,
                   {{RadioGroup1, &TForm3::RadioGroup1Click},
                    {RadioGroup2, &TForm3::RadioGroup2Click}});
  // These signals carry a direction, hence the explicit signature; the handlers ignore it and read
  // the new position from the control.
  vcl::ConnectEach<void(bool)>(this, &vcl::UpDown::clicked,
                               {{UpDown1, &TForm3::UpDown1Click},
                                {UpDown2, &TForm3::UpDown2Click},
                                {UpDown3, &TForm3::UpDown3Click}});
}

void TForm3::FormCreate() {
  // Values the program writes are read, not typed.
  for (vcl::Edit* edit : {Edit1, Edit2, Edit3, Edit4}) edit->setReadOnly(true);
  Memo2->setReadOnly(true);
  Memo3->setReadOnly(true);
  // The explanations shown here run over several sentences, so the label gets a fixed area and
  // wraps instead of growing with its text.
  Label17->setAutoSize(false);
  Label17->setWordWrap(true);
  Label17->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label17->resize(280, 104);
  // "automatisch erkennen" and the items of "Key-Verwendung", picked from
  // the list only.
  QStringList modes{QStringLiteral("automatisch erkennen")};
  // Item 0 is the automatic choice, so row i of the table becomes item i + 1. chosen_mode() turns
  // the item number straight back into a KeyMode, which requires the table to be in the order of
  // the enum values.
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

  // The first bar is length 2, so length n is bar n - 2; ShowKasiski fills and highlights the bars
  // by that rule.
  DivisorChart = std::make_unique<BarChart>(
      GroupBox2, QStringLiteral("DivisorBars"), NumberNames(2, 40),
      BarChart::Geometry{.left = 14,
                         .baseline = 362,
                         .pitch = 14,
                         .bar_width = 10,
                         .max_height = 320,
                         .label_width = 13},
      QStringLiteral("Schlüssellänge %1: %2 Abstände"));
  // The order of these four names must match the `references` array in ShowFriedman, which fills
  // the bars by position.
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
  // Starts at length 1, so here length n is bar n - 1, unlike the divisor chart.
  ColumnIndexChart = std::make_unique<BarChart>(
      GroupBox4, QStringLiteral("ColumnIndexBars"), NumberNames(1, 40),
      BarChart::Geometry{.left = 14,
                         .baseline = 362,
                         .pitch = 15,
                         .bar_width = 10,
                         .max_height = 320,
                         .label_width = 14},
      QStringLiteral("Schlüssellänge %1: mittlerer Index %2"));
  // Bar 0 is shift 1; a shift of 0 would compare the text with itself and has no bar.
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
      BarChart::Geometry{.left = 22,
                         .baseline = 246,
                         .pitch = 27,
                         .bar_width = 15,
                         .max_height = 150,
                         .label_width = 22,
                         .heads = true},
      QStringLiteral("Buchstabe %1 in der Spalte: %2 Prozent"));
  // Has to come after the charts are made: ShowEmpty clears four of them directly and the letter
  // chart by way of ShowBreak, ShowKey and ShowColumn.
  ShowEmpty(kNoText);
}

// ---------------------------------------------------------------- Text

void TForm3::Open(AnalysisPage page, AnalysisSource source) {
  // The enum value serves as the tab index, so AnalysisPage must keep the order of the tabs.
  PageControl1->setCurrentIndex(static_cast<int>(page));
  show();
  raise();
  activateWindow();
  Fetch(source);
}

void TForm3::Fetch(AnalysisSource source) {
  // Without a host callback nothing happens, and the text already loaded stays.
  if (!host_.text) return;
  auto [text, name] = host_.text(source);
  // A working text counts by its letters as they stand; the input field is
  // cleaned as "Text bereinigen" cleans it.
  std::string letters = source == AnalysisSource::kReferenceText
                            ? analysis::ExtractLetters(text)
                            : core::CleanText(text);
  Load(std::move(letters), name,
       source == AnalysisSource::kReferenceText ? Origin::kReferenceText
                                                : Origin::kInputField);
}

void TForm3::BitBtn1Click() {
  // The cleaned letters are written back into the same field by Load. The origin matters later:
  // for this one BitBtn6Click sends the cipher text along with the key.
  Load(core::CleanText(Memo1->ansiText()), QStringLiteral("eigener Text"),
       Origin::kOwnField);
}

void TForm3::BitBtn2Click() { Fetch(AnalysisSource::kReferenceText); }

void TForm3::BitBtn3Click() { Fetch(AnalysisSource::kInputField); }

void TForm3::Load(std::string letters, const QString& source_name,
                  Origin origin) {
  // Length, fixed letters and hits refer to the previous text, so they are dropped before Analyse
  // builds a request from them. A chosen length of 0 means that none was chosen.
  letters_ = std::move(letters);
  origin_ = origin;
  chosen_length_ = 0;
  fixed_plain_.clear();
  hits_.clear();
  ListBox2->setItems({});
  BitBtn8->setEnabled(false);
  // The field then shows exactly the letters that are analysed, whatever the source held besides
  // them.
  Memo1->setAnsiText(letters_);
  Memo1->moveCursor(QTextCursor::Start);
  Label1->setCaption(source_name);
  Label2->setCaption(QString::number(letters_.size()));
  // A new text needs new statistics, so the tests run too.
  Analyse(true);
}

// ---------------------------------------------------------------- Work

analysis::Language TForm3::language() const {
  // Any item other than 1, including no selection, counts as German.
  return RadioGroup1->itemIndex() == 1 ? analysis::Language::kEnglish
                                       : analysis::Language::kGerman;
}

std::optional<analysis::Variant> TForm3::chosen_variant() const {
  switch (RadioGroup2->itemIndex()) {
    case 1:
      return analysis::Variant::kVigenere;
    case 2:
      return analysis::Variant::kVigenereReversed;
    case 3:
      return analysis::Variant::kBeaufort;
    default:
      // The first item or no selection leaves the procedure open.
      return std::nullopt;
  }
}

void TForm3::Analyse(bool with_tests) {
  // Whatever job is still running belongs to older settings, so it is cancelled before anything is
  // shown or started.
  runner_.Cancel();
  if (letters_.empty()) {
    ShowEmpty(kNoText);
    return;
  }
  // With tests the whole window is cleared, since the outcome fills it again. Without them the
  // statistics pages must stay, as ShowOutcome will not rewrite them, and running_ must stay too,
  // because its variant may be needed below.
  if (with_tests) ShowEmpty(QString());
  Label17->setCaption(QString());
  // The previous key must not be taken over while a search with other settings runs; the display
  // methods switch the button on again if there is a result.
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
    // A procedure picked in RadioGroup2 takes precedence; only the open choice is narrowed to the
    // one of the last result.
    request.variant = running_.variant;
  }
  Label3->setCaption(QStringLiteral("Analyse läuft …"));
  BitBtn5->setEnabled(true);
  // Started together with the timer, so that ShowProgress can measure how long this job has been
  // running.
  started_.start();
  progress_timer_.start();
  // The controls return to their idle state before the result is shown, so Label3 ends with the
  // final state that ShowOutcome writes.
  runner_.Start(std::move(request), [this](const AnalysisOutcome& outcome) {
    progress_timer_.stop();
    ProgressBar1->hide();
    BitBtn5->setEnabled(false);
    ShowOutcome(outcome);
  });
}

void TForm3::ShowProgress() {
  if (!runner_.busy()) return;
  // The ticks at about 50 and 100 ms are passed over; a job that ends before the delay leaves the
  // bar hidden.
  if (started_.elapsed() < kProgressDelayMs) return;
  ProgressBar1->show();
  // The progress is a share of one, so 0.5 sets the bar to 50.
  ProgressBar1->setValue(static_cast<int>(runner_.progress() * 100));
}

void TForm3::Cancel(const QString& state) {
  // With no job running the state line is left alone, so closing the window after a finished
  // search does not replace "Fertig." by a cancel message.
  if (!runner_.busy()) return;
  runner_.Cancel();
  progress_timer_.stop();
  ProgressBar1->hide();
  BitBtn5->setEnabled(false);
  Label3->setCaption(state);
}

void TForm3::BitBtn5Click() {
  Cancel(QStringLiteral("Abgebrochen: Schlüsselsuche angehalten."));
}

void TForm3::closeEvent(QCloseEvent* event) {
  // The search is stopped with the window; the texts and results shown so far stay in the object.
  Cancel(QStringLiteral("Abgebrochen: Fenster geschlossen."));
  event->accept();
}

void TForm3::RadioGroup1Click() {
  // The language sets the reference lines and scales of the statistics pages, so the tests are
  // repeated as well.
  if (!letters_.empty()) Analyse(true);
}

void TForm3::RadioGroup2Click() {
  // The statistics do not depend on the procedure, so only the key search runs again.
  if (!letters_.empty()) Analyse(false);
}

void TForm3::UpDown1Click(bool /*up*/) {
  // From here on the length is the user's choice and goes into later requests until Load sets it
  // back to 0. ShowBreak moves the control to a found length, so the next click steps on from
  // there.
  chosen_length_ = UpDown1->position();
  Edit1->setText(QString::number(chosen_length_));
  if (!letters_.empty()) Analyse(false);
}

// ---------------------------------------------------------------- Display

void TForm3::ShowEmpty(const QString& message) {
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
  // An empty result also clears key_, the preview and the letter chart, because ShowBreak calls
  // ShowKey, which calls ShowColumn.
  ShowBreak(analysis::BreakResult{});
  // Otherwise the next Analyse with fixed letters, and the crib search, would take their variant
  // from a result of the old text.
  running_ = analysis::RunningKeyResult{};
  Memo3->setAnsiText(std::string());
  // No outcome has named a key mode yet, so the panel follows the choice in ComboBox1.
  ShowTextKeyPanel(chosen_mode() == core::kRunningKey);
  Label19->setCaption(QStringLiteral("–"));
  for (vcl::Shape* lamp : {Shape1, Shape2, Shape3}) {
    lamp->setBrushColor(vcl::color::kGray);
  }
  // Written after ShowBreak, which puts its own "Kein Schlüssel gefunden" text into this label
  // when letters are loaded.
  Label17->setCaption(message);
  Label3->setCaption(QString());
}

void TForm3::ShowOutcome(const AnalysisOutcome& outcome) {
  // After a run without tests these three parts of the outcome are not read, and the pages keep
  // their earlier figures.
  if (outcome.with_tests) {
    ShowKasiski(outcome.kasiski);
    ShowFriedman(outcome.friedman);
    ShowKappa(outcome.kappa);
  }
  // One display per key mode; a mode without a row has no attack yet.
  struct ModePage {
    core::KeyMode mode;
    void (TForm3::*show)(const AnalysisOutcome&);
  };
  // To add a display for another mode, add a row here; the methods share one signature so that
  // they can be called through the pointer.
  static constexpr ModePage kModePages[] = {
      {core::kKeyRepeater, &TForm3::ShowRepeaterOutcome},
      {core::kRunningKey, &TForm3::ShowRunningKeyOutcome},
      {core::kStreamKey, &TForm3::ShowStreamOutcome},
      {core::kClassicAutoKey, &TForm3::ShowAutoKeyOutcome},
      {core::kExtendedAutoKey, &TForm3::ShowExtendedOutcome},
  };
  // Taken from the outcome and not from ComboBox1, which may stand on automatic. BitBtn6Click uses
  // it to decide which stored result to hand over.
  shown_mode_ = outcome.key_mode;
  // Stays in force when no row matches.
  auto show = &TForm3::ShowNoAttack;
  for (const ModePage& page : kModePages) {
    if (page.mode == outcome.key_mode) show = page.show;
  }
  (this->*show)(outcome);
  // Set last for finished and cancelled jobs alike; a cancelled outcome is still displayed with
  // what it contains.
  Label3->setCaption(outcome.cancelled ? QStringLiteral("Abgebrochen.")
                                       : QStringLiteral("Fertig."));
}

void TForm3::ShowKasiski(const analysis::KasiskiResult& result) {
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(result.sequences.size()));
  // The widest entry as it will be printed: a sequence of 25 letters is shown as 20 plus an
  // ellipsis and counts as 21, one of 3 letters as 3.
  size_t width = 0;
  for (const analysis::RepeatedSequence& s : result.sequences) {
    width =
        std::max(width, std::min(s.letters.size(), kShownSequenceLetters + 1));
  }
  for (const analysis::RepeatedSequence& s : result.sequences) {
    lines << SequenceLine(s, static_cast<int>(width));
  }
  ListBox1->setItems(lines);
  if (result.total_sequences == 0) {
    Label4->setCaption(QStringLiteral(
        "Keine wiederholten Folgen von drei oder mehr Buchstaben gefunden."));
  } else if (result.total_sequences > static_cast<int64_t>(lines.size())) {
    // The result can list fewer sequences than it counted, and then both numbers are given.
    Label4->setCaption(QStringLiteral("%1 Folgen gefunden, die ersten %2 "
                                      "angezeigt.")
                           .arg(result.total_sequences)
                           .arg(lines.size()));
  } else {
    Label4->setCaption(
        QStringLiteral("%1 Folgen gefunden.").arg(result.total_sequences));
  }
  // Entry 0 is length 2, which is the first bar of the divisor chart; the array itself is indexed
  // by length.
  std::vector<double> counts;
  for (int length = 2; length <= analysis::kMaxKeyLength; ++length) {
    counts.push_back(static_cast<double>(result.divisor_counts[length]));
  }
  std::vector<int> best;
  if (!result.ranked_lengths.empty() && result.total_sequences > 0) {
    // A best length of 7 turns bar 5 red.
    best.push_back(result.ranked_lengths.front() - 2);
  }
  // The largest count fills the chart's full height; the floor of 1 covers a text without common
  // divisors.
  DivisorChart->SetValues(counts, MaxOf(counts, 1), best, [](double v) {
    return QString::number(std::llround(v));
  });
  Label5->setCaption(result.total_sequences > 0
                         ? JoinNumbers(result.ranked_lengths, 5)
                         : QStringLiteral("keine"));
}

void TForm3::ShowFriedman(const analysis::FriedmanResult& result) {
  const auto index = [](double v) { return Decimal(v, 4); };
  // The index compares pairs of letters, so it is not defined for fewer than two. The expected
  // values do not depend on the text and are shown either way.
  const bool defined = result.letter_count >= 2;
  Label6->setCaption(defined ? index(result.index_of_coincidence)
                             : QStringLiteral("–"));
  Label7->setCaption(index(result.expected_german));
  Label8->setCaption(index(result.expected_english));
  Label9->setCaption(index(result.expected_random));
  Label10->setCaption(result.estimated_key_length > 0
                          ? Decimal(result.estimated_key_length, 1)
                          : QStringLiteral("nicht bestimmbar"));
  Label11->setCaption(result.best_length > 0
                          ? QString::number(result.best_length)
                          : QStringLiteral("–"));
  // Same order as the names given to IndexChart; an undefined index becomes a flat bar.
  const std::array<double, 4> references = {
      defined ? result.index_of_coincidence : 0, result.expected_german,
      result.expected_english, result.expected_random};
  // Dividing by 1.1 times the maximum leaves room at the top: the tallest bar gets 164 of 180
  // pixels. Index 0, the text's own bar, is red.
  IndexChart->SetValues(references, MaxOf(references, 0.01) * 1.1, {0}, index);

  // The array is indexed by key length, so entry 0 is skipped and the first value belongs to
  // length 1.
  std::vector<double> columns(result.column_index.begin() + 1,
                              result.column_index.end());
  const double expected = language() == analysis::Language::kEnglish
                              ? result.expected_english
                              : result.expected_german;
  // The expected value takes part in the scale; otherwise its line could be cut off at the top
  // when all columns lie below it.
  const double scale = std::max(MaxOf(columns, 0.01), expected) * 1.15;
  std::vector<int> best;
  // A best length of 6 is bar 5, as the chart starts at 1.
  if (result.best_length > 0) best.push_back(result.best_length - 1);
  ColumnIndexChart->SetValues(columns, scale, best, index);
  // Follows SetValues because the line's height is computed on the scale set there.
  ColumnIndexChart->SetLine(0, expected, vcl::color::kRed,
                            analysis::LanguageName(language()));
  ColumnIndexChart->SetLine(1, result.expected_random, vcl::color::kGray,
                            QStringLiteral("Zufall"));
  if (!defined) {
    Label12->setCaption(QStringLiteral(
        "Zu wenig Text: Der Koinzidenzindex braucht mindestens zwei "
        "Buchstaben."));
  } else if (result.estimated_key_length <= 0) {
    // An estimate of zero or less stands for an index from which the formula gives no length.
    Label12->setCaption(QStringLiteral(
        "Der Index liegt außerhalb der Formel: Die Schlüssellänge ist so "
        "nicht bestimmbar."));
  } else {
    Label12->setCaption(
        QStringLiteral("%1 Buchstaben ausgewertet.").arg(result.letter_count));
  }
}

void TForm3::ShowKappa(const analysis::KappaResult& result) {
  // The rates are indexed by shift; leaving out shift 0 puts shift 1 on the first bar.
  std::vector<double> rates(result.rate.begin() + 1, result.rate.end());
  std::vector<int> peaks;
  // A peak at shift 5 belongs to bar 4.
  for (int shift : result.peaks) peaks.push_back(shift - 1);
  const analysis::LanguageStats& stats = analysis::StatsFor(language());
  // As in ShowFriedman, the language's reference value is included so that its line fits below the
  // top.
  const double scale =
      std::max(MaxOf(rates, 0.01), stats.index_of_coincidence) * 1.15;
  KappaChart->SetValues(rates, scale, peaks,
                        [](double v) { return Decimal(v, 4); });
  KappaChart->SetLine(0, stats.index_of_coincidence, vcl::color::kRed,
                      analysis::LanguageName(language()));
  KappaChart->SetLine(1, analysis::kRandomIndexOfCoincidence, vcl::color::kGray,
                      QStringLiteral("Zufall"));
  Label13->setCaption(letters_.size() < 2 ? QStringLiteral("zu wenig Text")
                                          : JoinNumbers(result.peaks, 12));
  Label14->setCaption(result.estimated_period > 0
                          ? QString::number(result.estimated_period)
                          : QStringLiteral("nicht erkennbar"));
}

void TForm3::ShowBreak(const analysis::BreakResult& result) {
  // The whole result is kept because ShowColumn needs its letter counts and variant. The key is
  // copied into key_, since UpDown3Click may change single letters of it while broken_ stays as
  // the search left it.
  broken_ = result;
  key_ = result.ok ? result.key : std::string();
  const int length = result.ok ? result.key_length : 0;
  if (length > 0) {
    // The controls take over the found length, and the column control is limited to 1 up to that
    // length, starting at the first column.
    UpDown1->setPosition(length);
    Edit1->setText(QString::number(length));
    UpDown2->setRange(1, length);
    UpDown2->setPosition(1);
  } else {
    // Without a key the length the user chose remains visible.
    Edit1->setText(chosen_length_ > 0 ? QString::number(chosen_length_)
                                      : QStringLiteral("–"));
  }
  Label15->setCaption(
      result.ok ? QString::fromUtf8(analysis::VariantName(result.variant))
                : QStringLiteral("–"));
  Label16->setCaption(result.ok ? Confidence(result.confidence)
                                : QStringLiteral("–"));
  if (result.ok) {
    Label17->setCaption(QStringLiteral(
        "„Schlüssel übernehmen“ stellt das Keyword und die Einstellungen "
        "zum Entschlüsseln ins Hauptfenster."));
  } else if (!letters_.empty()) {
    // Written only when there is a text. The displays for other key modes call this method with an
    // empty result to reset the fields and replace this message afterwards.
    Label17->setCaption(QStringLiteral(
        "Kein Schlüssel gefunden: Der Text ist zu kurz oder zu gleichförmig "
        "für eine Schlüsselsuche. Mehr Geheimtext hilft, oder eine andere "
        "Schlüssellänge."));
  }
  // Comes last because it reads key_, broken_ and the column position set above.
  ShowKey();
}

void TForm3::ShowKey() {
  const bool found = !key_.empty();
  Edit2->setText(QString::fromLatin1(key_.c_str()));
  BitBtn6->setEnabled(found);
  // Decrypts just the start of the text. Beginning at the first letter matters, because the key
  // letters are counted from there.
  const std::string preview =
      found ? analysis::Decrypt(
                  std::string_view(letters_).substr(0, kPreviewLetters), key_,
                  broken_.variant)
            : std::string();
  Memo2->setAnsiText(preview);
  ShowColumn();
}

void TForm3::UpDown2Click(bool /*up*/) { ShowColumn(); }

// A different key letter for the shown column: the key, the preview and the
// bars follow at once; the search is not run again.
void TForm3::UpDown3Click(bool /*up*/) {
  // The control counts columns from 1, the key from 0. The range check below also stops the click
  // when there is no key.
  const int column = UpDown2->position() - 1;
  if (column < 0 || column >= static_cast<int>(key_.size())) return;
  // The control's position is the character code itself, so 69 is E; ShowColumn sets it in the
  // same way.
  key_[column] = static_cast<char>(UpDown3->position());
  // The message described the key as it was found, which this change alters.
  Label17->setCaption(QString());
  ShowKey();
}

void TForm3::ShowColumn() {
  const int column = UpDown2->position() - 1;
  // Both the key and the search's column data must reach this far, because both are indexed below.
  const bool shown = column >= 0 && column < static_cast<int>(key_.size()) &&
                     column < static_cast<int>(broken_.columns.size());
  if (!shown) {
    Edit3->setText(QStringLiteral("–"));
    Edit4->setText(QStringLiteral("–"));
    Label18->setCaption(QString());
    LetterChart->Clear();
    return;
  }
  const char key_letter = key_[column];
  Edit3->setText(QString::number(column + 1));
  Edit4->setText(QString(QChar(key_letter)));
  // Puts the control on the shown letter, so that the next click moves to its neighbour.
  UpDown3->setPosition(key_letter);
  const analysis::ColumnFit& fit = broken_.columns[column];
  // These two letters come from the search and do not follow a key letter changed by hand. In a
  // chi-square comparison the lower score is the better fit.
  Label18->setCaption(
      QStringLiteral("Chi-Quadrat: bester Buchstabe %1 (%2), zweitbester %3 "
                     "(%4)")
          .arg(QChar(fit.best.key_letter))
          .arg(Decimal(fit.best.score, 1))
          .arg(QChar(fit.second.key_letter))
          .arg(Decimal(fit.second.score, 1)));

  // The column's cipher letters decrypted with the chosen key letter.
  std::array<double, 26> plain{};
  int64_t total = 0;
  for (int c = 0; c < 26; ++c) total += fit.counts[c];
  // Within one column every letter is decrypted with the same key letter, so it is enough to
  // decrypt the 26 letters once and move their counts. If H decrypts to D and makes up 12 of the
  // column's 100 letters, bar D shows 12 percent.
  const std::string key(1, key_letter);
  for (int c = 0; c < 26; ++c) {
    const std::string cipher(1, static_cast<char>('A' + c));
    const std::string p = analysis::Decrypt(cipher, key, broken_.variant);
    // The check keeps the array index within 0 to 25 and prevents a division by zero for a column
    // without letters.
    if (p.size() == 1 && p[0] >= 'A' && p[0] <= 'Z' && total > 0) {
      plain[p[0] - 'A'] += 100.0 * static_cast<double>(fit.counts[c]) /
                           static_cast<double>(total);
    }
  }
  std::array<double, 26> expected{};
  const analysis::LanguageStats& stats = analysis::StatsFor(language());
  // The frequencies are shares of one and become percentages, to be comparable with the bars.
  for (int i = 0; i < 26; ++i) expected[i] = 100.0 * stats.letter_frequency[i];
  // One scale for bars and marks, large enough for the higher of the two.
  const double scale = std::max(MaxOf(plain, 1), MaxOf(expected, 1)) * 1.1;
  LetterChart->SetValues(plain, scale, {},
                         [](double v) { return Decimal(v, 1); });
  // After SetValues, because the marks use its scale.
  LetterChart->SetMarks(expected);
}

void TForm3::BitBtn6Click() {
  if (!host_.hand_over) return;
  KeywordHandOver hand_over;
  // The mode of the displayed outcome decides which stored result is handed over; the choice in
  // ComboBox1 is not consulted.
  hand_over.key_mode = shown_mode_;
  if (shown_mode_ == core::kClassicAutoKey) {
    if (!autokey_.ok) return;
    hand_over.keyword = autokey_.primer;
    hand_over.variant = autokey_.variant;
  } else if (shown_mode_ == core::kRunningKey) {
    if (!running_.ok) return;
    hand_over.running_key_text = running_.key_text;
    hand_over.variant = running_.variant;
  } else {
    // key_ is used and not broken_.key, so letters changed with UpDown3 are included. It is empty
    // for the modes whose display leaves no key, and then nothing is handed over.
    if (key_.empty()) return;
    hand_over.keyword = key_;
    hand_over.variant = broken_.variant;
  }
  // Text from the other two sources came from the host, so only text from the window's own field
  // is sent with the key.
  if (origin_ == Origin::kOwnField) hand_over.cipher_text = letters_;
  hand_over.text_in_input_field = origin_ == Origin::kInputField;
  // The host answers with the message to show, and that replaces the hint in the label.
  Label17->setCaption(host_.hand_over(hand_over));
}

// ---------------------------------------------------------------- Key modes

std::optional<core::KeyMode> TForm3::chosen_mode() const {
  const int item = ComboBox1->currentIndex();
  // Item 0 is "automatisch erkennen" and -1 no selection; both leave the mode open. Item 1 becomes
  // the enum value 0.
  if (item <= 0) return std::nullopt;
  return static_cast<core::KeyMode>(item - 1);
}

void TForm3::ComboBox1Change() {
  // Fixed letters and hits were obtained under the previous mode, so they go before the new
  // request is built.
  fixed_plain_.clear();
  hits_.clear();
  ListBox2->setItems({});
  BitBtn8->setEnabled(false);
  // Switches at once, so the right panel is visible even with no text loaded and while the search
  // runs.
  ShowTextKeyPanel(chosen_mode() == core::kRunningKey);
  if (!letters_.empty()) Analyse(false);
}

void TForm3::ShowTextKeyPanel(bool text_key) {
  // The two boxes take turns. A key that is itself a text has no repeating length to choose, so
  // the length controls are disabled with it.
  GroupBox6->setVisible(!text_key);
  GroupBox7->setVisible(text_key);
  Edit1->setEnabled(!text_key);
  UpDown1->setEnabled(!text_key);
  // Both captions are rewritten on each call, so a display that wants a different heading must set
  // it after calling this method.
  StaticText15->setCaption(text_key ? QStringLiteral("Gefundener Schlüsseltext")
                                    : QStringLiteral("Gefundenes Keyword"));
  StaticText20->setCaption(
      text_key ? QStringLiteral("Klartext (klein: unsichere Buchstaben)")
               : QStringLiteral("Entschlüsselter Text (Anfang)"));
}

// The key mode's name, the lamps the main window gives it once its key is
// built, and what the attack achieved.
void TForm3::ShowModeLine(const AnalysisOutcome& outcome,
                          const QString& achieved) {
  // The lookup may find no row, and then a dash stands in for the name.
  const core::KeyModeRow* row = core::FindKeyMode(outcome.key_mode);
  const QString name =
      row != nullptr ? QString::fromUtf8(row->name) : QStringLiteral("–");
  // When there are no lights for a built key, the general ones for the mode are used.
  const core::SecurityLights lights =
      core::LightsForBuiltKey(outcome.key_mode, 2)
          .value_or(core::LightsForKeyMode(outcome.key_mode));
  // The three arrays belong together by index, from the top lamp to the bottom one.
  const core::LampColor colours[] = {lights.top, lights.middle, lights.bottom};
  vcl::Shape* lamps[] = {Shape1, Shape2, Shape3};
  const QString words[] = {QStringLiteral("potentiell unsicher"),
                           QStringLiteral("hinreichend sicher"),
                           QStringLiteral("sehr sicher")};
  QString lamp_word = QStringLiteral("–");
  for (int i = 0; i < 3; ++i) {
    const uint32_t rgb = core::LampRgb(colours[i]);
    lamps[i]->setBrushColor(QColor::fromRgb(rgb));
    // Gray and black count as unlit. Should several lamps be lit, the lowest gives the word.
    const bool lit = colours[i] != core::LampColor::kGray &&
                     colours[i] != core::LampColor::kBlack;
    if (lit) lamp_word = words[i];
  }
  QString line = name;
  // A mode the user chose appears by name alone. For a recognised one, a confidence of 0.87 gives
  // "erkannt: … (87 %)", while zero is worded as an assumption.
  if (outcome.recognised) {
    line = outcome.mode_confidence > 0
               ? QStringLiteral("erkannt: %1 (%2 %)")
                     .arg(name)
                     .arg(std::lround(outcome.mode_confidence * 100))
               : QStringLiteral("angenommen: %1").arg(name);
  }
  Label19->setCaption(line + QStringLiteral(" — Lampe: ") + lamp_word +
                      QStringLiteral(" — ") + achieved);
}

namespace {

// Without success the other two arguments are not used, so callers may pass zeros for them.
QString Achieved(bool broken, size_t letters, double seconds) {
  if (!broken) return QStringLiteral("kein Klartext gefunden");
  return QStringLiteral("gebrochen aus %1 Buchstaben in %2 s")
      .arg(letters)
      .arg(Decimal(seconds, 1));
}

}  // namespace

void TForm3::ShowRepeaterOutcome(const AnalysisOutcome& outcome) {
  ShowTextKeyPanel(false);
  // The key, its columns and the message come from ShowBreak here; the other displays use it just
  // to reset the fields.
  ShowBreak(outcome.broken);
  ShowModeLine(outcome,
               Achieved(outcome.broken.ok, letters_.size(), outcome.seconds));
}

void TForm3::ShowRunningKeyOutcome(const AnalysisOutcome& outcome) {
  ShowTextKeyPanel(true);
  // Empties the key, the column view and the shared fields first; the lines below then fill them
  // from the running-key result.
  ShowBreak(analysis::BreakResult{});
  // Stored because Analyse, the crib search and BitBtn6Click read it after this outcome is gone.
  running_ = outcome.running;
  const analysis::RunningKeyResult& r = running_;
  // Letters the attack does not trust are shown small.
  auto marked = [&r](const std::string& stream) {
    // r.trusted is read at the same index, so it must cover at least the letters shown here.
    std::string shown = stream.substr(0, kPreviewLetters);
    for (size_t i = 0; i < shown.size(); ++i) {
      // Adding 32 turns an ASCII capital into its small letter, E (69) into e (101).
      if (r.trusted[i] != '+') shown[i] = static_cast<char>(shown[i] + 32);
    }
    return shown;
  };
  // The one-line field gets the first 200 letters; the hand-over uses the complete key text.
  Edit2->setText(QString::fromLatin1(r.key_text.substr(0, 200).c_str()));
  Memo2->setAnsiText(r.ok ? marked(r.plaintext) : std::string());
  Memo3->setAnsiText(r.ok ? marked(r.key_text) : std::string());
  Label15->setCaption(r.ok ? QString::fromUtf8(analysis::VariantName(r.variant))
                           : QStringLiteral("–"));
  const int share = static_cast<int>(std::lround(r.trusted_share * 100));
  Label16->setCaption(
      r.ok ? QStringLiteral("%1 % der Buchstaben sicher").arg(share)
           : QStringLiteral("–"));
  // Set after ShowBreak, which switched the button off because key_ is empty.
  BitBtn6->setEnabled(r.ok);
  if (r.ok) {
    Label17->setCaption(QStringLiteral(
        "Beide Ströme lesen sich als Text; welcher die Nachricht war, "
        "verrät der Geheimtext nicht. Klein geschrieben: unsichere "
        "Buchstaben. Ein wahrscheinliches Wort hilft weiter. „Schlüssel "
        "übernehmen“ stellt Running-Key, Decode, das Verfahren und den "
        "Schlüsseltext ins Hauptfenster."));
  } else if (!letters_.empty()) {
    Label17->setCaption(QStringLiteral(
        "Kein Klartext gefunden: Der Running-Key-Angriff braucht "
        "mindestens vier Buchstaben."));
  }
  // A share of 0.734 is reported as "73 % sicher"; this replaces the wording of Achieved, which
  // has no place for a partly trusted text.
  ShowModeLine(outcome,
               r.ok ? QStringLiteral("%1 % sicher aus %2 Buchstaben in %3 s")
                          .arg(share)
                          .arg(letters_.size())
                          .arg(Decimal(outcome.seconds, 1))
                    : Achieved(false, 0, 0));
}

void TForm3::ShowAutoKeyOutcome(const AnalysisOutcome& outcome) {
  ShowTextKeyPanel(false);
  ShowBreak(analysis::BreakResult{});
  // Kept for BitBtn6Click, which passes on the primer as the keyword.
  autokey_ = outcome.autokey;
  const analysis::AutoKeyResult& r = autokey_;
  // Has to follow ShowTextKeyPanel, which sets the general heading.
  StaticText15->setCaption(QStringLiteral("Gefundener Primer"));
  if (r.ok) {
    Edit1->setText(QString::number(r.primer.size()));
    Edit2->setText(QString::fromLatin1(r.primer.c_str()));
    // The result brings its own plain text, so nothing is decrypted here as ShowKey does for a
    // repeating key.
    Memo2->setAnsiText(r.plaintext.substr(0, kPreviewLetters));
    Label15->setCaption(QString::fromUtf8(analysis::VariantName(r.variant)));
    Label16->setCaption(Confidence(r.confidence));
    Label17->setCaption(QStringLiteral(
        "„Schlüssel übernehmen“ stellt Auto-Key - Klassisch, den Primer "
        "als Keyword und die Einstellungen zum Entschlüsseln ins "
        "Hauptfenster."));
  } else if (!letters_.empty()) {
    Label17->setCaption(QStringLiteral(
        "Kein Klartext gefunden: Kein Primer ergibt einen Text, der nach "
        "der Sprache aussieht."));
  }
  // ShowBreak has just disabled the button, so it is enabled afterwards if a primer was found.
  BitBtn6->setEnabled(r.ok);
  ShowModeLine(outcome, Achieved(r.ok, letters_.size(), outcome.seconds));
}

// The extended auto-key: what the cipher text cannot tell (the keyword, the
// letters under it, a doubtful edge) stays "?", with the reason.
void TForm3::ShowExtendedOutcome(const AnalysisOutcome& outcome) {
  ShowTextKeyPanel(false);
  ShowBreak(analysis::BreakResult{});
  const analysis::ExtendedAutoKeyResult& r = outcome.extended;
  StaticText15->setCaption(QStringLiteral("Keyword (nicht bestimmbar)"));
  if (r.ok) {
    Edit2->setText(QString::fromLatin1(r.keyword.c_str()));
    Memo2->setAnsiText(r.plaintext.substr(0, kPreviewLetters));
    Label15->setCaption(
        QStringLiteral("%1, Blender %2, Position %3")
            .arg(QString::fromUtf8(analysis::VariantName(r.variant)))
            .arg(QChar(r.blender))
            .arg(r.insert_position));
    Label16->setCaption(Confidence(r.confidence));
    QStringList reasons;
    for (const analysis::UnknownStretch& u : r.unknown) {
      // Positions are shown counted from 1: a stretch with first 0 and count 5 reads "Stellen
      // 1–5".
      reasons << QStringLiteral("Stellen %1–%2: %3")
                     .arg(u.first + 1)
                     .arg(u.first + u.count)
                     .arg(QString::fromUtf8(
                         analysis::UnknownReasonText(u.reason)));
      // Three reasons at most, to keep the message within the label's fixed area.
      if (reasons.size() == 3) break;
    }
    Label17->setCaption(
        QStringLiteral("Das Keyword ist aus dem Geheimtext nicht zu "
                       "erkennen; „?“ steht für jeden Buchstaben, der so "
                       "nicht bestimmbar ist. ") +
        reasons.join(QStringLiteral("; ")));
  } else if (!letters_.empty()) {
    Label17->setCaption(QStringLiteral(
        "Kein Klartext gefunden: Keine Einfügeposition ergibt einen Text, "
        "der nach der Sprache aussieht."));
  }
  // There is no keyword to hand over, even when the plain text was read.
  BitBtn6->setEnabled(false);
  ShowModeLine(outcome, Achieved(r.ok, letters_.size(), outcome.seconds));
}

// A random stream fits every plain text equally well: there is nothing to
// attack, and the window says so instead of inventing a key.
void TForm3::ShowStreamOutcome(const AnalysisOutcome& outcome) {
  ShowTextKeyPanel(false);
  ShowBreak(analysis::BreakResult{});
  // Too few letters tell no key mode apart: that is no stream cipher.
  constexpr size_t kLettersToRecognise = 20;
  // Applies to automatic recognition only: 19 letters lead here, 20 do not. If the user picked the
  // stream mode, the explanation below appears at any length.
  if (outcome.recognised && letters_.size() < kLettersToRecognise) {
    Label17->setCaption(QStringLiteral(
        "Kein Schlüssel gefunden: Der Text ist zu kurz, um die Schlüsselart "
        "zu erkennen. Mehr Geheimtext hilft."));
    ShowModeLine(outcome, QStringLiteral("kein Klartext gefunden"));
    return;
  }
  // Replaces the text from ShowBreak, which would suggest that more cipher text could help.
  Label17->setCaption(QStringLiteral(
      "Kein Klartext gefunden: Ein zufälliger Schlüsselstrom, so lang wie "
      "der Text, lässt jeden Klartext gleich wahrscheinlich. Ohne den "
      "gespeicherten Schlüssel ist er nicht zu entschlüsseln."));
  ShowModeLine(outcome, QStringLiteral("kein Klartext gefunden"));
}

void TForm3::ShowNoAttack(const AnalysisOutcome& outcome) {
  ShowTextKeyPanel(false);
  ShowBreak(analysis::BreakResult{});
  // After ShowBreak, whose message about a failed search would be wrong where no search took
  // place.
  Label17->setCaption(QStringLiteral(
      "Für diese Schlüsselart ist hier noch kein Angriff eingebaut."));
  ShowModeLine(outcome, QStringLiteral("kein Angriff"));
}

// ---------------------------------------------------------------- Crib

void TForm3::BitBtn7Click() {
  // Stored as typed, because BitBtn8Click needs the same word again when it fixes a hit.
  crib_ = Edit5->ansiText();
  analysis::CribOptions options;
  options.language = language();
  // A running-key result decides the variant first, then the choice in RadioGroup2, and with
  // neither Vigenère is assumed.
  options.variant =
      running_.ok ? running_.variant
                  : chosen_variant().value_or(analysis::Variant::kVigenere);
  // Letters fixed in earlier rounds are passed along to the search.
  options.fixed_plain = fixed_plain_;
  hits_ = analysis::SearchCrib(letters_, crib_, options);
  QStringList lines;
  for (const analysis::CribHit& hit : hits_) {
    // The word may lie in the plain text or in the key text; the line names that stream first and
    // then what the other one reads there.
    const bool in_plain = hit.crib_in == analysis::Stream::kPlain;
    std::string word;
    for (const char c : crib_) {
      // Shows the word with letters only and in capitals, so "an der" becomes ANDER. The cast is
      // needed because isalpha is undefined for negative char values.
      if (std::isalpha(static_cast<unsigned char>(c))) {
        word.push_back(static_cast<char>(std::toupper(c)));
      }
    }
    // Hit positions count from 0 and are shown from 1.
    lines << QStringLiteral("Stelle %1: %2 %3 – %4 %5  (%6)")
                 .arg(hit.position + 1, 5)
                 .arg(in_plain ? QStringLiteral("Klartext")
                               : QStringLiteral("Schlüsseltext"))
                 .arg(QString::fromLatin1(word.c_str()))
                 .arg(in_plain ? QStringLiteral("Schlüsseltext")
                               : QStringLiteral("Klartext"))
                 .arg(QString::fromLatin1(hit.other.c_str()))
                 .arg(Decimal(hit.score, 2));
  }
  ListBox2->setItems(lines);
  // Preselects the first hit, so that it can be fixed without a click in the list.
  if (!lines.isEmpty()) ListBox2->setCurrentRow(0);
  BitBtn8->setEnabled(!hits_.empty());
  Label17->setCaption(
      hits_.empty()
          ? QStringLiteral("Das Wort passt an keine Stelle (oder ist leer).")
          : QStringLiteral("Die Treffer, der wahrscheinlichste zuerst; "
                           "„Treffer festlegen“ legt die Buchstaben fest "
                           "und sucht neu."));
}

void TForm3::BitBtn8Click() {
  const int row = ListBox2->currentRow();
  // The row is -1 when nothing is selected. List rows and hits_ share their order, so the row
  // serves as the index.
  if (row < 0 || row >= static_cast<int>(hits_.size())) return;
  // Chosen by the same rule as in BitBtn7Click, since a hit's letters depend on the variant.
  const analysis::Variant variant =
      running_.ok ? running_.variant
                  : chosen_variant().value_or(analysis::Variant::kVigenere);
  // The letters fixed so far go in as well, so that one hit can build on another over several
  // rounds.
  fixed_plain_ =
      analysis::FixHit(letters_, crib_, hits_[row], variant, fixed_plain_);
  // Cleared after FixHit has read the hit; the list was computed without the letters just fixed.
  hits_.clear();
  ListBox2->setItems({});
  BitBtn8->setEnabled(false);
  // Without tests running_ survives, and Analyse can take the variant for the fixed letters from
  // it.
  if (!letters_.empty()) Analyse(false);
}
