// The templates of the IDE's chooser dialogs: 459 Insert GlobalObject,
// 349 the form's Save As and 484 Resize, registered with the application
// module on first use.
#pragma once

namespace lumide {

inline constexpr int kIdGlobalObjListDialog = 459;
inline constexpr int kIdGlobalObjListSearch = 2022;
inline constexpr int kIdGlobalObjListSearchButton = 2023;
inline constexpr int kIdGlobalObjListList = 1294;

void RegisterIdeDialogsResources();

}  // namespace lumide
