// Property pages and the sheet that holds them (see CPropertySheet.h).
//
// The sheet's table, in dialog units: the page area at (7, 7), as large as
// the largest page; 7 below it a row of 50 x 14 buttons, 4 apart, ending 7
// from the right edge.
#include "lummfc/dialog/CPropertySheet.h"

#include "lummfc/dialog/DialogManager.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"

#include <algorithm>

// Runs property pages as child dialogs inside a modal sheet, either tabbed or as a wizard. DoModal
// turns the page list into a dialog table, OnInitDialog works out the page area in pixels, and
// ShowPage then makes page windows on demand. Tabs, keys, buttons and program calls all end in
// ShowPage, which alone makes a page current on screen; m_active is the index they share. The
// sheet keeps plain pointers and never deletes a page, so pages must outlive it. Pages report
// changes back by message, which drives the Apply button.
LUM_IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)
LUM_IMPLEMENT_DYNAMIC(CPropertySheet, CDialog)

namespace {

constexpr short kSheetMargin = 7;
constexpr short kSheetButtonWidth = 50;
constexpr short kSheetButtonHeight = 14;
constexpr short kSheetButtonGap = 4;
// The tab strip's id, and what it takes above and around the page area.
constexpr int kSheetTabId = 0x3020;
// These two widen the strip's item beyond the page size in BuildTable. They are an allowance in
// dialog units; the real page rectangle comes from the control itself in OnInitDialog.
constexpr short kTabStripHeight = 14;
constexpr short kTabBorder = 3;
// WS_VISIBLE is among the styles removed so that a new page stays hidden until ShowPage has placed
// it and called OnSetActive.
constexpr DWORD kPageStylesRemoved =
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_MODALFRAME | DS_CENTER | WS_VISIBLE | WS_DISABLED;

}  // namespace

// ---- CPropertyPage ----

CPropertyPage::CPropertyPage() = default;

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption) : CDialog(nIDTemplate), m_nIDCaption(nIDCaption) {}

CPropertyPage::CPropertyPage(LPCWSTR lpszTemplateName, UINT nIDCaption)
    : CDialog(lpszTemplateName), m_nIDCaption(nIDCaption)
{
}

CPropertyPage::~CPropertyPage() = default;

// An id of 0 or a null parent keeps the value stored earlier. The parent's window must already
// exist, because the page is made as its child.
BOOL CPropertyPage::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    if (nIDTemplate != 0)
        m_nIDTemplate = nIDTemplate;
    if (pParentWnd != nullptr)
        m_pParentWnd = pParentWnd;
    const DialogTemplate* pTemplate = FindTemplate();
    if (pTemplate == nullptr || m_pParentWnd == nullptr || m_pParentWnd->GetSafeHwnd() == nullptr)
        return FALSE;
    // The styles are changed in a copy held by the page, so the table FindTemplate returned stays
    // as it was for other users.
    m_childTemplate = *pTemplate;
    m_childTemplate.style = (m_childTemplate.style & ~kPageStylesRemoved) | WS_CHILD | DS_CONTROL;
    m_childTemplate.exStyle |= WS_EX_CONTROLPARENT;
    m_bModified = false;
    return CreateFromTable(&m_childTemplate, m_pParentWnd->GetSafeHwnd(), false);
}

BOOL CPropertyPage::OnSetActive()
{
    return TRUE;
}

// A failed check in UpdateData returns FALSE, which keeps the user on this page and also stops OK
// and Apply in the sheet.
BOOL CPropertyPage::OnKillActive()
{
    return UpdateData(TRUE);
}

BOOL CPropertyPage::OnApply()
{
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset()
{
    OnCancel();
}

BOOL CPropertyPage::OnQueryCancel()
{
    return TRUE;
}

LRESULT CPropertyPage::OnWizardBack()
{
    return 0;
}

LRESULT CPropertyPage::OnWizardNext()
{
    return 0;
}

BOOL CPropertyPage::OnWizardFinish()
{
    return TRUE;
}

// Left empty so that the base dialog's handling does not end a page that is only a child window.
// OnApply reaches an override of this, once for each press of Apply or OK.
void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}

void CPropertyPage::SetModified(BOOL bChanged)
{
    // The flag is set before the message goes out, because the sheet's OnPageUnchanged reads
    // IsModified of its pages while SendMessageW is still running.
    m_bModified = bChanged != FALSE;
    if (GetSafeHwnd() == nullptr)
        return;
    HWND parent = ::GetParent(GetSafeHwnd());
    if (parent != nullptr)
        ::SendMessageW(parent, bChanged ? PSM_CHANGED : PSM_UNCHANGED, reinterpret_cast<WPARAM>(GetSafeHwnd()), 0);
}

