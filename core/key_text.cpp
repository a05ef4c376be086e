#include "core/key_text.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

#include "core/key_modes.h"
#include "core/text_cleaning.h"
#include "core/text_storage.h"

namespace core {
namespace {

constexpr char kPlaceholder = '?';
constexpr int kStreamAlphabet = 25;  // B..Z; the stream never holds an A

size_t InsertPositionOf(const KeySettings& settings) {
  return settings.InsertPosition < 1
             ? 1
             : static_cast<size_t>(settings.InsertPosition);
}

// A text made of a short head and the long rest of another text, read in
// place so that the rest is copied only once, into the result.
struct TwoPartText {
  std::string_view head;
  std::string_view tail;

  size_t size() const { return head.size() + tail.size(); }
  char operator[](size_t i) const {
    return i < head.size() ? head[i] : tail[i - head.size()];
  }
  // Appends positions [from, to) (0-based) to out.
  void AppendTo(std::string& out, size_t from, size_t to) const {
    if (from < head.size()) {
      const size_t cut = std::min(to, head.size());
      out.append(head.substr(from, cut - from));
      from = cut;
    }
    if (from < to) {
      out.append(tail.substr(from - head.size(), to - from));
    }
  }
};

// The result of ReplaceAt(first), ReplaceAt(first + 1), ..., ReplaceAt(last)
// on text, where source(i) gives the character put at position i or nullopt
// for an empty replacement. ReplaceAt(i, X) removes the character at
// position i (if any) and inserts X there (at the end when i lies beyond
// it). A step never touches positions before its own, so once it is done
// positions up to i are final; the text is therefore copied once behind a
// read cursor instead of being shifted at every removal.
template <typename Source>
void ReplaceRun(const TwoPartText& text, size_t first, size_t last,
                Source source, std::string& out) {
  PrepareAppend(out, text.size() + (last >= first ? last - first + 1 : 0));
  size_t next = std::min(first - 1, text.size());
  text.AppendTo(out, 0, next);
  for (size_t i = first; i <= last; ++i) {
    const std::optional<char> x = source(i);
    if (next < text.size()) {
      ++next;  // the character at position i goes
      if (x) {
        out += *x;
      } else if (next < text.size()) {
        out += text[next++];  // its successor moves up into position i
      }
    } else if (x) {
      out += *x;
    }
  }
  text.AppendTo(out, next, text.size());
}

// out[i] = word[(start + i) mod word.size()] for i < count; word is not
// empty. One period is written, doubled up to a block that stays in the
// cache, and the block copied on: as fast as a copy, whatever the length
// of the word.
void FillRepeating(std::string_view word, size_t start, char* out,
                   size_t count) {
  constexpr size_t kBlock = 16 << 10;
  const size_t l = word.size();
  start %= l;
  size_t filled = std::min(count, l);
  const size_t head = std::min(filled, l - start);
  std::copy_n(word.data() + start, head, out);
  std::copy_n(word.data(), filled - head, out + head);
  // `filled` is a whole number of periods from here on.
  while (filled < count && filled < kBlock) {
    const size_t copy = std::min(filled, count - filled);
    std::memcpy(out + filled, out, copy);
    filled += copy;
  }
  const size_t block = filled;
  while (filled < count) {
    const size_t copy = std::min(block, count - filled);
    std::memcpy(out + filled, out, copy);
    filled += copy;
  }
}

}  // namespace

KeyBuildResult BuildRepeaterKey(const KeySettings& settings,
                                std::string_view input,
                                RandomSource& /*random*/) {
  KeyBuildResult result;
  const size_t n = input.size();
  const size_t p = InsertPositionOf(settings);
  if (n < p) {
    result.Warning = KeyWarning::kInputShorterThanKey;
    return result;
  }
  result.OutputPlaceholders = static_cast<int>(n);
  const std::string& keyword = settings.Keyword;
  if (keyword.empty()) {
    // Every step of an empty keyword only removes one "?", and only while
    // its position still lies inside the shrinking text. The run from P to
    // n removes at positions P + t <= n - t; the run from 1 to P - 1 then
    // at positions t + 1 <= length - t.
    size_t length = n - ((n - p) / 2 + 1);
    length -= std::min(p - 1, (length + 1) / 2);
    result.KeyText.assign(length, kPlaceholder);
    return result;
  }
  // Position P on takes the keyword from its start; the positions before
  // P go on where the keyword stood at position n.
  char* key = PrepareOverwrite(result.KeyText, n);
  FillRepeating(keyword, 0, key + p - 1, n - p + 1);
  FillRepeating(keyword, n - p + 1, key, p - 1);
  return result;
}

KeyBuildResult BuildClassicAutoKey(const KeySettings& settings,
                                   std::string_view input,
                                   RandomSource& /*random*/) {
  KeyBuildResult result;
  const std::string_view rest =
      settings.Direction == kDecode ? kAutoKeyDecodeNotice : input;
  PrepareAppend(result.KeyText, settings.PrimerText.size() + rest.size());
  result.KeyText.append(settings.PrimerText).append(rest);
  return result;
}

KeyBuildResult BuildStreamKey(const KeySettings& settings,
                              std::string_view input, RandomSource& random) {
  KeyBuildResult result;
  if (KeyIsEnteredByUser(settings.KeyMode, settings.Direction)) {
    // As the running key: a key too short gives a warning and no key at
    // all; extra characters are not used.
    std::string entered = CleanText(settings.EnteredKeyText);
    if (entered.empty()) {
      result.Warning = KeyWarning::kEnteredKeyMissing;
    } else if (entered.size() < input.size()) {
      result.Warning = KeyWarning::kEnteredKeyTooShort;
    } else {
      entered.resize(input.size());
      result.KeyText = std::move(entered);
    }
    return result;
  }
  result.KeyText.resize(input.size());
  for (char& c : result.KeyText) {
    c = static_cast<char>('B' + random.Uniform(kStreamAlphabet));
  }
  return result;
}

KeyBuildResult BuildRunningKey(const KeySettings& settings,
                               std::string_view input,
                               RandomSource& /*random*/) {
  KeyBuildResult result;
  const std::string& running = settings.RunningKeyText;
  result.RunningKeyLength = static_cast<int>(running.size());
  if (running.size() < input.size()) {
    result.Warning = KeyWarning::kRunningKeyTooShort;
    return result;
  }
  PrepareAppend(result.KeyText, input.size());
  result.KeyText.append(running, 0, input.size());
  return result;
}

KeyBuildResult BuildExtendedAutoKey(const KeySettings& settings,
                                    std::string_view input,
                                    RandomSource& /*random*/) {
  KeyBuildResult result;
  const size_t n = input.size();
  const size_t p = InsertPositionOf(settings);
  std::string key(p - 1, kPlaceholder);
  key += settings.Keyword;
  if (settings.Direction == kDecode) {
    result.KeyText = std::move(key);
    return result;
  }
  key += settings.BlenderLetter;
  const size_t m = key.size();
  // 1-based input character at position k, or nothing beyond the input.
  auto input_at = [&](size_t k) -> std::optional<char> {
    if (k < 1 || k > n) return std::nullopt;
    return input[k - 1];
  };
  // The block, then the input from position max(m, 1) to n - 1.
  TwoPartText text{key, {}};
  size_t e = m;
  if (n >= m + 1) {
    const size_t from = std::max<size_t>(m, 1);
    text.tail = input.substr(from - 1, n - from);
    e = n;
  }
  ReplaceRun(
      text, 1, std::max<size_t>(p - 1, 1),
      [&](size_t j) { return j == 1 ? input_at(e) : input_at(j - 1); },
      result.KeyText);
  return result;
}

const char* KeyWarningText(KeyWarning warning) {
  switch (warning) {
    case KeyWarning::kNone:
      return "";
    case KeyWarning::kInputShorterThanKey:
      return "Der Eingabetext ist k\xC3\xBC"
             "rzer als der Schl\xC3\xBC"
             "ssel!";
    case KeyWarning::kRunningKeyTooShort:
      return "Der Running-Key Text ist k\xC3\xBC"
             "rzer als der Eingabetext!";
    case KeyWarning::kEnteredKeyMissing:
      return "Zum Entschlüsseln der Stromchiffre bitte den Schlüssel der "
             "Verschlüsselung in das Feld „Aktueller Gesamtschlüssel“ "
             "einfügen!";
    case KeyWarning::kEnteredKeyTooShort:
      return "Der eingefügte Schlüssel ist kürzer als der Eingabetext!";
  }
  return "";
}

}  // namespace core
