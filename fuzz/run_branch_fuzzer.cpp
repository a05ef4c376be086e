// RunBranch for every branch number with fuzzed texts, keys and keywords:
// the output length and the per-position rules hold for any bytes, and for
// letter texts every decoding branch undoes its encoding; every vector
// path of the rules gives what the portable one gives.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/cipher.h"
#include "core/key_modes.h"
#include "core/key_text.h"
#include "core/random_source.h"
#include "core/vector_paths.h"
#include "fuzz/fuzz_check.h"

namespace {

// What each branch computes, written out here once more as the oracle.
enum class Use { kNone, kPositionwise, kAutoKey, kExtendedAutoKey };

struct BranchUse {
  Use use;
  core::Rule rule;
};

BranchUse UseOf(int branch) {
  constexpr core::Rule kAdd = core::VigenereAdd;
  constexpr core::Rule kSub = core::VigenereSubtract;
  constexpr core::Rule kBeau = core::BeaufortSubtract;
  switch (branch) {
    case 1:
    case 11:
    case 16:
    case 21:
    case 23:
      return {Use::kPositionwise, kAdd};
    case 2:
    case 8:
    case 12:
    case 15:
    case 19:
    case 24:
      return {Use::kPositionwise, kSub};
    case 3:
    case 4:
    case 7:
    case 13:
    case 14:
    case 17:
    case 18:
    case 20:
    case 22:
    case 25:
    case 26:
      return {Use::kPositionwise, kBeau};
    case 5:
      return {Use::kAutoKey, kSub};
    case 9:
      return {Use::kAutoKey, kAdd};
    case 6:
    case 10:
      return {Use::kAutoKey, kBeau};
    case 27:
      return {Use::kExtendedAutoKey, kSub};
    case 28:
      return {Use::kExtendedAutoKey, kAdd};
    case 29:
    case 30:
      return {Use::kExtendedAutoKey, kBeau};
    default:
      return {Use::kNone, nullptr};
  }
}

char Apply(core::Rule rule, char p, char k) {
  return static_cast<char>(
      rule(static_cast<unsigned char>(p), static_cast<unsigned char>(k)));
}

std::string ToLetters(std::string_view bytes) {
  std::string letters(bytes);
  for (char& c : letters) {
    c = static_cast<char>('A' + static_cast<unsigned char>(c) % 26);
  }
  return letters;
}

bool OnlyCapitals(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return c >= 'A' && c <= 'Z'; });
}

// Positionwise branches: position i depends on input[i] and key[i] alone; a
// position without a key character gets the placeholder, never plaintext.
void CheckPositionwise(core::Rule rule, const core::CipherResult& result,
                       std::string_view input, std::string_view key) {
  FUZZ_CHECK(result.OutputText.size() == input.size());
  FUZZ_CHECK(result.KeyText == key);
  for (size_t i = 0; i < input.size(); ++i) {
    const char expected =
        i < key.size() ? Apply(rule, input[i], key[i]) : core::kMissingKeyChar;
    FUZZ_CHECK(result.OutputText[i] == expected);
  }
}

// Auto-key decoders: the key is the keyword followed by the output, each
// output character serving as the key L positions further on.
void CheckAutoKey(core::Rule rule, const core::CipherResult& result,
                  std::string_view input, std::string_view keyword) {
  const size_t n = input.size();
  const size_t l = keyword.size();
  FUZZ_CHECK(result.OutputText.size() == n);
  if (l == 0) {
    FUZZ_CHECK(result.KeyText.empty());
    FUZZ_CHECK(result.OutputText == std::string(n, core::kMissingKeyChar));
    return;
  }
  const std::string_view used_output =
      std::string_view(result.OutputText).substr(0, n > l ? n - l : 0);
  FUZZ_CHECK(result.KeyText == std::string(keyword) + std::string(used_output));
  for (size_t j = 0; j < n; ++j) {
    FUZZ_CHECK(result.OutputText[j] ==
               Apply(rule, input[j], result.KeyText[j]));
  }
}

// Extended auto-key decoders: one key character per position, used there;
// a position without one is a placeholder in both texts.
void CheckExtendedAutoKey(core::Rule rule, const core::CipherResult& result,
                          std::string_view input) {
  FUZZ_CHECK(result.OutputText.size() == input.size());
  FUZZ_CHECK(result.KeyText.size() == input.size());
  for (size_t j = 0; j < input.size(); ++j) {
    const bool missing = result.OutputText[j] == core::kMissingKeyChar &&
                         result.KeyText[j] == core::kMissingKeyChar;
    FUZZ_CHECK(missing || result.OutputText[j] ==
                              Apply(rule, input[j], result.KeyText[j]));
  }
}

