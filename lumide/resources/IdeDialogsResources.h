// The templates of the IDE's chooser and question dialogs: 459 Insert
// GlobalObject, 349 the form's Save As, 484 Resize, 4104 Add Application
// Property, 291 the list message box, 627 Open File in Project, 1733
// Import and 4103 HotKey List, registered with the application module on first use.
#pragma once

namespace lumide {

inline constexpr int kIdGlobalObjListDialog = 459;
inline constexpr int kIdGlobalObjListSearch = 2022;
inline constexpr int kIdGlobalObjListSearchButton = 2023;
inline constexpr int kIdGlobalObjListList = 1294;

inline constexpr int kIdFormSaveAsDialog = 349;
inline constexpr int kIdFormSaveAsServices = 1506;
inline constexpr int kIdFormSaveAsFiles = 2307;
inline constexpr int kIdFormSaveAsNameLabel = 1639;
inline constexpr int kIdFormSaveAsName = 1277;

inline constexpr int kIdResizeScaleDialog = 484;
inline constexpr int kIdResizeScaleX = 2120;
inline constexpr int kIdResizeScaleY = 1876;

inline constexpr int kIdAddAppPropDialog = 4104;
inline constexpr int kIdAddAppPropLabel = 1386;
inline constexpr int kIdAddAppPropGrid = 1020;
inline constexpr int kIdAddAppPropGroupSort = 6020;
inline constexpr int kIdAddAppPropAlphabetSort = 6021;

inline constexpr int kIdListMessageBoxDialog = 291;
inline constexpr int kIdListMessageBoxList = 1294;
inline constexpr int kIdListMessageBoxMessage = 1548;

inline constexpr int kIdOpenFileDialog = 627;
inline constexpr int kIdOpenFileList = 2307;
inline constexpr int kIdOpenFileSearch = 2308;
inline constexpr int kIdOpenFileLabel = 2306;

inline constexpr int kIdImportDialog = 1733;
inline constexpr int kIdImportType = 1883;
inline constexpr int kIdImportSource = 1145;
inline constexpr int kIdImportBrowse = 1018;
inline constexpr int kIdImportTargetName = 1881;
inline constexpr int kIdImportGroupLabel = 1901;
inline constexpr int kIdImportGroup = 1882;
inline constexpr int kIdImportPathLabel = 1903;
inline constexpr int kIdImportPath = 1902;
inline constexpr int kIdImportFolder = 1831;

inline constexpr int kIdHotKeyListDialog = 4103;
inline constexpr int kIdHotKeyListGrid = 2326;

// What's New ? (the page window 2302 is made over the hidden placeholder).
inline constexpr int kIdWhatsNewDialog = 528;
inline constexpr int kIdWhatsNewPlaceholder = 2143;
inline constexpr int kIdWhatsNewBrowser = 2302;
inline constexpr int kIdWhatsNewDontShow = 1650;
inline constexpr int kIdWhatsNewCounter = 2144;
inline constexpr int kIdWhatsNewNext = 2145;

void RegisterIdeDialogsResources();

}  // namespace lumide
