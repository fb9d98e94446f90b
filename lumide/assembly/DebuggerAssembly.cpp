// The debugger's panes, host and commands in the IDE (DebuggerAssembly.h).
#include "lumide/assembly/DebuggerAssembly.h"
#include "lumide/dialogs/small/CDlgExecuteVar.h"

#include "lumide/app/CQdStudioApp.h"
#include "lumide/assembly/BuildAssembly.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/debugger/core/WatchStore.h"
#include "lumide/assembly/OutputAssembly.h"
#include "lumide/debugger/ui/CBarBreakpoint.h"
#include "lumide/debugger/ui/CBarCallStack.h"
#include "lumide/debugger/ui/CBarDebug.h"
#include "lumide/debugger/ui/CBarDebugValues.h"
#include "lumide/base/IdeState.h"
#include "lumide/datafiles/DataFiles.h"
#include "lumide/formdesigner/quickview/FormViewQuickView.h"
#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/frame/CommandRouting.h"
#include "lumide/frame/open/OpenPorts.h"
#include "lumide/images/CQDImageListArray.h"
#include "lumide/launch/RunQuickView.h"
#include "lumide/options/CQDLineMarkersFileItem.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/panes/CQDPaneManager.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/project/CTiProjectItem.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumide/reports/ReportListener.h"
#include "lumide/reports/ReportRoutes.h"
#include "lumide/views/CQDViewManager.h"
#include "lumide/panes/output/CBarMessage.h"
#include "lumide/views/adl/CAdlScriptView.h"
#include "lumide/views/adl/CAdlSourceView.h"
#include "lumide/views/base/CQDFrameWnd.h"
#include "lumide/views/base/CQDView.h"
#include "lumide/views/text/CTextView.h"

