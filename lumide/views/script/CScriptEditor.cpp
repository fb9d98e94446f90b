// CScriptEditor (CScriptEditor.h): the panel's window, its keys and
// notifications; the function list, the jump and the check are in
// ScriptFunctions.cpp.
#include "lumide/views/script/CScriptEditor.h"

#include "lumide/core/NoSite.h"
#include "lumide/resources/IdeResources.h"
#include "lumide/views/script/ScriptEditorHost.h"

#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lummfc/dialog/DataExchange.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lumuikit/image/CXTPImageManager.h"
#include "platform/window/WinUser.h"

// Hosts a view's code editor under a drop-down of script functions. The constructor registers the
// dialog template, and Create then builds the dialog, puts the editor into it and fits out the
// combo. Opening the drop-down rebuilds its list and choosing an entry jumps to it. Keys are
// offered to the host's accelerators first, then to the panel's own handling, the parent and
// finally the dialog base.
LUM_IMPLEMENT_DYNAMIC(CScriptEditor, CQDResizeDialog)

LUM_BEGIN_MESSAGE_MAP(CScriptEditor, CQDResizeDialog)
    LUM_ON_CONTROL(CBN_DROPDOWN, lumide::views::kFindFunctionComboId, OnFunctionDropDown)
    LUM_ON_CONTROL(CBN_SELENDOK, lumide::views::kFindFunctionComboId, OnFunctionChosen)
LUM_END_MESSAGE_MAP()

namespace {

using lumide::views::ScriptEditorHost;

// Dialog 4085, 57 x 58 units: the combo over the top, the hidden place of
// the editor below it.
void RegisterPanelTemplate()
{
    // The initialiser of a function's static runs once, so later panels do not register the
    // template again.
    static const bool registered = [] {
        DialogTemplate t;
        t.style = WS_CHILD | WS_CLIPCHILDREN;
        t.cx = 57;
        t.cy = 58;
        t.items = {
            DialogItemTemplate{u"Static", lumide::views::kScriptEditorPlaceId, u"Editor", 0, 14, 57, 44, 0, 0},
            DialogItemTemplate{WC_COMBOBOXEXW, lumide::views::kFindFunctionComboId, u"", 0, 0, 57, 260,
                               WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0},
        };
        return lummfc::RegisterDialogTemplate(nullptr, lumide::views::kScriptEditorDialogId, t);
    }();
    (void)registered;
}

// The high bit means the key is down; the low bit is only the toggle state and is masked out.
bool KeyHeld(int key) { return (::GetKeyState(key) & 0x8000) != 0; }

} // namespace

CScriptEditor::CScriptEditor(CWnd* pParentWnd) : CScriptEditor(pParentWnd, lumide::NoSite<ScriptEditorHost>()) {}

// The host is kept by reference, so it must outlive the panel.
CScriptEditor::CScriptEditor(CWnd* pParentWnd, lumide::views::ScriptEditorHost& host)
    : CQDResizeDialog(lumide::views::kScriptEditorDialogId, pParentWnd, xtpResizeNoSizeGrip | xtpResizeNoMinSize),
      m_host(host)
{
    lumide::RegisterIdeResources();
    RegisterPanelTemplate();
}

CScriptEditor::~CScriptEditor() = default;

