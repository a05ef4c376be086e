// Why a file operation failed, in German words a user can act on: the
// window's file boxes and the command-line tool's messages give the same
// reason for the same cause.
#ifndef CORE_ERROR_REASON_H_
#define CORE_ERROR_REASON_H_

#include <string>

namespace core {

// One German sentence (UTF-8, ending in a full stop) for the error number of
// a failed system call. A number without a sentence of its own gets a
// general one that names the number, never the English text of the system.
std::string ErrorReason(int error_number);

}  // namespace core

#endif  // CORE_ERROR_REASON_H_
