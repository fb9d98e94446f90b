// The frame's answers to the project pane's save prompts (SavePromptSite.h).
//
// The prompt asks one message box per modified file, each naming its file
// with Yes, No and Cancel, until the save-all list dialog takes their
// place with one list of every file.
#include "lumide/assembly/SavePromptSite.h"

#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumide/views/base/ViewRules.h"
#include "lummfc/docview/CDocument.h"
#include "platform/window/MessageBox.h"

namespace lumide {

void FrameSavePrompts::CommitPropertyEdit()
{
    if (ShellProjectPort* project = m_frame.GetProjectPort())
        project->CommitPropertyEdit();
}

std::vector<std::string> FrameSavePrompts::CollectModifiedViews(bool includeActive)
{
    std::vector<CQDView*> views;
    m_frame.m_viewManager.CollectModifiedViews(views, includeActive ? TRUE : FALSE);
    std::vector<std::string> paths;
    for (CQDView* view : views)
        paths.push_back(view->GetDocumentPath().ToUtf8());
    return paths;
}

int FrameSavePrompts::Ask(const std::string& path)
{
    return ::MessageBoxW(m_frame.GetSafeHwnd(), views::FormatSaveChangesQuestion(CString::FromUtf8(path.c_str())),
                         u"Confirm", MB_YESNOCANCEL | MB_ICONQUESTION);
}

bool FrameSavePrompts::SaveView(const std::string& path)
{
    CQDFrameWnd* frame = m_frame.m_viewManager.FindViewByPath(CString::FromUtf8(path.c_str()), 0, -1);
    auto* view = frame != nullptr ? dynamic_cast<CQDView*>(frame->GetActiveView()) : nullptr;
    CDocument* document = view != nullptr ? view->GetDocument() : nullptr;
    return document != nullptr && document->DoFileSave() != FALSE && !view->IsViewModified();
}

int FrameSavePrompts::ShowSaveAll(int, const std::vector<std::string>& views, const std::vector<CTiFileItem*>& items)
{
    for (const std::string& path : views) {
        const int answer = Ask(path);
        if (answer == IDNO)
            continue;
        if (answer != IDYES || !SaveView(path))
            return IDCANCEL;
    }
    for (CTiFileItem* item : items) {
        if (item == nullptr || item->GetFile() == nullptr)
            continue;
        const int answer = Ask(item->GetFile()->GetFileFullPath().GetString());
        if (answer == IDNO)
            continue;
        // Written from its parsed document, as the pane's own question
        // for one item writes it (a failure is reported there).
        if (answer != IDYES || m_pane.GetModel().ConfirmSaveFileItem(item, IDYES) == 0 || item->IsModified())
            return IDCANCEL;
    }
    return IDOK;
}

void FrameSavePrompts::ActivateFirstView()
{
    if (CQDFrameWnd* first = m_frame.m_viewManager.GetFrameAt(0))
        first->MDIActivate();
}

void FrameSavePrompts::CloseInactiveWindows()
{
    m_frame.m_viewManager.CloseAllButActive();
}

}  // namespace lumide
