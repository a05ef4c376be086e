// Turns arbitrary typed or pasted text into the alphabet the ciphers work
// on: the 26 capitals A-Z and nothing else.
#ifndef CORE_TEXT_CLEANING_H_
#define CORE_TEXT_CLEANING_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "core/vector_paths.h"

namespace core {

// `source` is Windows-1252. Small letters a-z become capitals, digits become
// German number words ("FUENF"), the umlauts and sharp s are transliterated
// ("AE", "SZ"); every other byte, including other accented letters, is
// dropped. The result holds only A-Z, and cleaning it again changes nothing.
// The result may take over the storage of `storage` (the previous cleaned
// text, say), whose content does not matter.
std::string CleanText(std::string_view source, std::string storage = {});

// The same on a given vector path (core/vector_paths.h), which the
// processor must run; CleanText takes the fastest. For the tests that hold
// every path to the portable one.
std::string CleanTextOn(VectorPath path, std::string_view source,
                        std::string storage = {});

// The room CleanInto needs for n bytes: six letters per byte at most (the
// number word SIEBEN), and whole vector stores beyond the last.
constexpr std::size_t CleanRoom(std::size_t n) { return 6 * n + 64 + 8; }

// Cleans `source` as CleanText does, in one pass, into `out`, which has
// CleanRoom(source.size()) bytes of room, and returns the end of the
// cleaned letters; what lies beyond them is unspecified. For texts that
// come in pieces: cleaning the pieces one after another gives the cleaning
// of the whole.
char* CleanInto(std::string_view source, char* out);

}  // namespace core

#endif  // CORE_TEXT_CLEANING_H_
