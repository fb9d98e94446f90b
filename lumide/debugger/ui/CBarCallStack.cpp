// The call stack pane (CBarCallStack.h) and its table.
#include "lumide/debugger/ui/CBarCallStack.h"

#include "lumide/debugger/core/CQDDebugCtrl.h"
#include "lumide/debugger/ui/CDlgSourceView.h"

#include "lumcodeedit/view/CLumcodeedit.h"
#include "lummfc/dialog/DataExchange.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <cstdlib>
#include <mutex>

namespace lumide::debugger {

namespace {

constexpr int kSourceColumn = 3;

DialogTemplate CallStackPane()
{
    DialogTemplate t;
    t.style = DWORD(DS_SETFONT) | DS_CONTROL | WS_CHILD;
    t.fontName = u"MS Shell Dlg";
    t.pointSize = 8;
    t.cx = 300;
    t.cy = 100;
    t.items.push_back({u"SysListView32", kIdCallStackList, u"", 0, 0, 300, 100,
                       WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS, 0});
    return t;
}

std::string Text(const CString& text)
{
    return text.ToUtf8();
}

} // namespace

void RegisterCallStackPane()
{
    static std::once_flag once;
    std::call_once(once, [] {
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kIdCallStackPane, CallStackPane());
    });
}

void CallStackSite::ShowSource(const std::string& function, const std::string& source)
{
    CDlgSourceView dialog;
    dialog.SetTitleText(function);
    dialog.SetSourceText(source);
    dialog.DoModal();
}

LUM_IMPLEMENT_DYNAMIC(CBarCallStack, CQDPane)

CBarCallStack::CBarCallStack(CallStackSite& site, CWnd* parent)
    : CQDPane(kIdCallStackPane, parent)
    , m_site(site)
{
    RegisterCallStackPane();
}

CBarCallStack::~CBarCallStack() = default;

void CBarCallStack::DoDataExchange(CDataExchange* pDX)
{
    CQDPane::DoDataExchange(pDX);
    DDX_Control(pDX, kIdCallStackList, m_list);
}

BOOL CBarCallStack::OnInitDialog()
{
    CQDPane::OnInitDialog();
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_SUBITEMIMAGES | LVS_EX_GRIDLINES);
    if (CImageList* images = m_site.FrameImages())
        m_list.SetImageList(images, LVSIL_SMALL);
    m_list.InsertColumn(0, u"Function", LVCFMT_LEFT, 300);
    m_list.InsertColumn(1, u"Filename", LVCFMT_LEFT, 250);
    m_list.InsertColumn(2, u"Line", LVCFMT_LEFT, 50);
    m_list.InsertColumn(3, u"", LVCFMT_LEFT, 18);
    SetResize(kIdCallStackList, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    EnableWindow(FALSE);
    return TRUE;
}

bool CBarCallStack::IsDebugging()
{
    CQDDebugCtrl* controller = m_site.Controller();
    return controller && controller->IsDebugging();
}

void CBarCallStack::SetRowIcon(int row, int icon)
{
    m_list.SetItem(row, 0, LVIF_IMAGE, nullptr, icon, 0, 0, 0);
}

void CBarCallStack::AppendRow(const std::string& function, const std::string& file, const std::string& line,
                              std::optional<std::string> source)
{
    const int row = m_list.GetItemCount();
    int icon = kIconFrame;
    if (row == 0)
        icon = m_site.HasStoredBreakpoint(file, std::atoi(line.c_str())) ? kIconFrameAtBreakpoint : kIconTopFrame;
    m_list.InsertItem(row, CString::FromUtf8(function), icon);
    m_list.SetItemText(row, 1, CString::FromUtf8(file));
    m_list.SetItemText(row, 2, CString::FromUtf8(line));
    m_list.SetItem(row, kSourceColumn, LVIF_TEXT | LVIF_IMAGE, u"", kIconFrameSource, 0, 0, 0);
    m_sources.push_back(std::move(source));
}

void CBarCallStack::Fill(const std::string& body)
{
    Clear();
    for (CallStackRow& frame : MapCallStack(m_site.MapSite(), body))
        AppendRow(frame.function, frame.file, frame.line, std::move(frame.source));
    if (CQDDebugCtrl* controller = m_site.Controller())
        controller->RefreshNext();
}

void CBarCallStack::Clear()
{
    m_sources.clear();
    if (m_list.GetSafeHwnd())
        m_list.DeleteAllItems();
}

void CBarCallStack::ClearFrameMarker()
{
    if (m_frameEditor && m_frameEditor->GetSafeHwnd())
        m_frameEditor->SetFrameMarker(-1);
    m_frameEditor = nullptr;
    m_frameFile.clear();
    m_frameLine = -1;
}

void CBarCallStack::AddFrame(const std::string& function, const std::string& fileUrl, int line)
{
    CQDDebugCtrl* controller = m_site.Controller();
    if (!controller || !controller->IsRuntimeRunning())
        return;
    AppendRow(function, UrlToLocalPath(fileUrl), std::to_string(line), std::nullopt);
}

void CBarCallStack::GoToFrame(int row)
{
    if (row < 0 || row >= m_list.GetItemCount())
        return;
    const std::string file = Text(m_list.GetItemText(row, 1));
    const int line = std::atoi(Text(m_list.GetItemText(row, 2)).c_str());
    if (m_frameEditor) {
        if (m_frameEditor->GetSafeHwnd())
            m_frameEditor->SetFrameMarker(-1);
        m_frameEditor = nullptr;
    }
    if (!m_site.FileExists(file)) {
        m_site.ShowErrorBox("Error", "This file is not exist. \n\"" + file + "\"", MB_ICONERROR);
        return;
    }
    CLumcodeedit* editor = m_site.OpenEditorFor(file);
    if (!editor)
        return;
    m_frameEditor = editor;
    editor->GotoLine(line - 1);
    editor->SetFocus();
    if (IsDebugging()) {
        if (row == 0)
            editor->SetCurrentLineMarker(line - 1);
        else
            editor->SetFrameMarker(line - 1);
        m_frameFile = file;
        m_frameLine = line;
    }
}

void CBarCallStack::SelectFrame(int row)
{
    if (!IsDebugging() || row < 0 || row >= m_list.GetItemCount())
        return;
    m_site.Controller()->SelectFrame(row);
    if (m_selectedFrame != 0 && m_selectedFrame < m_list.GetItemCount())
        SetRowIcon(m_selectedFrame, kIconFrame);
    m_selectedFrame = row;
    if (row != 0)
        SetRowIcon(row, kIconSelectedFrame);
}

void CBarCallStack::ShowFrameSource(int row)
{
    if (row < 0 || row >= static_cast<int>(m_sources.size()) || !m_sources[static_cast<size_t>(row)])
        return;
    m_site.ShowSource(Text(m_list.GetItemText(row, 0)), *m_sources[static_cast<size_t>(row)]);
}

BOOL CBarCallStack::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header && header->idFrom == UINT_PTR(kIdCallStackList) && header->code == NM_DBLCLK) {
        const auto* activate = reinterpret_cast<NMITEMACTIVATE*>(lParam);
        if (activate->iSubItem == kSourceColumn) {
            ShowFrameSource(activate->iItem);
        } else {
            const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
            GoToFrame(row);
            SelectFrame(row);
        }
        *pResult = 0;
        return TRUE;
    }
    return CQDPane::OnNotify(wParam, lParam, pResult);
}

} // namespace lumide::debugger
