// The texts the open operations show, with the string ids they carry in
// the IDE's string table, and the small path helpers they share.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumstrings/strings/CString.h"

namespace lumide::open {

// 16633
inline constexpr const char16_t* kNotExistLine = u"%s is not exist : \"%s\"";
// 16510
inline constexpr const char16_t* kNotExistBox = u"%s is not exist.\n\"%s\"";
// 16585
inline constexpr const char16_t* kImportOtherProject =
    u"This file contains other project. Do you want to import this file to current project?";
// 16640
inline constexpr const char16_t* kFailToOpenFile = u"Fail to open file : \"%s\"";
inline constexpr const char16_t* kFolderNotFile = u"Fail to open file (it is a folder) : \"%s\"";
inline constexpr const char16_t* kUnknownFileType = u"Fail to open file (unknown file type) : \"%s\"";
inline constexpr const char16_t* kFailToDecompress = u"Fail to decompress export file : \"%s\"";
inline constexpr const char16_t* kTargetOutsideProject = u"The import target is outside the project folder : \"%s\"";
inline constexpr const char16_t* kLoadingFile = u"Loading file \"%s\" ...";
inline constexpr const char16_t* kReady = u"Ready";

inline CString Wide(const Cy_XString& text)
{
    return CString::FromUtf8(text.GetString());
}

// A regular file (or a link to one) at the path.
bool FileExists(const Cy_XString& path);
// The extension after the last dot of the last name, empty without one.
CString ExtensionOf(const Cy_XString& path);

}  // namespace lumide::open