BOOL CPropertyPage::PreTranslateMessage(MSG* pMsg)
{
    // Returning FALSE for a child leaves the message unhandled here, so the host's own dialog key
    // handling gets it. A page that is not a child behaves as an ordinary dialog.
    if ((GetStyle() & WS_CHILD) != 0)
        return FALSE;
    return CDialog::PreTranslateMessage(pMsg);
}

// ---- CPropertySheet ----

LUM_BEGIN_MESSAGE_MAP(CPropertySheet, CDialog)
LUM_ON_COMMAND(ID_APPLY_NOW, OnApplyNow)
LUM_ON_COMMAND(ID_WIZBACK, OnWizardBack)
LUM_ON_COMMAND(ID_WIZNEXT, OnWizardNext)
LUM_ON_COMMAND(ID_WIZFINISH, OnWizardFinish)
LUM_ON_MESSAGE(PSM_CHANGED, OnPageChanged)
LUM_ON_MESSAGE(PSM_UNCHANGED, OnPageUnchanged)
LUM_ON_NOTIFY(TCN_SELCHANGING, kSheetTabId, OnTabChanging)
LUM_ON_NOTIFY(TCN_SELCHANGE, kSheetTabId, OnTabChanged)
LUM_END_MESSAGE_MAP()

CPropertySheet::CPropertySheet() = default;

// The start page is stored unchecked, since no pages have been added yet; DoModal falls back to
// page 0 when it is out of range.
CPropertySheet::CPropertySheet(LPCWSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : m_caption(pszCaption != nullptr ? pszCaption : u""), m_active(static_cast<int>(iSelectPage))
{
    m_pParentWnd = pParentWnd;
}

CPropertySheet::~CPropertySheet() = default;

void CPropertySheet::AddPage(CPropertyPage* pPage)
{
    // Null and repeated pages are ignored. Each page is therefore in the list once, and
    // GetPageIndex gives one clear answer.
    if (pPage != nullptr && GetPageIndex(pPage) < 0)
        m_pages.push_back(pPage);
}

void CPropertySheet::RemovePage(CPropertyPage* pPage)
{
    RemovePage(GetPageIndex(pPage));
}

void CPropertySheet::RemovePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount())
        return;
    // The pointer is taken before the erase, as the index then names the following page. Only the
    // page's window is destroyed, not the object.
    CPropertyPage* page = m_pages[static_cast<size_t>(nPage)];
    m_pages.erase(m_pages.begin() + nPage);
    if (page->GetSafeHwnd() != nullptr)
        page->DestroyWindow();
    if (GetSafeHwnd() != nullptr && !m_pages.empty()) {
        if (nPage == m_active || m_active >= GetPageCount()) {
            m_active = std::min(nPage, GetPageCount() - 1);
            ShowPage(m_active);
        } else if (nPage < m_active) {
            // The shown page slid down one place, so only the index follows and nothing is
            // redrawn. With four pages and page 2 shown, removing page 0 makes it page 1.
            --m_active;
        }
    }
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
    return nPage >= 0 && nPage < GetPageCount() ? m_pages[static_cast<size_t>(nPage)] : nullptr;
}

int CPropertySheet::GetPageIndex(CPropertyPage* pPage) const
{
    auto at = std::find(m_pages.begin(), m_pages.end(), pPage);
    return at == m_pages.end() ? -1 : static_cast<int>(at - m_pages.begin());
}

int CPropertySheet::FindPageByTemplate(UINT nIDTemplate) const
{
    for (int i = 0; i < GetPageCount(); ++i)
        if (m_pages[static_cast<size_t>(i)]->m_nIDTemplate == nIDTemplate)
            return i;
    return -1;
}

BOOL CPropertySheet::SetActivePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount())
        return FALSE;
    // Before the sheet has a window this only records the start page, and no page is asked
    // anything. Afterwards the move goes through MoveTo, and the shown page may refuse it.
    if (GetSafeHwnd() == nullptr) {
        m_active = nPage;
        return TRUE;
    }
    return MoveTo(nPage);
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage)
{
    return SetActivePage(GetPageIndex(pPage));
}

