// The main frame's services to the panes and views: the lock that keeps
// the user in the dataset contents editor while its XML source is edited,
// and the component information lookup.
//
// The editor is known by its window class's runtime name, so the frame
// never includes the editor's header.
#include "lumide/frame/CMainFrame.h"

#include "lumide/frame/ComponentInfo.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/options/ConfigXml.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdesignkit/project/CTiFileItem.h"
#include "lumuikit/commandbars/CXTPCommandBar.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "platform/window/MessageBox.h"

#include <cstring>

namespace {

bool IsOfClassNamed(const CWnd* window, const char* name)
{
    for (const CRuntimeClass* type = window->GetRuntimeClass(); type != nullptr; type = type->GetBaseClass())
        if (std::strcmp(type->m_lpszClassName, name) == 0)
            return true;
    return false;
}

bool InsideDatasetEditor(HWND window)
{
    for (HWND at = window; at != nullptr; at = ::GetParent(at))
        if (const CWnd* made = CWnd::FromHandlePermanent(at); made && IsOfClassNamed(made, "CDatasetContentsView"))
            return true;
    return false;
}

bool IsLockedInput(unsigned message)
{
    return message == WM_CONTEXTMENU || message == WM_KEYDOWN || message == WM_LBUTTONDOWN ||
           message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDOWN;
}

bool IsWithin(HWND window, HWND ancestor)
{
    for (HWND at = window; at != nullptr; at = ::GetParent(at))
        if (at == ancestor)
            return true;
    return false;
}

}  // namespace

int CMainFrame::FilterInputWhileDatasetEditing(HWND window, unsigned message)
{
    if (m_datasetEditMode != kDatasetEditSource && m_datasetEditMode != kDatasetEditSourceOther)
        return 0;
    if (message == WM_CLOSE)
        return 1;
    if (!IsLockedInput(message) || InsideDatasetEditor(window))
        return 0;
    ::MessageBoxW(GetSafeHwnd(), u"Dataset Source is Editing.", u"Information", MB_OK | MB_ICONINFORMATION);
    return 1;
}

BOOL CMainFrame::PreTranslateMessage(MSG* pMsg)
{
    if (m_datasetEditMode != kDatasetEditNormal && pMsg->hwnd != nullptr) {
        CWnd* tabs = m_wndTabClient.GetStripWnd();
        bool ownBar = tabs != nullptr && IsWithin(pMsg->hwnd, tabs->GetSafeHwnd());
        if (CXTPCommandBars* bars = GetCommandBars(); bars != nullptr && !ownBar)
            for (int i = 0; i < bars->GetCount() && !ownBar; ++i)
                if (CXTPCommandBar* bar = bars->GetAt(i))
                    ownBar = IsWithin(pMsg->hwnd, bar->GetSafeHwnd());
        if (ownBar && FilterInputWhileDatasetEditing(pMsg->hwnd, pMsg->message))
            return TRUE;
    }
    return CXTPMDIFrameWnd::PreTranslateMessage(pMsg);
}

_xmlNode* CMainFrame::FindComponentInfo(const Cy_XString& name) const
{
    _xmlNode* configGroup = nullptr;
    if (CTiFileItem* configuration = GetConfigureFileItem(); configuration && configuration->GetDocument())
        configGroup = lumide::FindChildNoCase(configuration->GetDocument()->GetRootNode(), "ComponentInfoGroup");
    return lumide::FindComponentInfoIn(m_project->GetComponentInfoGroup(), configGroup, name.GetString());
}

int CMainFrame::GetComponentImageIndex(const Cy_XString& name) const
{
    return lumide::ComponentImageIndexOf(FindComponentInfo(name));
}
