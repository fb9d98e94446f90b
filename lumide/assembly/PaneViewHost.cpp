// The project pane's view openers over the main frame (PaneViewHost.h).
#include "lumide/assembly/PaneViewHost.h"
#include "lumide/database/model/DbObjectCalls.h"
#include "lumide/wizards/ui/screen/DlgUserScreenTemp.h"
#include "lumide/assembly/GlobalDatasetViewAssembly.h"
#include "lumide/assembly/ObjectListViewAssembly.h"
#include "lumide/assembly/LayoutListAssembly.h"
#include "lumide/assembly/NewItemsAssembly.h"
#include "lumide/assembly/PaneProjectPort.h"
#include "lumide/assembly/PanesAssembly.h"
#include "lumide/database/query/CBarQuery.h"
#include "lumide/panes/image/CBarImageView.h"
#include "lumide/assembly/ShellDialogsAssembly.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumide/engines/CQDMultiPlatformGlobalTools.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/project/model/ports/ProjectFrame.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include "lumide/assembly/ArchiveAssembly.h"
#include "lumide/assembly/DebuggerAssembly.h"
#include "lumide/assembly/BuildAssembly.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/reports/ReportListener.h"
#include "lumide/assembly/StylePaneAssembly.h"
#include "lumide/assembly/TypedefAssembly.h"
#include "lumide/typedef/dialogs/CDlgTypeDefinition.h"

#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/frame/open/OpenPorts.h"
#include "lumide/frame/open/OpenTexts.h"
#include "lumide/launch/RunQuickView.h"
#include "lumide/toolbars/launch/CQDLaunchToolbar.h"
#include "lumide/panes/CQDPaneManager.h"
#include "lumide/controls/pane/QDPane.h"
#include "lumide/project/pane/CBarProperty.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumide/views/base/CQDFrameWnd.h"
#include "lumide/views/CQDView.h"
#include "lumide/views/adl/CAdlScriptView.h"
#include "lumide/views/script/CScriptEditor.h"
#include "lumide/views/text/CTextView.h"
#include "lumide/views/style/CBarStyleProperty.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace lumide {

using project::OpenKind;
using project::OpenResult;

namespace {

// The docking manager's number of the query pane. ShowQueryPane attaches and shows the pane by it,
// and SetFollowingPanesReadOnly finds its window by it.
constexpr UINT kQueryPaneId = 3919;
constexpr UINT kQuickViewVariableCommand = 25048;

// Only the active child window's active view counts. A form open in a background window, or a form
// file shown as text, gives null.
CFormDesignView* ActiveFormDesignView(CMainFrame& frame)
{
    CMDIChildWnd* active = frame.MDIGetActive();
    return active != nullptr ? dynamic_cast<CFormDesignView*>(active->GetActiveView()) : nullptr;
}

CBarProperty* FramePropertyPane() { return MainFramePropertyPane(); }

// The database is found through the connection object's datasource member, and a connection that
// names none fails before a view is tried. Success is OpenedOtherView, because Opened is kept for
// form design views.
OpenResult OpenDatabase(CMainFrame& frame, const project::OpenRequest& request)
{
    Cy_Object* connection = request.object != nullptr ? request.object->GetObject() : nullptr;
    const std::string source = database::TextMember(connection, "datasource");
    if (source.empty())
        return OpenResult::Failed;
    return frame.OpenDatabaseView(Cy_XString(source.c_str()), request.object) != nullptr ? OpenResult::OpenedOtherView
                                                                                          : OpenResult::Failed;
}

}  // namespace

// The argument false asks only for a pane that already exists, so moving through the tree does not
// bring the image pane up. OpenView passes true when the user opens an image.
void PaneViewHost::FollowSelection(const project::SelectionShown& shown)
{
    // The image pane, when it is there, shows an image item or clears.
    if (CBarImageView* pane = FrameImagePane(false))
        pane->ShowImageItem(shown.object);
}

