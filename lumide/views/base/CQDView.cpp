// The base of the document views (CQDView.h): the rules' steps supplied
// from the view, its document, its frame and the view host.
#include "lumide/views/base/CQDView.h"

#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumide/views/CQDViewManager.h"
#include "lumide/views/base/CQDDocTemplate.h"
#include "lumide/views/base/CQDFrameWnd.h"
#include "lumide/core/ViewHost.h"
#include "lumide/views/base/ViewRules.h"
#include "lummfc/docview/CDocument.h"
#include "lummfc/gdi/CDC.h"

namespace qd_view_steps {

class Attach : public lumide::views::AttachSteps {
public:
    Attach(CQDView& view, HTREEITEM item) : m_view(view), m_item(item) {}
    void SetTreeItem() override { m_view.SetTreeItem(m_item); }
    void InitControls() override { m_view.InitControls(); }
    void UpdateTitle() override { m_view.UpdateTitle(); }
    bool LocksFile() const override { return m_view.m_lockFile != FALSE; }
    CString GetFilePath() const override { return m_view.GetFilePath(); }
    int Lock(const CString& path, int mode) override { return m_view.GetViewHost().LockFile(path, mode); }
    void SetReadOnly(bool readOnly) override { m_view.SetReadOnly(readOnly); }
    int GetItemType() const override { return m_view.GetItemType(); }
    void ShowItemTypeIcon(int itemType) override { m_view.GetViewHost().ShowItemTypeIcon(&m_view, itemType); }
    void AddLinkedView() override
    {
        if (CTiFileItem* file = m_view.GetFileItem())
            file->AddLinkedView(&m_view);
    }
    void SetAttached() override { m_view.ModifyStatus(lumide::views::kViewAttached, 0); }
    void TellFrame() override
    {
        if (auto* frame = dynamic_cast<CQDFrameWnd*>(m_view.GetParentFrame()))
            frame->SetView(&m_view);
    }
    void EnableRecoveryTimer(bool on) override { m_view.GetViewHost().EnableRecoveryTimer(on); }

private:
    CQDView& m_view;
    HTREEITEM m_item;
};

class Save : public lumide::views::SaveSteps {
public:
    explicit Save(CQDView& view) : m_view(view) {}
    bool GetText(Cy_XString& text) override { return m_view.GetText(text) != FALSE; }
    int Lock(const CString& path, int mode) override { return m_view.GetViewHost().LockFile(path, mode); }
    bool IsLocked(const CString& path) const override { return m_view.GetViewHost().IsFileLocked(path); }
    bool WriteFile(const CString& path, const Cy_XString& text) override
    {
        return m_view.WriteFile(Cy_XString(path.GetString(), path.GetLength()), text) != FALSE;
    }
    void SetModified(bool modified) override { m_view.SetModified(modified); }
    void SaveRecoveryCopy() override { m_view.GetViewHost().SaveRecoveryCopy(&m_view); }
    bool HasTreeItem() const override { return m_view.GetTreeItem() != nullptr; }
    void RefreshSourceControl() override { m_view.GetViewHost().RefreshSourceControl(m_view.GetTreeItem()); }

private:
    CQDView& m_view;
};

} // namespace qd_view_steps

// The close steps, shared with the MDI view, which keeps its lock while
// its file item is modified.
CQDViewCloseSteps::CQDViewCloseSteps(CQDView& view, bool releasesLock) : m_view(view), m_releasesLock(releasesLock) {}
CString CQDViewCloseSteps::GetFilePath() const { return m_view.GetFilePath(); }
int CQDViewCloseSteps::Lock(const CString& path, int mode) { return m_view.GetViewHost().LockFile(path, mode); }
bool CQDViewCloseSteps::IsActiveView() const
{
    CQDViewManager* manager = CQDViewManager::GetProcessManager();
    return manager != nullptr && manager->GetActiveView() == &m_view;
}
void CQDViewCloseSteps::ClearPositionPanes() { m_view.GetViewHost().UpdatePositionPanes(nullptr); }
void CQDViewCloseSteps::RemoveLinkedView()
{
    if (CTiFileItem* file = m_view.GetFileItem())
        file->RemoveLinkedView(&m_view);
}
void CQDViewCloseSteps::DeleteRecoveryCopy() { m_view.GetViewHost().DeleteRecoveryCopy(&m_view); }
bool CQDViewCloseSteps::HasOtherViews() const
{
    CQDViewManager* manager = CQDViewManager::GetProcessManager();
    return manager != nullptr && manager->HasOtherViews(&m_view);
}
void CQDViewCloseSteps::EnableRecoveryTimer(bool on) { m_view.GetViewHost().EnableRecoveryTimer(on); }

bool IsKindOfNamed(const CObject* object, const char* className)
{
    CRuntimeClass* named = object != nullptr ? CRuntimeClass::FromName(className) : nullptr;
    return named != nullptr && object->IsKindOf(named);
}

LUM_IMPLEMENT_DYNCREATE(CQDView, CView)

