// RunBranch for every branch number with fuzzed texts, keys and keywords:
// the output length and the per-position rules hold for any bytes, and for
// letter texts every decoding branch undoes its encoding.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/cipher.h"
#include "fuzz/fuzz_check.h"

namespace {

core::Rule RuleOf(int branch) {
  switch (branch) {
    case 1:
      return core::VigenereAdd;
    case 2:
    case 5:
      return core::VigenereSubtract;
    default:
      return core::BeaufortSubtract;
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

// Branches 1 to 4: position i depends on input[i] and key[i] alone; a
// position without a key character gets the placeholder, never plaintext.
void CheckPositionwise(int branch, std::string_view input, std::string_view key,
                       std::string_view keyword) {
  const core::CipherResult result =
      core::RunBranch(branch, input, key, keyword);
  FUZZ_CHECK(result.OutputText.size() == input.size());
  FUZZ_CHECK(result.KeyText == key);
  const core::Rule rule = RuleOf(branch);
  for (size_t i = 0; i < input.size(); ++i) {
    const char expected =
        i < key.size() ? Apply(rule, input[i], key[i]) : core::kMissingKeyChar;
    FUZZ_CHECK(result.OutputText[i] == expected);
  }
}

// Branches 5 and 6: the key is the keyword followed by the output, each
// output character serving as the key L positions further on.
void CheckAutoKey(int branch, std::string_view input, std::string_view key,
                  std::string_view keyword) {
  const core::CipherResult result =
      core::RunBranch(branch, input, key, keyword);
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
  const core::Rule rule = RuleOf(branch);
  for (size_t j = 0; j < n; ++j) {
    FUZZ_CHECK(result.OutputText[j] ==
               Apply(rule, input[j], result.KeyText[j]));
  }
}

// For letter texts and letter keys: 2 undoes 1, 1 undoes 2, 3 and 4 undo
// themselves, and 5/6 decode an auto-key text that 1/3 encoded.
void CheckRoundTrips(std::string_view plain, std::string_view key,
                     std::string_view keyword) {
  const std::string letters = ToLetters(plain);
  std::string full_key = ToLetters(key);
  full_key.resize(std::max(full_key.size(), letters.size()), 'A');
  auto run = [&](int branch, std::string_view text) {
    return core::RunBranch(branch, text, full_key, keyword).OutputText;
  };
  const std::string encoded = run(1, letters);
  FUZZ_CHECK(OnlyCapitals(encoded));
  FUZZ_CHECK(run(2, encoded) == letters);
  FUZZ_CHECK(run(1, run(2, letters)) == letters);
  FUZZ_CHECK(run(3, run(3, letters)) == letters);
  FUZZ_CHECK(run(4, run(4, letters)) == letters);
  FUZZ_CHECK(run(3, letters) == run(4, letters));

  const std::string word = ToLetters(keyword);
  if (word.empty()) return;
  const std::string auto_key = (word + letters).substr(0, letters.size());
  for (const auto& [encode, decode] : {std::pair{1, 5}, std::pair{3, 6}}) {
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider provider(data, size);
  const int branch = provider.ConsumeIntegralInRange<int>(-1, 8);
  const std::string keyword = provider.ConsumeRandomLengthString(40);
  const std::string key = provider.ConsumeRandomLengthString();
  const std::string input = provider.ConsumeRemainingBytesAsString();

  // Giving the key text up changes nothing but who owns the memory.
  const core::CipherResult copied =
      core::RunBranch(branch, input, key, keyword);
  const core::CipherResult taken =
      core::RunBranchTakingKey(branch, input, std::string(key), keyword);
  FUZZ_CHECK(taken.OutputText == copied.OutputText);
  FUZZ_CHECK(taken.KeyText == copied.KeyText);

  if (branch >= 1 && branch <= 4) {
    CheckPositionwise(branch, input, key, keyword);
  } else if (branch == 5 || branch == 6) {
    CheckAutoKey(branch, input, key, keyword);
  } else {
    const core::CipherResult result =
        core::RunBranch(branch, input, key, keyword);
    FUZZ_CHECK(result.OutputText.empty());
    FUZZ_CHECK(result.KeyText == key);
  }
  CheckRoundTrips(input, key, keyword);
  return 0;
}
