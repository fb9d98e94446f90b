// Code pages by name and by locale, the thread's C-library locale, and the
// text of a system error.
#pragma once

#include "lumv8base/LumV8BaseExport.h"
#include "lumv8base/text/Cy_XString.h"

#include <cstdint>

namespace lumrt {

// The code page of a character-set name ("utf-8", "Shift_JIS",
// "ks_c_5601-1987", ...), letter case ignored; 0 for a null, empty or
// unknown name.
LUMV8BASE_API uint32_t cy_findcodepage(const char* name);
// The code page of the user's locale: the process code page (65001 unless
// set otherwise).
LUMV8BASE_API uint32_t CyGetLocaleCP();
// Selects the C library's locale of a category (LC_ALL, LC_NUMERIC, ...)
// for the calling thread only (other threads keep formatting as before);
// name "" is the environment's locale, and a name that lacks its code set
// is tried with ".UTF-8". The selected locale's name, or null (nothing
// changed) when no such locale exists. A null name only asks. The name
// stays valid until the thread's next call.
LUMV8BASE_API const char* cy_setlocale(int category, const char* name);
// A readable text for a system error number.
LUMV8BASE_API Cy_XString CySysErrorStr(uint32_t error);

}  // namespace lumrt
