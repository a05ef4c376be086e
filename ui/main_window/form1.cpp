/*
 * Sets up the cipher window in a fixed order: controls from the layout table, then the default
 * texts, then the strip, then the signal connections. Filling the controls before WireHandlers
 * keeps the handlers connected there from running on a half-built window. From then on control
 * passes from a widget's signal to a member function, while session_ and strip_ are both
 * constructed from the texts the caller hands in. Closing the window ends the whole program,
 * provided MayDropStreamKey agrees.
 */
#include "ui/main_window/form1.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QScreen>

#include "core/key_modes.h"
#include "ui/main_window/form1_layout.h"
#include "ui/widgets/accessibility.h"
#include "ui/widgets/look.h"

namespace {

// Returns an empty string when the resource cannot be opened, so a missing default leaves its
// control empty instead of stopping the start. The resources must be registered before the first
// call, which the constructor does ahead of BuildControls.
QString ReadDefault(const QString& name) {
  QFile file(QStringLiteral(":/defaults/") + name);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(file.readAll());
}

}  // namespace

TForm1::TForm1(core::WorkingTexts& texts,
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
    // x() counts from the parent's left edge, so label and neighbour must share a parent. A label
    // at 100 with its neighbour at 180 gets 180 - 100 - 4 = 76 pixels, which keeps a gap of 4.
    label->setMaxCaptionWidth(next->x() - label->x() - 4);
  };
  fit_before(Label5, BitBtn14);
  fit_before(Label6, BitBtn14);
  fit_before(Label14, StaticText14);
  LoadDefaultContents();
  FormCreate();

  WireHandlers();
  WireMemoFiles();
  SetToolTips();
  WireAnalysisRequests();
  WatchStreamKey();
  Memo1->setFocus();
}

void TForm1::BuildControls() {
  vcl::BuildFromTable(this, Form1Controls());
  const QString keyword =
      ReadDefault(QStringLiteral("keywords.txt")).section(u'\n', 0, 0);
  StatusBar1 = new vcl::StatusBar(this, Form1StatusPanels(keyword));
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  // 859 + 19 = 878, and the width is 1247: the bar fills the bottom edge of the size set in the
  // constructor, so these numbers change together.
  StatusBar1->setGeometry(0, 859, 1247, 19);
  vcl::NameStatusBarValues(StatusBar1);
  // On a screen smaller than the window the content scrolls; the status
  // bar stays at the bottom.
  MakeScrollable(Panel1, StatusBar1);
  // Without a screen the window simply keeps the size and place set in the constructor.
  if (QScreen* s = screen()) FitInto(s->availableGeometry());
}

void TForm1::WireHandlers() {
  vcl::ConnectEach(this, &QAbstractButton::clicked,
                   {
                       // Text preparation
                       {BitBtn1, &TForm1::BitBtn1Click},
                       {BitBtn5, &TForm1::BitBtn5Click},
                       {BitBtn11, &TForm1::BitBtn11Click},
                       {BitBtn13, &TForm1::BitBtn13Click},
                       {BitBtn2, &TForm1::BitBtn2Click},
                       {BitBtn12, &TForm1::BitBtn12Click},
                       {BitBtn14, &TForm1::BitBtn14Click},
                       // Key text, cipher run, reset
                       {BitBtn6, &TForm1::BitBtn6Click},
                       {Button1, &TForm1::Button1Click},
                       {BitBtn3, &TForm1::BitBtn3Click},
                       // Tests panel
                       {BitBtn7, &TForm1::BitBtn7Click},
                       {BitBtn8, &TForm1::BitBtn8Click},
                       {BitBtn9, &TForm1::BitBtn9Click},
                       {BitBtn10, &TForm1::BitBtn10Click},
                       {BitBtn15, &TForm1::BitBtn15Click},
                   });
  vcl::ConnectEach(this, &vcl::RadioGroup::changed,
                   {{RadioGroup1, &TForm1::RadioGroup1Click},
                    {RadioGroup2, &TForm1::RadioGroup2Click}});
  vcl::ConnectEach<void(bool)>(
      this, &vcl::UpDown::clicked,
      {{UpDown1, &TForm1::UpDown1Click}, {UpDown2, &TForm1::UpDown2Click}});
  connect(ComboBox1, &vcl::ComboBox::changed, this, &TForm1::ComboBox1Change);
  connect(ScrollBar1, &QScrollBar::valueChanged, this,
          &TForm1::ScrollBar1Change);
  // The key arrives by reference, so the handler can replace it.
  ComboBox1->onKeyPress = [this](char& key) { ComboBox1KeyPress(key); };
  Edit3->onKeyPress = [this](char& key) { Edit3KeyPress(key); };
}

void TForm1::LoadDefaultContents() {
  // The key modes as their table in the core lists them.
  QStringList key_modes;
  for (const core::KeyModeRow& mode : core::KeyModes()) {
    key_modes << QString::fromUtf8(mode.name);
  }
  RadioGroup1->setItems(key_modes);
  RadioGroup1->setItemIndex(0);
  Memo1->setUnicodeText(ReadDefault(QStringLiteral("default_input.txt")));
  // Blank lines make no entry: "A\n\nB\n" gives two keywords. The first line of the file must
  // still hold one, because BuildControls passes line one to the status bar as it stands.
  QStringList keywords = ReadDefault(QStringLiteral("keywords.txt"))
                             .split(u'\n', Qt::SkipEmptyParts);
  ComboBox1->addItems(keywords);
  ComboBox1->view()->setStyleSheet(
      QStringLiteral("QAbstractItemView::item { height: 22px; }"));
  ComboBox1->setItemIndex(0);
  // value(0) gives an empty string when the list is empty, where at(0) would be out of range.
  Edit3->setText(keywords.value(0));
  Memo3->setUnicodeText(ReadDefault(QStringLiteral("running_key.txt")));
  Memo1->moveCursor(QTextCursor::Start);
  Memo3->moveCursor(QTextCursor::Start);
}

void TForm1::FormCreate() {
  // Attach comes first, as the strip needs its controls before it can build; both need
  // BuildControls to have run.
  strip_.Attach({GroupBox4, ScrollBar1, Label9, Label11, Label12, Label13});
  strip_.BuildStrip();
}

void TForm1::ScrollBar1Change() { strip_.ScrollBar1Change(); }

void TForm1::closeEvent(QCloseEvent* event) {
  // Asked before anything is hidden, so a refusal leaves every window as it was.
  if (!MayDropStreamKey(StreamKeyStep::kClose)) {
    event->ignore();
    return;
  }
  event->accept();
  // The main window ends the program, also while the statistics window is
  // shown.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w != this && w->isVisible()) w->hide();
  }
  QCoreApplication::quit();
}
