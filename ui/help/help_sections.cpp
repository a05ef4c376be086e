/*
 * Finds the help section that belongs to a control and reads titles and summaries out of the
 * sections' Markdown. A lookup climbs from the control through its parents and compares each
 * objectName with the table of that kind of window; without a match the window's own section is
 * the answer. Sections are plain names such as "kasiski", turned into a resource path or address
 * only when a file is needed. The functions that touch the resources register them first through
 * EnsureResources, so callers need no set-up step.
 */
#include "ui/help/help_sections.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTabWidget>
#include <QWidget>
#include <array>
#include <span>

// The sections are compiled into the window library; its resources are
// registered on first use.
static void InitHelpResources() { Q_INIT_RESOURCE(hilfe); }

namespace help {
namespace {

// The static initialiser runs once, on the first call; the comma expression only gives it a value
// to store. The macro sits in a function outside the namespace because Q_INIT_RESOURCE does not
// work inside one.
void EnsureResources() {
  static const bool done = (InitHelpResources(), true);
  (void)done;
}

// Both pointers refer to string literals, so the tables can be constexpr and nothing has to be
// freed. A control is matched by its objectName alone: renaming it without changing the table
// silently sends it to its group's section.
struct Entry {
  const char* control;  // objectName
  const char* section;
};

// The main window, by control group. Radio items have entries of their own
// where their meaning has a section (the key modes).
constexpr Entry kMainEntries[] = {
    // Input side
    {"GroupBox1", "eingabe"},
    {"Memo1", "eingabe"},
    {"BitBtn1", "eingabe"},
    {"BitBtn2", "eingabe"},
    {"BitBtn11", "eingabe"},
    // Keyword, primer, insert position, key length
    {"ComboBox1", "keyword"},
    {"Edit3", "keyword"},
    {"Label1", "keyword"},
    {"Label4", "keyword"},
    {"Edit1", "keyword"},
    {"UpDown1", "keyword"},
    {"StaticText1", "keyword"},
    {"StaticText3", "keyword"},
    {"StaticText5", "keyword"},
    // Key modes
    {"RadioGroup1", "schluesselarten"},
    {"RadioGroup1_Item0", "key-repeater"},
    {"RadioGroup1_Item1", "auto-key-klassisch"},
    {"RadioGroup1_Item2", "stromchiffre"},
    {"RadioGroup1_Item3", "running-key"},
    {"RadioGroup1_Item4", "auto-key-erweitert"},
    {"GroupBox5", "running-key"},
    {"GroupBox8", "auto-key-erweitert"},
    // Procedure, matrix entry, keyword use
    {"RadioGroup3", "verfahren"},
    {"RadioGroup5", "verfahren"},
    {"RadioGroup6", "verfahren"},
    // Run control
    {"BitBtn6", "ablaufsteuerung"},
    {"GroupBox2", "ablaufsteuerung"},
    {"RadioGroup2", "ablaufsteuerung"},
    {"Button1", "ablaufsteuerung"},
    {"BitBtn3", "ablaufsteuerung"},
    {"BitBtn4", "ablaufsteuerung"},
    {"Memo4", "ablaufsteuerung"},
    {"BitBtn12", "ablaufsteuerung"},
    // Output side, strip, status bar
    {"GroupBox3", "ausgabe"},
    {"Memo2", "ausgabe"},
    {"BitBtn14", "ausgabe"},
    {"GroupBox4", "ausgabe"},
    {"ScrollBar1", "ausgabe"},
    {"StatusBar1", "ausgabe"},
    // Tests panel
    {"GroupBox6", "tests-und-auswertungen"},
    {"GroupBox7", "sicherheitsstufe"},
    {"Shape6", "sicherheitsstufe"},
    {"Shape7", "sicherheitsstufe"},
    {"Shape8", "sicherheitsstufe"},
    {"BitBtn7", "statistik"},
    {"BitBtn10", "statistik"},
    {"BitBtn8", "kasiski"},
    {"BitBtn9", "friedmann"},
    {"BitBtn15", "kappa"},
    {"Button2", "vigenere-quadrat"},
    {"Button3", "ueben"},
};

// An objectName is unique only within its window: "BitBtn2" leads to "statistik" here but to
// "eingabe" in the main window. That is why each lookup needs the kind.
constexpr Entry kStatisticsEntries[] = {
    {"BitBtn2", "statistik"},
};

// The analysis window: the text field, and each page by its sheet, so that
// a control added to a page later has its page's section.
constexpr Entry kAnalysisEntries[] = {
    {"GroupBox1", "analyse"},         {"TabSheet1", "kasiski"},
    {"TabSheet2", "friedmann"},       {"TabSheet3", "kappa"},
    {"TabSheet4", "schluesselsuche"},
};

// The window "Vigenère-Quadrat": the square and its lines, and the run
// letter by letter.
constexpr Entry kSquareEntries[] = {
    {"Tabula", "vigenere-quadrat"},
    {"GroupBox1", "vigenere-quadrat"},
};

// The practice window: its three parts.
constexpr Entry kPracticeEntries[] = {
    {"GroupBox1", "ueben"},
    {"GroupBox2", "ueben"},
    {"GroupBox3", "ueben"},
    {"GroupBox4", "ueben"},
};

// The span only views a static table, so it stays valid after the call. A new kind of window needs
// a case here and in WindowSection, and a place in the list in TableSections.
std::span<const Entry> EntriesOf(HelpWindowKind kind) {
  switch (kind) {
    case HelpWindowKind::kMain:
      return kMainEntries;
    case HelpWindowKind::kStatistics:
      return kStatisticsEntries;
    case HelpWindowKind::kAnalysis:
      return kAnalysisEntries;
    case HelpWindowKind::kSquare:
      return kSquareEntries;
    case HelpWindowKind::kPractice:
      return kPracticeEntries;
  }
  // Reached only by a value outside the enumerators; the empty span then makes Find report no
  // entry.
  return {};
}

// Returns null when the table has no entry, which tells SectionFor to go on outwards. If a name
// were listed twice, the first entry would win.
const char* Find(HelpWindowKind kind, const QString& name) {
  if (name.isEmpty()) return nullptr;
  for (const Entry& entry : EntriesOf(kind)) {
    if (name == QLatin1String(entry.control)) return entry.section;
  }
  return nullptr;
}

// A section that cannot be opened reads as an empty string; SectionTitle then falls back to the
// section's name and SectionSummary to an empty text.
QString ReadSection(const QString& section) {
  EnsureResources();
  QFile file(QStringLiteral(":/hilfe/") + section + QStringLiteral(".md"));
  if (!file.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(file.readAll());
}

// Markdown emphasis, code and links reduced to their text.
QString PlainText(QString text) {
  // Captures the text between the square brackets and drops the target: "[Kasiski](kasiski.md)"
  // becomes "Kasiski".
  static const QRegularExpression link(
      QStringLiteral("\\[([^\\]]*)\\]\\([^)]*\\)"));
  text.replace(link, QStringLiteral("\\1"));
  text.remove(u'*');
  text.remove(u'`');
  // A paragraph may be wrapped over several lines in the file; simplified() turns the breaks and
  // runs of blanks into single spaces.
  return text.simplified();
}

}  // namespace

// The climb ends before the window itself, so a null control or the window gives the fallback with
// `from_table` false. A button without an entry on the analysis window's "TabSheet3" finds "kappa"
// when the climb reaches the sheet.
SectionChoice SectionFor(HelpWindowKind kind, const QWidget* control) {
  for (const QWidget* w = control; w != nullptr && !w->isWindow();
       w = w->parentWidget()) {
    // With the focus on the tab bar, no page is among the parents, so the current page is asked.
    // It comes before the page control's own name, which is still tried if the page has no entry.
    if (const auto* pages = qobject_cast<const QTabWidget*>(w)) {
      if (const QWidget* page = pages->currentWidget()) {
        if (const char* s = Find(kind, page->objectName())) {
          return {QString::fromLatin1(s), true};
        }
      }
    }
    if (const char* s = Find(kind, w->objectName())) {
      return {QString::fromLatin1(s), true};
    }
  }
  return {WindowSection(kind), false};
}

QString WindowSection(HelpWindowKind kind) {
  switch (kind) {
    case HelpWindowKind::kMain:
      return QStringLiteral("hauptfenster");
    case HelpWindowKind::kStatistics:
      return QStringLiteral("statistik");
    case HelpWindowKind::kAnalysis:
      return QStringLiteral("analyse");
    case HelpWindowKind::kSquare:
      return QStringLiteral("vigenere-quadrat");
    case HelpWindowKind::kPractice:
      return QStringLiteral("ueben");
  }
  return QString::fromLatin1(kContents);
}

// The viewer needs the address with the qrc scheme; QFile reads the same file under the ":/"
// prefix.
QUrl SectionUrl(const QString& section) {
  EnsureResources();
  return QUrl(QStringLiteral("qrc:/hilfe/") + section + QStringLiteral(".md"));
}

bool SectionExists(const QString& section) {
  EnsureResources();
  return !section.isEmpty() && QFile::exists(QStringLiteral(":/hilfe/") +
                                             section + QStringLiteral(".md"));
}

QString SectionTitle(const QString& section) {
  const QString text = ReadSection(section);
  for (const QString& line : text.split(u'\n')) {
    // The blank after the mark keeps "## " subheadings out; mid(2) cuts off both characters.
    if (line.startsWith(QStringLiteral("# "))) return PlainText(line.mid(2));
  }
  return section;
}

QString SectionSummary(const QString& section) {
  // The first paragraph after the heading.
  const QStringList blocks =
      ReadSection(section).split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
  for (const QString& block : blocks) {
    const QString trimmed = block.trimmed();
    // Headings, tables, images and HTML are no summary. A block is judged by its first character,
    // so text that follows a heading without an empty line between them is skipped with it.
    if (trimmed.isEmpty() || trimmed.startsWith(u'#') ||
        trimmed.startsWith(u'|') || trimmed.startsWith(u'!') ||
        trimmed.startsWith(u'<')) {
      continue;
    }
    return PlainText(trimmed);
  }
  return QString();
}

QStringList TableSections() {
  QStringList sections{QString::fromLatin1(kContents)};
  for (HelpWindowKind kind :
       {HelpWindowKind::kMain, HelpWindowKind::kStatistics,
        HelpWindowKind::kAnalysis, HelpWindowKind::kSquare,
        HelpWindowKind::kPractice}) {
    sections << WindowSection(kind);
    for (const Entry& entry : EntriesOf(kind)) {
      sections << QString::fromLatin1(entry.section);
    }
  }
  // Many controls share a section, so names repeat; the first occurrence stays, which keeps the
  // table of contents in front.
  sections.removeDuplicates();
  return sections;
}

// Copies the table into the public type, so that Entry and its raw pointers stay private to this
// code.
QList<TableEntry> Entries(HelpWindowKind kind) {
  QList<TableEntry> entries;
  for (const Entry& entry : EntriesOf(kind)) {
    entries.append({QString::fromLatin1(entry.control),
                    QString::fromLatin1(entry.section)});
  }
  return entries;
}

QStringList AllSections() {
  EnsureResources();
  QStringList sections;
  for (const QFileInfo& file : QDir(QStringLiteral(":/hilfe"))
                                   .entryInfoList({QStringLiteral("*.md")})) {
    // Only the last suffix is removed, which gives the same form of name that the tables use.
    sections << file.completeBaseName();
  }
  return sections;
}

}  // namespace help
