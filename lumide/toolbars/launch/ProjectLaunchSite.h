// The launch toolbar's site over the project pane's model and its theme
// manager: the application definitions under the project's root item, the
// active one's "themeid" and "ScreenInfo", and the theme manager's list
// for its file, each theme shown by its service URL when it lies in a
// service folder.
#pragma once

#include "lumide/toolbars/launch/CQDLaunchToolbar.h"

struct _xmlNode;

namespace lumide::project {
class CBarProjectModel;
}
namespace lumide::themes {
class CQDThemeManager;
}

class ProjectLaunchSite : public CQDLaunchToolbarSite {
public:
    // The manager may be null (no themes listed).
    ProjectLaunchSite(lumide::project::CBarProjectModel& model, lumide::themes::CQDThemeManager* themes)
        : m_model(model), m_themes(themes)
    {
    }
    bool IsProjectOpen() override;
    std::vector<Application> GetApplications() override;
    DWORD_PTR GetActiveApplication() override;
    CString GetActiveThemeId() override;
    std::vector<Theme> GetThemes() override;
    CString MakeServiceUrl(const std::string& file) override;
    std::optional<std::vector<CString>> GetScreens() override;

private:
    _xmlNode* ActiveApplicationElement() const;
    std::string ActiveApplicationPath() const;

    lumide::project::CBarProjectModel& m_model;
    lumide::themes::CQDThemeManager* m_themes;
};
