// The hot-key row and its panel: typed hot keys take the engine's one
// spelling (values/TiPropChoiceText); the panel under the row checks the
// modifiers on the left and lists the keys on the right, writes the value
// at every choice and commits it when it closes.
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"

#include "lumdesignkit/propgrid/values/TiPropChoiceText.h"
#include "lumdesignmodel/util/TiNames.h"

#include "lumcore/PlatformLib/Style/Cy_HotKey.h"
#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"
#include "lummfc/window/AfxWin.h"
#include "lummfc/window/CPaintDC.h"
#include "lummfc/window/WndMsgMap.h"
#include "lumuikit/misc/CXTPMouseMonitor.h"
#include "lumuikit/misc/WorkArea.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceButton.h"
#include "lumuikit/propgrid/CXTPPropertyGridView.h"
#include "platform/window/WinUser.h"

#include <algorithm>

// Edits a hot key as two halves, the joined modifiers and one key, which the panel splits from the
// start text and composes again after each choice. The two lists are children of the panel: each
// puts its half into the panel and then calls the panel's SetValue, which writes to a grid row or
// to a combo box, whichever opened it. Closing runs through destroy(), and for a row the commit
// comes last, through the row's SetValue without arguments. Windows created for a row delete
// themselves when their window is destroyed, so the order of steps around closing matters.
LUM_IMPLEMENT_DYNAMIC(CTiPropGridItemHotKey, CTiPropGridItem)
LUM_IMPLEMENT_DYNAMIC(CTiPropGridInplaceCheckComboHK, CTiPropGridInplaceCheckCombo)
LUM_IMPLEMENT_DYNAMIC(CInplaceListBoxHK, CListBox)
LUM_IMPLEMENT_DYNAMIC(CTiPropGridInplacePanelHK, CWnd)

LUM_BEGIN_MESSAGE_MAP(CTiPropGridInplacePanelHK, CWnd)
    LUM_ON_WM_KILLFOCUS()
    LUM_ON_WM_CANCELMODE()
    LUM_ON_WM_PAINT()
LUM_END_MESSAGE_MAP()

namespace {

// Least distance from the row's left edge, used when the divider stands further left than this.
constexpr int kPanelIndent = 14;
constexpr UINT kModifierListId = 1;
constexpr UINT kKeyListId = 2;

// The modifier names offered ("CONTROL" is read, never offered).
std::vector<CString> OfferedModifiers()
{
    std::vector<CString> names;
    for (int i = 0; i < g_Enum_HotKeyModifier.GetCount(); ++i)
        if (const Cy_StyleEnumInfo::Entry* entry = g_Enum_HotKeyModifier.GetAt(i); entry && entry->name) {
            const CString name = XSTR_TO_CSTR(entry->name);
            if (name != u"CONTROL")
                names.push_back(name);
        }
    return names;
}

// Compares whole parts between plus signs, so a name that is only a piece of another does not
// match. With "CTRL+ALT" and "ALT", the first part is characters 0 to 3 and differs; the search
// resumes at 5, finds no further plus and compares the rest, "ALT". An empty text is one empty
// part.
bool IsPart(const CString& joined, const CString& name)
{
    int start = 0;
    for (;;) {
        const int plus = joined.Find(u'+', start);
        if (joined.Mid(start, (plus < 0 ? joined.GetLength() : plus) - start) == name)
            return true;
        if (plus < 0)
            return false;
        start = plus + 1;
    }
}

}  // namespace

// ---- the row ----------------------------------------------------------------------

CTiPropGridItemHotKey::CTiPropGridItemHotKey(const CString& strCaption, LPCWSTR lpszValue, CString* pBindString)
    : CTiPropGridItem(strCaption, lpszValue, pBindString)
{
    InitHotKey();
}

CTiPropGridItemHotKey::CTiPropGridItemHotKey(UINT nID, LPCWSTR lpszValue, CString* pBindString)
    : CTiPropGridItem(nID, lpszValue, pBindString)
{
    InitHotKey();
}

void CTiPropGridItemHotKey::InitHotKey() { SetFlags(xtpGridItemHasEdit | xtpGridItemHasComboButton); }

