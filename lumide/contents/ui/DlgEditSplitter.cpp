// The splitter contents editor dialog (dialog 473, DlgEditSplitter.h).
#include "lumide/contents/ui/DlgEditSplitter.h"

#include "lumide/contents/ui/FormatMenu.h"
#include "lumide/contents/ui/gridctse/DlgEditGridCtseSmall.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/resources/ContentsEditorResources.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

namespace lc = lumide::contents;
using namespace lumide;

namespace {

constexpr int kXmlLexer = 5;

}  // namespace

LUM_BEGIN_MESSAGE_MAP(CDlgEditSplitter, CQDResizeDialog)
    LUM_ON_MESSAGE(kItemsPageEnter, OnItemsEnter)
    LUM_ON_MESSAGE(kItemsPageEscape, OnItemsEscape)
    LUM_ON_MESSAGE(CQdTabCtrl::kMsgAskViewSwitch, OnAskPageSwitch)
    LUM_ON_MESSAGE(kItemListAddItem, OnAddItem)
    LUM_ON_NOTIFY(TCN_SELCHANGE, kIdSplitterFormatTabs, OnFormatTabChanged)
    LUM_ON_NOTIFY(TCN_SELCHANGE, kIdSplitterPageTabs, OnPageTabChanged)
    LUM_ON_COMMAND(33126, OnRenameFormat)
    LUM_ON_COMMAND(33123, OnAddFormat)
    LUM_ON_COMMAND(33124, OnDeleteFormat)
    LUM_ON_COMMAND(33125, OnCopyAndAddFormat)
LUM_END_MESSAGE_MAP()

CDlgEditSplitter::CDlgEditSplitter(CWnd* pParent, Cy_PlatformGlobal* global, Cy_Object* component)
    : CQDResizeDialog(kIdSplitterDialog, pParent, 0)
    , m_model(*this, global, component)
{
    RegisterContentsEditorResources();
}

CDlgEditSplitter::~CDlgEditSplitter() = default;

void CDlgEditSplitter::DoDataExchange(CDataExchange* pDX)
{
    CQDResizeDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kIdSplitterPageTabs, m_wndPageTabs);
    DDX_Control(pDX, kIdSplitterFormatTabs, m_wndFormatTabs);
}

