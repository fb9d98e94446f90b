// The user locale's conventions that Windows callers read with
// GetLocaleInfoW. POSIX locales do not carry every one of them: the list
// separator (LOCALE_SLIST) has no POSIX counterpart and answers ",", the
// separator of the locales the callers were written for; a test can set
// another for the process.
#pragma once

#include <cstdint>

using LCID = uint32_t;
using LCTYPE = uint32_t;

inline constexpr LCID LOCALE_SYSTEM_DEFAULT = 0x800;
inline constexpr LCID LOCALE_USER_DEFAULT = 0x400;
inline constexpr LCTYPE LOCALE_SLIST = 0x000C;

namespace plat {
inline constexpr uint32_t ERROR_INVALID_FLAGS = 1004;
}

// Writes the value of `type` with its terminating zero into `data` and
// answers the characters written, zero included. With `count` 0 it answers
// the characters needed and writes nothing. 0 on failure: a type it does
// not know (last error ERROR_INVALID_FLAGS) or a buffer too small
// (ERROR_INSUFFICIENT_BUFFER). The locale is not looked at: every answer
// is the process's.
int GetLocaleInfoW(LCID locale, LCTYPE type, char16_t* data, int count);

namespace plat {

// Replaces the list separator GetLocaleInfoW answers (the empty text
// included, as a locale may leave it empty); null puts "," back.
void SetLocaleListSeparator(const char16_t* separator);

}  // namespace plat
