// The store is made on first use and made again when the line-marker
// file was loaded anew; its rows are rebuilt on each use, so they never
// outlive the document they point into.
#include "lumide/assembly/BookmarkAssembly.h"

#include "lumide/assembly/FormCanvasSites.h"
#include "lumide/bookmarks/BookmarkEditorSync.h"
#include "lumide/formdesigner/view/FormViewPanes.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/frame/FramePorts.h"
#include "lumide/options/CQDLineMarkersFileItem.h"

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
    CBarBookmark pane;
};

}  // namespace

CBarBookmark* ProcessBookmarkPane()
{
    CQDLineMarkersFileItem* markers = GetLineMarkersFileItem();
    _xmlNode* element = markers != nullptr ? markers->GetGlobalBookmarksNode(true) : nullptr;
    static std::unique_ptr<Bookmarks> bookmarks;
    if (element == nullptr) {
        bookmarks.reset();
        return nullptr;
    }
    if (bookmarks == nullptr || bookmarks->store.Element() != element)
        bookmarks = std::make_unique<Bookmarks>(element);
    else
        bookmarks->store.RebuildList();
    return &bookmarks->pane;
}

}  // namespace lumide