// Texts from outside are brought to the common spelling here; the panel composes its own text and
// calls the base class directly.
void CTiPropGridItemHotKey::SetValue(const CString& strValue) { CTiPropGridItem::SetValue(TiNormaliseHotKey(strValue)); }

// Commits what the row already holds. The panel has written the value at each choice, but
// OnAfterEdit and OnValueChanged run only here, once the panel is gone; the local copy is needed
// because OnAfterEdit may change the text.
void CTiPropGridItemHotKey::SetValue()
{
    CString text = GetValue();
    if (OnAfterEdit(text))
        OnValueChanged(text);
}

void CTiPropGridItemHotKey::OnInplaceButtonDown(CXTPPropertyGridInplaceButton* pButton)
{
    if (!OpensOwnDropDown(pButton))
        return;
    // Once created, the panel belongs to its window and is deleted in PostNcDestroy; only a failed
    // Create leaves it to be deleted here.
    auto* panel = new CTiPropGridInplacePanelHK;
    if (!panel->Create(this, GetItemRect()))
        delete panel;
}

// ---- the panel --------------------------------------------------------------------

CTiPropGridInplacePanelHK::~CTiPropGridInplacePanelHK() = default;

BOOL CTiPropGridInplacePanelHK::Create(CTiPropGridItemHotKey* pItem, CRect rcItem)
{
    CXTPPropertyGridView* view = pItem ? pItem->CXTPPropertyGridItem::GetGrid() : nullptr;
    if (!view || !view->GetSafeHwnd())
        return FALSE;
    m_pItem = pItem;
    // The panel starts right of the divider but at least 14 pixels into the row: with the row at
    // 0, a divider at 120 gives 121 and a divider at 5 gives 14. The rectangle is in view
    // coordinates until ClientToScreen.
    CRect rc(std::max(view->GetDividerPos() + 1, static_cast<int>(rcItem.left) + kPanelIndent), rcItem.bottom,
             rcItem.right, rcItem.bottom + kRowPanelHeight);
    view->ClientToScreen(&rc);
    lumuikit::FitPopupToWorkArea(rc, rcItem.Height() + 1);
    if (CreatePanel(rc, view, pItem->GetValue()))
        return TRUE;
    m_pItem = nullptr;
    return FALSE;
}

// Opens the panel under a plain combo box, starting from its window text. With no row set,
// PostNcDestroy does not delete the panel, so here the object stays with whoever made it.
BOOL CTiPropGridInplacePanelHK::Create(CComboBox* pCombo)
{
    if (!pCombo || !pCombo->GetSafeHwnd())
        return FALSE;
    m_pCombo = pCombo;
    CRect client;
    pCombo->GetClientRect(&client);
    CRect rc(client.left, client.bottom, client.right, client.bottom + kComboPanelHeight);
    pCombo->ClientToScreen(&rc);
    lumuikit::FitPopupToWorkArea(rc, client.Height() + 1);
    CString start;
    pCombo->GetWindowText(start);
    if (CreatePanel(rc, pCombo, start))
        return TRUE;
    m_pCombo = nullptr;
    return FALSE;
}

// Does the shared work for both ways of opening. The parent and the two halves of the hot key must
// be set before the lists are created, because the lists take their font from the parent and their
// first checks and selection from the halves.
BOOL CTiPropGridInplacePanelHK::CreatePanel(CRect rcScreen, CWnd* pOwner, const CString& strStart)
{
    m_pParent = pOwner;
    TiSplitHotKey(strStart, m_strAccelerator, m_strKey);
    if (!CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW), nullptr,
                  WS_POPUP | WS_VISIBLE, rcScreen.left, rcScreen.top, rcScreen.Width(), rcScreen.Height(),
                  pOwner->GetSafeHwnd(), nullptr))
        return FALSE;
    CRect client;
    GetClientRect(&client);
    // An odd pixel goes to the key list: a width of 201 gives the modifiers 100 and the keys 101.
    const int middle = client.Width() / 2;
    m_pKeys = new CInplaceListBoxHK;
    // A list that cannot be created does not stop the panel, which then opens without it; the
    // pointer is cleared so that it never refers to a deleted object.
    if (!m_pKeys->Create(CRect(middle, client.top, client.right, client.bottom), this)) {
        delete m_pKeys;
        m_pKeys = nullptr;
    }
    m_pModifiers = new CTiPropGridInplaceCheckComboHK;
    if (!m_pModifiers->Create(CRect(client.left, client.top, middle, client.bottom), this)) {
        delete m_pModifiers;
        m_pModifiers = nullptr;
    }
    SetFocus();
    CXTPMouseMonitor::SetupHook(this);
    return TRUE;
}

