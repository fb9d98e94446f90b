// The main frame's own commands, reached when the active document and its
// view have not taken them: new, close and save of projects and files,
// Save All, deploy, the file-status refresh, options, customise, the
// external-tools dialog, the Assist commands on the active view's file,
// and the clipboard and undo commands of the focus (FocusCommands.h).
// Each row has its enablement; a command without a row goes on to its
// owner (CommandRouting.h).
#include "lumide/frame/CMainFrame.h"

#include "lumide/frame/FocusCommands.h"
#include "lumide/controls/util/DesktopOpen.h"
#include "lumcodeedit/view/CLumcodeedit.h"
#include "lumide/menus/CDlgCustomizeExternalTools.h"
#include "lumide/menus/CQDCustomizeSheet.h"
#include "lumide/menus/MainMenu.h"
#include "lumide/resources/StudioIds.h"
#include "lumide/views/base/CQDView.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPCustomizeCommandsPage.h"
#include "lumuikit/commandbars/CXTPCustomizeOptionsPages.h"
#include "lumuikit/docking/CXTPDockingPane.h"
#include "lumuikit/resources/KitResources.h"
#include "lummfc/app/CWinApp.h"
#include "lummfc/dialog/MessageBoxFace.h"
#include "lummfc/docview/CDocTemplate.h"
#include "lummfc/docview/CDocument.h"
#include "lummfc/docview/CView.h"
#include "lummfc/object/CCmdUI.h"
#include "platform/window/MessageBox.h"
#include "platform/window/Clipboard.h"
#include "platform/window/GlobalMemory.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <iterator>

namespace {

enum class Enabled { Always, ProjectOpen, ActiveView, CodeEditorFocus };

// The code editor commands (goto line, bookmarks, comment, ...) are the
// editors' own; the frame only answers their state.
const UINT kEditorCommands[] = {32789, 32791, 32793, 32795, 32797, 32801, 32919, 32920};

bool IsOfClassNamed(const CObject* object, const char* name)
{
    for (const CRuntimeClass* type = object->GetRuntimeClass(); type != nullptr; type = type->GetBaseClass())
        if (std::strcmp(type->m_lpszClassName, name) == 0)
            return true;
    return false;
}

}  // namespace

struct CMainFrame::OwnCommand {
    UINT first;
    UINT last;
    void (CMainFrame::*run)(UINT id);
    Enabled enabled;
};

const CMainFrame::OwnCommand CMainFrame::kOwnCommands[] = {
    {57600, 57600, &CMainFrame::OnFileNew, Enabled::Always},
    {32949, 32949, &CMainFrame::OnNewProject, Enabled::Always},
    {32950, 32950, &CMainFrame::OnNewForm, Enabled::ProjectOpen},
    {32965, 32965, &CMainFrame::OnNewFromTemplate, Enabled::ProjectOpen},
    {32986, 32986, nullptr, Enabled::ProjectOpen},
    {57602, 57602, &CMainFrame::OnFileClose, Enabled::ProjectOpen},
    {32923, 32923, &CMainFrame::OnOpenProject, Enabled::Always},
    {32922, 32922, &CMainFrame::OnCloseProject, Enabled::ProjectOpen},
    {32772, 32772, &CMainFrame::OnCloseAllViews, Enabled::Always},
    {57603, 57603, &CMainFrame::OnFileSave, Enabled::Always},
    {32774, 32774, &CMainFrame::OnSaveAll, Enabled::ProjectOpen},
    {32940, 32943, &CMainFrame::OnDeploy, Enabled::ProjectOpen},
    {32787, 32787, &CMainFrame::OnFindInFiles, Enabled::Always},
    {32799, 32799, &CMainFrame::OnRefreshFileStatus, Enabled::Always},
    {32874, 32874, &CMainFrame::OnOptions, Enabled::Always},
    {35001, 35001, &CMainFrame::OnCustomize, Enabled::Always},
    {45000, 45000, &CMainFrame::OnExternalToolsDialog, Enabled::Always},
    {41001, 41001, &CMainFrame::OnCopyFullPath, Enabled::ActiveView},
    {41002, 41002, &CMainFrame::OnOpenContainingFolder, Enabled::ActiveView},
    {41003, 41003, &CMainFrame::OnOpenFileInProject, Enabled::Always},
};

