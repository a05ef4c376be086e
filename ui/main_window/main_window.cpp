/*
 * Builds the main window and routes its signals: buttons, radio groups, spinners, keyword box and
 * scroll bar each lead to a member function named for its action. The controls come from a layout
 * table and get their default contents before any of these connections exist, so the starting
 * state is set directly and not by handlers. The handlers then read the controls into session_,
 * which works on the texts_ shared with the strip and the output displays. Closing asks about an
 * unsaved stream key first and then ends the program.
 */
#include "ui/main_window/main_window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QScreen>

#include "core/key_modes.h"
#include "ui/main_window/main_window_layout.h"
#include "ui/widgets/accessibility.h"
#include "ui/widgets/look.h"

namespace {

QString ReadDefault(const QString& name) {
  QFile file(QStringLiteral(":/defaults/") + name);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(file.readAll());
}

}  // namespace

// The window holds texts by reference, so the caller must keep them alive as long as the window. A
// null random is replaced by the system generator, which lets BuildKeyClicked dereference random_
// unchecked.
MainWindow::MainWindow(core::WorkingTexts& texts,
                       std::unique_ptr<core::RandomSource> random)
    : texts_(texts),
      session_(texts),
      random_(random ? std::move(random)
                     : std::make_unique<core::SystemRandomSource>()),
      strip_(texts) {
  // The default texts are compiled into the window library.
  Q_INIT_RESOURCE(defaults);
  SetUpLook(QStringLiteral("Vigenère- und Beaufort-Verschlüsselung"),
            vcl::color::kBtnFace);
  resize(1247, 878);
  move(236, 62);

  BuildControls();
  // Counts of large texts are drawn narrower rather than running under the
  // control to their right.
  auto fit_before = [](vcl::Label* label, const QWidget* next) {
    label->setMaxCaptionWidth(next->x() - label->x() - 4);
  };
  fit_before(Label5, BitBtn14);
  fit_before(Label6, BitBtn14);
  fit_before(Label14, StaticText14);
  // KeyModeChosen and KeywordChosen are not connected yet, so lamps, group boxes and keyword
  // labels start as the layout table sets them. That state has to suit key mode 0 and the first
  // keyword.
  LoadDefaultContents();
  BuildStrip();

  WireHandlers();
  WireMemoFiles();
  SetToolTips();
  WireAnalysisRequests();
  WireSquare();
  WirePracticeRequest();
  WatchStreamKey();
  Memo1->installEventFilter(this);  // the fixed input's reason (FixInput)
  Memo1->setFocus();
}

void MainWindow::BuildControls() {
  // Must run first: it creates the controls, among them the Panel1 that MakeScrollable takes
  // below. The status bar is not in that table and is made by hand.
  vcl::BuildFromTable(this, MainWindowControls());
  const QString keyword =
      ReadDefault(QStringLiteral("keywords.txt")).section(u'\n', 0, 0);
  // The first keyword goes in at construction; later choices reach the panel through
  // KeywordChosen.
  StatusBar1 = new vcl::StatusBar(this, MainWindowStatusPanels(keyword));
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setGeometry(0, 859, 1247, 19);
  vcl::NameStatusBarValues(StatusBar1);
  // On a screen smaller than the window the content scrolls; the status
  // bar stays at the bottom.
  MakeScrollable(Panel1, StatusBar1);
  if (QScreen* s = screen()) FitInto(s->availableGeometry());
}