// Writes the current choice without committing it. The base class is named explicitly to go past
// the row's own SetValue, since the composed text needs no second normalising.
void CTiPropGridInplacePanelHK::SetValue()
{
    const CString value = TiComposeHotKey(m_strAccelerator, m_strKey);
    if (m_pItem)
        m_pItem->CTiPropGridItem::SetValue(value);
    else if (m_pCombo && m_pCombo->GetSafeHwnd())
        m_pCombo->SetWindowText(value);
}

void CTiPropGridInplacePanelHK::destroy()
{
    // Moving the focus or destroying the window can bring OnKillFocus back into this method; the
    // flag lets only the first call do the work.
    if (m_bClosing)
        return;
    m_bClosing = 1;
    if (CXTPMouseMonitor::GetMonitoredWindow() == this)
        CXTPMouseMonitor::SetupHook(nullptr);
    // Kept in locals because DestroyWindow deletes this object when it serves a row; after that
    // call no member may be touched.
    CTiPropGridItemHotKey* row = m_pItem;
    CComboBox* combo = m_pCombo;
    if (!row) {
        // The combo box gets the focus back while the panel's window still exists, and m_bClosed
        // is set for this owner only.
        if (combo && combo->GetSafeHwnd())
            combo->SetFocus();
        m_bClosed = 1;
    }
    // The lists go with the window, and a row's panel with them; the row
    // commits afterwards.
    m_pKeys = nullptr;
    m_pModifiers = nullptr;
    DestroyWindow();
    // Uses only the saved pointer, as the panel may be gone by now.
    if (row)
        row->SetValue();
}

void CTiPropGridInplacePanelHK::OnKillFocus(CWnd* pNewWnd)
{
    CWnd::OnKillFocus(pNewWnd);
    // The mouse position decides, not the window that receives the focus: a click into one of the
    // panel's own lists also takes the focus from the panel, but the cursor is then inside and the
    // panel stays open.
    POINT cursor{};
    GetCursorPos(&cursor);
    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
    if (!client.PtInRect(cursor))
        destroy();
}

void CTiPropGridInplacePanelHK::OnPaint()
{
    // The window's own colour under the two lists.
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_WINDOW));
}

void CTiPropGridInplacePanelHK::OnCancelMode()
{
    // A click elsewhere (the mouse monitor) closes the panel.
    destroy();
}

void CTiPropGridInplacePanelHK::PostNcDestroy()
{
    // Covers a window that ends without destroy(), for instance together with its owner. The test
    // keeps a hook that another window has since set up.
    if (CXTPMouseMonitor::GetMonitoredWindow() == this)
        CXTPMouseMonitor::SetupHook(nullptr);
    CWnd::PostNcDestroy();
    // Only a panel opened for a row owns itself; m_pItem must therefore stay set until this point.
    if (m_pItem)
        delete this;
}

// ---- the modifier checks ----------------------------------------------------------

CTiPropGridInplaceCheckComboHK::~CTiPropGridInplaceCheckComboHK() = default;

// This list is a child inside the panel, not a popup of its own. It sets m_pPanel and leaves
// m_pItem alone, the pointer the base class tests before it writes to a row.
BOOL CTiPropGridInplaceCheckComboHK::Create(const CRect& rc, CTiPropGridInplacePanelHK* pPanel)
{
    m_pPanel = pPanel;
    if (!CreateEx(WS_EX_TOOLWINDOW, u"ListBox", nullptr,
                  WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_HASSTRINGS | LBS_OWNERDRAWFIXED |
                      LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                  rc.left, rc.top, rc.Width(), rc.Height() + 2, pPanel->GetSafeHwnd(),
                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kModifierListId))))
        return FALSE;
    if (CWnd* fontSource = pPanel->getParent())
        SetFont(fontSource->GetFont(), FALSE);
    // EntryHeight measures with the list's current font, so the font has to be set first.
    SetItemHeight(0, static_cast<UINT>(EntryHeight()));
    for (const CString& name : OfferedModifiers()) {
        const int at = AddString(name);
        if (IsPart(pPanel->getStrAccelerator(), name))
            SetCheck(at, 1);
    }
    return TRUE;
}

