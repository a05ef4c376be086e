/*
 * Runs two exercises: enciphering or deciphering a text letter by letter, and finding the keyword
 * of a longer cipher text. For the first, a task and a text go through MakeExercise into sheet_,
 * and ShowSheet copies sheet_ into the panels and fields. Key presses in a field reach FieldEvent
 * through an event filter, change sheet_ and are drawn from it again, so the widgets never hold
 * the truth. The constructor's order matters: table controls, FormCreate, handlers, samples, then
 * the first task, which uses all of them. The keyword exercise keeps its own state in key_search_.
 */
#include "ui/practice_window/practice_window.h"

#include <QFile>
#include <QKeyEvent>
#include <QPalette>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalBlocker>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include "core/analysis/variant_settings.h"
#include "core/key_modes.h"
#include "core/text_cleaning.h"
#include "ui/practice_window/practice_window_layout.h"
#include "ui/widgets/layout_table.h"
#include "ui/widgets/look.h"

namespace analysis = core::analysis;

namespace {

// The sheet's grid inside GroupBox2: kColumns letters a line, three lines.
constexpr int kGridLeft = 76;
// Pixels from one column to the next. With cells 24 wide this leaves 3 between them; the last of
// the 20 columns starts at 76 + 19 * 27 = 589 and ends at 613.
constexpr int kPitch = 27;
constexpr int kCellWidth = 24;
constexpr int kBlockTop = 18;
// Distance from one line of the sheet to the next, so the lines start at 18, 110 and 202. The
// field is the lowest part and ends 60 + 28 = 88 below the start, which leaves 4 pixels of gap.
constexpr int kBlockHeight = 92;

// What the main window's input field gives at most for an exercise: the
// letters come from its start.
constexpr size_t kInputPrefix = 1 << 16;

// The letters of a cipher text for the key search exercise: enough per
// column for the bars to speak.
constexpr size_t kLettersPerColumn = 40;
// The lower limit for short keywords: 5 letters would ask for 5 * 40 = 200 and get 300, while from
// 8 letters on the column rule wins with 8 * 40 = 320.
constexpr size_t kFewestSearchLetters = 300;

// '\0' marks a position without a letter. It must become an empty string, or the field would hold
// one invisible character.
QString Letter(char c) { return c == '\0' ? QString() : QString(QChar(c)); }

// Input widgets paint with Base and Text, others with Window and WindowText; setting both pairs
// makes the colours hold for either kind. The palette is copied first so that its other roles
// stay.
void SetColors(QWidget* w, const QColor& base, const QColor& text) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, base);
  p.setColor(QPalette::Window, base);
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::WindowText, text);
  w->setPalette(p);
}

// Gives the entries of a list file without blank lines and '#' lines. Trimming comes before the
// test, so an indented '#' counts too and the '\r' of a Windows line end is dropped. A file that
// cannot be opened gives an empty list, just like one without entries.
QStringList ReadLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList lines;
  for (const QByteArray& line : file.readAll().split('\n')) {
    const QByteArray trimmed = line.trimmed();
    if (!trimmed.isEmpty() && !trimmed.startsWith('#')) {
      lines << QString::fromLatin1(trimmed);
    }
  }
  return lines;
}

// A mode without a row gives an empty string instead of null, so the caller can convert the result
// without a check.
const char* ModeName(core::KeyMode mode) {
  const core::KeyModeRow* row = core::FindKeyMode(mode);
  return row != nullptr ? row->name : "";
}

QString ProcedureText(core::Procedure procedure, core::MatrixEntry entry) {
  return QStringLiteral("%1, Matrix-Eintrag „%2“")
      .arg(procedure == core::Procedure::kBeaufort ? QStringLiteral("Beaufort")
                                                   : QStringLiteral("Vigenère"),
           entry == core::MatrixEntry::kReverse ? QStringLiteral("Revers")
                                                : QStringLiteral("Standard"));
}

