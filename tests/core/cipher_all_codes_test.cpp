// RunBranch works on whole texts with byte-wise forms of the rules; these
// must give exactly the codes of the per-character rules for every pair of
// codes, also outside the letters, and for every text length (the vector
// code has a tail).
#include <gtest/gtest.h>

#include <string>

#include "core/cipher.h"

namespace core {
namespace {

// Position 256 * p + k pairs text code p with key code k.
struct AllPairs {
  std::string text;
  std::string key;
};

AllPairs MakeAllPairs() {
  AllPairs pairs;
  for (int p = 0; p < 256; ++p) {
    for (int k = 0; k < 256; ++k) {
      pairs.text.push_back(static_cast<char>(p));
      pairs.key.push_back(static_cast<char>(k));
    }
  }
  return pairs;
}

struct BranchRule {
  int branch;
  Rule rule;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const BranchRule& c, std::ostream* os) {
  *os << "branch " << c.branch;
}

class AllCodePairsTest : public ::testing::TestWithParam<BranchRule> {};

TEST_P(AllCodePairsTest, BranchGivesTheRuleForEveryPair) {
  const BranchRule& c = GetParam();
  const AllPairs pairs = MakeAllPairs();
  const CipherResult result = RunBranch(c.branch, pairs.text, pairs.key, "");
  ASSERT_EQ(result.OutputText.size(), pairs.text.size());
  for (int p = 0; p < 256; ++p) {
    for (int k = 0; k < 256; ++k) {
      ASSERT_EQ(static_cast<unsigned char>(result.OutputText[256 * p + k]),
                c.rule(p, k))
          << "branch " << c.branch << " p=" << p << " k=" << k;
    }
  }
}

TEST_P(AllCodePairsTest, EveryLengthAndOffsetMatchesTheRule) {
  const BranchRule& c = GetParam();
  const AllPairs pairs = MakeAllPairs();
  // Odd offsets and lengths put the vector code's ends everywhere; a key
  // one shorter than the text takes the placeholder path as well.
  for (size_t offset = 0; offset < 40; offset += 3) {
    for (size_t length = 0; length < 80; ++length) {
      const std::string text = pairs.text.substr(30000 + offset, length);
      const std::string key = pairs.key.substr(30000 + offset, length);
      for (const size_t key_length : {length, length > 0 ? length - 1 : 0}) {
        const std::string_view used_key(key.data(), key_length);
        const CipherResult result =
            RunBranch(c.branch, text, std::string(used_key), "");
        ASSERT_EQ(result.OutputText.size(), length);
        EXPECT_EQ(result.KeyText, used_key);
        for (size_t i = 0; i < length; ++i) {
          const char expected = i < key_length
                                    ? static_cast<char>(c.rule(
                                          static_cast<unsigned char>(text[i]),
                                          static_cast<unsigned char>(key[i])))
                                    : kMissingKeyChar;
          ASSERT_EQ(result.OutputText[i], expected)
              << "offset " << offset << " length " << length << " at " << i;
        }
      }
    }
  }
}

// The key text handed over comes back as it went in, without a copy, and
// the output written into the storage handed in is the same output.
TEST_P(AllCodePairsTest, HandedOverTextsGiveTheSameResult) {
  const BranchRule& c = GetParam();
  const AllPairs pairs = MakeAllPairs();
  const CipherResult copied = RunBranch(c.branch, pairs.text, pairs.key, "");
  std::string key = pairs.key;
  const char* key_memory = key.data();
  std::string spare(100000, 'x');
  const char* spare_memory = spare.data();
  const CipherResult taken =
      RunBranch(c.branch, pairs.text, std::move(key), "", "", std::move(spare));
  EXPECT_EQ(taken.OutputText, copied.OutputText);
  EXPECT_EQ(taken.KeyText, pairs.key);
  EXPECT_EQ(taken.KeyText.data(), key_memory);
  EXPECT_EQ(taken.OutputText.data(), spare_memory);
}

INSTANTIATE_TEST_SUITE_P(Branches, AllCodePairsTest,
                         ::testing::Values(BranchRule{1, VigenereAdd},
                                           BranchRule{2, VigenereSubtract},
                                           BranchRule{3, BeaufortSubtract},
                                           BranchRule{4, BeaufortSubtract}),
                         [](const auto& info) {
                           return "Branch" + std::to_string(info.param.branch);
                         });

// The auto-key decoders, written out with the per-character rule.
std::string LiteralAutoKeyDecode(Rule rule, const std::string& input,
                                 const std::string& keyword) {
  std::string key = keyword;
  std::string output;
  for (size_t j = 0; j < input.size(); ++j) {
    if (j >= keyword.size()) key.push_back(output[j - keyword.size()]);
    output.push_back(
        static_cast<char>(rule(static_cast<unsigned char>(input[j]),
                               static_cast<unsigned char>(key[j]))));
  }
  return output;
}

struct AutoKeyCase {
  int branch;
  Rule rule;
};

void PrintTo(const AutoKeyCase& c, std::ostream* os) {
  *os << "branch " << c.branch;
}

class AutoKeyAllCodesTest : public ::testing::TestWithParam<AutoKeyCase> {};

TEST_P(AutoKeyAllCodesTest, MatchesTheRuleOverAllCodes) {
  const AutoKeyCase& c = GetParam();
  const AllPairs pairs = MakeAllPairs();
  // Every code as text, with keywords of every code of different lengths.
  for (const size_t l : {size_t{1}, size_t{7}, size_t{256}}) {
    const std::string keyword = pairs.key.substr(1000, l);
    const CipherResult result = RunBranch(c.branch, pairs.text, "", keyword);
    EXPECT_EQ(result.OutputText,
              LiteralAutoKeyDecode(c.rule, pairs.text, keyword))
        << "keyword length " << l;
    EXPECT_EQ(result.KeyText,
              keyword + result.OutputText.substr(0, pairs.text.size() - l));
  }
}

TEST_P(AutoKeyAllCodesTest, AnyRuleCanDecode) {
  const AutoKeyCase& c = GetParam();
  const AllPairs pairs = MakeAllPairs();
  const std::string text = pairs.text.substr(12345, 3000);
  // Adding is never a decoder in the branches, but the rule is a parameter.
  for (const Rule rule : {c.rule, VigenereAdd}) {
    EXPECT_EQ(AutoKeyDecode(rule, text, "Q\xE4!").OutputText,
              LiteralAutoKeyDecode(rule, text, "Q\xE4!"));
  }
}

INSTANTIATE_TEST_SUITE_P(Branches, AutoKeyAllCodesTest,
                         ::testing::Values(AutoKeyCase{5, VigenereSubtract},
                                           AutoKeyCase{6, BeaufortSubtract}),
                         [](const auto& info) {
                           return "Branch" + std::to_string(info.param.branch);
                         });

}  // namespace
}  // namespace core
