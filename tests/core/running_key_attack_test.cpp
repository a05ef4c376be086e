#include "core/analysis/running_key_attack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/analysis/conditional_model.h"
#include "core/cipher.h"
#include "tests/core/analysis_test_support.h"

namespace core::analysis {
namespace {

using ::core::analysis::testing::Prose;

// Enciphers through the running-key branches of the main window: 1 adds the
// key text (Vigenère), 4 is Beaufort.
std::string EncipherRunningKey(const std::string& plain, const std::string& key,
                               Variant variant) {
  return core::RunBranch(variant == Variant::kBeaufort ? 4 : 1, plain, key, "")
      .OutputText;
}

// The sum of log P(d | abc) over the quadgrams of `s`, as the search
// scores a stream after its first three letters.
double StepSum(const std::string& s, Language language) {
  const int16_t* q = ConditionalModelFor(language).log_centi;
  double sum = 0;
  for (size_t i = 0; i + 3 < s.size(); ++i) {
    sum += q[(((s[i] - 'A') * 26 + (s[i + 1] - 'A')) * 26 + (s[i + 2] - 'A')) *
                 26 +
             (s[i + 3] - 'A')];
  }
  return sum / 100.0;
}

size_t Matches(const std::string& a, const std::string& b) {
  size_t same = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) same += a[i] == b[i];
  return same;
}

// What every result promises, whatever the text.
void ExpectSound(const std::string& cipher, const RunningKeyResult& r) {
  ASSERT_TRUE(r.ok);
  ASSERT_EQ(r.plaintext.size(), cipher.size());
  ASSERT_EQ(r.key_text.size(), cipher.size());
  ASSERT_EQ(r.trusted.size(), cipher.size());
  EXPECT_EQ(r.plaintext.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
            std::string::npos);
  EXPECT_EQ(r.key_text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
            std::string::npos);
  EXPECT_EQ(r.trusted.find_first_not_of("+."), std::string::npos);
  // The two streams encipher to the text under the reported procedure.
  EXPECT_EQ(EncipherRunningKey(r.plaintext, r.key_text, r.variant), cipher);
  size_t plus = 0;
  for (const char t : r.trusted) plus += t == '+';
  EXPECT_DOUBLE_EQ(r.trusted_share, static_cast<double>(plus) / cipher.size());
}

// log P(abc) of a stream's start, as the search takes it: the sum over the
// quadgrams abc?.
double StartScore(const int16_t* q, int abc) {
  double sum = 0;
  for (int d = 0; d < 26; ++d) sum += std::exp(q[abc * 26 + d] / 100.0);
  return std::log(sum);
}

int KeyOf(Variant variant, int c, int p) {
  const int k = variant == Variant::kBeaufort ? c + p : c - p;
  return ((k % 26) + 26) % 26;
}

// The whole score of a pair of streams: both starts and every quadgram.
double PairScore(const std::string& plain, const std::string& key,
                 Language language) {
  const int16_t* q = StatsFor(language).quadgram_log_centi;
  auto start = [&](const std::string& s) {
    return StartScore(q,
                      ((s[0] - 'A') * 26 + (s[1] - 'A')) * 26 + (s[2] - 'A'));
  };
  return start(plain) + start(key) + StepSum(plain, language) +
         StepSum(key, language);
}

// The best pair score by a plain Viterbi search over every state, without
// any cut, in doubles: the reference the fast search must reach.
double BestPairScore(const std::string& cipher, Variant variant,
                     Language language) {
  const int16_t* q = StatsFor(language).quadgram_log_centi;
  const int16_t* m = ConditionalModelFor(language).log_centi;
  const int n = static_cast<int>(cipher.size());
  auto c = [&](int i) { return cipher[i] - 'A'; };
  std::vector<double> v(17576);
  for (int s = 0; s < 17576; ++s) {
    const int a = s / 676, b = (s / 26) % 26, d = s % 26;
    const int k =
        (KeyOf(variant, c(0), a) * 26 + KeyOf(variant, c(1), b)) * 26 +
        KeyOf(variant, c(2), d);
    v[s] = StartScore(q, s) + StartScore(q, k);
  }
  for (int i = 3; i < n; ++i) {
    std::vector<double> next(17576, -1e300);
    for (int s = 0; s < 17576; ++s) {
      const int a = s / 676, b = (s / 26) % 26, d = s % 26;
      const int k =
          (KeyOf(variant, c(i - 3), a) * 26 + KeyOf(variant, c(i - 2), b)) *
              26 +
          KeyOf(variant, c(i - 1), d);
      for (int x = 0; x < 26; ++x) {
        const double step =
            (m[s * 26 + x] + m[k * 26 + KeyOf(variant, c(i), x)]) / 100.0;
        const int t = (s % 676) * 26 + x;
        next[t] = std::max(next[t], v[s] + step);
      }
    }
    v.swap(next);
  }
  return *std::max_element(v.begin(), v.end());
}

TEST(RunningKeyAttackTest, FindsTheBestPairOfItsStatistics) {
  const std::string cipher = EncipherRunningKey(
      Prose(Language::kGerman, 300, 40), Prose(Language::kGerman, 30000, 40),
      Variant::kVigenere);
  for (const Variant variant : {Variant::kVigenere, Variant::kBeaufort}) {
    RunningKeyOptions options;
    options.variant = variant;
    const RunningKeyResult r = BreakRunningKey(cipher, options);
    ExpectSound(cipher, r);
    EXPECT_NEAR(PairScore(r.plaintext, r.key_text, Language::kGerman),
                BestPairScore(cipher, variant, Language::kGerman), 0.05)
        << VariantName(variant);
  }
}

struct PairCase {
  Language language;
  Variant variant;
  size_t message_at;
  size_t key_at;
  size_t length;
};

class RunningKeyPairTest : public ::testing::TestWithParam<PairCase> {};

// Two pieces of held-out prose, one the message, one the key text. The
// search must find a pair at least as likely as the true one (it is exact
// for the statistics it uses), both streams must read like the language,
// and a good part of the message must come back.
TEST_P(RunningKeyPairTest, FindsAPairAtLeastAsLikelyAsTheTrueOne) {
  const PairCase& c = GetParam();
  const std::string message = Prose(c.language, c.message_at, c.length);
  const std::string key = Prose(c.language, c.key_at, c.length);
  const std::string cipher = EncipherRunningKey(message, key, c.variant);
  RunningKeyOptions options;
  options.language = c.language;
  options.variant = c.variant;
  const RunningKeyResult r = BreakRunningKey(cipher, options);
  ExpectSound(cipher, r);
  EXPECT_EQ(r.variant, c.variant);
  EXPECT_GE(PairScore(r.plaintext, r.key_text, c.language),
            PairScore(message, key, c.language) - 1e-6);
  EXPECT_GT(r.fit, 0.8);
  const size_t right =
      std::max(Matches(r.plaintext, message), Matches(r.key_text, message));
  EXPECT_GE(right, c.length / 6) << r.plaintext << "\n" << r.key_text;
}

INSTANTIATE_TEST_SUITE_P(
    Prose, RunningKeyPairTest,
    ::testing::Values(
        PairCase{Language::kGerman, Variant::kVigenere, 1000, 20000, 200},
        PairCase{Language::kGerman, Variant::kBeaufort, 1000, 20000, 200},
        PairCase{Language::kEnglish, Variant::kVigenere, 5000, 30000, 300},
        PairCase{Language::kEnglish, Variant::kBeaufort, 7000, 40000, 300},
        // Longer than one piece of the search.
        PairCase{Language::kGerman, Variant::kVigenere, 3000, 50000, 1300}));

TEST(RunningKeyAttackTest, TellsTheProcedureFromALongText) {
  const std::string message = Prose(Language::kGerman, 4000, 800);
  const std::string key = Prose(Language::kGerman, 60000, 800);
  for (const Variant variant : {Variant::kVigenere, Variant::kBeaufort}) {
    const std::string cipher = EncipherRunningKey(message, key, variant);
    const RunningKeyResult r = BreakRunningKey(cipher, {});
    ExpectSound(cipher, r);
    EXPECT_EQ(r.variant, variant) << VariantName(variant);
  }
}

TEST(RunningKeyAttackTest, FixedLettersAreKeptAndHelp) {
  const std::string message = Prose(Language::kGerman, 9000, 240);
  const std::string key = Prose(Language::kGerman, 70000, 240);
  const std::string cipher =
      EncipherRunningKey(message, key, Variant::kBeaufort);
  RunningKeyOptions options;
  options.variant = Variant::kBeaufort;
  // Every letter fixed: the message comes back whole.
  options.fixed_plain = message;
  RunningKeyResult r = BreakRunningKey(cipher, options);
  ExpectSound(cipher, r);
  EXPECT_EQ(r.plaintext, message);
  EXPECT_EQ(r.key_text, key);
  // Every third letter fixed (the others free): those are kept, and the
  // message comes back better than without them.
  RunningKeyOptions free_options;
  free_options.variant = Variant::kBeaufort;
  const size_t without =
      Matches(BreakRunningKey(cipher, free_options).plaintext, message);
  options.fixed_plain.assign(message.size(), '?');
  for (size_t i = 0; i < message.size(); i += 3) {
    options.fixed_plain[i] = message[i];
  }
  r = BreakRunningKey(cipher, options);
  ExpectSound(cipher, r);
  for (size_t i = 0; i < message.size(); i += 3) {
    ASSERT_EQ(r.plaintext[i], message[i]) << i;
  }
  EXPECT_GT(Matches(r.plaintext, message), without);
}

struct EdgeCase {
  const char* name;
  std::string text;
  bool ok;
};

class RunningKeyAttackEdgeTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(RunningKeyAttackEdgeTest, GivesASoundResultOrNone) {
  const EdgeCase& c = GetParam();
  const RunningKeyResult r = BreakRunningKey(c.text, {});
  EXPECT_EQ(r.ok, c.ok);
  if (!c.ok) {
    EXPECT_TRUE(r.plaintext.empty());
    return;
  }
  std::string letters;
  for (const char ch : c.text) {
    if (ch >= 'A' && ch <= 'Z') letters.push_back(ch);
  }
  ExpectSound(letters, r);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunningKeyAttackEdgeTest,
    ::testing::Values(EdgeCase{"empty", "", false},
                      EdgeCase{"three_letters", "ABC", false},
                      EdgeCase{"no_letters", "1234 abc \xC4\xD6", false},
                      EdgeCase{"four_letters", "QXZJ", true},
                      EdgeCase{"other_bytes", "qX Z-J\r\nAB\xFFQ", true},
                      EdgeCase{"constant", std::string(300, 'E'), true},
                      EdgeCase{"all_z", std::string(50, 'Z'), true}),
    [](const ::testing::TestParamInfo<EdgeCase>& info) {
      return std::string(info.param.name);
    });

TEST(RunningKeyAttackTest, RandomLettersAreHeldLessFirmlyThanProse) {
  std::mt19937 random(7);
  std::string noise(400, 'A');
  for (char& c : noise) c = static_cast<char>('A' + random() % 26);
  const RunningKeyResult r = BreakRunningKey(noise, {});
  ExpectSound(noise, r);
  const std::string message = Prose(Language::kGerman, 12000, 400);
  const std::string key = Prose(Language::kGerman, 80000, 400);
  const RunningKeyResult prose =
      BreakRunningKey(EncipherRunningKey(message, key, Variant::kVigenere), {});
  // Any text splits into two streams that fit the statistics about as well
  // as prose does; what tells them apart is how firmly the letters hold.
  EXPECT_LT(r.trusted_share, prose.trusted_share - 0.1);
}

TEST(RunningKeyAttackTest, CancelledSearchGivesNothing) {
  const std::string cipher = EncipherRunningKey(
      Prose(Language::kGerman, 0, 300), Prose(Language::kGerman, 50000, 300),
      Variant::kVigenere);
  int calls = 0;
  RunningKeyOptions options;
  options.progress = [&calls](double done) {
    EXPECT_GE(done, 0.0);
    EXPECT_LE(done, 1.0);
    return ++calls < 2;
  };
  const RunningKeyResult r = BreakRunningKey(cipher, options);
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.plaintext.empty());
  EXPECT_EQ(calls, 2);
}

TEST(OtherStreamTest, FollowsTheProcedure) {
  // ATTACKATDAWN under the key text LEMONLEMONLE.
  EXPECT_EQ(OtherStream("LXFOPVEFRNHR", "ATTACKATDAWN", Variant::kVigenere),
            "LEMONLEMONLE");
  EXPECT_EQ(OtherStream("LLTOLBETLNPR", "ATTACKATDAWN", Variant::kBeaufort),
            "LEMONLEMONLE");
  EXPECT_EQ(
      OtherStream("PPHMPZWHPNLJ", "ATTACKATDAWN", Variant::kVigenereReversed),
      "LEMONLEMONLE");
  // No letter, no partner; a shorter first stream leaves the rest unknown.
  EXPECT_EQ(OtherStream("LX1O", "A?TA", Variant::kVigenere), "L??O");
  EXPECT_EQ(OtherStream("LXFO", "AT", Variant::kVigenere), "LE??");
}

}  // namespace
}  // namespace core::analysis