// Hands the events of the sheet's fields to the window. A filter on the
// fields runs after the window's own keyboard roles, so Alt+letter still
// reaches the buttons.
class FieldFilter : public QObject {
 public:
  FieldFilter(QObject* parent, std::function<bool(QObject*, QEvent*)> handle)
      : QObject(parent), handle_(std::move(handle)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // True ends the event here and the field never sees it; false lets the field handle it as
    // usual.
    return handle_(watched, event);
  }

 private:
  std::function<bool(QObject*, QEvent*)> handle_;
};

}  // namespace

// Stands outside the namespaces because Q_INIT_RESOURCE declares a function of the global
// namespace and does not work inside another one.
static void InitSampleResources() { Q_INIT_RESOURCE(samples); }

// The window owns the source passed in. With nullptr it makes its own, so random_ is set in either
// case and the handlers use it unchecked.
PracticeWindow::PracticeWindow(std::unique_ptr<core::RandomSource> random)
    : random_(random ? std::move(random)
                     : std::make_unique<core::SystemRandomSource>()) {
  setObjectName(QStringLiteral("Form5"));
  SetUpLook(QStringLiteral("Üben"), vcl::color::kNavy);
  resize(1040, 672);
  move(200, 40);
  vcl::BuildFromTable(this, PracticeWindowControls());
  FormCreate();
  // A small screen, or a projector at double size, scrolls the content.
  MakeScrollable(Panel1, Panel3);
  WireHandlers();
  LoadSamples();
  NewTaskClicked();
}

// The filter may be deleted by hand although the window is its parent: a QObject leaves its
// parent's child list when destroyed, so it is not deleted twice, and Qt stops calling it for the
// fields.
PracticeWindow::~PracticeWindow() {
  // The fields outlive this part of the window while it is taken down, and
  // may still see events (focus leaving); the sheet is gone by then.
  delete field_keys_;
  field_keys_ = nullptr;
}

