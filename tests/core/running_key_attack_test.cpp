#include "core/analysis/running_key_attack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/analysis/fivegram_model.h"
#include "core/analysis/sixgram_model.h"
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

int KeyOf(Variant variant, int c, int p) {
  const int k = variant == Variant::kBeaufort ? c + p : c - p;
  return ((k % 26) + 26) % 26;
}

// The posterior of the first stream's letter at every position, by a
// plain forward-backward pass over every state (the last five letters of
// the first stream) that `fixed` allows, without any cut, in doubles: the
// reference the fast search must agree with. The states are held by their
// letters, so the pass is only as large as the fixed letters leave it.
std::vector<std::array<double, 26>> ReferencePosterior(
    const std::string& cipher, const std::string& fixed, Variant variant,
    Language language) {
  constexpr int kFour = 26 * 26 * 26 * 26;
  const SixgramModel& model = SixgramModelFor(language);
  const FivegramModel& shorter = model.Shorter();
  const int n = static_cast<int>(cipher.size());
  auto allowed = [&](int i) {
    std::vector<int> letters;
    for (int x = 0; x < 26; ++x) {
      if (fixed[i] == '?' || fixed[i] - 'A' == x) letters.push_back(x);
    }
    return letters;
  };
  // The key stream's letters at i - width + 1..i for the first stream's.
  auto key_state = [&](int i, int s, int width) {
    int key = 0;
    for (int j = 0, scale = 1; j < width; ++j, s /= 26, scale *= 26) {
      key += KeyOf(variant, cipher[i - j] - 'A', s % 26) * scale;
    }
    return key;
  };
  using Weights = std::unordered_map<int, double>;
  auto scaled = [](Weights& w) {
    double most = 0;
    for (const auto& [s, v] : w) most = std::max(most, v);
    for (auto& [s, v] : w) v /= most;
  };
  std::vector<Weights> alpha(n);
  // The first five letters: four by their joint probability, the fifth by
  // the five-letter model.
  std::function<void(int, int)> start = [&](int i, int s) {
    if (i < 5) {
      for (const int x : allowed(i)) start(i + 1, s * 26 + x);
      return;
    }
    const int four = s / 26;
    const int e = s % 26;
    alpha[4][s] =
        static_cast<double>(shorter.Start(four)) *
        shorter.Start(key_state(3, four, 4)) * shorter.Row(four)[e] *
        shorter.Row(key_state(3, four, 4))[KeyOf(variant, cipher[4] - 'A', e)];
  };
  start(0, 0);
  scaled(alpha[4]);
  // step(i, s, x): from state s at i - 1 to letter x at i.
  auto step = [&](int i, int s, int x) {
    return static_cast<double>(model.Row(s)[x]) *
           model.Row(
               key_state(i - 1, s, 5))[KeyOf(variant, cipher[i] - 'A', x)];
  };
  for (int i = 5; i < n; ++i) {
    for (const auto& [s, w] : alpha[i - 1]) {
      for (const int x : allowed(i)) {
        alpha[i][(s % kFour) * 26 + x] += w * step(i, s, x);
      }
    }
    scaled(alpha[i]);
  }
  std::vector<std::array<double, 26>> posterior(n);
  Weights beta;
  for (const auto& [s, w] : alpha[n - 1]) beta[s] = 1.0;
  for (int i = n - 1; i >= 4; --i) {
    if (i < n - 1) {
      Weights before;
      for (const auto& [s, w] : alpha[i]) {
        double sum = 0;
        for (const int x : allowed(i + 1)) {
          const auto on = beta.find((s % kFour) * 26 + x);
          if (on != beta.end()) sum += step(i + 1, s, x) * on->second;
        }
        before[s] = sum;
      }
      scaled(before);
      beta.swap(before);
    }
    std::array<std::array<double, 26>, 5> sums{};
    double total = 0;
    for (const auto& [s, w] : alpha[i]) {
      const double g = w * beta[s];
      total += g;
      int letters = s;
      for (int j = 4; j >= 0; --j, letters /= 26) sums[j][letters % 26] += g;
    }
    for (auto& letter : sums) {
      for (double& v : letter) v /= total;
    }
    posterior[i] = sums[4];
    if (i == 4) {
      for (int j = 0; j < 4; ++j) posterior[j] = sums[j];
    }
  }
  return posterior;
}

