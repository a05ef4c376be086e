// A practice exercise made of any text and any hand key (the first bytes
// choose the key mode, direction, procedure, matrix entry, letters, insert
// position and the keyword's length; the keyword and a running key come
// from the bytes as well) either says why there is none or holds as many
// plain, key and cipher letters, A-Z, as it may; a key letter taken from
// the text comes from an earlier position holding that letter. A learner
// who writes every expected letter finishes the sheet with no fault, and
// any strokes and tips afterwards keep the cursor and the counts sound.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/practice.h"
#include "fuzz/fuzz_check.h"

namespace {

bool AllCapitals(const std::string& text) {
  for (const char c : text) {
    if (c < 'A' || c > 'Z') return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr size_t kHead = 6;
  if (size < kHead) return 0;
  const core::KeyMode modes[] = {core::kKeyRepeater, core::kClassicAutoKey,
                                 core::kRunningKey};
  core::PracticeTask task;
  task.key_mode = modes[data[0] % 3];
  task.direction = data[0] & 4 ? core::kDecode : core::kEncode;
  task.procedure =
      data[0] & 8 ? core::Procedure::kBeaufort : core::Procedure::kVigenere;
  task.matrix_entry =
      data[0] & 16 ? core::MatrixEntry::kReverse : core::MatrixEntry::kStandard;
  const size_t letters = data[1] % 80;
  task.insert_position = data[2] % 70;
  const std::string_view rest(reinterpret_cast<const char*>(data) + kHead,
                              size - kHead);
  const size_t keyword_length = std::min<size_t>(data[3] % 16, rest.size());
  task.keyword = std::string(rest.substr(0, keyword_length));
  const std::string_view text = rest.substr(keyword_length);
  task.running_key =
      std::string(text.substr(std::min<size_t>(data[4] % 8, text.size())));
  const core::PracticeText text_is =
      data[0] & 32 ? core::PracticeText::kCipher : core::PracticeText::kPlain;

  const core::PracticeExercise exercise =
      core::MakePracticeExercise(text, task, letters, text_is);
  if (!exercise.ok) {
    FUZZ_CHECK(!exercise.problem.empty());
    return 0;
  }
  const size_t n = exercise.size();
  FUZZ_CHECK(n > 0 && n <= letters && n <= core::kMaxPracticeLetters);
  FUZZ_CHECK(exercise.key.size() == n && exercise.cipher.size() == n);
  FUZZ_CHECK(AllCapitals(exercise.plain) && AllCapitals(exercise.key) &&
             AllCapitals(exercise.cipher));
  FUZZ_CHECK(exercise.key_source.size() == n);
  for (size_t i = 0; i < n; ++i) {
    const int64_t source = exercise.key_source[i];
    if (source < 0) continue;
    FUZZ_CHECK(static_cast<size_t>(source) < i);
    FUZZ_CHECK(exercise.plain[source] == exercise.key[i]);
  }

  core::PracticeSheet sheet(exercise);
  for (const char letter : exercise.expected()) {
    FUZZ_CHECK(sheet.Type(letter) == core::PracticeSheet::Mark::kRight);
  }
  FUZZ_CHECK(sheet.done() && sheet.wrong() == 0 && sheet.tips() == 0);

  // Strokes drawn from the text: letters, Backspace, moves and tips.
  for (const char c : text.substr(0, 200)) {
    const unsigned char stroke = static_cast<unsigned char>(c);
    switch (stroke % 4) {
      case 0:
        sheet.Type(static_cast<char>('A' + stroke % 26));
        break;
      case 1:
        sheet.Backspace();
        break;
      case 2:
        sheet.MoveTo(stroke % (n + 2));
        break;
      default:
        sheet.Tip();
    }
    FUZZ_CHECK(sheet.cursor() <= n);
    FUZZ_CHECK(sheet.right() >= 0 && sheet.right() <= static_cast<int>(n));
    FUZZ_CHECK(sheet.tips() <= static_cast<int>(n));
  }
  return 0;
}
