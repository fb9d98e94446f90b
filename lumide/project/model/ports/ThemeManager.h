// The IDE's theme manager as the project tree's theme folders see it: the
// theme packages the project knows (each a name with extension and a
// path), those an application uses, the pairs of application and theme
// shown, the recently used themes and their work folders. The IDE's theme
// manager implements it; the tests record its calls.
#pragma once

#include <string>
#include <vector>

namespace lumide::project {

class ThemeManager {
public:
    struct Theme {
        std::string name;  // "default.jtheme"
        std::string path;
    };
    virtual ~ThemeManager() = default;
    // The themes listed for the application file; false when it has no
    // list of its own (every known theme is shown then).
    virtual bool GetApplicationThemes(const char* adlPath, std::vector<Theme>& out) = 0;
    virtual std::vector<Theme> GetAllThemes() = 0;
    // Whether a theme file of the name (with extension) is known, and
    // whether the pair of application and theme is held (paths compared
    // without case).
    virtual bool HasThemeName(const char* name) = 0;
    virtual bool HasPair(const char* adlPath, const char* themePath) = 0;
    virtual void RegisterTheme(const char* themePath) = 0;
    virtual void AddPair(const char* adlPath, const char* themePath) = 0;
    // Whether the theme is among the project's recently used ones, and
    // the folder its package is extracted to.
    virtual bool IsRecentTheme(const char* themePath) = 0;
    virtual std::string GetThemeWorkFolder(const char* themePath) = 0;

    // The pane's theme operations. Whether the manager lists the file; it
    // added (false: refused, on another root), removed (false: failed) or
    // renamed for the application (false: refused); whether its package
    // is extracted; the name an application calls it by (the file name
    // with extension directly in the theme folder, else the path relative
    // to the application file); the active application's theme loaded.
    virtual bool IsListed(const char*) { return false; }
    virtual bool AddTheme(const char*) { return true; }
    virtual bool RemoveTheme(const char*) { return true; }
    virtual bool RenameTheme(const char*, const char*, const char*) { return false; }
    virtual void SetExtracted(const char*, bool) {}
    virtual std::string GetThemeName(const char*, const char* themePath) { return themePath ? themePath : ""; }
    virtual void LoadTheme(const char*) {}
    // A project opened (its file read, its applications not yet loaded):
    // the lists are made again, the theme folder scanned when asked.
    virtual int Reload(bool) { return 0; }
};

} // namespace lumide::project