LUM_BEGIN_MESSAGE_MAP(CQDView, CView)
    LUM_ON_MESSAGE(CQDView::kMsgFileItemChanged, OnFileItemChanged)
    LUM_ON_MESSAGE(CQDView::kMsgBookmarksChanged, OnBookmarksChanged)
    LUM_ON_MESSAGE(CQDView::kMsgRemoveBreakpoint, OnRemoveBreakpoint)
    LUM_ON_MESSAGE(CQDView::kMsgToggleBreakpoint, OnToggleBreakpoint)
LUM_END_MESSAGE_MAP()

void CQDView::OnDraw(CDC* dc)
{
    if (dc == nullptr)
        return;
    RECT client{};
    GetClientRect(&client);
    dc->FillSolidRect(&client, ::GetSysColor(COLOR_WINDOW));
}

void CQDView::OnActivateView(BOOL activate, CView* activated, CView* deactivated)
{
    CView::OnActivateView(activate, activated, deactivated);
    if ((GetStatus() & lumide::views::kViewAttached) == 0)
        return;
    if (activate && activated == this)
        GetViewHost().UpdatePositionPanes(this);
    else if (activated == nullptr)
        GetViewHost().UpdatePositionPanes(nullptr);
}

BOOL CQDView::WriteFile(const Cy_XString&, const Cy_XString&)
{
    return FALSE;
}

CString CQDView::GetFilePath() const
{
    CDocument* document = GetDocument();
    return document != nullptr ? document->GetPathName() : CString();
}

void CQDView::SetReadOnly(BOOL readOnly)
{
    const UINT bit = lumide::views::kViewReadOnly;
    if (ModifyStatus(readOnly ? bit : 0, readOnly ? 0 : bit) != 0)
        UpdateControlState();
}

BOOL CQDView::IsReadOnly() const
{
    return (GetStatus() & lumide::views::kViewReadOnly) != 0;
}

void CQDView::SetModified(BOOL modified)
{
    if (CDocument* document = GetDocument())
        document->SetModifiedFlag(modified);
    OnModifiedChanged();
}

BOOL CQDView::IsModified() const
{
    CDocument* document = GetDocument();
    return document != nullptr && document->IsModified();
}

void CQDView::OnModifiedChanged()
{
    UpdateTitle();
    if (CQDView* linked = GetLinkedView())
        linked->OnModifiedChanged();
}

lumide::ViewHost& CQDView::GetViewHost() const
{
    return ViewHostOf(GetDocument());
}

CTiFileItem* CQDView::GetFileItem() const
{
    return m_treeItem != nullptr ? GetViewHost().GetTreeFileItem(m_treeItem) : nullptr;
}

int CQDView::GetItemType() const
{
    return m_treeItem != nullptr ? GetViewHost().GetTreeItemType(m_treeItem) : -1;
}

void CQDView::GetTitle(CString& out, BOOL decorate) const
{
    out = lumide::views::MakeFileTitle(GetFilePath());
    if (decorate)
        out = lumide::views::DecorateTitle(out, IsModified() != FALSE);
}

void CQDView::UpdateTitle()
{
    CString title;
    GetTitle(title, TRUE);
    CString shown;
    if (GetSafeHwnd() != nullptr)
        GetWindowText(shown);
    if (title == shown)
        return;
    if (CDocument* document = GetDocument())
        document->SetTitle(title);
    if (GetSafeHwnd() != nullptr)
        SetWindowText(title);
    GetViewHost().RefreshMdiTabs();
}

int CQDView::AttachTreeItem(HTREEITEM item)
{
    qd_view_steps::Attach steps(*this, item);
    return lumide::views::RunAttach(steps);
}

BOOL CQDView::SaveToFile(const CString& path, BOOL)
{
    qd_view_steps::Save steps(*this);
    if (!lumide::views::RunSaveToFile(steps, path))
        return FALSE;
    if (path.Right(4).CompareNoCase(u".css") == 0)
        GetViewHost().StyleSheetSaved(this);
    return TRUE;
}

BOOL CQDView::OnCloseView()
{
    CQDViewCloseSteps steps(*this, true);
    return lumide::views::RunCloseView(steps);
}

BOOL CQDView::QuerySaveModified()
{
    CDocument* document = GetDocument();
    return document == nullptr || document->SaveModified();
}

void CQDView::InitialiseView(const QDViewOpenArgs& args)
{
    m_openArgs = args;
}

void CQDView::ShowAgain(const QDViewOpenArgs& args)
{
    if (args.object != nullptr)
        m_openArgs.object = args.object;
    if (args.number >= 0)
        m_openArgs.number = args.number;
    ++m_shownAgain;
}

LRESULT CQDView::OnFileItemChanged(WPARAM, LPARAM)
{
    OnModifiedChanged();
    return 0;
}

LRESULT CQDView::OnBookmarksChanged(WPARAM, LPARAM lParam)
{
    GetViewHost().BookmarksChanged(this, lParam);
    return 0;
}

LRESULT CQDView::OnRemoveBreakpoint(WPARAM, LPARAM lParam)
{
    GetViewHost().RemoveBreakpoint(GetFilePath(), static_cast<int>(lParam));
    return 0;
}

LRESULT CQDView::OnToggleBreakpoint(WPARAM, LPARAM)
{
    return GetViewHost().ToggleBreakpoint() ? 0 : -1;
}
