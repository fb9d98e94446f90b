// The project pane's view openers over the main frame (PaneViewHost.h).
#include "lumide/assembly/PaneViewHost.h"

#include "lumide/assembly/BuildAssembly.h"

#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/frame/open/OpenPorts.h"
#include "lumide/frame/open/OpenTexts.h"
#include "lumide/panes/CQDPaneManager.h"
#include "lumide/project/pane/CBarProperty.h"
#include "lumide/views/CQDView.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace lumide {

using project::OpenKind;
using project::OpenResult;

namespace {

CBarProperty* FramePropertyPane()
{
    CMainFrame* frame = GetMainFrame();
    return frame != nullptr ? dynamic_cast<CBarProperty*>(frame->m_paneManager.GetPaneWindow(project::kPropertyPaneId))
                            : nullptr;
}

}  // namespace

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
    pane->ClearProperties();
    if (shown.object != nullptr)
        (void)pane->ShowProjectObject(shown.object, true, true);
}

OpenResult PaneViewHost::OpenView(const project::OpenRequest& request)
{
    CMainFrame* frame = GetMainFrame();
    if (frame == nullptr || request.path.empty())
        return OpenResult::Failed;
    const Cy_XString path(request.path.c_str());
    switch (request.kind) {
    case OpenKind::FormView: {
        // An item whose file has gone since the tree was read opens
        // nothing: the output pane says so, as File > Open does.
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::path(request.path), error)) {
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
        if (view == nullptr)
            return OpenResult::Failed;
        return dynamic_cast<CFormDesignView*>(view) != nullptr ? OpenResult::Opened : OpenResult::OpenedOtherView;
    }
    case OpenKind::TextView:
    case OpenKind::TextViewClass:
    case OpenKind::CssView:
    case OpenKind::File:
        // By the file's extension, as File > Open opens it.
        return frame->OpenFile(path, request.item) ? OpenResult::OpenedOtherView : OpenResult::Failed;
    default:
        return OpenResult::Failed;
    }
}

bool PaneViewHost::RouteToGenerateManager(UINT id, int code, void* extra, void* handlerInfo)
{
    return RouteGenerateCommand(id, code, extra, handlerInfo);
}

}  // namespace lumide
