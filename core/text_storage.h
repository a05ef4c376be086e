// Storage for the engine's large result texts. A text of megabytes written
// into freshly mapped memory costs far more in page faults than the work
// itself, so results take over the storage of a text the caller no longer
// needs (the previous result, typically), and fresh storage of that size
// asks the system for huge pages before its first byte is written.
#ifndef CORE_TEXT_STORAGE_H_
#define CORE_TEXT_STORAGE_H_

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace core {

// True when `view` shares any byte with the storage of `text` (its whole
// capacity): writing into `text` would then change what `view` shows.
bool SharesStorage(std::string_view view, const std::string& text);

// Makes `text` exactly n bytes long for the caller to overwrite every one
// of them, and returns its first byte. The storage is kept when it has
// room; otherwise it is released first and fresh storage is taken, on huge
// pages where n is large. A text that already has n bytes or more keeps
// its first n (nothing is written over them, so reusing a result of the
// same size costs nothing); what the other bytes hold is unspecified.
char* PrepareOverwrite(std::string& text, std::size_t n);

// Empties `text` and gives it room for n bytes, to be appended without a
// further allocation; storage as with PrepareOverwrite. Appending writes
// each byte once, where PrepareOverwrite's text is first filled (until the
// library can leave a resized string's bytes as they are).
void PrepareAppend(std::string& text, std::size_t n);

// Takes the storage of `spare` for a result, unless one of `views` lies in
// it: a caller may hand in the very text it asks to be read, which `spare`
// then keeps alive and unchanged.
std::string TakeStorage(std::string& spare,
                        std::initializer_list<std::string_view> views);

}  // namespace core

#endif  // CORE_TEXT_STORAGE_H_