// Finishes the table's controls and builds the sheet's widgets once, for the largest exercise
// possible. Later exercises only show, hide and refill them. The widgets belong to GroupBox2 as
// their parent; the vectors merely point at them, and the same index means the same position in
// all four.
void PracticeWindow::FormCreate() {
  Edit1->setReadOnly(true);
  Memo1->setReadOnly(true);
  Label1->setAutoSize(false);
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label1->resize(468, 50);
  Label3->setAutoSize(false);
  Label3->setWordWrap(true);
  Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label3->resize(320, 126);
  BitBtn3->setToolTip(QStringLiteral(
      "Zeigt für das Feld mit dem Cursor im Vigenère-Quadrat, wo Zeile "
      "(Schlüsselbuchstabe) und Spalte sich treffen. Ein Tipp je Feld "
      "wird gezählt."));
  Edit2->setToolTip(QStringLiteral(
      "Das Keyword, das die Schlüsselsuche Spalte für Spalte ergab; "
      "„Prüfen“ (oder die Eingabetaste) vergleicht es."));

  const QFont small =
      vcl::MakeFont(QStringLiteral("Arial"), 8, vcl::FontStyle::kBold);
  const QFont letter =
      vcl::MakeFont(QStringLiteral("Courier New"), 16, vcl::FontStyle::kBold);
  const QFont field_font =
      vcl::MakeFont(QStringLiteral("Courier New"), 19, vcl::FontStyle::kBold);
  const QString row_names[] = {QStringLiteral("Schlüssel"),
                               QStringLiteral("Gegeben"),
                               QStringLiteral("Lösung")};
  // A line is made whenever its first position lies below the limit, so a last line that is only
  // partly filled gets its names too: a limit of 45 would give lines starting at 0, 20 and 40.
  for (int block = 0;
       block * kColumns < static_cast<int>(core::kMaxPracticeLetters);
       ++block) {
    const int top = kBlockTop + block * kBlockHeight;
    // The same offsets as those of the key, given and solution cells made below; move both
    // together or the names no longer stand beside their rows.
    const int tops[] = {top + 14, top + 36, top + 60};
    for (int r = 0; r < 3; ++r) {
      auto* name = new vcl::Label(GroupBox2);
      // ShowSheet finds the labels by this name and reads line and row back out of it, so the
      // pattern there must keep step with this one.
      name->setObjectName(QStringLiteral("RowName_%1_%2").arg(block).arg(r));
      name->setCaption(row_names[r]);
      name->move(8, tops[r] + 4);
    }
  }
  field_keys_ = new FieldFilter(this, [this](QObject* watched, QEvent* event) {
    return FieldEvent(qobject_cast<QLineEdit*>(watched), event);
  });
  for (size_t i = 0; i < core::kMaxPracticeLetters; ++i) {
    const int block = static_cast<int>(i) / kColumns;
    const int column = static_cast<int>(i) % kColumns;
    const int left = kGridLeft + column * kPitch;
    const int top = kBlockTop + block * kBlockHeight;
    // Spoken with the position; the caption is the panel's value.
    auto make_panel = [&](const QString& name, const QString& spoken, int y,
                          int height, const QColor& back, const QColor& text,
                          const QFont& font) {
      auto* panel = new vcl::Panel(GroupBox2);
      panel->setObjectName(name + QString::number(i));
      panel->setAccessibleName(
          QStringLiteral("%1, Position %2").arg(spoken).arg(i + 1));
      panel->setGeometry(left, y, kCellWidth, height);
      vcl::SetBackground(panel, back);
      vcl::SetTextColor(panel, text);
      panel->setFont(font);
      // A click on a panel thus leaves the focus in the field the learner is working on.
      panel->setFocusPolicy(Qt::NoFocus);
      return panel;
    };
    NumberPanels.push_back(
        make_panel(QStringLiteral("Number_"), QStringLiteral("Nummer"), top, 13,
                   vcl::color::kSkyBlue, vcl::color::kBlack, small));
    NumberPanels.back()->setBevel(false);
    NumberPanels.back()->setCaption(QString::number(i + 1));
    KeyPanels.push_back(make_panel(
        QStringLiteral("Key_"), QStringLiteral("Schlüssel"), top + 14, 21,
        vcl::color::kSilver, vcl::color::kRed, letter));
    GivenPanels.push_back(make_panel(
        QStringLiteral("Given_"), QStringLiteral("Gegeben"), top + 36, 22,
        vcl::color::kNavy, vcl::color::kYellow, letter));
    auto* field = new QLineEdit(GroupBox2);
    field->setObjectName(QStringLiteral("Field_%1").arg(i));
    field->setGeometry(left, top + 60, kCellWidth, 28);
    field->setFont(field_font);
    field->setAlignment(Qt::AlignCenter);
    field->setMaxLength(1);
    field->setReadOnly(true);  // the sheet writes it, see eventFilter
    field->setContextMenuPolicy(Qt::NoContextMenu);
    field->setAccessibleName(QStringLiteral("Lösung, Position %1").arg(i + 1));
    vcl::SetNarrowMargins(field);
    field->installEventFilter(field_keys_);
    Fields.push_back(field);
  }
  // Tab leaves the sheet at once: the arrows and typing move inside it.
  for (size_t i = 1; i < Fields.size(); ++i) {
    Fields[i]->setFocusPolicy(Qt::ClickFocus);
  }
  // Made after the table's controls, the sheet would come last; it is
  // read after the task and before "Tipp", so Tab from any field leads
  // there.
  QWidget* previous = BitBtn2;
  for (QLineEdit* field : Fields) {
    QWidget::setTabOrder(previous, field);
    previous = field;
  }
  QWidget::setTabOrder(previous, BitBtn3);

  Square = new vcl::TabulaView(GroupBox3);
  Square->setObjectName(QStringLiteral("Square"));
  Square->setAccessibleName(QStringLiteral("Vigenère-Quadrat"));
  Square->setGeometry(10, 20, 320, 320);
  Square->setToolTip(QStringLiteral(
      "Das Vigenère-Quadrat der Aufgabe: Zeilen die Schlüsselbuchstaben, "
      "Spalten die Klartextbuchstaben, in den Zellen der Geheimtext. „Tipp“ "
      "zeigt, wo sie sich treffen."));
  Square->show();
}

