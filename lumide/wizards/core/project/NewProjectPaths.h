// Small path and text helpers the new project wizard's files share.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumstrings/strings/CString.h"

#include <string>

namespace lumide::wizards::newproject {

inline Cy_XString ToXString(const CString& text)
{
    return Cy_XString(text.ToUtf8().c_str());
}

// The folder with a trailing "/" (an empty one stays empty).
inline std::string WithSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

bool PathExists(const std::string& path);

// The folder part of a path, "/" ended; "" without one.
std::string FolderOf(const std::string& path);

}  // namespace lumide::wizards::newproject
