#include "core/cipher.h"

#include <algorithm>

namespace core {
namespace {

int Code(char c) { return static_cast<unsigned char>(c); }

char Apply(Rule rule, char text, char key) {
  return static_cast<char>(rule(Code(text), Code(key)));
}

CipherResult RunPositionwise(Rule rule, std::string_view input,
                             std::string_view key_text) {
  CipherResult result;
  result.OutputText.reserve(input.size());
  const size_t keyed = std::min(input.size(), key_text.size());
  for (size_t i = 0; i < keyed; ++i) {
    result.OutputText.push_back(Apply(rule, input[i], key_text[i]));
  }
  // A key text cut short must not leak plaintext into the output.
  result.OutputText.append(input.size() - keyed, kMissingKeyChar);
  result.KeyText = key_text;
  return result;
}

}  // namespace

// The arithmetic mirrors the historical per-code formulas on purpose, so
// non-letters come out exactly as they always did (a blank under key A stays
// a blank when adding but turns into a colon when subtracting).
uint8_t VigenereAdd(int p, int k) {
  int s = (p - 64) + (k - 65);
  if (s > 26) s -= 26;
  return static_cast<uint8_t>(s + 64);
}

uint8_t VigenereSubtract(int p, int k) {
  int s = (p - 64) - (k - 65) + 64;
  if (s < 65) s += 26;
  return static_cast<uint8_t>(s);
}

uint8_t BeaufortSubtract(int p, int k) {
  int d = (k - 65) - (p - 65);
  if (d < 0) d += 26;
  return static_cast<uint8_t>(d + 65);
}

CipherResult AutoKeyDecode(Rule rule, std::string_view input,
                           std::string_view keyword) {
  CipherResult result;
  const size_t n = input.size();
  const size_t l = keyword.size();
  result.OutputText.reserve(n);
  if (l == 0) {
    // Position j would need the output of position j itself as its key.
    result.OutputText.assign(n, kMissingKeyChar);
    return result;
  }
  result.KeyText.reserve(std::max(n, l));
  result.KeyText = keyword;
  const size_t keyword_positions = std::min(n, l);
  for (size_t i = 0; i < keyword_positions; ++i) {
    result.OutputText.push_back(Apply(rule, input[i], keyword[i]));
  }
  for (size_t j = l; j < n; ++j) {
    const char key = result.OutputText[j - l];
    result.KeyText.push_back(key);
    result.OutputText.push_back(Apply(rule, input[j], key));
  }
  return result;
}

CipherResult RunBranch(int branch, std::string_view input,
                       std::string_view key_text, std::string_view keyword) {
  switch (branch) {
    case 1:
      return RunPositionwise(VigenereAdd, input, key_text);
    case 2:
      return RunPositionwise(VigenereSubtract, input, key_text);
    case 3:
    case 4:
      return RunPositionwise(BeaufortSubtract, input, key_text);
    case 5:
      return AutoKeyDecode(VigenereSubtract, input, keyword);
    case 6:
      return AutoKeyDecode(BeaufortSubtract, input, keyword);
    default:
      return CipherResult{std::string(), std::string(key_text)};
  }
}

}  // namespace core
