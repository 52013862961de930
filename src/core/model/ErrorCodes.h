// The numbers shown after "Error Code: ". They follow the run-time error numbers that
// modders of these files know from the tools of the time, so a reported code says the
// same thing it always did.
#pragma once

#include <cstdint>

namespace vexlor {

enum ErrorCode : int32_t {
    kErrOverflow = 6,             // a count or offset does not fit 32 bits
    kErrOutOfMemory = 7,          // a pool too large to hold (or refused as absurd)
    kErrSubscriptOutOfRange = 9,  // a pool sized below one entry; a count the lists cannot show
    kErrFileNotFound = 53,
    kErrDeviceIO = 57,            // any other failure of the file system
    kErrDiskFull = 61,
    kErrBadRecordNumber = 63,     // a read or write at an offset before the file's start
    kErrPathFileAccess = 75,      // no permission, a folder where a file was expected
    kErrPathNotFound = 76,
};

// Maps an errno value to the code above.
int32_t ErrorCodeFromErrno(int err);

}  // namespace vexlor