void PaneViewHost::ShowQueryPane()
{
    CMainFrame* frame = GetMainFrame();
    // The pane's window has to be attached before FrameQueryPane is asked for it below. When the
    // attaching fails there is nothing to show.
    if (frame == nullptr || !frame->m_paneManager.AttachPaneWindow(int(kQueryPaneId)))
        return;
    ::CBarQuery* pane = FrameQueryPane();
    const HWND focus = ::GetFocus();
    // With the focus already in the editor or one of its child windows, the pane is in use and is
    // left alone; showing it again could disturb the user's typing. A null pane goes on to
    // ShowPane.
    if (pane != nullptr && (focus == pane->Editor().GetSafeHwnd() || ::IsChild(pane->Editor().GetSafeHwnd(), focus)))
        return;
    frame->m_paneManager.ShowPane(int(kQueryPaneId), FALSE);
}

// The object the property pane shows now, which lets the project pane compare it with its own
// selection. Null when there is no property pane.
CTiObject* PaneViewHost::GetShownObject()
{
    CBarProperty* pane = FramePropertyPane();
    return pane != nullptr ? pane->GetShownProjectObject() : nullptr;
}

void PaneViewHost::ShowSelection(const project::SelectionShown& shown)
{
    CBarProperty* pane = FramePropertyPane();
    if (pane == nullptr || pane->GetSafeHwnd() == nullptr)
        return;
    // The old properties go first, so a selection without an object leaves the pane empty instead
    // of still showing the previous item.
    pane->ClearProperties();
    if (shown.object != nullptr)
        (void)pane->ShowProjectObject(shown.object, true, true);
}

// The style and query panes are looked up independently, so either may be missing without keeping
// the other from being set. The flag is passed on as it is.
void PaneViewHost::SetFollowingPanesReadOnly(int on)
{
    if (CBarStyleProperty* style = FrameStylePane())
        style->SetStatusBit100(on);
    // The query pane (docking pane 3919), whichever window stands for it.
    CMainFrame* frame = GetMainFrame();
    if (auto* query = frame != nullptr ? dynamic_cast<CQDPane*>(frame->m_paneManager.GetPaneWindow(kQueryPaneId))
                                       : nullptr)
        query->SetStatusBit100(on);
}

