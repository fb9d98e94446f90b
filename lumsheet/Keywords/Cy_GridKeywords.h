// The grid library's vocabulary: the keyword tables that turn the keywords
// of grid, band, cell and size properties into codes and back, and the
// keyword texts the format reader and writer, the bands and the sizes
// compare against and write. Both are built with the library's data,
// before any grid object exists, and never change afterwards.
//
// 1. Lookups by keyword are exact: letter case counts, and an empty or
//    unknown keyword gives the caller's fallback.
// 2. A value converts back to the keyword of the first entry that carries
//    it ("summ" for -2, "pointer" for 32649).
// 3. The info word is 1 on entries that are read but not offered by the
//    design tools ("summ" in the band tables; "none", "vert" and "horz" of
//    the tooltip types), 0 elsewhere.
// 4. In the band-set tables (select, cell-size, autofit and autosize band
//    types) 0x10 is the head band, 0x20 the left columns, 0x40 the summary
//    band and 0x80 the right columns; the body band has no bit.
#pragma once

#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"

// Bands and sizes.
extern const Cy_StyleEnumInfo g_Enum_GridBandType;
extern const Cy_StyleEnumInfo g_Enum_GridBandTypeRow;
extern const Cy_StyleEnumInfo g_Enum_GridBandTypeCol;
extern const Cy_StyleEnumInfo g_Enum_GridFixType;
extern const Cy_StyleEnumInfo g_Enum_GridCellType;

// Cell display and editing.
extern const Cy_StyleEnumInfo g_Enum_GridDispType;
extern const Cy_StyleEnumInfo g_Enum_GridEditType;
extern const Cy_StyleEnumInfo g_Enum_GridCtrlDisplay;
extern const Cy_StyleEnumInfo g_Enum_GridComboType;
extern const Cy_StyleEnumInfo g_Enum_GridComboNullType;
extern const Cy_StyleEnumInfo g_Enum_GridDateNullType;
extern const Cy_StyleEnumInfo g_Enum_GridExpandShow;
extern const Cy_StyleEnumInfo g_Enum_GridCellAutoSize;
extern const Cy_StyleEnumInfo g_Enum_GridSuppAlignType;
extern const Cy_StyleEnumInfo g_Enum_GridWordWrapType;
extern const Cy_StyleEnumInfo g_Enum_GridTooltipType;
extern const Cy_StyleEnumInfo g_Enum_GridLineType;
extern const Cy_StyleEnumInfo g_Enum_GridClickItem;
extern const Cy_StyleEnumInfo g_Enum_GridEditFilter;
extern const Cy_StyleEnumInfo g_Enum_GridCursorType;

// Grid behaviour.
extern const Cy_StyleEnumInfo g_Enum_GridSelectType;
extern const Cy_StyleEnumInfo g_Enum_GridSelectBandType;
extern const Cy_StyleEnumInfo g_Enum_GridAreaSelectType;
extern const Cy_StyleEnumInfo g_Enum_GridSelectChangeType;
extern const Cy_StyleEnumInfo g_Enum_GridCellSizingType;
extern const Cy_StyleEnumInfo g_Enum_GridCellSizeBandType;
extern const Cy_StyleEnumInfo g_Enum_GridExSizeType;
extern const Cy_StyleEnumInfo g_Enum_GridAutoFitType;
extern const Cy_StyleEnumInfo g_Enum_GridAutoFitBandType;
extern const Cy_StyleEnumInfo g_Enum_GridAutoSizingType;
extern const Cy_StyleEnumInfo g_Enum_GridAutoSizeBandType;
extern const Cy_StyleEnumInfo g_Enum_GridAutoSizeMergeType;
extern const Cy_StyleEnumInfo g_Enum_GridAutoEnterType;
extern const Cy_StyleEnumInfo g_Enum_GridAutoUpdateType;
extern const Cy_StyleEnumInfo g_Enum_GridMoveCellType;
extern const Cy_StyleEnumInfo g_Enum_GridSummaryType;
extern const Cy_StyleEnumInfo g_Enum_GridFillAreaType;
extern const Cy_StyleEnumInfo g_Enum_GridEndLineHide;
extern const Cy_StyleEnumInfo g_Enum_GridScrollPixel;
extern const Cy_StyleEnumInfo g_Enum_GridCellClickBound;
extern const Cy_StyleEnumInfo g_Enum_GridMergeView;
extern const Cy_StyleEnumInfo g_Enum_GridSuppView;
extern const Cy_StyleEnumInfo g_Enum_GridSuppLevel;
extern const Cy_StyleEnumInfo g_Enum_GridTreeInitStatus;
extern const Cy_StyleEnumInfo g_Enum_GridTreeUseButton;
extern const Cy_StyleEnumInfo g_Enum_GridTreeLineDirect;

