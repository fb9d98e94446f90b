// CDlgPasteSpecial (FormViewClipboardDialog.h).
#include "lumide/formdesigner/view/FormViewClipboardDialog.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lumide/options/COptDesign.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <mutex>
#include <vector>

namespace FormViewClipboardDialogDetail {

// Shared by all seven check boxes. BS_AUTOCHECKBOX lets a box flip its own state on a click, so
// the dialog needs no click handlers and reads the states in OnOK.
constexpr DWORD kCheck = WS_VISIBLE | BS_AUTOCHECKBOX | WS_TABSTOP;

// The group of six boxes in two columns, "Option Save" below it at the
// left, OK and Cancel at the bottom right.
DialogTemplate PasteSpecialTable()
{
    DialogTemplate t;
    t.caption = u"Paste Special";
    t.style = DWORD(DS_SETFONT) | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 200;
    t.cy = 110;
    t.items.push_back({u"Button", kIdPasteOptionGroup, u"Option", 7, 7, 186, 64, WS_VISIBLE | BS_GROUPBOX, 0});
    // WS_GROUP here, on "Option Save" and on OK starts a new keyboard group each time, so the
    // arrow keys stay within the six option boxes.
    t.items.push_back({u"Button", kIdPasteNormal, u" Property (Normal)", 16, 21, 84, 10, kCheck | WS_GROUP, 0});
    t.items.push_back({u"Button", kIdPasteStyle, u" Property (Style)", 16, 37, 84, 10, kCheck, 0});
    t.items.push_back({u"Button", kIdPasteUser, u" User Property", 16, 53, 84, 10, kCheck, 0});
    t.items.push_back({u"Button", kIdPasteEvent, u" Event", 106, 21, 80, 10, kCheck, 0});
    t.items.push_back({u"Button", kIdPasteBindItem, u" Bind Item", 106, 37, 80, 10, kCheck, 0});
    t.items.push_back({u"Button", kIdPasteInitValue, u" Init Value", 106, 53, 80, 10, kCheck, 0});
    t.items.push_back({u"Button", kIdPasteOptionSave, u"Option Save", 9, 91, 70, 10, kCheck | WS_GROUP, 0});
    // In dialog units OK ends at 89 + 50 = 139 and Cancel at 143 + 50 = 193, in line with the
    // right edge of the group box (7 + 186).
    t.items.push_back({u"Button", IDOK, u"OK", 89, 89, 50, 14, WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0});
    t.items.push_back({u"Button", IDCANCEL, u"Cancel", 143, 89, 50, 14, WS_VISIBLE | BS_PUSHBUTTON | WS_TABSTOP, 0});
    return t;
}

// The record's values in the boxes' order.
int* RecordValue(lumide::formclipboard::PasteOptions& record, int index)
{
    // index must be 0 to 5; it is not tested. The order has to match DefaultValue and kBoxes,
    // since OnInitDialog and OnOK use one index for all three: 4 is bindItem, pasteoptionbinditem
    // and kIdPasteBindItem. A swap in one table would store a box under another option.
    int* values[] = {&record.normal, &record.style, &record.user, &record.event, &record.bindItem, &record.initValue};
    return values[index];
}

int32_t* DefaultValue(COptPasteSpecial& defaults, int index)
{
    int32_t* values[] = {&defaults.pasteoptionnormal,   &defaults.pasteoptionstyle,    &defaults.pasteoptionuser,
                         &defaults.pasteoptionevent,    &defaults.pasteoptionbinditem, &defaults.pasteoptioninitvalue};
    return values[index];
}

constexpr int kBoxes[] = {kIdPasteNormal, kIdPasteStyle, kIdPasteUser, kIdPasteEvent, kIdPasteBindItem, kIdPasteInitValue};

}  // namespace FormViewClipboardDialogDetail

void RegisterPasteSpecialDialog()
{
    static std::once_flag once;
    std::call_once(once, [] {
        (void)lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kIdPasteSpecialDialog,
                                             FormViewClipboardDialogDetail::PasteSpecialTable());
    });
}

CDlgPasteSpecial::CDlgPasteSpecial(lumide::formclipboard::PasteOptions* record, COptPasteSpecial& defaults,
                                   CWnd* pParent)
    : CDialog(kIdPasteSpecialDialog, pParent), m_pRecord(record), m_defaults(defaults)
{
    // Done here so that no caller has to register the template before showing the dialog.
    RegisterPasteSpecialDialog();
}

BOOL CDlgPasteSpecial::OnInitDialog()
{
    using namespace FormViewClipboardDialogDetail;
    (void)CDialog::OnInitDialog();
    HWND self = GetSafeHwnd();
    // The box is subclassed before its caption weight is set, because m_group has no window until
    // then. If that fails, the dialog goes on with the plain caption.
    if (HWND group = ::GetDlgItem(self, kIdPasteOptionGroup); group && m_group.SubclassWindow(group))
        (void)m_group.SetCaptionFontWeight(700);
    AlignButton(self, {::GetDlgItem(self, IDCANCEL), ::GetDlgItem(self, IDOK)}, 1);
    // A null record shows all six boxes cleared; any non-zero value shows as ticked.
    for (int i = 0; i < 6; ++i)
        CheckDlgButton(kBoxes[i], m_pRecord && *RecordValue(*m_pRecord, i) ? BST_CHECKED : BST_UNCHECKED);
    // Starts cleared each time, so changing the defaults is a fresh choice in every dialog.
    CheckDlgButton(kIdPasteOptionSave, BST_UNCHECKED);
    return TRUE;
}

void CDlgPasteSpecial::OnOK()
{
    using namespace FormViewClipboardDialogDetail;
    const bool save = IsDlgButtonChecked(kIdPasteOptionSave) == BST_CHECKED;
    for (int i = 0; i < 6; ++i) {
        // Stored values become exactly 0 or 1, whatever non-zero value was there before. The
        // record is written whether or not the defaults are.
        const int value = IsDlgButtonChecked(kBoxes[i]) == BST_CHECKED ? 1 : 0;
        if (m_pRecord)
            *RecordValue(*m_pRecord, i) = value;
        if (save)
            *DefaultValue(m_defaults, i) = value;
    }
    EndDialog(IDOK);
}
