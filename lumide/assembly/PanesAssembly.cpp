// The database view's joining (PanesAssembly.h).
#include "lumide/assembly/PanesAssembly.h"

#include "lumide/app/CQdStudioApp.h"
#include "lumide/app/StudioTemplates.h"
#include "lumide/assembly/OutputAssembly.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/database/view/CDatabaseView.h"
#include "lumide/database/model/DbObjectCalls.h"
#include "lumide/database/view/DatabaseViewSite.h"
#include "lumide/engines/CQDMultiPlatformGlobalTools.h"
#include "lumide/formdesigner/canvas/CQDFormCtrl.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/invisible/CBarInvisibleObject.h"
#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/images/CQDImageListArray.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/panes/CQDPaneManager.h"
#include "lumide/panes/image/CBarImageView.h"
#include "lumide/find/pane/CBarFindResult.h"
#include "lumide/assembly/BookmarkAssembly.h"
#include "lumide/assembly/ContentsAssembly.h"
#include "lumide/panes/dataset/CBarDataset.h"
#include "lumide/views/css/view/CCSSView.h"
#include "lumide/assembly/FileOpenAssembly.h"
#include "lumide/database/query/CBarQuery.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/project/model/ports/PropertyEditHost.h"
#include "lumide/project/pane/CBarProperty.h"

#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/undo/CTiUndoItemList.h"

#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lummfc/controls/CMenu.h"
#include "platform/window/MessageBox.h"

