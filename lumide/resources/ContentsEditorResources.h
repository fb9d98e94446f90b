// The splitter, position and text contents editors' tables: dialogs 254
// (the text contents editor), 473 (the splitter contents editor), 476 (the
// items page) and 518 (the position editor, its picture
// bitmap 520 under resources/data), registered with the application module on
// first use. Menu 243 of the splitter's format tabs is the grid contents
// editor's (GridCtseResources.h).
#pragma once

namespace lumide {

inline constexpr int kIdTextContentsDialog = 254;
inline constexpr int kIdTextContentsPlace = 1404;
inline constexpr int kIdSplitterDialog = 473;
inline constexpr int kIdSplitterPageTabs = 2044;
inline constexpr int kIdSplitterFormatTabs = 2046;
inline constexpr int kIdSplitterSource = 1133;
inline constexpr int kIdItemsPage = 476;
inline constexpr int kIdItemsList = 1506;
inline constexpr int kIdItemsGridPlace = 1076;
inline constexpr int kIdItemsGrid = 1020;
inline constexpr int kIdItemsSplitBar = 1909;
inline constexpr int kIdPositionDialog = 518;
inline constexpr int kIdPositionPicture = 520;
inline constexpr int kIdPositionPictureStatic = 1656;

// The position editor's rows (left, top, right, bottom, width, height):
// check box, edit box and unit list.
struct PositionRowIds {
    int check;
    int edit;
    int unit;
};
inline constexpr PositionRowIds kPositionRowIds[6] = {
    {1650, 2133, 1840}, {1651, 1876, 1836}, {1653, 1877, 1839},
    {1652, 1878, 1838}, {1654, 1879, 1811}, {1655, 1880, 1781},
};

// The dataset contents page (child dialog 448): its three lists, the
// labels and buttons of their blocks, and the hidden second panes of its
// two splitters.
inline constexpr int kIdDatasetContentsPage = 448;
inline constexpr int kIdDatasetConstList = 1328;
inline constexpr int kIdDatasetColumnsList = 1161;
inline constexpr int kIdDatasetRowsList = 1162;
inline constexpr int kIdDatasetSplitFirst = 1347;
inline constexpr int kIdDatasetSplitSecond = 1348;
inline constexpr int kIdDatasetSplitSubFirst = 1349;
inline constexpr int kIdDatasetSplitSubSecond = 1350;
inline constexpr int kIdDatasetConstLabel = 1972;
inline constexpr int kIdDatasetColumnsLabel = 1973;
inline constexpr int kIdDatasetRowsLabel = 1974;
inline constexpr int kIdDatasetAddConst = 1326;
inline constexpr int kIdDatasetInsertConst = 1327;
inline constexpr int kIdDatasetDeleteConst = 1331;
inline constexpr int kIdDatasetColumnsSpare = 1332;
inline constexpr int kIdDatasetAddColumn = 1120;
inline constexpr int kIdDatasetInsertColumn = 1330;
inline constexpr int kIdDatasetDeleteColumns = 1340;
inline constexpr int kIdDatasetAddRow = 1126;
inline constexpr int kIdDatasetInsertRow = 1334;
inline constexpr int kIdDatasetDeleteRows = 1341;

// The dataset contents view (child dialog 447): its tab control and the
// Source tab's editor.
inline constexpr int kIdDatasetContentsView = 447;
inline constexpr int kIdDatasetTabs = 1970;
inline constexpr int kIdDatasetSource = 1971;
// The dataset contents pane's own template: the view's table.
inline constexpr int kIdDatasetContentsPane = 1761;

// The generic contents editor (dialog 250): the list over its placeholder,
// the caption and the Add, Insert and Delete icon buttons.
inline constexpr int kIdCtseDialog = 250;
inline constexpr int kIdCtseList = 1076;
inline constexpr int kIdCtseCaption = 1402;
inline constexpr int kIdCtseAdd = 1077;
inline constexpr int kIdCtseInsert = 1079;
inline constexpr int kIdCtseDelete = 1052;

// The bind item editor (dialog 263): the grid over its placeholder and
// the "+" and "-" buttons.
inline constexpr int kIdBindItemDialog = 263;
inline constexpr int kIdBindItemGrid = 1076;
inline constexpr int kIdBindItemAdd = 1077;
inline constexpr int kIdBindItemDelete = 1052;

// The chart contents editor (dialog 4021) and its two items pages (4020,
// the items page with the state combo 3098 above the grid). The main tabs
// and format tabs take the splitter editor's ids.
inline constexpr int kIdChartDialog = 4021;
inline constexpr int kIdChartPage = 4020;
inline constexpr int kIdChartStatus = 3098;

// The inner bind dialog (235), the display text picker (350) and the
// elliptical arc dialog (379, its five fields rx, ry, x-axis-rotation,
// large-arc-flag and sweep-flag).
inline constexpr int kIdInnerBindDialog = 235;
inline constexpr int kIdInnerBindGrid = 1020;
inline constexpr int kIdInnerBindTitle = 1386;
inline constexpr int kIdDisplayTextDialog = 350;
inline constexpr int kIdDisplayTextList = 1294;
inline constexpr int kIdDisplayTextBox = 1759;
inline constexpr int kIdArcDialog = 379;
inline constexpr int kArcFieldIds[5] = {1875, 1760, 1761, 1878, 1879};

void RegisterContentsEditorResources();

}  // namespace lumide
