// The IDE's theme manager: which theme packages (".jtheme") an application
// of the open project may use, and the adding, removing and renaming of
// them with their records in the project file. Global themes lie directly
// in the IDE's theme folder; every other theme is external and is known
// either as one of the project's recently used themes (kept under
// Themes/RecentlyUsed/Theme[@url, @extern] in the project file, urls
// relative to it) or as a theme linked to one application file for this
// session. The project pane reaches it through its theme-manager port.
//
// Theme paths come from the user and from project files: a rename keeps
// both files inside the theme folder or the project folder, and a removal
// deletes only a file lying directly in the theme folder.
#pragma once

#include "lumide/project/model/ports/ThemeManager.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinDef.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

struct _xmlNode;

namespace lumide::themes {

// The open project as the manager sees it, and the boxes it shows. The
// project pane implements it over its project item; the tests over a
// project file of their own.
class ThemeProjectAccess {
public:
    virtual ~ThemeProjectAccess() = default;
    // The project file's full path, "" while no project is open.
    virtual std::string ProjectFilePath() = 0;
    // The project definition element the records live in (null: none).
    virtual _xmlNode* ProjectElement() = 0;
    virtual bool SaveProject() = 0;
    // A message box; the answer (IDOK, IDCANCEL, ...).
    virtual int ShowMessage(const std::string& text, const char16_t* caption, UINT style);
};

class CQDThemeManager : public project::ThemeManager {
public:
    // Name (file name with extension, or a path) and full path.
    using Entry = std::pair<std::string, std::string>;
    using EntryList = std::vector<Entry>;

    // The folder is created when missing.
    CQDThemeManager(std::string themeFolder, ThemeProjectAccess* project);

    const std::string& ThemeFolder() const { return m_folder; }
    void Clear();
    // Clears the lists, rescans the folder when asked, then loads the
    // recent themes (their count, -1 without a record).
    int Reload(bool rescan) override;
    int ScanThemeFolder();
    int LoadRecentThemes();

    // 0 empty path, 1 global (directly in the folder), 2 external.
    static int GetThemeLocation(const std::string& folder, const std::string& path);
    bool IsGlobal(const std::string& path) const { return GetThemeLocation(m_folder, path) == 1; }
    static std::string WorkFolderOf(const std::string& themePath);
    // Whether the path (made absolute against the type definition's
    // folder) lies in the working folder of a recent theme (its path up to
    // the last "." and a "/"); recent themes whose path relative to the
    // application file has no "." are passed over.
    bool IsInsideRecentThemeFolder(const std::string& path, const std::string& typeDefinitionPath,
                                   const std::string& adlPath) const;
    // How a rename reaches the design-time engine kept under the theme's
    // file name (the IDE's engines per screen).
    void SetEngineRename(std::function<void(const std::string&, const std::string&)> rename)
    {
        m_engineRename = std::move(rename);
    }

    bool Contains(const std::string& path) const;
    bool ContainsLinkedTheme(const std::string& adlPath, const std::string& themePath) const;
    bool AddTheme(const std::string& path);
    bool AddLinkedTheme(const std::string& adlPath, const std::string& themePath);
    bool RemoveTheme(const std::string& adlPath, const std::string& path);
    bool RenameTheme(const std::string& adlPath, const std::string& oldPath, const std::string& newPath);
    int GetGlobalThemes(EntryList& out) const;
    // Global themes by file name, recent and linked ones by their path
    // relative to the application file.
    int GetThemeList(const std::string& adlPath, EntryList& out) const;
    // The name a theme goes by below an application ("" for none).
    std::string DisplayName(const std::string& adlPath, const std::string& themePath) const;

    // The project-file records.
    bool AddRecentTheme(const std::string& path);
    bool RemoveRecentTheme(const std::string& path);
    bool SetRecentThemeExtern(const std::string& path, const std::string& value);
    bool IsRecentThemeExtern(const std::string& path);

    const EntryList& GlobalThemes() const { return m_global; }
    const EntryList& RecentThemes() const { return m_recent; }
    const std::string& LoadedTheme() const { return m_loaded; }

    // The project pane's port.
    bool GetApplicationThemes(const char* adlPath, std::vector<Theme>& out) override;
    std::vector<Theme> GetAllThemes() override;
    bool HasThemeName(const char* name) override;
    bool HasPair(const char* adlPath, const char* themePath) override;
    void RegisterTheme(const char* themePath) override;
    void AddPair(const char* adlPath, const char* themePath) override;
    bool IsRecentTheme(const char* themePath) override;
    std::string GetThemeWorkFolder(const char* themePath) override;
    bool IsListed(const char* path) override;
    bool AddTheme(const char* path) override;
    bool RemoveTheme(const char* path) override;
    bool RenameTheme(const char* adlPath, const char* oldPath, const char* newPath) override;
    void SetExtracted(const char* path, bool extracted) override;
    std::string GetThemeName(const char* adlPath, const char* themePath) override;
    void LoadTheme(const char* path) override;

private:
    std::string ProjectFolder() const;
    _xmlNode* RecentlyUsed(bool create) const;
    _xmlNode* FindRecord(const std::string& path) const;
    bool SaveOrReport();
    bool InsideAllowedRoots(const std::string& path) const;
    void Report(const char* format, const std::string& path, const char* what = nullptr);

    std::string m_folder;
    ThemeProjectAccess* m_project;
    EntryList m_global;
    EntryList m_recent;
    EntryList m_linked;  // application file, theme
    std::string m_loaded;
    std::function<void(const std::string&, const std::string&)> m_engineRename;
};

} // namespace lumide::themes
