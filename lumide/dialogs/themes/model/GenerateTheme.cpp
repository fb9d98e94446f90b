// The theme choice's rules (GenerateTheme.h).
#include "lumide/dialogs/themes/model/GenerateTheme.h"

#include "lumide/build/ui/CDlgDeployFiles.h"

#include <algorithm>
#include <filesystem>

namespace lumide::dialogs {

// Reads the project's applications once, in the constructor, and answers everything else from that
// list. Entries with an empty path are left out, so an application's index counts the kept ones,
// and the same index serves ApplicationNames, RowsOf and Accept. Accept leaves its result in
// m_applicationPath and m_themeList.
GenerateTheme::GenerateTheme(build::BuildHost& host) : m_host(host)
{
    for (build::ProjectApplication& application : m_host.ProjectApplications())
        if (!application.path.empty())
            m_applications.push_back(std::move(application));
    // Paths are compared as exact strings; if none is equal, m_active stays -1.
    const std::string active = m_host.ActiveApplicationPath();
    for (size_t k = 0; k < m_applications.size(); ++k)
        if (m_applications[k].path == active)
            m_active = int(k);
}

std::vector<std::string> GenerateTheme::ApplicationNames() const
{
    std::vector<std::string> names;
    for (const build::ProjectApplication& application : m_applications)
        names.push_back(std::filesystem::path(application.path).filename().string());
    return names;
}

std::vector<ThemeRow> GenerateTheme::RowsOf(int application) const
{
    std::vector<ThemeRow> rows;
    if (application < 0 || size_t(application) >= m_applications.size())
        return rows;
    const build::ProjectApplication& chosen = m_applications[size_t(application)];
    for (const build::ThemeFolderChild& theme : chosen.themes) {
        const bool used = std::find(chosen.usedThemes.begin(), chosen.usedThemes.end(), theme.text) !=
                          chosen.usedThemes.end();
        rows.push_back({theme.text, theme.path, used});
    }
    return rows;
}

bool GenerateTheme::Accept(int application, const std::vector<ThemeRow>& rows)
{
    // Checked before anything is changed, so a refused call keeps the earlier result.
    if (application < 0 || size_t(application) >= m_applications.size())
        return false;
    m_applicationPath = m_applications[size_t(application)].path;
    m_themeList.clear();
    build::SaveChangesOnce question(m_host, true);
    for (const ThemeRow& row : rows) {
        // Take runs for ticked rows only, so an unticked theme raises no question.
        if (!row.ticked || !question.Take(row.path))
            continue;
        // Looks at the text, not the row number: with the first and third of three themes taken,
        // the result is "a,c" without a stray comma.
        if (!m_themeList.empty())
            m_themeList += ",";
        m_themeList += row.text;
    }
    return true;
}

}  // namespace lumide::dialogs
