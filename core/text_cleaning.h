// Turns arbitrary typed or pasted text into the alphabet the ciphers work
// on: the 26 capitals A-Z and nothing else.
#ifndef CORE_TEXT_CLEANING_H_
#define CORE_TEXT_CLEANING_H_

#include <string>
#include <string_view>

namespace core {

// `source` is Windows-1252. Small letters a-z become capitals, digits become
// German number words ("FUENF"), the umlauts and sharp s are transliterated
// ("AE", "SZ"); every other byte, including other accented letters, is
// dropped. The result holds only A-Z, and cleaning it again changes nothing.
// The result may take over the storage of `storage` (the previous cleaned
// text, say), whose content does not matter.
std::string CleanText(std::string_view source, std::string storage = {});

}  // namespace core

#endif  // CORE_TEXT_CLEANING_H_
