// What the main window tells the window "Vigenère-Quadrat": the settings
// the square follows, whether a run is set up, and the position the strip
// looks at. Both windows use it, so it lives outside either window's
// folder.
#ifndef UI_COMMON_SQUARE_STATE_H_
#define UI_COMMON_SQUARE_STATE_H_

#include <cstdint>

#include "core/tabula.h"

struct SquareState {
  core::SquareSettings settings;
  // The input text is cleaned (there is something to look at).
  bool text_cleaned = false;
  // "Alle Eingaben gültig???" has built the key and no reset followed.
  bool key_built = false;
  // The position the strip looks at (1-based): its centre column, or the
  // position a step asked for when the strip cannot put it in the centre.
  int64_t position = 0;
};

#endif  // UI_COMMON_SQUARE_STATE_H_