void MainWindow::WireHandlers() {
  // Button1 is opened by BuildKeyClicked and closes itself in RunCipherClicked, so the key step
  // comes before each run.
  vcl::ConnectEach(this, &QAbstractButton::clicked,
                   {
                       // Text preparation
                       {BitBtn1, &MainWindow::CleanInputClicked},
                       {BitBtn5, &MainWindow::CleanRunningKeyClicked},
                       {BitBtn11, &MainWindow::ClearInputClicked},
                       {BitBtn13, &MainWindow::ClearRunningKeyClicked},
                       {BitBtn2, &MainWindow::InputBlocksClicked},
                       {BitBtn12, &MainWindow::KeyBlocksClicked},
                       {BitBtn14, &MainWindow::OutputBlocksClicked},
                       // Key text, cipher run, reset
                       {BitBtn6, &MainWindow::BuildKeyClicked},
                       {Button1, &MainWindow::RunCipherClicked},
                       {BitBtn3, &MainWindow::RepeatAllClicked},
                       // Tests panel
                       {BitBtn7, &MainWindow::FrequencyAnalysisClicked},
                       {BitBtn8, &MainWindow::KasiskiTestClicked},
                       {BitBtn9, &MainWindow::FriedmanTestClicked},
                       {BitBtn10, &MainWindow::StatisticalEvaluationClicked},
                       {BitBtn15, &MainWindow::KappaTestClicked},
                   });
  vcl::ConnectEach(this, &vcl::RadioGroup::changed,
                   {{RadioGroup1, &MainWindow::KeyModeChosen},
                    {RadioGroup2, &MainWindow::DirectionChosen}});
  vcl::ConnectEach<void(bool)>(this, &vcl::UpDown::clicked,
                               {{UpDown1, &MainWindow::InsertPositionStepped},
                                {UpDown2, &MainWindow::BlenderLetterStepped}});
  connect(ComboBox1, &vcl::ComboBox::changed, this, &MainWindow::KeywordChosen);
  connect(ScrollBar1, &QScrollBar::valueChanged, this,
          &MainWindow::StripScrolled);
  // KeywordKeyPressed sets the key to '\0' when core::FilterKeywordChar lets nothing through, and
  // otherwise to the character it returns.
  ComboBox1->onKeyPress = [this](char& key) { KeywordKeyPressed(key); };
  Edit3->onKeyPress = [this](char& key) { KeywordCopyKeyPressed(key); };
}

void MainWindow::LoadDefaultContents() {
  // The key modes as their table in the core lists them.
  QStringList key_modes;
  for (const core::KeyModeRow& mode : core::KeyModes()) {
    key_modes << QString::fromUtf8(mode.name);
  }
  // KeyModeOf casts the item index straight to core::KeyMode, so the row at index i must be the
  // mode whose enum value is i. Reordering the table alone would select the wrong mode.
  RadioGroup1->setItems(key_modes);
  RadioGroup1->setItemIndex(0);
  Memo1->setUnicodeText(ReadDefault(QStringLiteral("default_input.txt")));
  QStringList keywords = ReadDefault(QStringLiteral("keywords.txt"))
                             .split(u'\n', Qt::SkipEmptyParts);
  ComboBox1->addItems(keywords);
  ComboBox1->view()->setStyleSheet(
      QStringLiteral("QAbstractItemView::item { height: 22px; }"));
  ComboBox1->setItemIndex(0);
  // Does by hand what KeywordChosen does later. The copy runs one way: text typed into Edit3 is
  // read as the primer at the key step and does not change ComboBox1.
  Edit3->setText(keywords.value(0));
  Memo3->setUnicodeText(ReadDefault(QStringLiteral("running_key.txt")));
  Memo1->moveCursor(QTextCursor::Start);
  Memo3->moveCursor(QTextCursor::Start);
}

void MainWindow::BuildStrip() {
  // The braces fill the argument by position, so the order counts: Label11, Label12 and Label13
  // show the centre of input, key and output.
  strip_.Attach({GroupBox4, ScrollBar1, Label9, Label11, Label12, Label13});
  strip_.BuildStrip();
}

// Also reached from code: BuildKeyClicked moves the bar to 1, which redraws the strip only if the
// position changes.
void MainWindow::StripScrolled() { strip_.Scrolled(); }

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!MayDropStreamKey(StreamKeyStep::kClose)) {
    event->ignore();
    return;
  }
  event->accept();
  // The main window ends the program, also while the statistics window is
  // shown.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // hide() sends no close event, so another window cannot object once the user has agreed here.
    if (w != this && w->isVisible()) w->hide();
  }
  QCoreApplication::quit();
}