// The posterior of the pair of letters a result has at position i: under
// Vigenère the streams can change places, so the pair is unordered.
double PairPosterior(const std::array<double, 26>& p, Variant variant, int c,
                     int x) {
  const int y = KeyOf(variant, c, x);
  return variant == Variant::kVigenere && y != x ? p[x] + p[y] : p[x];
}

// At every position the attack takes the pair of letters that is most
// likely under its statistics (the choice that maximises the expected
// number of right letters), and trusts it where that pair's posterior
// reaches 0.7. Up to the weights the fast search drops (below a
// hundred-thousandth of the best, beyond the 6,000 strongest) and its
// floats, it agrees with a plain forward-backward pass. Two letters of
// every five are fixed, so that the plain pass weighs at most 26^3 states a
// letter (the fast search keeps up to 6,000 of them).
TEST(RunningKeyAttackTest, TakesThePairMostLikelyUnderItsStatistics) {
  const std::string message = Prose(Language::kGerman, 300, 60);
  std::string fixed(message.size(), '?');
  for (size_t i = 1; i < fixed.size(); i += 5) {
    fixed[i] = message[i];
    fixed[i + 2] = message[i + 2];
  }
  // What the dropped weights may move a posterior by.
  constexpr double kSlack = 5e-3;
  for (const Variant variant : {Variant::kVigenere, Variant::kBeaufort}) {
    const std::string cipher = EncipherRunningKey(
        message, Prose(Language::kGerman, 30000, 60), variant);
    RunningKeyOptions options;
    options.variant = variant;
    options.fixed_plain = fixed;
    const RunningKeyResult r = BreakRunningKey(cipher, options);
    ExpectSound(cipher, r);
    const std::vector<std::array<double, 26>> posterior =
        ReferencePosterior(cipher, fixed, variant, Language::kGerman);
    for (size_t i = 0; i < cipher.size(); ++i) {
      const int c = cipher[i] - 'A';
      double most = 0;
      for (int x = 0; x < 26; ++x) {
        most = std::max(most, PairPosterior(posterior[i], variant, c, x));
      }
      const double taken =
          PairPosterior(posterior[i], variant, c, r.plaintext[i] - 'A');
      EXPECT_GE(taken, most - kSlack) << VariantName(variant) << " at " << i;
      if (std::abs(taken - 0.7) > kSlack) {
        EXPECT_EQ(r.trusted[i], taken > 0.7 ? '+' : '.')
            << VariantName(variant) << " at " << i << ": " << taken;
      }
    }
  }
}

struct PairCase {
  Language language;
  Variant variant;
  size_t message_at;
  size_t key_at;
  size_t length;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const PairCase& c, std::ostream* os) {
  *os << LanguageName(c.language) << " " << VariantName(c.variant) << " "
      << c.length << " letters at " << c.message_at << " and " << c.key_at;
}

class RunningKeyPairTest : public ::testing::TestWithParam<PairCase> {};

// Two pieces of held-out prose, one the message, one the key text. A good
// part of the pairs of letters must come back, both streams must read like
// the language, and a good part of the message must come back in one of
// them.
TEST_P(RunningKeyPairTest, FindsMostPairsOfLetters) {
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
  size_t pairs = 0;
  for (size_t i = 0; i < c.length; ++i) {
    pairs += (r.plaintext[i] == message[i] && r.key_text[i] == key[i]) ||
             (r.plaintext[i] == key[i] && r.key_text[i] == message[i]);
  }
  EXPECT_GE(pairs, c.length / 3);
  EXPECT_GT(r.fit, 0.8);
  const size_t right =
      std::max(Matches(r.plaintext, message), Matches(r.key_text, message));
  EXPECT_GE(right, c.length / 4) << r.plaintext << "\n" << r.key_text;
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

// Which procedure enciphered the text is told by the likelihood of the
// text as two streams under each, also from 200 letters.
TEST(RunningKeyAttackTest, TellsTheProcedureFromAShortText) {
  for (const Language language : {Language::kGerman, Language::kEnglish}) {
    for (const size_t at : {2000, 14000, 26000}) {
      const std::string message = Prose(language, at, 200);
      const std::string key = Prose(language, 100000 + at, 200);
      for (const Variant variant : {Variant::kVigenere, Variant::kBeaufort}) {
        RunningKeyOptions options;
        options.language = language;
        const RunningKeyResult r =
            BreakRunningKey(EncipherRunningKey(message, key, variant), options);
        EXPECT_EQ(r.variant, variant) << LanguageName(language) << " " << at
                                      << " " << VariantName(variant);
      }
    }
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

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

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
