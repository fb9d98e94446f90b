// The INI-file routines the adaptor reads and writes its control file and
// SourceSafe's per-user "ss.ini" with, after the Windows routines
// GetPrivateProfileStringW and WritePrivateProfileStringW.
//
// A file is read as UTF-16 little-endian when it starts with the mark
// FF FE or, without a mark, when its second byte is 0 and its first is not
// (the control file's form); otherwise as 8-bit text (UTF-8, a mark
// EF BB BF kept). Bytes of an 8-bit file that are not UTF-8 are carried
// through unchanged. A write rewrites the whole file in its own encoding
// through a temporary file renamed over it, so a reader sees the old file
// or the new one, never half of one. Names of sections and keys compare
// without regard to case (ASCII letters).
#pragma once

#include <cstdint>

namespace lumvss::IniFile {

// With section and key: the value (or the default, null meaning "") into
// buffer, cut to size - 1 units; the units copied. With a null section:
// the section names, with a null key: the section's key names, each
// ending in a zero and the list in a second zero; when the list is cut,
// size - 2. A missing file, section or key gives the default (an empty
// list for the lists).
uint32_t GetString(const char16_t* section, const char16_t* key, const char16_t* defaultValue, char16_t* buffer,
                   uint32_t size, const char16_t* file);

// Sets key = value in the section, adding the section and the key at their
// ends when missing and making the file when it does not exist (8-bit);
// a null value removes the key, a null key the whole section. 1 when the
// file was written (or nothing was to be removed), 0 when it could not be.
int WriteString(const char16_t* section, const char16_t* key, const char16_t* value, const char16_t* file);

}  // namespace lumvss::IniFile
