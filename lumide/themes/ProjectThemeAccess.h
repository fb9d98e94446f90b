// The theme manager over the project pane's model: the open project is
// the model's project item (its file's path, its document's root element,
// its save), and the manager the pane makes is handed to the model as its
// theme-manager port for the pane's life.
#pragma once

#include "lumide/themes/CQDThemeManager.h"

#include <memory>
#include <string>

namespace lumide::project {
class CBarProjectModel;
}

namespace lumide::themes {

class ProjectThemeAccess : public ThemeProjectAccess {
public:
    explicit ProjectThemeAccess(project::CBarProjectModel& model) : m_model(model) {}
    std::string ProjectFilePath() override;
    _xmlNode* ProjectElement() override;
    bool SaveProject() override;

private:
    project::CBarProjectModel& m_model;
};

// The pane's theme manager: made over the model, installed as its port,
// and taken off it again when the owner goes.
class PaneThemeManager {
public:
    PaneThemeManager(project::CBarProjectModel& model, std::string themeFolder);
    ~PaneThemeManager();
    PaneThemeManager(const PaneThemeManager&) = delete;
    PaneThemeManager& operator=(const PaneThemeManager&) = delete;

    CQDThemeManager& Manager() { return *m_manager; }
    ProjectThemeAccess& Access() { return m_access; }

private:
    project::CBarProjectModel& m_model;
    ProjectThemeAccess m_access;
    std::unique_ptr<CQDThemeManager> m_manager;
};

}  // namespace lumide::themes