namespace {

using namespace lumide::database;

// The project tree's image list.
constexpr int kTreeImages = 2;

// Each line goes where the frame sends it at that moment.
class FrameDbOutput : public DbOutput {
public:
    // The adapter lives only for this one call, so nothing of the frame is kept between lines.
    void AddLine(int kind, const std::string& text) override { Output().AddLine(kind, text); }
    void RaiseSystemError(int32_t code, const Cy_Object* object, const char* module, int step,
                          const std::vector<std::string>& args) override
    {
        Output().RaiseSystemError(code, object, module, step, args);
    }

private:
    // Builds a fresh adapter by value from the current main frame on every call, so output still
    // finds the right pane after the frame comes, goes or is replaced. With no frame both pointers
    // are null, and the callers still get an object to call.
    static EngineDbOutput Output()
    {
        CMainFrame* frame = GetMainFrame();
        return frame != nullptr ? EngineDbOutput(lumide::FrameOutputPane(*frame), &frame->GetPlatformGlobalTools())
                                : EngineDbOutput(nullptr, nullptr);
    }
};

// The database view's way to the frame. It looks the frame up in each method and stores none, so
// this one static object can exist before the frame does and outlive it.
class FrameDatabaseSite : public DatabaseViewSite {
public:
    DbOutput& Output() override { return m_output; }
    CImageList* TreeImages() override
    {
        // Null when the image list array is not there, so the caller must be ready for a tree
        // without images.
        CQDImageListArray* lists = GetImageListArray();
        return lists != nullptr ? lists->GetImageList(kTreeImages) : nullptr;
    }
    int Ask(const std::string& text, const std::string& title, unsigned style) override
    {
        // Without a main frame the box opens with no owner window instead of not opening. The
        // texts come in as UTF-8 and are widened for MessageBoxW, whose button id is handed back
        // unchanged.
        CMainFrame* frame = GetMainFrame();
        return ::MessageBoxW(frame != nullptr ? frame->GetSafeHwnd() : nullptr,
                               CString::FromUtf8(text).GetString(), CString::FromUtf8(title).GetString(), style);
    }
    // Returns the id of the chosen entry, or 0 when there is no frame, the menu can't be created
    // or nothing is chosen. An entry with id 0 becomes a separator, so 0 can't serve as a command:
    // ids {5, 0, 7} give two items with a line between them, and the answer is 5, 7 or 0.
    unsigned TrackMenu(const std::vector<DbMenuEntry>& entries, int x, int y) override
    {
        CMainFrame* frame = GetMainFrame();
        CMenu menu;
        if (frame == nullptr || !menu.CreatePopupMenu())
            return 0;
        for (const DbMenuEntry& entry : entries) {
            if (entry.id == 0)
                menu.AppendMenu(MF_SEPARATOR, 0, nullptr);
            else
                menu.AppendMenu(MF_STRING, entry.id, CString::FromUtf8(entry.text).GetString());
        }
        // TPM_RETURNCMD makes the call return the chosen id; without it the choice would go to the
        // frame as a command message and the caller would not learn it.
        const UINT chosen = CXTPCommandBars::TrackPopupMenu(&menu, TPM_RETURNCMD, x, y, frame);
        menu.DestroyMenu();
        return chosen;
    }
    void RefreshConnectionItem(HTREEITEM item, Cy_Object* connection) override
    {
        CMainFrame* frame = GetMainFrame();
        // With no frame or no project pane there is no row to refresh, and the call does nothing.
        if (CBarProject* pane = frame != nullptr ? lumide::FrameProjectPane(*frame) : nullptr)
            pane->RefreshLocalDatabase(item, connection);
    }

private:
    FrameDbOutput m_output;
};

FrameDatabaseSite g_site;

// Registration, lookup and removal all use this id, so it must stay the same in the three places.
constexpr UINT kQueryResultPane = 3920;

// Finds the result pane without making it. Null covers three cases: no frame, no window yet for
// the pane, or a window of another class, since the cast of a null pointer is null too.
CBarQueryResult* FrameResultPane()
{
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr ? dynamic_cast<CBarQueryResult*>(frame->m_paneManager.GetPaneWindow(kQueryResultPane))
                            : nullptr;
}

// The query pane's outside: the frame's output and result panes, the
// file dialogs in the install folder, the owner's undo list and the
// property pane's row after a save.
class FrameQuerySite : public lumide::query::QueryPaneSite {
public:
    DbOutput& Output() override { return m_output; }
    // The result pane made when it has no window yet, and shown.
    void ShowResult(const GridContent& content) override
    {
        CMainFrame* frame = GetMainFrame();
        // Attaching comes first because the lookup below finds only a pane that already has a
        // window. The content is set before the pane is shown.
        if (frame == nullptr || !frame->m_paneManager.AttachPaneWindow(int(kQueryResultPane)))
            return;
        if (CBarQueryResult* pane = FrameResultPane()) {
            pane->ShowContent(content);
            frame->m_paneManager.ShowPane(int(kQueryResultPane), FALSE);
        }
    }
    bool ChooseSqlFile(bool save, std::string& path) override
    {
        // Stays empty when the application object is of another class, and the dialog then gets no
        // start folder from here.
        Cy_XString folder;
        if (auto* app = dynamic_cast<CQdStudioApp*>(AfxGetApp()))
            app->GetInstallFolder(folder, 0);
        Cy_XString chosen;
        // The mode argument is 0 for saving and 1 for opening. A failed call or an empty choice
        // returns false and leaves the caller's path untouched.
        if (!CTiFile::GetFilePath(Cy_XString(save ? "Save Sql File" : "Select Sql File to Import"),
                                  Cy_XString("SQL files (*.sql)|*.sql|All files (*.*)|*.*||"), folder, chosen,
                                  save ? 0 : 1, 0) ||
            chosen.IsEmpty())
            return false;
        path = ToText(chosen);
        return true;
    }
    void QuerySaved(CTiObject* item, int owner, std::unique_ptr<CTiUndoItem> undo) override
    {
        // The global variables keep their undo in their file item; a form's
        // statement goes into the pending group of the first form view of
        // its file, which the undo point then pushes (the form modified).
        auto* globals = owner == kOwnerGlobals ? dynamic_cast<CTiFileItem*>(item->GetGlobalvarsItem(0)) : nullptr;
        // release() hands the undo item to the list and leaves the local pointer empty, so the
        // form branch further down can't use it a second time.
        if (globals != nullptr && undo)
            (void)globals->GetUndoList().AddUndoItem(undo.release(), 1);
        CQDFormCtrl* canvas = nullptr;
        // The null test matters: without it an item that has no FDL item would match the first
        // open view that has none either.
        if (owner == kOwnerForm && item->GetFDLItem() != nullptr)
            for (CFormDesignView* view : CFormDesignView::OpenViews())
                if (view->GetFDLItem() == item->GetFDLItem()) {
                    canvas = view->GetCanvasHost();
                    break;
                }
        if (canvas != nullptr && undo)
            if (CTiUndoItem* pending = canvas->GetPendingUndo())
                pending->AddUndoItem(undo.get());
        CMainFrame* frame = GetMainFrame();
        // The row is refreshed only when the pane shows this very item; another object's
        // properties are left alone.
        if (CBarProperty* pane = frame != nullptr ? lumide::MainFramePropertyPane() : nullptr;
            pane != nullptr && pane->GetShownProjectObject() == item)
            (void)pane->RefreshProperty(u"query", 0);
        // The undo points come last, after the undo item is recorded and the property row is
        // refreshed. They are also set when no undo item was passed in.
        if (globals != nullptr)
            (void)globals->OnUndoPoint();
        // The window is tested because the message needs one. SendMessage returns only after the
        // canvas has handled it, so the undo point is done when this method ends.
        if (canvas != nullptr && canvas->GetSafeHwnd() != nullptr)
            (void)canvas->SendMessage(QDFORM_MSG_UNDOPOINT, 0, 0);
    }
    void StyleEditor(CLumcodeedit& editor) override { (void)GetOptionItems().font.ApplyScriptEditorStyle(&editor); }

private:
    FrameDbOutput m_output;
};

FrameQuerySite g_querySite;

// The image pane's project: the open project's folder and its services.
class FrameImageSite : public lumide::image::ImagePaneSite {
public:
    // True only with an open project and a folder that isn't empty. Without a project the output
    // is not touched, but an empty folder is still written to it before false is returned.
    bool ProjectFolder(std::string& folder) override
    {
        lumide::project::CBarProjectModel* model = lumide::FrameProjectModel();
        if (model == nullptr || model->GetProjectItem() == nullptr)
            return false;
        Cy_XString path;
        model->GetProjectFolder(path, false);
        folder = ToText(path);
        return !folder.empty();
    }
    std::string ResolveServiceUrl(const std::string& url, const std::string& base) override
    {
        lumide::project::CBarProjectModel* model = lumide::FrameProjectModel();
        Cy_XString path;
        // A negative result means failure and gives an empty string. The model is tested first, so
        // the call is never made through a null pointer.
        if (model == nullptr || model->ResolveServiceUrl(url.c_str(), &path, base.c_str()) < 0)
            return std::string();
        return ToText(path);
    }
};

FrameImageSite g_imageSite;

// The find-result panes' outside: the open project's folder and service
// folders, and the frame's openers for a double-clicked hit.
class FrameFindSite : public lumide::find::FindPaneSite {
public:
    std::string ProjectFolder() override
    {
        lumide::project::CBarProjectModel* model = lumide::FrameProjectModel();
        if (model == nullptr || model->GetProjectItem() == nullptr)
            return std::string();
        Cy_XString path;
        model->GetProjectFolder(path, false);
        return ToText(path);
    }
    bool InServiceFolder(const std::string& path) override
    {
        lumide::project::CBarProjectModel* model = lumide::FrameProjectModel();
        // Only a result of exactly 1 counts; an error code or any other value reads as not in a
        // service folder.
        return model != nullptr && model->GetServicePrefixOfFolder(path.c_str(), nullptr) == 1;
    }
    lumide::FileOpenSite* OpenSite() override
    {
        CMainFrame* frame = GetMainFrame();
        if (frame == nullptr)
            return nullptr;
        // The opener is bound to the frame it was built with, so it is kept for later hits and
        // rebuilt when the main frame is another one. The site owns it: a caller should use the
        // pointer at once and not keep it, since a rebuild destroys the old opener.
        if (m_frame != frame || !m_open) {
            m_open = std::make_unique<lumide::FrameFileOpenSite>(*frame);
            m_frame = frame;
        }
        return m_open.get();
    }

private:
    // Used only for comparison with the current frame, never to reach it.
    CMainFrame* m_frame = nullptr;
    std::unique_ptr<lumide::FrameFileOpenSite> m_open;
};

FrameFindSite g_findSite;

// Every other answer is the edit's own default.
class FrameEditHost : public lumide::project::PropertyEditHost {
public:
    void RefreshQueryPane(Cy_Object* statement) override
    {
        // Nothing is refreshed while the query pane has no window.
        if (::CBarQuery* pane = lumide::FrameQueryPane())
            pane->RefreshObject(statement);
    }
};

FrameEditHost g_editHost;

}  // namespace

