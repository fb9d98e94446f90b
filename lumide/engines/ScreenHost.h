// ScreenHost: what the screen engines need of the rest of the IDE: the
// active application definition (its "Application" element, whose
// "ScreenInfo" child lists the screens), the main frame's progress pane and
// status text, the theme folder and the view manager's reload of the views
// of one screen.
#pragma once

#include "lumbase/text/Cy_XString.h"

struct _xmlNode;

class ScreenHost {
public:
    virtual ~ScreenHost() = default;
    // The application element of the active application definition, or
    // null when none is active.
    virtual _xmlNode* GetActiveApplication() = 0;
    virtual void ShowProgress() = 0;
    virtual void SetProgressStep(int step) = 0;
    virtual void StepProgress() = 0;
    virtual void HideProgress() = 0;
    virtual void SetStatusText(const char* text) = 0;
    // The theme folder ("%THEME%" expanded and made when missing), with a
    // trailing separator.
    virtual Cy_XString ExpandThemeFolder() = 0;
    virtual void ReloadViewsOfScreen(const Cy_XString& key, const Cy_XString& screenId) = 0;
};
