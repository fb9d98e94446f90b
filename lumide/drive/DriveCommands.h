// The commands a user can reach in the IDE's main frame, and what the IDE
// shows of its state: the scripted host lists the items of the menu bar,
// of every tool bar and of the context menu open now, and compares the
// state before and after a command to say what it changed.
#pragma once

#include "platform/window/WinDef.h"

#include <map>
#include <string>
#include <vector>

class CMainFrame;

namespace lumide::drive {

struct CommandItem {
    int id = 0;
    std::string path;  // captions from the menu bar, or "Toolbar NAME/CAPTION"
    std::string kind;  // menu, toolbar, combo (a tool bar's combo or edit box), context
    bool enabled = false;
    bool checked = false;
};

// Every command item of the menu bar (its drop-downs and their sub-menus),
// of every tool bar the frame has (shown or not), and of the context menu
// open now (withContext), each brought up to date through the frame's
// routing first (a context menu as its owner brought it up to date).
// Separators, drop-downs themselves and items without a command are left.
std::vector<CommandItem> ListCommands(CMainFrame* frame, bool withContext = true);

// What the user can see of the IDE's state, by name: the title and status
// bar, the panes' arrangement, the tool bars shown, the views open and the
// active one, the commands' checks and enabled states, the output pane's
// text, the clipboard, the focus, the active editor's text and selection,
// the active form's selection, the top-level windows shown and the files
// below each watched folder.
using StateShot = std::map<std::string, std::string>;
StateShot TakeStateShot(CMainFrame* frame, const std::vector<std::string>& watched);

// The first name whose state differs, with its two values shortened
// ("layout: ... -> ..."); empty when nothing differs.
std::string FirstDifference(const StateShot& before, const StateShot& after);

// The shown top-level windows other than the frame, its dialogs, its
// message boxes and its menus: windows a command opened beside the frame.
std::vector<HWND> SideWindows(CMainFrame* frame);

}  // namespace lumide::drive