BOOL CMainFrame::OnOwnCommand(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (lumide::IsFocusCommand(nID)) {
        if (pHandlerInfo != nullptr)
            return TRUE;
        return lumide::RouteFocusCommand(lumide::ClassifyFocus(::GetFocus()), nID, nCode, pExtra,
                                         m_project->IsProjectOpen() != FALSE);
    }
    if (std::find(std::begin(kEditorCommands), std::end(kEditorCommands), nID) != std::end(kEditorCommands)) {
        if (nCode != CN_UPDATE_COMMAND_UI || pExtra == nullptr)
            return FALSE;
        const bool editor = lumide::ClassifyFocus(::GetFocus()).kind == lumide::FocusKind::CodeEditor;
        static_cast<CCmdUI*>(pExtra)->Enable(m_project->IsProjectOpen() && editor);
        return TRUE;
    }
    for (const OwnCommand& row : kOwnCommands) {
        if (nID < row.first || nID > row.last)
            continue;
        if (nCode == CN_UPDATE_COMMAND_UI) {
            if (pExtra != nullptr)
                static_cast<CCmdUI*>(pExtra)->Enable(IsOwnCommandEnabled(static_cast<int>(row.enabled)));
        } else if (pHandlerInfo == nullptr && row.run != nullptr) {
            (this->*row.run)(nID);
        }
        return TRUE;
    }
    return FALSE;
}

BOOL CMainFrame::IsOwnCommandEnabled(int rule) const
{
    switch (static_cast<Enabled>(rule)) {
    case Enabled::Always: return TRUE;
    case Enabled::ProjectOpen: return m_project->IsProjectOpen();
    case Enabled::ActiveView: return GetActiveViewWindow() != nullptr;
    case Enabled::CodeEditorFocus: return lumide::ClassifyFocus(::GetFocus()).kind == lumide::FocusKind::CodeEditor;
    }
    return FALSE;
}

CView* CMainFrame::GetActiveViewWindow() const
{
    CMDIChildWnd* child = MDIGetActive();
    return child != nullptr ? child->GetActiveView() : nullptr;
}

CString CMainFrame::GetActiveViewPath() const
{
    CView* view = GetActiveViewWindow();
    CDocument* document = view != nullptr ? view->GetDocument() : nullptr;
    return document != nullptr ? document->GetPathName() : CString();
}

bool CMainFrame::RequireOpenProject()
{
    if (m_project->IsProjectOpen())
        return true;
    AfxMessageBox(u"Project file was not opened.", MB_OK | MB_ICONINFORMATION);
    return false;
}

void CMainFrame::OnFileNew(UINT)
{
    if (m_project->IsProjectOpen())
        OnNewForm(32950);
    else
        OnNewProject(32949);
}

void CMainFrame::OnNewProject(UINT)
{
    m_dialogs->NewProject(m_project->IsProjectOpen() != FALSE);
}

void CMainFrame::OnNewForm(UINT)
{
    if (RequireOpenProject())
        m_dialogs->NewForm();
}

void CMainFrame::OnNewFromTemplate(UINT)
{
    if (RequireOpenProject())
        m_dialogs->NewFromTemplate(2, 909);
}

void CMainFrame::OnFileClose(UINT)
{
    m_project->CloseProjectWithoutAsking();
    UpdateTitle();
}

void CMainFrame::OnCloseProject(UINT)
{
    if (m_project->SaveModified() == 2)
        return;
    m_project->CloseProject();
    UpdateTitle();
}

void CMainFrame::OnCloseAllViews(UINT nID)
{
    if (lumide::ICommandOwnerTarget* views = m_owners[static_cast<int>(lumide::CommandOwner::ViewManager)])
        views->OnOwnerCommand(nID, CN_COMMAND, nullptr, nullptr);
}

void CMainFrame::OnFileSave(UINT)
{
    m_project->SaveSelectedItem();
    if (m_generate != nullptr)
        m_generate->GeneratePendingTargets();
}

