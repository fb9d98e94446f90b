// The menu bar, the command bar's face and the Documents pane.
#include "demo/DemoBars.h"

#include "demo/DemoIds.h"
#include "lummfc/app/CWinApp.h"
#include "lummfc/docview/CDocTemplate.h"
#include "lummfc/docview/CDocument.h"
#include "lummfc/frame/CMDIFrameWnd.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/window/CPaintDC.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMenu.h"

namespace demo {

namespace {

constexpr int kMenuBarHeight = 20;
constexpr int kMenuItemPadding = 8;

// A popup title's text without its mnemonic marks.
CString MenuTitle(HMENU menu, int index)
{
    char16_t text[64] = {};
    ::GetMenuStringW(menu, static_cast<UINT>(index), text, 64, MF_BYPOSITION);
    CString title(text);
    title.Replace(u"&", u"");
    return title;
}

// The face the bars share: the dialog font on the button colour.
void PrepareBarDC(CDC& dc, const CRect& client)
{
    dc.FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
    dc.SelectStockObject(DEFAULT_GUI_FONT);
    dc.SetBkMode(TRANSPARENT);
}

}  // namespace

std::vector<CDocument*> OpenDocuments()
{
    std::vector<CDocument*> documents;
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return documents;
    for (POSITION t = app->GetFirstDocTemplatePosition(); t != nullptr;) {
        CDocTemplate* templ = app->GetNextDocTemplate(t);
        for (POSITION d = templ->GetFirstDocPosition(); d != nullptr;)
            documents.push_back(templ->GetNextDoc(d));
    }
    return documents;
}

// ---- the menu bar ----

LUM_BEGIN_MESSAGE_MAP(DemoMenuBar, CControlBar)
    LUM_ON_WM_PAINT()
    LUM_ON_WM_LBUTTONDOWN()
    LUM_ON_WM_LBUTTONDBLCLK()
LUM_END_MESSAGE_MAP()

BOOL DemoMenuBar::Create(CWnd* pParentWnd)
{
    m_sizeDefault = CSize(0, kMenuBarHeight);
    return CreateBar(WS_VISIBLE | DWORD{CBRS_TOP}, pParentWnd, IDW_MENU_BAR, CRect(0, 0, 0, 0));
}

CSize DemoMenuBar::CalcFixedLayout(BOOL, BOOL)
{
    return CSize(32767, kMenuBarHeight);
}

void DemoMenuBar::OnUpdateCmdUI(CFrameWnd*, BOOL)
{
    // The items are the menu's popups; an MDI child's menu may replace the
    // frame's, so the bar repaints when it changes.
    if (FrameMenu() != m_shownMenu) {
        m_shownMenu = FrameMenu();
        Invalidate();
    }
}

HMENU DemoMenuBar::FrameMenu() const
{
    CFrameWnd* frame = GetDockingFrame();
    if (frame == nullptr)
        return nullptr;
    HMENU menu = ::GetMenu(frame->GetSafeHwnd());
    return menu != nullptr ? menu : frame->m_hMenuDefault;
}

int DemoMenuBar::ItemCount() const
{
    HMENU menu = FrameMenu();
    return menu != nullptr ? ::GetMenuItemCount(menu) : 0;
}

CRect DemoMenuBar::ItemRect(int index) const
{
    HMENU menu = FrameMenu();
    CClientDC dc(const_cast<DemoMenuBar*>(this));
    dc.SelectStockObject(DEFAULT_GUI_FONT);
    int x = 2;
    for (int i = 0; i < ItemCount(); ++i) {
        const int width = dc.GetTextExtent(MenuTitle(menu, i)).cx + 2 * kMenuItemPadding;
        if (i == index)
            return CRect(x, 0, x + width, kMenuBarHeight);
        x += width;
    }
    return CRect();
}

void DemoMenuBar::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    PrepareBarDC(dc, client);
    dc.SetTextColor(::GetSysColor(COLOR_MENUTEXT));
    HMENU menu = FrameMenu();
    for (int i = 0; i < ItemCount(); ++i) {
        CRect item = ItemRect(i);
        dc.DrawText(MenuTitle(menu, i), &item, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

void DemoMenuBar::OnLButtonDown(UINT, CPoint point)
{
    for (int i = 0; i < ItemCount(); ++i) {
        if (ItemRect(i).PtInRect(point)) {
            OpenPopup(i);
            return;
        }
    }
}

void DemoMenuBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    OnLButtonDown(nFlags, point);
}

void DemoMenuBar::OpenPopup(int index)
{
    CFrameWnd* frame = GetDockingFrame();
    HMENU popup = ::GetSubMenu(FrameMenu(), index);
    if (frame == nullptr || popup == nullptr)
        return;
    // The frame brings the items up to date as for any menu that opens.
    frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), MAKELPARAM(index, FALSE));
    CRect item = ItemRect(index);
    POINT corner{item.left, item.bottom};
    ClientToScreen(&corner);
    ::TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_TOPALIGN, corner.x, corner.y, 0, frame->GetSafeHwnd(), nullptr);
}

// ---- the command bar ----

