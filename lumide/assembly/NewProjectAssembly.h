// The new project wizard over the running IDE: IdeNewProjectHost answers
// the wizard's questions from the main frame's project pane (its model,
// the frame's project port that opens a project into the pane) and the
// application (install and default projects folders), and
// RunNewProjectWizard runs the wizard modally over the frame.
#pragma once

#include "lumide/wizards/core/project/NewProject.h"

#include "platform/window/WinDef.h"

class CMainFrame;

namespace lumide {

namespace project {
class CBarProjectModel;
}

class IdeNewProjectHost : public wizards::NewProjectHost {
public:
    explicit IdeNewProjectHost(CMainFrame& frame);

    Cy_XString ProjectFolder() override;
    Cy_XString TypeDefinitionPath() override;
    Cy_XString GlobalVariablesPath() override;
    int OpenProject(const char* path) override;
    int AddApplication(const char* name, const char* adlPath) override;
    _xmlNode* ProjectRoot() override;
    _xmlNode* ActiveApplication() override;
    void RefreshLaunchToolbar() override;
    // The new application generated in the background, as Build does.
    void GenerateApplication(const char* adlPath) override;
    // A design engine for a screen theme that has none yet (1 when one
    // was made), with the application loaded into it.
    int AddPlatformGlobal(const char* themeId) override;
    void LoadApplication(const char* themeId) override;
    // A new engine has no form views open on it yet: nothing to reload.
    void ReloadViewsOfScreen(const char* themeId) override;
    // Through the file lock manager, as the project's own writes go; a
    // failure is told in the output pane.
    void SaveProjectFile() override;
    std::vector<Cy_XString> TemplateFolders() override;
    Cy_XString OptionsProjectsFolder() override;
    Cy_XString DefaultProjectsFolder() override;

private:
    project::CBarProjectModel* Model() const;

    CMainFrame& m_frame;
};

// The wizard over the frame; its result (IDOK once a project was made).
INT_PTR RunNewProjectWizard(CMainFrame& frame);

}  // namespace lumide
