// The layout names of LayoutNames.h.
#include "lumide/wizards/core/layout/LayoutNames.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/util/TiFdlXml.h"

#include <cstdio>
#include <string>
#include <unordered_set>

namespace lumide::layouts {

namespace {

bool IsLayoutElement(_xmlNode* node)
{
    const char* name = node ? Cy_XmlNode(node).GetName() : nullptr;
    return name && Cy_XString(name).CompareNoCase("Layout") == 0;
}

// The first of "<stem><n as format>" for n = 0, 1, 2 ... that names holds
// not. A set of the names makes each try one look-up, and at most
// names.size() + 1 candidates are tried.
Cy_XString FirstFree(const std::vector<Cy_XString>& names, const char* stem, const char* format)
{
    std::unordered_set<std::string> used;
    used.reserve(names.size());
    for (const Cy_XString& name : names)
        used.emplace(name.GetString() ? name.GetString() : "");
    for (size_t n = 0;; ++n) {
        char number[24];
        std::snprintf(number, sizeof number, format, static_cast<int>(n));
        std::string candidate = std::string(stem) + number;
        if (!used.count(candidate))
            return Cy_XString(candidate.c_str());
    }
}

}  // namespace

int IsUnnamedLayoutNode(const Cy_XmlNode& layout)
{
    const char* name = layout.GetAttrStr("name");
    return !name || !*name ? 1 : 0;
}

_xmlNode* FirstLayoutNode(_xmlNode* owner)
{
    return GetChildLayoutNode(owner, 0);
}

_xmlNode* NextLayoutNode(_xmlNode* layout)
{
    for (_xmlNode* next = layout ? Cy_XmlNode(layout).GetNext() : nullptr; next; next = Cy_XmlNode(next).GetNext())
        if (IsLayoutElement(next))
            return next;
    return nullptr;
}

std::vector<Cy_XString> LayoutNamesOf(_xmlNode* owner)
{
    std::vector<Cy_XString> names;
    for (_xmlNode* layout = FirstLayoutNode(owner); layout; layout = NextLayoutNode(layout)) {
        const char* name = Cy_XmlNode(layout).GetAttrStr("name");
        names.emplace_back(name ? name : "");
    }
    return names;
}

Cy_XString FirstFreeNumberedName(const std::vector<Cy_XString>& names, const Cy_XString& prefix)
{
    return FirstFree(names, prefix.GetString() ? prefix.GetString() : "", "%02d");
}

Cy_XString MakeUniqueLayoutName(CTiObject* object, const Cy_XString& base)
{
    return FirstFreeNumberedName(LayoutNamesOf(object ? object->GetNode() : nullptr), base);
}

Cy_XString MakeCopyLayoutName(_xmlNode* owner, const Cy_XString& copied)
{
    std::string stem = copied.GetString() ? copied.GetString() : "";
    stem += "_copy";
    return FirstFree(LayoutNamesOf(owner), stem.c_str(), "%d");
}

}  // namespace lumide::layouts
