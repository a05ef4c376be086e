// The language as a letter-by-letter model: the probability of each letter
// given up to three letters before it, from the quadgram tables. Where a
// letter's context is cut (at the start of a text, after a stretch that is
// unknown) the model takes the shorter context, so texts with gaps are
// scored fairly against each other.
#ifndef CORE_ANALYSIS_LETTER_MODEL_H_
#define CORE_ANALYSIS_LETTER_MODEL_H_

#include <vector>

#include "core/analysis/language.h"

namespace core::analysis {

struct LetterModel {
  // Natural logs. first[a]: P(a); second[a*26+b]: P(b | a);
  // third[(a*26+b)*26+c]: P(c | ab); fourth[((a*26+b)*26+c)*26+d]: P(d | abc).
  std::vector<float> first;
  std::vector<float> second;
  std::vector<float> third;
  std::vector<float> fourth;
  // The mean log-probability per letter of the language's own text, and of
  // uniformly random letters, under the full context.
  double mean_log = 0;
  double random_log = 0;

  // log P(letter i | the up to three letters before it that belong to the
  // same stretch, which begins at `from`); codes 0..25.
  template <typename Codes>
  float Conditional(const Codes& codes, long i, long from) const {
    const long context = i - from < 3 ? i - from : 3;
    switch (context) {
      case 0:
        return first[codes[i]];
      case 1:
        return second[codes[i - 1] * 26 + codes[i]];
      case 2:
        return third[(codes[i - 2] * 26 + codes[i - 1]) * 26 + codes[i]];
      default:
        return fourth[((codes[i - 3] * 26 + codes[i - 2]) * 26 + codes[i - 1]) *
                          26 +
                      codes[i]];
    }
  }
};

// Built once per language on first use.
const LetterModel& LetterModelFor(Language language);

}  // namespace core::analysis

#endif  // CORE_ANALYSIS_LETTER_MODEL_H_
