// What the main window asks of the analysis window (which page to show and
// which text to analyse) and what it gets back (a found key), and the key
// search exercise the practice window hands it. The windows use these
// types, so they live outside any window's folder.
#ifndef UI_COMMON_ANALYSIS_REQUEST_H_
#define UI_COMMON_ANALYSIS_REQUEST_H_

#include <string>

#include "core/analysis/key_recovery.h"
#include "core/key_modes.h"

enum class AnalysisPage {
  kKasiski = 0,
  kFriedman = 1,
  kKappa = 2,
  kKeySearch = 3
};

enum class AnalysisSource {
  // The working text chosen in "Bezugstext für die Statistik"; only its
  // letters A..Z count.
  kReferenceText,
  // Whatever stands in the main window's input field, cleaned as "Text
  // bereinigen" cleans it.
  kInputField,
};

// A found key on its way to the main window.
struct KeywordHandOver {
  core::KeyMode key_mode = core::kKeyRepeater;
  std::string keyword;  // A..Z, J included
  // Running key: the other stream, for the running-key memo.
  std::string running_key_text;
  core::analysis::Variant variant = core::analysis::Variant::kVigenere;
  // Where the keyword stands (1-based, "... einfügen ab"): the key
  // repeater's keyword from its first letter, or the extended auto-key's
  // keyword block, whose letters are "?"; and the extended auto-key's
  // blender letter behind it.
  int insert_position = 1;
  std::string blender_letter;
  // The cipher text when it was pasted into the analysis window and is not
  // in the main window yet; empty otherwise.
  std::string cipher_text;
  // The analysed text came from the main window's input field.
  bool text_in_input_field = false;
};

// A practice exercise for the key search: the cipher text, its key length
// and variant; the learner finds the keyword column by column.
struct KeySearchRequest {
  std::string cipher;  // letters A..Z
  int key_length = 1;
  core::analysis::Variant variant = core::analysis::Variant::kVigenere;
};

#endif  // UI_COMMON_ANALYSIS_REQUEST_H_
