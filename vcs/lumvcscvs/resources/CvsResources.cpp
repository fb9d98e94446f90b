// The CVS adaptor's resources as tables (CvsResources.h).
#include "resources/CvsResources.h"

#include "resources/CvsPictures.h"

#include "lummfc/frame/CToolBar.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/MenuTable.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/resource/StringTable.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMenu.h"

#include <iterator>

namespace lumcvs {

namespace {

// Keeps the adaptor's menus, tool bar, command strings and dialog layouts as tables and hands them
// to the framework under one module handle. The command ids tie the tables together: the fifteen
// commands of the tool bar also have a row in kMenu and in kStrings, so a change to one belongs in
// all three. The dialog functions build a fresh DialogTemplate when called, and
// RegisterCvsResources passes the results on, so it has to run before a menu or dialog is looked
// up by id.
constexpr DWORD kPush = WS_TABSTOP | BS_PUSHBUTTON | WS_VISIBLE;
// The base for every dialog here. It gives a fixed frame; a dialog that may be resized adds
// WS_THICKFRAME itself, which the password, rename and import dialogs do not.
constexpr DWORD kDialogStyle = DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;

// The first row is the popup's own title and the rows after it are its items. A separator has id 0
// and a null text, so code that walks the rows must not read the text without looking at the
// flags.
const MENUTABLEROW kMenu[] = {
    {MF_POPUP, 0, u"C&VS"},
    {0, ID_CVS_UPDATE, u"&Update"},
    {0, ID_CVS_COMMIT, u"&Commit"},
    {0, ID_CVS_ADD, u"&Add"},
    {0, ID_CVS_DIFF, u"&Diff"},
    {0, ID_CVS_REVERT, u"Re&vert"},
    {MF_SEPARATOR, 0, nullptr},
    {0, ID_CVS_EDIT, u"&Edit"},
    {0, ID_CVS_UNEDIT, u"U&nedit"},
    {0, ID_CVS_EDITORS, u"Edi&tors"},
    {MF_SEPARATOR, 0, nullptr},
    {0, ID_CVS_HISTORY, u"&History"},
    {0, ID_CVS_ANNOTATE, u"Ann&otate"},
    {MF_SEPARATOR, 0, nullptr},
    {0, ID_CVS_STATUS, u"Re&fresh status"},
    {MF_SEPARATOR, 0, nullptr},
    {0, ID_CVS_RENAME, u"R&ename"},
    {0, ID_CVS_REMOVE, u"&Remove"},
    {MF_SEPARATOR, 0, nullptr},
    {0, ID_CVS_IMPORT, u"&Import project"},
    {0, ID_CVS_CHECKOUT, u"Chec&kout"},
};

// A 0 is a separator and uses no picture: 20 entries less 5 zeros leave 15 buttons, as many as the
// icons of IDB_CVS_TOOLBAR. Adding or moving a button therefore concerns the picture strip too.
// Unedit stands before Edit here, the other way round than in the menu.
const UINT kToolBar[] = {ID_CVS_UPDATE, ID_CVS_COMMIT,   0,           ID_CVS_ADD,    ID_CVS_DIFF,
                         ID_CVS_REVERT, 0,               ID_CVS_UNEDIT, ID_CVS_EDIT, ID_CVS_EDITORS,
                         0,             ID_CVS_HISTORY,  ID_CVS_ANNOTATE, ID_CVS_STATUS, 0,
                         ID_CVS_RENAME, ID_CVS_REMOVE,   0,           ID_CVS_IMPORT, ID_CVS_CHECKOUT};

// Looked up by command id, so the order of the rows is free. The texts carry no ampersand, unlike
// the menu's, and may differ from them: ID_CVS_STATUS is "Status" here and "Refresh status" there.
const STRINGTABLEROW kStrings[] = {
    {ID_CVS_UPDATE, u"Update"},   {ID_CVS_COMMIT, u"Commit"},     {ID_CVS_ADD, u"Add"},
    {ID_CVS_DIFF, u"Diff"},       {ID_CVS_REVERT, u"Revert"},     {ID_CVS_EDIT, u"Edit"},
    {ID_CVS_UNEDIT, u"Unedit"},   {ID_CVS_EDITORS, u"Editors"},   {ID_CVS_HISTORY, u"History"},
    {ID_CVS_ANNOTATE, u"Annotate"}, {ID_CVS_STATUS, u"Status"},   {ID_CVS_RENAME, u"Rename"},
    {ID_CVS_REMOVE, u"Remove"},   {ID_CVS_IMPORT, u"Import"},     {ID_CVS_CHECKOUT, u"Checkout"},
};

// A one-field dialog of 201 x 70 units: group, edit, OK and Cancel.
DialogTemplate FieldTable(const char16_t* caption, int group, const char16_t* groupText, int edit, DWORD editStyle)
{
    // Shared by the password and rename dialogs, which differ in texts, ids and editStyle
    // (ES_PASSWORD or 0). The layout keeps a margin of 7 units: the group ends at 7 + 187 = 194
    // and Cancel at 144 + 50 = 194, which is 201 - 7. A longer caption or group text does not
    // widen anything.
    DialogTemplate t;
    t.caption = caption;
    t.style = kDialogStyle;
    t.cx = 201;
    t.cy = 70;
    t.items = {
        {WC_BUTTONW, group, groupText, 7, 7, 187, 36, BS_GROUPBOX | WS_VISIBLE},
        {WC_EDITW, edit, u"", 14, 20, 173, 14, WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | editStyle},
        {WC_BUTTONW, IDOK, u"OK", 90, 49, 50, 14, kPush | BS_DEFPUSHBUTTON},
        {WC_BUTTONW, IDCANCEL, u"Cancel", 144, 49, 50, 14, kPush},
    };
    return t;
}

DialogTemplate ExecuteTable()
{
    // Cancel is listed without WS_VISIBLE, so it exists under IDCANCEL but is not shown at first.
    // OK alone is centred: 185 + 25 = 210, half of the width of 420. The list ends at 7 + 296 =
    // 303, 6 units above the buttons.
    DialogTemplate t;
    t.caption = u"CVS - Execute command";
    t.style = kDialogStyle | WS_THICKFRAME;
    t.cx = 420;
    t.cy = 330;
    t.items = {
        {WC_LISTVIEWW, IDC_CVS_OUTPUT, u"", 7, 7, 406, 296,
         WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS},
        {WC_BUTTONW, IDOK, u"OK", 185, 309, 50, 14, kPush | BS_DEFPUSHBUTTON},
        {WC_BUTTONW, IDCANCEL, u"Cancel", 239, 309, 50, 14, WS_TABSTOP | BS_PUSHBUTTON},
    };
    return t;
}

// Statics get no WS_TABSTOP, so the Tab key passes over them.
constexpr DWORD kStatic = WS_VISIBLE;
// LVS_SHOWSELALWAYS keeps the selected rows marked while another control has the focus.
constexpr DWORD kListStyle = WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS;

DialogTemplate AddTable()
{
    // Everything ends 7 units from the right edge: 42 + 301, 7 + 336 and 293 + 50 all give 343 =
    // 350 - 7. IDC_CVS_SELECT_ALL is used by the commit dialog as well; that works because a
    // control id needs to be unique only within its own dialog.
    DialogTemplate t;
    t.caption = u"CVS - Add";
    t.style = kDialogStyle | WS_THICKFRAME;
    t.cx = 350;
    t.cy = 249;
    t.items = {
        {WC_STATICW, IDC_CVS_ADD_HEAD, u"Add to -", 7, 9, 32, 8, kStatic},
        {WC_STATICW, IDC_CVS_ADD_ROOT, u"Repository URL", 42, 9, 301, 8, kStatic},
        {WC_BUTTONW, IDC_CVS_ADD_GROUP, u"Files", 7, 22, 336, 198, BS_GROUPBOX | WS_VISIBLE},
        {WC_LISTVIEWW, IDC_CVS_ADD_LIST, u"", 14, 34, 322, 179, kListStyle},
        {WC_BUTTONW, IDC_CVS_SELECT_ALL, u"Select / deselect all", 7, 230, 100, 10,
         WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},
        {WC_BUTTONW, IDOK, u"OK", 239, 228, 50, 14, kPush | BS_DEFPUSHBUTTON},
        {WC_BUTTONW, IDCANCEL, u"Cancel", 293, 228, 50, 14, kPush},
    };
    return t;
}

DialogTemplate CommitTable()
{
    // Keep locks lacks WS_VISIBLE and so starts hidden, yet its place from 110 to 170 stays free,
    // with the count text beginning at 173. The count and the repository texts are only samples
    // for the dialog to replace. ES_WANTRETURN lets Enter start a new line in the comment; without
    // it Enter would press the default button OK and commit. The label with id -1 cannot be told
    // from others of that id, so it suits fixed text only.
    DialogTemplate t;
    t.caption = u"CVS - Commit";
    t.style = kDialogStyle | WS_THICKFRAME;
    t.cx = 350;
    t.cy = 331;
    t.items = {
        {WC_STATICW, -1, u"Commit to - ", 7, 9, 50, 8, kStatic},
        {WC_STATICW, IDC_CVS_COMMIT_ROOT, u"Repository URL", 58, 9, 285, 8, kStatic},
        {WC_BUTTONW, IDC_CVS_COMMIT_GROUP, u"Changes made :", 7, 22, 336, 186, BS_GROUPBOX | WS_VISIBLE},
        {WC_LISTVIEWW, IDC_CVS_COMMIT_LIST, u"", 14, 34, 322, 167, kListStyle},
        {WC_BUTTONW, IDC_CVS_SELECT_ALL, u"Select / deselect all", 7, 213, 100, 10,
         WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},
        {WC_BUTTONW, IDC_CVS_KEEP_LOCKS, u"Keep locks", 110, 213, 60, 10, WS_TABSTOP | BS_AUTOCHECKBOX},
        {WC_STATICW, IDC_CVS_COUNT, u"1 files selected, 1 files total", 173, 214, 170, 8, kStatic | SS_RIGHT},
        {WC_STATICW, IDC_CVS_COMMENT_LABEL, u"Comment", 7, 228, 50, 8, kStatic},
        {WC_EDITW, IDC_CVS_COMMENT, u"", 7, 239, 336, 64,
         WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL},
        {WC_BUTTONW, IDOK, u"OK", 239, 310, 50, 14, kPush | BS_DEFPUSHBUTTON},
        {WC_BUTTONW, IDCANCEL, u"Cancel", 293, 310, 50, 14, kPush},
    };
    return t;
}

// A popup of its own with one item. Its first row is the title, as in kMenu, so the item belongs
// to submenu 0 of the loaded menu.
const MENUTABLEROW kRootsMenu[] = {
    {MF_POPUP, 0, u"Roots"},
    {0, ID_CVS_REMOVE_ROOT, u"Remove"},
};

// The commands of this popup have ids apart from those of kMenu and no row in kStrings.
const MENUTABLEROW kHistoryMenu[] = {
    {MF_POPUP, 0, u"History"},
    {0, ID_CVS_GET_REVISION, u"&Get this revision"},
    {0, ID_CVS_SAVE_REVISION, u"&Save this revision as..."},
    {MF_SEPARATOR, 0, nullptr},
    {0, ID_CVS_DIFF_REVISIONS, u"&Diff (working or revisions)"},
};

// The list's place: the dialog puts its tree list there.
DialogTemplate HistoryTable()
{
    // IDC_CVS_HISTORY_LIST is a plain static that only marks the rectangle, 406 x 170 units at 7,
    // 19; moving it here moves the list. The comment field is ES_READONLY, so its text can be
    // selected and copied but not typed over. The button "Close" is IDOK, and IDCANCEL is present
    // without WS_VISIBLE.
    DialogTemplate t;
    t.caption = u"CVS - History";
    t.style = kDialogStyle | WS_THICKFRAME;
    t.cx = 420;
    t.cy = 281;
    t.items = {
        {WC_STATICW, IDC_CVS_HISTORY_HEAD, u"", 7, 7, 406, 8, kStatic},
        {WC_STATICW, IDC_CVS_HISTORY_LIST, u"", 7, 19, 406, 170, kStatic},
        {WC_STATICW, IDC_CVS_HISTORY_COMMENT_LABEL, u"Comment", 7, 194, 60, 8, kStatic},
        {WC_EDITW, IDC_CVS_HISTORY_COMMENT, u"", 7, 205, 406, 50,
         WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY},
        {WC_BUTTONW, IDOK, u"Close", 185, 260, 50, 14, kPush | BS_DEFPUSHBUTTON},
        {WC_BUTTONW, IDCANCEL, u"Cancel", 239, 260, 50, 14, WS_TABSTOP | BS_PUSHBUTTON},
    };
    return t;
}

DialogTemplate ImportTable()
{
    // ES_AUTOHSCROLL lets a text grow past the width of its field; without it typing would stop at
    // the edge.
    constexpr DWORD kEdit = WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    // For a drop-down combo box the height in the template covers the opened list too, hence 120
    // units for a control that looks one line high when closed.
    constexpr DWORD kDropDown = WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
    // ES_NUMBER on the port stops typed letters, but pasted text can still hold them, so the value
    // needs a check when read. The module list has CBS_SORT and the protocol list has not: in the
    // sorted one an item's index need not be the order of adding. The module labels and group have
    // ids of their own, so the dialog can reach them, while the labels with -1 are fixed. The
    // roots list allows one selected row only.
    DialogTemplate t;
    t.caption = u"CVS - Import";
    t.style = kDialogStyle;
    t.cx = 253;
    t.cy = 295;
    t.items = {
        {WC_BUTTONW, IDC_CVS_SETTINGS_GROUP, u"Settings", 7, 7, 239, 188, BS_GROUPBOX | WS_VISIBLE},
        {WC_LISTVIEWW, IDC_CVS_ROOTS, u"", 14, 19, 225, 60, kListStyle | LVS_SINGLESEL},
        {WC_STATICW, IDC_CVS_RULE, u"", 14, 85, 225, 1, kStatic | SS_ETCHEDHORZ},
        {WC_STATICW, -1, u"Protocol:", 14, 94, 80, 8, kStatic},
        {WC_COMBOBOXW, IDC_CVS_PROTOCOL, u"", 98, 92, 141, 120, kDropDown},
        {WC_STATICW, -1, u"Protocol parameters:", 14, 112, 80, 8, kStatic},
        {WC_EDITW, IDC_CVS_PARAMETERS, u"", 98, 110, 141, 12, kEdit},
        {WC_STATICW, -1, u"User name:", 14, 129, 80, 8, kStatic},
        {WC_EDITW, IDC_CVS_USER, u"", 98, 127, 141, 12, kEdit},
        {WC_STATICW, -1, u"Server:", 14, 146, 80, 8, kStatic},
        {WC_EDITW, IDC_CVS_SERVER, u"", 98, 144, 141, 12, kEdit},
        {WC_STATICW, -1, u"Port:", 14, 163, 80, 8, kStatic},
        {WC_EDITW, IDC_CVS_PORT, u"", 98, 161, 50, 12, kEdit | ES_NUMBER},
        {WC_STATICW, -1, u"Repository folder:", 14, 180, 80, 8, kStatic},
        {WC_EDITW, IDC_CVS_REPOSITORY, u"", 98, 178, 141, 12, kEdit},
        {WC_BUTTONW, IDC_CVS_MODULE_GROUP, u"Module", 7, 201, 239, 67, BS_GROUPBOX | WS_VISIBLE},
        {WC_STATICW, IDC_CVS_MODULE_LABEL, u"Module name:", 14, 216, 80, 8, kStatic},
        {WC_EDITW, IDC_CVS_MODULE, u"", 98, 214, 141, 12, kEdit},
        {WC_STATICW, IDC_CVS_MODULES_LABEL, u"Modules on CVS:", 14, 233, 80, 8, kStatic},
        {WC_COMBOBOXW, IDC_CVS_MODULES, u"", 98, 231, 141, 120, kDropDown | CBS_SORT},
        {WC_BUTTONW, IDC_CVS_FETCH, u"Fetch list", 189, 248, 50, 14, kPush},
        {WC_BUTTONW, IDOK, u"OK", 139, 274, 50, 14, kPush | BS_DEFPUSHBUTTON},
        {WC_BUTTONW, IDCANCEL, u"Cancel", 196, 274, 50, 14, kPush},
    };
    return t;
}

DialogTemplate CheckoutTable()
{
    // The same edit style as in ImportTable, local to each function.
    constexpr DWORD kEdit = WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    constexpr DWORD kTree = WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT |
                            TVS_SHOWSELALWAYS;
    // The OK button sends IDC_CVS_CO_OK and not IDOK, so a click does not reach the stock IDOK
    // handling and the dialog has to handle this id itself. Some ids equal those of other dialogs
    // (5027 is a module label here and in the import dialog), so look a control up through its own
    // dialog window. The pair of buttons is centred: it runs from 155 to 267, with the middle at
    // 211, half of 422.
    DialogTemplate t;
    t.caption = u"CVS - Checkout";
    t.style = kDialogStyle | WS_THICKFRAME;
    t.cx = 422;
    t.cy = 333;
    t.items = {
        {WC_BUTTONW, IDC_CVS_CO_ROOTS_GROUP, u"Reporsitory", 7, 7, 408, 192, BS_GROUPBOX | WS_VISIBLE},
        {WC_STATICW, -1, u"CVSROOT ", 14, 21, 40, 8, kStatic},
        {WC_COMBOBOXW, IDC_CVS_CO_ROOT, u"", 56, 19, 330, 120,
         WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST},
        {WC_BUTTONW, IDC_CVS_CO_CONNECT, u"...", 390, 18, 18, 14, kPush},
        {WC_TREEVIEWW, IDC_CVS_CO_TREE, u"", 14, 38, 195, 154, kTree},
        {WC_LISTVIEWW, IDC_CVS_CO_FILES, u"", 213, 38, 195, 154, kListStyle | LVS_SINGLESEL},
        {WC_BUTTONW, IDC_CVS_CO_TARGET_GROUP, u"Target", 7, 204, 408, 100, BS_GROUPBOX | WS_VISIBLE},
        {WC_STATICW, IDC_CVS_CO_MODULE_LABEL, u"Checkout Module", 14, 220, 70, 8, kStatic},
        {WC_EDITW, IDC_CVS_CO_MODULE, u"", 88, 218, 320, 12, kEdit},
        {WC_BUTTONW, IDC_CVS_CO_FULL_PATH, u"Use full path", 88, 236, 100, 10,
         WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},
        {WC_STATICW, IDC_CVS_CO_FOLDER_LABEL, u"Working Directory", 14, 254, 70, 8, kStatic},
        {WC_EDITW, IDC_CVS_CO_FOLDER, u"", 88, 252, 298, 12, kEdit},
        {WC_BUTTONW, IDC_CVS_CO_BROWSE, u"...", 390, 251, 18, 14, kPush},
        {WC_BUTTONW, IDC_CVS_CO_OK, u"OK", 155, 312, 50, 14, kPush | BS_DEFPUSHBUTTON},
        {WC_BUTTONW, IDCANCEL, u"Cancel", 217, 312, 50, 14, kPush},
    };
    return t;
}

DialogTemplate EditorsTable()
{
    // The same frame and button places as in ExecuteTable; the title line takes the room above, so
    // the list starts at 20 and still ends at 303. The title is empty until the dialog sets it.
    DialogTemplate t;
    t.caption = u"CVS - Editors";
    t.style = kDialogStyle | WS_THICKFRAME;
    t.cx = 420;
    t.cy = 330;
    t.items = {
        {WC_STATICW, IDC_CVS_EDITORS_TITLE, u"", 7, 7, 406, 8, kStatic},
        {WC_LISTVIEWW, IDC_CVS_EDITORS_LIST, u"", 7, 20, 406, 283, kListStyle},
        {WC_BUTTONW, IDOK, u"Close", 185, 309, 50, 14, kPush | BS_DEFPUSHBUTTON},
        {WC_BUTTONW, IDCANCEL, u"Cancel", 239, 309, 50, 14, WS_TABSTOP | BS_PUSHBUTTON},
    };
    return t;
}

}  // namespace

// Dialog, menu and picture ids are looked up by type and number, and control ids are a separate
// set: 5003 is both the password dialog and a field of the import dialog without a clash. A table
// added above has no effect until it is registered here.
void RegisterCvsResources(HINSTANCE module)
{
    lummfc::RegisterMenuTable(module, int(IDR_CVS_MENU), kMenu, int(std::size(kMenu)));
    // The count is that of the entries, separators included: 20.
    lummfc::RegisterResource(module, RT_TOOLBAR, MAKEINTRESOURCEW(IDR_CVS_TOOLBAR), kToolBar, std::size(kToolBar));
    lummfc::RegisterStringTable(module, kStrings, int(std::size(kStrings)));
    lummfc::RegisterDialogTemplate(module, IDD_CVS_PASSWORD,
                                   FieldTable(u"CVS - Password", IDC_CVS_PASSWORD_GROUP, u"Password",
                                              IDC_CVS_PASSWORD, ES_PASSWORD));
    lummfc::RegisterDialogTemplate(module, IDD_CVS_RENAME,
                                   FieldTable(u"CVS - Rename", IDC_CVS_RENAME_GROUP, u"New name",
                                              IDC_CVS_NEW_NAME, 0));
    lummfc::RegisterDialogTemplate(module, IDD_CVS_EXECUTE, ExecuteTable());
    lummfc::RegisterDialogTemplate(module, IDD_CVS_ADD, AddTable());
    lummfc::RegisterDialogTemplate(module, IDD_CVS_COMMIT, CommitTable());
    lummfc::RegisterDialogTemplate(module, IDD_CVS_IMPORT, ImportTable());
    lummfc::RegisterDialogTemplate(module, IDD_CVS_EDITORS, EditorsTable());
    lummfc::RegisterDialogTemplate(module, IDD_CVS_CHECKOUT, CheckoutTable());
    lummfc::RegisterMenuTable(module, int(IDR_CVS_ROOTS_MENU), kRootsMenu, int(std::size(kRootsMenu)));
    lummfc::RegisterDialogTemplate(module, IDD_CVS_HISTORY, HistoryTable());
    lummfc::RegisterMenuTable(module, int(IDR_CVS_HISTORY_MENU), kHistoryMenu, int(std::size(kHistoryMenu)));
    // "PNG" is a resource type given by name, not one of the RT_ types, so the code that loads the
    // pictures must ask for the same name and id.
    lummfc::RegisterResource(module, u"PNG", MAKEINTRESOURCEW(IDB_CVS_STATUS), kStatusIconsPng, kStatusIconsPngSize);
    lummfc::RegisterResource(module, u"PNG", MAKEINTRESOURCEW(IDB_CVS_TOOLBAR), kToolBarIconsPng,
                             kToolBarIconsPngSize);
}

}  // namespace lumcvs
