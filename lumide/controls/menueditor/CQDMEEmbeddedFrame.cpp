// The menu editor's frame (see CQDMEEmbeddedFrame.h).
#include "lumide/controls/menueditor/CQDMEEmbeddedFrame.h"

#include "lumide/controls/menueditor/MenuEditorBarModel.h"
#include "lumide/controls/menueditor/MenuEditorKeys.h"
#include "lummfc/object/CCmdUI.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

namespace lumide::menueditor {

LUM_IMPLEMENT_DYNCREATE(CQDMEEmbeddedFrame, CXTPMDIFrameWnd)

LUM_BEGIN_MESSAGE_MAP(CQDMEEmbeddedFrame, CXTPMDIFrameWnd)
    LUM_ON_MESSAGE(kSiteAddClicked, OnAddClicked)
    LUM_ON_MESSAGE(kSiteBarClicked, OnBarClicked)
    LUM_ON_MESSAGE(kSiteCopyDropped, OnCopyDropped)
    LUM_ON_MESSAGE(kSiteItemRemoved, OnItemRemoved)
    LUM_ON_MESSAGE(kSiteContextMenu, OnContextMenu)
    LUM_ON_MESSAGE(kSiteFocusControl, OnFocusControl)
    LUM_ON_MESSAGE(kSiteDragMoved, OnDragMoved)
LUM_END_MESSAGE_MAP()

CQDMEEmbeddedFrame::CQDMEEmbeddedFrame()
{
    // An addition tells the view through the dataset.
    m_dataset.SetNotify([this](uint32_t message, const MenuItem*) {
        if (message == kViewMenuChanged)
            ToView(kViewMenuChanged, 0, 0);
    });
}

CQDMEEmbeddedFrame::~CQDMEEmbeddedFrame() = default;

BOOL CQDMEEmbeddedFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    if (!InitCommandBars(LUM_RUNTIME_CLASS(CQDMECommandBars)))
        return -1;
    CXTPCommandBars* bars = GetCommandBars();
    bars->SetCustomizeMode(TRUE);
    bars->SetTheme(xtpThemeNativeWinXP);
    // The keys reach the frame (PreTranslateMessage) unless a drop-down is
    // open: its tracking then hands them over through the bars.
    static_cast<CQDMECommandBars*>(bars)->SetKeyHandler(
        [this](UINT key) { return m_menuBar && HandleEditorKey(m_menuBar, m_dataset, key) ? TRUE : FALSE; });
    auto* bar = new CQDMEMenuBar;
    bar->SetCommandBars(bars);
    bar->SetTitle(u"Menu Bar");
    bar->SetBarID(1);
    if (!LoadBarFromItems(bar, {}) || !bars->AddCommandBar(bar, xtpBarTop)) {
        bar->InternalRelease();
        return FALSE;
    }
    bar->SetFlags(0x1300);
    bar->SetShowGripper(FALSE);
    m_menuBar = bar;
    return CXTPMDIFrameWnd::OnCreateClient(lpcs, pContext);
}

MenuReadResult CQDMEEmbeddedFrame::LoadMenuDataset(const Cy_XmlNode& menuElement)
{
    const MenuReadResult result = m_dataset.ReadDataset(menuElement);
    if (m_menuBar) {
        m_menuBar->SetPopuped(-1);
        m_menuBar->SetSelected(-1);
        if (CXTPCommandBars* bars = GetCommandBars())
            bars->SetDragControl(nullptr);
        m_menuBar->EnableCustomization(TRUE);
        LoadBarFromItems(m_menuBar, m_dataset.Items());
    }
    return result;
}

int CQDMEEmbeddedFrame::WriteDataset(Cy_XmlNode dataset)
{
    if (m_menuBar)
        m_dataset.SetItems(ItemsOfBar(m_menuBar));
    return m_dataset.WriteDataset(dataset);
}

void CQDMEEmbeddedFrame::SetReadOnly(int readOnly)
{
    m_readOnly = readOnly;
    m_dataset.SetReadOnly(readOnly != 0);
    if (auto* bars = dynamic_cast<CQDMECommandBars*>(GetCommandBars()))
        bars->SetFrameDragControl(readOnly ? FALSE : TRUE);
}

