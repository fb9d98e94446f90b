// The frame's recovery site over the project model (RecoveryAssembly.h);
// the document views' copies go through ViewRecoveryCopy.
#include "lumide/assembly/RecoveryAssembly.h"

#include "lumide/assembly/ViewAssembly.h"
#include "lumide/core/FrameRecoverySite.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/project/model/ports/RecoveryView.h"
#include "lumide/project/model/recovery/AutoRecovery.h"
#include "lumide/views/base/CQDView.h"
#include "lummfc/docview/CDocument.h"
#include "lummfc/docview/CView.h"

namespace {

// The views of every open document.
std::vector<CView*> OpenViews()
{
    std::vector<CView*> views;
    // GetNextView hands back the view at the position and moves the position on, so it becomes
    // null after the document's last view and a document without views adds nothing.
    lumide::ForEachOpenDocument([&views](CDocument& document) {
        for (POSITION view = document.GetFirstViewPosition(); view != nullptr;)
            views.push_back(document.GetNextView(view));
    });
    return views;
}

class ModelRecovery : public lumide::FrameRecoverySite {
public:
    int WriteRecoveryCopies(CMainFrame&) override
    {
        // The list is gathered in full before the first copy is written, so the saves below do not
        // run inside the walk over the documents.
        const std::vector<CView*> views = OpenViews();
        for (CView* view : views) {
            // The first cast wins: a view that is itself a RecoveryView is saved directly, and a
            // plain CQDView is wrapped in a ViewRecoveryCopy that lives only for this one save. A
            // view that passes neither cast is skipped.
            if (auto* recovery = dynamic_cast<lumide::project::RecoveryView*>(view)) {
                lumide::project::SaveAutoRecoveryCopy(*recovery);
            } else if (auto* document = dynamic_cast<CQDView*>(view)) {
                lumide::ViewRecoveryCopy copy(*document);
                lumide::project::SaveAutoRecoveryCopy(copy);
            }
        }
        // Counts the open views and not the copies: with four views, one of them passing neither
        // cast, the result is 4.
        return static_cast<int>(views.size());
    }
    void AttachTimerWindow(HWND window) override { lumide::project::SetAutoRecoveryTimerWindow(window); }
    void TimerStopped() override { lumide::project::EnableAutoRecoveryTimer(false); }
};

ModelRecovery g_recovery;

}  // namespace

namespace lumide {

FrameRecoverySite& AutoRecoverySite()
{
    return g_recovery;
}

}  // namespace lumide
