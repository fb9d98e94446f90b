// Name checks of the IDE control library: whether a name the user gives a
// component, resource, file or variable is acceptable, and the English
// message that says why not (written into the caller's string when one is
// given); the reserved script words; the character-set and language tables
// with their index accessors (callers pass indexes inside the tables).
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumstrings/strings/CString.h"


#include <cstdint>

int HasSpecialCharsInString(const CString& text, bool spaceForbidden);
int HasSpecialCharsInString(const CString& text, CString* message, const CString& subject, bool web);
int HasSpecialCharsInStringToWeb(const CString& text);
int HasReservedScriptsInString(const CString& text, CString* message, int extraWord);
int HasDblByteCharsInString(const CString& text);
int StartNumberString(const CString& text);
int CheckValidIDString(const CString& text, CString* message, int idFlag);
int IsControlCharacter(int code);
CString XSTR_TO_CSTR(const char* text);

// The sizes of the character-set and language tables.
int uxs_codepages_count();
int uxs_langtable_count();
uint32_t uxs_codepages_cp(int index);
CString uxs_codepages_name(int index);
uint32_t uxs_langtable_lcid(int index);
CString uxs_langtable_LangCode(int index);
CString uxs_langtable_LangStr(int index);
// The row the IDE selects first: "utf-8", and the row of a locale (the
// first row when none matches), as the combo boxes choose them.
int GetDefaultCharsetIndex();
int GetLanguageIndex(uint32_t lcid);
