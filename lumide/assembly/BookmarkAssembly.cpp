// The store is made on first use and made again when the line-marker
// file was loaded anew; its rows are rebuilt on each use, so they never
// outlive the document they point into.
#include "lumide/assembly/BookmarkAssembly.h"

#include "lumide/assembly/FileOpenAssembly.h"
#include "lumide/assembly/FormCanvasSites.h"
#include "lumide/bookmarks/BookmarkEditorSync.h"
#include "lumide/formdesigner/view/FormViewPanes.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/frame/FramePorts.h"
#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/frame/CommandRouting.h"
#include "lumide/options/CQDLineMarkersFileItem.h"
#include "lumide/panes/CQDPaneManager.h"
#include "lumide/views/CQDViewManager.h"
#include "lumide/views/adl/CAdlScriptView.h"
#include "lumide/views/base/CQDView.h"

#include <memory>
#include <string>

namespace lumide {

namespace {

CString OpenProjectPath()
{
    CMainFrame* frame = GetMainFrame();
    ShellProjectPort* project = frame != nullptr ? frame->GetProjectPort() : nullptr;
    return project != nullptr ? project->GetProjectPath() : CString();
}

struct Bookmarks {
    explicit Bookmarks(_xmlNode* element)
        : store(element, OpenProjectPath),
          sync(store, [](std::string_view line) { FrameCanvasSites().shell.AddMessage(Cy_XString(std::string(line).c_str())); }),
          pane(sync)
    {
    }
    CQDBookmarkStore store;
    BookmarkEditorSync sync;
    // The views' road while the frame has no pane window.
    CBarBookmark pane;
};

std::unique_ptr<Bookmarks>& ProcessBookmarks()
{
    static std::unique_ptr<Bookmarks> bookmarks;
    return bookmarks;
}

CBarBookmark* FramePane()
{
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr ? dynamic_cast<CBarBookmark*>(frame->m_paneManager.GetPaneWindow(bookmarks::kPaneId))
                            : nullptr;
}

// The pane's outside: the active view's bookmark editor (a form view's
// source or script page, none on its design page; an application script
// view's editor is of type "script"), the open project, the openers.
class FrameBookmarkSite : public bookmarks::BookmarkPaneSite {
public:
    bool ActiveEditor(CString& file, CLumcodeedit*& editor, CString& type) override
    {
        CMainFrame* frame = GetMainFrame();
        CQDView* view = frame != nullptr ? frame->m_viewManager.GetActiveView() : nullptr;
        if (view == nullptr)
            return false;
        type = CString();
        if (auto* form = dynamic_cast<CFormDesignView*>(view)) {
            const int page = form->CurrentPageTab();
            if (page != kSourcePage && page != kScriptPage)
                return false;
            editor = form->GetEditor(page);
            if (page == kScriptPage)
                type = bookmarks::kScriptType;
        } else {
            editor = view->GetEditor(0);
            if (dynamic_cast<CAdlScriptView*>(view) != nullptr)
                type = bookmarks::kScriptType;
        }
        file = view->GetFilePath();
        return editor != nullptr && !file.IsEmpty();
    }
    CString ProjectPath() override { return OpenProjectPath(); }
    FileOpenSite* OpenSite() override
    {
        CMainFrame* frame = GetMainFrame();
        if (frame == nullptr)
            return nullptr;
        if (m_frame != frame || !m_open) {
            m_open = std::make_unique<FrameFileOpenSite>(*frame);
            m_frame = frame;
        }
        return m_open.get();
    }

private:
    CMainFrame* m_frame = nullptr;
    std::unique_ptr<FrameFileOpenSite> m_open;
};

FrameBookmarkSite g_bookmarkSite;

// Before the line-marker file is read the pane shows an empty store.
CQDBookmarkStore g_noStore(nullptr, OpenProjectPath);
BookmarkEditorSync g_noSync(g_noStore, [](std::string_view) {});

// The frame's bookmark commands go to the pane's window, or to the
// windowless pane before the frame has made one.
class BookmarkCommands : public ICommandOwnerTarget {
public:
    BOOL OnOwnerCommand(UINT id, int code, void* extra, AFX_CMDHANDLERINFO*) override
    {
        CBarBookmark* pane = ProcessBookmarkPane();
        return pane != nullptr && pane->HandleCommand(id, code, extra);
    }
};

BookmarkCommands g_bookmarkCommands;

}  // namespace

CBarBookmark* ProcessBookmarkPane()
{
    CQDLineMarkersFileItem* markers = GetLineMarkersFileItem();
    _xmlNode* element = markers != nullptr ? markers->GetGlobalBookmarksNode(true) : nullptr;
    std::unique_ptr<Bookmarks>& bookmarks = ProcessBookmarks();
    CBarBookmark* window = FramePane();
    if (element == nullptr) {
        if (window != nullptr)
            window->SetSync(g_noSync);
        bookmarks.reset();
        return nullptr;
    }
    if (bookmarks == nullptr || bookmarks->store.Element() != element)
        bookmarks = std::make_unique<Bookmarks>(element);
    else
        bookmarks->store.RebuildList();
    if (window != nullptr) {
        window->SetSync(bookmarks->sync);
        return window;
    }
    return &bookmarks->pane;
}

void InstallBookmarkPane()
{
    RegisterPaneFactory(bookmarks::kPaneId, [](const PaneInfo&) -> std::unique_ptr<CWnd> {
        if (CMainFrame* frame = GetMainFrame())
            frame->SetCommandOwner(CommandOwner::BookmarkPane, &g_bookmarkCommands);
        return std::make_unique<CBarBookmark>(g_noSync, &g_bookmarkSite, GetMainFrame());
    });
}

void RemoveBookmarkPane() { RemovePaneFactory(bookmarks::kPaneId); }

void BookmarkPaneProjectChanged(bool opened)
{
    CBarBookmark* pane = ProcessBookmarkPane();
    if (pane == nullptr)
        return;
    if (opened)
        pane->OnProjectOpened();
    else
        pane->RebuildList();
}

}  // namespace lumide
