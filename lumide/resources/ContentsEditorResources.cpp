// The splitter, position and text contents editors' tables
// (ContentsEditorResources.h).
#include "lumide/resources/ContentsEditorResources.h"

#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <mutex>

namespace lumide {
namespace {

// Builds the layouts of the contents editors' dialogs and pages in code and registers them with
// the application module under their numbers. Each builder fills a DialogTemplate with style,
// font, size and an ordered item list; the function at the end runs them together, once for the
// process, and has to be called before a dialog is made from one of these numbers. Positions and
// sizes are dialog units, so they scale with the dialog font. Item order counts: it gives the tab
// order and the stacking, earlier items on top. Several statics lack WS_VISIBLE and serve as
// hidden placeholders for the lists and grids.
DialogTemplate TextContentsTable()
{
    DialogTemplate t;
    t.caption = u"Contents Edit";
    // DS_SETFONT is what makes the font name and point size below part of the template;
    // WS_THICKFRAME lets the user resize the dialog.
    t.style = DWORD(DS_SETFONT) | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 273;
    t.cy = 220;
    t.items = {
        {u"Button", IDOK, u"OK", 162, 199, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
        {u"Button", IDCANCEL, u"Cancel", 216, 199, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0},
        {u"Static", kIdTextContentsPlace, u"", 7, 7, 258, 184, WS_CHILD, 0},
    };
    return t;
}

// The page tabs lie over the format tabs' display area, so that only the
// format tabs' strip shows above them; first in the table, they are above
// in the stacking order and cover the strip too when the Source page
// moves them up.
DialogTemplate SplitterTable()
{
    DialogTemplate t;
    t.caption = u"Splitter Contents Editor";
    t.style = DWORD(DS_SETFONT) | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 277;
    t.cy = 158;
    t.items = {
        {u"SysTabControl32", kIdSplitterPageTabs, u"", 7, 19, 263, 118,
         WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0},
        {u"SysTabControl32", kIdSplitterFormatTabs, u"", 7, 7, 263, 117,
         WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS, 0},
        {u"Button", IDOK, u"OK", 166, 140, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
        {u"Button", IDCANCEL, u"Cancel", 220, 140, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0},
    };
    return t;
}

// A child page without caption or buttons, made to sit inside another window. List and grid
// placeholder share its width without a gap: the list takes 0 to 134 and the placeholder 134 to
// 267, which is t.cx, so a new width has to be split between the two.
DialogTemplate ItemsPageTable()
{
    DialogTemplate t;
    t.style = DWORD(DS_SETFONT) | DS_CONTROL | WS_CHILD;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 267;
    t.cy = 140;
    // LBS_WANTKEYBOARDINPUT makes the list box send its key presses to the parent as
    // WM_VKEYTOITEM, and LBS_NOINTEGRALHEIGHT keeps the height exactly as given instead of
    // trimming it to whole rows.
    t.items = {
        {u"ListBox", kIdItemsList, u"", 0, 0, 134, 140,
         WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
             LBS_WANTKEYBOARDINPUT | LBS_HASSTRINGS,
         0},
        {u"Static", kIdItemsGridPlace, u"", 134, 0, 133, 140, WS_CHILD, 0},
    };
    return t;
}

// Each row's check box, edit box and unit list sit by its arrow of the
// picture: left and right beside the component, top and bottom above and
// below it, width and height inside it.
DialogTemplate PositionTable()
{
    DialogTemplate t;
    t.caption = u"Position Editor";
    t.style = DWORD(DS_SETFONT) | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 324;
    t.cy = 198;
    const char16_t* const captions[6] = {u"Left", u"Top", u"Right", u"Bottom", u"Width", u"Height"};
    const short places[6][2] = {{12, 86}, {112, 28}, {218, 86}, {112, 140}, {112, 66}, {112, 90}};
    // captions, places and kPositionRowIds are read with the same index, so all three must keep
    // the order left, top, right, bottom, width, height. The ids don't rise in that order (Right
    // has check box 1653, Bottom 1652) and can't be computed from k.
    for (int k = 0; k < 6; ++k) {
        const PositionRowIds& row = kPositionRowIds[k];
        const short x = places[k][0], y = places[k][1];
        // A row is 95 units wide from x. For Left, at 12 and 86, the check box starts at 12, the
        // edit box at 52 and the unit list at 79, ending at 107. The check box is lower by 2
        // because it is 10 high beside an edit box of 13.
        t.items.push_back({u"Button", row.check, captions[k], x, short(y + 2), 39, 10,
                           WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_DISABLED | BS_AUTOCHECKBOX, 0});
        t.items.push_back({u"Edit", row.edit, u"", short(x + 40), y, 25, 13,
                           WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_DISABLED | ES_AUTOHSCROLL, 0});
        // For a drop-down list the height of 60 includes the opened list; the closed box takes its
        // height from the font.
        t.items.push_back({u"ComboBox", row.unit, u"", short(x + 67), y, 28, 60,
                           WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | WS_DISABLED | CBS_DROPDOWNLIST, 0});
    }
    // OK starts disabled like the six rows, so at first Cancel is the one button that can be
    // pressed; the others have to be enabled at run time.
    t.items.push_back({u"Button", IDOK, u"OK", 213, 177, 50, 14,
                       WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_DISABLED | BS_DEFPUSHBUTTON, 0});
    t.items.push_back({u"Button", IDCANCEL, u"Cancel", 267, 177, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0});
    // Last, so that the rows are drawn over it.
    t.items.push_back({u"Static", kIdPositionPictureStatic, u"", 7, 7, 310, 166, WS_CHILD | WS_VISIBLE | SS_BITMAP, 0});
    return t;
}

// Three blocks stacked: a label row (label left, icon buttons right) over
// each list. Each hidden "Split Sub" static lies just below the list above
// it, as the second pane of that list's splitter.
DialogTemplate DatasetContentsTable()
{
    DialogTemplate t;
    t.style = DWORD(DS_SETFONT) | DS_CONTROL | WS_CHILD;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 300;
    t.cy = 246;
    constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE;
    constexpr DWORD kIcon = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
    constexpr DWORD kPlace = WS_CHILD;
    struct Block {
        int label;
        const char16_t* caption;
        short top;
        int list;
        short listHeight;
        int buttons[4];
    };
    // Each top follows from the block before it: top + 14 for the label row + list height + 2 for
    // the split static. So 0 + 14 + 60 + 2 = 76 and 76 + 14 + 60 + 2 = 152, and the last list ends
    // at 152 + 14 + 80 = 246, which is t.cy. Changing one list height means moving the later tops
    // and t.cy.
    const Block blocks[3] = {
        {kIdDatasetConstLabel, u"Const Columns:", 0, kIdDatasetConstList, 60,
         {kIdDatasetAddConst, kIdDatasetInsertConst, kIdDatasetDeleteConst, 0}},
        {kIdDatasetColumnsLabel, u"Columns:", 76, kIdDatasetColumnsList, 60,
         {kIdDatasetColumnsSpare, kIdDatasetAddColumn, kIdDatasetInsertColumn, kIdDatasetDeleteColumns}},
        {kIdDatasetRowsLabel, u"Rows:", 152, kIdDatasetRowsList, 80,
         {kIdDatasetAddRow, kIdDatasetInsertRow, kIdDatasetDeleteRows, 0}},
    };
    const int subs[2] = {kIdDatasetSplitSubFirst, kIdDatasetSplitSubSecond};
    for (int b = 0; b < 3; ++b) {
        const Block& block = blocks[b];
        t.items.push_back({u"Static", block.label, block.caption, 2, short(block.top + 4), 80, 8, kLabel, 0});
        int count = 0;
        // A 0 ends a shorter button list. The Columns block fills all four places and has no 0, so
        // the bound of 4 must be tested before the element is read.
        while (count < 4 && block.buttons[count])
            ++count;
        for (int k = 0; k < count; ++k) {
            // The spare button is created hidden but still takes the leftmost place of its row, so
            // the three visible Columns buttons stand exactly under those of the Const Columns
            // block.
            const DWORD style = block.buttons[k] == kIdDatasetColumnsSpare ? kIcon & ~DWORD(WS_VISIBLE) : kIcon;
            // Buttons are set from the right edge in steps of 13, each 12 wide. With three they
            // start at 261, 274 and 287; with four the first starts at 248.
            t.items.push_back({u"Button", block.buttons[k], u"", short(t.cx - 13 * (count - k)), short(block.top + 2),
                               12, 11, style, 0});
        }
        t.items.push_back({u"Static", block.list, u"", 0, short(block.top + 14), t.cx, block.listHeight, kPlace, 0});
        // Two splitters separate three lists, so the last block has no static below it and subs
        // has no third entry to read.
        if (b < 2)
            t.items.push_back({u"Static", subs[b], u"Split Sub", 0, short(block.top + 14 + block.listHeight), t.cx, 2,
                               kPlace, 0});
    }
    return t;
}

// One tab control filling the whole page. The table is registered under two numbers, the view's
// and the pane's, so a change here alters both.
DialogTemplate DatasetContentsViewTable()
{
    DialogTemplate t;
    t.style = DWORD(DS_SETFONT) | DS_CONTROL | WS_CHILD | WS_CLIPCHILDREN;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 304;
    t.cy = 266;
    t.items = {
        {u"SysTabControl32", kIdDatasetTabs, u"", 0, 0, 304, 266,
         WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0},
    };
    return t;
}

// The frame of the generic list editor. The button captioned Close carries IDCANCEL, so it arrives
// as the same command as Escape.
DialogTemplate CtseTable()
{
    DialogTemplate t;
    t.caption = u"Contents Editor";
    t.style = DWORD(DS_SETFONT) | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 280;
    t.cy = 200;
    constexpr DWORD kIcon = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
    // The three icon buttons start at 234, 247 and 260 and end at 272, within the list's right
    // edge of 273. The text "Grid here" belongs to a hidden static and isn't seen.
    t.items = {
        {u"Button", IDOK, u"OK", 169, 179, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
        {u"Button", IDCANCEL, u"Close", 223, 179, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0},
        {u"Static", kIdCtseCaption, u"Contents:", 7, 9, 80, 8, WS_CHILD | WS_VISIBLE, 0},
        {u"Button", kIdCtseAdd, u"", 234, 6, 12, 11, kIcon, 0},
        {u"Button", kIdCtseInsert, u"", 247, 6, 12, 11, kIcon, 0},
        {u"Button", kIdCtseDelete, u"", 260, 6, 12, 11, kIcon, 0},
        {u"Static", kIdCtseList, u"Grid here", 7, 20, 266, 153, WS_CHILD, 0},
    };
    return t;
}

// Its grid, add and delete ids are the same numbers as the generic editor's list, add and delete.
// That is allowed because a control id has to be unique only within its own dialog.
DialogTemplate BindItemTable()
{
    DialogTemplate t;
    t.caption = u"Bind Item";
    t.style = DWORD(DS_SETFONT) | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 340;
    t.cy = 180;
    t.items = {
        {u"Static", kIdBindItemGrid, u"", 7, 7, 326, 146, WS_CHILD, 0},
        {u"Button", kIdBindItemAdd, u"+", 7, 159, 16, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0},
        {u"Button", kIdBindItemDelete, u"-", 25, 159, 16, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0},
        {u"Button", IDOK, u"OK", 229, 159, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
        {u"Button", IDCANCEL, u"Cancel", 283, 159, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0},
    };
    return t;
}

// Starts from the splitter editor's table for its style and font, so a change to those reaches
// this dialog too.
DialogTemplate ChartTable()
{
    DialogTemplate t = SplitterTable();
    t.caption = u"Chart Contents Editor";
    t.cx = 320;
    t.cy = 220;
    // This assignment replaces the copied items, so an item added to SplitterTable doesn't appear
    // here. The page tabs must stay first, above the format tabs, as there.
    t.items = {
        {u"SysTabControl32", kIdSplitterPageTabs, u"", 7, 19, 306, 180,
         WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0},
        {u"SysTabControl32", kIdSplitterFormatTabs, u"", 7, 7, 306, 179,
         WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS, 0},
        {u"Button", IDOK, u"OK", 209, 202, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
        {u"Button", IDCANCEL, u"Cancel", 263, 202, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0},
    };
    return t;
}

// Takes style and font from the items page and replaces size and items; a change to the items of
// ItemsPageTable has to be repeated here.
DialogTemplate ChartPageTable()
{
    DialogTemplate t = ItemsPageTable();
    t.cx = 300;
    t.cy = 160;
    // The grid placeholder starts at 14 instead of 0 to leave a strip for the closed combo box
    // above it. The combo starts disabled, and its height of 80 counts the opened list.
    t.items = {
        {u"ListBox", kIdItemsList, u"", 0, 0, 120, 160,
         WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
             LBS_WANTKEYBOARDINPUT | LBS_HASSTRINGS,
         0},
        {u"ComboBox", kIdChartStatus, u"", 122, 0, 100, 80,
         WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | WS_DISABLED | CBS_DROPDOWNLIST, 0},
        {u"Static", kIdItemsGridPlace, u"", 120, 14, 180, 146, WS_CHILD, 0},
    };
    return t;
}

// The title static is visible with the text "Static", which shows until other text is set. The
// line below it has id -1, the usual id for a control that isn't looked up.
DialogTemplate InnerBindTable()
{
    DialogTemplate t;
    t.caption = u"Inner Bind Dataset";
    t.style = DWORD(DS_SETFONT) | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 220;
    t.cy = 200;
    t.items = {
        {u"Static", kIdInnerBindTitle, u"Static", 7, 7, 206, 8, WS_CHILD | WS_VISIBLE, 0},
        {u"Static", -1, u"", 7, 18, 206, 1, WS_CHILD | WS_VISIBLE | SS_ETCHEDHORZ, 0},
        {u"Static", kIdInnerBindGrid, u"Property", 7, 23, 206, 150, WS_CHILD, 0},
        {u"Button", IDOK, u"OK", 109, 179, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
        {u"Button", IDCANCEL, u"Cancel", 163, 179, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0},
    };
    return t;
}

// The edit box is disabled, so it shows text but takes no typing. LVS_SHOWSELALWAYS keeps the
// chosen row marked when the focus moves to a button.
DialogTemplate DisplayTextTable()
{
    DialogTemplate t;
    t.caption = u"Dialog";
    t.style = DWORD(DS_SETFONT) | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 180;
    t.cy = 170;
    t.items = {
        {u"Edit", kIdDisplayTextBox, u"", 7, 7, 166, 13, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_DISABLED | ES_AUTOHSCROLL, 0},
        {u"SysListView32", kIdDisplayTextList, u"", 7, 25, 166, 118,
         WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, 0},
        {u"Button", IDOK, u"OK", 69, 149, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
        {u"Button", IDCANCEL, u"Cancel", 123, 149, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0},
    };
    return t;
}

DialogTemplate ArcTable()
{
    DialogTemplate t;
    t.caption = u"Elliptical Arc";
    t.style = DWORD(DS_SETFONT) | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 160;
    t.cy = 118;
    // The labels pair by index with kArcFieldIds; reordering one without the other would put
    // values under the wrong names.
    const char16_t* const labels[5] = {u"rx :", u"ry :", u"x-axis-rotation :", u"large-arc-flag :", u"sweep-flag :"};
    for (int k = 0; k < 5; ++k) {
        // Rows are 16 apart: y is 9, 25, 41, 57 and 73. The last edit box ends at 86, which leaves
        // 11 units before the buttons at 97; a sixth row would run into them.
        const short y = short(9 + 16 * k);
        t.items.push_back({u"Static", -1, labels[k], 7, short(y + 2), 70, 8, WS_CHILD | WS_VISIBLE | SS_RIGHT, 0});
        t.items.push_back({u"Edit", kArcFieldIds[k], u"", 82, y, 70, 13,
                           WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0});
    }
    t.items.push_back({u"Button", IDOK, u"OK", 48, 97, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0});
    t.items.push_back({u"Button", IDCANCEL, u"Cancel", 102, 97, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0});
    return t;
}

}  // namespace

// Can be called before each use of an editor and from several threads: the first call registers
// everything, and calls made meanwhile wait until it has finished.
void RegisterContentsEditorResources()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const HINSTANCE module = lummfc::GetApplicationModule();
        lummfc::RegisterDialogTemplate(module, kIdTextContentsDialog, TextContentsTable());
        lummfc::RegisterDialogTemplate(module, kIdPositionDialog, PositionTable());
        lummfc::RegisterDialogTemplate(module, kIdItemsPage, ItemsPageTable());
        lummfc::RegisterDialogTemplate(module, kIdSplitterDialog, SplitterTable());
        lummfc::RegisterDialogTemplate(module, kIdDatasetContentsPage, DatasetContentsTable());
        lummfc::RegisterDialogTemplate(module, kIdDatasetContentsView, DatasetContentsViewTable());
        // Template numbers and control ids are separate: 1761 is this template and also the id of
        // an edit box in the arc dialog.
        lummfc::RegisterDialogTemplate(module, kIdDatasetContentsPane, DatasetContentsViewTable());
        lummfc::RegisterDialogTemplate(module, kIdCtseDialog, CtseTable());
        lummfc::RegisterDialogTemplate(module, kIdBindItemDialog, BindItemTable());
        lummfc::RegisterDialogTemplate(module, kIdChartDialog, ChartTable());
        lummfc::RegisterDialogTemplate(module, kIdChartPage, ChartPageTable());
        lummfc::RegisterDialogTemplate(module, kIdInnerBindDialog, InnerBindTable());
        lummfc::RegisterDialogTemplate(module, kIdDisplayTextDialog, DisplayTextTable());
        lummfc::RegisterDialogTemplate(module, kIdArcDialog, ArcTable());
    });
}

}  // namespace lumide