void lumide::ForEachOpenDocument(const std::function<void(CDocument&)>& visit)
{
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return;
    for (POSITION at = app->GetFirstDocTemplatePosition(); at != nullptr;) {
        CDocTemplate* docTemplate = app->GetNextDocTemplate(at);
        for (POSITION doc = docTemplate->GetFirstDocPosition(); doc != nullptr;)
            visit(*docTemplate->GetNextDoc(doc));
    }
}

void CMainFrame::SaveModifiedDocuments()
{
    lumide::ForEachOpenDocument([](CDocument& document) {
        if (document.IsModified())
            document.DoSave(document.GetPathName().GetString());
    });
}

// Save All: the property pane's edit committed, the open documents, then
// the project's files; the saved
// application definitions, global-variables files and forms are queued
// for generation (not while a deploy runs) and generated together.
void CMainFrame::OnSaveAll(UINT)
{
    m_project->CommitPropertyEdit();
    SaveModifiedDocuments();
    const CString activeApplication = m_project->GetActiveApplicationPath();
    for (const lumide::ShellProjectPort::SaveAllItem& item : m_project->GetSaveAllItems()) {
        if (!item.modified || !m_project->SaveItem(item) || m_deploying || m_generate == nullptr)
            continue;
        if (item.type == kItemApplication)
            m_generate->AddPendingTarget(item.path, 0, 1);
        else if (item.type == kItemGlobals && !activeApplication.IsEmpty())
            m_generate->AddPendingTarget(activeApplication, 0, 0);
        else if (item.type == kItemForm)
            m_generate->AddPendingTarget(item.path, 0, 0);
    }
    // Last, a view still modified that keeps its own mark (a style sheet's,
    // a text file's: no project item stands for it) is saved as its File >
    // Save saves it.
    std::vector<CQDView*> views;
    m_viewManager.CollectModifiedViews(views, TRUE);
    for (CQDView* view : views)
        if (CDocument* document = view->GetDocument();
            document != nullptr && !IsOfClassNamed(view, "CFormDesignView"))
            (void)document->DoFileSave();
    if (m_generate != nullptr)
        m_generate->GeneratePendingTargets();
}

void CMainFrame::OnDeploy(UINT nID)
{
    m_deploying = true;
    m_dialogs->Deploy(static_cast<int>(nID - 32940));
    m_deploying = false;
}

// Pane 5 says "Read only" for a form whose file cannot be written and for
// any other view (their files are edited through the project); it is
// emptied for a writable form.
void CMainFrame::OnRefreshFileStatus(UINT)
{
    CView* view = GetActiveViewWindow();
    if (view == nullptr)
        return;
    bool readOnly = true;
    if (IsOfClassNamed(view, "CFormDesignView")) {
        const std::string path = GetActiveViewPath().ToUtf8();
        readOnly = !path.empty() && ::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0;
    }
    SetStatusPaneText(5, readOnly ? CString(u"Read only") : CString());
}

// Find in files: the dialog, then the chosen result pane shown, focused,
// emptied and searched with the typed pattern made an extension list.
void CMainFrame::OnFindInFiles(UINT)
{
    lumide::FindInFilesRequest request;
    if (lumide::ClassifyFocus(::GetFocus()).kind == lumide::FocusKind::CodeEditor)
        if (auto* editor = dynamic_cast<CLumcodeedit*>(CWnd::FromHandlePermanent(::GetFocus())))
            request.text = editor->GetRange(editor->GetSelStart(), editor->GetSelEnd());
    const std::string project = m_project->GetProjectPath().ToUtf8();
    if (!project.empty())
        request.folder = CString::FromUtf8(std::filesystem::path(project).parent_path().string().c_str());
    if (m_dialogs->FindInFiles(request) != IDOK)
        return;
    BeginWaitCursor();
    const UINT paneId = request.secondPane ? 3907 : 3906;
    m_paneManager.OnShowPane(paneId);
    CWnd* pane = m_paneManager.GetPaneWindow(paneId);
    if (pane != nullptr)
        pane->SetFocus();
    if (auto* results = dynamic_cast<lumide::FindResultTarget*>(pane)) {
        results->ClearResults();
        CString text = request.text;
        text.Trim();
        results->SearchFiles(request.folder, lumide::MakeFindInFilesPattern(request.pattern), request.subFolders, text,
                             request.matchCase, request.wholeWord);
    }
    EndWaitCursor();
}

