// The engine key of a layout's screen. The designer draws a form through
// one design-time engine instance per theme of the active application's
// screens, found by a theme text (the empty key gives the default one); a
// layout's `screenid` names a screen and so the instance that draws it.
//
// What the keys are made from (the active application, its themes, the
// project folder, the launch target, the engine tools) comes through
// ScreenKeySources, so the mapping runs without the IDE's windows.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <utility>
#include <vector>

struct _xmlNode;

namespace lumide::wizards {

class ScreenKeySources {
public:
    virtual ~ScreenKeySources() = default;
    // The `ScreenInfo` element of the active application, or null.
    virtual _xmlNode* ScreenInfo() = 0;
    // The theme manager's list of the active application's themes, each as
    // its name and its value.
    virtual std::vector<std::pair<Cy_XString, Cy_XString>> ApplicationThemes() = 0;
    // The project folder, empty without a project.
    virtual Cy_XString ProjectFolder() = 0;
    // The text chosen in the main frame's launch target list.
    virtual Cy_XString LaunchTarget() = 0;
    // Whether the engine tools give an instance for the key, making it when
    // needed.
    virtual bool HasEngineInstance(const Cy_XString& key) = 0;
};

// The engine key for a screen id (only the text before a first comma
// counts): the key of the named screen's theme, else the launch target's
// text; empty when the engine tools give no instance for that.
Cy_XString GetThemeKeyOfScreen(ScreenKeySources& sources, const Cy_XString& screenId);

// Fills result with the engine key of a theme id of the active application
// and returns it: the theme id when the theme list names it, or when it is
// a "jtheme" file that exists (as given or under the project folder) and
// has an engine instance; else empty.
Cy_XString& GetThemeKeyOfTheme(ScreenKeySources& sources, Cy_XString& result, const Cy_XString& themeId);

}  // namespace lumide::wizards
