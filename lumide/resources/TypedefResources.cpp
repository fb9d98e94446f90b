// The type-definition editor's tables (TypedefResources.h).
#include "lumide/resources/TypedefResources.h"

#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <mutex>
#include <vector>

namespace lumide {
namespace {

constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
// A grid's place: the page makes the grid over it and leaves it hidden.
constexpr DWORD kPlace = WS_CHILD;

DialogTemplate EditorTable()
{
    DialogTemplate t;
    t.caption = u"Edit TypeDefinition";
    t.style = DWORD(DS_SETFONT) | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 429;
    t.cy = 407;
    t.items = {
        {u"SysTabControl32", kIdTypedefTabs, u"", 7, 7, 414, 369, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0},
        {u"Button", IDOK, u"OK", 319, 386, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
        {u"Button", IDCANCEL, u"Cancel", 371, 386, 50, 14, kButton, 0},
    };
    return t;
}

DialogTemplate PageTable(int cx)
{
    DialogTemplate t;
    t.style = DWORD(DS_SETFONT) | DS_CONTROL | WS_CHILD;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = short(cx);
    t.cy = 351;
    return t;
}

DialogTemplate ModulesTable()
{
    DialogTemplate t = PageTable(407);
    t.items = {
        {u"Static", kIdTDModulesPlace, u"", 0, 0, 407, 335, kPlace, 0},
        {u"Button", kIdTDModulesAdd, u"Add", 2, 336, 50, 14, kButton, 0},
        {u"Button", kIdTDModulesInsert, u"Insert", 55, 336, 50, 14, kButton, 0},
        {u"Button", kIdTDModulesDelete, u"Delete", 108, 336, 50, 14, kButton, 0},
        {u"Button", kIdTDModulesShowJson, u"Show JSON", 320, 336, 55, 14, kButton, 0},
        {u"Button", kIdTDModulesUp, u"\u25b2", 377, 336, 15, 14, kButton, 0},
        {u"Button", kIdTDModulesDown, u"\u25bc", 392, 336, 15, 14, kButton, 0},
    };
    return t;
}

DialogTemplate ObjectsTable()
{
    DialogTemplate t = PageTable(407);
    t.items = {
        {u"Static", kIdTDObjectsPlace, u"", 0, 0, 407, 335, kPlace, 0},
        {u"Button", kIdTDObjectsAdd, u"Add", 2, 336, 50, 14, kButton, 0},
        {u"Button", kIdTDObjectsDelete, u"Delete", 55, 336, 50, 14, kButton, 0},
    };
    return t;
}

DialogTemplate ServicesTable()
{
    DialogTemplate t = PageTable(407);
    t.items = {
        {u"Static", kIdTDServicesPlace, u"", 0, 0, 407, 335, kPlace, 0},
        {u"Button", kIdTDServicesAdd, u"Add", 2, 336, 50, 14, kButton, 0},
        {u"Button", kIdTDServicesDelete, u"Delete", 55, 336, 50, 14, kButton, 0},
    };
    return t;
}

// Four bands of 87 units, each a grid with its two buttons below it.
DialogTemplate UpdateTable()
{
    DialogTemplate t = PageTable(408);
    for (int band = 0; band < 4; ++band) {
        const short top = short(band * 87 + 1);
        const TDUpdateBandIds& ids = kTDUpdateBands[band];
        t.items.push_back({u"Static", ids.place, u"", 0, top, 408, 69, kPlace, 0});
        t.items.push_back({u"Button", ids.add, u"Add", 2, short(top + 70), 50, 14, kButton, 0});
        t.items.push_back({u"Button", ids.remove, u"Delete", 55, short(top + 70), 50, 14, kButton, 0});
    }
    return t;
}

DialogTemplate ShowJsonTable()
{
    DialogTemplate t;
    t.style = DWORD(DS_SETFONT) | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 341;
    t.cy = 194;
    t.items = {
        {u"Static", kIdShowJsonPlace, u"", 7, 7, 327, 180, kPlace, 0},
    };
    return t;
}

// The status line and the progress bar share the top line; the count
// that ends the search takes the bar's place.
DialogTemplate RenameTable()
{
    DialogTemplate t;
    t.caption = u"Rename";
    t.style = DWORD(DS_SETFONT) | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 380;
    t.cy = 240;
    t.items = {
        {u"Static", kIdRenameStatus, u"Searching...", 7, 8, 100, 10, WS_CHILD | WS_VISIBLE, 0},
        {u"msctls_progress32", kIdRenameProgress, u"", 110, 7, 263, 11, WS_CHILD | WS_BORDER, 0},
        {u"SysTreeView32", kIdRenameTree, u"", 7, 22, 366, 191,
         WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
             TVS_CHECKBOXES | TVS_SHOWSELALWAYS,
         0},
        {u"Button", kIdRenameApply, u"Rename", 269, 219, 50, 14, kButton, 0},
        {u"Button", kIdRenameCancel, u"Cancel", 323, 219, 50, 14, kButton, 0},
    };
    return t;
}

DialogTemplate DeleteInfoTable()
{
    DialogTemplate t;
    t.caption = u"Infomation";
    t.style = DWORD(DS_SETFONT) | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 339;
    t.cy = 231;
    t.items = {
        {u"Static", kIdTDDeleteInfoMessage, u"", 8, 8, 323, 10, WS_CHILD | WS_VISIBLE, 0},
        {u"SysTreeView32", kIdTDDeleteInfoTree, u"", 7, 25, 325, 178,
         WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
             TVS_CHECKBOXES | TVS_SHOWSELALWAYS,
         0},
        {u"Button", kIdTDDeleteInfoListView, u"List View", 176, 210, 50, 14, kButton, 0},
        {u"Button", IDOK, u"OK", 229, 210, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
        {u"Button", IDCANCEL, u"Cancel", 282, 210, 50, 14, kButton, 0},
    };
    return t;
}

// The texts are filled in with the URLs and the prefix on opening.
DialogTemplate SvcUrlTable()
{
    constexpr DWORD kRadio = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON;
    DialogTemplate t;
    t.caption = u"Service URL Changed";
    t.style = DWORD(DS_SETFONT) | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 321;
    t.cy = 77;
    t.items = {
        {u"Button", kIdSvcUrlUseOnly, u"Only Use '$NEWURL$' as '$PREFIX$'", 14, 9, 293, 10, kRadio | WS_GROUP, 0},
        {u"Button", kIdSvcUrlMove, u"Rename '$OLDURL$' to '$NEWURL$'", 14, 23, 293, 10, kRadio, 0},
        {u"Button", kIdSvcUrlCopy, u"Copy '$OLDURL$' to '$NEWURL$'", 14, 37, 293, 10, kRadio, 0},
        {u"Button", IDOK, u"OK", 135, 56, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON | WS_GROUP, 0},
    };
    return t;
}

// Labels at the left, fields at the right; the file-service rows last.
DialogTemplate AddSvcTable()
{
    constexpr DWORD kLabel = WS_CHILD | WS_VISIBLE;
    constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
    DialogTemplate t;
    t.caption = u"Add Service Group";
    t.style = DWORD(DS_SETFONT) | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 292;
    t.cy = 130;
    t.items = {
        {u"Static", -1, u"* Service ID", 7, 9, 70, 8, kLabel, 0},
        {u"Edit", kIdAddSvcId, u"", 80, 7, 205, 14, kEdit, 0},
        {u"Static", -1, u"* Service Type", 7, 27, 70, 8, kLabel, 0},
        {u"ComboBox", kIdAddSvcType, u"", 80, 25, 205, 120, WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL,
         0},
        {u"Static", -1, u"* Service Url", 7, 45, 70, 8, kLabel, 0},
        {u"Edit", kIdAddSvcUrl, u"", 80, 43, 188, 14, kEdit, 0},
        {u"Button", kIdAddSvcBrowse, u"...", 270, 43, 15, 14, kButton, 0},
        {u"Static", kIdAddSvcExtLabel, u"File Extension", 7, 63, 70, 8, kLabel, 0},
        {u"Edit", kIdAddSvcExt, u"", 80, 61, 205, 14, kEdit, 0},
        {u"Static", kIdAddSvcExtHint, u"ex) css;xml;txt\t(use '*' for non-filtering)", 80, 78, 205, 8, kLabel, 0},
        {u"Button", kIdAddSvcSubdir, u"Include sub-directory", 80, 90, 120, 10,
         WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 0},
        {u"Button", IDOK, u"OK", 181, 109, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
        {u"Button", IDCANCEL, u"Cancel", 235, 109, 50, 14, kButton, 0},
    };
    return t;
}

// One row per field, a label at the left; OK and Cancel below the last.
DialogTemplate AddEntryTable(int kind)
{
    struct Row {
        const char16_t* label;
        int id;
    };
    static const std::vector<Row> rows[4] = {
        {{u"* Type", 1469}, {u"UpdateUrl", 1174}, {u"EngineUrl", 1176}, {u"EngineVersion", 1178}},
        {{u"* OS Type", 1836}, {u"UpdateURL", 1174}, {u"EngineUrl", 1176}, {u"EngineVersion", 1178}},
        {{u"* Device Type", 1836},
         {u"UpdateURL", 1174},
         {u"EngineUrl", 1176},
         {u"EngineVersion", 1178},
         {u"Description", 1268}},
        {{u"* Type", 1836}, {u"* File", 2017}, {u"TargetPath", 2018}, {u"Version", 2020}, {u"Description", 1268}},
    };
    static const char16_t* const captions[4] = {u"Add SystemType", u"Add Operation System", u"Add Device",
                                                u"Add Resource"};
    static const short heights[4] = {117, 116, 133, 118};
    constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
    DialogTemplate t;
    t.caption = captions[kind];
    t.style = DWORD(DS_SETFONT) | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 292;
    t.cy = heights[kind];
    short y = 7;
    for (const Row& row : rows[kind]) {
        t.items.push_back({u"Static", -1, row.label, 7, short(y + 2), 70, 8, WS_CHILD | WS_VISIBLE, 0});
        if (row.id == kTDAddEntryIds[kind].type) {
            // Systems and devices may be typed in; the others come from the list.
            const DWORD list = kind == 1 || kind == 2 ? CBS_DROPDOWN : CBS_DROPDOWNLIST;
            t.items.push_back({u"ComboBox", row.id, u"", 80, y, 205, 120,
                               WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | list, 0});
        } else {
            t.items.push_back({u"Edit", row.id, u"", 80, y, 205, 14, kEdit, 0});
        }
        y = short(y + 17);
    }
    if (kind == 3) {
        t.items.push_back({u"Button", kIdAddEntryFailpass, u"failpass", 7, short(t.cy - 19), 60, 10,
                           WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 0});
    }
    t.items.push_back({u"Button", IDOK, u"OK", 181, short(t.cy - 21), 50, 14,
                       WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0});
    t.items.push_back({u"Button", IDCANCEL, u"Cancel", 235, short(t.cy - 21), 50, 14, kButton, 0});
    return t;
}

DialogTemplate IconTable()
{
    DialogTemplate t;
    t.caption = u"Choose Icon";
    t.style = DWORD(DS_SETFONT) | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.fontName = u"MS Sans Serif";
    t.pointSize = 8;
    t.cx = 211;
    t.cy = 199;
    t.items = {
        {u"Static", -1, u"&File name:", 7, 7, 100, 8, WS_CHILD | WS_VISIBLE, 0},
        {u"Edit", kIdIconFileName, u"", 7, 17, 197, 12, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0},
        {u"Static", -1, u"&Current icon:", 7, 38, 100, 8, WS_CHILD | WS_VISIBLE, 0},
        {u"Button", kIdIconBrowse, u"&Browse...", 154, 33, 50, 14, kButton, 0},
        {u"ListBox", kIdIconList, u"", 7, 50, 197, 120,
         WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_HSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED |
             LBS_MULTICOLUMN | LBS_NOINTEGRALHEIGHT | LBS_DISABLENOSCROLL,
         0},
        {u"Button", IDOK, u"OK", 100, 178, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
        {u"Button", IDCANCEL, u"Cancel", 154, 178, 50, 14, kButton, 0},
    };
    return t;
}

}  // namespace

void RegisterTypedefResources()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const auto module = lummfc::GetApplicationModule();
        (void)lummfc::RegisterDialogTemplate(module, kIdTypedefDialog, EditorTable());
        (void)lummfc::RegisterDialogTemplate(module, kIdTDModulesPage, ModulesTable());
        (void)lummfc::RegisterDialogTemplate(module, kIdTDObjectsPage, ObjectsTable());
        (void)lummfc::RegisterDialogTemplate(module, kIdTDServicesPage, ServicesTable());
        (void)lummfc::RegisterDialogTemplate(module, kIdTDUpdatePage, UpdateTable());
        (void)lummfc::RegisterDialogTemplate(module, kIdShowJsonDialog, ShowJsonTable());
        (void)lummfc::RegisterDialogTemplate(module, kIdRenameDialog, RenameTable());
        (void)lummfc::RegisterDialogTemplate(module, kIdTDDeleteInfoDialog, DeleteInfoTable());
        (void)lummfc::RegisterDialogTemplate(module, kIdSvcUrlDialog, SvcUrlTable());
        (void)lummfc::RegisterDialogTemplate(module, kIdAddSvcDialog, AddSvcTable());
        (void)lummfc::RegisterDialogTemplate(module, kIdIconDialog, IconTable());
        for (int kind = 0; kind < 4; ++kind)
            (void)lummfc::RegisterDialogTemplate(module, UINT(kTDAddEntryIds[kind].dialog), AddEntryTable(kind));
    });
}

}  // namespace lumide
