// The library's dialog tables (TiDialogs.h).
#include "lumdesignkit/resources/TiDialogs.h"

#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/MenuTable.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMenu.h"

#include <iterator>

#include <mutex>

namespace {

// Builds the library's dialogs as tables in code and registers them, with the zoom menu, under
// their resource ids. Each function fills one DialogTemplate by value with caption, font, frame
// style, size and items, and RegisterTiDialogs hands them to the application module once per
// process. Item rows give class, id, text, x, y, width, height and style, the places in dialog
// units. The shared push-button style leaves out WS_VISIBLE, so a button row that does not add it
// starts hidden.
constexpr DWORD kPush = WS_TABSTOP | BS_PUSHBUTTON;

// The message box: the panel, the text and the three buttons (the first,
// right-most, shown; the others shown by the button set), and the list
// of the list variant at no size. The caption is replaced when it opens.
DialogTemplate MessageBoxTable()
{
    DialogTemplate t;
    t.caption = u"Message";
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.style = DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    t.cx = 186;
    t.cy = 74;
    // The buttons stand 55 units apart at 19, 74 and 129, and the last ends at 179, which keeps
    // the 7-unit margin of the 186-unit width. As the first button is the right-most, showing one
    // or two more extends the row to the left.
    t.items = {
        {WC_STATICW, IDC_TI_MSGBOX_ICON, u"", 7, 7, 172, 38, WS_VISIBLE},
        {WC_STATICW, IDC_TI_MSGBOX_TEXT, u"", 14, 18, 158, 16, WS_VISIBLE | SS_NOPREFIX},
        {WC_BUTTONW, IDC_TI_MSGBOX_BTN3, u"", 19, 53, 50, 14, kPush},
        {WC_BUTTONW, IDC_TI_MSGBOX_BTN2, u"", 74, 53, 50, 14, kPush},
        {WC_BUTTONW, IDC_TI_MSGBOX_BTN1, u"", 129, 53, 50, 14, kPush | WS_VISIBLE},
        {WC_LISTVIEWW, IDC_TI_MSGBOX_LIST, u"", 0, 0, 0, 0,
         WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_LIST | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_AUTOARRANGE |
             LVS_ALIGNLEFT},
    };
    return t;
}

// The plug-in control chooser: the list of controls over Insert and Cancel.
DialogTemplate ChooseOcxTable()
{
    DialogTemplate t;
    t.caption = u"Choose a Plugin Control";
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.style = DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME |
              WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    t.cx = 342;
    t.cy = 225;
    // List and Cancel both end at 335, 7 units inside the width of 342. Insert has its own id
    // rather than IDOK, so a handler has to be bound to that id.
    t.items = {
        {WC_LISTVIEWW, IDC_TI_OCX_LIST, u"", 7, 7, 328, 195,
         WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SORTASCENDING | LVS_SHOWSELALWAYS},
        {WC_BUTTONW, IDC_TI_OCX_INSERT, u"&Insert", 231, 204, 50, 14, kPush | WS_VISIBLE},
        {WC_BUTTONW, IDCANCEL, u"&Cancel", 285, 204, 50, 14, kPush | WS_VISIBLE},
    };
    return t;
}

// The text value editor: one edit over OK (the default) and Cancel.
DialogTemplate EditStringTable()
{
    DialogTemplate t;
    t.caption = u"Edit Expression Value";
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.style = DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    t.cx = 222;
    t.cy = 46;
    // ES_WANTRETURN makes Enter start a new line in the edit instead of pressing the default OK
    // button, although the field is only 14 units high. OK has its own id here, while Cancel uses
    // the standard one.
    t.items = {
        {WC_EDITW, IDC_TI_EDIT_STRING_VALUE, u"", 7, 7, 208, 14,
         WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOHSCROLL},
        {WC_BUTTONW, IDC_TI_EDIT_STRING_OK, u"OK", 111, 25, 50, 14, WS_TABSTOP | BS_DEFPUSHBUTTON | WS_VISIBLE},
        {WC_BUTTONW, IDCANCEL, u"Cancel", 165, 25, 50, 14, kPush | WS_VISIBLE},
    };
    return t;
}

// The collection editors: (template id, list, grid, bar, combo, Add,
// Delete, OK, Cancel) places in dialog units; the combo is hidden in 3025.
struct CollectionPlaces {
    short cx, cy;
    // Each array holds x, y, width and height in that order. The tables below are filled by
    // position, so reordering these fields would silently move controls.
    short list[4], grid[4], bar[4], combo[4], add[4], del[4], ok[4], cancel[4];
    bool combo_visible;
};

// Both collection dialogs come from this one builder, so a control has the same id in either and
// code that looks it up by id can serve both. Only places and the combo's visibility differ.
DialogTemplate CollectionTable(const CollectionPlaces& p)
{
    DialogTemplate t;
    t.caption = u"Edit Items";
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.style = DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    t.cx = p.cx;
    t.cy = p.cy;
    const DWORD flat = kPush | BS_FLAT | WS_VISIBLE;
    // The grid and split rows have style 0, so these labels never show by themselves; they carry
    // an id and a rectangle. The combo is listed even when hidden, so its id exists in both
    // dialogs.
    t.items = {
        {WC_LISTVIEWW, IDC_TI_ITEMS_LIST, u"", p.list[0], p.list[1], p.list[2], p.list[3],
         WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_EDITLABELS},
        {WC_STATICW, IDC_TI_ITEMS_GRID, u"", p.grid[0], p.grid[1], p.grid[2], p.grid[3], 0},
        {WC_STATICW, IDC_TI_ITEMS_SPLIT, u"Split", p.bar[0], p.bar[1], p.bar[2], p.bar[3], 0},
        {WC_COMBOBOXW, IDC_TI_ITEMS_PSEUDO, u"", p.combo[0], p.combo[1], p.combo[2], p.combo[3],
         WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_SORT | (p.combo_visible ? DWORD(WS_VISIBLE) : DWORD(0))},
        {WC_BUTTONW, IDC_TI_ITEMS_ADD, u"", p.add[0], p.add[1], p.add[2], p.add[3], flat},
        {WC_BUTTONW, IDC_TI_ITEMS_DELETE, u"", p.del[0], p.del[1], p.del[2], p.del[3], flat},
        {WC_BUTTONW, IDC_TI_ITEMS_OK, u"OK", p.ok[0], p.ok[1], p.ok[2], p.ok[3], kPush | WS_VISIBLE},
        {WC_BUTTONW, IDCANCEL, u"Cancel", p.cancel[0], p.cancel[1], p.cancel[2], p.cancel[3], kPush | WS_VISIBLE},
    };
    return t;
}

// The combo sits at y 7 above the grid, which therefore starts at y 19, and both end at x 367.
// List and grid meet at x 169, and the 8-unit bar from 166 to 174 lies across that border.
constexpr CollectionPlaces kEditChart{374, 293, {7, 7, 162, 262}, {169, 19, 198, 250}, {166, 7, 8, 262},
                                      {170, 7, 197, 30}, {135, 272, 16, 14}, {153, 272, 16, 14},
                                      {264, 272, 50, 14}, {317, 272, 50, 14}, true};
// With no combo above it, the grid starts at y 7 beside the list. The combo's place is all zeros,
// so turning its visibility on would also need a real rectangle here.
constexpr CollectionPlaces kEditItems{242, 155, {7, 7, 96, 126}, {105, 7, 130, 126}, {100, 0, 8, 92},
                                      {0, 0, 0, 0}, {73, 134, 14, 14}, {89, 134, 14, 14},
                                      {133, 134, 50, 14}, {185, 134, 50, 14}, false};

// The custom zoom value: the range label over the digits-only field and
// its "%", OK and Cancel below (lined up when the dialog opens).
DialogTemplate ZoomCustomTable()
{
    DialogTemplate t;
    t.caption = u"Zoom In/Out";
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    // No WS_THICKFRAME here, unlike the other captioned dialogs, so the user cannot resize this
    // one.
    t.style = DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.cx = 150;
    t.cy = 62;
    // ES_NUMBER refuses typed signs and decimal points, and the percent sign is a label of its
    // own, so the field's text is meant to be the bare number. Unlike the text editor, OK uses the
    // standard IDOK.
    t.items = {
        {WC_STATICW, IDC_TI_ZOOM_LABEL, u"Magnification :", 7, 7, 136, 8, WS_VISIBLE},
        {WC_EDITW, IDC_TI_ZOOM_VALUE, u"", 7, 19, 60, 14,
         WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_NUMBER | ES_RIGHT | ES_AUTOHSCROLL},
        {WC_STATICW, IDC_TI_ZOOM_PERCENT, u"%", 70, 22, 10, 8, WS_VISIBLE},
        {WC_BUTTONW, IDOK, u"OK", 38, 41, 50, 14, WS_TABSTOP | BS_DEFPUSHBUTTON | WS_VISIBLE},
        {WC_BUTTONW, IDCANCEL, u"Cancel", 93, 41, 50, 14, kPush | WS_VISIBLE},
    };
    return t;
}

// The image preview: the view's area (a hidden label), the zoom button and
// the zoom slider; the view dialog itself is empty.
DialogTemplate ImagePreviewTable()
{
    DialogTemplate t;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    // WS_CHILD with DS_CONTROL makes this a panel inside another window: it has no caption or
    // frame, and its controls join the parent's tab order.
    t.style = DS_SETFONT | DS_CONTROL | WS_CHILD | WS_CLIPCHILDREN;
    t.cx = 176;
    t.cy = 41;
    // The area label has style 0 and only marks a 175 by 25 rectangle. The button ends at 67 and
    // the slider runs from 69 to 175, level with the area's right edge.
    t.items = {
        {WC_STATICW, IDC_TI_PREVIEW_AREA, u"Image Preview", 0, 0, 175, 25, 0},
        {WC_BUTTONW, IDC_TI_PREVIEW_ZOOM, u"zoom", 17, 28, 50, 12, kPush | WS_VISIBLE},
        {WC_SCROLLBARW, IDC_TI_PREVIEW_SLIDER, u"", 69, 29, 106, 11, WS_VISIBLE | SBS_HORZ},
    };
    return t;
}

DialogTemplate ImagePreviewViewTable()
{
    DialogTemplate t;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    // The same child style as the preview panel, so this too needs a parent window.
    t.style = DS_SETFONT | DS_CONTROL | WS_CHILD | WS_CLIPCHILDREN;
    t.cx = 295;
    t.cy = 202;
    return t;
}

// The zoom button's menu: fixed steps and the custom value.
const MENUTABLEROW kZoomMenu[] = {
    {MF_POPUP, 0, u"_ZOOM_"},
    {0, ID_TI_ZOOM_400, u"400%"},
    {0, ID_TI_ZOOM_300, u"300%"},
    {0, ID_TI_ZOOM_200, u"200%"},
    {0, ID_TI_ZOOM_150, u"150%"},
    {0, ID_TI_ZOOM_100, u"100%"},
    {0, ID_TI_ZOOM_75, u"75%"},
    {0, ID_TI_ZOOM_50, u"50%"},
    {0, ID_TI_ZOOM_CUSTOM, u"Custom.."},
};

}  // namespace