LUM_BEGIN_MESSAGE_MAP(DemoToolBar, CToolBar)
    LUM_ON_WM_PAINT()
LUM_END_MESSAGE_MAP()

BOOL DemoToolBar::CreateCommandBar(CWnd* pParentWnd)
{
    static const UINT kButtons[] = {ID_FILE_NEW, ID_FILE_SAVE, ID_SEPARATOR, ID_DOC_PROPERTIES};
    static const char16_t* const kTexts[] = {u"New", u"Save", u"", u"Properties"};
    if (!Create(pParentWnd, WS_CHILD | WS_VISIBLE | DWORD{CBRS_TOP}))
        return FALSE;
    SetSizes(CSize(72, 22), CSize(16, 15));
    if (!SetButtons(kButtons, 4))
        return FALSE;
    for (int i = 0; i < 4; ++i)
        SetButtonText(i, kTexts[i]);
    return TRUE;
}

void DemoToolBar::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    PrepareBarDC(dc, client);
    for (int i = 0; i < GetCount(); ++i) {
        const UINT style = GetButtonStyle(i);
        if (style & TBBS_SEPARATOR)
            continue;
        CRect rect;
        GetItemRect(i, &rect);
        const bool pressed = i == m_iButtonCapture || (style & TBBS_PRESSED) != 0;
        dc.Draw3dRect(&rect, ::GetSysColor(pressed ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT),
                      ::GetSysColor(pressed ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW));
        dc.SetTextColor(::GetSysColor(style & TBBS_DISABLED ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
        dc.DrawText(GetButtonText(i), &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

// ---- the Documents pane ----

LUM_BEGIN_MESSAGE_MAP(DocumentsBar, CDialogBar)
    LUM_ON_WM_SIZE()
LUM_END_MESSAGE_MAP()

void RegisterDocumentsBar()
{
    DialogTemplate t;
    t.style = WS_CHILD | DWORD{DS_SETFONT | DS_CONTROL};
    // 160 pixels wide in the dialog font's units; the height follows the frame.
    t.cx = 107;
    t.cy = 100;
    t.items = {
        {WC_TREEVIEWW, IDC_DOCUMENTS_TREE, u"", 1, 1, 104, 98,
         WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS},
    };
    lummfc::RegisterDialogTemplate(nullptr, IDD_DOCUMENTS_BAR, std::move(t));
}

BOOL DocumentsBar::Create(CWnd* pParentWnd)
{
    if (!CDialogBar::Create(pParentWnd, IDD_DOCUMENTS_BAR, WS_VISIBLE | DWORD{CBRS_LEFT}, IDW_DOCUMENTS_BAR))
        return FALSE;
    if (!m_tree.SubclassDlgItem(IDC_DOCUMENTS_TREE, this))
        return FALSE;
    CRect client;
    GetClientRect(&client);
    OnSize(SIZE_RESTORED, client.Width(), client.Height());
    return TRUE;
}

void DocumentsBar::OnSize(UINT, int cx, int cy)
{
    if (m_tree.GetSafeHwnd() != nullptr)
        m_tree.MoveWindow(2, 2, cx > 6 ? cx - 6 : 0, cy > 4 ? cy - 4 : 0);
}

void DocumentsBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL)
{
    const std::vector<CDocument*> documents = OpenDocuments();
    CDocument* active = pTarget != nullptr ? pTarget->GetActiveDocument() : nullptr;
    bool same = documents.size() == m_shown.size() && active == m_shownActive;
    for (size_t i = 0; same && i < documents.size(); ++i)
        same = m_shown[i].first == documents[i] && m_shown[i].second == documents[i]->GetTitle();
    if (!same)
        Refill(documents, active);
}

void DocumentsBar::Refill(const std::vector<CDocument*>& documents, CDocument* active)
{
    m_filling = true;
    m_tree.SetRedraw(FALSE);
    m_tree.DeleteAllItems();
    m_shown.clear();
    HTREEITEM selected = nullptr;
    for (CDocument* doc : documents) {
        TVINSERTSTRUCTW insert{};
        insert.hParent = TVI_ROOT;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT | TVIF_PARAM;
        insert.item.pszText = const_cast<LPWSTR>(doc->GetTitle().GetString());
        insert.item.lParam = reinterpret_cast<LPARAM>(doc);
        HTREEITEM item = m_tree.InsertItem(&insert);
        if (doc == active)
            selected = item;
        m_shown.emplace_back(doc, doc->GetTitle());
    }
    m_shownActive = active;
    m_tree.SelectItem(selected);
    m_tree.SetRedraw(TRUE);
    m_tree.Invalidate();
    m_filling = false;
}

void DocumentsBar::OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if (m_filling)
        return;
    auto* change = reinterpret_cast<NMTREEVIEWW*>(pNMHDR);
    auto* picked = reinterpret_cast<CDocument*>(change->itemNew.lParam);
    for (CDocument* doc : OpenDocuments()) {
        if (doc == picked && !doc->GetFrames().empty()) {
            doc->GetFrames().front()->ActivateFrame();
            return;
        }
    }
}

}  // namespace demo
