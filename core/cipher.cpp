#include "core/cipher.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

namespace core {
namespace {

// The rules once more, in eight-bit wrap-around arithmetic: the same low
// eight bits as the int formulas below for every pair of codes (a test
// walks all 65536 pairs), but free of branches and of widening, so the
// compiler turns a loop over them into vector code.
struct AddRule {
  static uint8_t Apply(uint8_t p, uint8_t k) {
    const uint8_t sum = static_cast<uint8_t>(p + k);
    // p + k > 155 in nine bits: either it carried or it is above 155.
    const bool wraps = sum < p || sum > 155;
    return static_cast<uint8_t>(sum - 65 - (wraps ? 26 : 0));
  }
};

struct SubtractRule {
  static uint8_t Apply(uint8_t p, uint8_t k) {
    return static_cast<uint8_t>(p - k + 65 + (p < k ? 26 : 0));
  }
};

struct BeaufortRule {
  static uint8_t Apply(uint8_t p, uint8_t k) {
    return static_cast<uint8_t>(k - p + 65 + (k < p ? 26 : 0));
  }
};

// Walks input and key side by side and yields the rule's result. Building
// the output string from a pair of these writes every byte exactly once;
// resize() followed by a loop would first fill the whole text with zeros,
// a full extra pass over memory on a large text.
template <typename R>
class RuleIterator {
 public:
  using iterator_category = std::random_access_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = char;

  RuleIterator(const char* text, const char* key) : text_(text), key_(key) {}

  char operator*() const {
    return static_cast<char>(
        R::Apply(static_cast<uint8_t>(*text_), static_cast<uint8_t>(*key_)));
  }
  RuleIterator& operator++() {
    ++text_;
    ++key_;
    return *this;
  }
  RuleIterator operator++(int) {
    RuleIterator before = *this;
    ++*this;
    return before;
  }
  difference_type operator-(const RuleIterator& other) const {
    return text_ - other.text_;
  }
  bool operator==(const RuleIterator& other) const {
    return text_ == other.text_;
  }

 private:
  const char* text_;
  const char* key_;
};

template <typename R>
std::string ApplyPositionwise(std::string_view input,
                              std::string_view key_text) {
  if (key_text.size() >= input.size()) {
    return std::string(RuleIterator<R>(input.data(), key_text.data()),
                       RuleIterator<R>(input.data() + input.size(),
                                       key_text.data() + input.size()));
  }
  // A key text cut short must not leak plaintext into the output.
  std::string output(input.size(), kMissingKeyChar);
  char* out = output.data();
  for (size_t i = 0; i < key_text.size(); ++i) {
    out[i] = static_cast<char>(R::Apply(static_cast<uint8_t>(input[i]),
                                        static_cast<uint8_t>(key_text[i])));
  }
  return output;
}

std::string ApplyBranchRule(int branch, std::string_view input,
                            std::string_view key_text) {
  switch (branch) {
    case 1:
      return ApplyPositionwise<AddRule>(input, key_text);
    case 2:
      return ApplyPositionwise<SubtractRule>(input, key_text);
    default:
      return ApplyPositionwise<BeaufortRule>(input, key_text);
  }
}

// Position j beyond the keyword needs the output of position j - L, so
// this stays one position at a time. `apply` maps two codes to the output
// code.
template <typename Apply>
CipherResult DecodeAutoKey(std::string_view input, std::string_view keyword,
                           Apply apply) {
  CipherResult result;
  const size_t n = input.size();
  const size_t l = keyword.size();
  if (l == 0) {
    // Position j would need the output of position j itself as its key.
    result.OutputText.assign(n, kMissingKeyChar);
    return result;
  }
  result.OutputText.resize(n);
  char* out = result.OutputText.data();
  auto code = [](char c) { return static_cast<uint8_t>(c); };
  const size_t keyword_positions = std::min(n, l);
  for (size_t i = 0; i < keyword_positions; ++i) {
    out[i] = static_cast<char>(apply(code(input[i]), code(keyword[i])));
  }
  for (size_t j = l; j < n; ++j) {
    out[j] = static_cast<char>(apply(code(input[j]), code(out[j - l])));
  }
  // The key is the keyword followed by every output character used as a
  // key, that is all but the last L.
  const size_t used_outputs = n > l ? n - l : 0;
  result.KeyText.reserve(l + used_outputs);
  result.KeyText.append(keyword);
  result.KeyText.append(result.OutputText, 0, used_outputs);
  return result;
}

template <typename R>
CipherResult DecodeAutoKey(std::string_view input, std::string_view keyword) {
  return DecodeAutoKey(input, keyword, R::Apply);
}

// Branches 1 to 4 hand the key text back unchanged; `Key` is a view (the
// result gets a copy) or a string the caller gave up (it is moved).
template <typename Key>
CipherResult Run(int branch, std::string_view input, Key&& key_text,
                 std::string_view keyword) {
  switch (branch) {
    case 1:
    case 2:
    case 3:
    case 4: {
      std::string output = ApplyBranchRule(branch, input, key_text);
      return CipherResult{std::move(output),
                          std::string(std::forward<Key>(key_text))};
    }
    case 5:
      return DecodeAutoKey<SubtractRule>(input, keyword);
    case 6:
      return DecodeAutoKey<BeaufortRule>(input, keyword);
    default:
      return CipherResult{std::string(),
                          std::string(std::forward<Key>(key_text))};
  }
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
  if (rule == VigenereSubtract) {
    return DecodeAutoKey<SubtractRule>(input, keyword);
  }
  if (rule == BeaufortSubtract) {
    return DecodeAutoKey<BeaufortRule>(input, keyword);
  }
  if (rule == VigenereAdd) return DecodeAutoKey<AddRule>(input, keyword);
  return DecodeAutoKey(input, keyword,
                       [rule](uint8_t p, uint8_t k) { return rule(p, k); });
}

CipherResult RunBranch(int branch, std::string_view input,
                       std::string_view key_text, std::string_view keyword) {
  return Run(branch, input, key_text, keyword);
}

CipherResult RunBranchTakingKey(int branch, std::string_view input,
                                std::string&& key_text,
                                std::string_view keyword) {
  return Run(branch, input, std::move(key_text), keyword);
}

}  // namespace core