namespace lumdesignkit {

// Has to run before any of these dialogs or the zoom menu is opened by id. Repeated calls do
// nothing.
void RegisterTiDialogs()
{
    static std::once_flag once;
    // Callers on other threads wait here until the first has finished, so none returns with the
    // tables half registered. If a registration throws, the flag stays unset and the next call
    // starts again from the first table.
    std::call_once(once, [] {
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), IDD_TI_MESSAGEBOX, MessageBoxTable());
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), IDD_TI_CHOOSE_OCX, ChooseOcxTable());
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), IDD_TI_EDIT_STRING, EditStringTable());
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), IDD_TI_EDIT_CHART, CollectionTable(kEditChart));
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), IDD_TI_EDIT_ITEMS, CollectionTable(kEditItems));
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), IDD_TI_ZOOM_CUSTOM, ZoomCustomTable());
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), IDD_TI_IMAGE_PREVIEW, ImagePreviewTable());
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), IDD_TI_IMAGE_PREVIEW_VIEW,
                                       ImagePreviewViewTable());
        // The count is taken from the array and includes the popup heading, nine rows in all, so a
        // new zoom step needs only its row in the table.
        lummfc::RegisterMenuTable(lummfc::GetApplicationModule(), IDR_TI_ZOOM_MENU, kZoomMenu,
                                  int(std::size(kZoomMenu)));
    });
}

}  // namespace lumdesignkit