void CPropertySheet::LargestPage(short* cx, short* cy) const
{
    for (CPropertyPage* page : m_pages) {
        // Sizes are looked up by numeric template id, and a page whose table is not found adds
        // nothing. The caller must set both values first, since they are only ever raised.
        if (const DialogTemplate* t = lummfc::FindDialogTemplate(nullptr, page->m_nIDTemplate)) {
            *cx = std::max(*cx, t->cx);
            *cy = std::max(*cy, t->cy);
        }
    }
}

DialogTemplate CPropertySheet::BuildTable() const
{
    short pageCx = 0;
    short pageCy = 0;
    LargestPage(&pageCx, &pageCy);
    DialogTemplate t;
    t.caption = m_caption;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | DS_SETFONT;
    t.exStyle = WS_EX_CONTROLPARENT | WS_EX_DLGMODALFRAME;

    struct Button {
        int id;
        const char16_t* text;
        DWORD style;
    };
    std::vector<Button> buttons;
    const DWORD shown = WS_VISIBLE | WS_TABSTOP;
    if (m_bWizard) {
        buttons = {{ID_WIZBACK, u"< &Back", shown | BS_PUSHBUTTON},
                   {ID_WIZNEXT, u"&Next >", shown | BS_DEFPUSHBUTTON},
                   {ID_WIZFINISH, m_finishText.c_str(), WS_TABSTOP | BS_PUSHBUTTON},
                   {IDCANCEL, u"Cancel", shown | BS_PUSHBUTTON}};
    } else {
        buttons = {{IDOK, u"OK", shown | BS_DEFPUSHBUTTON},
                   {IDCANCEL, u"Cancel", shown | BS_PUSHBUTTON},
                   {ID_APPLY_NOW, u"&Apply", shown | WS_DISABLED | BS_PUSHBUTTON}};
    }
    // Three places either way: Finish stands where Next does, and only
    // one of them shows at a time.
    constexpr int places = 3;
    // 3 * 50 + 2 * 4 = 158 units for the row of buttons.
    const short rowWidth = short(places * kSheetButtonWidth + (places - 1) * kSheetButtonGap);
    // A sheet's pages sit inside its tab strip; a wizard's stand alone.
    const bool tabs = !m_bWizard && HasTabStrip();
    const short frameCx = tabs ? short(pageCx + 2 * kTabBorder) : pageCx;
    const short frameCy = tabs ? short(pageCy + kTabStripHeight + 2 * kTabBorder) : pageCy;
    // The wider of page frame and button row decides. A 200 x 100 page with tabs gives a frame of
    // 206 x 120, so the sheet is 220 wide, the row starts at y 134 and the height is 155. A narrow
    // page still gets 158 + 14 = 172.
    t.cx = std::max<short>(short(frameCx + 2 * kSheetMargin), short(rowWidth + 2 * kSheetMargin));
    const short rowY = short(kSheetMargin + frameCy + kSheetMargin);
    if (tabs)
        t.items.push_back({WC_TABCONTROLW, kSheetTabId, u"", kSheetMargin, kSheetMargin, frameCx, frameCy,
                           DWORD(WS_VISIBLE | WS_TABSTOP | WS_GROUP | WS_CLIPSIBLINGS)});
    t.cy = short(rowY + kSheetButtonHeight + kSheetMargin);
    short x = short(t.cx - kSheetMargin - rowWidth);
    for (const Button& b : buttons) {
        DWORD style = b.style;
        // Only the first button opens a group, which separates the row from the control before it
        // and keeps the buttons together for the arrow keys.
        if (b.id == buttons.front().id)
            style |= WS_GROUP;
        t.items.push_back({WC_BUTTONW, b.id, b.text, x, rowY, kSheetButtonWidth, kSheetButtonHeight, style});
        // Next does not advance x, so Finish lands on the same place. In a 220 wide sheet Back is
        // at 55, Next and Finish at 109 and Cancel at 163, ending at 213, 7 from the edge.
        if (b.id != ID_WIZNEXT)
            x = short(x + kSheetButtonWidth + kSheetButtonGap);
    }
    return t;
}

INT_PTR CPropertySheet::DoModal()
{
    if (m_pages.empty())
        return -1;
    if (m_active < 0 || m_active >= GetPageCount())
        m_active = 0;
    // The table is built on each call from the pages and mode of that moment, so pages and wizard
    // mode must be set before. It is kept in a member because InitModalIndirect is given its
    // address.
    m_sheetTemplate = BuildTable();
    InitModalIndirect(&m_sheetTemplate, m_pParentWnd);
    return CDialog::DoModal();
}

