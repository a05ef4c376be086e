#include "core/cipher.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "core/branches.h"
#include "core/text_storage.h"
#include "core/vector_paths.h"

namespace core {
namespace {

template <typename R>
std::string ApplyPositionwise(std::string_view input, std::string_view key_text,
                              std::string output) {
  char* out = PrepareOverwrite(output, input.size());
  const size_t keyed = std::min(input.size(), key_text.size());
  ApplyRule<R>(input.data(), key_text.data(), out, keyed);
  // A key text cut short must not leak plaintext into the output.
  std::fill(out + keyed, out + input.size(), kMissingKeyChar);
  return output;
}

using KeyUse = BranchKeyUse;
using RuleKind = BranchRule;
using Computation = BranchComputation;

// By branch number; index 0 stands for "no branch" and is never run.
constexpr std::array<Computation, kLastBranch + 1> kComputations = {{
    {KeyUse::kPositionwise, RuleKind::kAdd},          // 0 (none)
    {KeyUse::kPositionwise, RuleKind::kAdd},          // 1
    {KeyUse::kPositionwise, RuleKind::kSubtract},     // 2
    {KeyUse::kPositionwise, RuleKind::kBeaufort},     // 3
    {KeyUse::kPositionwise, RuleKind::kBeaufort},     // 4
    {KeyUse::kAutoKey, RuleKind::kSubtract},          // 5
    {KeyUse::kAutoKey, RuleKind::kBeaufort},          // 6
    {KeyUse::kPositionwise, RuleKind::kBeaufort},     // 7
    {KeyUse::kPositionwise, RuleKind::kSubtract},     // 8
    {KeyUse::kAutoKey, RuleKind::kAdd},               // 9
    {KeyUse::kAutoKey, RuleKind::kBeaufort},          // 10
    {KeyUse::kPositionwise, RuleKind::kAdd},          // 11
    {KeyUse::kPositionwise, RuleKind::kSubtract},     // 12
    {KeyUse::kPositionwise, RuleKind::kBeaufort},     // 13
    {KeyUse::kPositionwise, RuleKind::kBeaufort},     // 14
    {KeyUse::kPositionwise, RuleKind::kSubtract},     // 15
    {KeyUse::kPositionwise, RuleKind::kAdd},          // 16
    {KeyUse::kPositionwise, RuleKind::kBeaufort},     // 17
    {KeyUse::kPositionwise, RuleKind::kBeaufort},     // 18
    {KeyUse::kPositionwise, RuleKind::kSubtract},     // 19
    {KeyUse::kPositionwise, RuleKind::kBeaufort},     // 20
    {KeyUse::kPositionwise, RuleKind::kAdd},          // 21
    {KeyUse::kPositionwise, RuleKind::kBeaufort},     // 22
    {KeyUse::kPositionwise, RuleKind::kAdd},          // 23
    {KeyUse::kPositionwise, RuleKind::kSubtract},     // 24
    {KeyUse::kPositionwise, RuleKind::kBeaufort},     // 25
    {KeyUse::kPositionwise, RuleKind::kBeaufort},     // 26
    {KeyUse::kExtendedAutoKey, RuleKind::kSubtract},  // 27
    {KeyUse::kExtendedAutoKey, RuleKind::kAdd},       // 28
    {KeyUse::kExtendedAutoKey, RuleKind::kBeaufort},  // 29
    {KeyUse::kExtendedAutoKey, RuleKind::kBeaufort},  // 30
}};

// Position j beyond the keyword needs the output of position j - L, so
// this stays one position at a time. `apply` maps two codes to the output
// code.
template <typename Apply>
CipherResult DecodeAutoKey(std::string_view input, std::string_view keyword,
                           Apply apply, std::string output = {},
                           std::string key = {}) {
  CipherResult result;
  const size_t n = input.size();
  const size_t l = keyword.size();
  char* out = PrepareOverwrite(output, n);
  if (l == 0) {
    // Position j would need the output of position j itself as its key.
    std::fill_n(out, n, kMissingKeyChar);
    result.OutputText = std::move(output);
    return result;
  }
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
  std::copy_n(out, used_outputs,
              std::copy(keyword.begin(), keyword.end(),
                        PrepareOverwrite(key, l + used_outputs)));
  result.OutputText = std::move(output);
  result.KeyText = std::move(key);
  return result;
}

template <typename R>
CipherResult DecodeAutoKey(std::string_view input, std::string_view keyword,
                           std::string output = {}, std::string key = {}) {
  return DecodeAutoKey(input, keyword, R::Apply, std::move(output),
                       std::move(key));
}

// Decoding of the extended auto-key. `laid_out` is the key as the key step
// lays it out for decoding: a placeholder for each position before the
// insert position P, then the keyword. With the blender letter behind it
// that is the block B[1..m] encoding started from; every other key
// character of encoding is the plain-text character one position earlier,
// and position 1 takes the last one. So the block is decoded first, then the
// text behind it, then position 1 from the last plain-text character, then
// the positions before P. KeyText gets the key character used at each
// position.
template <typename R>
CipherResult DecodeExtendedAutoKey(std::string_view input,
                                   std::string_view laid_out,
                                   std::string_view keyword,
                                   std::string_view blender,
                                   std::string output) {
  const size_t n = input.size();
  CipherResult result;
  std::fill_n(PrepareOverwrite(output, n), n, kMissingKeyChar);
  result.OutputText = std::move(output);
  result.KeyText.assign(n, kMissingKeyChar);
  if (n == 0) return result;
  const size_t p =
      (laid_out.size() > keyword.size() ? laid_out.size() - keyword.size()
                                        : 0) +
      1;
  const size_t m = laid_out.size() + blender.size();
  auto block = [&](size_t j) {
    return j <= laid_out.size() ? laid_out[j - 1]
                                : blender[j - laid_out.size() - 1];
  };
  char* out = result.OutputText.data();
  char* key = result.KeyText.data();
  auto decode = [&](size_t j, char k) {
    key[j - 1] = k;
    out[j - 1] = static_cast<char>(
        R::Apply(static_cast<uint8_t>(input[j - 1]), static_cast<uint8_t>(k)));
  };
  if (n < m) {
    // The text ends inside the block: encoding dropped the block's first
    // character, and put plain text into the placeholders after it.
    decode(1, block(2));
    for (size_t j = 2; j <= n; ++j)
      decode(j, j < p ? out[j - 2] : block(j + 1));
    return result;
  }
  if (m < std::max<size_t>(p, 2)) {
    // No block character stands behind position 1: every key character
    // would come from the plain text itself, so nothing can be decoded.
    return result;
  }
  // A block character given as unknown (a keyword letter the analysis
  // cannot know) leaves its position unknown, and so every position whose
  // key would be read from it.
  auto decode_known = [&](size_t j, char k) {
    if (k != kMissingKeyChar) decode(j, k);
  };
  for (size_t j = std::max<size_t>(p, 2); j <= m; ++j) {
    decode_known(j, block(j));
  }
  for (size_t j = m + 1; j <= n; ++j) decode_known(j, out[j - 2]);
  decode_known(1, out[n - 1]);
  for (size_t j = 2; j < p; ++j) decode_known(j, out[j - 2]);
  return result;
}

CipherResult Run(int branch, std::string_view input, std::string key_text,
                 std::string_view keyword, std::string_view blender,
                 std::string spare) {
  if (branch < 1 || branch > kLastBranch) {
    return CipherResult{std::string(), std::move(key_text)};
  }
  // The output goes into the spare's storage unless a text still to be
  // read lies in it.
  std::string output = TakeStorage(spare, {input, keyword, blender});
  const Computation& computation = kComputations[branch];
  switch (computation.key) {
    case KeyUse::kPositionwise: {
      // The key text is handed back as it came, without a copy.
      output = WithRule(computation.rule, [&](auto rule) {
        return ApplyPositionwise<decltype(rule)>(input, key_text,
                                                 std::move(output));
      });
      return CipherResult{std::move(output), std::move(key_text)};
    }
    case KeyUse::kAutoKey: {
      // The key text is not read: the key built as it goes takes over its
      // storage.
      std::string key = TakeStorage(key_text, {input, keyword});
      return WithRule(computation.rule, [&](auto rule) {
        return DecodeAutoKey<decltype(rule)>(input, keyword, std::move(output),
                                             std::move(key));
      });
    }
    case KeyUse::kExtendedAutoKey:
      break;
  }
  return WithRule(computation.rule, [&](auto rule) {
    return DecodeExtendedAutoKey<decltype(rule)>(input, key_text, keyword,
                                                 blender, std::move(output));
  });
}

}  // namespace

BranchComputation ComputationOf(int branch) {
  if (branch < 1 || branch > kLastBranch) return kComputations[0];
  return kComputations[branch];
}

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

CipherResult RunBranch(int branch, std::string_view input, std::string key_text,
                       std::string_view keyword,
                       std::string_view blender_letter, std::string storage) {
  return Run(branch, input, std::move(key_text), keyword, blender_letter,
             std::move(storage));
}

}  // namespace core
