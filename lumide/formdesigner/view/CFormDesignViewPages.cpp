// CFormDesignView (CFormDesignView.h): the view as its pages' host. The
// pages decide what leaving and entering a page does to the document; the
// view answers with its windows (the page tabs, the canvas host and its
// invisible-object pane) and hands the rest to the frame's end.
#include "lumide/formdesigner/view/CFormDesignView.h"

#include "lumide/base/IdeState.h"
#include "lumide/core/ViewHost.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/invisible/CBarInvisibleObject.h"
#include "lumide/formdesigner/view/FormViewPanes.h"
#include "lumide/views/base/ViewRules.h"
#include "platform/window/WinUser.h"

using namespace lumide::formview;

int CFormDesignView::CurrentPageTab()
{
    return m_wndTabs.GetSafeHwnd() ? m_wndTabs.GetCurSel() : -1;
}

void CFormDesignView::UpdateSourceFromDesign() { m_pages.UpdateSourceFromDesign(); }

void CFormDesignView::SelectPageTab(int page)
{
    // The kit's tab control moves its selection without a notice.
    if (m_wndTabs.GetSafeHwnd())
        (void)m_wndTabs.SetActiveView(page);
}

void CFormDesignView::PrepareDesignPage(bool byUser)
{
    // A reload since the page was left lays the page out again.
    if (m_bReloaded) {
        SendMessage(WM_SETREDRAW, FALSE, 0);
        ArrangeDesignPage();
        m_bReloaded = 0;
        SendMessage(WM_SETREDRAW, TRUE, 0);
    }
    if (m_bLayoutBarShown && m_wndLayout.GetSafeHwnd()) {
        m_wndLayout.RelayoutPage();
        if (!byUser)
            if (CQDPIDFormBase* form = GetDesignForm())
                form->ResetTracker();
    } else if (byUser) {
        RefreshDesignStatus();
        m_frameSite.UpdatePositionPanes();
    }
}

void CFormDesignView::ClearProperties()
{
    m_panesSite.ClearProperties();
}

void CFormDesignView::SetStatusText(int pane, const CString& text)
{
    m_canvasSites.shell.SetStatusText(pane, Cy_XString(text.GetString(), text.GetLength()));
}

void CFormDesignView::EnableInvisibleList(bool enable)
{
    CBarInvisibleObject* pane = m_pCanvas ? m_pCanvas->GetInvisiblePane() : nullptr;
    if (pane && pane->List().GetSafeHwnd())
        pane->List().EnableWindow(enable);
}

void CFormDesignView::NotifyPageChanged(int page)
{
    CBarDataset* datasets = m_panesSite.DatasetPane();
    if (datasets && datasets->GetSafeHwnd())
        datasets->SendMessage(kMsgPageChanged, reinterpret_cast<WPARAM>(static_cast<CWnd*>(this)), LPARAM(page));
    // The panes that follow the active view (the query pane) see the page.
    if ((GetStatus() & lumide::views::kViewAttached) != 0)
        GetViewHost().UpdatePositionPanes(this);
}

void CFormDesignView::ReloadScriptFolder()
{
    if (CTiFDLItem* item = GetFDLItem())
        m_treeSite.ReloadScriptFolder(item);
}

bool CFormDesignView::IsProjectTypeDefinition(_xmlNode* root)
{
    return m_treeSite.IsProjectTypeDefinition(GetFDLItem(), root);
}

bool CFormDesignView::IsValidFormId(const char* id)
{
    return m_treeSite.IsValidFormId(id);
}

void CFormDesignView::UpdateInsertModePane(HWND editor)
{
    m_frameSite.UpdateInsertModePane(editor);
}

int CFormDesignView::Ask(const FormMessage& message)
{
    return m_ask ? m_ask(message) : AskWithMsgBox(message);
}

void CFormDesignView::AddOutputLine(int kind, uint32_t stringId, const Cy_XString& text)
{
    if (lumide::IdeOutputLines* output = lumide::IdeState::Get().output)
        output->AddMessage(kind, stringId, text);
    else
        m_canvasSites.shell.AddMessage(text);
}