// Rebuilds the modifiers from the checks in list order, so the order of clicking has no effect:
// with CTRL listed above SHIFT, checking SHIFT first still gives "CTRL+SHIFT". No checks give an
// empty text.
void CTiPropGridInplaceCheckComboHK::SetValue()
{
    CString joined;
    for (int i = 0; i < GetCount(); ++i)
        if (GetCheck(i) == 1) {
            CString name;
            GetText(i, name);
            if (!joined.IsEmpty())
                joined += u"+";
            joined += name;
        }
    m_pPanel->setStrAccelerator(joined);
    m_pPanel->SetValue();
}

void CTiPropGridInplaceCheckComboHK::OnCheckChanged(int) { SetValue(); }

LRESULT CTiPropGridInplaceCheckComboHK::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The base class would end the list on these keys; here the list must live as long as the
    // panel, so only the focus moves to the panel.
    if (message == WM_KEYDOWN && (wParam == VK_ESCAPE || wParam == VK_F4 || wParam == VK_RETURN)) {
        m_pPanel->SetFocus();
        return 0;
    }
    if (message == WM_MOUSEACTIVATE)
        return MA_NOACTIVATE;
    return CTiPropGridInplaceCheckCombo::WindowProc(message, wParam, lParam);
}

// ---- the key list -----------------------------------------------------------------

CInplaceListBoxHK::~CInplaceListBoxHK() = default;

BOOL CInplaceListBoxHK::Create(const CRect& rc, CTiPropGridInplacePanelHK* pPanel)
{
    m_pPanel = pPanel;
    if (!CreateEx(WS_EX_TOOLWINDOW, u"ListBox", nullptr,
                  WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, rc.left,
                  rc.top, rc.Width(), rc.Height(), pPanel->GetSafeHwnd(),
                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kKeyListId))))
        return FALSE;
    if (CWnd* fontSource = pPanel->getParent())
        SetFont(fontSource->GetFont(), FALSE);
    // The first entry equal to the current key is selected. An unknown or empty key selects entry
    // 0 for display only; the panel's key changes when the user acts on the list.
    int selected = -1;
    for (int i = 0; i < g_Enum_HotKeyKey.GetCount(); ++i)
        if (const Cy_StyleEnumInfo::Entry* entry = g_Enum_HotKeyKey.GetAt(i); entry && entry->name) {
            const CString name = XSTR_TO_CSTR(entry->name);
            const int at = AddString(name);
            if (selected < 0 && name == pPanel->getStrKey())
                selected = at;
        }
    SetCurSel(std::max(selected, 0));
    SetTopIndex(std::max(selected, 0));
    return TRUE;
}

void CInplaceListBoxHK::SetValue()
{
    // Without a selection the first entry counts, and in an empty list the key becomes empty.
    const int selected = std::max(GetCurSel(), 0);
    CString name;
    if (selected < GetCount())
        GetText(selected, name);
    m_pPanel->setStrKey(name);
    m_pPanel->SetValue();
}

LRESULT CInplaceListBoxHK::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_KEYDOWN:
    case WM_LBUTTONDBLCLK: {
        const HWND self = GetSafeHwnd();
        // The list box has to handle the message first, so that SetValue reads the new selection.
        // Any key press writes the value, even one that does not move the selection.
        const LRESULT result = CListBox::WindowProc(message, wParam, lParam);
        // The handling may have ended the window and deleted this object; the saved handle tells
        // without touching a member.
        if (!IsWindow(self))
            return result;
        SetValue();
        // Closing the panel destroys this list too, so only the local result is used afterwards.
        if (message == WM_LBUTTONDBLCLK)
            m_pPanel->destroy();
        return result;
    }
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    default:
        return CListBox::WindowProc(message, wParam, lParam);
    }
}

void CInplaceListBoxHK::PostNcDestroy()
{
    CListBox::PostNcDestroy();
    // The object ends with its window and must therefore be created with new, as the panel does.
    delete this;
}
