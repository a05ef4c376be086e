/*
 * Shows one text position as a lookup in the square and steps or plays through the text. A step
 * does not change the window's own position: it hands the wanted position to host_.show_position,
 * and the display follows once Refresh has fetched the host's state again. Refresh is the one
 * place that fills state_ and sets which buttons are enabled; the click handlers, the shortcuts
 * and the timer build on both. Playing is a repeating timer whose ticks take the same path as the
 * forward button. LayOut places the controls by their offset from the designed size.
 */
#include "ui/square_window/square_window.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <algorithm>

#include "core/key_modes.h"
#include "ui/square_window/square_window_layout.h"
#include "ui/widgets/look.h"

namespace {

constexpr int kMargin = 8;

QString Letter(char c) { return QString(QChar::fromLatin1(c)); }

// The matrix entry matters just for the Vigenère names; with Beaufort it is ignored.
QString SquareName(const core::SquareSettings& settings) {
  if (settings.procedure == core::Procedure::kBeaufort) {
    return QStringLiteral("Beaufort-Quadrat");
  }
  return settings.matrix_entry == core::MatrixEntry::kReverse
             ? QStringLiteral("Vigenère revers")
             : QStringLiteral("Vigenère standard");
}

// "Position 10: Klartext C, Schlüssel R → Geheimtext T", and the reading
// back of decoding.
QString LookupLine(const core::SquareLookup& lookup, int64_t length) {
  const QString at = QStringLiteral("Position %1: ").arg(lookup.position);
  // The order of the tests counts: an empty text is reported before the position, since no
  // position would make sense in it, and a position outside the text before its letters are looked
  // at.
  if (length == 0) return QStringLiteral("Noch kein Eingabetext.");
  if (!lookup.in_text) {
    return at + QStringLiteral("hinter dem Text (%1 Zeichen).").arg(length);
  }
  const bool decoding = lookup.direction == core::kDecode;
  const QString given =
      decoding ? QStringLiteral("Geheimtext") : QStringLiteral("Klartext");
  if (lookup.input == 0) return at + QStringLiteral("kein Buchstabe.");
  // A zero key means that there is no key letter to show. The input letter is still named, and
  // key_pending separates a key letter that is yet to come from one that does not exist.
  if (lookup.key == 0) {
    return at + QStringLiteral("%1 %2, %3.")
                    .arg(given, Letter(lookup.input),
                         lookup.key_pending
                             ? QStringLiteral("Schlüssel noch offen")
                             : QStringLiteral("noch kein Schlüssel"));
  }
  // The sentences below name key, plain and cipher letter together, so a lookup lacking one of
  // them ends here.
  if (!lookup.complete()) return at + QStringLiteral("kein Buchstabe.");
  if (decoding) {
    // The arguments go in by number, so each letter may appear twice: %2 is the key letter and
    // also the row, %3 the plain letter and also the column.
    return at + QStringLiteral(
                    "Geheimtext %1, Schlüssel %2 → Klartext %3 (in Zeile %2 "
                    "steht %1 in Spalte %3)")
                    .arg(Letter(lookup.cipher), Letter(lookup.key),
                         Letter(lookup.plain));
  }
  return at + QStringLiteral("Klartext %1, Schlüssel %2 → Geheimtext %3")
                  .arg(Letter(lookup.plain), Letter(lookup.key),
                       Letter(lookup.cipher));
}

// Where the key letter came from.
QString SourceLine(const core::SquareLookup& lookup,
                   const core::SquareSettings& settings) {
  if (!lookup.in_text) return QString();
  // Tested before the zero key below, because a pending key letter has a known source position
  // although the letter itself is still open.
  if (lookup.key_source) {
    QString line = QStringLiteral(
                       "Schlüsselbuchstabe = Klartextbuchstabe an "
                       "Position %1")
                       .arg(*lookup.key_source);
    if (lookup.key_pending) {
      line += QStringLiteral(", sobald er entschlüsselt ist");
    }
    return line;
  }
  if (lookup.key == 0) return QString();
  switch (settings.key_mode) {
    case core::kKeyRepeater:
      return QStringLiteral("Schlüsselbuchstabe aus dem wiederholten Keyword");
    case core::kClassicAutoKey:
      // Key letters taken from the plaintext have already returned through key_source, so what
      // arrives here belongs to the start of the key.
      return settings.direction == core::kDecode
                 ? QStringLiteral("Schlüsselbuchstabe aus dem Keyword")
                 : QStringLiteral("Schlüsselbuchstabe aus dem Startwort");
    case core::kStreamKey:
      return QStringLiteral("Schlüsselbuchstabe aus dem Zufallsschlüssel");
    case core::kRunningKey:
      return QStringLiteral("Schlüsselbuchstabe aus dem Running-Key-Text");
    case core::kExtendedAutoKey:
      return QStringLiteral(
          "Schlüsselbuchstabe aus Keyword und Blender-Buchstabe");
  }
  // Reached for a key mode without a case above; the line under the square then stays empty.
  return QString();
}

}  // namespace

