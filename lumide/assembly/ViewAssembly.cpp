// The document views' host over the frame, the project pane, the lock
// manager and the recovery copies (ViewAssembly.h).
#include "lumide/assembly/ViewAssembly.h"

#include "lumide/assembly/CssViewAssembly.h"
#include "lumide/assembly/PanesAssembly.h"
#include "lumide/assembly/ThemeViewAssembly.h"
#include "lumide/assembly/GlobalDatasetViewAssembly.h"
#include "lumide/assembly/ObjectListViewAssembly.h"
#include "lumide/assembly/AdlViewAssembly.h"

#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumide/assembly/BuildAssembly.h"
#include "lumide/assembly/DebuggerAssembly.h"
#include "lumide/core/ScriptPageSite.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/assembly/TextViewsAssembly.h"
#include "lumide/base/IdeState.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/images/CQDImageListArray.h"
#include "lumide/project/CQDFileLockManager.h"
#include "lumide/project/model/lookup/TreeLookups.h"
#include "lumide/project/model/tree/ItemTypes.h"
#include "lumide/project/model/recovery/AutoRecovery.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumide/project/pane/CBarProperty.h"
#include "lumide/views/base/CQDView.h"
#include "lumide/core/ViewHost.h"
#include "lumide/views/script/ScriptEditorHost.h"
#include "lumide/engines/CQDMultiPlatformGlobalTools.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"

