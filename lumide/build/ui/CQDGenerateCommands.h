// The generate manager as the frame's command target: the Build menu's,
// the project pane's and the launch toolbar's generate commands (32932
// application, 32936 themes, 32934 service, 32933 file, 32937 stop) with
// their enabling, and the browser launches (32938 Launch Project and
// 32930 QuickView in HTML5, which 33081 and 25047 become while the launch
// target is a browser; 32928 the browser combo), routed here by the
// frame's owner table and the project pane. What the commands need of the tree, the views and the dialogs
// comes through GenerateSite, so the rules run without windows.
//
// Enabling:
//   32932, 32936  a project is open and no generator runs;
//   32934         also the selected tree item is a service (type 2);
//   32933         also, with the project pane focused, the selected item
//                 qualifies (types 1, 11, 21, 34, 38; 47 and 54 with a
//                 jadl, jfdl, jjs or css file); else the active view does
//                 (a stand-alone style sheet yes, one opened from a theme
//                 view no, a theme view never, any other by its file);
//   32937         exactly while a generator process id is held;
//   32928, 32930, 32938  a project is open and no generator runs.
#pragma once

#include "lumide/build/core/CQDGenerateManager.h"
#include "lumide/frame/CommandRouting.h"

#include <string>

namespace lumide::build {

// The project-tree item a command acts on. type is the selected item's;
// path and modified are those of the document it stands for: the active
// application's for type 1, the referenced file (its service location
// resolved, or its path made absolute against the owning application's or
// form's folder) for type 34, else the item's own file ("" when none).
struct GenerateItem {
    int type = -1;
    std::string text;  // the tree text (a service's prefix id)
    std::string path;
    bool modified = false;
};

enum class GenerateViewKind { None, StyleSheet, ThemeStyleSheet, Theme, Other };

// The active view: what it edits and whether it has a project file item.
struct GenerateView {
    GenerateViewKind kind = GenerateViewKind::None;
    std::string path;
    bool hasFileItem = false;
    bool modified = false;
};

class GenerateSite {
public:
    virtual ~GenerateSite() = default;
    virtual bool ProjectPaneFocused() = 0;
    // False when no item is selected.
    virtual bool SelectedItem(GenerateItem& item) = 0;
    virtual GenerateView ActiveView() = 0;
    // The project's global-variables file, "" without one.
    virtual std::string GlobalVariablesPath() = 0;
    // Saves the selected item's document (the answer Yes), the active view
    // under its own path (false when that failed), the modified documents
    // below the selected item (2 when the user cancelled).
    virtual void SaveSelectedItem() = 0;
    virtual bool SaveActiveView() = 0;
    virtual int SaveModifiedBelowSelection() = 0;
    // The Generate Themes dialog: IDOK with the comma-separated themes
    // and the application chosen.
    virtual INT_PTR ChooseThemes(std::string& themes, std::string& application) = 0;
    // The launch address dialog of a mode (0 Launch Project, 1 QuickView):
    // IDOK with the address to launch.
    virtual INT_PTR AskLaunchAddress(int mode, std::string& url) = 0;
    // The service location ("prefix::file") of the active form design
    // view's file; false when the active view is none.
    virtual bool ActiveFormLocation(std::string& location) = 0;
    // The browser combo's entry picked: stored as the launch browser.
    virtual void StoreLaunchBrowser() = 0;
};

inline constexpr unsigned kCmdBrowserCombo = 32928;
inline constexpr unsigned kCmdQuickViewHtml5 = 32930;
inline constexpr unsigned kCmdLaunchProjectHtml5 = 32938;

// Whether a tree item of that type with that file qualifies for 32933.
bool QualifiesForGenerateFile(int type, const std::string& path);

class CQDGenerateCommands : public ICommandOwnerTarget {
public:
    CQDGenerateCommands(CQDGenerateManager& manager, BuildHost& host, GenerateSite& site)
        : m_manager(manager), m_host(host), m_site(site)
    {
    }

    bool IsEnabled(unsigned id);
    // Runs a command as its menu item does (nothing while disabled).
    void Run(unsigned id);

    // ICommandOwnerTarget: the commands and their update requests, and
    // the browser combo's pick (32928 with the combo's execute code).
    BOOL OnOwnerCommand(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

private:
    void GenerateService();
    void GenerateThemes();
    void GenerateFile();
    void LaunchHtml5(int mode);
    // The file 32933 generates, "" when it stops (nothing to generate or
    // the save question cancelled).
    std::string FileToGenerate();
    // "Save changes?" when modified; false when the user cancelled.
    bool ConfirmSave(bool modified, bool& save);

    CQDGenerateManager& m_manager;
    BuildHost& m_host;
    GenerateSite& m_site;
};

}  // namespace lumide::build