BOOL CPropertySheet::OnInitDialog()
{
    CDialog::OnInitDialog();
    short pageCx = 0;
    short pageCy = 0;
    LargestPage(&pageCx, &pageCy);
    // First guess, used when there is no strip: the page area in dialog units, turned into pixels
    // for the sheet's font. With a strip it is replaced below.
    m_pageArea = RECT{kSheetMargin, kSheetMargin, kSheetMargin + pageCx, kSheetMargin + pageCy};
    ::MapDialogRect(GetSafeHwnd(), &m_pageArea);
    if (HWND tab = ::GetDlgItem(GetSafeHwnd(), kSheetTabId)) {
        for (int i = 0; i < GetPageCount(); ++i) {
            const DialogTemplate* t =
                lummfc::FindDialogTemplate(nullptr, m_pages[static_cast<size_t>(i)]->m_nIDTemplate);
            // A local copy is needed because pszText takes a writable pointer. A page without a
            // table still gets a tab, with an empty caption, so that tab indexes match page
            // indexes.
            std::u16string caption = t != nullptr ? t->caption : std::u16string();
            TCITEMW item{};
            item.mask = TCIF_TEXT;
            item.pszText = caption.data();
            ::SendMessageW(tab, TCM_INSERTITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        }
        // The page area is the strip's display area, in the sheet's client.
        RECT display{};
        ::GetClientRect(tab, &display);
        ::SendMessageW(tab, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
        ::MapWindowPoints(tab, GetSafeHwnd(), reinterpret_cast<POINT*>(&display), 2);
        m_pageArea = display;
    }
    if (m_bWizard)
        ApplyWizardButtons();
    ShowPage(m_active);
    return FALSE;  // the page shown has the focus
}

BOOL CPropertySheet::ShowPage(int nPage)
{
    CPropertyPage* page = GetPage(nPage);
    if (page == nullptr)
        return FALSE;
    // The window is made on first showing and kept after that, so a page keeps its controls' state
    // while hidden. If making it fails, the page shown before is still visible and m_active is
    // unchanged.
    if (page->GetSafeHwnd() == nullptr && !page->Create(page->m_nIDTemplate, this))
        return FALSE;
    const RECT area = m_pageArea;
    // The page's controls come first in the tab order, before the buttons.
    ::SetWindowPos(page->GetSafeHwnd(), HWND_TOP, area.left, area.top, area.right - area.left, area.bottom - area.top,
                   SWP_NOACTIVATE);
    for (CPropertyPage* other : m_pages)
        if (other != page && other->GetSafeHwnd() != nullptr)
            ::ShowWindow(other->GetSafeHwnd(), SW_HIDE);
    // Set before OnSetActive runs, so a page asking for the active index or page from there sees
    // itself.
    m_active = nPage;
    // Needed for moves that did not start with a click on the strip. TCM_SETCURSEL sends no
    // TCN_SELCHANGE, so this does not come back through OnTabChanged.
    if (HWND tab = ::GetDlgItem(GetSafeHwnd(), kSheetTabId))
        ::SendMessageW(tab, TCM_SETCURSEL, static_cast<WPARAM>(nPage), 0);
    // Called while the page is still hidden on its first showing, so it can fill its controls
    // before the user sees them. The returned value is not used.
    page->OnSetActive();
    ::ShowWindow(page->GetSafeHwnd(), SW_SHOWNA);
    // WM_NEXTDLGCTL moves the focus rather than a bare SetFocus, so the dialog manager also
    // updates the default button. TRUE says that wParam is a window handle.
    if (HWND first = ::GetNextDlgTabItem(page->GetSafeHwnd(), nullptr, FALSE))
        SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(first), TRUE);
    return TRUE;
}

BOOL CPropertySheet::MoveTo(int nPage)
{
    // Moving to the page already shown succeeds without asking OnKillActive. If that page has no
    // window yet, the call goes on so that ShowPage makes it.
    if (nPage == m_active && GetActivePage() != nullptr && GetActivePage()->GetSafeHwnd() != nullptr)
        return TRUE;
    if (CPropertyPage* current = GetActivePage(); current != nullptr && current->GetSafeHwnd() != nullptr) {
        if (!current->OnKillActive())
            return FALSE;
    }
    return ShowPage(nPage);
}

void CPropertySheet::SetWizardButtons(DWORD dwFlags)
{
    // The flags are remembered even without a window; OnInitDialog applies them once the buttons
    // exist.
    m_wizardButtons = dwFlags;
    if (GetSafeHwnd() != nullptr)
        ApplyWizardButtons();
}

void CPropertySheet::ApplyWizardButtons()
{
    HWND sheet = GetSafeHwnd();
    HWND back = ::GetDlgItem(sheet, ID_WIZBACK);
    HWND next = ::GetDlgItem(sheet, ID_WIZNEXT);
    HWND finish = ::GetDlgItem(sheet, ID_WIZFINISH);
    // A tabbed sheet has none of these buttons, so the call has no visible effect there.
    if (back == nullptr || next == nullptr || finish == nullptr)
        return;
    ::EnableWindow(back, (m_wizardButtons & PSWIZB_BACK) != 0);
    // PSWIZB_DISABLEDFINISH swaps Finish in for Next but leaves it grey, as enabling tests
    // PSWIZB_FINISH alone. With PSWIZB_BACK | PSWIZB_DISABLEDFINISH, Back works, Next is hidden
    // and Finish shows disabled.
    const bool finishing = (m_wizardButtons & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH)) != 0;
    ::ShowWindow(next, finishing ? SW_HIDE : SW_SHOWNA);
    ::ShowWindow(finish, finishing ? SW_SHOWNA : SW_HIDE);
    ::EnableWindow(next, (m_wizardButtons & PSWIZB_NEXT) != 0);
    ::EnableWindow(finish, (m_wizardButtons & PSWIZB_FINISH) != 0);
    SetDefID(finishing ? ID_WIZFINISH : ID_WIZNEXT);
}