void PracticeWindow::WireHandlers() {
  vcl::ConnectEach(this, &QAbstractButton::clicked,
                   {{BitBtn1, &PracticeWindow::MainWindowTaskClicked},
                    {BitBtn2, &PracticeWindow::NewTaskClicked},
                    {BitBtn3, &PracticeWindow::TipClicked},
                    {BitBtn4, &PracticeWindow::NewKeySearchClicked},
                    {BitBtn5, &PracticeWindow::OpenKeySearchClicked},
                    {BitBtn6, &PracticeWindow::CheckKeywordClicked}});
  vcl::ConnectEach(this, &vcl::RadioGroup::changed,
                   {{RadioGroup1, &PracticeWindow::TextChosen},
                    {RadioGroup2, &PracticeWindow::DirectionChosen}});
  connect(UpDown1, &vcl::UpDown::clicked, this, &PracticeWindow::LengthStepped);
  connect(Edit2, &QLineEdit::returnPressed, this,
          &PracticeWindow::CheckKeywordClicked);
}

// The resources have to be registered before the first ":/" path is opened. A file that is missing
// leaves its list empty, which NewKeySearchClicked tests for.
void PracticeWindow::LoadSamples() {
  InitSampleResources();
  for (const QString& line :
       ReadLines(QStringLiteral(":/defaults/keywords.txt"))) {
    keywords_.push_back(line.toStdString());
  }
  for (const QString& line :
       ReadLines(QStringLiteral(":/samples/heldout_german.txt"))) {
    // Cleaned once here, so lengths taken from the pieces later count the same letters the
    // exercises use.
    pieces_.push_back(core::CleanText(line.toLatin1().toStdString()));
  }
}

// FocusCursor comes last because it does nothing while the window is hidden, which is also why the
// first task, made in the constructor, could not set the focus itself.
void PracticeWindow::Open() {
  if (QScreen* s = screen()) FitInto(s->availableGeometry());
  show();
  raise();
  activateWindow();
  FocusCursor();
}

// Never less than 1: a negative position cast to size_t would become a huge number of letters.
size_t PracticeWindow::Letters() const {
  return static_cast<size_t>(std::max(UpDown1->position(), 1));
}

// Besides returning the text this sets text_is_, so the two always belong together. It reads
// task_from_main_ and main_direction_, which a caller must therefore set first.
std::string PracticeWindow::ChosenText(size_t letters) {
  text_is_ = core::PracticeText::kPlain;
  if (RadioGroup1->itemIndex() == 0) {
    if (!host_.input_text) return std::string();
    // Looks at the direction the main window had when its task was taken, not at task_.direction:
    // the learner may switch RadioGroup2 afterwards, and that does not turn the cipher text in the
    // input field into plain text.
    if (task_from_main_ && main_direction_ == core::kDecode) {
      text_is_ = core::PracticeText::kCipher;
    }
    std::string text = host_.input_text();
    // Cut before cleaning, so a huge input costs no more than its first 65536 characters; what is
    // left after cleaning may be shorter still.
    if (text.size() > kInputPrefix) text.resize(kInputPrefix);
    return core::CleanText(text);
  }
  // A sample text long enough, drawn as the tasks are.
  const core::PracticeDraw draw =
      core::DrawPracticeTask(*random_, core::kEncode, {}, pieces_, letters);
  // Only the text of the draw is used. Its key is dropped, which is why the empty keyword list and
  // the fixed direction do not matter here.
  return draw.text;
}

void PracticeWindow::MainWindowTaskClicked() {
  if (!host_.settings) return;
  const std::optional<core::PracticeTask> task =
      core::PracticeTaskFromSettings(host_.settings());
  if (!task) {
    // From now on a change of text, direction or length makes no exercise, because MakeExercise
    // stops at this flag until one of the two task buttons sets it again.
    has_task_ = false;
    Label1->setCaption(QStringLiteral(
        "Üben geht mit „Key-Repeater“, „Auto-Key - Klassisch“ und "
        "„Running-Key“: Diese Schlüssel lassen sich von Hand bilden. Bitte "
        "im Hauptfenster eine davon wählen, oder „Neue Aufgabe“."));
    sheet_ = core::PracticeSheet();
    ShowSheet();
    return;
  }
  task_ = *task;
  has_task_ = true;
  task_from_main_ = true;
  main_direction_ = task_.direction;
  {
    // Blocked because a changed signal would run DirectionChosen at once and make an exercise of
    // the new task on the old text_.
    const QSignalBlocker block(RadioGroup2);
    // The item index is the value of core::Direction, here and in the casts the other way, so the
    // radio items must keep the order of the enum.
    RadioGroup2->setItemIndex(static_cast<int>(task_.direction));
  }
  text_ = ChosenText(Letters());
  MakeExercise();
}

