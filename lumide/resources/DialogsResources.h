// The templates of the IDE's small dialogs: 265 the save-all list, 615
// the output path question, 4087 Generate Themes, 348 Enter Filter, 419
// Edit Variables and 529 Distribute, registered with the application
// module on first use.
#pragma once

namespace lumide {

inline constexpr int kIdListSaveAllDialog = 265;
inline constexpr int kIdListSaveAllList = 1294;
inline constexpr int kIdListSaveAllLabel = 1405;

inline constexpr int kIdOutputPathDialog = 615;
inline constexpr int kIdOutputPathEdit = 2121;
inline constexpr int kIdOutputPathBrowse = 1831;
inline constexpr int kIdOutputPathSave = 1650;
inline constexpr int kIdOutputPathPrompt = 1405;

inline constexpr int kIdGenerateThemeDialog = 4087;
inline constexpr int kIdGenerateThemeApplications = 1836;
inline constexpr int kIdGenerateThemeList = 1506;

inline constexpr int kIdEnterFilterDialog = 348;
inline constexpr int kIdEnterFilterEdit = 2308;

inline constexpr int kIdExecuteVarDialog = 419;
inline constexpr int kIdExecuteVarGrid = 1076;
inline constexpr int kIdExecuteVarAdd = 1231;
inline constexpr int kIdExecuteVarDelete = 1232;

inline constexpr int kIdSetDistributeDialog = 529;
inline constexpr int kIdSetDistributeEdit = 2155;
inline constexpr int kIdSetDistributeSpin = 1950;

void RegisterDialogsResources();

}  // namespace lumide