namespace {

// Connects the document views and script editor panels to the IDE through two file-level objects,
// g_viewHost and g_scriptHost, which the accessor functions at the end hand out by reference.
// Neither object keeps state: the main frame and the project model are looked up again on each
// call that needs them, and where one is absent the call does nothing or returns a neutral value.
// Recovery copies take a separate path, in which a ViewRecoveryCopy wraps the view and answers the
// recovery code's questions about its window, kind, text and path.
Cy_XString Narrow(const CString& text)
{
    return Cy_XString(text.ToUtf8().c_str());
}

using lumide::project::CBarProjectModel;

// The image list of the project tree's item icons.
constexpr int kTreeImageList = 2;

class AssembledViewHost : public lumide::ViewHost {
public:
    lumide::views::TextViewSite* TextViews() override { return &lumide::FrameTextViewSite(); }
    lumide::css::CssViewSite* CssViews() override { return &lumide::FrameCssViewSite(); }
    lumide::database::DatabaseViewSite* DatabaseViews() override { return &lumide::FrameDatabaseViewSite(); }
    // A view made active: the query pane follows it.
    void UpdatePositionPanes(CQDView* view) override { lumide::QueryPaneFollowView(view); }
    lumide::theme::ThemeViewSite* ThemeViews() override { return &lumide::FrameThemeViewSite(); }
    lumide::globalds::GlobalDatasetViews* GlobalDatasetViews() override { return &lumide::FrameGlobalDatasetViews(); }
    lumide::objlist::ObjectListViews* ObjectListViews() override { return &lumide::FrameObjectListViews(); }
    lumide::views::AdlViewSite* AdlViews() override { return &lumide::FrameAdlViewSite(); }
    CTiFileItem* GetTreeFileItem(HTREEITEM item) override
    {
        CBarProjectModel* model = lumide::FrameProjectModel();
        // The cast also gives null for a tree item whose data is not a file item, so callers have
        // to expect null even for a valid handle.
        return model != nullptr && item != nullptr ? dynamic_cast<CTiFileItem*>(model->GetTree().GetItemData(item))
                                                   : nullptr;
    }
    int GetTreeItemType(HTREEITEM item) override
    {
        CBarProjectModel* model = lumide::FrameProjectModel();
        // -1 stands for no type; ShowItemTypeIcon ignores negative types, so the value can be
        // passed on to it.
        return model != nullptr && item != nullptr ? model->GetTree().GetItemType(item) : -1;
    }
    CString GetItemTypeName(int type) override { return CString::FromUtf8(lumide::project::GetItemTypeElementName(type)); }
    void RefreshTreeItem(HTREEITEM item) override
    {
        if (CBarProjectModel* model = lumide::FrameProjectModel(); model != nullptr && item != nullptr)
            model->RefreshItem(item);
    }
    // A script file's children are its declarations; any other item's
    // are the refresh's, which keeps the views of those types open.
    void RebuildTreeItem(HTREEITEM item) override
    {
        CBarProjectModel* model = lumide::FrameProjectModel();
        if (model == nullptr || item == nullptr)
            return;
        auto& tree = model->GetTree();
        const int type = tree.GetItemType(item);
        if (type != lumide::project::kItemScript && type != lumide::project::kItemScriptComponent) {
            model->RefreshItem(item);
            return;
        }
        // The file is checked before anything is deleted, so a script item without one keeps its
        // present children.
        auto* file = dynamic_cast<CTiFileItem*>(tree.GetItemData(item));
        if (file == nullptr || file->GetFile() == nullptr)
            return;
        // The expanded state is read before the children go, since an item left without children
        // may not keep it. Reading it after the deletion could leave the rebuilt node collapsed.
        const bool expanded = (tree.GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
        tree.DeleteChildItem(item);
        // The declarations are loaded again from the file at this path, so the new children follow
        // that file and not text still unsaved in a view.
        model->LoadScriptFileVariables(item, file->GetFile()->GetFileFullPath().GetString());
        if (expanded)
            tree.Expand(item, TVE_EXPAND);
    }
    CString GetActiveApplicationPath() override
    {
        CBarProjectModel* model = lumide::FrameProjectModel();
        CTiADLItem* application = model != nullptr ? model->GetActiveAdlItem() : nullptr;
        if (application == nullptr || application->GetFile() == nullptr)
            return CString();
        return CString::FromUtf8(application->GetFile()->GetFileFullPath().GetString());
    }

    int LockFile(const CString& path, int mode) override
    {
        return CQDFileLockManager::GetInstance()->Lock(Narrow(path), mode);
    }
    bool IsFileLocked(const CString& path) override
    {
        return CQDFileLockManager::GetInstance()->IsLocked(Narrow(path)) != 0;
    }
    bool SaveFileItem(CTiFileItem* item) override
    {
        CQDFileLockManager* locks = CQDFileLockManager::GetInstance();
        // A nonzero result means the item was saved. On 0 the lock manager's last error is read
        // straight away, before another save can replace it; an item without a file returns false
        // with no report.
        if (locks->UpdateLock(item, 1) != 0)
            return true;
        // A view's application or global variables that cannot be written
        // say which file and why; the view stays modified.
        if (item != nullptr && item->GetFile() != nullptr)
            lumide::ReportSaveFailure(item->GetFile()->GetFileFullPath(), locks->LastSaveError());
        return false;
    }

    void SaveRecoveryCopy(CQDView* view) override
    {
        if (view == nullptr)
            return;
        // The wrapper holds a reference to the view and lives on the stack, so it is good for this
        // call and must not be kept by the recovery code.
        lumide::ViewRecoveryCopy copy(*view);
        lumide::project::SaveAutoRecoveryCopy(copy);
    }
    void DeleteRecoveryCopy(CQDView* view) override
    {
        if (view == nullptr)
            return;
        lumide::ViewRecoveryCopy copy(*view);
        lumide::project::DeleteAutoRecoveryCopyOfView(copy);
    }
    void EnableRecoveryTimer(bool on) override { lumide::project::EnableAutoRecoveryTimer(on); }

    // The deploy wizard's run is the generate manager's busy time.
    bool IsGenerating() override
    {
        CMainFrame* frame = GetMainFrame();
        return frame != nullptr && frame->IsDeploying();
    }
    void AddPendingTarget(const CString& path, int kind, int definition) override
    {
        // Targets are handed to the frame's generate port, the same one GeneratePendingTargets
        // uses to run them. Without a port the request is dropped silently.
        if (lumide::ShellGeneratePort* generate = GeneratePort())
            generate->AddPendingTarget(path, kind, definition);
    }
    void GeneratePendingTargets() override
    {
        if (lumide::ShellGeneratePort* generate = GeneratePort())
            generate->GeneratePendingTargets();
    }

    // A text view's editor: the margin's toggle and a deleted line's
    // breakpoint (the editor's 0-based line) go to the breakpoints pane.
    bool ToggleBreakpoint() override
    {
        lumide::ScriptBreakpoints* breakpoints = lumide::FrameBreakpointPane();
        return breakpoints != nullptr && breakpoints->ToggleAtCaret();
    }
    void RemoveBreakpoint(const CString& path, int line) override
    {
        if (lumide::ScriptBreakpoints* breakpoints = lumide::FrameBreakpointPane())
            breakpoints->RemoveBreakpoint(Narrow(path), line + 1);
    }

    // A saved view's item: its source-control status read again.
    void RefreshSourceControl(HTREEITEM item) override { lumide::RefreshSourceControlStatus(item); }
    void StyleSheetSaved(CQDView* view) override
    {
        if (CMainFrame* frame = GetMainFrame())
            (void)frame->OnCssSaved(view);
    }

    void RefreshMdiTabs() override
    {
        CMainFrame* frame = GetMainFrame();
        // The tab window is a member of the frame, so it exists as an object before its window is
        // created; the handle check keeps Refresh away from that state.
        if (frame != nullptr && frame->m_wndTabClient.GetSafeHwnd() != nullptr)
            frame->m_wndTabClient.Refresh();
    }
    // The project tree's icon of the item type (image list 2 is indexed
    // by type) as the frame's big and small icons; nothing when the lists
    // are not built or the type has no image.
    void ShowItemTypeIcon(CQDView* view, int type) override
    {
        CQDImageListArray* lists = GetImageListArray();
        CFrameWnd* frame = view != nullptr ? view->GetParentFrame() : nullptr;
        // The list at index 2 needs at least three lists, so a size of 2 returns here. Type 0 is a
        // valid image index and passes.
        if (frame == nullptr || type < 0 || lists->GetSize() <= kTreeImageList)
            return;
        if (HICON icon = lists->GetImageIndex(kTreeImageList, type)) {
            // WM_SETICON does not pass ownership of the icon to the window, so the handle has to
            // stay valid for as long as the frame shows it. The same handle serves both sizes.
            frame->SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
            frame->SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
        }
    }
    bool HasCommandBars() override
    {
        CMainFrame* frame = GetMainFrame();
        return frame != nullptr && frame->GetCommandBars() != nullptr;
    }
    bool TranslateMainAccelerator(MSG* msg) override
    {
        CMainFrame* frame = GetMainFrame();
        if (frame == nullptr || msg == nullptr || frame->GetSafeHwnd() == nullptr)
            return false;
        HACCEL table = frame->GetDefaultAccelerator();
        // True means the message was turned into a command, and the caller must not translate or
        // dispatch it again.
        return table != nullptr && ::TranslateAcceleratorW(frame->GetSafeHwnd(), table, msg) != 0;
    }

    int GetSelectedStatus() override
    {
        CBarProperty* pane = lumide::MainFramePropertyPane();
        if (pane == nullptr)
            return 0;
        // The status comes from the pseudo text held by the property pane's grid. A negative code,
        // for text that has none, becomes 0, the same answer as without a pane.
        const int code = Cy_CSSObject::GetPseudoCode(pane->GetGrid().m_strPseudo.ToUtf8().c_str());
        return code < 0 ? 0 : code;
    }
    int GetUndoAreaOfItemType(int type) override { return lumide::project::GetUndoAreaOfItemType(type); }

private:
    static lumide::ShellGeneratePort* GeneratePort()
    {
        CMainFrame* frame = GetMainFrame();
        // Null covers both a missing frame and a frame without a port, so callers need one check.
        return frame != nullptr ? frame->GetGeneratePort() : nullptr;
    }
};

// The single instance for the whole process; the script host below also calls it for accelerators.
AssembledViewHost g_viewHost;

// The script editor panels' tree items go through the project pane's model
// as the project tree's loader makes them; their file items' script errors
// are told through the default design-time engine's error texts.
class AssembledScriptHost : public lumide::views::ScriptEditorHost {
public:
    HTREEITEM AddTreeItem(CTiFileItem* owner, const Cy_XString& text, int type, HTREEITEM parent) override
    {
        CBarProjectModel* model = lumide::FrameProjectModel();
        // Without a model or a parent item the base class's own handling takes over, so the panel
        // still gets an answer. On the model's path the owner is not used.
        if (model == nullptr || parent == nullptr)
            return ScriptEditorHost::AddTreeItem(owner, text, type, parent);
        // A null string is replaced by "", so the model gets a real string in either case.
        return model->AddFileItem(text.GetString() ? text.GetString() : "", nullptr, type, parent);
    }
    HTREEITEM FindOrAddChildFolder(CTiFileItem* owner, HTREEITEM parent, int type, const char* text,
                                   _xmlNode* element) override
    {
        CBarProjectModel* model = lumide::FrameProjectModel();
        if (model == nullptr || parent == nullptr)
            return ScriptEditorHost::FindOrAddChildFolder(owner, parent, type, text, element);
        // An existing folder is returned before a new one is made, so repeated calls with the same
        // arguments are meant to reach one folder. The owner matters to the fallback alone.
        return model->FindOrAddChildFolder(parent, type, text, element);
    }
    Cy_ErrorAgent* GetScriptErrorAgent() override
    {
        CMainFrame* frame = GetMainFrame();
        Cy_PlatformGlobal* global =
            frame != nullptr ? frame->GetPlatformGlobalTools().GetPlatformGlobal(Cy_XString(), 1) : nullptr;
        // The agent belongs to the platform global, so the pointer is borrowed: callers must not
        // delete it or hold it beyond that object's life.
        return global != nullptr ? &global->GetErrorAgent() : nullptr;
    }
    bool TranslateMainAccelerator(MSG* msg) override { return g_viewHost.TranslateMainAccelerator(msg); }
};

AssembledScriptHost g_scriptHost;

}  // namespace

namespace lumide {

// Inside this namespace the name means this function, which hides the class of the same name in
// the unnamed namespace above. The object has static storage, so the reference can be kept while
// the program runs.
ViewHost& AssembledViewHost()
{
    return g_viewHost;
}

views::ScriptEditorHost& AssembledScriptHost()
{
    return g_scriptHost;
}

bool ViewRecoveryCopy::HasWindow() const
{
    // The view object can exist without a window, before creation or after destruction, and the
    // handle is null then.
    return m_view.GetSafeHwnd() != nullptr;
}

// A theme view, and a style sheet view linked to a theme, keep their
// copies with the theme.
project::RecoveryView::Kind ViewRecoveryCopy::GetKind() const
{
    if (IsKindOfNamed(&m_view, "CThemeView"))
        return Kind::Theme;
    // Being a style sheet view is not enough: without a linked view it falls through to Document
    // and is treated like any other file.
    if (IsKindOfNamed(&m_view, "CCSSView") && m_view.GetLinkedView() != nullptr)
        return Kind::ThemeLinkedCss;
    return Kind::Document;
}

bool ViewRecoveryCopy::GetCurrentText(Cy_XString& text)
{
    return m_view.GetText(text) != FALSE;
}

Cy_XString ViewRecoveryCopy::GetDocumentPath() const
{
    return Narrow(m_view.GetFilePath());
}

}  // namespace lumide
