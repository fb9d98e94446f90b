// What the build and deploy core asks of the IDE around it: the install
// folder, the open project and its active application, the settings it
// reads, the output pane, message boxes, the save-modified question, the
// file locks and the number of the report socket the started programs
// write to. The IDE implements it over its frame and project explorer; the
// tests script it (answers to boxes given in advance, lines recorded).
//
// Paths are UTF-8 with "/" between folders; a folder never ends with "/"
// unless said.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace lumide::build {

// Output-pane line kinds.
inline constexpr int kLineError = 0;
inline constexpr int kLineWarning = 1;
inline constexpr int kLinePlain = 2;

// The two kinds of message box the core shows, and their answers.
inline constexpr int kBoxOk = 1;      // IDOK
inline constexpr int kBoxCancel = 2;  // IDCANCEL
inline constexpr int kBoxYes = 6;     // IDYES
inline constexpr int kBoxNo = 7;      // IDNO

enum class BoxKind { Error, Information, YesNoQuestion, YesNoCancelQuestion, YesNoWarning, Warning };

// A child of the active application's theme folder in the project tree.
struct ThemeFolderChild {
    std::string text;  // the tree text, the theme's name
    std::string path;  // its file's full path
};

// An application of the project tree (a child of the project item of
// type 21) as the theme deployment lists it.
struct ProjectApplication {
    std::string path;
    // Its "themeid" ("default.jtheme" when empty), then each screen's, each
    // once.
    std::vector<std::string> usedThemes;
    // The children of its theme folder, in tree order.
    std::vector<ThemeFolderChild> themes;
};

// An item below the project item as the files deployment shows it: its
// tree type and text, its file ("" for an item without one), whether it is
// the active application, its children in tree order.
struct ProjectTreeNode {
    int type = 0;
    std::string text;
    std::string path;
    bool active = false;
    std::vector<ProjectTreeNode> children;
};

class BuildHost {
public:
    virtual ~BuildHost() = default;

    // The folder of the IDE's programs (lumemit, lumminify).
    virtual std::string InstallFolder() = 0;
    // The open project file's full path, "" when no project is open.
    virtual std::string ProjectFilePath() = 0;
    // The open project's folder.
    virtual std::string ProjectFolder() = 0;
    // The active application definition's full path, "" without one.
    virtual std::string ActiveApplicationPath() = 0;
    // The children of the active application's theme folder, in tree
    // order (none without an active application or theme folder).
    virtual std::vector<ThemeFolderChild> ActiveThemeFolder() { return {}; }

    // An attribute of the project options item's "Options" element
    // ("baselibpath", "ajaxlaunchurl", ...), "" when missing; a write
    // saves the item (false when the save failed).
    virtual std::string ProjectOption(const std::string& key) = 0;
    virtual bool SetProjectOption(const std::string& key, const std::string& value) = 0;
    // The configuration's HTML5 section: "outputpath", "defaultbrowser".
    virtual std::string Setting(const std::string& key) = 0;
    // The IDE's default outputs folder.
    virtual std::string DefaultOutputFolder() = 0;
    // The output path question (generate mode); false unless the user
    // chose a folder with OK.
    virtual bool ChooseOutputFolder(std::string& folder) = 0;
    // Where project exports are written: the install folder while it may
    // be written, else $XDG_DATA_HOME/lumetra/14/exports (made on demand).
    virtual std::string ExportFolder();
    // The project's library folder ("baselibpath", else the installed
    // one), ending with "/".
    virtual std::string ProjectLibraryPath() { return {}; }
    // The component modules the project's type definition lists.
    virtual std::vector<std::string> ModuleList() { return {}; }
    // The IDE's theme folder.
    virtual std::string ThemeFolder() { return {}; }
    // The project's applications, and the items below the project item,
    // in tree order.
    virtual std::vector<ProjectApplication> ProjectApplications() { return {}; }
    virtual std::vector<ProjectTreeNode> ProjectTree() { return {}; }
    // A file to deploy with changes not saved yet (a theme in its theme
    // view, a project item), and its save (false when it failed).
    virtual bool IsUnsaved(const std::string& path)
    {
        (void)path;
        return false;
    }
    virtual bool SaveDocument(const std::string& path)
    {
        (void)path;
        return false;
    }
    // The JSON viewer over a file's name and text, modal.
    virtual void ShowJson(const std::string& name, const std::string& text)
    {
        (void)name;
        (void)text;
    }

    // One output-pane line.
    virtual void AddOutputLine(int kind, const std::string& text) = 0;
    // A message box; the answer (kBoxOk, kBoxYes, ...).
    virtual int MessageBox(BoxKind kind, const std::string& title, const std::string& text) = 0;
    // The project explorer's save of the modified documents (the
    // arguments of CBarProject::SaveModified); 2 when the user cancelled.
    virtual int SaveModified(int all, int ask, int withProject, int flags) = 0;

    // The file lock manager: the IDE's held handle of a file closed
    // (mode 3) or opened again (mode 0), and whether it lists the file.
    virtual int LockFile(const std::string& path, int mode);
    virtual bool IsFileLocked(const std::string& path);

    // The main frame's "generate on save" switch.
    virtual bool GenerateOnSave() { return true; }
    // A started program's command text, for the log (never parsed).
    virtual void LogCommand(const std::string& text) { (void)text; }

    // The number of the IDE's report socket ($XDG_RUNTIME_DIR/lumetra/
    // host-<N>.sock), given to the started programs with -Q.
    virtual uint64_t ReportNumber() = 0;
    // The installed browsers' desktop entries: caption ("FireFox",
    // "Chrome", ...) and the entry file's path.
    virtual std::vector<std::pair<std::string, std::string>> BrowserEntries() { return {}; }
    // Where the default browser and browser entries' programs are looked
    // for (null: the process's PATH).
    virtual const std::string* SearchPath() { return nullptr; }
};

// The export folder as BuildHost::ExportFolder chooses it, for an install
// folder and the environment's data home (null: unset) and home.
std::string ChooseExportFolder(const std::string& installFolder, const char* dataHome, const char* home);

}  // namespace lumide::build
