#include "core/tabula.h"

#include <string_view>

#include "core/branches.h"
#include "core/key_modes.h"
#include "core/key_text.h"

namespace core {
namespace {

bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }

// The character at 1-based `position`, or 0 beyond the text.
char At(std::string_view text, int64_t position) {
  if (position < 1 || position > static_cast<int64_t>(text.size())) return 0;
  return text[static_cast<size_t>(position - 1)];
}

std::optional<BranchRule> EncodingRuleOf(const KeyModeRow* mode,
                                         Procedure procedure,
                                         MatrixEntry matrix_entry) {
  if (mode == nullptr) return std::nullopt;
  for (const BranchRow& row : mode->branches) {
    if (row.direction == kEncode && row.procedure == procedure &&
        row.matrix_entry == matrix_entry) {
      return ComputationOf(row.branch).rule;
    }
  }
  return std::nullopt;
}

}  // namespace

BranchRule SquareRule(Procedure procedure, MatrixEntry matrix_entry,
                      KeyMode key_mode) {
  if (auto rule =
          EncodingRuleOf(FindKeyMode(key_mode), procedure, matrix_entry)) {
    return *rule;
  }
  if (auto rule =
          EncodingRuleOf(FindKeyMode(kKeyRepeater), procedure, matrix_entry)) {
    return *rule;
  }
  return BranchRule::kAdd;
}

char SquareCell(BranchRule rule, char key, char plain) {
  if (!IsLetter(key) || !IsLetter(plain)) return 0;
  return static_cast<char>(WithRule(rule, [&](auto r) {
    return r.Apply(static_cast<uint8_t>(plain), static_cast<uint8_t>(key));
  }));
}

char SquareColumnOf(BranchRule rule, char key, char cipher) {
  if (!IsLetter(key) || !IsLetter(cipher)) return 0;
  // Read off the row as a person does: the column whose cell it is.
  for (char plain = 'A'; plain <= 'Z'; ++plain) {
    if (SquareCell(rule, key, plain) == cipher) return plain;
  }
  return 0;
}

KeyOrigin KeyOriginOf(KeyMode key_mode, Direction direction,
                      const WorkingTexts& texts) {
  KeyOrigin origin;
  origin.key_mode = key_mode;
  origin.direction = direction;
  if (key_mode == kClassicAutoKey) {
    // Encoding keys with the primer followed by the text itself, so the
    // primer is what the key has beyond the text; decoding starts from the
    // keyword.
    const int64_t beyond = static_cast<int64_t>(texts.KeyText.size()) -
                           static_cast<int64_t>(texts.InputText.size());
    origin.lead_length = direction == kDecode
                             ? static_cast<int64_t>(texts.Keyword.size())
                             : (beyond > 0 ? beyond : 0);
  } else if (key_mode == kExtendedAutoKey) {
    origin.insert_position =
        texts.InsertPosition < 1 ? 1 : texts.InsertPosition;
    origin.block_length =
        static_cast<int64_t>(texts.Keyword.size() + texts.BlenderLetter.size());
  }
  return origin;
}

std::optional<int64_t> KeySourcePosition(const KeyOrigin& origin,
                                         int64_t position, int64_t length) {
  if (position < 1 || position > length) return std::nullopt;
  if (origin.key_mode == kClassicAutoKey) {
    if (position <= origin.lead_length) return std::nullopt;
    return position - origin.lead_length;
  }
  if (origin.key_mode != kExtendedAutoKey) return std::nullopt;
  // The block of keyword and blender letter stands at P..m; every other
  // position takes the plain-text character before it, position 1 the last
  // one. A text that ends inside the block lost the block's first
  // character instead: position 1 and the positions from P on then hold
  // block characters.
  const int64_t p = origin.insert_position;
  const int64_t m = p - 1 + origin.block_length;
  if (length < m) {
    if (position >= 2 && position < p) return position - 1;
    return std::nullopt;
  }
  if (position == 1) return length;
  // Without a block the text itself starts the key, and only position 1
  // is taken from elsewhere.
  if (m == 0) return position;
  if (position < p || position > m) return position - 1;
  return std::nullopt;
}

SquareLookup LookUpPosition(const SquareSettings& settings,
                            const WorkingTexts& texts, int64_t position) {
  SquareLookup lookup;
  lookup.position = position;
  lookup.direction = settings.direction;
  const int64_t n = static_cast<int64_t>(texts.InputText.size());
  lookup.in_text = position >= 1 && position <= n;
  if (!lookup.in_text) return lookup;

  const char input = At(texts.InputText, position);
  if (IsLetter(input)) lookup.input = input;
  const KeyOrigin origin =
      KeyOriginOf(settings.key_mode, settings.direction, texts);
  lookup.key_source = KeySourcePosition(origin, position, n);

  char key = At(texts.KeyText, position);
  const bool decoding_auto_key =
      settings.direction == kDecode && (settings.key_mode == kClassicAutoKey ||
                                        settings.key_mode == kExtendedAutoKey);
  const std::string_view key_text = texts.KeyText;
  if (settings.key_mode == kClassicAutoKey && settings.direction == kDecode &&
      key_text.ends_with(kAutoKeyDecodeNotice)) {
    // Before the decoding run: the decoder starts from the keyword, the
    // rest comes from the plain text it decodes.
    key = At(texts.Keyword, position);
  } else if (settings.key_mode == kExtendedAutoKey &&
             settings.direction == kDecode &&
             key_text.size() < static_cast<size_t>(n) &&
             position == origin.insert_position +
                             static_cast<int64_t>(texts.Keyword.size()) &&
             texts.BlenderLetter.size() == 1) {
    // Before the decoding run the laid-out key ends with the keyword; the
    // blender letter behind it is known all the same.
    key = texts.BlenderLetter[0];
  }
  if (IsLetter(key)) {
    lookup.key = key;
  } else {
    lookup.key_pending = decoding_auto_key && !key_text.empty();
    // Without a key there is no key letter to come from anywhere.
    if (!lookup.key_pending) lookup.key_source.reset();
    return lookup;
  }
  if (lookup.input == 0) return lookup;

  const BranchRule rule =
      SquareRule(settings.procedure, settings.matrix_entry, settings.key_mode);
  if (settings.direction == kDecode) {
    lookup.cipher = lookup.input;
    lookup.plain = SquareColumnOf(rule, lookup.key, lookup.input);
  } else {
    lookup.plain = lookup.input;
    lookup.cipher = SquareCell(rule, lookup.key, lookup.input);
  }
  return lookup;
}

}  // namespace core