void CPropertySheet::SetFinishText(LPCWSTR lpszText)
{
    m_finishText = lpszText != nullptr ? lpszText : u"";
    if (GetSafeHwnd() != nullptr)
        ::SetDlgItemTextW(GetSafeHwnd(), ID_WIZFINISH, m_finishText.c_str());
    // Finish alone is left: Back and Next go.
    SetWizardButtons(PSWIZB_FINISH);
    if (HWND back = GetSafeHwnd() ? ::GetDlgItem(GetSafeHwnd(), ID_WIZBACK) : nullptr)
        ::ShowWindow(back, SW_HIDE);
}

void CPropertySheet::SetTitle(LPCWSTR lpszText, UINT)
{
    m_caption = lpszText != nullptr ? lpszText : u"";
    if (GetSafeHwnd() != nullptr)
        ::SetWindowTextW(GetSafeHwnd(), m_caption.c_str());
}

BOOL CPropertySheet::PressButton(int nButton)
{
    // The order must match the PSBTN_* values, which index this array: PSBTN_OK is 3 and picks
    // IDOK.
    static const int ids[] = {ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH, IDOK, ID_APPLY_NOW, IDCANCEL};
    if (nButton < 0 || nButton >= static_cast<int>(std::size(ids)) || GetSafeHwnd() == nullptr)
        return FALSE;
    // Posted, not sent, so the button's handler runs after the caller has returned, which matters
    // when a page presses a button from inside its own handler.
    return PostMessage(WM_COMMAND, MAKEWPARAM(ids[nButton], BN_CLICKED), 0);
}

