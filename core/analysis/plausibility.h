// Whether a decryption found by a search is plausible text of the language
// or only the best a search can squeeze out of noise. Every attack picks
// the key that makes its decryption score best; on random letters that is
// still some key, so its result is held against what the search reaches
// on random letters of the same length with as many free key letters.
#ifndef CORE_ANALYSIS_PLAUSIBILITY_H_
#define CORE_ANALYSIS_PLAUSIBILITY_H_

#include <cstdint>
#include <string_view>

#include "core/analysis/language.h"

namespace core::analysis {

// Mean natural log-probability per quadgram of the letters A-Z of `text`
// (other bytes skipped); 0 for fewer than four letters.
double MeanQuadgramLog(std::string_view text, Language language);

// Where a mean quadgram log-probability lies between uniformly random
// letters (0) and ordinary text of the language (1); not clamped.
double LanguageFit(double score, Language language);

// The searches whose results are held against noise. They squeeze
// different amounts out of random letters for as many free key letters: a
// primer letter of the auto-key steers its whole chain through the key,
// a periodic key letter only its column.
enum class KeySearch { kPeriodic = 0, kClassicAutoKey = 1 };

// The smallest fit a decryption of `letters` letters needs to count as
// text of the language, when `search` chose `free_letters` key letters to
// make it (the more letters per free key letter, the less a search can fit
// to noise). What a search fits to noise differs by language (English
// quadgrams are squeezed further), so each language has its own noise
// curve and margin, measured on random letters (mode_eval --parts=
// calibration).
double PlausibleFit(int64_t letters, int free_letters, Language language,
                    KeySearch search);

// LanguageFit(score) >= PlausibleFit(...), and enough letters to tell
// (fewer than 12 letters never are).
bool IsPlausible(double score, int64_t letters, int free_letters,
                 Language language, KeySearch search);

// Whether the letters A-Z of `text` (other bytes skipped) are a few
// letters over and over: their index of coincidence lies far above that of
// prose (about 0.07).
bool LooksRepetitive(std::string_view text);

// IsPlausible for the decryption `plain` (letters A-Z, other bytes
// skipped), which must also not be one short pattern over and over: a
// constant cipher text decrypts to such a pattern, and its quadgrams may
// read well.
bool IsPlausibleText(std::string_view plain, double score, int free_letters,
                     Language language, KeySearch search);

// What one more free key letter has to gain in the quadgram sum (in the
// hundredths of the quadgram tables) before a search prefers the longer
// key: a key letter is one of 26, and the quadgram sum counts every letter
// four times, which overstates its evidence.
double KeyLetterPenaltyCenti();

}  // namespace core::analysis

#endif  // CORE_ANALYSIS_PLAUSIBILITY_H_