#include "lumcodeedit/view/CLumcodeedit.h"
#include "lummfc/object/CCmdUI.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <strings.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace lumide {
namespace debugassembly {

using namespace debugger;

// Lets the script debugger work inside the main frame. One FrameDebugger object, g_debugger,
// answers the controller and the call stack, watch, variables and breakpoints panes, mostly by
// looking up the pane or view concerned at the moment of the call and forwarding to it. The debug
// pane is reached differently: it stores its own pointer in g_debugger when made and withdraws it
// when destroyed. A form's quick view under the debugger comes back through the same object:
// FrameQuickView leaves the argument vector there, starts the debug pane, and the host's
// RunQuickView takes the vector. The functions at the end register pane factories and hand the
// frame its command targets.
constexpr int kScriptPage = 2;

// GetString may return null, and building a std::string from null is undefined, so null becomes
// empty text here.
std::string Text(const Cy_XString& text)
{
    return text.GetString() != nullptr ? text.GetString() : "";
}

// A null item and an item without a file both give an empty path. IsProjectOpen relies on that: an
// empty project path means no project is open.
std::string FileItemPath(CTiFileItem* item)
{
    return item != nullptr && item->GetFile() != nullptr ? Text(item->GetFile()->GetFileFullPath()) : std::string();
}

CBarProject* ProjectPane()
{
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr ? FrameProjectPane(*frame) : nullptr;
}

// The dynamic_cast gives null both when the id has no window yet and when its window is of another
// type, so one null test at the caller covers the two cases.
template <class Pane>
Pane* FramePane(UINT id)
{
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr ? dynamic_cast<Pane*>(frame->m_paneManager.GetPaneWindow(id)) : nullptr;
}

CFormDesignView* ActiveFormView()
{
    CMainFrame* frame = GetMainFrame();
    CMDIChildWnd* child = frame != nullptr ? frame->MDIGetActive() : nullptr;
    return child != nullptr ? dynamic_cast<CFormDesignView*>(child->GetActiveView()) : nullptr;
}

// The open view of a file; null when none shows it.
CQDView* OpenView(const std::string& path)
{
    CMainFrame* frame = GetMainFrame();
    CQDFrameWnd* owner = frame != nullptr ? frame->m_viewManager.FindViewByPath(CString::FromUtf8(path), 0, -1) : nullptr;
    return owner != nullptr ? dynamic_cast<CQDView*>(owner->GetActiveView()) : nullptr;
}

// Null also when the path is open in a view that is not a form designer, not just when it is
// closed.
CFormDesignView* OpenFormView(const std::string& path)
{
    return dynamic_cast<CFormDesignView*>(OpenView(path));
}

// The debugger's host over the frame, its project pane and the debugger's
// panes (each looked up as it is needed, so a pane not made yet is passed
// over), and the debug pane's site.
class FrameDebugger : public DebuggerHost, public DebugPaneSite, public IDebugRequests, public CallStackSite,
                      public WatchPaneSite, public BreakpointPaneSite {
public:
    // ---- the source mapping ----
    std::string ActiveAdlPath() override
    {
        CBarProject* pane = ProjectPane();
        return pane != nullptr ? FileItemPath(pane->GetModel().GetActiveAdlItem()) : std::string();
    }
    std::string GeneratedAdlScript() override
    {
        Cy_XString out;
        MakeLaunchStartPath(Launch().Project(), out, Cy_XString("adl"));
        return Text(out);
    }
    bool HasProjectItem(const std::string& path, int) override
    {
        // The int argument is ignored: the tree is searched with -1 whatever the caller passes.
        CMainFrame* frame = GetMainFrame();
        FrameOpenPort* port = frame != nullptr ? frame->GetOpenPort() : nullptr;
        return port != nullptr && port->FindProjectTreeItemByPath(Cy_XString(path.c_str()), -1) != nullptr;
    }

    // ---- the controller's host ----
    bool IsProjectOpen() override
    {
        CBarProject* pane = ProjectPane();
        return pane != nullptr && !FileItemPath(pane->GetModel().GetProjectItem()).empty();
    }
    bool SaveModified() override
    {
        CBarProject* pane = ProjectPane();
        // An answer of 2 from the pane is what stops the caller; other answers let it go on. With
        // no project pane there is nothing to ask, so the result is true.
        return pane == nullptr || pane->SaveModified(true, false, true, 0) != 2;
    }
    LaunchProject Project() override { return Launch().Project(); }
    int RunQuickView(const std::string& arguments, plat::ProcessId* started) override
    {
        // A form's quick view hands its argument vector, each argument kept
        // as it is; the controller's text of it is for reading only.
        if (!m_formArguments.empty()) {
            // The vector is moved out and the member emptied before the start, so it serves one
            // run. A later run that sets no vector falls through to the controller's text below.
            const std::vector<std::string> vector = std::move(m_formArguments);
            m_formArguments.clear();
            return lumide::RunQuickView(Launch(), vector, 1, started);
        }
        return lumide::RunQuickView(Launch(), arguments, 1, started);
    }
    void ShowErrorBox(const std::string& title, const std::string& text, uint32_t iconFlags) override
    {
        ::MessageBoxW(Launch().MainFrame(), CString::FromUtf8(text).GetString(), CString::FromUtf8(title).GetString(),
                      MB_OK | iconFlags);
    }
    void AddDebugMessage(const std::string& text, int kind) override
    {
        // The text goes in as an argument of "%s", not as the format, so a message such as "50%d"
        // is printed as it stands.
        if (CBarDebug* pane = DebugPaneWindow())
            pane->PostLine(kind, "%s", text.c_str());
    }
    int GoToSource(const std::string& file, int line, int markCurrent) override
    {
        CBarBreakpoint* pane = Breakpoints();
        return pane != nullptr ? pane->GoToSource(file, line, markCurrent) : 0;
    }
    void ClearCurrentLineMarker() override
    {
        if (CBarBreakpoint* pane = Breakpoints())
            pane->ClearCurrentLineMarker();
    }
    void SendAllBreakpoints() override
    {
        if (CBarBreakpoint* pane = Breakpoints())
            pane->SendAllBreakpoints();
    }
    void ClearFrameMarker() override
    {
        if (CBarCallStack* pane = FramePane<CBarCallStack>(kCallStackPaneId))
            pane->ClearFrameMarker();
    }
    void ClearCallStack() override
    {
        if (CBarCallStack* pane = FramePane<CBarCallStack>(kCallStackPaneId))
            pane->Clear();
    }
    void FillCallStack(const std::string& body) override
    {
        // With no pane to take the stack, the host asks for the next refresh itself, so the
        // controller's sequence moves on instead of waiting for a pane that does not exist.
        // FillVariables and RefreshWatches do the same.
        if (CBarCallStack* pane = FramePane<CBarCallStack>(kCallStackPaneId))
            pane->Fill(body);
        else
            RefreshNext();
    }
    void ResetVariables() override
    {
        if (CBarDebugVariable* pane = Variables())
            pane->Reset();
    }
    void FillVariables(const NamedValueList& list) override
    {
        if (CBarDebugVariable* pane = Variables())
            pane->Fill(list);
        else
            RefreshNext();
    }
    void VariablesAddMembers(const NamedValueList& list) override
    {
        // Members answer a single request and are not a step of the refresh, so without a pane
        // they are dropped and RefreshNext is not called.
        if (CBarDebugVariable* pane = Variables())
            pane->AddMembers(list);
    }
    void VariablesSetRequestValue(const std::string& text) override
    {
        if (CBarDebugVariable* pane = Variables())
            pane->SetRequestValue(text);
    }
    void VariablesSetRequestType(const std::string& text) override
    {
        if (CBarDebugVariable* pane = Variables())
            pane->SetRequestType(text);
    }
    void WatchAddMembers(const NamedValueList& list) override
    {
        if (CBarDebugWatch* pane = Watch())
            pane->AddMembers(list);
    }
    void WatchSetRequestValue(const std::string& text) override
    {
        if (CBarDebugWatch* pane = Watch())
            pane->SetRequestValue(text);
    }
    void WatchSetRequestType(const std::string& text) override
    {
        if (CBarDebugWatch* pane = Watch())
            pane->SetRequestType(text);
    }
    void RefreshWatches() override
    {
        if (CBarDebugWatch* pane = Watch())
            pane->RefreshWatches();
        else
            RefreshNext();
    }
    void EnablePane(DebugPane which, bool enable) override
    {
        // Stays null when the pane is not made yet, and then the request is passed over; nothing
        // remembers it for a pane made later.
        CQDPane* pane = nullptr;
        switch (which) {
        case DebugPane::CallStack:
            pane = FramePane<CBarCallStack>(kCallStackPaneId);
            break;
        case DebugPane::Variables:
            pane = Variables();
            break;
        case DebugPane::Watch:
            pane = Watch();
            break;
        }
        if (pane != nullptr)
            pane->SetStatusBit200(enable ? 1 : 0);
    }
    void DebugPaneMessage(uint32_t message, const ST_BREAKPOINT* record) override
    {
        if (CBarDebug* pane = DebugPaneWindow())
            (void)pane->OnControllerMessage(message, record);
    }
    void RunOnUiThread(const std::function<void()>& call) override
    {
        // Without a debug pane the call is dropped; it is not run on the calling thread instead.
        if (CBarDebug* pane = m_debugPane)
            pane->RunOnUiThread(call);
    }
    HWND MainFrame() override { return Launch().MainFrame(); }

    // ---- the debug pane's site ----
    bool ActiveFormView(std::string& path) override
    {
        // The qualifier is needed: inside the class the member ActiveFormView(path) hides the free
        // function of the same name.
        CFormDesignView* view = debugassembly::ActiveFormView();
        if (view == nullptr)
            return false;
        // The path is written on success alone; after a false answer the caller's string is as it
        // was.
        path = view->GetFilePath().ToUtf8();
        return true;
    }
    // A form's script page while it shows; a script text view's or an
    // application definition's script view's editor.
    CLumcodeedit* ActiveScriptEditor(std::string& path) override
    {
        CMainFrame* frame = GetMainFrame();
        CMDIChildWnd* child = frame != nullptr ? frame->MDIGetActive() : nullptr;
        CView* active = child != nullptr ? child->GetActiveView() : nullptr;
        if (auto* form = dynamic_cast<CFormDesignView*>(active)) {
            // A form open on another tab does not count as an active script editor, and neither
            // does one whose editor has no window yet. Both return null with the path left unset.
            if (form->CurrentPageTab() != kScriptPage || !form->ScriptEditor().GetSafeHwnd())
                return nullptr;
            path = form->GetFilePath().ToUtf8();
            return &form->ScriptEditor();
        }
        if (dynamic_cast<CTextView*>(active) == nullptr && dynamic_cast<CAdlScriptView*>(active) == nullptr)
            return nullptr;
        // This cast is unchecked and rests on the test above, which lets just the two script view
        // types through. A further view type added there must derive from CQDView as well.
        auto* view = static_cast<CQDView*>(active);
        CLumcodeedit* editor = view->GetEditor(0);
        if (editor == nullptr || !editor->GetSafeHwnd())
            return nullptr;
        path = view->GetFilePath().ToUtf8();
        return editor;
    }
    bool QuickViewFormForDebugging(const std::string& path) override
    {
        // An empty path means the form in front. A given path is looked up first and, if no form
        // view shows it, opened through the frame and looked up again, since OpenFile reports
        // success and not the view.
        CFormDesignView* view = path.empty() ? debugassembly::ActiveFormView() : OpenFormView(path);
        if (view == nullptr && !path.empty()) {
            CMainFrame* frame = GetMainFrame();
            if (frame == nullptr || !frame->OpenFile(Cy_XString(path.c_str()), nullptr))
                return false;
            view = OpenFormView(path);
        }
        // Debugging is on and the variables dialog is off. The call returns to this object by way
        // of FrameQuickView::StartUnderDebugger, and 1 is the one result that counts as started.
        return view != nullptr && RunFormQuickView(view, 1, 0) == 1;
    }
    void SaveLayout(int layout) override
    {
        if (CMainFrame* frame = GetMainFrame())
            frame->m_paneManager.SaveLayout(layout);
    }
    void LoadLayout(int layout) override
    {
        if (CMainFrame* frame = GetMainFrame())
            frame->m_paneManager.LoadLayout(layout);
    }
    void SaveWatches() override
    {
        if (CBarDebugWatch* pane = Watch())
            pane->SaveWatches();
    }
    void ClearWatchValues() override
    {
        if (CBarDebugWatch* pane = Watch())
            pane->ClearWatchValues();
    }

    // ---- the value panes' requests ----
    void RequestValue(const std::string& kind, const std::string& expression) override
    {
        if (CBarDebug* pane = DebugPaneWindow())
            pane->RequestValue(kind, expression);
    }
    void RequestTypeName(const std::string& kind, const std::string& path) override
    {
        if (CBarDebug* pane = DebugPaneWindow())
            pane->RequestTypeName(kind, path);
    }
    void RefreshNext() override
    {
        // The qualified name calls the controller's own RefreshNext directly, whatever a derived
        // pane class declares under that name.
        if (CBarDebug* pane = DebugPaneWindow())
            pane->CQDDebugCtrl::RefreshNext();
    }

    // ---- the call stack pane's site ----
    CQDDebugCtrl* Controller() override { return DebugPaneWindow(); }
    // The host is its own script map site: ActiveAdlPath, GeneratedAdlScript and HasProjectItem
    // above give the answers.
    IScriptMapSite& MapSite() override { return *this; }
    bool HasStoredBreakpoint(const std::string& file, int line) override
    {
        CBarBreakpoint* pane = Breakpoints();
        // Row 0 is a valid find, so the test is for a negative row and not for zero.
        return pane != nullptr && pane->FindRow(file, line) >= 0;
    }
    CLumcodeedit* OpenEditorFor(const std::string& file) override
    {
        CLumcodeedit* editor = nullptr;
        // The status decides, not the pointer: OpenSource can set the editor and still answer
        // Failed when that editor has no window.
        return OpenSource(file, editor) == SourceOpen::Opened ? editor : nullptr;
    }
    bool FileExists(const std::string& file) override
    {
        // The overload with an error code is used so that a path that cannot be examined gives
        // false and throws nothing. A folder gives false too.
        std::error_code error;
        return std::filesystem::is_regular_file(file, error);
    }
    CImageList* FrameImages() override
    {
        CQDImageListArray* lists = GetImageListArray();
        return lists != nullptr ? lists->GetImageList(3) : nullptr;
    }

    // ---- the watch pane's site ----
    _xmlNode* WatchesRoot() override
    {
        CQDLineMarkersFileItem* store = GetLineMarkersFileItem();
        return store != nullptr ? store->GetWatchesNode(true) : nullptr;
    }
    std::string ProjectFolder() override
    {
        Cy_XString folder;
        if (CBarProject* pane = ProjectPane())
            pane->GetProjectFolder(folder, true);
        return Text(folder);
    }
    bool IsStopped() override
    {
        CBarDebug* pane = DebugPaneWindow();
        // Stopped means a session exists and its runtime is halted. With no session at all the
        // answer is false, though nothing is running then either.
        return pane != nullptr && pane->IsDebugging() && !pane->IsRuntimeRunning();
    }

    // ---- the breakpoints pane's site ----
    _xmlNode* BreakpointsRoot() override
    {
        CQDLineMarkersFileItem* store = GetLineMarkersFileItem();
        return store != nullptr ? store->GetBreakpointsNode(true) : nullptr;
    }
    CLumcodeedit* ActiveScriptEditor(std::string& path, bool& focused) override
    {
        CLumcodeedit* editor = ActiveScriptEditor(path);
        // A null editor gives focused false, because the first test short-circuits before the
        // window handle is read.
        focused = editor != nullptr && ::GetFocus() == editor->GetSafeHwnd();
        return editor;
    }
    CLumcodeedit* OpenEditorOf(const std::string& file) override
    {
        // This looks only among the open views and opens nothing, unlike OpenEditorFor. A form's
        // editor is returned whichever tab is showing, provided its window exists.
        CQDView* view = OpenView(file);
        if (auto* form = dynamic_cast<CFormDesignView*>(view))
            return form->ScriptEditor().GetSafeHwnd() ? &form->ScriptEditor() : nullptr;
        return view != nullptr ? view->GetEditor(0) : nullptr;
    }
    // A form opens on its script tab; a script file in its text view; an
    // application definition's script view only when one is open already.
    SourceOpen OpenSource(const std::string& path, CLumcodeedit*& editor) override
    {
        CMainFrame* frame = GetMainFrame();
        if (frame == nullptr)
            return SourceOpen::Failed;
        // The extension alone selects the rules below, compared without case, so "Main.JS" is
        // treated like "main.js".
        const std::string extension = std::filesystem::path(path).extension().string();
        const bool js = ::strcasecmp(extension.c_str(), ".js") == 0;
        const bool application = ::strcasecmp(extension.c_str(), ".jadl") == 0;
        // A .js file may be opened from outside the project; other files must have an item in the
        // project tree. So "lib.js" without an item goes on, while "app.jadl" without one ends as
        // NotInProject.
        if (!js && !HasProjectItem(path, -1))
            return SourceOpen::NotInProject;
        CQDView* view = OpenView(path);
        // An application definition is never opened from here. Its source view gets a status of
        // its own so that the caller can tell it from a plain failure, and a closed definition,
        // whose view is null, fails at the second cast.
        if (application) {
            if (dynamic_cast<CAdlSourceView*>(view) != nullptr)
                return SourceOpen::AdlSourceOpen;
            if (dynamic_cast<CAdlScriptView*>(view) == nullptr)
                return SourceOpen::Failed;
        } else if (view == nullptr) {
            // OpenFile does not hand back the view, so the path is looked up again after it
            // succeeds. A view still missing then ends as Failed through the null editor below.
            if (!frame->OpenFile(Cy_XString(path.c_str()), nullptr))
                return SourceOpen::Failed;
            view = OpenView(path);
        }
        if (auto* form = dynamic_cast<CFormDesignView*>(view)) {
            // The script tab is brought forward before the editor's window is tested at the end,
            // so the test sees the form as the user will.
            form->SelectPageTab(kScriptPage);
            editor = &form->ScriptEditor();
        } else {
            editor = view != nullptr ? view->GetEditor(0) : nullptr;
        }
        return editor != nullptr && editor->GetSafeHwnd() ? SourceOpen::Opened : SourceOpen::Failed;
    }
    std::string ResolveServiceName(const std::string& name) override
    {
        CBarProject* pane = ProjectPane();
        Cy_XString path;
        // Any result but 1 counts as unresolved and gives an empty name.
        if (pane == nullptr || pane->GetModel().ResolveServiceUrl(name.c_str(), &path, nullptr) != 1)
            return std::string();
        return Text(path);
    }
    void AddOutputMessage(const std::string& text, int kind) override
    {
        CMainFrame* frame = GetMainFrame();
        if (CBarMessage* pane = frame != nullptr ? FrameOutputPane(*frame) : nullptr)
            pane->PostLine(kind, "%s", text.c_str());
    }
    CImageList* RowImages() override { return FrameImages(); }

    CBarDebug* DebugPaneWindow() { return m_debugPane; }
    // Not owned. AssembledDebugPane sets it in its constructor and clears it in its destructor, so
    // it is null before the pane is made and after it is gone, and users must test it each time.
    CBarDebug* m_debugPane = nullptr;

private:
    CBarDebugVariable* Variables() { return FramePane<CBarDebugVariable>(kVariablesPaneId); }
    CBarDebugWatch* Watch() { return FramePane<CBarDebugWatch>(kWatchPaneId); }
    CBarBreakpoint* Breakpoints() { return FramePane<CBarBreakpoint>(kBreakpointsPaneId); }

public:
    // The frame's start of the runtime, also the form quick view's
    // (FrameQuickView below).
    ILaunchHost& Launch() { return *FrameLaunchHost(); }
    // Filled by FrameQuickView::StartUnderDebugger just before the debugger starts and taken by
    // RunQuickView. Empty means that the run was not started from a form and the controller's text
    // is to be used.
    std::vector<std::string> m_formArguments;
};

// Every debugger pane made by the factories below is constructed over this one object, so it has
// to outlive them; static storage sees to that.
FrameDebugger g_debugger;

// The frame's end of a form's quick view: the project and its generate
// folder, the generator, the runtime's start and the debugger's.
class FrameQuickView : public quickview::QuickViewPort {
public:
    explicit FrameQuickView(const std::string& form) : m_form(form) {}
    // The debugger host serves as the map site here, so quick view and breakpoints derive a form's
    // script path from the same project state.
    std::string GeneratedScriptPath() override { return ToGeneratedScriptPath(g_debugger, m_form); }
    // The application's generation generates the form with it.
    void GenerateForm() override { (void)RouteGenerateCommand(kCmdGenerateApplication, CN_COMMAND, nullptr, nullptr); }
    int GeneratorState() override
    {
        IStartedProcess* generator = FrameGenerator();
        // The answer is the process id itself while the generator runs, for example 4120, and -1
        // when there is no generator or its process is not running.
        return generator != nullptr && generator->RunningProcessId() > 0 ? int(generator->RunningProcessId()) : -1;
    }
    Cy_XString EmptyApplicationDefinitionPath() override { return DataFilePath(kEmptyAdlFileName); }
    // "QuickView (&Variable)": the Edit Variables dialog's rows.
    bool AskVariables(Cy_XString& text) override
    {
        // Cancelling returns false and leaves the caller's text untouched.
        CDlgExecuteVar dialog(GetMainFrame());
        if (dialog.DoModal() != IDOK)
            return false;
        text = Cy_XString(dialog.GetText().c_str());
        return true;
    }
    LaunchProject Project() override { return g_debugger.Launch().Project(); }
    ILaunchHost* LaunchHost() override { return &g_debugger.Launch(); }
    // The port is kept as well as returned, because StartUnderDebugger passes m_port to the debug
    // pane. This must therefore be called first; otherwise the pane would be given port 0.
    int DebugPort() override { return m_port = CQDDebugCtrl::FindFreePort(); }
    bool StartUnderDebugger(const std::vector<std::string>& arguments) override
    {
        // A session already under way is left alone: the start is refused and not queued.
        CBarDebug* pane = g_debugger.DebugPaneWindow();
        if (pane == nullptr || pane->IsDebugging())
            return false;
        std::string text;
        // Joining with blanks loses the borders between arguments: {"-a", "b c"} becomes "-a b c",
        // which could be split into three. That is why the vector is handed over separately.
        for (const std::string& argument : arguments)
            text += (text.empty() ? "" : " ") + argument;
        // The vector must be in place before StartDebugging, which reaches RunQuickView. It is
        // cleared again afterwards in case the start ended before taking it; left behind, it would
        // replace the arguments of the next run.
        g_debugger.m_formArguments = arguments;
        pane->StartDebugging(text, m_port, 1);
        g_debugger.m_formArguments.clear();
        // Success is read from the pane's state, whatever step of the start may have failed.
        return pane->IsDebugging();
    }

private:
    std::string m_form;
    int m_port = 0;
};

// The frame's Debug menu to its debug pane.
class DebugCommands : public ICommandOwnerTarget {
public:
    BOOL OnOwnerCommand(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override
    {
        // Without a pane the menu items are greyed, and TRUE tells the frame that the update was
        // handled. A command itself returns FALSE, so routing can offer it to other targets.
        CBarDebug* pane = g_debugger.DebugPaneWindow();
        if (pane == nullptr) {
            if (code == CN_UPDATE_COMMAND_UI && extra != nullptr) {
                // For an update notification the extra pointer carries the CCmdUI; for other codes
                // it may be something else, so the code is tested before this cast.
                static_cast<CCmdUI*>(extra)->Enable(FALSE);
                return TRUE;
            }
            return FALSE;
        }
        return pane->OnOwnerCommand(id, code, extra, handlerInfo);
    }
};

DebugCommands g_commands;

// The frame's breakpoint commands to its breakpoints pane.
class BreakpointCommands : public ICommandOwnerTarget {
public:
    BOOL OnOwnerCommand(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override
    {
        CBarBreakpoint* pane = FramePane<CBarBreakpoint>(kBreakpointsPaneId);
        // The cast just chooses the base class declaration; OnCmdMsg is virtual, so the pane's own
        // handling still runs. With no pane the command counts as not handled.
        return pane != nullptr && static_cast<CCmdTarget*>(pane)->OnCmdMsg(id, code, extra, handlerInfo);
    }
};

BreakpointCommands g_breakpointCommands;

// The debug pane remembers itself with the host while it lives.
class AssembledDebugPane : public CBarDebug {
public:
    AssembledDebugPane() : CBarDebug(g_debugger, g_debugger, MakeLibraryDebugControl(), nullptr)
    {
        // Runs after the CBarDebug constructor, so the host never hands out a pane whose base is
        // not built yet.
        g_debugger.m_debugPane = this;
    }
    // The pointer stays with the host until the run is joined, so host calls made while the run
    // ends still find this pane.
    ~AssembledDebugPane() override
    {
        // The run ends first, its last calls dropped.
        EndAndJoin();
        // Cleared only if it still names this pane: when a second debug pane was made in the
        // meantime, its registration must survive the end of the first.
        if (g_debugger.m_debugPane == this)
            g_debugger.m_debugPane = nullptr;
    }
};

}  // namespace debugassembly

using debugassembly::AssembledDebugPane;
using debugassembly::g_breakpointCommands;
using debugassembly::g_commands;
using debugassembly::g_debugger;

void InstallDebuggerPanes()
{
    // The factories run later, when the frame asks for a pane, and each call makes a new one owned
    // by the caller. They capture nothing, because g_debugger is global and exists by then.
    RegisterPaneFactory(kDebugPaneId, [](const PaneInfo&) { return std::make_unique<AssembledDebugPane>(); });
    RegisterPaneFactory(kVariablesPaneId,
                        [](const PaneInfo&) { return std::make_unique<debugger::CBarDebugVariable>(g_debugger); });
    // The host is passed twice because the watch pane takes two interfaces, and this object
    // implements both.
    RegisterPaneFactory(kWatchPaneId,
                        [](const PaneInfo&) { return std::make_unique<debugger::CBarDebugWatch>(g_debugger, g_debugger); });
    RegisterPaneFactory(kCallStackPaneId, [](const PaneInfo&) { return std::make_unique<debugger::CBarCallStack>(g_debugger); });
    RegisterPaneFactory(kBreakpointsPaneId,
                        [](const PaneInfo&) { return std::make_unique<debugger::CBarBreakpoint>(g_debugger); });
}

void RemoveDebuggerPanes()
{
    // Keep this list in step with InstallDebuggerPanes: an id missing here would keep its factory
    // after the undo.
    for (UINT id : {kDebugPaneId, kVariablesPaneId, kWatchPaneId, kCallStackPaneId, kBreakpointsPaneId})
        RemovePaneFactory(id);
}

void InstallDebuggerCommands(CMainFrame& frame)
{
    // The frame receives the addresses of global targets, which find their panes at each command,
    // so this may run before the panes are made.
    frame.SetCommandOwner(CommandOwner::DebugPane, &g_commands);
    frame.SetCommandOwner(CommandOwner::BreakpointPane, &g_breakpointCommands);
    frame.SetProjectPanesHook([](CMainFrame::ProjectStage stage) {
        // Looked up at every stage and not captured, since a pane may be made after the hook is
        // set.
        auto* breakpoints = debugassembly::FramePane<debugger::CBarBreakpoint>(kBreakpointsPaneId);
        auto* watches = debugassembly::FramePane<debugger::CBarDebugWatch>(kWatchPaneId);
        // Watches are saved while the project is still closing, because the later stages reload
        // the list from whatever project is then open and would replace unsaved entries.
        if (stage == CMainFrame::ProjectStage::Closing) {
            if (watches != nullptr)
                watches->SaveWatches();
            return;
        }
        // The lists of the project opened, or none after it closed.
        if (breakpoints != nullptr)
            breakpoints->ResetProject();
        if (watches != nullptr)
            watches->LoadWatches();
    });
}

int RunFormQuickView(CFormDesignView* view, int debug, int askVariables)
{
    if (view == nullptr)
        return 0;
    // The port lives on the stack for this one call, so QuickViewOfForm must be done with it when
    // it returns. The form's path is copied into it.
    debugassembly::FrameQuickView frame(view->GetFilePath().ToUtf8());
    return quickview::QuickViewOfForm(view, &frame, debug, askVariables);
}

ScriptBreakpoints* FrameBreakpointPane()
{
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr ? dynamic_cast<debugger::CBarBreakpoint*>(frame->m_paneManager.GetPaneWindow(kBreakpointsPaneId))
                            : nullptr;
}

debugger::CBarDebug* FrameDebugPane(CMainFrame& frame)
{
    // Asks the given frame's pane manager and not g_debugger.m_debugPane, so the answer belongs to
    // that frame.
    return dynamic_cast<debugger::CBarDebug*>(frame.m_paneManager.GetPaneWindow(kDebugPaneId));
}

}  // namespace lumide