// Kinds that need no file path are answered first, then the path is required, then the switch
// takes the rest. Opened is returned only for a form shown in a design view. Every other success
// is OpenedOtherView, which tells the pane not to run its follow-ups for a form.
OpenResult PaneViewHost::OpenView(const project::OpenRequest& request)
{
    CMainFrame* frame = GetMainFrame();
    // The editor is a modal dialog over the project's own type definition,
    // not a view of a path.
    if (frame != nullptr && request.kind == OpenKind::TypeDefinitionEditor) {
        (void)RunTypeDefinitionEditor(CDlgTypeDefinition::kObjectsTab);
        return OpenResult::OpenedOtherView;
    }
    // A connection item opens the view of its database file.
    if (frame != nullptr && request.kind == OpenKind::Database)
        return OpenDatabase(*frame, request);
    // An image item: shown in the image pane.
    if (frame != nullptr && request.kind == OpenKind::ImagePane) {
        // The argument true asks for the pane to be made when it is not there yet. It is brought
        // to the front before the image is set.
        CBarImageView* pane = FrameImagePane(true);
        if (pane == nullptr)
            return OpenResult::Failed;
        frame->m_paneManager.ShowPane(int(CBarImageView::kPaneId), FALSE);
        pane->ShowImageItem(request.object);
        return OpenResult::OpenedOtherView;
    }
    // A statement item: bound to the query pane, which is shown with the
    // caret at the end of its text.
    if (frame != nullptr && request.kind == OpenKind::QueryPane) {
        // Showing comes first because it attaches the pane's window, and only then can
        // FrameQueryPane be relied on to find it. ExecuteQuery answers 0 for success; after a
        // failure the pane stays visible, but the focus is not moved into its editor.
        ShowQueryPane();
        ::CBarQuery* pane = FrameQueryPane();
        if (pane == nullptr || pane->ExecuteQuery(request.object) != 0)
            return OpenResult::Failed;
        pane->FocusEditor();
        return OpenResult::OpenedOtherView;
    }
    // From here on a path is required of every kind, including those below that go by their item
    // or object and never use the path.
    if (frame == nullptr || request.path.empty())
        return OpenResult::Failed;
    const Cy_XString path(request.path.c_str());
    switch (request.kind) {
    case OpenKind::FormView: {
        // An item whose file has gone since the tree was read opens
        // nothing: the output pane says so, as File > Open does.
        std::error_code error;
        // The overload with an error code does not throw. A path that cannot be examined, for
        // instance below an unreadable folder, answers false and is treated like a missing file.
        if (!std::filesystem::exists(std::filesystem::path(request.path), error)) {
            // Without an open port the line cannot be written, but the request fails just the
            // same.
            if (frame->GetOpenPort() != nullptr) {
                CString line;
                line.Format(open::kNotExistLine, u"This file", CString::FromUtf8(request.path).GetString());
                frame->GetOpenPort()->AddOutputLine(line);
            }
            return OpenResult::Failed;
        }
        // A form the designer cannot show opens as text, which is not a
        // form design view: the pane's follow-ups for one stop.
        CQDView* view = frame->OpenFormView(path, request.item, 0);
        // Null means that no view at all could be opened. A text view opened in place of the
        // designer is a success and is told apart by the cast below.
        if (view == nullptr)
            return OpenResult::Failed;
        return dynamic_cast<CFormDesignView*>(view) != nullptr ? OpenResult::Opened : OpenResult::OpenedOtherView;
    }
    case OpenKind::TextViewClass: {
        if (!frame->OpenFile(path, request.item))
            return OpenResult::Failed;
        // OpenFile tells only whether it worked, so the window is looked up again by path to reach
        // its view. If that is not a text view, the jump to the class is skipped and the file
        // still counts as opened.
        CQDFrameWnd* shown = frame->m_viewManager.FindViewByPath(CString::FromUtf8(request.path), 0, -1);
        if (auto* text = shown != nullptr ? dynamic_cast<CTextView*>(shown->GetActiveView()) : nullptr)
            (void)text->GoToClassDeclaration(Cy_XString(request.part.c_str()));
        return OpenResult::OpenedOtherView;
    }
    case OpenKind::ApplicationScript: {
        // The application whose script holds the item.
        FrameOpenPort* port = frame->GetOpenPort();
        // The climb starts at the requested item itself, so a request on the application needs no
        // step. From a function's item it goes from parent to parent until an application is met;
        // running past the top leaves a null handle and the request fails.
        HTREEITEM at = request.item;
        while (port != nullptr && at != nullptr && port->GetItemType(at) != kItemApplication)
            at = port->GetParentItem(at);
        CTiFileItem* file = port != nullptr && at != nullptr ? port->GetItemFile(at) : nullptr;
        CQDView* view = file != nullptr ? frame->OpenAdlScriptView(file) : nullptr;
        if (view == nullptr)
            return OpenResult::Failed;
        // A function's item puts the caret into its body.
        if (auto* script = dynamic_cast<CAdlScriptView*>(view); script != nullptr && script->GetPanel() != nullptr)
            (void)script->GetPanel()->JumpToFunction(CString::FromUtf8(request.part));
        return OpenResult::OpenedOtherView;
    }
    case OpenKind::TextView: {
        if (!frame->OpenFile(path, request.item))
            return OpenResult::Failed;
        CQDFrameWnd* shown = frame->m_viewManager.FindViewByPath(CString::FromUtf8(request.path), 0, -1);
        auto* text = shown != nullptr ? dynamic_cast<CTextView*>(shown->GetActiveView()) : nullptr;
        // The jump is an extra: without a text view or its panel the file is open all the same,
        // and the answer does not change.
        if (text != nullptr && text->GetPanel() != nullptr)
            (void)text->GetPanel()->JumpToFunction(CString::FromUtf8(request.part));
        return OpenResult::OpenedOtherView;
    }
    case OpenKind::GlobalDatasetView: {
        FrameOpenPort* port = frame->GetOpenPort();
        // The request's own object comes first. The object stored on the tree item is used only
        // when the request brought none.
        CTiObject* object = request.object;
        if (object == nullptr && port != nullptr && request.item != nullptr)
            object = FrameProjectModel() != nullptr ? FrameProjectModel()->GetTree().GetItemData(request.item) : nullptr;
        return OpenGlobalDatasetViewOn(object) != nullptr ? OpenResult::OpenedOtherView : OpenResult::Failed;
    }
    case OpenKind::ObjectListView: {
        // The file that holds the section: the nearest file item above.
        project::CBarProjectModel* model = FrameProjectModel();
        CTiFileItem* file = nullptr;
        // The search includes the item itself and ends at the first file item met on the way up.
        // If none is found, file stays null and is handed on that way.
        for (HTREEITEM at = request.item; model != nullptr && at != nullptr && file == nullptr;
             at = model->GetTree().GetParentItem(at))
            file = dynamic_cast<CTiFileItem*>(model->GetTree().GetItemData(at));
        CTiObject* object = request.object;
        // Here too the tree item's object only stands in for one missing from the request.
        if (object == nullptr && request.item != nullptr && model != nullptr)
            object = model->GetTree().GetItemData(request.item);
        return OpenObjectListViewOn(file, request.folderType, object) != nullptr ? OpenResult::OpenedOtherView
                                                                                 : OpenResult::Failed;
    }
    case OpenKind::FrameView:
        return request.object != nullptr && frame->OpenAdlFrameView(request.object) != nullptr
                   ? OpenResult::OpenedOtherView
                   : OpenResult::Failed;
    case OpenKind::ApplicationMenuView:
        return request.object != nullptr && frame->OpenAdlMenuView(request.object) != nullptr
                   ? OpenResult::OpenedOtherView
                   : OpenResult::Failed;
    case OpenKind::ApplicationView: {
        // An application opens as the frame view on its MainFrame.
        project::CBarProjectModel* model = FrameProjectModel();
        // The request is made on the application's item, but the view needs an object of its own,
        // taken from the item's MainFrame child. An application without that child fails.
        HTREEITEM mainFrame = model != nullptr && request.item != nullptr
                                  ? model->GetTree().GetChildItem(request.item, project::kItemMainFrameFolder, nullptr, 0)
                                  : nullptr;
        CTiObject* object = mainFrame != nullptr ? model->GetTree().GetItemData(mainFrame) : nullptr;
        return object != nullptr && frame->OpenAdlFrameView(object) != nullptr ? OpenResult::OpenedOtherView
                                                                                : OpenResult::Failed;
    }
    // A style sheet needs no case of its own here, since OpenFile picks the view.
    case OpenKind::CssView:
    case OpenKind::File:
        // By the file's extension, as File > Open opens it.
        return frame->OpenFile(path, request.item) ? OpenResult::OpenedOtherView : OpenResult::Failed;
    // The kinds answered above the switch have returned by now, so only a kind with no case at all
    // arrives here.
    default:
        return OpenResult::Failed;
    }
}