// After OK the options take effect at once: the application's own
// settings first (its hook), the skin of the theme option, then the panes
// that show text in the option font, the open views and the project
// explorer.
void CMainFrame::OnOptions(UINT)
{
    if (m_dialogs->Options() != IDOK)
        return;
    HCURSOR previous = ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
    if (m_onOptionsApplied)
        m_onOptionsApplied();
    ApplySkin();
    // Output, Debug and the two find results.
    for (int id : {3903, 3905, 3906, 3907})
        if (CXTPDockingPane* pane = m_paneManager.FindPane(id))
            if (auto* window = dynamic_cast<CQDPane*>(pane->GetChild()))
                window->OnOptionsChanged();
    m_viewManager.ApplyOptions();
    GetFormViewsSite()->ApplyOptionsToForms();
    m_project->ApplyOptions();
    ::SetCursor(previous);
}

void CMainFrame::OnCustomize(UINT)
{
    CXTPCommandBars* bars = GetCommandBars();
    if (bars == nullptr)
        return;
    CQDCustomizeSheet sheet(bars);
    CXTPCustomizeMenusPage menus(&sheet);
    CDlgCustomizeExternalTools tools;
    CXTPCustomizeOptionsPage options(&sheet);
    sheet.AddPage(&menus);
    sheet.AddPage(&tools);
    sheet.AddPage(&options);
    CXTPCustomizeCommandsPage* commands = sheet.GetCommandsPage();
    commands->InsertCategories(lumide::IDR_MAINFRAME);
    commands->InsertAllCommandsCategory(XTP_IDS_ALLCOMMANDS);
    commands->InsertBuiltInMenus(lumide::IDR_MAINFRAME, XTP_IDS_BUILTINMENUS);
    commands->InsertNewMenuCategory(XTP_IDS_NEWMENU);
    sheet.DoModal();
}

void CMainFrame::OnExternalToolsDialog(UINT)
{
    // The edited tools show in the Tools menu at once.
    if (m_dialogs->ExternalTools() == IDOK) {
        lumide::LoadMainMenu(GetCommandBars(), lumide::IDR_MAIN_MENU);
        RebuildExternalToolsBar();
    }
}

void CMainFrame::OnCopyFullPath(UINT)
{
    const CString path = GetActiveViewPath();
    if (path.IsEmpty() || !::OpenClipboard(GetSafeHwnd()))
        return;
    ::EmptyClipboard();
    const size_t bytes = (static_cast<size_t>(path.GetLength()) + 1) * sizeof(char16_t);
    if (HGLOBAL block = plat::NewGlobalBlock(path.GetString(), bytes))
        ::SetClipboardData(CF_UNICODETEXT, block);
    ::CloseClipboard();
}

// Linux has no form of "show the file selected in its folder": the
// folder itself is opened.
void CMainFrame::OnOpenContainingFolder(UINT)
{
    const std::string path = GetActiveViewPath().ToUtf8();
    if (path.empty()) {
        ::MessageBoxW(GetSafeHwnd(), u"The document has not been saved yet: it has no folder.",
                      lumide::controls::kDesktopOpenCaption, MB_OK | MB_ICONINFORMATION);
        return;
    }
    const std::string folder = std::filesystem::path(path).parent_path().string();
    lumide::controls::OpenWithDesktop(GetSafeHwnd(), folder.empty() ? std::string(".") : folder, "The folder");
}

void CMainFrame::OnOpenFileInProject(UINT)
{
    m_dialogs->OpenFileInProject();
}

void CMainFrame::SetDialogsPort(lumide::ShellDialogsPort* port)
{
    m_dialogs = port != nullptr ? port : m_noDialogs.get();
}
