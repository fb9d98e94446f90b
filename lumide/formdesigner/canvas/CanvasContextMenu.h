// The design canvas's context menu: menu 281 with its thirteen popups, one
// per menu type the design form asks for (message 2128), and the entries
// the canvas host adds to a popup for the selection and the form: the
// main selected component's own commands, a Tab's pages, a container's
// layouts, the dataset submenus, the event handlers, the bind state, the
// invisible-object area, the transformation and a container's linked
// form. The commands go to the form view.
//
// The menu is built for each request and destroyed after it was tracked.
// CQDFormCtrl::BuildCanvasContextMenu makes the menu alone, so that what a
// request would show can be looked at without showing it.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "platform/window/WinDef.h"

#include <utility>
#include <vector>

class CQDFormCtrl;
class Cy_Object;

namespace lumide::formmenus {

inline constexpr int kCanvasMenuId = 281;

// The menu types (popup positions in menu 281).
enum CanvasMenuType : int {
    kCanvasMenuForm = 0,
    kCanvasMenuGrid = 1,
    kCanvasMenuRuler = 2,
    kCanvasMenuInvisible = 3,
    kCanvasMenuInplace = 4,
    kCanvasMenuBind = 5,
    kCanvasMenuTabOrder = 6,
    kCanvasMenuTransform = 7,
    kCanvasMenuGraphicPath = 8,
    kCanvasMenuLayoutTab = 9,
    kCanvasMenuResize = 10,
    kCanvasMenuSubEdit = 11,
    kCanvasMenuSubEditComponent = 12,
};

// The entries the canvas host adds and their commands.
enum : UINT {
    kCmdComponentCommandFirst = 56000,
    kCmdGotoTabpageFirst = 56051,
    kCmdGraphicPathEdit = 29500,
    kCmdCreateBindDatasetFirst = 46001,
    kCmdBindDatasetFirst = 42001,
    kCmdBindInnerDatasetFirst = 44001,
    kCmdEditInnerDataset = 29300,
    kCmdGoToEventHandlerFirst = 43001,
    kCmdShowBindState = 34370,
    kCmdShowInvisibleArea = 3913,
    kCmdTransformComponent = 26000,
    kCmdOpenLinked = 26100,
    kCmdShowPixelRuler = 34686,
    kCmdShowPercentRuler = 34687,
    kCmdEditArcProperties = 29515,
    kCmdResetControlPoint = 29516,
    kCmdResetAllControlPoints = 29517,
    kCmdAddSubLayout = 34782,
    kCmdDeleteSubLayout = 34784,
};

// A component's own commands have ids 0 to 19.
inline constexpr int kMostComponentCommands = 20;

// Menu 281 registered with the application module (once).
void RegisterCanvasMenuResources();

// The datasets the dataset submenus list, in order: the design form's
// own (in invisible-object order), then the project's global ones (as the
// design-time engine of the default screen holds them) whose name the form
// does not use.
std::vector<std::pair<Cy_XString, Cy_Object*>> ContextMenuDatasets(CQDFormCtrl& canvas);

}  // namespace lumide::formmenus
