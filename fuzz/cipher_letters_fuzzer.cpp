// Any byte string read as a cipher text in pieces cut where the first
// bytes say gives the letters that reading it whole gives, the capitals of
// its ASCII letters and nothing else; laid back into the text with
// KeepLayout those letters give the text itself, byte for byte, and any
// other letters keep every other byte where it stood.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/cipher_letters.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr size_t kCuts = 4;
  if (size < kCuts) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + kCuts,
                               size - kCuts);

  std::string expected;
  for (const char c : bytes) {
    if (c >= 'a' && c <= 'z') expected += static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') expected += c;
  }

  core::CipherLetterReader whole;
  std::string whole_letters;
  whole.Feed(bytes, whole_letters);
  FUZZ_CHECK(whole_letters == expected);
  FUZZ_CHECK(whole.letters() == static_cast<int64_t>(expected.size()));

  core::CipherLetterReader pieces;
  std::string piece_letters;
  // Keep only some of the letters; the rest are counted.
  const size_t keep = data[0] % 2 == 0 ? std::string::npos : data[1];
  for (size_t at = 0, turn = 0; at < bytes.size(); ++turn) {
    const size_t length =
        std::min<size_t>(bytes.size() - at, 1 + data[turn % kCuts] % 8);
    pieces.Feed(bytes.substr(at, length), piece_letters, keep);
    at += length;
  }
  FUZZ_CHECK(piece_letters == expected.substr(0, keep));
  FUZZ_CHECK(pieces.letters() == whole.letters());
  FUZZ_CHECK(pieces.skipped() == whole.skipped());
  FUZZ_CHECK(whole.skipped() >= 0 &&
             whole.skipped() <= static_cast<int64_t>(bytes.size()));

  FUZZ_CHECK(core::KeepLayout(bytes, expected) == bytes);

  // Other letters, some missing: only the letters change, each keeps its
  // case, and a letter without a replacement becomes '?'.
  std::string shifted = piece_letters;
  for (char& c : shifted) c = static_cast<char>('A' + (c - 'A' + 3) % 26);
  const std::string laid = core::KeepLayout(bytes, shifted);
  FUZZ_CHECK(laid.size() == bytes.size());
  size_t letter = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    const bool lower = c >= 'a' && c <= 'z';
    if (!lower && !(c >= 'A' && c <= 'Z')) {
      FUZZ_CHECK(laid[i] == c);
      continue;
    }
    if (letter < shifted.size()) {
      const char want = lower ? static_cast<char>(shifted[letter] - 'A' + 'a')
                              : shifted[letter];
      FUZZ_CHECK(laid[i] == want);
    } else {
      FUZZ_CHECK(laid[i] == '?');
    }
    ++letter;
  }
  return 0;
}
