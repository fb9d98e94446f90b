// The project tree's item types that the model's operations test by name;
// the design kit's _qd_item_type_ names the ones its objects rely on.
#pragma once

namespace lumide::project {

// Integer codes for what a project tree item stands for. The undo mirrors hand them to their child
// searches, to find a folder and then a member in it, and to the calls that insert items, so
// search and insertion have to agree on the code. The values are distinct but not listed in
// numeric order, and they have gaps: 30, for one, is defined beside the application mirror in
// UndoApplication.cpp.
inline constexpr int kItemProject = 0;
inline constexpr int kItemTypeDefinition = 1;
inline constexpr int kItemService = 2;
inline constexpr int kItemComponentFolder = 4;
inline constexpr int kItemComponentFile = 5;
inline constexpr int kItemScriptComponent = 6;
inline constexpr int kItemCompositeComponent = 7;
inline constexpr int kItemUserFormComponent = 8;
inline constexpr int kItemUpdateFolder = 9;
inline constexpr int kItemUpdate = 10;
inline constexpr int kItemGlobals = 11;
inline constexpr int kItemDatasetFolder = 12;
inline constexpr int kItemDataset = 13;
inline constexpr int kItemVariableFolder = 15;
inline constexpr int kItemVariable = 16;
inline constexpr int kItemImageFolder = 17;
inline constexpr int kItemImage = 18;
inline constexpr int kItemObjectFolder = 19;
inline constexpr int kItemObject = 20;
inline constexpr int kItemApplication = 21;
inline constexpr int kItemStyleSheet = 34;
inline constexpr int kItemLayoutFolder = 39;
inline constexpr int kItemBusinessModel = 3;
inline constexpr int kItemForm = 38;
inline constexpr int kItemScript = 47;
inline constexpr int kItemScreen = 90;
inline constexpr int kItemDatasetColumn = 14;
inline constexpr int kItemMainFrameFolder = 22;
inline constexpr int kItemWidgetFolder = 31;
inline constexpr int kItemWidget = 32;
// A folder and its members have separate codes: style sheets (34) hang under a style folder (33),
// and popup items (37) under a tray (36), which sits in the tray folder (35).
inline constexpr int kItemStyleFolder = 33;
inline constexpr int kItemTrayFolder = 35;
inline constexpr int kItemTray = 36;
inline constexpr int kItemTrayPopupItem = 37;
inline constexpr int kItemComponent = 40;
inline constexpr int kItemFormScriptFolder = 43;
inline constexpr int kItemFunction = 44;
inline constexpr int kItemBindFolder = 45;
inline constexpr int kItemBind = 46;
inline constexpr int kItemThemeFolder = 48;
inline constexpr int kItemTheme = 49;
inline constexpr int kItemScriptObject = 50;
inline constexpr int kItemServiceDomain = 51;
inline constexpr int kItemServiceParameter = 52;
inline constexpr int kItemServiceFolder = 53;
inline constexpr int kItemServiceFile = 54;
inline constexpr int kItemScreenFolder = 89;
inline constexpr int kItemNamedLayout = 92;

} // namespace lumide::project