// Draws the key and settings but keeps the direction now chosen in RadioGroup2. With the input
// field as text, only the key part of the draw is used; since task_from_main_ is false by then,
// ChosenText takes that input as plain text.
void PracticeWindow::NewTaskClicked() {
  const core::PracticeDraw draw = core::DrawPracticeTask(
      *random_, static_cast<core::Direction>(RadioGroup2->itemIndex()),
      keywords_, pieces_, Letters());
  task_ = draw.task;
  has_task_ = true;
  task_from_main_ = false;
  text_is_ = core::PracticeText::kPlain;
  text_ = RadioGroup1->itemIndex() == 0 ? ChosenText(Letters()) : draw.text;
  // The key is replaced as a whole, not extended: if 50 letters are asked for and the drawn key
  // has 40, the text of a second draw takes its place.
  if (task_.key_mode == core::kRunningKey &&
      task_.running_key.size() < Letters()) {
    // A running key as long as the letters asked for.
    task_.running_key = core::DrawPracticeTask(*random_, task_.direction, {},
                                               pieces_, Letters())
                            .text;
  }
  MakeExercise();
}

void PracticeWindow::TextChosen() {
  text_ = ChosenText(Letters());
  MakeExercise();
}

// Leaves text_ and text_is_ alone, so MakePracticeExercise learns both the new direction and which
// kind of text it starts from.
void PracticeWindow::DirectionChosen() {
  task_.direction = static_cast<core::Direction>(RadioGroup2->itemIndex());
  MakeExercise();
}

// Reads the number from UpDown1 and ignores the argument, so it relies on the position being
// stepped before the signal. Going from 40 to 45 letters with a text of 42 fetches a new text;
// going down to 35 keeps the text and uses less of it.
void PracticeWindow::LengthStepped(bool /*up*/) {
  Edit1->setText(QString::number(UpDown1->position()));
  // A longer exercise needs more letters than the text taken so far.
  if (text_.size() < Letters()) text_ = ChosenText(Letters());
  MakeExercise();
}

// Starts over each time: the new sheet replaces the old one with all letters written and tips
// counted. The last lookup and its words are cleared before the test for a task, so no tip of an
// earlier exercise stays on view.
void PracticeWindow::MakeExercise() {
  Square->clearLookup();
  Label3->setCaption(QString());
  if (!has_task_) return;
  core::PracticeExercise exercise =
      core::MakePracticeExercise(text_, task_, Letters(), text_is_);
  if (!exercise.ok) {
    Label1->setCaption(QString::fromUtf8(exercise.problem.c_str()));
    // An empty sheet makes ShowSheet hide all cells and switch "Tipp" off, leaving just the
    // problem to read.
    sheet_ = core::PracticeSheet();
  } else {
    // The sheet has to be in place before TaskText runs, which takes the number of letters from
    // it.
    sheet_ = core::PracticeSheet(std::move(exercise));
    Label1->setCaption(TaskText());
  }
  Square->setProcedure(task_.procedure, task_.matrix_entry);
  ShowSheet();
  FocusCursor();
}

