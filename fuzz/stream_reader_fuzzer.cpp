// Any byte string read in pieces, cut where the first bytes say (so inside
// a UTF-8 sequence, the byte order mark or a CR LF as often as anywhere),
// gives what reading it whole gives: the UTF-8 check of
// DetectTextEncoding, DecodeText's memo text, and the cleaned text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/text_cleaning.h"
#include "core/text_encoding.h"
#include "core/text_stream.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first four bytes give the lengths of the pieces, in turn.
  constexpr size_t kCuts = 4;
  if (size < kCuts) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + kCuts,
                               size - kCuts);
  std::vector<std::string_view> pieces;
  for (size_t at = 0, turn = 0; at < bytes.size(); ++turn) {
    const size_t length =
        std::min<size_t>(bytes.size() - at, 1 + data[turn % kCuts] % 8);
    pieces.push_back(bytes.substr(at, length));
    at += length;
  }

  const core::TextEncoding encoding = core::DetectTextEncoding(bytes);
  const bool utf8 = encoding != core::TextEncoding::kWindows1252;
  const std::string memo = core::DecodeText(bytes);
  core::Utf8Check check;
  core::TextDecoder decoder(encoding);
  core::CleaningDecoder cleaner(utf8);
  std::string decoded;
  std::string room(core::CleaningDecoder::Room(bytes.size()), '#');
  char* end = room.data();
  for (const std::string_view piece : pieces) {
    check.Feed(piece);
    decoder.Feed(piece, decoded);
    end = cleaner.Feed(piece, end);
  }
  FUZZ_CHECK(check.Valid() == utf8);
  FUZZ_CHECK(decoded == memo);
  FUZZ_CHECK(std::string_view(room.data(), end - room.data()) ==
             core::CleanText(memo));
  return 0;
}
