#include "ui/statistics_window/statistics_window.h"

#include <QFontMetrics>
#include <QLocale>
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/frequencies.h"
#include "core/workbench_session.h"
#include "ui/statistics_window/statistics_window_layout.h"
#include "ui/widgets/layout_table.h"
#include "ui/widgets/look.h"

namespace {

constexpr int kColumnPitch = 37;

// Shown in a percentage field while the input count is 0: there is no
// percentage then, and a figure such as 0,00 would claim one.
const QString kNotDefined = QStringLiteral("–");

QString Letter(int i) { return QString(QChar(u'A' + i)); }

// The font of the count and percentage fields.
QFont FieldFont() {
  return vcl::MakeFont(QStringLiteral("Courier New"), 13,
                       vcl::FontStyle::kBold);
}

// The component library sizes an edit's height to its font, whatever height
// was set before the font: the font's line height plus the 3-D border.
int EditHeightForFont(const QFont& font) {
  return QFontMetrics(font).height() + 8;
}

// Bars of absurd percentages (the output may hold far more letters than the
// input count) would overflow a widget's int geometry. Clamping top and
// height alike keeps the bottom edge on the baseline, and any bar this tall
// is clipped by its group box anyway.
constexpr int64_t kTallestBar = 1 << 20;

void PlaceBar(vcl::Shape* bar, int64_t top, int64_t height) {
  const int64_t h = std::clamp<int64_t>(height, 0, kTallestBar);
  const int64_t t = std::clamp<int64_t>(top, core::kBarBaseline - kTallestBar,
                                        core::kBarBaseline);
  bar->setGeometry(bar->x(), static_cast<int>(t), bar->width(),
                   static_cast<int>(h));
}

// Like the library's edits, a field shows its text from the first
// character, also when the text is wider than the field.
void ShowText(vcl::Edit* edit, const QString& text) {
  edit->setText(text);
  edit->setCursorPosition(0);
}

// A count or percentage field spans its letter's column but for a pixel
// between neighbours, around the same middle as the letter, and draws its
// text right inside its frame.
constexpr int kFieldWidth = kColumnPitch - 1;
int FieldLeft(int i) { return 20 - (kFieldWidth - 30) / 2 + kColumnPitch * i; }

// Counts up to 99,999,999 and percentages such as 14285,70 are shown in
// full: a text wider than the field is drawn narrower (see FittedFont).
void ShowNumber(vcl::Edit* edit, const QFont& designed, const QString& text) {
  edit->setFont(vcl::FittedFont(designed, text, vcl::EditTextRoom(edit)));
  ShowText(edit, text);
}

}  // namespace

StatisticsWindow::StatisticsWindow(const core::WorkingTexts& texts)
    : texts_(texts) {
  setObjectName(QStringLiteral("Form2"));
  SetUpLook(QStringLiteral("Statistische Auswertung"), vcl::color::kNavy);
  // 1106 x 743 is the outer size, frame and title bar included, as for the
  // main window (outer 1263 x 914 around a client area of 1247 x 878): the
  // client area holds Panel1 with the navy margin of 8 pixels around it.
  resize(1106 - 16, 743 - 36);
  move(382, 123);

  vcl::BuildFromTable(this, StatisticsWindowControls());
  BuildColumns();

  connect(BitBtn2, &QPushButton::clicked, this,
          &StatisticsWindow::EvaluateClicked);
  // BitBtn1 and the title bar's close button hide the window (a close of a
  // top-level widget hides it); it is not destroyed and keeps its values.
}

