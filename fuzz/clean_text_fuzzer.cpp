// Any byte string goes through CleanText: the result holds only A-Z, equals
// a plain byte-by-byte reading of the cleaning rules, cleans to itself, and
// cleaning two pieces gives the cleaning of the whole.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/text_cleaning.h"
#include "core/vector_paths.h"
#include "fuzz/fuzz_check.h"
#include "tests/core/literal_cleaning.h"

using testing_core::LiteralClean;
using testing_core::OnlyCapitals;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view source(reinterpret_cast<const char*>(data), size);
  const std::string cleaned = core::CleanText(source);

  FUZZ_CHECK(OnlyCapitals(cleaned));
  FUZZ_CHECK(cleaned == LiteralClean(source));
  FUZZ_CHECK(core::CleanText(cleaned) == cleaned);
  // Every character is handled on its own, whatever stands before it.
  const size_t cut = size == 0 ? 0 : data[0] % (size + 1);
  FUZZ_CHECK(core::CleanText(source.substr(0, cut)) +
                 core::CleanText(source.substr(cut)) ==
             cleaned);
  // Every vector path cleans as the portable one, and so does CleanInto
  // in two pieces.
  for (const core::VectorPath path : core::AvailableVectorPaths()) {
    FUZZ_CHECK(core::CleanTextOn(path, source) == cleaned);
  }
  std::string room(core::CleanRoom(size), '#');
  char* end = core::CleanInto(source.substr(0, cut), room.data());
  end = core::CleanInto(source.substr(cut), end);
  FUZZ_CHECK(std::string_view(room.data(), end - room.data()) == cleaned);
  return 0;
}