BOOL CPropertySheet::PreTranslateMessage(MSG* pMsg)
{
    if (!m_bWizard && pMsg != nullptr && pMsg->message == WM_KEYDOWN && (GetKeyState(VK_CONTROL) & 0x8000) != 0 &&
        (pMsg->wParam == VK_TAB || pMsg->wParam == VK_NEXT || pMsg->wParam == VK_PRIOR) &&
        (pMsg->hwnd == GetSafeHwnd() || ::IsChild(GetSafeHwnd(), pMsg->hwnd)) && GetPageCount() > 0) {
        const bool back = pMsg->wParam == VK_PRIOR || (pMsg->wParam == VK_TAB && (GetKeyState(VK_SHIFT) & 0x8000));
        // Going back adds count - 1 instead of subtracting 1, so the remainder never sees a
        // negative number. With three pages, back from page 0 gives (0 + 2) % 3 = 2, and forward
        // from page 2 gives 0.
        SetActivePage((m_active + (back ? GetPageCount() - 1 : 1)) % GetPageCount());
        // The key counts as used even when the page refuses to be left, so it does not also move
        // the focus.
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

bool CPropertySheet::ShownPageAllows(BOOL (CPropertyPage::*ask)())
{
    CPropertyPage* current = GetActivePage();
    // The call through the member pointer is still virtual, so a page's override answers.
    return current == nullptr || current->GetSafeHwnd() == nullptr || (current->*ask)() != FALSE;
}

void CPropertySheet::OnOK()
{
    if (!ShownPageAllows(&CPropertyPage::OnKillActive))
        return;
    // Pages never shown have no window and are skipped, as the user cannot have changed anything
    // in them. The answers of OnApply are not looked at here; only OnKillActive can hold the sheet
    // open.
    for (CPropertyPage* page : m_pages)
        if (page->GetSafeHwnd() != nullptr)
            page->OnApply();
    EndDialog(IDOK);
}

void CPropertySheet::OnCancel()
{
    if (!ShownPageAllows(&CPropertyPage::OnQueryCancel))
        return;
    for (CPropertyPage* page : m_pages)
        if (page->GetSafeHwnd() != nullptr)
            page->OnReset();
    EndDialog(IDCANCEL);
}

void CPropertySheet::OnApplyNow()
{
    if (!ShownPageAllows(&CPropertyPage::OnKillActive))
        return;
    // A page whose OnApply returns FALSE stays marked as modified. Each SetModified(FALSE) makes
    // the sheet recount, so Apply goes grey only when no page is left modified.
    for (CPropertyPage* page : m_pages)
        if (page->GetSafeHwnd() != nullptr && page->OnApply())
            page->SetModified(FALSE);
}

bool CPropertySheet::HasTabStrip()
{
    // The lookup fails when the tab control's class is not registered; BuildTable then lays out
    // the sheet without a strip.
    WNDCLASSEXW info{};
    info.cbSize = sizeof info;
    return GetClassInfoExW(nullptr, WC_TABCONTROLW, &info) != FALSE;
}

void CPropertySheet::OnTabChanging(NMHDR*, LRESULT* pResult)
{
    // TRUE keeps the tab: the shown page refused to be left.
    *pResult = ShownPageAllows(&CPropertyPage::OnKillActive) ? FALSE : TRUE;
}

void CPropertySheet::OnTabChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const LRESULT chosen = ::SendMessageW(pNMHDR->hwndFrom, TCM_GETCURSEL, 0, 0);
    // Goes straight to ShowPage, not MoveTo: OnTabChanging has already asked OnKillActive, and
    // MoveTo would ask a second time.
    if (chosen >= 0 && chosen != m_active)
        ShowPage(static_cast<int>(chosen));
}

LRESULT CPropertySheet::OnPageChanged(WPARAM, LPARAM)
{
    if (HWND apply = ::GetDlgItem(GetSafeHwnd(), ID_APPLY_NOW))
        ::EnableWindow(apply, TRUE);
    return 0;
}

LRESULT CPropertySheet::OnPageUnchanged(WPARAM, LPARAM)
{
    // One page taking back its change must not grey Apply while another still has one, so the
    // whole list is checked.
    const bool anyModified =
        std::any_of(m_pages.begin(), m_pages.end(), [](CPropertyPage* p) { return p->IsModified() != FALSE; });
    if (HWND apply = ::GetDlgItem(GetSafeHwnd(), ID_APPLY_NOW))
        ::EnableWindow(apply, anyModified);
    return 0;
}

void CPropertySheet::OnWizardBack()
{
    if (CPropertyPage* current = GetActivePage())
        FollowWizardAnswer(current->OnWizardBack(), -1);
}

void CPropertySheet::OnWizardNext()
{
    if (CPropertyPage* current = GetActivePage())
        FollowWizardAnswer(current->OnWizardNext(), 1);
}

void CPropertySheet::FollowWizardAnswer(LRESULT answer, int step)
{
    if (answer == -1)
        return;
    // Back on page 0 gives -1, Next on the last page gives the page count, and an unknown template
    // id gives -1. The range check turns all three into staying put.
    const int target = answer == 0 ? m_active + step : FindPageByTemplate(static_cast<UINT>(answer));
    if (target >= 0 && target < GetPageCount())
        MoveTo(target);
}

void CPropertySheet::OnWizardFinish()
{
    // This path calls neither OnKillActive nor OnApply, so a page that needs its data at the end
    // has to take it in OnWizardFinish.
    CPropertyPage* current = GetActivePage();
    if (current != nullptr && !current->OnWizardFinish())
        return;
    EndDialog(ID_WIZFINISH);
}
