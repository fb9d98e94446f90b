// The options dialog's page models: what each page's controls show (texts,
// check states, radio indexes, combo selections, grid rows), filled by
// Load() from the option items and the project environment file and
// written back by SaveOptions() when the dialog's OK is pressed. The
// dialog's windows bind their controls to these members; nothing here
// makes a window.
//
// Everything a page needs of the rest of the IDE comes through
// OptionsPagesSite; its defaults work on the process's option items with
// no project open and no frame, as the tests and a headless run need.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <array>
#include <cstdint>
#include <string>

class CTiFileItem;
struct CQdOptionItems;

namespace lumide::optpages {

// Message boxes the pages show, with the texts of their string ids.
inline constexpr uint32_t kIdsAlreadyExist = 16508;  // "%s is already exist.\n\"%s\""
inline constexpr uint32_t kIdsEmptyEnter = 16509;    // "%s is empty. Enter %s."
inline constexpr uint32_t kIdsNotExist = 16510;      // "%s is not exist.\n\"%s\""
inline constexpr uint32_t kIdsCloseAllWindows = 16515;
inline constexpr const char* kCloseAllWindowsText = "To apply this changes, all windows will be closed.";
inline constexpr uint32_t kIdsProjectExplorerNote = 2098;
inline constexpr const char* kProjectExplorerNoteText =
    "Note : to 'at Project Explorer', you need to be select 'All'  in the 'Project Explorer'";

enum class BoxIcon { Information, Warning, Error };

// The open project's environment file as the pages use it.
class ProjectEnvironmentPort {
public:
    virtual ~ProjectEnvironmentPort() = default;
    // A named option of its Options element; byDefault when missing or
    // empty.
    virtual Cy_XString GetOption(const char* name, const Cy_XString& byDefault) = 0;
    virtual void SetOption(const char* name, const Cy_XString& value) = 0;
    // The ids of the services marked for parsing at opening, joined by ";".
    virtual Cy_XString MarkedServicesText() = 0;
    // Marks exactly the services named in text (ids separated by ";"),
    // making a Service element for an id that has none.
    virtual void MarkServices(const Cy_XString& text) = 0;
    // The six default unit flags (left, top, width, height, right, bottom;
    // 1 pixels, 0 percent) and their store.
    virtual std::array<int, 6> ReadPositionUnits() = 0;
    virtual void WritePositionUnits(const std::array<int, 6>& units) = 0;
    // Writes the file: 1, or 0 with the failure line in the output pane.
    virtual int Save() = 0;
};

class OptionsPagesSite {
public:
    virtual ~OptionsPagesSite() = default;
    virtual CQdOptionItems& Items();
    // The configuration document's file item.
    virtual CTiFileItem* ConfigureFile();
    // The open project's environment file; null while no project is open.
    virtual ProjectEnvironmentPort* ProjectEnvironment() { return nullptr; }
    bool IsProjectOpen() { return ProjectEnvironment() != nullptr; }
    // The design-time engines take a new base library folder and reload
    // the type definition's "Modules" from it.
    virtual void SetBaseLibraryFolder(const Cy_XString& folder) { (void)folder; }
    // A message box with its string id and formatted text.
    virtual void ShowMessage(uint32_t id, const std::string& text, const char* caption, BoxIcon icon);
    virtual int OpenViewCount() { return 0; }
    virtual void CloseAllViews() {}
    // Writes the configuration file: 1, or 0 with the failure line in the
    // output pane (the old file stays).
    virtual int SaveConfiguration();
    // Writes the open project's environment file (1 without a project).
    virtual int SaveProjectEnvironment();
    // Menu 142 loaded again (the external tools and source-control entries
    // come with it).
    virtual void RebuildMainMenu() {}
    // The "External tools" toolbar rebuilt from the stored list (removed
    // when the list is empty).
    virtual void RebuildExternalToolsBar() {}
    // The main frame erased and redrawn at once.
    virtual void RedrawFrame() {}
};

// One page: Load shows the stored values, SaveOptions stores the shown
// ones; only the Position Unit, Source Control and External Tools pages
// return non-zero, when the main menu must be rebuilt.
class OptionsPageModel {
public:
    virtual ~OptionsPageModel() = default;
    virtual void Load() = 0;
    virtual int SaveOptions() = 0;
};

// The integer value of an edit's text as a dialog reads it: an optional
// sign and the leading digits ("" and "abc" are 0), held to the int range.
int EditInt(const std::string& text);
// "%d" of value.
std::string IntText(int value);

}  // namespace lumide::optpages
