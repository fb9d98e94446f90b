// The shell's tables as code: menu 142, accelerators 128, the plain
// toolbars and the strings of the frame, the panes and the start-up.
#include "lumide/resources/StudioIds.h"

#include "lummfc/frame/CToolBar.h"
#include "lummfc/resource/AcceleratorTable.h"
#include "lummfc/resource/MenuTable.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/resource/StringTable.h"

#include <iterator>

namespace lumide {

namespace {

// Menu 142. The layer's menu tables are one level deep: the sub-menus
// (New, Open, Bookmark, Output, Deploy, QuickView, Debug windows) are
// listed in place, between separators.
const MENUTABLEROW kMainMenu[] = {
    {MF_POPUP, 0, u"&File"},
    {0, 32949, u"New &Project\tCtrl+Shift+N"},
    {0, 32950, u"New &Form"},
    {0, 33273, u"New &Style Sheet (.css)"},
    {0, 33274, u"New &XML (.xml)"},
    {0, 33275, u"New S&cript (.jjs)"},
    {0, 34607, u"New J&Theme (.jtheme)"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 32923, u"Open &Project...\tCtrl+Shift+O"},
    {0, 57601, u"Open &File ...\tCtrl+O"},
    {0, 57602, u"&Close"},
    {0, 32922, u"Close Projec&t"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 57603, u"&Save\tCtrl+S"},
    {0, 57604, u"Save &As..."},
    {0, 32774, u"Save A&ll"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 57616, u"Recent &Files"},
    {0, 32031, u"Recent Pro&jects"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 34531, u"&Import ..."},
    {0, 34529, u"&Export Project"},
    {0, 34406, u"Project &Template"},
    {0, 34684, u"Screen Template"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 57607, u"&Print"},
    {0, 57606, u"Print Set&up"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 33086, u"Save the Project as Comp&ress JS"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 57665, u"E&xit"},
    {MF_POPUP, 0, u"&Edit"},
    {0, 57643, u"&Undo\tCtrl+Z"},
    {0, 57644, u"&Redo\tCtrl+Y"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 57635, u"Cu&t\tCtrl+X"},
    {0, 57634, u"&Copy\tCtrl+C"},
    {0, 57637, u"&Paste\tCtrl+V"},
    {0, 34673, u"Paste &Special\tCtrl+Shift+V"},
    {0, 32778, u"&Delete\tDel"},
    {0, 57642, u"Select A&ll\tCtrl+A"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 57636, u"&Find...\tCtrl+F"},
    {0, 32787, u"Find &in Files"},
    {0, 57641, u"R&eplace...\tCtrl+R"},
    {0, 32789, u"G&oto Line...\tCtrl+G"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 32919, u"Comment &Selection\t/"},
    {0, 32920, u"U&nComment Selection\tAlt+/"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 32799, u"Refres&h File Status\tCtrl+H"},
    {MF_POPUP, 0, u"&View"},
    {0, 59393, u"&Status Bar"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 3901, u"Pro&ject Explorer"},
    {0, 3902, u"&Properties"},
    {0, 3915, u"&Style Property Editor"},
    {0, 3918, u"Dataset &Contents Editor"},
    {0, 3916, u"&Image Preview"},
    {0, 3917, u"&Animation Editor"},
    {0, 3904, u"Toolbo&x"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 3903, u"&Message"},
    {0, 3906, u"Find Result &1"},
    {0, 3907, u"Find Result &2"},
    {0, 3910, u"&Global Bookmark"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 3919, u"Query &Editor"},
    {0, 3920, u"Query &Result"},
    {MF_POPUP, 0, u"A&ssist"},
    {0, 41001, u"Copy Full &Path"},
    {0, 41002, u"Open Containing &Folder"},
    {0, 41003, u"&Open File in Project"},
    {MF_POPUP, 0, u"&Design"},
    {0, 25043, u"Tab &Order Edit\tCtrl+D"},
    {0, 34668, u"Tab Order &View"},
    {0, 34370, u"Show &Bind State\tCtrl+B"},
    {MF_POPUP, 0, u"&Build"},
    {0, 32932, u"Generate &Application"},
    {0, 32936, u"Generate &Themes"},
    {0, 32934, u"Generate &Service"},
    {0, 32933, u"Generate &File"},
    {0, 32937, u"Sto&p Generate"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 32940, u"Deploy &Application"},
    {0, 32941, u"Deploy &Themes"},
    {0, 32942, u"Deploy &Files"},
    {0, 32943, u"Deploy &Modules"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 33081, u"&Launch Project\tCtrl+F5"},
    {0, 25047, u"&QuickView\tCtrl+F6"},
    {0, 25048, u"QuickView (&Variable)"},
    {MF_POPUP, 0, u"&Archive"},
    {0, 34412, u"Make &Project Archive"},
    {0, 34992, u"Make &Theme Archive"},
    {0, 34990, u"Make &Run Template"},
    {MF_POPUP, 0, u"Debu&g"},
    {0, 3905, u"&Debug"},
    {0, 3911, u"&Breakpoints"},
    {0, 3912, u"&Call Stack"},
    {0, 3908, u"&Variables"},
    {0, 3909, u"&Watch"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 32815, u"&Start Debugging\tF5"},
    {0, 34300, u"Start &Form Debugging\tF6"},
    {0, 33020, u"Stop D&ebugging\tShift+F5"},
    {0, 33021, u"&Restart"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 33022, u"Step &Into\tF11"},
    {0, 33023, u"Step &Over\tF10"},
    {0, 33024, u"Step Ou&t\tShift+F11"},
    {0, 33025, u"Run to &Cursor"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 34307, u"To&ggle Breakpoint\tF9"},
    {0, 34302, u"Go To So&urce"},
    {0, 34303, u"&Delete"},
    {0, 34304, u"Delete &All"},
    {0, 34305, u"E&nable/Disable"},
    {0, 34306, u"&Enable/Disable All"},
    {MF_POPUP, 0, u"&Tools"},
    {0, 32874, u"&Options..."},
    {0, 35001, u"&Customize..."},
    {0, 45000, u"External &Tools..."},
    {MF_POPUP, 0, u"&Window"},
    {0, 32807, u"&Close"},
    {0, 32811, u"Close All But &This"},
    {0, 32808, u"Close A&ll"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 57650, u"Casca&de"},
    {0, 57651, u"&Tile"},
    {0, 57649, u"A&rrange Icons"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 32809, u"Ne&xt\tCtrl+Tab"},
    {0, 32810, u"Pre&vious\tCtrl+Shift+Tab"},
    {0, 32870, u"&Maximize Active Window"},
    {0, 35000, u"&Window List"},
    {MF_POPUP, 0, u"&Help"},
    {0, ID_HELP_MANUAL, u"&Help\tF1"},
    {0, ID_HELP_WHATSNEW, u"What's &New"},
    {0, 57664, u"&About lumetra studio..."},
};

const ACCEL kAccelerators[] = {
    {FVIRTKEY | FCONTROL, 'N', 57600},
    {FVIRTKEY | FCONTROL | FSHIFT, 'N', 32949},
    {FVIRTKEY | FCONTROL, 'O', 57601},
    {FVIRTKEY | FCONTROL | FSHIFT, 'O', 32923},
    {FVIRTKEY | FCONTROL, 'S', 57603},
    {FVIRTKEY, VK_F1, static_cast<WORD>(ID_HELP_MANUAL)},
    {FVIRTKEY | FCONTROL | FSHIFT, VK_RETURN, 34575},
    // The Edit and Design menus' keys.
    {FVIRTKEY | FCONTROL | FSHIFT, 'V', 34673},
    {FVIRTKEY | FCONTROL, 'F', 57636},
    {FVIRTKEY | FCONTROL, 'R', 57641},
    {FVIRTKEY | FCONTROL, 'G', 32789},
    {FVIRTKEY | FCONTROL, 'H', 32799},
    {FVIRTKEY | FCONTROL, 'D', 25043},
    {FVIRTKEY | FCONTROL, 'B', 34370},
    // Cut, Copy and Paste, taken by whatever has the focus.
    {FVIRTKEY | FCONTROL, 'X', 57635},
    {FVIRTKEY | FCONTROL, 'C', 57634},
    {FVIRTKEY | FCONTROL, 'V', 57637},
    // Undo, Redo, Select All and Delete, likewise.
    {FVIRTKEY | FCONTROL, 'Z', 57643},
    {FVIRTKEY | FCONTROL, 'Y', 57644},
    {FVIRTKEY | FCONTROL, 'A', 57642},
    {FVIRTKEY, VK_DELETE, 32778},
    // The bookmarks: Toggle, then Next and Previous in the document.
    {FVIRTKEY | FCONTROL, VK_F2, 33195},
    {FVIRTKEY, VK_F2, 32056},
    {FVIRTKEY | FSHIFT, VK_F2, 32057},
};

// Toolbar rows: command ids, 0 a separator. The Standard bar's file group
// is New, Open, Save and Save All. The Build and TextStyle bars' tables
// are their classes' own, registered by the frame.
const UINT kStandardBar[] = {57600, 57601, 57603, 32774, 0, 57635, 57634, 57637, 0, 33081, 25047};
const UINT kAlignBar[] = {32940, 32941, 32942, 32943};
// The property pane's bar: the two sorts and the four info buttons.
const UINT kPropertyBar[] = {32876, 32875, 32878, 34565, 32877, 34561};
const UINT kObjectsBar[] = {21000};
const UINT kDebugBar[] = {32815, 33020, 0, 33023, 33022, 33024};
const UINT kBookmarkBar[] = {25043, 26000};
// Go to Source, New Selector, Add Child Selector, Delete, Rename, Compress
// All, Uncompress: the CSS view's selector commands.
const UINT kCssBar[] = {34536, 32973, 32968, 32953, 32954, 34614, 34616};

const STRINGTABLEROW kStrings[] = {
    {IDR_MAINFRAME, u"lumetra studio"},
    {IDS_OLE_INIT_FAILED, u"OLE initialization failed.  Make sure that the OLE libraries are the correct version."},
    {IDS_HELP_FILE, u"lumetra_manual.chm"},
    {IDS_SOCKETS_INIT_FAILED, u"Windows sockets initialization failed."},
    {ID_INDICATOR_POSITION, u"     "},
    {ID_INDICATOR_SIZE, u"     "},
    {ID_INDICATOR_READONLY, u"Read only"},
    {3901, u"Shows the project explorer\nProject Explorer"},
    {3902, u"Shows the properties\nProperties"},
    {3903, u"Shows the output\nOutput"},
    {3904, u"Shows the toolbox\nToolbox"},
    {3905, u"Shows the debug output\nDebug"},
    {3906, u"Shows the find results\nFind Results 1"},
    {3907, u"Shows the second find results\nFind Results 2"},
    {3908, u"Shows the variables\nVariables"},
    {3909, u"Shows the watch\nWatch"},
    {3910, u"Shows the global bookmarks\nGlobal Bookmark"},
    {3911, u"Shows the breakpoints\nBreakpoints"},
    {3912, u"Shows the call stack\nCall Stack"},
    {3913, u"Shows the invisible objects\nInvisible Objects"},
    {3915, u"Shows the style property editor\nStyle Property Editor"},
    {3916, u"Shows the image preview\nImage Preview"},
    {3917, u"Shows the animation editor\nAnimation Editor"},
    {3918, u"Shows the dataset contents editor\nDataset Contents Editor"},
    {3919, u"Shows the query editor\nQuery Editor"},
    {3920, u"Shows the query result\nQuery Result"},
    {3921, u"Shows the references\nReferences"},
    {16510, u"%s is not exist.\n\"%s\""},
    {16513, u"Fail to load xml.\n\"%s\"\n%s"},
    {16557, u"Fail to save file : \"%s\""},
    {16560, u"%s not found : \"%s\""},
    {16567, u"Press Ctrl+'/'"},
    {16605, u"Fail to parse script."},
    {16633, u"%s is not exist : \"%s\""},
};

}  // namespace

void RegisterStudioResources()
{
    static const bool registered = [] {
        HINSTANCE module = lummfc::GetApplicationModule();
        lummfc::RegisterMenuTable(module, static_cast<int>(IDR_MAIN_MENU), kMainMenu, static_cast<int>(std::size(kMainMenu)));
        lummfc::RegisterMenuTable(module, static_cast<int>(IDR_MAINFRAME), kMainMenu, static_cast<int>(std::size(kMainMenu)));
        lummfc::RegisterAcceleratorTable(module, static_cast<int>(IDR_MAINFRAME), kAccelerators,
                                         static_cast<int>(std::size(kAccelerators)));
        const struct {
            UINT id;
            const UINT* rows;
            size_t count;
        } bars[] = {
            {IDR_MAINFRAME, kStandardBar, std::size(kStandardBar)},
            {IDR_TOOLBAR_ALIGN, kAlignBar, std::size(kAlignBar)},
            {IDR_TOOLBAR_OBJECTS, kObjectsBar, std::size(kObjectsBar)},
            {IDR_TOOLBAR_DEBUG, kDebugBar, std::size(kDebugBar)},
            {IDR_TOOLBAR_BOOKMARK, kBookmarkBar, std::size(kBookmarkBar)},
            {IDR_TOOLBAR_CSS, kCssBar, std::size(kCssBar)},
            {IDR_TOOLBAR_PROPERTY, kPropertyBar, std::size(kPropertyBar)},
        };
        for (const auto& bar : bars)
            lummfc::RegisterResource(module, RT_TOOLBAR, MAKEINTRESOURCEW(bar.id), bar.rows, bar.count);
        lummfc::RegisterStringTable(module, kStrings, static_cast<int>(std::size(kStrings)));
        return true;
    }();
    (void)registered;
}

}  // namespace lumide
