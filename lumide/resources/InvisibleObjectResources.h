// The invisible-object pane's resources: its dialog (299, one list view
// 1294 over the whole pane), the question asked before a dataset that a
// component uses as its inner dataset is deleted (string 16616), and the
// ids of its context menu's own items. RegisterInvisibleObjectResources
// puts them under the application's module, once for the process.
#pragma once

#include "platform/window/WinDef.h"

namespace lumide {

inline constexpr UINT kIdInvisibleObjectDialog = 299;
inline constexpr int kIdInvisibleObjectList = 1294;
inline constexpr UINT kIdsInnerDatasetDelete = 16616;
// The designer's menu, whose submenu 3 is the pane's context menu.
inline constexpr UINT kIdDesignerMenu = 280;
inline constexpr int kDesignerMenuInvisibleSubmenu = 3;
inline constexpr UINT kIdInvisibleEdit = 32899;

void RegisterInvisibleObjectResources();

}  // namespace lumide
