#include "core/error_reason.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

struct ReasonCase {
  const char* name;
  int error_number;
  const char* says;  // a part of the sentence
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ReasonCase& c, std::ostream* os) { *os << c.name; }

class ErrorReasonTest : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(ErrorReasonTest, SaysWhatHappenedInGerman) {
  const std::string reason = core::ErrorReason(GetParam().error_number);
  EXPECT_NE(reason.find(GetParam().says), std::string::npos) << reason;
  EXPECT_EQ(reason.back(), '.');
}

// The causes a user can meet when saving or opening, each told apart: a
// read-only file system is not a missing permission.
INSTANTIATE_TEST_SUITE_P(
    Causes, ErrorReasonTest,
    ::testing::Values(ReasonCase{"Missing", ENOENT, "nicht vorhanden"},
                      ReasonCase{"Permission", EACCES, "Berechtigung"},
                      ReasonCase{"ReadOnly", EROFS, "schreibgeschützt"},
                      ReasonCase{"Full", ENOSPC, "kein Platz"},
                      ReasonCase{"Loop", ELOOP, "im Kreis"},
                      ReasonCase{"Folder", EISDIR, "Ordner"},
                      ReasonCase{"BrokenPipe", EPIPE, "geschlossen"},
                      ReasonCase{"NotOpen", EBADF,
                                 "nicht zum Lesen oder "
                                 "Schreiben geöffnet"},
                      ReasonCase{"TooLarge", EFBIG, "größer"},
                      ReasonCase{"Unknown", 4095, "Nummer 4095"}),
    [](const ::testing::TestParamInfo<ReasonCase>& info) {
      return std::string(info.param.name);
    });

TEST(ErrorReasonTest, NeverTheSystemsEnglishText) {
  for (int number = 1; number < 140; ++number) {
    const std::string reason = core::ErrorReason(number);
    EXPECT_EQ(reason.find("No such"), std::string::npos) << number;
    EXPECT_EQ(reason.find("error"), std::string::npos) << number;
  }
}

}  // namespace
