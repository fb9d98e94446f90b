// Small path, text and element helpers the creation wizards' files share.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumstrings/strings/CString.h"

#include <cstring>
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

// An attribute's text, "" when missing.
inline const char* AttrOf(_xmlNode* node, const char* name)
{
    const char* value = Cy_XmlNode(node).GetAttrStr(name);
    return value ? value : "";
}

inline bool NameIs(_xmlNode* node, const char* name)
{
    return node && std::strcmp(Cy_XmlNode(node).GetName(), name) == 0;
}

// The first child element of that name, or null.
inline _xmlNode* FirstChildNamed(_xmlNode* parent, const char* name)
{
    for (_xmlNode* child = Cy_XmlNode(parent).GetFirstChild(); child; child = Cy_XmlNode(child).GetNext())
        if (NameIs(child, name))
            return child;
    return nullptr;
}

// The folder part of a path, "/" ended; "" without one.
std::string FolderOf(const std::string& path);

}  // namespace lumide::wizards::newproject
