// The templates of the IDE's small dialogs: 265 the save-all list, 615
// the output path question, 4087 Generate Themes, 348 Enter Filter, 419
// Edit Variables and 529 Distribute, and the user component's member
// pages 1060 (property), 1061 (override) and 1062 (function) and 328 the
// colour picker, registered
// with the application module on first use.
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

inline constexpr int kIdEnterIdDialog = 4119;
inline constexpr int kIdEnterIdEdit = 1124;
inline constexpr int kIdEnterIdText = 6031;

inline constexpr int kIdExecuteVarDialog = 419;
inline constexpr int kIdExecuteVarGrid = 1076;
inline constexpr int kIdExecuteVarAdd = 1231;
inline constexpr int kIdExecuteVarDelete = 1232;

inline constexpr int kIdSetDistributeDialog = 529;
inline constexpr int kIdSetDistributeEdit = 2155;
inline constexpr int kIdSetDistributeSpin = 1950;

inline constexpr int kIdUCompPropertyPage = 1060;
inline constexpr int kIdUCompOverridePage = 1061;
inline constexpr int kIdUCompFunctionPage = 1062;
inline constexpr int kIdUCompTitle = 1405;
inline constexpr int kIdUCompLine = 1760;
inline constexpr int kIdUCompClassName = 1579;
inline constexpr int kIdUCompSuper = 1580;
inline constexpr int kIdUCompAccess = 1622;
inline constexpr int kIdUCompName = 1514;
inline constexpr int kIdUCompParameter = 1515;
inline constexpr int kIdUCompType = 1516;
inline constexpr int kIdUCompAdd = 1231;
inline constexpr int kIdUCompRemove = 1513;
inline constexpr int kIdUCompParameterList = 1506;
inline constexpr int kIdUCompFunctionSignature = 1517;
inline constexpr int kIdUCompFunctionList = 1582;
// The override list (1061) and the property list (1060).
inline constexpr int kIdUCompMemberList = 1294;
inline constexpr int kIdUCompOverrideFunctions = 1295;
inline constexpr int kIdUCompSignature = 1576;
inline constexpr int kIdUCompReadOnly = 1356;

inline constexpr int kIdColorPickerDialog = 328;
inline constexpr int kIdColorPlaceholder = 1618;
inline constexpr int kIdColorHue = 1842;
inline constexpr int kIdColorSat = 1843;
inline constexpr int kIdColorLum = 1844;
inline constexpr int kIdColorRed = 1762;
inline constexpr int kIdColorGreen = 34330;
inline constexpr int kIdColorBlue = 34331;
inline constexpr int kIdColorAlpha = 34357;
inline constexpr int kIdColorNew = 1845;
inline constexpr int kIdColorCurrent = 1846;

void RegisterDialogsResources();

}  // namespace lumide
