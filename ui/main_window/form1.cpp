#include "ui/main_window/form1.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QScreen>

#include "core/key_modes.h"
#include "ui/main_window/form1_layout.h"
#include "ui/widgets/accessibility.h"
#include "ui/widgets/glyphs.h"
#include "ui/widgets/look.h"

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;

namespace {

QString ReadDefault(const QString& name) {
  QFile file(QStringLiteral(":/defaults/") + name);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(file.readAll());
}

}  // namespace

TForm1::TForm1(core::WorkingTexts& texts,
               std::unique_ptr<core::RandomSource> random)
    : texts_(texts),
      random_(random ? std::move(random)
                     : std::make_unique<core::SystemRandomSource>()),
      strip_(texts) {
  // The default texts are compiled into the window library.
  Q_INIT_RESOURCE(defaults);
  vcl::InstallFontSubstitutions();
  setWindowTitle(QStringLiteral("Vigenère- und Beaufort-Verschlüsselung"));
  setWindowIcon(vcl::WindowIcon());
  setFont(vcl::MakeFont(QStringLiteral("MS Sans Serif"), 11));
  vcl::SetTextColor(this, vcl::color::kWindowText);
  vcl::SetBackground(this, vcl::color::kBtnFace);
  resize(1247, 878);
  move(236, 62);

  BuildControls();
  BindControls();
  // Counts of large texts are drawn narrower rather than running under the
  // control to their right.
  auto fit_before = [this](vcl::Label* label, const char* neighbour) {
    const QWidget* next = Control<QWidget>(QString::fromLatin1(neighbour));
    label->setMaxCaptionWidth(next->x() - label->x() - 4);
  };
  fit_before(Label5, "BitBtn14");
  fit_before(Label6, "BitBtn14");
  fit_before(Label14, "StaticText14");
  LoadDefaultContents();
  FormCreate();

  connect(ScrollBar1, &QScrollBar::valueChanged, this,
          &TForm1::ScrollBar1Change);
  WireTextHandlers();
  WireKeyHandlers();
  WireCipherHandlers();
  WireResetHandlers();
  WireTestPanelHandlers();
  WireMemoFiles();
  SetToolTips();
  WireAnalysisRequests();
  Memo1->setFocus();
}

TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::BuildControls() {
  vcl::BuildFromTable(this, Form1Controls());
  const QString keyword =
      ReadDefault(QStringLiteral("keywords.txt")).section(u'\n', 0, 0);
  StatusBar1 = new vcl::StatusBar(this, Form1StatusPanels(keyword));
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setGeometry(0, 859, 1247, 19);
  vcl::NameStatusBarValues(StatusBar1);
  // On a screen smaller than the window the content scrolls; the status
  // bar stays at the bottom.
  MakeScrollable(Control<QWidget>(QStringLiteral("Panel1")), StatusBar1);
  if (QScreen* s = screen()) FitInto(s->availableGeometry());
}

void TForm1::BindControls() {
  auto bind = [this](auto*& member, const char* name) {
    using T = std::remove_pointer_t<std::remove_reference_t<decltype(member)>>;
    member = Control<T>(QString::fromLatin1(name));
    Q_ASSERT(member != nullptr);
  };
  bind(Panel1, "Panel1");
  bind(GroupBox1, "GroupBox1");
  bind(GroupBox2, "GroupBox2");
  bind(GroupBox3, "GroupBox3");
  bind(GroupBox4, "GroupBox4");
  bind(GroupBox5, "GroupBox5");
  bind(GroupBox6, "GroupBox6");
  bind(GroupBox7, "GroupBox7");
  bind(GroupBox8, "GroupBox8");
  bind(Memo1, "Memo1");
  bind(Memo2, "Memo2");
  bind(Memo3, "Memo3");
  bind(Memo4, "Memo4");
  bind(ComboBox1, "ComboBox1");
  bind(Edit1, "Edit1");
  bind(Edit2, "Edit2");
  bind(Edit3, "Edit3");
  bind(Edit4, "Edit4");
  bind(UpDown1, "UpDown1");
  bind(UpDown2, "UpDown2");
  bind(UpDown3, "UpDown3");
  bind(BitBtn1, "BitBtn1");
  bind(BitBtn2, "BitBtn2");
  bind(BitBtn3, "BitBtn3");
  bind(BitBtn4, "BitBtn4");
  bind(BitBtn5, "BitBtn5");
  bind(BitBtn6, "BitBtn6");
  bind(BitBtn7, "BitBtn7");
  bind(BitBtn8, "BitBtn8");
  bind(BitBtn9, "BitBtn9");
  bind(BitBtn10, "BitBtn10");
  bind(BitBtn11, "BitBtn11");
  bind(BitBtn12, "BitBtn12");
  bind(BitBtn13, "BitBtn13");
  bind(BitBtn14, "BitBtn14");
  bind(BitBtn15, "BitBtn15");
  bind(Button1, "Button1");
  bind(RadioGroup1, "RadioGroup1");
  bind(RadioGroup2, "RadioGroup2");
  bind(RadioGroup3, "RadioGroup3");
  bind(RadioGroup4, "RadioGroup4");
  bind(RadioGroup5, "RadioGroup5");
  bind(RadioGroup6, "RadioGroup6");
  bind(RadioGroup7, "RadioGroup7");
  bind(Label1, "Label1");
  bind(Label3, "Label3");
  bind(Label4, "Label4");
  bind(Label5, "Label5");
  bind(Label6, "Label6");
  bind(Label8, "Label8");
  bind(Label9, "Label9");
  bind(Label10, "Label10");
  bind(Label11, "Label11");
  bind(Label12, "Label12");
  bind(Label13, "Label13");
  bind(Label14, "Label14");
  bind(Label15, "Label15");
  bind(Shape6, "Shape6");
  bind(Shape7, "Shape7");
  bind(Shape8, "Shape8");
  bind(ScrollBar1, "ScrollBar1");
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
  QStringList keywords = ReadDefault(QStringLiteral("keywords.txt"))
                             .split(u'\n', Qt::SkipEmptyParts);
  ComboBox1->addItems(keywords);
  ComboBox1->view()->setStyleSheet(
      QStringLiteral("QAbstractItemView::item { height: 22px; }"));
  ComboBox1->setItemIndex(0);
  Edit3->setText(keywords.value(0));
  Memo3->setUnicodeText(ReadDefault(QStringLiteral("running_key.txt")));
  Memo1->moveCursor(QTextCursor::Start);
  Memo3->moveCursor(QTextCursor::Start);
}

void TForm1::FormCreate() {
  strip_.Attach({GroupBox4, ScrollBar1, Label9, Label11, Label12, Label13});
  strip_.BuildStrip();
}

void TForm1::ScrollBar1Change() { strip_.ScrollBar1Change(); }

void TForm1::closeEvent(QCloseEvent* event) {
  event->accept();
  // The main window ends the program, also while the statistics window is
  // shown.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w != this && w->isVisible()) w->hide();
  }
  QCoreApplication::quit();
}
