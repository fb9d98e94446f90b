// The per-thread last error and the Windows error numbers the layer reports.
//
// Callers compare against these numbers (183 "already exists", 258 "wait
// timed out" and so on), so the stand-ins keep them exactly.
#pragma once

#include <cstdint>
#include <string>

namespace plat {

enum : uint32_t {
    ERROR_SUCCESS = 0,
    ERROR_FILE_NOT_FOUND = 2,
    ERROR_PATH_NOT_FOUND = 3,
    ERROR_ACCESS_DENIED = 5,
    ERROR_INVALID_HANDLE = 6,
    ERROR_NOT_ENOUGH_MEMORY = 8,
    ERROR_NOT_READY = 21,
    ERROR_NOT_SUPPORTED = 50,
    ERROR_INVALID_PARAMETER = 87,
    ERROR_INSUFFICIENT_BUFFER = 122,
    ERROR_INVALID_NAME = 123,
    ERROR_MOD_NOT_FOUND = 126,
    ERROR_PROC_NOT_FOUND = 127,
    ERROR_ALREADY_EXISTS = 183,
    ERROR_DIRECTORY = 267,
    ERROR_NO_UNICODE_TRANSLATION = 1113,
    ERROR_TIMEOUT = 1460,
};

// The calling thread's last error; each thread starts with ERROR_SUCCESS.
uint32_t GetLastError();
void SetLastError(uint32_t code);

// The Windows error number closest to a POSIX errno value.
uint32_t ErrorFromErrno(int err);

// A readable text for an error number of this layer (the role of
// FormatMessage): the table's text for the Windows and socket numbers it
// produces, else strerror_r's text when the number is an errno value.
std::string ErrorText(uint32_t code);

}  // namespace plat
