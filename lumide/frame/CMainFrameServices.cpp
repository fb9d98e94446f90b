// The main frame's services to the panes and views: the lock that keeps
// the user in the dataset contents editor while its XML source is edited,
// the keys kept from the frame's shortcuts, the focus test of the project
// explorer, the external-tools toolbar and the component information
// lookup.
//
// The editor is known by its window class's runtime name, so the frame
// never includes the editor's header.
#include "lumide/frame/CMainFrame.h"

#include "lumide/frame/ComponentInfo.h"
#include "lumide/images/CQDImageListArray.h"
#include "lumide/images/IconFile.h"
#include "lumide/menus/ExternalTools.h"
#include "lumide/resources/StudioIds.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/options/ConfigXml.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumuikit/commandbars/CXTPCommandBar.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lumuikit/commandbars/CXTPToolBar.h"
#include "lummfc/dialog/MessageBoxFace.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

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
    if (pMsg->message == WM_KEYDOWN) {
        // Typing in a bar's edit field fires no frame shortcut.
        if (IsKeyInBarEdit())
            return FALSE;
        if (RefuseControlSlash(*pMsg))
            return TRUE;
    }
    return CXTPMDIFrameWnd::PreTranslateMessage(pMsg);
}

bool CMainFrame::IsKeyInBarEdit() const
{
    char16_t name[16] = {};
    const HWND focus = ::GetFocus();
    if (focus == nullptr || ::GetClassNameW(focus, name, 16) <= 0 || std::u16string_view(name) != u"Edit")
        return false;
    CXTPCommandBars* bars = const_cast<CMainFrame*>(this)->GetCommandBars();
    for (int i = 0; bars != nullptr && i < bars->GetCount(); ++i)
        if (CXTPCommandBar* bar = bars->GetAt(i); bar && IsWithin(focus, bar->GetSafeHwnd()))
            return true;
    return false;
}

// Ctrl with the key of virtual code 0x2F (the Help key, where '/' sits on
// some layouts) says how comment selection is pressed instead.
bool CMainFrame::RefuseControlSlash(const MSG& msg)
{
    if (msg.wParam != 0x2F || ::GetKeyState(VK_CONTROL) >= 0)
        return false;
    AfxMessageBox(kIdsPressControlSlash, MB_OK | MB_ICONSTOP);
    return true;
}

bool CMainFrame::IsFocusInProjectExplorer() const
{
    for (HWND at = ::GetFocus(); at != nullptr; at = ::GetParent(at))
        if (const CWnd* made = CWnd::FromHandlePermanent(at); made && IsOfClassNamed(made, "CBarProject"))
            return true;
    return false;
}

// Toolbar 165, "External tools": one button per configured tool, or no
// toolbar at all without tools (also when a saved layout brought one back).
void CMainFrame::RebuildExternalToolsBar()
{
    CXTPCommandBars* bars = GetCommandBars();
    if (bars == nullptr)
        return;
    const std::vector<lumide::ExternalTool> tools =
        lumide::ReadExternalTools(GetExternalToolsNode(GetConfigureFileItem(), false));
    CXTPToolBar* bar = bars->GetToolBar(lumide::IDR_TOOLBAR_EXTERNAL);
    if (tools.empty()) {
        if (bar != nullptr)
            bars->Remove(bar);
        return;
    }
    if (bar == nullptr) {
        bar = bars->Add(u"External tools", xtpBarTop);
        if (bar == nullptr)
            return;
        bar->SetBarID(lumide::IDR_TOOLBAR_EXTERNAL);
    }
    bar->GetControls()->RemoveAll();
    UINT id = lumide::kFirstExternalTool;
    for (const lumide::ExternalTool& tool : tools) {
        if (id > lumide::kLastExternalTool)
            break;
        CXTPControl* button = bar->GetControls()->Add(xtpControlButton, static_cast<int>(id++));
        button->SetCaption(tool.caption.GetString());
        button->SetTooltip(lumide::MakeExternalToolTip(tool).GetString());
        if (HICON icon = GetToolIcon(CString::FromUtf8(tool.path))) {
            button->SetCustomIcon(icon);
            ::DestroyIcon(icon);
        }
    }
    bar->SetVisible(TRUE);
    RecalcLayout();
}

HICON CMainFrame::GetToolIcon(const CString& path)
{
    const std::string file = path.ToUtf8();
    if (CountFileIcons(file.c_str()) > 0) {
        HICON icon = ExtractFileIcon(file.c_str(), 0, 16);
        return icon ? icon : ExtractFileIcon(file.c_str(), 0, 32);
    }
    // A program holds no icon of its own here: the tools' default icon.
    CQDImageListArray* lists = GetImageListArray();
    return lists->GetSize() > kToolIconList ? lists->GetImageList(kToolIconList)->ExtractIcon(0) : nullptr;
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
