// Where F1 leads: the help section of each control group of the three
// windows. The sections are the Markdown files of docs/hilfe/, compiled
// into the program (resource prefix /hilfe).
#ifndef UI_HELP_HELP_SECTIONS_H_
#define UI_HELP_HELP_SECTIONS_H_

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

class QWidget;

namespace help {

// The windows that have help; each has a section of its own and a table of
// its control groups.
enum class HelpWindowKind { kMain, kStatistics, kAnalysis, kSquare, kPractice };

// The section of the table of contents.
inline constexpr const char* kContents = "index";

// A section found for a control.
struct SectionChoice {
  QString section;  // file name without ".md"
  // Whether the control or a group around it has an entry of its own;
  // otherwise `section` is the window's.
  bool from_table = false;
};

// The section for `control` in a window of `kind`: the first entry found
// for the control or, going outwards, for a group that holds it (for a
// page control, for its current page); the window's own section when none
// is. A control that lands later without an entry is thus covered by its
// group or its window.
SectionChoice SectionFor(HelpWindowKind kind, const QWidget* control);

// The window's own section.
QString WindowSection(HelpWindowKind kind);

// The address of a section in the resources, and whether it is there.
QUrl SectionUrl(const QString& section);
bool SectionExists(const QString& section);

// The section's heading and first paragraph, in plain text.
QString SectionTitle(const QString& section);
QString SectionSummary(const QString& section);

// Every section named in the tables, the windows' own included.
QStringList TableSections();

// The entries of a window's table: control objectName and section.
struct TableEntry {
  QString control;
  QString section;
};
QList<TableEntry> Entries(HelpWindowKind kind);

// Every section compiled into the program.
QStringList AllSections();

}  // namespace help

#endif  // UI_HELP_HELP_SECTIONS_H_