namespace lumide {

// Registration makes no pane. Each factory runs later and asks for the main frame at that moment,
// so this can be called before the frame exists. The factories pass the static sites by reference,
// which is why those must outlive the panes. Each entry here needs its counterpart in
// RemoveDatabaseAndPanes.
void InstallDatabaseAndPanes()
{
    SetTemplateViewClass(380, LUM_RUNTIME_CLASS(CDatabaseView));
    RegisterPaneFactory(::CBarQuery::kPaneId,
                        [](const PaneInfo&) { return std::make_unique<::CBarQuery>(g_querySite, GetMainFrame()); });
    RegisterPaneFactory(kQueryResultPane,
                        [](const PaneInfo&) { return std::make_unique<CBarQueryResult>(nullptr, GetMainFrame()); });
    RegisterPaneFactory(CBarImageView::kPaneId,
                        [](const PaneInfo&) { return std::make_unique<CBarImageView>(g_imageSite, GetMainFrame()); });
    for (UINT id : {CBarFindResult::kFirstPaneId, CBarFindResult::kSecondPaneId})
        RegisterPaneFactory(id, [](const PaneInfo&) -> std::unique_ptr<CWnd> {
            // The output pane's template, not the pane list's 145.
            auto pane = std::make_unique<CBarFindResult>(g_findSite, GetMainFrame());
            // This pane creates its window inside the factory. If that fails, the half-made object
            // is destroyed here and the caller gets null.
            if (!pane->Create(kBarMessageDialogId, GetMainFrame()))
                return nullptr;
            return pane;
        });
    InstallBookmarkPane();
}

project::PropertyEditHost& FramePropertyEditHost()
{
    return g_editHost;
}

// Undoes InstallDatabaseAndPanes id by id; a pane added there has to be removed here as well.
void RemoveDatabaseAndPanes()
{
    SetTemplateViewClass(380, nullptr);
    RemovePaneFactory(::CBarQuery::kPaneId);
    RemovePaneFactory(kQueryResultPane);
    RemovePaneFactory(CBarImageView::kPaneId);
    RemovePaneFactory(CBarFindResult::kFirstPaneId);
    RemovePaneFactory(CBarFindResult::kSecondPaneId);
    RemoveBookmarkPane();
}

// With make set, the pane's window is created when needed, and null means that failed. Without it
// the attach call is skipped, so the answer is the existing pane or null.
CBarImageView* FrameImagePane(bool make)
{
    CMainFrame* frame = GetMainFrame();
    if (frame == nullptr || (make && !frame->m_paneManager.AttachPaneWindow(int(CBarImageView::kPaneId))))
        return nullptr;
    return dynamic_cast<CBarImageView*>(frame->m_paneManager.GetPaneWindow(CBarImageView::kPaneId));
}

// Has to run while the project's items still exist, otherwise the panes would be left pointing at
// freed objects. A pane that isn't there is skipped.
void DatabasePanesProjectClosing()
{
    // The panes hold the project's items by plain reference.
    if (::CBarQuery* pane = FrameQueryPane())
        pane->Disable();
    if (CBarQueryResult* result = FrameResultPane())
        result->Clear();
    // Passes false so that closing a project doesn't create an image pane merely to empty it.
    if (CBarImageView* image = FrameImagePane(false))
        image->ShowImageItem(nullptr);
    if (CBarDataset* datasets = MainFrameDatasetPane())
        datasets->Clear();
}

// The dataset pane is served before the query pane is looked up, so it follows the view even when
// there is no query pane. A null view reaches it too, as the cast of null is null and so counts as
// no style sheet.
void QueryPaneFollowView(CQDView* view)
{
    // The dataset pane follows the active view too, a style sheet's view
    // aside.
    if (CBarDataset* datasets = MainFrameDatasetPane(); datasets && dynamic_cast<CCSSView*>(view) == nullptr)
        datasets->OnViewActivated(view);
    ::CBarQuery* pane = FrameQueryPane();
    if (pane == nullptr)
        return;
    using query::ActiveView;
    // Null is tested first, because every cast below would fail on it and it would end up as Other
    // instead of None.
    if (view == nullptr) {
        pane->OnActiveViewChanged(ActiveView::None, nullptr);
    } else if (dynamic_cast<CDatabaseView*>(view) != nullptr) {
        pane->OnActiveViewChanged(ActiveView::Database, nullptr);
    } else if (auto* form = dynamic_cast<CFormDesignView*>(view)) {
        // The design tab (not the source tab, 1) of a view that holds its form.
        constexpr int kSourceTab = 1;
        CQDFormCtrl* canvas = form->GetCanvasHost();
        CBarInvisibleObject* invisible = canvas != nullptr ? canvas->GetInvisiblePane() : nullptr;
        // Both conditions are needed for the design state. A view on tab 0 with its form loaded
        // counts as FormDesign and passes the selection list of the invisible objects; on tab 1,
        // or before the form is loaded, it counts as FormSource with no list.
        if (form->GetDesignForm() == nullptr || form->CurrentPageTab() == kSourceTab)
            pane->OnActiveViewChanged(ActiveView::FormSource, nullptr);
        else
            pane->OnActiveViewChanged(ActiveView::FormDesign, invisible != nullptr ? invisible->SelectionList() : nullptr);
    } else {
        pane->OnActiveViewChanged(ActiveView::Other, nullptr);
    }
}

::CBarQuery* FrameQueryPane()
{
    // Null when there is no frame or the pane has no window yet; the pane is never created from
    // here.
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr ? dynamic_cast<::CBarQuery*>(frame->m_paneManager.GetPaneWindow(::CBarQuery::kPaneId)) : nullptr;
}

// The reference is to a static object, so callers may hold it across changes of the main frame.
database::DatabaseViewSite& FrameDatabaseViewSite() { return g_site; }

}  // namespace lumide