BOOL CQDMEEmbeddedFrame::RemoveItem(CQDMEControlPopup* item)
{
    return RemoveEditorItem(item);
}

void CQDMEEmbeddedFrame::CopyItemData(CQDMEControlPopup* source, CQDMEControlPopup* clone)
{
    if (!source || !clone || source == clone)
        return;
    clone->Copy(source, FALSE);
}

void CQDMEEmbeddedFrame::SetLevels(CQDMEControlPopup* item)
{
    if (!item)
        return;
    item->SetLevel(item->GetDepth());
    if (CXTPCommandBar* sub = item->GetCommandBar())
        for (int i = 0; i < sub->GetControlCount(); ++i)
            SetLevels(dynamic_cast<CQDMEControlPopup*>(sub->GetControl(i)));
}

BOOL CQDMEEmbeddedFrame::PreTranslateMessage(MSG* pMsg)
{
    // The bars take no focus: a press anywhere in the editor gives it to
    // the view, so that the keys after a caption typed in the property
    // pane (Ctrl+Z, Ctrl+S) are the view's and not the pane's field's.
    if (pMsg && (pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_RBUTTONDOWN)) {
        CWnd* view = GetParent();
        const HWND focus = ::GetFocus();
        if (view && view->GetSafeHwnd() && focus != view->GetSafeHwnd() && !::IsChild(view->GetSafeHwnd(), focus))
            view->SetFocus();
    }
    if (pMsg && pMsg->message == WM_KEYDOWN && m_menuBar &&
        HandleEditorKey(m_menuBar, m_dataset, static_cast<UINT>(pMsg->wParam)))
        return TRUE;
    return CXTPMDIFrameWnd::PreTranslateMessage(pMsg);
}

BOOL CQDMEEmbeddedFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (nID == static_cast<UINT>(kClickToAddId) && nCode == CN_UPDATE_COMMAND_UI && pExtra) {
        static_cast<CCmdUI*>(pExtra)->Enable(!m_readOnly);
        return TRUE;
    }
    return CXTPMDIFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CQDMEEmbeddedFrame::ToView(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (CWnd* view = GetParent(); view && view->GetSafeHwnd())
        view->SendMessage(message, wParam, lParam);
}

LRESULT CQDMEEmbeddedFrame::OnAddClicked(WPARAM wParam, LPARAM)
{
    // The bars are made anew from the items: an open drop-down chain (a
    // press in it by the mouse) closes first, ending its tracking.
    if (m_menuBar && CXTPCommandBars::IsTrackingPopup())
        m_menuBar->SetPopuped(-1);
    AddAtEntry(m_menuBar, m_dataset, reinterpret_cast<CXTPControl*>(wParam));
    return 0;
}

LRESULT CQDMEEmbeddedFrame::OnBarClicked(WPARAM, LPARAM)
{
    if (m_menuBar)
        m_menuBar->SetSelected(-1);
    ToView(kViewNothingSelected, 0, 0);
    return 0;
}

LRESULT CQDMEEmbeddedFrame::OnCopyDropped(WPARAM wParam, LPARAM lParam)
{
    ToView(kViewCopyDropped, wParam, lParam);
    return 0;
}

LRESULT CQDMEEmbeddedFrame::OnItemRemoved(WPARAM wParam, LPARAM)
{
    ToView(kViewItemRemoved, wParam, 0);
    ToView(kViewMenuChanged, 0, 0);
    return 0;
}

LRESULT CQDMEEmbeddedFrame::OnContextMenu(WPARAM wParam, LPARAM)
{
    auto* item = reinterpret_cast<CXTPControl*>(wParam);
    ToView(kViewContextMenu, wParam, item && item->GetParent() == m_menuBar ? 1 : 0);
    return 0;
}

LRESULT CQDMEEmbeddedFrame::OnFocusControl(WPARAM wParam, LPARAM)
{
    if (auto* control = reinterpret_cast<CXTPControl*>(wParam))
        control->SetFocused(TRUE);
    return 0;
}

LRESULT CQDMEEmbeddedFrame::OnDragMoved(WPARAM, LPARAM)
{
    CXTPCommandBars* bars = GetCommandBars();
    ToView(kViewShowItem, reinterpret_cast<WPARAM>(bars ? bars->GetDragControl() : nullptr), 0);
    return 0;
}

} // namespace lumide::menueditor
