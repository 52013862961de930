/*
 * Maps errno onto the program's error numbers: a missing file or folder, an access refusal, a full
 * disk and a memory shortage each get their own code, and every other errno becomes kErrDeviceIO.
 */
#include "model/ErrorCodes.h"

#include <cerrno>

namespace vexlor {

int32_t ErrorCodeFromErrno(int err) {
    switch (err) {
        case ENOENT:
            return kErrFileNotFound;
        case ENOTDIR:
            return kErrPathNotFound;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY:
            return kErrPathFileAccess;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return kErrDiskFull;
        case ENOMEM:
            return kErrOutOfMemory;
        default:
            return kErrDeviceIO;
    }
}

}  // namespace vexlor