QString PracticeWindow::TaskText() const {
  const bool encode = task_.direction == core::kEncode;
  QString key;
  if (task_.key_mode == core::kKeyRepeater) {
    key = QStringLiteral("Keyword %1").arg(QString::fromLatin1(task_.keyword));
    // Positions count from 1, and a keyword at the very start is the plain case that needs no
    // mention; with 3 the text reads "ab Position 3".
    if (task_.insert_position > 1) {
      key += QStringLiteral(" ab Position %1").arg(task_.insert_position);
    }
  } else if (task_.key_mode == core::kClassicAutoKey) {
    key = QStringLiteral("Startwort %1, danach der Klartext")
              .arg(QString::fromLatin1(task_.keyword));
  } else {
    key = QStringLiteral("Schlüsseltext aus einem zweiten Text");
  }
  // The first arg call fills %1 to %3 in one pass, so a percent sign inside the inserted texts is
  // not taken for a place marker. The number and the verb then fill %4 and %5 in turn.
  return QStringLiteral("%1 (%2), %3: %4 Buchstaben %5.")
      .arg(QString::fromUtf8(ModeName(task_.key_mode)), key,
           ProcedureText(task_.procedure, task_.matrix_entry))
      .arg(sheet_.size())
      .arg(encode ? QStringLiteral("verschlüsseln")
                  : QStringLiteral("entschlüsseln"));
}

// Draws everything anew from sheet_ and may be called at any time. For an empty sheet each
// position is hidden and skipped before its letters are read.
void PracticeWindow::ShowSheet() {
  const size_t n = sheet_.size();
  const bool encode = sheet_.exercise().task.direction == core::kEncode;
  const std::string& given = sheet_.exercise().given();
  for (size_t i = 0; i < Fields.size(); ++i) {
    const bool used = i < n;
    NumberPanels[i]->setVisible(used);
    KeyPanels[i]->setVisible(used);
    GivenPanels[i]->setVisible(used);
    Fields[i]->setVisible(used);
    if (!used) continue;
    const char key = sheet_.KnownKey(i);
    // '\0' means the sheet has no key letter to show for this position; the question mark tells
    // that apart from an empty cell.
    KeyPanels[i]->setCaption(key == '\0' ? QStringLiteral("?") : Letter(key));
    GivenPanels[i]->setCaption(Letter(given[i]));
    Fields[i]->setText(Letter(sheet_.written(i)));
    switch (sheet_.mark(i)) {
      case core::PracticeSheet::Mark::kRight:
        SetColors(Fields[i], vcl::color::kGreen, vcl::color::kWhite);
        break;
      case core::PracticeSheet::Mark::kWrong:
        SetColors(Fields[i], vcl::color::kRed, vcl::color::kWhite);
        break;
      case core::PracticeSheet::Mark::kEmpty:
        // Needed although it looks like the default: the fields are reused, so without it a field
        // would keep the green or red of the last letter that stood there.
        SetColors(Fields[i], vcl::color::kWindow, vcl::color::kBlack);
        break;
    }
  }
  for (vcl::Label* name : GroupBox2->findChildren<vcl::Label*>(
           QRegularExpression(QStringLiteral("^RowName_(\\d+)_(\\d+)$")))) {
    const QStringList parts = name->objectName().split(u'_');
    const int block = parts[1].toInt();
    const int row = parts[2].toInt();
    name->setVisible(static_cast<size_t>(block * kColumns) < n);
    // Row 0, the key, keeps its name. Rows 1 and 2 swap theirs with the direction, since the given
    // text when enciphering is what the learner looks for when deciphering.
    if (row == 1) {
      name->setCaption(encode ? QStringLiteral("Klartext")
                              : QStringLiteral("Geheimtext"));
    } else if (row == 2) {
      name->setCaption(encode ? QStringLiteral("Geheimtext")
                              : QStringLiteral("Klartext"));
    }
  }
  BitBtn3->setEnabled(n > 0);
  ShowCounts();
}

void PracticeWindow::ShowCounts() {
  if (sheet_.size() == 0) {
    Label2->setCaption(QString());
    return;
  }
  QString counts = QStringLiteral("Richtig: %1 von %2   Falsch: %3   Tipps: %4")
                       .arg(sheet_.right())
                       .arg(sheet_.size())
                       .arg(sheet_.wrong())
                       .arg(sheet_.tips());
  if (sheet_.done()) counts += QStringLiteral("   Geschafft!");
  Label2->setCaption(counts);
}

