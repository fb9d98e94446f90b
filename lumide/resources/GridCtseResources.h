// The grid contents editor's tables: dialog 241 (the editor) with its
// controls, the small dialogs 1024 (paste), 249 (edit a text), 4099 (same
// size) and 248 (columns or rows), menus 243 (the format tabs), 244 (a
// cell) and 245 (an empty place) and accelerator table 247, registered
// with the application module on first use.
#pragma once

namespace lumide {

inline constexpr int kIdGridCtseDialog = 241;
inline constexpr int kIdGridCtseFormatMenu = 243;
inline constexpr int kIdGridCtseCellMenu = 244;
inline constexpr int kIdGridCtseAddMenu = 245;
inline constexpr int kIdGridCtseAccelerators = 247;
inline constexpr int kIdGridCtseSelectDialog = 248;
inline constexpr int kIdGridCtseRenameDialog = 249;
inline constexpr int kIdGridCtsePasteDialog = 1024;
inline constexpr int kIdGridCtseSameSizeDialog = 4099;

// Dialog 241.
inline constexpr int kIdGridCtseView = 1076;
inline constexpr int kIdGridCtseTabHolder = 1390;
inline constexpr int kIdGridCtseProperty = 1020;
inline constexpr int kIdGridCtseViewTabHolder = 1391;
inline constexpr int kIdGridCtseFrameLine = 1392;
inline constexpr int kIdGridCtsePseudo = 1022;
inline constexpr int kIdGridCtseSource = 1133;
inline constexpr int kIdGridCtseSplitBar = 2391;
// The tab windows take their placeholder's id + 100.
inline constexpr int kIdGridCtseFormatTabs = 1490;
inline constexpr int kIdGridCtseViewTabs = 1491;

// The small dialogs.
inline constexpr int kIdGridCtseGroup = 1403;
inline constexpr int kIdPasteColumn = 1399;
inline constexpr int kIdPasteRow = 1782;
inline constexpr int kIdPasteProperties = 1398;
inline constexpr int kIdPasteAppend = 1401;
inline constexpr int kIdPasteInsert = 1781;
inline constexpr int kIdRenameEdit = 1389;
inline constexpr int kIdSameSizeLast = 2306;
inline constexpr int kIdSameSizeDirect = 2307;
inline constexpr int kIdSameSizeEdit = 2308;
inline constexpr int kIdSelectColumns = 1396;
inline constexpr int kIdSelectRows = 1400;

void RegisterGridCtseResources();

}  // namespace lumide