// Tables kept for the tools, read by nothing in the engine.
extern const Cy_StyleEnumInfo g_Enum_GridBorderType;
extern const Cy_StyleEnumInfo g_Enum_GridCtrlLogicalView;
extern const Cy_StyleEnumInfo g_Enum_GridTreeUseFlag;
extern const Cy_StyleEnumInfo g_Enum_GridBoolean;

// The keyword texts: each holds its own name without the two leading
// underscores, except the few with a comma or nothing in them.
extern const char* const __Band;
extern const char* const __Cell;
extern const char* const __Column;
extern const char* const __Columns;
extern const char* const __Row;
extern const char* const __Rows;
extern const char* const __head;
extern const char* const __body;
extern const char* const __summ;
extern const char* const __summary;
extern const char* const __true;
extern const char* const __false;
extern const char* const __none;
extern const char* const __default;
extern const char* const __normal;
extern const char* const __fixed;
extern const char* const __top;
extern const char* const __left;
extern const char* const __lefttop;
extern const char* const __right;
extern const char* const __bottom;
extern const char* const __rightbottom;
extern const char* const __col;
extern const char* const __row;
extern const char* const __cell;
extern const char* const __rowcol;
extern const char* const __both;
extern const char* const __area;
extern const char* const __currow;
extern const char* const __select;
extern const char* const __key;
extern const char* const __itemselect;
extern const char* const __comboselect;
extern const char* const __dateselect;
extern const char* const __limitband;
extern const char* const __overband;
extern const char* const __multirow;
extern const char* const __multicol;
extern const char* const __multirowcol;
extern const char* const __multicell;
extern const char* const __multiarea;
extern const char* const __treecell;
extern const char* const __multitreecell;
extern const char* const __colex;
extern const char* const __rowex;
extern const char* const __bothex;
extern const char* const __allband;
extern const char* const __nohead;
extern const char* const __noleft;
extern const char* const __nosumm;
extern const char* const __noright;
extern const char* const __noheadleft;
extern const char* const __nomerge;
extern const char* const __colmerge;
extern const char* const __rowmerge;
extern const char* const __bothmerge;
extern const char* const __nocross;
extern const char* const __onlyhorz;
extern const char* const __onlyvert;
extern const char* const __exhorz;
extern const char* const __exvert;
extern const char* const __linerow;
extern const char* const __datarow;
extern const char* const __controlrow;
extern const char* const __allrow;
extern const char* const __linecol;
extern const char* const __datacol;
extern const char* const __controlcol;
extern const char* const __allcol;
extern const char* const __lineboth;
extern const char* const __databoth;
extern const char* const __controlboth;
extern const char* const __allboth;
extern const char* const __use;
extern const char* const __no;
extern const char* const __noclick;
extern const char* const __keepsize;
extern const char* const __allcompare;
extern const char* const __allskip;
extern const char* const __sameskip;
extern const char* const __fullview;
extern const char* const __scrollview;
extern const char* const __control;
extern const char* const __allpivot;
extern const char* const __colallrow;
extern const char* const __rowallpivot;
extern const char* const __expanddefchar;
extern const char* const __collapsenil;
extern const char* const __expandnil;
extern const char* const __collapseall;
extern const char* const __expandall;
extern const char* const __nulltext;
extern const char* const __nullmask;
extern const char* const __down;
extern const char* const __up;
extern const char* const __image;
extern const char* const __text;
extern const char* const __treebutton;
extern const char* const __border;
extern const char* const __all;
extern const char* const __col_band;
extern const char* const __col_merge;
extern const char* const __col_line;