// For letter texts and letter keys: the decoding branch of each key mode,
// procedure and matrix entry undoes the encoding branch.
void CheckRoundTrips(std::string_view plain, std::string_view key,
                     std::string_view keyword, int insert_position,
                     std::string_view blender) {
  const std::string letters = ToLetters(plain);
  std::string full_key = ToLetters(key);
  full_key.resize(std::max(full_key.size(), letters.size()), 'A');
  auto run = [&](int branch, std::string_view text) {
    return core::RunBranch(branch, text, full_key, keyword).OutputText;
  };
  const std::string encoded = run(1, letters);
  FUZZ_CHECK(OnlyCapitals(encoded));
  // Key-Repeater, stream and running key.
  for (const auto& [encode, decode] :
       {std::pair{1, 2}, std::pair{2, 1}, std::pair{4, 3}, std::pair{4, 7},
        std::pair{11, 15}, std::pair{12, 16}, std::pair{13, 17},
        std::pair{14, 18}, std::pair{19, 21}, std::pair{20, 22}}) {
    FUZZ_CHECK(run(decode, run(encode, letters)) == letters);
  }
  FUZZ_CHECK(run(3, letters) == run(4, letters));

  const std::string word = ToLetters(keyword);
  if (!word.empty()) {
    // Classic auto-key: standard and reversed, both procedures.
    const std::string auto_key = (word + letters).substr(0, letters.size());
    for (const auto& [encode, decode] : {std::pair{1, 5}, std::pair{8, 9},
                                         std::pair{3, 6}, std::pair{3, 10}}) {
      const std::string cipher =
          core::RunBranch(encode, letters, auto_key, word).OutputText;
      const core::CipherResult decoded =
          core::RunBranch(decode, cipher, "", word);
      FUZZ_CHECK(decoded.OutputText == letters);
      if (letters.size() >= word.size()) {
        FUZZ_CHECK(decoded.KeyText == auto_key);
      }
    }
  }

  // Extended auto-key, with the key texts the key step builds.
  core::KeySettings settings;
  settings.KeyMode = core::kExtendedAutoKey;
  settings.Keyword = word;
  settings.InsertPosition = insert_position;
  settings.BlenderLetter = ToLetters(blender);
  core::SeededRandomSource unused(1);
  const std::string encoding_key =
      core::BuildKeyText(settings, letters, unused).KeyText;
  settings.Direction = core::kDecode;
  const std::string laid_out =
      core::BuildKeyText(settings, letters, unused).KeyText;
  const size_t n = letters.size();
  const size_t p = static_cast<size_t>(std::max(insert_position, 1));
  const size_t m = p - 1 + word.size() + settings.BlenderLetter.size();
  // Decoding needs a block character behind position 1 unless the text
  // ends inside the block.
  const bool decodable = n < m || m >= std::max<size_t>(p, 2);
  for (const auto& [encode, decode] : {std::pair{23, 27}, std::pair{24, 28},
                                       std::pair{25, 29}, std::pair{26, 30}}) {
    const std::string cipher =
        core::RunBranch(encode, letters, encoding_key, word).OutputText;
    const core::CipherResult decoded =
        core::RunBranch(decode, cipher, laid_out, word, settings.BlenderLetter);
    if (decodable) {
      FUZZ_CHECK(decoded.OutputText == letters);
      FUZZ_CHECK(decoded.KeyText == encoding_key.substr(0, n));
    } else {
      FUZZ_CHECK(decoded.OutputText == std::string(n, core::kMissingKeyChar));
    }
  }
}

// Every vector path the processor runs gives what the portable path gives,
// also written over the text itself.
void CheckVectorPaths(std::string_view input, std::string_view key) {
  const size_t n = std::min(input.size(), key.size());
  auto check = [&](auto apply) {
    std::string expected(n, '\0');
    apply(core::VectorPath::kPortable, input.data(), key.data(),
          expected.data(), n);
    for (const core::VectorPath path : core::AvailableVectorPaths()) {
      std::string out(n, '\0');
      apply(path, input.data(), key.data(), out.data(), n);
      FUZZ_CHECK(out == expected);
      std::string in_place(input.substr(0, n));
      apply(path, in_place.data(), key.data(), in_place.data(), n);
      FUZZ_CHECK(in_place == expected);
    }
  };
  check(core::ApplyRuleOn<core::AddRule>);
  check(core::ApplyRuleOn<core::SubtractRule>);
  check(core::ApplyRuleOn<core::BeaufortRule>);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider provider(data, size);
  const int branch = provider.ConsumeIntegralInRange<int>(-1, 32);
  const int insert_position = provider.ConsumeIntegralInRange<int>(0, 60);
  const std::string keyword = provider.ConsumeRandomLengthString(40);
  const std::string blender = provider.ConsumeRandomLengthString(2);
  const std::string key = provider.ConsumeRandomLengthString();
  const std::string input = provider.ConsumeRemainingBytesAsString();

  // Storage handed in for the output changes nothing but who owns the
  // memory, also when it holds the very text being read.
  const core::CipherResult copied =
      core::RunBranch(branch, input, key, keyword, blender);
  const core::CipherResult reused = core::RunBranch(
      branch, input, key, keyword, blender, key + input + keyword);
  FUZZ_CHECK(reused.OutputText == copied.OutputText);
  FUZZ_CHECK(reused.KeyText == copied.KeyText);
  // On the heap, so that moving it hands over the very bytes in_spare
  // shows (a short string would be copied out of its inline buffer).
  std::string spare;
  spare.reserve(std::max<size_t>(input.size(), 2 * sizeof(std::string)));
  spare = input;
  const std::string_view in_spare = spare;
  const core::CipherResult aliased = core::RunBranch(
      branch, in_spare, key, keyword, blender, std::move(spare));
  FUZZ_CHECK(aliased.OutputText == copied.OutputText);
  FUZZ_CHECK(aliased.KeyText == copied.KeyText);

  const BranchUse use = UseOf(branch);
  switch (use.use) {
    case Use::kPositionwise:
      CheckPositionwise(use.rule, copied, input, key);
      break;
    case Use::kAutoKey:
      CheckAutoKey(use.rule, copied, input, keyword);
      break;
    case Use::kExtendedAutoKey:
      CheckExtendedAutoKey(use.rule, copied, input);
      break;
    case Use::kNone:
      FUZZ_CHECK(copied.OutputText.empty());
      FUZZ_CHECK(copied.KeyText == key);
      break;
  }
  CheckRoundTrips(input, key, keyword, insert_position, blender);
  CheckVectorPaths(input, key);
  return 0;
}
