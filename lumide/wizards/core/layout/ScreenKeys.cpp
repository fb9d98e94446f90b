// The screen keys of ScreenKeys.h.
#include "lumide/wizards/core/layout/ScreenKeys.h"

#include "lumbase/io/Cy_Folder.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/project/CTiFile.h"

#include <string>
#include <strings.h>

namespace lumide::wizards {

namespace {

bool IsElementNamed(_xmlNode* node, const char* wanted)
{
    const char* name = node ? Cy_XmlNode(node).GetName() : nullptr;
    return name && std::string(name) == wanted;
}

// The `themeid` of the first `Screen` of the screen list named screen.
bool FindScreenTheme(_xmlNode* screenInfo, const std::string& screen, Cy_XString& themeId)
{
    for (_xmlNode* child = screenInfo ? Cy_XmlNode(screenInfo).GetFirstChild() : nullptr; child;
         child = Cy_XmlNode(child).GetNext()) {
        if (!IsElementNamed(child, "Screen"))
            continue;
        const char* name = Cy_XmlNode(child).GetAttrStr("name");
        if (screen == (name ? name : "")) {
            const char* theme = Cy_XmlNode(child).GetAttrStr("themeid");
            themeId = theme ? theme : "";
            return true;
        }
    }
    return false;
}

bool HasJThemeExtension(const std::string& path)
{
    size_t dot = path.find_last_of('.');
    size_t slash = path.find_last_of("/\\");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return false;
    return strcasecmp(path.c_str() + dot + 1, "jtheme") == 0;
}

}  // namespace

Cy_XString GetThemeKeyOfScreen(ScreenKeySources& sources, const Cy_XString& screenId)
{
    std::string screen = screenId.GetString();
    if (size_t comma = screen.find(','); comma != std::string::npos)
        screen.resize(comma);
    Cy_XString key;
    Cy_XString themeId;
    if (FindScreenTheme(sources.ScreenInfo(), screen, themeId))
        GetThemeKeyOfTheme(sources, key, themeId);
    if (key.IsEmpty())
        key = sources.LaunchTarget();
    if (!sources.HasEngineInstance(key))
        key = "";
    return key;
}

Cy_XString& GetThemeKeyOfTheme(ScreenKeySources& sources, Cy_XString& result, const Cy_XString& themeId)
{
    result = "";
    const std::string id = themeId.GetString();
    for (const auto& [name, value] : sources.ApplicationThemes())
        if (id == name.GetString() || id == value.GetString()) {
            result = themeId;
            return result;
        }
    if (id.empty())
        return result;
    std::string folder = sources.ProjectFolder().GetString();
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    Cy_XString absolute = themeId;
    CTiFile::GetAbsolutePath(absolute, Cy_XString(folder.c_str()));
    if (!Cy_Dir::IsExist(id.c_str()) && !Cy_Dir::IsExist(absolute.GetString()))
        return result;
    if (HasJThemeExtension(id) && sources.HasEngineInstance(themeId))
        result = themeId;
    return result;
}

}  // namespace lumide::wizards
