// The tools of the Customize sheet's External Tools page: CToolRec (a
// title, command, arguments and initial folder), the process-wide list the
// page replaces when it closes (each command's icon id given anew from
// 8000 in list order), the page's editing of its own copy, the buttons the
// expanding bar control shows for the list, and starting a tool.
//
// A tool starts as its command with the arguments split as a command line
// into an argument vector, in its initial folder, never through a shell.
// The list is not stored; it lasts as long as the IDE runs.
#pragma once

#include "lumstrings/strings/CString.h"
#include "lummfc/object/CObject.h"
#include "platform/window/WinDef.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lumide {

inline constexpr int kFirstToolIconId = 8000;
inline constexpr UINT kToolButtonId = 1506;
inline constexpr const char16_t* kNewToolTitle = u"[ New External Tool ]";

}  // namespace lumide

class CToolRec : public CObject {
public:
    CToolRec() = default;
    CToolRec(const CString& title, const CString& command) : m_title(title), m_command(command) {}
    // The icon id and the four texts of other.
    void CopyFrom(const CToolRec& other);

    int m_iconId = 0;  // 0: no icon
    CString m_title;
    CString m_arguments;
    CString m_command;
    CString m_initialDirectory;
};

namespace lumide {

using ToolRecList = std::vector<std::unique_ptr<CToolRec>>;

// The process's tool list.
ToolRecList& CustomizeToolList();

// The executable file a command names: itself when it holds "/", else the
// first absolute folder of $PATH holding it; "" when that is no
// executable regular file.
std::string ResolveToolCommand(const std::string& command);
// Gives each record, in order, the next id from 8000 when its command
// resolves (registerIcon, when given, is told the id and the file), else 0.
void AssignToolIcons(ToolRecList& list, const std::function<void(int, const std::string&)>& registerIcon = {});

// The page's model.
class CustomizeToolsPage {
public:
    // A copy of every record of the list; the first one selected.
    void Load();
    void Select(int index);
    // A change in one of the four edits: all four written to the selected
    // record, its list text following the title.
    void Edit(const CString& title, const CString& command, const CString& arguments, const CString& folder);
    void Add();
    void Delete();
    void MoveUp();
    void MoveDown();
    // The list replaced by the page's records in order, icons assigned.
    void Close(const std::function<void(int, const std::string&)>& registerIcon = {});

    ToolRecList records;
    int selected = -1;
    // What the fields show and which controls are enabled.
    CString title, command, arguments, folder;
    bool fieldsEnabled = false;  // the four edits and their labels
    bool deleteEnabled = false;
    bool moveUpEnabled = false;
    bool moveDownEnabled = false;

private:
    void LoadSelection();
};

// One entry the expanding control puts on its bar.
struct ToolBarEntry {
    bool isControl = false;  // the control itself, not a generated button
    bool enabled = true;
    UINT id = 0;
    const CToolRec* tag = nullptr;
    int iconId = 0;
    CString caption;
    bool beginGroup = false;
    bool manualUpdate = false;
};

// The control's entries after its bar recalculates: itself, enabled, in
// customise mode; itself, disabled, for an empty list; else one button per
// record (the first beginning a group when the control begins one).
std::vector<ToolBarEntry> ExpandToolButtons(const ToolRecList& list, bool customiseMode, bool beginsGroup);

// Starts the tool and lets it run on. False, with nothing started, for an
// initial folder that is no directory (ERROR_DIRECTORY) or a command that
// does not start (ERROR_FILE_NOT_FOUND for a missing one); either puts an
// error line in the output pane.
bool RunCustomizeTool(const CToolRec& tool);

}  // namespace lumide