int PaneViewHost::ChooseGlobalObjectClass(const std::vector<std::string>& classes)
{
    return RunGlobalObjectList(classes);
}

void PaneViewHost::CollectNonVisualClasses(std::vector<std::string>& classes)
{
    CMainFrame* frame = GetMainFrame();
    Cy_ObjectArray list;
    // A negative answer is a failure and leaves the caller's list alone. Otherwise names are added
    // at its end, without clearing it or removing duplicates.
    if (frame == nullptr || frame->GetPlatformGlobalTools().GetComponentClassList(list, 0) < 0)
        return;
    // The array object may hold no list at all, which counts as zero entries. Entries that are
    // null or have no class name are skipped.
    for (int i = 0; i < (list.Get() ? list->GetCount() : 0); ++i)
        if (auto* base = static_cast<Cy_ClassObjectBase*>(list.GetAt(i)); base && base->GetClassName())
            classes.emplace_back(base->GetClassName());
}

// The file item is ignored, as the dataset object alone identifies the view. The window handle is
// null when no view opened.
HWND PaneViewHost::OpenGlobalDatasetView(CTiFileItem*, CTiObject* dataset)
{
    CQDView* view = OpenGlobalDatasetViewOn(dataset);
    return view != nullptr ? view->GetSafeHwnd() : nullptr;
}

HWND PaneViewHost::OpenObjectListView(CTiFileItem* file, int folderType, CTiObject* object)
{
    CQDView* view = OpenObjectListViewOn(file, folderType, object);
    return view != nullptr ? view->GetSafeHwnd() : nullptr;
}

