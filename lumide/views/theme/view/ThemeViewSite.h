// What the theme view reaches outside itself: the user's cache folder the
// work folders go under, the extern folder beside a theme file, whether a
// theme lies in the IDE's own theme folder, the CSS views it opens, the
// project's records of a saved theme, the output pane and the user's
// answers. A view reaches it through its view host; without one the
// defaults answer (no CSS view opens, nothing is recorded).
#pragma once

#include "lumstrings/strings/CString.h"
#include "platform/window/WinDef.h"

#include <string>

class CQDView;

namespace lumide::theme {

class ThemeViewSite {
public:
    virtual ~ThemeViewSite() = default;

    // "$XDG_CACHE_HOME/lumetra/14" ("~/.cache/lumetra/14" without it).
    virtual std::string CacheFolder();
    // The folder beside the theme file named after it; empty for a theme
    // of the IDE's own theme folder.
    virtual std::string ExternFolderOf(const std::string& themePath);
    virtual bool IsInThemeFolder(const std::string&) { return false; }
    // The CSS view of a style sheet, found or opened (null: none).
    virtual CQDView* OpenCssView(const CString&) { return nullptr; }
    // The saved theme: whether a file of it is extern (the project file's
    // record and the theme item's picture), then queued for generation and
    // reloaded by the screens that use it.
    virtual void ThemeSaved(const std::string& /*path*/, bool /*anyExtern*/) {}
    virtual void AddOutputLine(int /*kind*/, const CString&) {}
    virtual int Ask(const CString& text, const char16_t* title, UINT style);
};

}  // namespace lumide::theme
