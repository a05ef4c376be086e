/*
 * Runs a cipher branch on a text that arrives in pieces, deriving the key letters for each piece
 * as it comes. NeedOf tells whether the settings allow this and whether a summary of the whole
 * text must exist first; PiecewiseWarning then checks the lengths. A PiecewiseCipher is fed the
 * pieces in text order: done_ counts the letters already fed, and lag_ carries the few earlier
 * letters that the next key letters depend on. Most key kinds end in FeedPositionwise, while
 * auto-key decoding makes its key from its own output.
 */
#include "core/piecewise_cipher.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/branches.h"
#include "core/vector_paths.h"

namespace core {
namespace {

constexpr int kStreamAlphabet = 25;  // B..Z, as BuildStreamKey draws

std::size_t InsertPositionOf(const KeySettings& settings) {
  return settings.InsertPosition < 1
             ? 1
             : static_cast<std::size_t>(settings.InsertPosition);
}

// A value that is no key mode counts as whole text, so NeedOf never lets it through in pieces.
PiecewiseKey PiecewiseOf(const KeySettings& settings) {
  const KeyModeRow* row = FindKeyMode(settings.KeyMode);
  return row != nullptr ? row->piecewise : PiecewiseKey::kWholeText;
}

// Keeps the last `count` bytes of `text` (all of them when it is shorter).
void KeepLast(std::string& text, std::size_t count) {
  if (text.size() > count) text.erase(0, text.size() - count);
}

}  // namespace

// The branch range is tested before ComputationOf is asked. A break in the switch means the
// combination cannot run in pieces and falls back to the whole text.
PiecewiseNeed NeedOf(const KeySettings& settings, int branch) {
  if (branch < 1 || branch > kLastBranch) return PiecewiseNeed::kWholeText;
  const BranchKeyUse use = ComputationOf(branch).key;
  const bool positionwise = use == BranchKeyUse::kPositionwise;
  const bool encode = settings.Direction == kEncode;
  const PiecewiseKey piecewise = PiecewiseOf(settings);
  if (piecewise == PiecewiseKey::kWholeText) return PiecewiseNeed::kWholeText;
  // A key read along needs to know before any output whether it is long
  // enough.
  if (KeyIsReadAlong(settings)) {
    return positionwise ? PiecewiseNeed::kSummary : PiecewiseNeed::kWholeText;
  }
  switch (piecewise) {
    case PiecewiseKey::kRepeatedKeyword:
      // Feed takes positions modulo the keyword length, so an empty keyword must not get that far.
      // Beyond insert position 1 the text length is needed, because the first letters continue the
      // keyword from where it stood at the end.
      if (!positionwise || settings.Keyword.empty()) break;
      return InsertPositionOf(settings) > 1 ? PiecewiseNeed::kSummary
                                            : PiecewiseNeed::kNothing;
    case PiecewiseKey::kPrimerThenText:
      // Encoding knows its key from primer and text, so a positionwise branch will do. Decoding
      // feeds outputs back as key and needs at least one keyword letter to start from.
      if (encode ? positionwise
                 : use == BranchKeyUse::kAutoKey && !settings.Keyword.empty()) {
        return PiecewiseNeed::kNothing;
      }
      break;
    case PiecewiseKey::kDrawn:
      if (!positionwise) break;
      return PiecewiseNeed::kNothing;
    case PiecewiseKey::kLetterBefore:
      // The key letter of position 1 is the last letter of the text, hence the summary.
      if (!positionwise || !encode) break;
      return PiecewiseNeed::kSummary;
    case PiecewiseKey::kWholeText:
    case PiecewiseKey::kReadAlong:
      break;
  }
  return PiecewiseNeed::kWholeText;
}

// Gives the warnings of the whole-text builders from the lengths alone: length counts the input
// letters, along those of the second text. With insert position 5, a text of 3 letters is too
// short.
KeyWarning PiecewiseWarning(const KeySettings& settings, std::size_t length,
                            std::size_t along) {
  if (PiecewiseOf(settings) == PiecewiseKey::kRepeatedKeyword &&
      length < InsertPositionOf(settings)) {
    return KeyWarning::kInputShorterThanKey;
  }
  if (!KeyIsReadAlong(settings)) return KeyWarning::kNone;
  if (FindKeyMode(settings.KeyMode)->needs_running_key) {
    return along < length ? KeyWarning::kRunningKeyTooShort : KeyWarning::kNone;
  }
  // The key of the encoding, brought back.
  if (along == 0) return KeyWarning::kEnteredKeyMissing;
  if (along < length) return KeyWarning::kEnteredKeyTooShort;
  return KeyWarning::kNone;
}

// The shortest text for which BuildExtendedAutoKey puts input behind the block, one more than the
// block's length. Insert position 3, a keyword of 4 and one blender letter give 2 + 4 + 1 + 1 = 8.
std::size_t ExtendedAutoKeyPiecewiseFrom(const KeySettings& settings) {
  return InsertPositionOf(settings) - 1 + settings.Keyword.size() +
         settings.BlenderLetter.size() + 1;
}

bool EndsInsideKeyBlock(const KeySettings& settings, std::size_t length) {
  return PiecewiseOf(settings) == PiecewiseKey::kLetterBefore &&
         length < ExtendedAutoKeyPiecewiseFrom(settings);
}

PiecewiseCipher::PiecewiseCipher(const KeySettings& settings, int branch,
                                 const InputSummary& summary,
                                 RandomSource& random)
    : settings_(settings),
      piecewise_(PiecewiseOf(settings)),
      computation_(ComputationOf(branch)),
      summary_(summary),
      random_(random) {
  // Only the cipher's own copy is emptied; the letters of a second text reach Feed through along.
  settings_.RunningKeyText.clear();
  settings_.EnteredKeyText.clear();
  if (piecewise_ == PiecewiseKey::kPrimerThenText) {
    head_ = settings_.Direction == kEncode ? settings_.PrimerText
                                           : settings_.Keyword;
  }
}

// The rule is picked once per piece, not per letter. key must hold a letter for each input letter.
void PiecewiseCipher::FeedPositionwise(std::string_view input, const char* key,
                                       char* out) {
  WithRule(computation_.rule, [&](auto rule) {
    ApplyRule<decltype(rule)>(input.data(), key, out, input.size());
    return 0;
  });
}

// lag_ holds the last L outputs, or all of them while fewer exist, so the index kept + i - L never
// falls before the start of work_.
void PiecewiseCipher::FeedAutoKeyDecode(std::string_view input, char* out,
                                        std::string* key_text) {
  // Position g beyond the keyword takes the output of position g - L.
  const std::string& keyword = settings_.Keyword;
  const std::size_t l = keyword.size();
  const std::size_t kept = lag_.size();
  work_.assign(lag_);
  work_.resize(kept + input.size());
  WithRule(computation_.rule, [&](auto rule) {
    using R = decltype(rule);
    // Strictly in order: with a piece longer than the keyword, later letters use outputs made
    // earlier in this same loop.
    for (std::size_t i = 0; i < input.size(); ++i) {
      const std::size_t g = done_ + i;
      const char k = g < l ? keyword[g] : work_[kept + i - l];
      work_[kept + i] = static_cast<char>(
          R::Apply(static_cast<uint8_t>(input[i]), static_cast<uint8_t>(k)));
    }
    return 0;
  });
  std::memcpy(out, work_.data() + kept, input.size());
  // The key text is the keyword and every output used as a key: all but
  // the last L, which stay behind until later outputs use them.
  const std::size_t used = work_.size() - std::min(l, work_.size());
  // With L = 3, a first piece of 5 appends 2 outputs and keeps 3; a next piece of 4 appends 4
  // more. The keyword itself is not appended here.
  if (key_text != nullptr) key_text->append(work_, 0, used);
  lag_.assign(work_, used);
}

// out receives one letter per input letter. When the key is read along, along must hold the key
// letters for the same positions as input.
void PiecewiseCipher::Feed(std::string_view input, std::string_view along,
                           char* out, std::string* key_text) {
  const std::size_t c = input.size();
  if (c == 0) return;
  const char* key = nullptr;
  switch (piecewise_) {
    case PiecewiseKey::kWholeText:
      // Not fed in pieces (NeedOf).
      return;
    case PiecewiseKey::kRepeatedKeyword: {
      const std::string& keyword = settings_.Keyword;
      const std::size_t l = keyword.size();
      const std::size_t p = InsertPositionOf(settings_);
      if (done_ >= p - 1) {
        // From the insert position on, the keyword repeated: read in place.
        while (period_.size() < c + l) period_ += keyword;
        // The phase is below l, so c letters from there stay within the c + l letters of period_.
        // With insert position 3, l = 4 and 9 letters done, it is (9 - 2) % 4 = 3, the fourth
        // keyword letter.
        key = period_.data() + (done_ - (p - 1)) % l;
        break;
      }
      key_.resize(c);
      for (std::size_t i = 0; i < c;) {
        const std::size_t g = done_ + i;
        // For length 9, insert position 3 and a keyword of 4, position 1 takes index (9 - 3 + 1) %
        // 4 = 3 and position 2 index 0.
        if (g < p - 1) {
          // Before the insert position: on from where the keyword stood at
          // the end of the text.
          key_[i++] = keyword[(summary_.length - p + 1 + g) % l];
          continue;
        }
        // From the insert position on, copied from the keyword repeated.
        if (period_.empty()) {
          constexpr std::size_t kPeriodBytes = 64 << 10;
          while (period_.size() < kPeriodBytes + l) period_ += keyword;
        }
        // A run stops at the end of the buffer or of the piece; the next pass works out the phase
        // anew.
        const std::size_t phase = (g - (p - 1)) % l;
        const std::size_t run = std::min(period_.size() - phase, c - i);
        std::memcpy(key_.data() + i, period_.data() + phase, run);
        i += run;
      }
      key = key_.data();
      break;
    }
    case PiecewiseKey::kPrimerThenText:
      if (settings_.Direction == kDecode) {
        FeedAutoKeyDecode(input, out, key_text);
        done_ += c;
        return;
      } else {
        // The primer, then the text itself.
        const std::string& primer = settings_.PrimerText;
        const std::size_t lp = primer.size();
        const std::size_t kept = lag_.size();
        work_.assign(lag_);
        work_.append(input);
        key_.resize(c);
        std::size_t i = 0;
        for (; i < c && done_ + i < lp; ++i) key_[i] = primer[done_ + i];
        // The key lags the text by lp letters. With a primer of 3 and pieces of 2, the second
        // piece takes one primer letter, then index 2 + 1 - 3 = 0, the first letter of the text.
        std::memcpy(key_.data() + i, work_.data() + kept + i - lp, c - i);
        lag_.swap(work_);
        KeepLast(lag_, lp);
        key = key_.data();
        // The key text is primer plus whole input, as in BuildClassicAutoKey, so the input is
        // appended rather than the key letters used; hence the return before the shared ending.
        if (key_text != nullptr) key_text->append(input);
        FeedPositionwise(input, key, out);
        done_ += c;
        return;
      }
    case PiecewiseKey::kDrawn:
      if (!KeyIsReadAlong(settings_)) {
        key_.resize(c);
        // One draw per letter in text order, as in BuildStreamKey, so the cut into pieces does not
        // change the key.
        for (char& k : key_) {
          k = static_cast<char>('B' + random_.Uniform(kStreamAlphabet));
        }
        key = key_.data();
      } else {
        key = along.data();
      }
      break;
    case PiecewiseKey::kReadAlong:
      key = along.data();
      break;
    case PiecewiseKey::kLetterBefore: {
      // Position 1 takes the last letter; positions 2 to P - 1 and those
      // behind the block of keyword and blender the letter before them.
      const std::size_t p = InsertPositionOf(settings_);
      const std::size_t last = std::max<std::size_t>(p - 1, 1);
      if (block_.empty()) {
        block_ = std::string(p - 1, '?') + settings_.Keyword +
                 settings_.BlenderLetter;
      }
      const std::string& block = block_;
      const std::size_t m = block.size();
      const std::size_t kept = lag_.size();
      work_.assign(lag_);
      work_.append(input);
      key_.resize(c);
      std::size_t i = 0;
      for (; i < c && done_ + i < m; ++i) {
        const std::size_t g = done_ + i;
        if (g == 0) {
          key_[i] = summary_.last_letter;
        } else if (g < last) {
          key_[i] = work_[kept + i - 1];
        } else {
          key_[i] = block[g];
        }
      }
      // Behind the block: the letter before each position.
      if (i < c)
        std::memcpy(key_.data() + i, work_.data() + kept + i - 1, c - i);
      // One letter is enough to carry over, as no key letter here reaches further back than its
      // predecessor.
      lag_.assign(1, input.back());
      key = key_.data();
      break;
    }
  }
  if (key_text != nullptr) key_text->append(key, c);
  FeedPositionwise(input, key, out);
  // Advanced last, since the key positions above count from the start of this piece.
  done_ += c;
}

}  // namespace core
