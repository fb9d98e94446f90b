// The main frame's answers to the UI kit's notifications: a mouse message
// on the document tabs (the tab's popup on a right click, the hide-all
// toggle of the panes on a double click) and the controls the command bars
// build from their tables (the external tools' buttons, New as a split
// button on the Standard toolbar, the Build bar's combos and split
// button), a pick of the launch target; and the menu bar's popups that
// follow the active document's template.
#include "lumide/frame/CMainFrame.h"

#include "lumide/menus/ExternalTools.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/resources/StudioIds.h"
#include "lumide/toolbars/launch/CQDLaunchToolbar.h"
#include "lumuikit/KitMessages.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPMenuBar.h"
#include "lumuikit/commandbars/XTPCommandBarsDefines.h"
#include "lummfc/controls/CMenu.h"
#include "lummfc/docview/CDocTemplate.h"
#include "lummfc/docview/CDocument.h"

namespace {

// The tab popup, in order; 0 a separator. The window list goes last.
const struct {
    UINT id;
    const char16_t* caption;
} kTabPopup[] = {
    {41001, u"Copy Full &Path"}, {41002, u"Open Containing &Folder"}, {0, nullptr}, {57603, u"&Save"},
    {32807, u"Cl&ose"}, {32811, u"Close All But &This"}, {32808, u"Close Al&l"}, {0, nullptr},
    {57650, u"&Cascade"}, {57651, u"&Tile"}, {57649, u"&Arrange Icons"}, {0, nullptr},
    {35000, u"&Window List"},
};

}  // namespace

LRESULT CMainFrame::OnTabClientMouseMessage(WPARAM wParam, LPARAM lParam)
{
    const CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    const int tab = m_wndTabClient.HitTest(point);
    if (tab < 0)
        return 0;
    if (wParam == WM_LBUTTONDBLCLK) {
        m_paneManager.ToggleAllPanesHidden();
        return 1;
    }
    if (wParam != WM_RBUTTONDOWN || m_datasetEditMode != kDatasetEditNormal)
        return 0;
    if (CMDIChildWnd* child = m_wndTabClient.GetItemFrame(tab))
        MDIActivate(child);
    CMenu popup;
    if (!popup.CreatePopupMenu())
        return 1;
    for (const auto& item : kTabPopup)
        popup.AppendMenu(item.id == 0 ? MF_SEPARATOR : MF_STRING, item.id, item.caption);
    CXTPCommandBars::TrackPopupMenu(&popup, TPM_RIGHTBUTTON, point.x, point.y, this, nullptr, nullptr,
                                    GetCommandBars());
    return 1;
}

void CMainFrame::OnLaunchTargetChanged(NMHDR* notify, LRESULT* result)
{
    if (CQDLaunchToolbar* launch = GetLaunchToolbar())
        SetLaunchTargetIsRuntime(launch->IsRuntimeSelected() != FALSE);
    // The generate manager keeps the pick as the launch browser.
    (void)RouteToOwner(CQDLaunchToolbar::kBrowser, CBN_XTP_EXECUTE, notify, nullptr);
    if (result != nullptr)
        *result = 0;
}

LRESULT CMainFrame::OnCreateControl(WPARAM, LPARAM lParam)
{
    auto* request = reinterpret_cast<XTP_COMMANDBARS_CREATECONTROL*>(lParam);
    if (request == nullptr)
        return FALSE;
    if (request->nID >= lumide::kFirstExternalTool && request->nID <= lumide::kLastExternalTool) {
        const std::vector<lumide::ExternalTool> tools =
            lumide::ReadExternalTools(GetExternalToolsNode(GetConfigureFileItem(), false));
        const size_t index = request->nID - lumide::kFirstExternalTool;
        if (index >= tools.size())
            return FALSE;
        request->controlType = xtpControlButton;
        request->strCaption = tools[index].caption;
        return TRUE;
    }
    if (auto* launch = dynamic_cast<CQDLaunchToolbar*>(request->pCommandBar); launch != nullptr)
        return launch->CreateControl(request);
    if (request->bToolBar && request->nID == 57600 && request->pCommandBar != nullptr &&
        request->pCommandBar->GetBarID() == lumide::IDR_MAINFRAME) {
        request->controlType = xtpControlSplitButtonPopup;
        return TRUE;
    }
    return FALSE;
}

void CMainFrame::UpdateDocTemplatePopups()
{
    CXTPCommandBars* bars = GetCommandBars();
    CXTPMenuBar* menuBar = bars != nullptr ? bars->GetMenuBar() : nullptr;
    if (menuBar == nullptr)
        return;
    CDocument* document = GetActiveDocument();
    const UINT templateId =
        document != nullptr && document->GetDocTemplate() != nullptr ? document->GetDocTemplate()->GetResourceId() : 0;
    bool changed = false;
    for (int i = 0; i < menuBar->GetControlCount(); ++i) {
        CXTPControl* control = menuBar->GetControl(i);
        bool hide;
        if (control->GetCaption() == CString(u"&Design"))
            hide = templateId != 129;
        else if (control->GetCaption() == CString(u"&Window"))
            hide = templateId == 128;
        else
            continue;
        const DWORD flags = hide ? (control->GetHideFlags() | xtpHideDocTemplate)
                                 : (control->GetHideFlags() & ~static_cast<DWORD>(xtpHideDocTemplate));
        if (flags != control->GetHideFlags()) {
            control->SetHideFlags(flags);
            changed = true;
        }
    }
    if (changed)
        menuBar->DelayLayout();
}

LRESULT CMainFrame::OnIdleUpdateFrame(WPARAM wParam, LPARAM lParam)
{
    UpdateDocTemplatePopups();
    return OnIdleUpdateCmdUI(wParam, lParam);
}