// Keeps a reference to the texts, not a copy: they must outlive the window, and their length is
// read anew at each use. The table has to be built first, since it fills the control pointers that
// the rest of the constructor uses, from Tabula's parent Panel1 to the speed in UpDown1.
SquareWindow::SquareWindow(const core::WorkingTexts& texts) : texts_(texts) {
  setObjectName(QStringLiteral("Form4"));
  SetUpLook(QStringLiteral("Vigenère-Quadrat"), vcl::color::kBtnFace);
  resize(kDesignedSize);
  setMinimumSize(kMinimumSize);
  move(300, 90);

  vcl::BuildFromTable(this, SquareWindowControls());
  Tabula = new vcl::TabulaView(Panel1);
  Tabula->setObjectName(QStringLiteral("Tabula"));
  Tabula->setToolTip(QStringLiteral(
      "Zeile: Schlüsselbuchstabe, Spalte: Klartextbuchstabe, Feld: "
      "Geheimtextbuchstabe. Markiert ist die Position der Leiste."));
  Tabula->show();
  // The number is changed through UpDown1 alone; SpeedStepped copies it here.
  Edit1->setReadOnly(true);
  // The lines keep their place and wrap; they do not size themselves to
  // their text.
  for (vcl::Label* label : {Label1, Label2, Label3, Label4}) {
    label->setAutoSize(false);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  play_timer_.setObjectName(QStringLiteral("PlayTimer"));
  play_timer_.setInterval(PlayInterval());

  Button1->setToolTip(QStringLiteral(
      "Eine Position zurück (Pfeil links; Pos1: an den Anfang)"));
  Button2->setToolTip(
      QStringLiteral("Eine Position weiter (Pfeil rechts; Ende: ans Ende)"));
  Button3->setToolTip(
      QStringLiteral("Läuft Buchstabe für Buchstabe bis zum Ende des Textes "
                     "(Pos1: an den Anfang)"));
  Button4->setToolTip(QStringLiteral("Hält den Lauf an"));
  UpDown1->setToolTip(
      QStringLiteral("Tempo des Laufs: 1 langsam (3 s je Buchstabe) … 10 "
                     "schnell (0,3 s)"));

  vcl::ConnectEach(this, &QAbstractButton::clicked,
                   {{Button1, &SquareWindow::StepBackClicked},
                    {Button2, &SquareWindow::StepForwardClicked},
                    {Button3, &SquareWindow::PlayClicked},
                    {Button4, &SquareWindow::PauseClicked}});
  connect(UpDown1, &vcl::UpDown::clicked, this, &SquareWindow::SpeedStepped);
  // The arrow keys and a presenter's page keys step as the buttons do.
  for (const auto& [key, button] :
       {std::pair{Qt::Key_Right, Button2}, std::pair{Qt::Key_PageDown, Button2},
        std::pair{Qt::Key_Left, Button1}, std::pair{Qt::Key_PageUp, Button1}}) {
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    // Clang 14 cannot capture a structured binding; copy it first.
    auto* const target = button;
    connect(shortcut, &QShortcut::activated, target, [target] {
      if (target->isEnabled()) target->click();
    });
  }
  // Pos1 and Ende: to the first and the last position.
  for (const auto& [key, button] :
       {std::pair{Qt::Key_Home, Button1}, std::pair{Qt::Key_End, Button2}}) {
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    auto* const target = button;
    const bool to_start = key == Qt::Key_Home;
    // Jumps straight to the end position instead of clicking, but borrows the button's enabled
    // state as the test. At position 1 the back button is disabled, so Pos1 does nothing; behind
    // the text the forward button is, so Ende does nothing.
    connect(shortcut, &QShortcut::activated, this, [this, target, to_start] {
      if (!target->isEnabled() || !host_.show_position) return;
      host_.show_position(
          to_start ? 1 : static_cast<int64_t>(texts_.InputText.size()));
    });
  }
  connect(&play_timer_, &QTimer::timeout, this, &SquareWindow::PlayTick);
  // Qt holds back the resize event of a hidden widget until it is shown, so the first layout is
  // made by hand.
  LayOut();
}

int SquareWindow::PlayInterval() const {
  // Speed 1 gives 3000 ms, speed 3 gives 1000 and speed 10 gives 300. The clamp also rules out a
  // division by zero.
  return 3000 / std::clamp(UpDown1->position(), 1, 10);
}

void SquareWindow::Open() {
  if (QScreen* s = screen()) {
    // On a screen smaller than the smallest legible window (a small
    // notebook at double scale) the window still fits; its cells then keep
    // the screen's pixels at least.
    const QRect available = s->availableGeometry();
    // The minimum has to shrink before FitInto, or Qt would hold the window at kMinimumSize on a
    // screen with less room. The frame is subtracted because widget sizes do not include it.
    setMinimumSize(
        kMinimumSize.boundedTo(QSize(available.width() - vcl::kFrameWidth,
                                     available.height() - vcl::kFrameHeight)));
    FitInto(available);
  }
  show();
  raise();
  activateWindow();
}

void SquareWindow::showEvent(QShowEvent* event) {
  vcl::Form::showEvent(event);
  // The host is told first, so that the state Refresh then reads already belongs to an open
  // window. Qt marks the widget visible before this event, which lets Refresh pass its visibility
  // test.
  if (host_.following) host_.following(true);
  Refresh();
}

void SquareWindow::hideEvent(QHideEvent* event) {
  // Without this the timer would go on moving the position while nobody sees the square.
  StopPlaying();
  if (host_.following) host_.following(false);
  vcl::Form::hideEvent(event);
}

void SquareWindow::resizeEvent(QResizeEvent* event) {
  vcl::Form::resizeEvent(event);
  LayOut();
}

void SquareWindow::LayOut() {
  // Resize events can arrive before the constructor has made the controls.
  if (Panel1 == nullptr || Tabula == nullptr) return;
  // The step controls keep their place at the right edge and the close
  // button in the corner; the square and its lines take what is left.
  const int dx = width() - kDesignedSize.width();
  const int dy = height() - kDesignedSize.height();
  Panel1->setGeometry(0, 0, width(), height());
  const int right = 548 + dx;
  Label1->move(right, 8);
  StaticText1->move(right, 36);
  BitBtn1->move(623 + dx, 567 + dy);
  // On a very small screen the group ends above the close button.
  GroupBox1->setGeometry(right, 104, GroupBox1->width(),
                         std::clamp(BitBtn1->y() - kMargin - 104, 100, 252));
  const int left_width = std::max(100, 524 + dx);
  Label2->setGeometry(kMargin, 508 + dy, left_width, 46);
  Label3->setGeometry(kMargin, 556 + dy, left_width, 40);
  Tabula->setGeometry(kMargin, kMargin, left_width,
                      std::max(100, 508 + dy - 2 * kMargin));
}

// Returns the first obstacle in the order in which the main window's steps clear them, or an empty
// string when stepping is possible. Refresh uses the emptiness as its test and shows the text in
// Label4.
QString SquareWindow::MissingForSteps(const SquareState& state) const {
  if (!state.text_cleaned) {
    return QStringLiteral(
        "Es fehlt der Eingabetext: im Hauptfenster „Text bereinigen“, "
        "„Fünfer Blöcke generieren“ und „Alle Eingaben gültig???“ – dann "
        "läuft der Text hier Schritt für Schritt.");
  }
  if (!state.key_built) {
    return QStringLiteral(
        "Es fehlt der Schlüssel: im Hauptfenster „Fünfer Blöcke generieren“ "
        "und „Alle Eingaben gültig???“ – dann läuft der Text hier Schritt "
        "für Schritt.");
  }
  if (texts_.KeyText.empty()) {
    return QStringLiteral(
        "Es ist kein Schlüssel entstanden (siehe die Warnung im "
        "Hauptfenster): „Alles Wiederholen“ und neu einstellen.");
  }
  return QString();
}

void SquareWindow::Refresh() {
  // A hidden window catches up when it opens.
  if (!isVisible()) return;
  if (host_.state) state_ = host_.state();
  const core::SquareSettings& settings = state_.settings;
  Tabula->setProcedure(settings.procedure, settings.matrix_entry);
  Label1->setCaption(SquareName(settings));
  const int64_t length = static_cast<int64_t>(texts_.InputText.size());
  const core::SquareLookup lookup =
      core::LookUpPosition(settings, texts_, state_.position);
  // An incomplete lookup clears the marks, so that those of the previous position do not stay
  // beside a line that says otherwise.
  if (lookup.complete()) {
    Tabula->showLookup(lookup.key, lookup.plain, settings.direction);
  } else {
    Tabula->clearLookup();
  }
  Label2->setCaption(LookupLine(lookup, length));
  Label3->setCaption(SourceLine(lookup, settings));

  const QString missing = MissingForSteps(state_);
  const bool steps = missing.isEmpty() && length > 0;
  // Must come before the buttons are set, as two of them depend on playing(). This also ends a run
  // as soon as the last letter is shown, without waiting for another tick.
  if (!steps || state_.position >= length) StopPlaying();
  Button1->setEnabled(steps && state_.position > 1);
  Button2->setEnabled(steps && state_.position < length);
  // Behind a text shorter than the strip's centre it plays from the start.
  Button3->setEnabled(steps && !playing() && state_.position != length);
  Button4->setEnabled(playing());
  Label4->setCaption(missing);
}

void SquareWindow::StepBackClicked() {
  const int64_t length = static_cast<int64_t>(texts_.InputText.size());
  if (host_.show_position && state_.position > 1) {
    // From behind the text one step back lands on its last letter: at position 25 of a text of 10
    // the smaller of 24 and 10 is taken.
    host_.show_position(std::min(state_.position - 1, length));
  }
}

void SquareWindow::StepForwardClicked() {
  const int64_t length = static_cast<int64_t>(texts_.InputText.size());
  if (host_.show_position && state_.position < length) {
    // From a position before the text the step goes to the first letter, not to the next empty
    // place.
    host_.show_position(std::max<int64_t>(state_.position + 1, 1));
  }
}

void SquareWindow::PlayClicked() {
  const int64_t length = static_cast<int64_t>(texts_.InputText.size());
  // Behind the text the position has to return to 1 before the run starts; otherwise the Refresh
  // below would find it past the end and stop the timer at once.
  if (host_.show_position && state_.position > length) {
    host_.show_position(1);
  }
  play_timer_.setInterval(PlayInterval());
  play_timer_.start();
  Refresh();
  // Comes after Refresh, which has just disabled Button3 and enabled this one; a disabled widget
  // cannot take the focus. The space bar then pauses the run.
  Button4->setFocus();
}

void SquareWindow::PauseClicked() {
  StopPlaying();
  Refresh();
  Button3->setFocus();
}

void SquareWindow::StopPlaying() { play_timer_.stop(); }

void SquareWindow::SpeedStepped() {
  Edit1->setText(QString::number(UpDown1->position()));
  // On a running timer Qt begins a new wait with the new interval; a stopped one stays stopped.
  play_timer_.setInterval(PlayInterval());
}

void SquareWindow::PlayTick() {
  const int64_t length = static_cast<int64_t>(texts_.InputText.size());
  // Button2 carries the result of the last Refresh, so a run also ends when the key or the text is
  // no longer ready, not just at the end of the text.
  if (state_.position >= length || !Button2->isEnabled()) {
    StopPlaying();
    Refresh();
    return;
  }
  StepForwardClicked();
}
