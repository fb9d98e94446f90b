// The theme view site's defaults (ThemeViewSite.h).
#include "lumide/views/theme/view/ThemeViewSite.h"

#include "lumide/themes/CQDThemeManager.h"

#include "lumdesignmodel/util/TiMessages.h"

#include <cstdlib>

namespace lumide::theme {

std::string ThemeViewSite::CacheFolder()
{
    const char* cache = std::getenv("XDG_CACHE_HOME");
    std::string base;
    if (cache != nullptr && *cache != '\0')
        base = cache;
    else if (const char* home = std::getenv("HOME"))
        base = std::string(home) + "/.cache";
    else
        base = "/tmp";
    return base + "/lumetra/14";
}

std::string ThemeViewSite::ExternFolderOf(const std::string& themePath)
{
    const std::string folder = themes::CQDThemeManager::WorkFolderOf(themePath);
    return folder == themePath ? std::string() : folder;
}

int ThemeViewSite::Ask(const CString& text, const char16_t* title, UINT style)
{
    return MsgBox(text, title, style);
}

}  // namespace lumide::theme