void StatisticsWindow::BuildColumns() {
  const QFont label_font =
      vcl::MakeFont(QStringLiteral("Courier New"), 16, vcl::FontStyle::kBold);
  const QFont edit_font = FieldFont();
  const QFont panel_font =
      vcl::MakeFont(QStringLiteral("Arial"), 8, vcl::FontStyle::kBold);

  // Labels and bars are painted on their group box, beneath the fields and
  // panels, in the order they were made.
  std::vector<QWidget*> painted_on_parent;
  auto finish = [](QWidget* control, const QString& array, int i) {
    control->setObjectName(array + QStringLiteral("_") + Letter(i));
    control->setProperty("tag", i);
    control->show();
  };

  auto make_labels = [&](Column<vcl::Label>& labels, QWidget* box,
                         const QString& array) {
    for (int i = 0; i < kLetters; ++i) {
      auto* label = new vcl::Label(box);
      labels[i] = label;
      label->setGeometry(30 + kColumnPitch * i, 15, 30, 20);
      vcl::SetTextColor(label, vcl::color::kNavy);
      label->setFont(label_font);
      label->setCaption(Letter(i));
      finish(label, array, i);
      painted_on_parent.push_back(label);
    }
  };
  // `spoken` is what a screen reader calls the control, %1 the letter.
  auto make_edits = [&](Column<vcl::Edit>& edits, QWidget* box, int top,
                        const QString& array, const QString& spoken) {
    for (int i = 0; i < kLetters; ++i) {
      auto* edit = new vcl::Edit(box);
      edits[i] = edit;
      edit->setGeometry(FieldLeft(i), top, kFieldWidth, 8);
      vcl::SetNarrowMargins(edit);
      vcl::SetBackground(edit, vcl::color::kWindow);
      vcl::SetTextColor(edit, vcl::color::kNavy);
      edit->setFont(edit_font);
      edit->resize(edit->width(), EditHeightForFont(edit_font));
      ShowText(edit, QStringLiteral("?"));
      edit->setEnabled(false);
      edit->setAccessibleName(spoken.arg(Letter(i)));
      finish(edit, array, i);
    }
  };
  auto make_panels = [&](Column<vcl::Panel>& panels, QWidget* box,
                         const QString& array) {
    for (int i = 0; i < kLetters; ++i) {
      auto* panel = new vcl::Panel(box);
      panels[i] = panel;
      panel->setGeometry(20 + kColumnPitch * i, 270, 30, 12);
      vcl::SetBackground(panel, vcl::color::kFuchsia);
      vcl::SetTextColor(panel, vcl::color::kBlack);
      panel->setFont(panel_font);
      panel->setCaption(Letter(i));
      finish(panel, array, i);
    }
  };
  auto make_bars = [&](Column<vcl::Shape>& bars, QWidget* box,
                       const QString& array, const QString& spoken) {
    for (int i = 0; i < kLetters; ++i) {
      auto* bar = new vcl::Shape(box, vcl::Shape::Type::kRectangle);
      bars[i] = bar;
      bar->setGeometry(27 + kColumnPitch * i, 85, 15, 180);
      bar->setBrushColor(vcl::color::kBlack);
      bar->setAccessibleName(spoken.arg(Letter(i)));
      finish(bar, array, i);
      painted_on_parent.push_back(bar);
    }
  };

  make_labels(InputLetterLabels, GroupBox1,
              QStringLiteral("InputLetterLabels"));
  make_labels(OutputLetterLabels, GroupBox2,
              QStringLiteral("OutputLetterLabels"));
  make_edits(InputCountEdits, GroupBox1, 35, QStringLiteral("InputCountEdits"),
             QStringLiteral("Anzahl %1 im Eingabetext"));
  make_edits(OutputCountEdits, GroupBox2, 35,
             QStringLiteral("OutputCountEdits"),
             QStringLiteral("Anzahl %1 im Ausgabetext"));
  make_panels(InputLetterPanels, GroupBox1,
              QStringLiteral("InputLetterPanels"));
  make_panels(OutputLetterPanels, GroupBox2,
              QStringLiteral("OutputLetterPanels"));
  make_edits(InputPercentEdits, GroupBox1, 55,
             QStringLiteral("InputPercentEdits"),
             QStringLiteral("Anteil %1 im Eingabetext in Prozent"));
  make_edits(OutputPercentEdits, GroupBox2, 55,
             QStringLiteral("OutputPercentEdits"),
             QStringLiteral("Anteil %1 im Ausgabetext in Prozent"));
  make_bars(InputBars, GroupBox1, QStringLiteral("InputBars"),
            QStringLiteral("Balken %1 im Eingabetext"));
  make_bars(OutputBars, GroupBox2, QStringLiteral("OutputBars"),
            QStringLiteral("Balken %1 im Ausgabetext"));

  for (auto it = painted_on_parent.rbegin(); it != painted_on_parent.rend();
       ++it) {
    (*it)->lower();
  }
}

void StatisticsWindow::Open() {
  show();
  raise();
  activateWindow();
}

void StatisticsWindow::ResetCount() { Edit1->setText(QStringLiteral("???")); }

void StatisticsWindow::EvaluateClicked() {
  // The core writes one ASCII separator; a locale whose separator is not
  // ASCII gets it swapped in afterwards.
  const QString point = QLocale().decimalPoint();
  const bool ascii_point = point.size() == 1 && point.at(0).unicode() < 0x80;
  const char separator = ascii_point ? point.at(0).toLatin1() : '.';
  const std::array<core::LetterFrequency, kLetters> frequencies =
      core::CountWorkingTexts(texts_, separator);
  auto percent_text = [&](const core::LetterFrequency& f,
                          const std::string& text) {
    if (!f.percent_defined) return kNotDefined;
    QString shown = QString::fromLatin1(text);
    if (!ascii_point) shown.replace(u'.', point);
    return shown;
  };

  const QFont designed = FieldFont();
  ShowText(Edit1, QString::number(texts_.InputCount));
  for (int i = 0; i < kLetters; ++i) {
    ShowNumber(InputCountEdits[i], designed,
               QString::number(frequencies[i].input_count));
    ShowNumber(OutputCountEdits[i], designed,
               QString::number(frequencies[i].output_count));
  }
  // Without an input count the core leaves the bars flat on the baseline.
  for (int i = 0; i < kLetters; ++i) {
    const core::LetterFrequency& f = frequencies[i];
    ShowNumber(InputPercentEdits[i], designed, percent_text(f, f.input_text));
    ShowNumber(OutputPercentEdits[i], designed, percent_text(f, f.output_text));
    PlaceBar(InputBars[i], f.bar_top_in, f.bar_height_in);
    PlaceBar(OutputBars[i], f.bar_top_out, f.bar_height_out);
  }
}