// Each command handled here returns from its own branch. Whatever is left apart from the layout
// list goes to the base class, so a new command needs its branch before that fallback.
void PaneViewHost::RunItemDialog(UINT id, HTREEITEM item)
{
    if (id == kScreenTemplateCommand) {
        CMainFrame* frame = GetMainFrame();
        CDlgScreenTemp dialog(frame);
        (void)dialog.DoModal();
        return;
    }
    if (id == kExportProjectCommand) {
        (void)RunExportProject();
        return;
    }
    // A script item's Add Property, Add Function and Add Override: the user
    // object dialog in modes 5, 3 and 4 over the item's script.
    if (id >= kAddPropertyCommand && id <= kAddOverrideCommand) {
        // Both tables are indexed by the distance from kAddPropertyCommand, so the three ids have
        // to be consecutive and in the order property, function, override. The id one above the
        // first takes index 1, which is mode 3 with bitmap 910. A fourth id inside the range would
        // read past both tables.
        static constexpr int kModes[] = {5, 3, 4};
        static constexpr UINT kBitmaps[] = {912, 910, 911};
        if (CMainFrame* frame = GetMainFrame())
            (void)RunUserObjectDialog(*frame, kModes[id - kAddPropertyCommand], kBitmaps[id - kAddPropertyCommand], item);
        return;
    }
    if (id == kProjectTemplateCommand) {
        (void)RunProjectTemplate();
        return;
    }
    // Import with nothing preset, either type offered.
    if (id == kImportProjectCommand) {
        if (CMainFrame* frame = GetMainFrame())
            (void)frame->ImportProject(Cy_XString(), Cy_XString(), -1);
        return;
    }
    if (id != kLayoutListCommand) {
        ProjectPaneHost::RunItemDialog(id, item);
        return;
    }
    CMainFrame* frame = GetMainFrame();
    CBarProject* pane = frame != nullptr ? FrameProjectPane(*frame) : nullptr;
    // The port is a temporary made just for this lookup. It holds nothing but a reference to the
    // pane, so the item it returns stays usable after the port is gone.
    auto* form = pane != nullptr && item != nullptr ? dynamic_cast<CTiFDLItem*>(PaneOpenPort(*pane).GetItemFile(item))
                                                    : nullptr;
    // Only a form has layouts; on anything else the entry opens nothing.
    if (form != nullptr)
        (void)RunLayoutList(pane, form);
}

void PaneViewHost::OpenSourceView(CTiFileItem* fileItem)
{
    if (CMainFrame* frame = GetMainFrame(); frame != nullptr && fileItem != nullptr)
        (void)frame->OpenAdlSourceView(fileItem);
}

// This only looks at the view the file item already has; OpenSourceView is the call that opens
// one.
bool PaneViewHost::HasSourceView(CTiFileItem* fileItem)
{
    return fileItem != nullptr && fileItem->GetSourceView() != nullptr;
}

bool PaneViewHost::RouteToGenerateManager(UINT id, int code, void* extra, void* handlerInfo)
{
    return RouteGenerateCommand(id, code, extra, handlerInfo);
}

std::string PaneViewHost::GetGeneratePath()
{
    const Cy_XString& output = GetOptionItems().html5.outputpath;
    // The option's text may be null, and a std::string must not be built from a null pointer, so
    // null becomes an empty path.
    return output.GetString() != nullptr ? output.GetString() : "";
}

std::string PaneViewHost::MakeStartPath(const char* kind)
{
    const std::string folder = GeneratedProjectFolder();
    // An application starts from the project folder itself, and so does a request without a kind.
    // With the folder "/out/app", "adl" gives "/out/app" and "frame" gives "/out/app/frame". An
    // empty folder is returned as it is, or the result would be "/frame" at the root of the disk.
    if (folder.empty() || kind == nullptr || std::string_view(kind) == "adl")
        return folder;
    return folder + "/" + kind;
}

bool PaneViewHost::GenerateApplication()
{
    return GenerateApplicationAndWait();
}

bool PaneViewHost::ChooseCompressPaths(std::string* source, std::string* target, bool* shrink, bool* ignoreEval)
{
    // All four pointers are turned into references below, so a single null one refuses the whole
    // call before a dialog appears.
    if (source == nullptr || target == nullptr || shrink == nullptr || ignoreEval == nullptr)
        return false;
    return lumide::ChooseCompressPaths(*source, *target, *shrink, *ignoreEval);
}

int PaneViewHost::GetReportNumber()
{
    return static_cast<int>(ReportListener::ReportNumber());
}

bool PaneViewHost::IsPopupMenuSuppressed()
{
    return GetOptionItems().launch.nonequickviewpopup != 0;
}

