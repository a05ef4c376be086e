// The one record through which the main window's operations hand their
// results to each other. Texts are Windows-1252 byte strings; positions in
// comments are 1-based (index k - 1 in C++).
#ifndef CORE_WORKING_TEXTS_H_
#define CORE_WORKING_TEXTS_H_

#include <cstdint>
#include <string>

namespace core {

struct WorkingTexts {
  // Characters of the input side as last taken by the cleaning or the
  // cipher run.
  int32_t InputCount = 0;
  // The cleaned input: plaintext when encoding, ciphertext when decoding.
  std::string InputText;
  // Key text, aligned character by character with InputText.
  std::string KeyText;
  // Result of the last cipher run.
  std::string OutputText;
  // Counters taken when the key text was last built.
  int32_t InputLength = 0;
  int32_t KeywordLength = 0;
  int32_t RunningKeyLength = 0;
  int32_t InsertPosition = 0;
  // Keyword as taken from the keyword box when the key text was last built.
  std::string Keyword;
  // Blender letter as taken from the "Auto-Key Blender" box at the same
  // time; the extended auto-key decoder sets it in behind the keyword.
  std::string BlenderLetter;
  // Five-letter block form of the text formatted last.
  std::string BlockText;
  // Cipher branch chosen by the last cipher run (0 = none, 1..30).
  uint8_t Branch = 0;
};

}  // namespace core

#endif  // CORE_WORKING_TEXTS_H_
