// The templates of the IDE's small dialogs: 265 the save-all list,
// registered with the application module on first use.
#pragma once

namespace lumide {

inline constexpr int kIdListSaveAllDialog = 265;
inline constexpr int kIdListSaveAllList = 1294;
inline constexpr int kIdListSaveAllLabel = 1405;

void RegisterDialogsResources();

}  // namespace lumide