// An empty string stands both for a missing frame or toolbar and for a toolbar with no screen
// text, so the caller cannot tell these apart.
std::string PaneViewHost::GetSelectedScreen()
{
    CMainFrame* frame = GetMainFrame();
    CQDLaunchToolbar* launch = frame != nullptr ? frame->GetLaunchToolbar() : nullptr;
    if (launch == nullptr)
        return {};
    const Cy_XString screen = launch->GetSelectedScreen();
    return screen.GetString() != nullptr ? screen.GetString() : "";
}

void PaneViewHost::RunQuickView(const std::vector<std::string>& arguments)
{
    // Without a launch host nothing is started and the caller is not told. The namespace in the
    // call keeps it from finding this method instead.
    if (ILaunchHost* launch = FrameLaunchHost())
        (void)lumide::RunQuickView(*launch, arguments, 0);
}

bool PaneViewHost::RouteToSourceControl(UINT id, int code, void* extra, void* handlerInfo)
{
    return RouteSourceControlCommand(id, code, extra, handlerInfo);
}

bool PaneViewHost::IsSourceControlActive()
{
    return lumide::IsSourceControlActive();
}

void PaneViewHost::AppendSourceControlMenu(CMenu& menu)
{
    lumide::AppendSourceControlMenu(menu);
}

// The item is not used: the preparation is the same whichever item is about to be edited.
void PaneViewHost::PrepareForEdit(HTREEITEM)
{
    PrepareSourceControlEdit();
}

// True only when the frame, or a target it routes to, took the command. The handler info must be
// null or point to an AFX_CMDHANDLERINFO, because the cast cannot check it.
bool PaneViewHost::RouteToFrame(UINT id, int code, void* extra, void* handlerInfo)
{
    CMainFrame* frame = GetMainFrame();
    CCmdTarget* routing = frame;
    return routing != nullptr &&
           routing->OnCmdMsg(id, code, extra, static_cast<AFX_CMDHANDLERINFO*>(handlerInfo)) != FALSE;
}

void PaneViewHost::RunFrameCommand(UINT id)
{
    // SendMessage returns only after the command has been handled, so the caller sees its effects
    // on the next line. This also means that a modal dialog opened by the command holds the caller
    // up until it closes.
    if (CMainFrame* frame = GetMainFrame())
        frame->SendMessage(WM_COMMAND, WPARAM(id), 0);
}

bool PaneViewHost::IsFileOpenInView(const char* path)
{
    CMainFrame* frame = GetMainFrame();
    // A null or empty path is answered here with false and never reaches the frame's lookup.
    return frame != nullptr && path != nullptr && *path != '\0' && frame->GetProjectHooks().IsFileOpenInView(path);
}

bool PaneViewHost::IsFormDesignViewActive()
{
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr && ActiveFormDesignView(*frame) != nullptr;
}

bool PaneViewHost::IsRuntimeSelected()
{
    CMainFrame* frame = GetMainFrame();
    CQDLaunchToolbar* launch = frame != nullptr ? frame->GetLaunchToolbar() : nullptr;
    // With no toolbar to ask, the runtime counts as selected.
    return launch == nullptr || launch->IsRuntimeSelected() != FALSE;
}

bool PaneViewHost::QuickViewInOpenView(const char* path, HTREEITEM)
{
    CMainFrame* frame = GetMainFrame();
    if (frame == nullptr || path == nullptr || *path == '\0')
        return false;
    // The open window has to have the form designer as its active view. A false answer means that
    // no quick view was tried; once a view is found the answer is true, whatever the quick view
    // itself returned.
    CQDFrameWnd* child = frame->m_viewManager.FindViewByPath(CString::FromUtf8(path), 1, -1);
    auto* view = child != nullptr ? dynamic_cast<CFormDesignView*>(child->GetActiveView()) : nullptr;
    if (view == nullptr)
        return false;
    (void)RunFormQuickView(view, 0, 0);
    return true;
}

void PaneViewHost::ForwardToFormView(UINT id, HTREEITEM)
{
    CMainFrame* frame = GetMainFrame();
    // Only this one command is passed on, and it goes to the active design view, not to the item,
    // which is unused. The final argument 1 is what sets this quick view apart from the plain one
    // in QuickViewInOpenView, which passes 0.
    if (frame == nullptr || id != kQuickViewVariableCommand)
        return;
    if (CFormDesignView* view = ActiveFormDesignView(*frame))
        (void)RunFormQuickView(view, 0, 1);
}

}  // namespace lumide
