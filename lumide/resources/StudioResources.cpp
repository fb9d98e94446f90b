// The shell's tables as code: menu 142, accelerators 128, the eight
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

const MENUTABLEROW kMainMenu[] = {
    {MF_POPUP, 0, u"&File"},
    {0, 57600, u"&New\tCtrl+N"},
    {0, 57601, u"&Open...\tCtrl+O"},
    {0, 57602, u"&Close"},
    {0, 57603, u"&Save\tCtrl+S"},
    {0, 32923, u"Save A&ll"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 57616, u"Recent File"},
    {0, 32031, u"Recent Pro&jects"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 57665, u"E&xit"},
    {MF_POPUP, 0, u"&Edit"},
    {0, 57643, u"&Undo\tCtrl+Z"},
    {0, 57644, u"&Redo\tCtrl+Y"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 57635, u"Cu&t\tCtrl+X"},
    {0, 57634, u"&Copy\tCtrl+C"},
    {0, 57637, u"&Paste\tCtrl+V"},
    {MF_POPUP, 0, u"&View"},
    {0, 3901, u"&Project Explorer"},
    {0, 3902, u"P&roperties"},
    {0, 3903, u"&Output"},
    {0, 3904, u"&Toolbox"},
    {MF_POPUP, 0, u"&Build"},
    {0, 32932, u"&Generate"},
    {0, 33081, u"&Run\tCtrl+F5"},
    {MF_POPUP, 0, u"&Debug"},
    {0, 32815, u"&Start Debugging\tF5"},
    {0, 33020, u"S&top Debugging\tShift+F5"},
    {MF_POPUP, 0, u"&Tools"},
    {0, 32874, u"&Options..."},
    {MF_POPUP, 0, u"&Window"},
    {0, 57650, u"&Cascade"},
    {MF_POPUP, 0, u"&Help"},
    {0, ID_HELP_MANUAL, u"&Help\tF1"},
    {0, 57664, u"&About lumetra studio..."},
};

const ACCEL kAccelerators[] = {
    {FVIRTKEY | FCONTROL, 'N', 57600},
    {FVIRTKEY | FCONTROL, 'O', 57601},
    {FVIRTKEY | FCONTROL, 'S', 57603},
    {FVIRTKEY, VK_F1, static_cast<WORD>(ID_HELP_MANUAL)},
    {FVIRTKEY | FCONTROL | FSHIFT, VK_RETURN, 34575},
};

// Toolbar rows: command ids, 0 a separator.
const UINT kStandardBar[] = {57600, 57601, 57603, 32923, 0, 57635, 57634, 57637, 0, 33081, 25047};
const UINT kBuildBar[] = {32932, 32936, 32934, 0, 32933, 32937, 32938};
const UINT kAlignBar[] = {32940, 32941, 32942, 32943};
const UINT kTextStyleBar[] = {25103, 25104};
// The property pane's bar: the two sorts and the four info buttons.
const UINT kPropertyBar[] = {32876, 32875, 32878, 34565, 32877, 34561};
const UINT kObjectsBar[] = {21000};
const UINT kDebugBar[] = {32815, 33020, 0, 33023, 33022, 33024};
const UINT kBookmarkBar[] = {25043, 26000};
const UINT kCssBar[] = {34370};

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
    {16557, u"Fail to save file : \"%s\""},
    {16567, u"Press Ctrl+'/'"},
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
            {IDR_TOOLBAR_BUILD, kBuildBar, std::size(kBuildBar)},
            {IDR_TOOLBAR_ALIGN, kAlignBar, std::size(kAlignBar)},
            {IDR_TOOLBAR_TEXTSTYLE, kTextStyleBar, std::size(kTextStyleBar)},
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
