// The Vigenère square (tabula recta) as the teaching window draws it: rows
// are the key letters, columns the plain letters, each cell the cipher
// letter that encoding gives. The cells come from the engine's own rules,
// so the square always shows what the cipher run computes. Also the lookup
// of one text position: which row and column meet, and, for the auto-key
// modes, which plain-text position gave the key letter.
#ifndef CORE_TABULA_H_
#define CORE_TABULA_H_

#include <cstdint>
#include <optional>

#include "core/cipher.h"
#include "core/key_settings.h"
#include "core/working_texts.h"

namespace core {

inline constexpr int kSquareLetters = 26;

// The rule that encoding applies for a procedure and matrix entry, as the
// key mode table's branches of `key_mode` have it (the key repeater's for a
// key mode without such a branch). Every key mode agrees; a test holds them
// to it.
BranchRule SquareRule(Procedure procedure, MatrixEntry matrix_entry,
                      KeyMode key_mode = kKeyRepeater);

// The cell in row `key`, column `plain` (both 'A'..'Z'): the cipher letter.
// Anything else gives 0.
char SquareCell(BranchRule rule, char key, char plain);

// Reading the square back: the column of row `key` whose cell is `cipher`,
// that is the plain letter; 0 when either is no letter.
char SquareColumnOf(BranchRule rule, char key, char cipher);

// What decides where a key letter comes from.
struct KeyOrigin {
  KeyMode key_mode = kKeyRepeater;
  Direction direction = kEncode;
  // Classic auto-key: the characters of the key before the text takes over
  // (the primer when encoding, the keyword the decoder starts from).
  int64_t lead_length = 0;
  // Extended auto-key: where the block of keyword and blender letter
  // starts, and its length.
  int64_t insert_position = 1;
  int64_t block_length = 0;
};

// The key origin of the working texts' last key step in `key_mode` and
// `direction`.
KeyOrigin KeyOriginOf(KeyMode key_mode, Direction direction,
                      const WorkingTexts& texts);

// The plain-text position (1-based) whose letter is the key letter at
// `position` of a text of `length` characters, or nullopt where the key
// letter is none of the plain text's (keyword, primer, blender letter,
// running key, stream, or a key mode that never takes the text).
std::optional<int64_t> KeySourcePosition(const KeyOrigin& origin,
                                         int64_t position, int64_t length);

// The settings the square and its lookup follow.
struct SquareSettings {
  KeyMode key_mode = kKeyRepeater;
  Direction direction = kEncode;
  Procedure procedure = Procedure::kVigenere;
  MatrixEntry matrix_entry = MatrixEntry::kStandard;
};

// One position looked up in the square. Letters are 'A'..'Z', 0 for none.
struct SquareLookup {
  int64_t position = 0;
  Direction direction = kEncode;
  char input = 0;  // the input character, when it is a letter
  char key = 0;    // the key letter the cipher uses there, once known
  // Row, column and cell that meet: key, plain and cipher letter. Set when
  // both input and key are letters.
  char plain = 0;
  char cipher = 0;
  // Where the key letter came from (auto-key modes, see KeySourcePosition).
  std::optional<int64_t> key_source;
  // The position lies inside the input text.
  bool in_text = false;
  // The key letter there is not known yet: decoding an auto-key builds it
  // from the plain text as it goes.
  bool key_pending = false;

  bool complete() const { return plain != 0 && cipher != 0 && key != 0; }
};

// Looks up `position` (1-based) of the working texts. When encoding the
// input letter is the column and the cell the output; when decoding the
// input letter is found in the key letter's row and its column is the
// output. Before the decoding run of the classic auto-key the key beyond
// the keyword is not known yet (key_pending).
SquareLookup LookUpPosition(const SquareSettings& settings,
                            const WorkingTexts& texts, int64_t position);

}  // namespace core

#endif  // CORE_TABULA_H_
