// The history dialogs' templates (HistoryResources.h).
#include "dialogs/history/HistoryResources.h"

#include "lummfc/resource/DialogTemplate.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

namespace lumvss {

namespace {

constexpr DWORD kDialogStyle = DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kPush = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kDefault = WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;
constexpr DWORD kLabel = WS_VISIBLE;
constexpr DWORD kEdit = WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kCheck = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;

DialogTemplate OptionTable()
{
    DialogTemplate t;
    t.caption = u"History Options";
    t.style = kDialogStyle;
    t.cx = 155;
    t.cy = 148;
    t.items = {
        {WC_BUTTONW, kIdcLabelsGroup, u"Labels", 7, 5, 141, 40, WS_VISIBLE | BS_GROUPBOX},
        {WC_BUTTONW, kIdcIncludeLabels, u"Include Labels:", 14, 17, 120, 10, kCheck},
        {WC_BUTTONW, kIdcLabelsOnly, u"Labels Only", 14, 30, 120, 10, kCheck},
        {WC_BUTTONW, -1, u"Date (yyyy/mm/dd)", 7, 49, 141, 46, WS_VISIBLE | BS_GROUPBOX},
        {WC_STATICW, kIdcFromLabel, u"From:", 14, 63, 24, 8, kLabel},
        {WC_EDITW, kIdcFromDate, u"", 40, 61, 101, 12, kEdit},
        {WC_STATICW, kIdcToLabel, u"To:", 14, 79, 24, 8, kLabel},
        {WC_EDITW, kIdcToDate, u"", 40, 77, 101, 12, kEdit},
        {WC_STATICW, kIdcUserLabel, u"User:", 14, 106, 24, 8, kLabel},
        {WC_EDITW, kIdcUser, u"", 40, 104, 101, 12, kEdit},
        {WC_BUTTONW, IDOK, u"OK", 44, 127, 50, 14, kDefault},
        {WC_BUTTONW, IDCANCEL, u"Cancel", 98, 127, 50, 14, kPush},
    };
    return t;
}

DialogTemplate HistoryTable()
{
    DialogTemplate t;
    t.caption = u"Show History";
    t.style = kDialogStyle;
    t.cx = 344;
    t.cy = 188;
    t.items = {
        {WC_STATICW, kIdcHistoryCount, u"", 7, 7, 270, 8, kLabel},
        {WC_LISTVIEWW, kIdcHistoryList, u"", 7, 19, 270, 162,
         WS_VISIBLE | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS},
        {WC_BUTTONW, IDOK, u"Close", 287, 19, 50, 14, kDefault},
        {WC_BUTTONW, kIdcHistoryGet, u"Get", 287, 37, 50, 14, kPush},
        {WC_BUTTONW, kIdcHistoryDetails, u"Details", 287, 55, 50, 14, kPush},
        {WC_BUTTONW, kIdcHistoryCheckOut, u"Check Out", 287, 73, 50, 14, kPush},
        {WC_BUTTONW, kIdcHistoryDiff, u"Diff", 287, 91, 50, 14, kPush},
        {WC_BUTTONW, kIdcHistoryView, u"View", 287, 109, 50, 14, kPush},
    };
    return t;
}

DialogTemplate DetailTable()
{
    DialogTemplate t;
    t.caption = u"History Details";
    t.style = kDialogStyle;
    t.cx = 285;
    t.cy = 262;
    const struct {
        int labelId;
        const char16_t* label;
        int editId;
    } rows[] = {{3021, u"File :", kIdcDetailFile},          {3022, u"Version :", kIdcDetailVersion},
                {3025, u"Date :", kIdcDetailDate},          {3015, u"User :", kIdcDetailUser},
                {3026, u"Label :", kIdcDetailLabel},        {3033, u"Items :", kIdcDetailAction},
                {3031, u"Comment", kIdcDetailComment},      {3027, u"LabelComment", kIdcDetailLabelComment}};
    short y = 9;
    for (const auto& row : rows) {
        t.items.push_back({WC_STATICW, row.labelId, row.label, 7, short(y + 2), 62, 8, kLabel});
        t.items.push_back({WC_EDITW, row.editId, u"", 72, y, 206, 12, kEdit | ES_READONLY});
        y = short(y + 27);
    }
    t.items.push_back({WC_BUTTONW, IDOK, u"OK", 117, 241, 50, 14, kDefault});
    return t;
}

DialogTemplate ViewTable()
{
    DialogTemplate t;
    t.caption = u"View";
    t.style = kDialogStyle;
    t.cx = 438;
    t.cy = 218;
    t.items = {
        {WC_EDITW, kIdcViewText, u"", 7, 7, 424, 185,
         WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | ES_MULTILINE | ES_AUTOVSCROLL |
             ES_AUTOHSCROLL},
        {WC_BUTTONW, IDOK, u"OK", 194, 197, 50, 14, kDefault},
    };
    return t;
}

}  // namespace

void RegisterHistoryDialogs(HINSTANCE module)
{
    lummfc::RegisterDialogTemplate(module, kHistoryOptionDialogId, OptionTable());
    lummfc::RegisterDialogTemplate(module, kHistoryDialogId, HistoryTable());
    lummfc::RegisterDialogTemplate(module, kHistoryDetailDialogId, DetailTable());
    lummfc::RegisterDialogTemplate(module, kViewDialogId, ViewTable());
}

}  // namespace lumvss
