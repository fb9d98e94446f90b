// The frame's recovery port over the project model (RecoveryAssembly.h).
#include "lumide/assembly/RecoveryAssembly.h"

#include "lumide/frame/CMainFrame.h"
#include "lumide/project/model/ports/RecoveryView.h"
#include "lumide/project/model/recovery/AutoRecovery.h"
#include "lummfc/app/CWinApp.h"
#include "lummfc/docview/CDocTemplate.h"
#include "lummfc/docview/CDocument.h"
#include "lummfc/docview/CView.h"

namespace {

// The views of every open document, in template and document order.
std::vector<CView*> OpenViews()
{
    std::vector<CView*> views;
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return views;
    for (POSITION at = app->GetFirstDocTemplatePosition(); at != nullptr;) {
        CDocTemplate* docTemplate = app->GetNextDocTemplate(at);
        for (POSITION doc = docTemplate->GetFirstDocPosition(); doc != nullptr;) {
            CDocument* document = docTemplate->GetNextDoc(doc);
            for (POSITION view = document->GetFirstViewPosition(); view != nullptr;)
                views.push_back(document->GetNextView(view));
        }
    }
    return views;
}

class ModelRecovery : public lumide::FrameRecoveryPort {
public:
    int WriteRecoveryCopies(CMainFrame&) override
    {
        const std::vector<CView*> views = OpenViews();
        for (CView* view : views)
            if (auto* recovery = dynamic_cast<lumide::project::RecoveryView*>(view))
                lumide::project::SaveAutoRecoveryCopy(*recovery);
        return static_cast<int>(views.size());
    }
    void AttachTimerWindow(HWND window) override { lumide::project::SetAutoRecoveryTimerWindow(window); }
    void TimerStopped() override { lumide::project::EnableAutoRecoveryTimer(false); }
};

ModelRecovery g_recovery;

}  // namespace

namespace lumide {

void InstallAutoRecovery()
{
    SetFrameRecoveryPort(&g_recovery);
}

void RemoveAutoRecovery()
{
    SetFrameRecoveryPort(nullptr);
}

}  // namespace lumide
