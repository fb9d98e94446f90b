// The per-thread last error, the errno mapping and the error texts.
//
// An errno value with no Windows counterpart is reported as
// kErrnoErrorFlag | errno: bit 29 marks an application-defined number in
// the Windows scheme, so it never collides with a real Windows code, and
// ErrorText turns it back into strerror's text.
#include "platform/error/LastError.h"

#include <cerrno>
#include <cstring>
#include <new>

namespace plat {

namespace {

// Holds one error number per thread and converts between number spaces: errno to a reported code,
// and a code to English text. Callers elsewhere in the layer pass errno through ErrorFromErrno and
// store the result with SetLastError; GetLastError hands it back on the same thread, and ErrorText
// words it. Both conversions scan a small constant table first and fall back on the errno flag or
// strerror_r when no row matches.
constexpr uint32_t kErrnoErrorFlag = 0x20000000;

// Being per thread, it needs no lock, and a failure on one thread never overwrites the number
// another is about to read.
thread_local uint32_t tlsLastError = ERROR_SUCCESS;

struct ErrnoRow {
    int err;
    uint32_t code;
};

// Several errno values may share one code, as EACCES and EPERM do, so the mapping cannot be
// reversed. The row for 0 matters: without it, success would come back as 0x20000000, which is not
// ERROR_SUCCESS.
constexpr ErrnoRow kErrnoTable[] = {
    {0, ERROR_SUCCESS},
    {ENOENT, ERROR_FILE_NOT_FOUND},
    {ENOTDIR, ERROR_PATH_NOT_FOUND},
    {EACCES, ERROR_ACCESS_DENIED},
    {EPERM, ERROR_ACCESS_DENIED},
    {EBADF, ERROR_INVALID_HANDLE},
    {ENOMEM, ERROR_NOT_ENOUGH_MEMORY},
    {ENOTSUP, ERROR_NOT_SUPPORTED},
    {ENOSYS, ERROR_NOT_SUPPORTED},
    {EINVAL, ERROR_INVALID_PARAMETER},
    {ERANGE, ERROR_INSUFFICIENT_BUFFER},
    {ENAMETOOLONG, ERROR_INVALID_NAME},
    {EEXIST, ERROR_ALREADY_EXISTS},
    {EILSEQ, ERROR_NO_UNICODE_TRANSLATION},
    {ETIMEDOUT, ERROR_TIMEOUT},
};

struct TextRow {
    uint32_t code;
    const char* text;
};

// The numbers the layer itself reports. The socket numbers come from the
// network area, which maps errno to them.
constexpr TextRow kTextTable[] = {
    {ERROR_SUCCESS, "The operation completed successfully."},
    {ERROR_FILE_NOT_FOUND, "The file or named object was not found."},
    {ERROR_PATH_NOT_FOUND, "The path was not found."},
    {ERROR_ACCESS_DENIED, "Access is denied."},
    {ERROR_INVALID_HANDLE, "The handle is invalid or refers to another kind of object."},
    {ERROR_NOT_ENOUGH_MEMORY, "Not enough memory is available for this operation."},
    {ERROR_NOT_READY, "The object has nothing to answer yet (a window that has painted nothing)."},
    {ERROR_NOT_SUPPORTED, "The request is not supported."},
    {ERROR_INVALID_PARAMETER, "A parameter is incorrect."},
    {ERROR_INSUFFICIENT_BUFFER, "The buffer is too small for the result."},
    {ERROR_INVALID_NAME, "The name is not valid."},
    {ERROR_MOD_NOT_FOUND, "The module was not found in the module folder or could not be loaded."},
    {ERROR_PROC_NOT_FOUND, "The module does not export the requested function."},
    {ERROR_ALREADY_EXISTS, "The object already exists; the existing one was opened."},
    {258, "The wait timed out."},
    {ERROR_DIRECTORY, "The directory name is invalid."},
    {ERROR_NO_UNICODE_TRANSLATION, "The text holds characters with no Unicode mapping."},
    {ERROR_TIMEOUT, "The operation timed out."},
    {10004, "A blocking socket call was interrupted."},
    {10009, "The socket handle is not valid."},
    {10013, "Access to the socket was denied."},
    {10014, "The address or buffer given is not valid."},
    {10022, "An argument is not valid."},
    {10035, "The socket operation would block."},
    {10037, "An operation is already in progress on this socket."},
    {10038, "The handle is not a socket."},
    {10040, "The datagram was larger than the buffer and was cut off."},
    {10048, "The address is already in use."},
    {10049, "The requested address is not valid in its context."},
    {10050, "The network is down."},
    {10051, "The network is unreachable."},
    {10053, "The connection was aborted by this host."},
    {10054, "The connection was reset by the remote host."},
    {10055, "No buffer space is available for the socket operation."},
    {10056, "The socket is already connected."},
    {10057, "The socket is not connected."},
    {10058, "The socket has been shut down."},
    {10060, "A connection attempt failed because the connected party did not properly respond after a period of "
            "time, or the connected host has stopped responding."},
    {10061, "The connection was refused by the remote host."},
    {10065, "The host is unreachable."},
    {10093, "The socket library has not been started."},
    {11001, "The host name was not found."},
    {11002, "The host name was not found; a later try may succeed."},
    {11003, "The name lookup failed without hope of recovery."},
    {11004, "The name is valid but has no address of the requested kind."},
};

// strerror_r comes in a GNU form (returns the text) and a POSIX form
// (returns a status and fills the buffer); these pick whichever is built.
[[maybe_unused]] const char* StrErrorResult(const char* text, const char*)
{
    return text;
}

// The return type of strerror_r selects the overload at compile time, int here and char* above, so
// one of the pair stays uncalled in a given build.
[[maybe_unused]] const char* StrErrorResult(int status, const char* buffer)
{
    return status == 0 ? buffer : nullptr;
}

}  // namespace

uint32_t GetLastError()
{
    // Reading does not reset the value; it stays until the next SetLastError on this thread.
    return tlsLastError;
}

void SetLastError(uint32_t code)
{
    tlsLastError = code;
}

uint32_t ErrorFromErrno(int err)
{
    for (const ErrnoRow& row : kErrnoTable) {
        if (row.err == err)
            return row.code;
    }
    // On Linux EBUSY is 16 and has no row, so it becomes 0x20000010.
    return kErrnoErrorFlag | static_cast<uint32_t>(err);
}

std::string ErrorText(uint32_t code)
{
    // The table goes first because the two number spaces overlap: 5 is ERROR_ACCESS_DENIED here
    // but EIO on Linux. A flagged EIO, 0x20000005, matches no row and reaches strerror_r below.
    for (const TextRow& row : kTextTable) {
        if (row.code == code)
            return row.text;
    }
    try {
        // Clearing the flag recovers the errno value, so 0x20000010 becomes 16 again.
        int err = static_cast<int>(code & ~kErrnoErrorFlag);
        char buffer[256] = {};
        // The GNU form may return a fixed string and leave buffer untouched, so the text is taken
        // from the helper's result, not from buffer.
        const char* text = StrErrorResult(strerror_r(err, buffer, sizeof buffer), buffer);
        if (text && *text)
            return text;
        return "Unknown error " + std::to_string(code) + ".";
    } catch (const std::bad_alloc&) {
        // An empty string needs no allocation, so this return cannot run out of memory again.
        return std::string();
    }
}

}  // namespace plat
