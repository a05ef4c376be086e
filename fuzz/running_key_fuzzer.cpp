// The running-key attack and the crib search read any text a user pastes,
// with any fixed letters and any probable word. A result always holds one
// letter per cipher letter in each stream, the two streams encipher to the
// text under the reported procedure, fixed letters are kept, and every crib
// hit lies inside the text, agrees with the fixed letters and names the
// partner letters the procedure gives.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/analysis/crib_search.h"
#include "core/analysis/key_recovery.h"
#include "core/analysis/language.h"
#include "core/analysis/periodicity.h"
#include "core/analysis/running_key_attack.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_text.h"

namespace {

using namespace core::analysis;

// Every value but 0 and 1 gives kVigenereReversed, so callers must sort out a choice of 3 before
// they call.
Variant PickVariant(int v) {
  return v == 0   ? Variant::kVigenere
         : v == 1 ? Variant::kBeaufort
                  : Variant::kVigenereReversed;
}

// The letters must be those ExtractLetters gives for the same text: the attack gets the raw text,
// while sizes and streams are compared letter by letter.
void CheckAttack(const std::string& text, const std::string& letters,
                 const RunningKeyOptions& options) {
  const RunningKeyResult r = BreakRunningKey(text, options);
  // Three letters must be refused and four must succeed; after a refusal the streams are not
  // looked at.
  if (letters.size() < 4) {
    FUZZ_CHECK(!r.ok);
    return;
  }
  FUZZ_CHECK(r.ok);
  FUZZ_CHECK(r.plaintext.size() == letters.size());
  FUZZ_CHECK(r.key_text.size() == letters.size());
  FUZZ_CHECK(r.trusted.size() == letters.size());
  // Uses the reported variant, not the one asked for, because the options may leave it unset.
  FUZZ_CHECK(r.key_text == OtherStream(letters, r.plaintext, r.variant));
  FUZZ_CHECK(r.trusted_share >= 0 && r.trusted_share <= 1);
  if (options.variant.has_value()) FUZZ_CHECK(r.variant == *options.variant);
  for (size_t i = 0; i < letters.size(); ++i) {
    FUZZ_CHECK(r.plaintext[i] >= 'A' && r.plaintext[i] <= 'Z');
    FUZZ_CHECK(r.trusted[i] == '+' || r.trusted[i] == '.');
    // fixed_plain is indexed by letter, not by text character, and may be shorter than the text; a
    // character outside A-Z there leaves its position free.
    if (i < options.fixed_plain.size()) {
      const char f = options.fixed_plain[i];
      if (f >= 'A' && f <= 'Z') FUZZ_CHECK(r.plaintext[i] == f);
    }
  }
}

void CheckCrib(const std::string& text, const std::string& letters,
               const std::string& crib, const CribOptions& options) {
  // The crib reduced to capitals, so "Ab 1c" becomes ABC; hit positions and lengths are measured
  // against this word.
  std::string word;
  for (const char c : crib) {
    if (c >= 'A' && c <= 'Z') word.push_back(c);
    if (c >= 'a' && c <= 'z') word.push_back(static_cast<char>(c - 32));
  }
  const std::vector<CribHit> hits = SearchCrib(text, crib, options);
  FUZZ_CHECK(hits.size() <= options.max_hits);
  if (word.empty() || word.size() > letters.size()) FUZZ_CHECK(hits.empty());
  for (size_t h = 0; h < hits.size(); ++h) {
    const CribHit& hit = hits[h];
    if (h > 0) FUZZ_CHECK(hits[h - 1].score >= hit.score);
    // Has to come before the substr calls, which rely on this range: with 10 letters and a word of
    // 3, the last position is 7.
    FUZZ_CHECK(hit.position + word.size() <= letters.size());
    FUZZ_CHECK(hit.other.size() == word.size());
    const std::string cipher = letters.substr(hit.position, word.size());
    const FixedLetters fixed =
        FixHit(text, crib, hit, options.variant, options.fixed_plain);
    // The result may be longer than the text, since the fixed letters passed in can reach past its
    // last letter.
    FUZZ_CHECK(fixed.size() >= letters.size());
    const std::string plain = fixed.substr(hit.position, word.size());
    const std::string key = OtherStream(cipher, plain, options.variant);
    // A crib found in the plain stream has its partner letters in the key, and the other way
    // round, so the two checks swap streams.
    FUZZ_CHECK((hit.crib_in == Stream::kPlain ? plain : key) == word);
    FUZZ_CHECK((hit.crib_in == Stream::kPlain ? key : plain) == hit.other);
    for (size_t j = 0; j < word.size(); ++j) {
      const size_t i = hit.position + j;
      if (i < options.fixed_plain.size()) {
        const char f = options.fixed_plain[i];
        // Holds for a crib in the key stream too, where the partner letters are the plaintext.
        if (f >= 'A' && f <= 'Z') FUZZ_CHECK(plain[j] == f);
      }
    }
  }
}

}  // namespace

// The order of the Consume calls decides which bytes feed which value, so reordering them changes
// what a saved input tests.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const Language language =
      input.ConsumeBool() ? Language::kEnglish : Language::kGerman;
  const int variant_choice = input.ConsumeIntegralInRange(0, 3);
  const std::string crib = input.ConsumeRandomLengthString(24);
  const std::string fixed = Capitalise(input.ConsumeRandomLengthString(200), 8);
  // The search costs about a millisecond per letter: short texts only.
  std::string text = input.ConsumeRemainingBytesAsString();
  if (text.size() > 300) text.resize(300);
  text = Capitalise(text, 8);
  const std::string letters = ExtractLetters(text);

  RunningKeyOptions attack;
  attack.language = language;
  // A choice of 3 leaves the variant unset, so the attack reports one itself.
  if (variant_choice < 3) attack.variant = PickVariant(variant_choice);
  attack.fixed_plain = fixed;
  CheckAttack(text, letters, attack);

  CribOptions options;
  options.language = language;
  // The crib search is always given a variant, so 3 wraps round to 0, kVigenere.
  options.variant = PickVariant(variant_choice % 3);
  options.fixed_plain = fixed;
  options.max_hits = 20;
  CheckCrib(text, letters, crib, options);
  return 0;
}
