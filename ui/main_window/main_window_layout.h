#ifndef UI_MAIN_WINDOW_MAIN_WINDOW_LAYOUT_H_
#define UI_MAIN_WINDOW_MAIN_WINDOW_LAYOUT_H_

#include <QString>
#include <span>
#include <vector>

#include "ui/widgets/indicators.h"
#include "ui/widgets/layout_table.h"

// The blender letter Edit2 shows at start, and the letter (as its character
// code) UpDown2 starts from; the two differ on purpose, as nothing binds the
// spinner to its edit.
inline constexpr const char* kDefaultBlenderLetter = "Q";
inline constexpr int kUpDown2StartPosition = 'K';

std::span<const vcl::ControlSpec> MainWindowControls();

// The value panels of StatusBar1, each right of the panel that names it.
enum StatusPanel : int {
  kKeywordPanel = 1,         // "Aktuelles Keyword:"
  kKeywordLengthPanel = 3,   // "Länge Keyword:"
  kKeywordNumberPanel = 5,   // "Key-Nummer:"
  kInputLengthPanel = 7,     // "Zeichenzahl Eingabetext:"
  kInsertPositionPanel = 9,  // "Einfügeposition ab:"
  kKeyLengthPanel = 11,      // "Anzahl Keytext-Zeichen:"
  kOutputLengthPanel = 13,   // "Anzahl Ciphertext-Zeichen"
};

// The panels of StatusBar1 in order, captions and values alternating.
std::vector<vcl::StatusBar::PanelSpec> MainWindowStatusPanels(
    const QString& default_keyword);

#endif  // UI_MAIN_WINDOW_MAIN_WINDOW_LAYOUT_H_
