// GenerateTheme: which themes of an application definition the generator
// makes, without the window. The project's applications come from the
// build host with the themes each uses (its own "themeid", else
// "default.jtheme", then its screens'), and the rows are the themes of its
// theme folder, ticked when used. OK gives the application's path and
// the ticked theme ids joined by ","; a ticked theme with unsaved changes
// is asked about once for all ("Save changes?"): Cancel leaves every such
// theme out, Yes saves them (one that fails to save is left out), No
// takes them as they are on disk.
#pragma once

#include "lumide/build/core/BuildHost.h"

#include <string>
#include <vector>

namespace lumide::dialogs {

struct ThemeRow {
    std::string text;
    std::string path;
    bool ticked = false;
};

class GenerateTheme {
public:
    explicit GenerateTheme(build::BuildHost& host);

    // The combo's entries (each application's file name) and the active
    // application's index, -1 without applications.
    std::vector<std::string> ApplicationNames() const;
    int ActiveApplication() const { return m_active; }
    std::vector<ThemeRow> RowsOf(int application) const;

    // OK over the chosen application and the rows as ticked; false (the
    // dialog stays open) without a chosen application.
    bool Accept(int application, const std::vector<ThemeRow>& rows);
    const std::string& ApplicationPath() const { return m_applicationPath; }
    const std::string& ThemeList() const { return m_themeList; }

private:
    build::BuildHost& m_host;
    std::vector<build::ProjectApplication> m_applications;
    int m_active = -1;
    std::string m_applicationPath;
    std::string m_themeList;
};

}  // namespace lumide::dialogs