BOOL CScriptEditor::Create(CTiFileItem* owner, CWnd* pParentWnd, CLumcodeedit* editor, LPCWSTR windowName,
                           DWORD style, UINT id)
{
    if (pParentWnd == nullptr || editor == nullptr)
        return FALSE;
    m_owner = owner;
    m_editor = editor;
    // Each failure clears m_editor, so that GetEditor does not hand out a control whose window was
    // not made.
    if (!CQDResizeDialog::Create(lumide::views::kScriptEditorDialogId, pParentWnd)) {
        m_editor = nullptr;
        return FALSE;
    }
    // The engine's error texts let the file item tell a script error.
    if (Cy_ErrorAgent* agent = m_host.GetScriptErrorAgent(); agent != nullptr && owner != nullptr)
        owner->SetErrorAgent(agent);

    // The editor takes the hidden marker's rectangle, converted from screen to client coordinates
    // because it becomes the panel's child. Without a marker it starts empty.
    RECT place{0, 0, 0, 0};
    if (CWnd* marker = GetDlgItem(lumide::views::kScriptEditorPlaceId)) {
        marker->GetWindowRect(&place);
        ScreenToClient(&place);
    }
    // The dialog already exists here, so a failed editor has to take it down again before
    // returning.
    if (!m_editor->Create(windowName, style, place, this, id)) {
        m_editor = nullptr;
        DestroyWindow();
        return FALSE;
    }
    m_editor->m_bHosted = TRUE;

    BOOL alpha = FALSE;
    if (HBITMAP strip = CXTPImageManagerIcon::LoadBitmapFromResource(lumide::views::kFunctionImagesId, &alpha)) {
        CBitmap bitmap;
        bitmap.Attach(strip);
        if (m_images.Create(16, 16, ILC_COLOR32, 2, 0))
            m_images.Add(&bitmap, static_cast<CBitmap*>(nullptr));
    }
    // Without the image strip the combo gets no image list and shows its entries as text only.
    m_combo.SetImageList(m_images.IsCreated() ? &m_images : nullptr);
    m_combo.ResetToNone();
    // The points are fractions of the panel's size: the combo is tied to the top edge and only
    // widens, while the editor grows both ways.
    SetResize(lumide::views::kFindFunctionComboId, CXTPResizePoint(0, 0), CXTPResizePoint(1, 0));
    SetResize(id, m_editor->GetSafeHwnd(), CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    return TRUE;
}

void CScriptEditor::DoDataExchange(CDataExchange* pDX)
{
    CQDResizeDialog::DoDataExchange(pDX);
    // Binds m_combo to the dialog's control; Create uses the combo right after the dialog is made,
    // so this must have run by then.
    DDX_Control(pDX, lumide::views::kFindFunctionComboId, m_combo);
}

BOOL CScriptEditor::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    return TRUE;
}

void CScriptEditor::OnFunctionDropDown() { RebuildFunctionList(); }

void CScriptEditor::OnFunctionChosen() { JumpToEntry(m_combo.GetCurSel()); }

// The view sees every notification first; only what it does not answer
// with 0 is the panel's own.
BOOL CScriptEditor::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (CWnd* parent = GetParent(); parent != nullptr && parent->SendMessage(WM_NOTIFY, wParam, lParam) == 0) {
        *pResult = 0;
        return TRUE;
    }
    return CQDResizeDialog::OnNotify(wParam, lParam, pResult);
}

BOOL CScriptEditor::PreTranslateMessage(MSG* pMsg)
{
    if (m_host.TranslateMainAccelerator(pMsg))
        return TRUE;
    const UINT message = pMsg->message;
    // This test must stay above the WM_SYSKEYDOWN branch below, which would otherwise return
    // first. Alt+Down is consumed even when the list is already open.
    if ((message == WM_KEYDOWN || message == WM_SYSKEYDOWN) && pMsg->wParam == VK_DOWN && KeyHeld(VK_MENU) &&
        !KeyHeld(VK_CONTROL) && !KeyHeld(VK_SHIFT)) {
        if (!m_combo.GetDroppedState()) {
            m_combo.SetFocus();
            // Dropping the list sends CBN_DROPDOWN, so the entries are rebuilt on this path too.
            m_combo.ShowDropDown(TRUE);
        }
        return TRUE;
    }
    if (message == WM_KEYUP || message == WM_SYSKEYUP || message == WM_SYSKEYDOWN) {
        m_host.ShowKeyboardCues(message == WM_SYSKEYDOWN);
        // FALSE lets the message go on to its window, but the parent and the dialog base do not
        // get to translate it.
        return FALSE;
    }
    // Ctrl+Tab and Ctrl+F6 step through the document windows: the dialog
    // handling below would hand them to the editor instead.
    if (message == WM_KEYDOWN && (pMsg->wParam == VK_TAB || pMsg->wParam == VK_F6) && KeyHeld(VK_CONTROL))
        return FALSE;
    if (CWnd* parent = GetParent(); parent != nullptr && parent->PreTranslateMessage(pMsg))
        return TRUE;
    return CQDResizeDialog::PreTranslateMessage(pMsg);
}