BOOL CDlgEditSplitter::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    CWnd* ok = GetDlgItem(IDOK);
    CWnd* cancel = GetDlgItem(IDCANCEL);
    if (ok && cancel)
        AlignButton(GetSafeHwnd(), {ok->GetSafeHwnd()}, cancel->GetSafeHwnd());
    if (m_pDesignObject) {
        const Cy_XString id = m_pDesignObject->GetAttrStr("id");
        SetWindowText(CString::FromUtf8(std::string("Splitter Contents Editor - ") + (id.GetString() ? id.GetString() : ""))
                          .GetString());
    }
    (void)m_wndFormatTabs.SetMinTabWidth(1);
    // The page tabs answer the dialog (Ctrl+Page Up and Down ask it first).
    m_wndPageTabs.SetOwner(this);

    m_page.SetModel(&m_model);
    if (m_page.Create(kIdItemsPage, &m_wndPageTabs))
        m_page.ShowWindow(SW_SHOW);
    (void)CreateSourceEditor();
    // Start-up: the "default" format when there is none, the tabs and the
    // current format's items.
    m_model.Open();
    m_wndSource.SetTextUtf8(m_model.ContentsText());
    m_wndSource.ClearUndoBuffer();
    m_wndSource.SetSavePoint();
    m_wndSource.SetCurrentPos(0);
    // Each put in front: "EditItems" is page 0, "Source" the last.
    (void)m_wndPageTabs.AddControl(u"Source", &m_wndSource, 0);
    (void)m_wndPageTabs.AddControl(u"EditItems", &m_page, 0);
    (void)m_wndPageTabs.SetActiveView(kItemsPage);
    SyncFormatTabs();
    m_page.ReloadItems();

    SetResize(IDOK, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    SetResize(IDCANCEL, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    SetResize(kIdSplitterPageTabs, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    SetResize(kIdSplitterFormatTabs, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    if (m_model.ReadOnly()) {
        m_wndSource.SetReadOnly(TRUE);
        m_page.SetReadOnlyMode(true);
    }
    return TRUE;
}

int CDlgEditSplitter::CreateSourceEditor()
{
    CRect place;
    m_wndPageTabs.GetClientRect(&place);
    m_wndPageTabs.AdjustRect(FALSE, &place);
    if (!m_wndSource.Create(u"Source", WS_CHILD | WS_CLIPCHILDREN, place, &m_wndPageTabs, kIdSplitterSource))
        return 0;
    m_wndSource.SetCodePage(65001);
    m_wndSource.SetLexer(kXmlLexer);
    m_wndSource.SetAutoIndent(TRUE);
    (void)GetOptionItems().font.ApplyXmlEditorStyle(&m_wndSource);
    m_wndSource.SetCurrentPos(0);
    return 1;
}

template <typename Change>
void CDlgEditSplitter::WithItemsReleased(Change change)
{
    m_page.ReleaseItems();
    change();
    m_page.ReloadItems();
}

void CDlgEditSplitter::SyncFormatTabs()
{
    if (!m_wndFormatTabs.GetSafeHwnd() || !m_model.HasDocument())
        return;
    (void)m_wndFormatTabs.DeleteAllItems();
    for (const std::string& tab : m_model.Tabs())
        (void)m_wndFormatTabs.InsertItem(m_wndFormatTabs.GetItemCount(), CString::FromUtf8(tab).GetString());
    (void)m_wndFormatTabs.SetCurSel(m_model.SelectedTab());
}

void CDlgEditSplitter::OnFormatTabChanged(NMHDR*, LRESULT* result)
{
    const int tab = m_wndFormatTabs.GetCurSel();
    WithItemsReleased([&] { m_model.ChooseTab(tab); });
    SyncFormatTabs();
    *result = 0;
}

lumide::contents::SourcePageRoad CDlgEditSplitter::PageRoad()
{
    return {*this,
            m_wndFormatTabs,
            m_wndPageTabs,
            m_wndSource,
            kIdSplitterPageTabs,
            kSourcePage,
            [this] {
                std::string text;
                WithItemsReleased([&] { text = m_model.EnterSource(); });
                return text;
            },
            [this](const std::string& text) {
                bool left = false;
                WithItemsReleased([&] { left = m_model.LeaveSource(text); });
                return left;
            },
            [this] { WithItemsReleased([&] { m_model.LoadItems(); }); },
            [this] { SyncFormatTabs(); }};
}

void CDlgEditSplitter::ChangePage(int page) { lumide::contents::ChangeContentsPage(PageRoad(), m_nPage, page); }

void CDlgEditSplitter::OnPageTabChanged(NMHDR*, LRESULT* result)
{
    ChangePage(m_wndPageTabs.GetCurSel());
    *result = 0;
}

LRESULT CDlgEditSplitter::OnAskPageSwitch(WPARAM, LPARAM)
{
    ChangePage(m_wndPageTabs.GetCurSel());
    (void)m_wndPageTabs.SetCurSel(m_nPage);
    return 0;
}

LRESULT CDlgEditSplitter::OnAddItem(WPARAM, LPARAM)
{
    if (m_model.ReadOnly())
        return 0;
    (void)m_model.AddItem();
    m_page.ReloadItems();
    return 0;
}

void CDlgEditSplitter::ShowFormatMenu(CPoint client, UINT message)
{
    if (message != WM_RBUTTONUP || m_model.ReadOnly())
        return;
    TCHITTESTINFO hit{};
    hit.pt = client;
    const int tab = m_wndFormatTabs.HitTest(&hit);
    if (tab >= 0 && tab == m_wndFormatTabs.GetItemCount() - 1)
        return;
    if (tab >= 0) {
        WithItemsReleased([&] { (void)m_model.PrepareFormatMenu(tab); });
        SyncFormatTabs();
    }
    (void)lc::TrackFormatMenu(this, m_model.CanRenameFormat(), m_model.CanDeleteFormat());
}

void CDlgEditSplitter::OnRenameFormat()
{
    if (m_model.CurrentFormat().empty())
        return;
    CDlgEditGridCtseRename dialog(this);
    dialog.m_strCaption = u"Rename Format";
    dialog.m_strText = CString::FromUtf8(m_model.CurrentFormat());
    // The same name is refused by the model, not taken as no change.
    dialog.m_bAcceptUnchanged = 1;
    if (dialog.DoModal() != IDOK)
        return;
    if (m_model.RenameFormat(dialog.m_strText.ToUtf8()).empty())
        SyncFormatTabs();
}

void CDlgEditSplitter::OnAddFormat()
{
    WithItemsReleased([&] { m_model.AddFormat(); });
    SyncFormatTabs();
}

void CDlgEditSplitter::OnDeleteFormat()
{
    WithItemsReleased([&] { (void)m_model.DeleteFormat(); });
    SyncFormatTabs();
}

void CDlgEditSplitter::OnCopyAndAddFormat()
{
    WithItemsReleased([&] { m_model.CopyAndAddFormat(); });
    SyncFormatTabs();
}

void CDlgEditSplitter::OnOK()
{
    m_page.ReleaseItems();
    const bool onSource = m_nPage == kSourcePage;
    if (!m_model.Finish(onSource, onSource ? m_wndSource.GetTextUtf8() : std::string())) {
        // A Source text that does not parse keeps the dialog open; with no
        // document there is nothing to hand back.
        if (onSource)
            return;
        EndDialog(IDCANCEL);
        return;
    }
    EndDialog(IDOK);
}

void CDlgEditSplitter::OnCancel()
{
    m_page.ReleaseItems();
    CQDResizeDialog::OnCancel();
}

LRESULT CDlgEditSplitter::OnItemsEnter(WPARAM, LPARAM)
{
    OnOK();
    return 0;
}

LRESULT CDlgEditSplitter::OnItemsEscape(WPARAM, LPARAM)
{
    OnCancel();
    return 0;
}

BOOL CDlgEditSplitter::PreTranslateMessage(MSG* pMsg)
{
    if ((pMsg->message == WM_RBUTTONDOWN || pMsg->message == WM_RBUTTONUP) && m_wndFormatTabs.GetSafeHwnd()) {
        POINT point{short(LOWORD(pMsg->lParam)), short(HIWORD(pMsg->lParam))};
        POINT screen = point;
        if (pMsg->hwnd)
            (void)::ClientToScreen(pMsg->hwnd, &screen);
        CRect place;
        m_wndFormatTabs.GetWindowRect(&place);
        if (place.PtInRect(screen)) {
            POINT client = screen;
            (void)::ScreenToClient(m_wndFormatTabs.GetSafeHwnd(), &client);
            ShowFormatMenu(CPoint(client), pMsg->message);
        }
    }
    // The dialog's own key handling would take "/" from the source editor.
    if (pMsg->message == WM_CHAR && pMsg->wParam == '/' && m_wndSource.GetSafeHwnd() &&
        (pMsg->hwnd == m_wndSource.GetSafeHwnd() || ::IsChild(m_wndSource.GetSafeHwnd(), pMsg->hwnd))) {
        ::SendMessageW(pMsg->hwnd, pMsg->message, pMsg->wParam, pMsg->lParam);
        return TRUE;
    }
    if (m_wndPageTabs.GetSafeHwnd() && m_wndPageTabs.PreTranslateMessage(pMsg))
        return TRUE;
    return CQDResizeDialog::PreTranslateMessage(pMsg);
}

BOOL CDlgEditSplitter::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (m_nPage == kSourcePage && m_wndSource.GetSafeHwnd() && m_wndSource.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CQDResizeDialog::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

bool CDlgEditSplitter::AskOkCancel(const std::string& text, const std::string& caption)
{
    return MsgBox(GetSafeHwnd(), CString::FromUtf8(text), CString::FromUtf8(caption).GetString(),
                  MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

void CDlgEditSplitter::Beep() { (void)::MessageBeep(MB_ICONWARNING); }

void CDlgEditSplitter::ShowMessage(const std::string& text, const std::string& caption, unsigned icon)
{
    (void)MsgBox(GetSafeHwnd(), CString::FromUtf8(text), CString::FromUtf8(caption).GetString(), MB_OK | icon);
}
