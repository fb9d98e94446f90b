// The report control's shared vocabulary: the argument records its items,
// editors and owner pass around (the cell an operation is about, the cell
// being drawn, the texts and colours a cell draws with), the notification
// records it sends in WM_NOTIFY, and its enumerations. The notification
// codes themselves live in lumuikit/KitMessages.h.
#pragma once

#include "lumuikit/KitMessages.h"
#include "lummfc/gdi/CGeometry.h"
#include "lumstrings/strings/CString.h"
#include "platform/window/WinControls.h"

class CDC;
class CFont;
class CXTPReportControl;
class CXTPReportRow;
class CXTPReportColumn;
class CXTPReportRecord;
class CXTPReportRecordItem;
class CXTPReportInplaceButton;

// Ids of the in-place buttons: the owner tells them apart by these.
#define XTP_ID_REPORT_EXPANDBUTTON 100
#define XTP_ID_REPORT_COMBOBUTTON 101
#define XTP_ID_REPORT_SPINBUTTON 102

// Text and icon alignment of columns and items (DT_ flags a cell draws
// with): 0 left, 1 centred, 2 right; 4 and 8 add vertical centring.
enum XTPReportColumnAlignment : int {
    xtpReportAlignLeft = 0,
    xtpReportAlignCenter = 1,
    xtpReportAlignRight = 2,
    xtpReportAlignVCenter = 4,
};

// What the mouse is doing in the control.
enum XTPReportMouseMode : int {
    xtpReportMouseNothing = 0,
    xtpReportMouseOverColumnDivide = 1,
    xtpReportMousePrepareDragColumn = 2,
    xtpReportMouseDraggingColumn = 3,
    xtpReportMouseResizingColumn = 4,
};

// The lines between cells.
enum XTPReportGridStyle : int {
    xtpReportGridNoLines = 0,
    xtpReportGridSmallDots = 1,
    xtpReportGridLargeDots = 2,
    xtpReportGridDashes = 3,
    xtpReportGridSolid = 4,
};

// The header's look.
enum XTPReportColumnStyle : int {
    xtpReportColumnShaded = 0,
    xtpReportColumnFlat = 1,
    xtpReportColumnExplorer = 2,
    xtpReportColumnOffice2003 = 3,
};

// How the control scrolls: by whole rows (or columns) or by pixels.
enum XTPReportScrollMode : int {
    xtpReportScrollModeNone = 0,
    xtpReportScrollModeBlockCount = 1,
    xtpReportScrollModeBlockSize = 2,
    xtpReportScrollModeSmooth = 3,
};

enum XTPReportOrientation : int {
    xtpReportOrientationHorizontal = 0,
    xtpReportOrientationVertical = 1,
    xtpReportOrientationAll = 2,
};

// The cell an operation is about: the control, the row, the column, the
// item and the cell's rectangle in client coordinates.
struct XTP_REPORTRECORDITEM_ARGS {
    XTP_REPORTRECORDITEM_ARGS() = default;
    XTP_REPORTRECORDITEM_ARGS(CXTPReportControl* control, CXTPReportRow* row, CXTPReportColumn* column);
    CXTPReportControl* pControl = nullptr;
    CXTPReportRow* pRow = nullptr;
    CXTPReportColumn* pColumn = nullptr;
    CXTPReportRecordItem* pItem = nullptr;
    CRect rcItem;
};

// A click on a cell: the cell and the point in client coordinates.
struct XTP_REPORTRECORDITEM_CLICKARGS : XTP_REPORTRECORDITEM_ARGS {
    CPoint ptClient;
};

// A cell being drawn.
struct XTP_REPORTRECORDITEM_DRAWARGS {
    CDC* pDC = nullptr;
    CXTPReportControl* pControl = nullptr;
    CXTPReportRow* pRow = nullptr;
    CXTPReportColumn* pColumn = nullptr;
    CXTPReportRecordItem* pItem = nullptr;
    CRect rcItem;
    int nTextAlign = 0;  // DT_ flags
};

// What a cell draws with; the row fills it in (GetItemMetrics) and the
// item may change it before its caption is drawn.
struct XTP_REPORTRECORDITEM_METRICS {
    CFont* pFont = nullptr;
    COLORREF clrForeground = 0;
    COLORREF clrBackground = 0;
    CString strText;
    int nColumnAlignment = 0;
    int nItemIcon = -1;
};

// WM_NOTIFY records. Every record begins with the header; hwndFrom is the
// control and idFrom its control id.
struct XTP_NM_REPORTRECORDITEM {
    NMHDR hdr;
    CXTPReportRow* pRow;
    CXTPReportRecordItem* pItem;
    CXTPReportColumn* pColumn;
    int nHyperlink;
    POINT pt;
};

// An in-place button was pressed: the cell's record plus the button.
struct XTP_NM_REPORTINPLACEBUTTON : XTP_NM_REPORTRECORDITEM {
    CXTPReportInplaceButton* pButton;
};

// A key is about to be handled; the owner may change the key or cancel it.
struct XTP_NM_REPORTPREVIEWKEYDOWN {
    NMHDR hdr;
    UINT nChar;
    UINT nRepCnt;
    UINT nFlags;
    BOOL bCancel;
};

// A key went down in the control (Win32's key record).
struct XTP_NM_REPORTKEY {
    NMHDR hdr;
    UINT nVKey;
    UINT uFlags;
};

// A character reached the control (Win32's character record).
struct XTP_NM_REPORTCHAR {
    NMHDR hdr;
    UINT ch;
    DWORD dwItemPrev;
    DWORD dwItemNext;
};
