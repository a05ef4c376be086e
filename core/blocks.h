// Groups of five characters make a long cipher text readable and easy to
// compare by eye; this is display only, the working texts stay unbroken.
#ifndef CORE_BLOCKS_H_
#define CORE_BLOCKS_H_

#include <string>
#include <string_view>

namespace core {

// Inserts one blank after every five characters, none at the start or end.
// Characters are not examined: blanks already in `text` count like letters.
// A text of length n >= 1 gives n + (n - 1) / 5 characters; "" gives "".
// The result may take over the storage of `storage` (the previous block
// text, say), whose content does not matter.
std::string FormatBlocks(std::string_view text, std::string storage = {});

}  // namespace core

#endif  // CORE_BLOCKS_H_