// Taking the focus sends a FocusIn through FieldEvent, which moves the cursor to where it already
// is, so the two do not chase each other.
void PracticeWindow::FocusCursor() {
  if (sheet_.size() == 0) return;
  QLineEdit* field = Fields[sheet_.cursor()];
  if (isVisible()) field->setFocus();
}

// Turns a field's events into moves and letters on the sheet. True is returned only for a key the
// sheet has used; focus events always give false, so the field still handles its own focus.
bool PracticeWindow::FieldEvent(QLineEdit* field, QEvent* event) {
  const auto found = std::find(Fields.begin(), Fields.end(), field);
  if (field == nullptr || found == Fields.end()) return false;
  const size_t index = static_cast<size_t>(found - Fields.begin());
  if (event->type() == QEvent::FocusIn) {
    // Tab arrives at the first field, the only one Tab stops at; the
    // learner goes on where the cursor stands.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) &&
        index != sheet_.cursor() && sheet_.cursor() < Fields.size()) {
      // With the cursor on position 8, Tab arrives at the first field and is sent on to the
      // eighth. Returning without MoveTo matters, as it would put the cursor on the first
      // position; the inner FocusIn has already handled the right one.
      Fields[sheet_.cursor()]->setFocus(reason);
      return false;
    }
    sheet_.MoveTo(index);
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  // Alt+letter reaches the buttons, Ctrl+letter the shortcuts.
  if (key->modifiers() &
      (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) {
    return false;
  }
  // The key counts for the field that received it, even if the sheet's cursor stands elsewhere.
  sheet_.MoveTo(index);
  switch (key->key()) {
    case Qt::Key_Backspace:
      sheet_.Backspace();
      break;
    case Qt::Key_Left:
      // The index is unsigned, so going left from 0 would wrap to a huge position.
      if (index > 0) sheet_.MoveTo(index - 1);
      break;
    case Qt::Key_Right:
      sheet_.MoveTo(index + 1);
      break;
    case Qt::Key_Home:
      sheet_.MoveTo(0);
      break;
    case Qt::Key_End:
      sheet_.MoveTo(sheet_.size() - 1);
      break;
    default: {
      const QString text = key->text();
      // Lets through single ASCII letters only, which makes the cast to char below lossless. A
      // digit, or "ä" with its code 0xE4 above 0x7F, falls to the read only field, which does not
      // insert it.
      if (text.size() != 1 || text.at(0).unicode() > 0x7F ||
          !text.at(0).isLetter()) {
        // Tab, Alt+letter and the rest go their usual way.
        return false;
      }
      sheet_.Type(static_cast<char>(text.at(0).unicode()));
      break;
    }
  }
  // Typing may have moved the cursor, so the focus is set after the letters are drawn, and the
  // next key goes to the field where the sheet goes on.
  ShowSheet();
  FocusCursor();
  return true;
}

// Takes the letters from the exercise, not from what the learner wrote. In a standard Vigenère
// task that enciphers C with key D, the square shows row D and column C and the words name F, as 2
// + 3 = 5.
void PracticeWindow::TipClicked() {
  if (sheet_.size() == 0) return;
  sheet_.Tip();
  const size_t i = sheet_.cursor();
  const core::PracticeExercise& e = sheet_.exercise();
  const char key = e.key[i];
  const char plain = e.plain[i];
  const char cipher = e.cipher[i];
  QString words;
  if (e.task.direction == core::kEncode) {
    Square->showLookup(key, plain, core::kEncode);
    words = QStringLiteral(
                "Position %1: Klartext %2, Schlüssel %3 → Geheimtext %4. In "
                "der Zeile %3 unter der Spalte %2 steht %4.")
                .arg(i + 1)
                .arg(QChar(plain), QChar(key), QChar(cipher));
  } else {
    // When deciphering the column is the unknown, so the square gets the key row and the cipher
    // letter to find in it.
    Square->showReadBack(key, cipher);
    words = QStringLiteral(
                "Position %1: Geheimtext %2, Schlüssel %3 → Klartext %4. In "
                "der Zeile %3 steht %2 in der Spalte %4.")
                .arg(i + 1)
                .arg(QChar(cipher), QChar(key), QChar(plain));
  }
  // A negative source means the key letter is not taken from the plain text. Sources count from 0
  // and are shown from 1: with the start word HUND the fifth key letter has source 0 and is
  // announced as position 1.
  if (e.key_source[i] >= 0) {
    words += QStringLiteral(
                 " Schlüsselbuchstabe = Klartextbuchstabe an "
                 "Position %1.")
                 .arg(e.key_source[i] + 1);
  }
  Label3->setCaption(words);
  ShowCounts();
  FocusCursor();
}

// Stops when either list is empty, as there would be nothing to draw from. The new exercise
// replaces the old one together with its result and the keyword typed.
void PracticeWindow::NewKeySearchClicked() {
  if (keywords_.empty() || pieces_.empty()) return;
  const std::string keyword =
      keywords_[random_->Uniform(static_cast<int>(keywords_.size()))];
  const size_t wanted =
      std::max(kFewestSearchLetters, kLettersPerColumn * keyword.size());
  // Pieces one after another from a random one on, until there are
  // enough letters.
  std::string text;
  size_t piece =
      static_cast<size_t>(random_->Uniform(static_cast<int>(pieces_.size())));
  // Stops after one round at the latest, so no piece is used twice and a small collection simply
  // gives a shorter text. With 10 pieces and a start at 8 the order is 8, 9, 0, 1 and so on.
  for (size_t tries = 0; tries < pieces_.size() && text.size() < wanted;
       ++tries) {
    text += pieces_[piece];
    piece = (piece + 1) % pieces_.size();
  }
  if (text.size() > wanted) text.resize(wanted);
  // The cast relies on Variant numbering its choices 0 to 2; adding one means raising the 3 as
  // well.
  const auto variant = static_cast<analysis::Variant>(random_->Uniform(3));
  key_search_ = core::MakeKeySearchExercise(text, keyword, variant);
  // An empty cipher text is the sign that no exercise came about, and the two handlers below test
  // for the same.
  const bool ok = !key_search_.cipher.empty();
  Memo1->setAnsiText(key_search_.cipher);
  Memo1->moveCursor(QTextCursor::Start);
  Label4->setCaption(
      ok ? QStringLiteral("Schlüssellänge %1 — %2")
               .arg(key_search_.keyword.size())
               .arg(QString::fromUtf8(
                   analysis::VariantSettingsText(key_search_.variant)))
         : QString());
  Label5->setCaption(QString());
  Edit2->clear();
  // The list names its type because the three controls have different classes, from which the
  // compiler could not deduce a common pointer type.
  for (QWidget* w : std::initializer_list<QWidget*>{BitBtn5, Edit2, BitBtn6}) {
    w->setEnabled(ok);
  }
}

// Hands over the cipher text, the key length and the variant but not the keyword, which the
// learner still has to find.
void PracticeWindow::OpenKeySearchClicked() {
  if (key_search_.cipher.empty()) return;
  emit keySearchRequested(KeySearchRequest{
      key_search_.cipher, static_cast<int>(key_search_.keyword.size()),
      key_search_.variant});
}

// Judges in steps: solved, wrong length, then the number of right letters, which is told only once
// the length fits. For the keyword HUND, typing HAND gives 3 of 4, while HUN only tells that 4
// letters are needed.
void PracticeWindow::CheckKeywordClicked() {
  if (key_search_.cipher.empty()) return;
  const core::KeywordCheck check = core::CheckKeyword(
      Edit2->text().toLatin1().toStdString(), key_search_.keyword);
  if (check.solved) {
    Label5->setCaption(QStringLiteral("Richtig! Das Keyword ist %1.")
                           .arg(QString::fromLatin1(key_search_.keyword)));
  } else if (!check.length_matches) {
    Label5->setCaption(QStringLiteral("Das Keyword hat %1 Buchstaben.")
                           .arg(key_search_.keyword.size()));
  } else {
    Label5->setCaption(
        QStringLiteral("Noch nicht: %1 von %2 Buchstaben stimmen.")
            .arg(check.right_letters)
            .arg(key_search_.keyword.size()));
  }
}
