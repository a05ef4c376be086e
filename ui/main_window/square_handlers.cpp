// The main window's side of the window "Vigenère-Quadrat": opening it, what
// it is told (the settings, the run's state, the strip's position), the
// steps it asks for, and the marks it leaves in the strip.
#include <QAction>
#include <QKeySequence>
#include <QShortcut>
#include <algorithm>

#include "core/strip_window.h"
#include "ui/main_window/main_window.h"
#include "ui/widgets/memo_files.h"
#include "ui/widgets/own_enabled.h"

namespace {

// Ctrl+T, "Tabula recta": text edits leave it unused, and Ctrl+Q stays the
// desktop's "Beenden".
const QKeySequence kSquareShortcut(Qt::CTRL | Qt::Key_T);

}  // namespace

void MainWindow::WireSquare() {
  connect(Button2, &QAbstractButton::clicked, this,
          &MainWindow::squareRequested);
  auto* shortcut = new QShortcut(kSquareShortcut, this);
  shortcut->setObjectName(QStringLiteral("SquareShortcut"));
  connect(shortcut, &QShortcut::activated, this, &MainWindow::squareRequested);
  auto* open = new QAction(QStringLiteral("Vigenère-Quadrat …"), this);
  open->setObjectName(QStringLiteral("SquareAction"));
  open->setShortcut(kSquareShortcut);
  // The window's shortcut above does the work; the menu only shows it.
  open->setShortcutContext(Qt::WidgetShortcut);
  connect(open, &QAction::triggered, this, &MainWindow::squareRequested);
  if (auto* files = Memo1->findChild<vcl::MemoFiles*>()) {
    files->addMenuAction(open);
  }
  Button2->setToolTip(
      QStringLiteral("Zeigt die Position in der Mitte der Leiste im "
                     "Vigenère-Quadrat: Zeile Schlüssel, Spalte Klartext "
                     "(Strg+T)."));

  // After the handlers, which were connected first: the square reads what
  // they left.
  connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] {
    if (!placing_square_position_) square_position_ = 0;
    UpdateSquareMarks();
    emit squareChanged();
  });
  auto changed = [this] {
    UpdateSquareMarks();
    emit squareChanged();
  };
  for (vcl::RadioGroup* group :
       {RadioGroup1, RadioGroup2, RadioGroup3, RadioGroup6}) {
    connect(group, &vcl::RadioGroup::changed, this, changed);
  }
  for (QAbstractButton* step : {static_cast<QAbstractButton*>(BitBtn1),
                                static_cast<QAbstractButton*>(BitBtn11),
                                static_cast<QAbstractButton*>(BitBtn6),
                                static_cast<QAbstractButton*>(Button1),
                                static_cast<QAbstractButton*>(BitBtn3)}) {
    connect(step, &QAbstractButton::clicked, this, [this, step, changed] {
      // A reset or a new text: the square follows the centre again.
      if (step == BitBtn3 || step == BitBtn1 || step == BitBtn11) {
        square_position_ = 0;
      }
      if (step == Button1 && texts_.Branch != 0) {
        square_run_entry_ = session_.settings().MatrixEntry;
      } else if (step != Button1) {
        square_run_entry_.reset();
      }
      changed();
    });
  }
}

SquareState MainWindow::SquareView() const {
  SquareState state;
  core::KeySettings choices;
  ReadChoices(choices);
  state.settings = {choices.KeyMode, choices.Direction, choices.Procedure,
                    square_run_entry_.value_or(choices.MatrixEntry)};
  state.text_cleaned = !texts_.InputText.empty();
  // The key step freezes the key mode until the reset.
  state.key_built = state.text_cleaned && !vcl::OwnEnabled(RadioGroup1);
  if (square_position_ > 0) {
    state.position = square_position_;
  } else {
    // A text of at most 20 characters does not scroll: its centre column
    // shows position 10.
    const bool scrolls =
        texts_.InputText.size() > static_cast<size_t>(core::kStripColumns);
    state.position =
        core::kStripCentreColumn - 1 + (scrolls ? ScrollBar1->position() : 1);
  }
  return state;
}

void MainWindow::ShowSquarePosition(int64_t position) {
  if (position < 1) return;
  // A text of at most 20 characters stands in the strip whole; its scroll
  // bar would move nothing.
  if (texts_.InputText.size() > static_cast<size_t>(core::kStripColumns)) {
    const int64_t first =
        std::clamp<int64_t>(position - (core::kStripCentreColumn - 1),
                            ScrollBar1->minimum(), ScrollBar1->maximum());
    placing_square_position_ = true;
    ScrollBar1->setPosition(static_cast<int>(first));
    placing_square_position_ = false;
  }
  square_position_ = position;
  UpdateSquareMarks();
  emit squareChanged();
}

void MainWindow::SetSquareFollowing(bool following) {
  square_following_ = following;
  UpdateSquareMarks();
}

void MainWindow::UpdateSquareMarks() {
  if (!square_following_) {
    strip_.MarkPositions(0, 0, AnalysisStrip::kInputRow);
    return;
  }
  const SquareState state = SquareView();
  const core::SquareLookup lookup =
      core::LookUpPosition(state.settings, texts_, state.position);
  // The plain text stands in the input row when encoding, in the output
  // row when decoding.
  const AnalysisStrip::Row plain_row = state.settings.direction == core::kDecode
                                           ? AnalysisStrip::kOutputRow
                                           : AnalysisStrip::kInputRow;
  strip_.MarkPositions(state.position,
                       lookup.key == 0 && !lookup.key_pending
                           ? 0
                           : lookup.key_source.value_or(0),
                       plain_row);
}
