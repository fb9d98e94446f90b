// FindHistory: the find dialog's three recent lists, "FindList" (texts),
// "FindFileType" (file types) and "FindFolder" (folders), kept under
// HKEY_CURRENT_USER in the IDE's settings key as string values "String0"
// (the newest), "String1", ... A list holds at most 16 entries; the stored
// values are read with a cap, since the registry is a file anyone can edit.
#pragma once

#include "lumstrings/strings/CString.h"

#include <vector>

namespace lumide::find {

inline constexpr const char16_t* kFindTextHistory = u"FindList";
inline constexpr const char16_t* kFindTypesHistory = u"FindFileType";
inline constexpr const char16_t* kFindFolderHistory = u"FindFolder";
inline constexpr size_t kHistoryEntries = 16;
// Longest stored value read, in characters.
inline constexpr size_t kHistoryValueCap = 32 * 1024;

// The key of a list under HKEY_CURRENT_USER.
CString HistoryKeyPath(const char16_t* listName);

}  // namespace lumide::find

// Appends the stored entries in stored order, each unless an equal one
// (with case) is already in out; a missing key adds nothing.
void LoadSearchHistory(const char16_t* listName, std::vector<CString>& out);
// Puts newText first in list (an entry equal without case goes), keeps the
// newest 16 and, with store, writes the list over the stored one. An empty
// newText changes nothing.
void SaveSearchHistory(const char16_t* listName, std::vector<CString>& list, const CString& newText, bool store);
