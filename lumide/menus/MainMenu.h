// The menu bar's loading: menu 142 with the source-control commands (when
// source control is on) and the "&External Tools" popup of the
// configuration's tools, given to the command bars' menu bar. The main
// frame loads it when it is created, the customise sheet when the user
// resets the menu bar.
#pragma once

#include "lummfc/controls/CMenu.h"

#include <memory>

class CXTPCommandBars;
struct _xmlNode;

namespace lumide {

// The popup of the tools of an "extrnaltools" element: one item per child
// in order, ids 45001 upward, the caption its "id" attribute; null for a
// null element or one without children.
std::unique_ptr<CMenu> BuildExternalToolsMenu(_xmlNode* tools);

// Puts the popup into the top-level "&Tools" submenu (found by caption,
// any case): a separator at position 1 and the popup, captioned
// "&External Tools", at 2. True when it went in (the submenu owns it
// then); false, and the popup destroyed, when there is no Tools submenu.
bool InsertExternalToolsMenu(CMenu& menu, std::unique_ptr<CMenu> popup);

// What the source-control manager adds to the menu while source control
// is on; none until one installs itself.
using SourceControlMenuHook = void (*)(CMenu& menu);
void SetSourceControlMenuHook(SourceControlMenuHook hook);

// Loads menu menuId into the bars' menu bar with the two additions (the
// tools of the process's configuration) and sets the bar's no-move flag,
// which the frame clears when its creation ends. FALSE, nothing changed,
// when the menu or the menu bar is missing.
BOOL LoadMainMenu(CXTPCommandBars* bars, UINT menuId);
BOOL LoadMainMenu(CXTPCommandBars* bars, UINT menuId, _xmlNode* tools);

}  // namespace lumide
