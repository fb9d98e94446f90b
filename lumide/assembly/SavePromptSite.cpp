// The frame's answers to the project pane's save prompts (SavePromptSite.h).
//
// The prompt is the save-all list (CDlgListSaveAll) over the frame's
// views, the file locks, the project's active application and the
// generate manager's queue.
#include "lumide/assembly/SavePromptSite.h"

#include "lumide/dialogs/saveall/CDlgListSaveAll.h"
#include "lumide/project/CQDFileLockManager.h"
#include "lumide/project/model/ports/GenerateQueue.h"
#include "lumdesignmodel/project/CTiADLItem.h"
#include "lummfc/dialog/CFileDialog.h"

#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumide/frame/CMainFrame.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumide/views/base/CQDView.h"
#include "lummfc/docview/CDocument.h"
#include "platform/window/MessageBox.h"

#include <filesystem>
#include <memory>

namespace lumide {

void FrameSavePrompts::CommitPropertyEdit()
{
    // The edit is committed through the frame's project port; while the frame has no port there is
    // nothing to commit.
    if (ShellProjectPort* project = m_frame.GetProjectPort())
        project->CommitPropertyEdit();
}

std::vector<std::string> FrameSavePrompts::CollectModifiedViews(bool includeActive)
{
    std::vector<CQDView*> views;
    m_frame.m_viewManager.CollectModifiedViews(views, includeActive ? TRUE : FALSE);
    std::vector<std::string> paths;
    // Only the paths go back to the caller. ShowSaveAll later looks each view up again by its
    // path, so a view closed in between is simply not found.
    for (CQDView* view : views)
        paths.push_back(view->GetDocumentPath().ToUtf8());
    return paths;
}

namespace {

using dialogs::SaveAllViewKind;

// A view of the frame's view manager as the save-all list saves it.
class ManagedView : public dialogs::SaveAllView {
public:
    explicit ManagedView(CQDView& view) : m_view(view) {}
    std::string DocumentPath() const override { return m_view.GetDocumentPath().ToUtf8(); }
    SaveAllViewKind Kind() const override
    {
        // The tests run from the particular classes to CQDMDIView, so a view that matches both
        // gets the particular kind, and kOtherMdi is left for MDI views that none of the earlier
        // names fit.
        if (IsKindOfNamed(&m_view, "CFormDesignView"))
            return SaveAllViewKind::kForm;
        if (IsKindOfNamed(&m_view, "CTextView") || IsKindOfNamed(&m_view, "CCSSView"))
            return SaveAllViewKind::kText;
        if (IsKindOfNamed(&m_view, "CThemeView"))
            return SaveAllViewKind::kTheme;
        return IsKindOfNamed(&m_view, "CQDMDIView") ? SaveAllViewKind::kOtherMdi : SaveAllViewKind::kOther;
    }
    CTiFileItem* FileItem() const override { return m_view.GetFileItem(); }
    bool SaveDocument(const std::string& path) override
    {
        return m_view.SaveToFile(CString::FromUtf8(path.c_str()), TRUE) != FALSE;
    }

private:
    CQDView& m_view;
};

class FrameSaveAllHost : public dialogs::ListSaveAllHost {
public:
    FrameSaveAllHost(CMainFrame& frame, CBarProject& pane) : m_frame(frame), m_pane(pane) {}
    int Ask(const std::string& title, const std::string& text, unsigned flags) override
    {
        return ::MessageBoxW(m_frame.GetSafeHwnd(), CString::FromUtf8(text.c_str()), CString::FromUtf8(title.c_str()),
                             flags);
    }
    // The path goes both ways: it comes in as the proposal and goes out as the choice. For
    // "/work/app/main.xml" the dialog starts in "/work/app" with the name "main.xml". On Cancel
    // the caller's string is left as it was.
    bool ChooseSavePath(const std::string& filter, std::string& path) override
    {
        const std::filesystem::path current(path);
        const CString name = CString::FromUtf8(current.filename().string().c_str());
        // Kept in a named variable because lpstrInitialDir below stores only a pointer into it,
        // which must stay valid until DoModal returns.
        const CString folder = CString::FromUtf8(current.parent_path().string().c_str());
        const CString filters = CString::FromUtf8(filter.c_str());
        CFileDialog chooser(FALSE, nullptr, name, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filters, &m_frame);
        chooser.m_ofn.lpstrTitle = u"Save As";
        chooser.m_ofn.lpstrInitialDir = folder;
        // The filter index counts from 1, so this selects the first filter of the list.
        chooser.m_ofn.nFilterIndex = 1;
        if (chooser.DoModal() != IDOK)
            return false;
        path = chooser.GetPathName().ToUtf8();
        return true;
    }
    int SaveFileItem(CTiFileItem& item) override { return CQDFileLockManager::GetInstance()->UpdateLock(&item, 0); }
    int SaveFileItemAs(CTiFileItem& item, int itemType, const std::string& path) override
    {
        Cy_XString chosen(path.c_str());
        return item.SaveAs(itemType, Cy_XString(path.c_str()), chosen);
    }
    bool DeployWizardOpen() override { return m_frame.IsDeploying(); }
    std::string ActiveAdlPath() override
    {
        CTiADLItem* adl = m_pane.GetModel().GetActiveAdlItem();
        // An application item can be there without its file, so both are checked; either one
        // missing gives an empty path.
        return adl != nullptr && adl->GetFile() != nullptr ? adl->GetFile()->GetFileFullPath().GetString() : "";
    }
    void AddPendingTarget(const std::string& path) override
    {
        project::GenerateQueue* queue = m_pane.GetModel().GetGenerateQueue();
        // A saved file is queued only when the queue generates on save. GeneratePendingTargets
        // below does not ask this again: it runs whatever the queue already holds, including
        // targets put there by others.
        if (queue != nullptr && queue->IsGenerateOnSave())
            queue->AddPendingTarget(path.c_str(), 0, 0);
    }
    void GeneratePendingTargets() override
    {
        if (project::GenerateQueue* queue = m_pane.GetModel().GetGenerateQueue())
            queue->GeneratePendingTargets();
    }

private:
    CMainFrame& m_frame;
    CBarProject& m_pane;
};

}  // namespace

// Rebuilds the list from paths and items, shows it modally and returns the dialog's own result.
// The host, the dialog and the view wrappers are all locals, so nothing may keep a pointer to them
// after the return.
int FrameSavePrompts::ShowSaveAll(int mode, const std::vector<std::string>& views,
                                  const std::vector<CTiFileItem*>& items)
{
    FrameSaveAllHost host(m_frame, m_pane);
    CDlgListSaveAll dialog(host, &m_frame);
    // Owns the wrappers while the dialog's model holds bare pointers to them. They are allocated
    // one by one, so growing this vector does not move a wrapper the model already points to, and
    // the vector must last through DoModal.
    std::vector<std::unique_ptr<ManagedView>> shown;
    for (const std::string& path : views) {
        CQDFrameWnd* frame = m_frame.m_viewManager.FindViewByPath(CString::FromUtf8(path.c_str()), 0, -1);
        // A path with no window, or one whose active view is not a CQDView, is left out of the
        // list without a message.
        if (auto* view = frame != nullptr ? dynamic_cast<CQDView*>(frame->GetActiveView()) : nullptr) {
            shown.push_back(std::make_unique<ManagedView>(*view));
            dialog.Model().views.push_back(shown.back().get());
        }
    }
    dialog.Model().items = items;
    // Mode 0 keeps the Cancel button; any other value, say 1 or 2, takes it away.
    dialog.SetNoCancel(mode != 0);
    return int(dialog.DoModal());
}

void FrameSavePrompts::ActivateFirstView()
{
    // Frame 0 is the manager's first window; with no window open nothing is activated.
    if (CQDFrameWnd* first = m_frame.m_viewManager.GetFrameAt(0))
        first->MDIActivate();
}

void FrameSavePrompts::CloseInactiveWindows()
{
    m_frame.m_viewManager.CloseAllButActive();
}

}  // namespace lumide
