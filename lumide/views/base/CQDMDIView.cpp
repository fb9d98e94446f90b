// The base of the application-definition views (CQDMDIView.h).
#include "lumide/views/base/CQDMDIView.h"

#include "lumdesignkit/project/CTiFileItem.h"
#include "lumdesignkit/util/TiFdlXml.h"
#include "lumide/views/base/ViewHost.h"
#include "lumide/views/base/ViewRules.h"
#include "lummfc/object/CCmdUI.h"

using lumide::views::ViewHost;

namespace qd_mdi_view_steps {

class SaveItem : public lumide::views::FileItemSaveSteps {
public:
    explicit SaveItem(CQDMDIView& view) : m_view(view), m_file(view.GetFileItem()) {}
    bool HasFileItem() const override { return m_file != nullptr; }
    bool SaveFileItem() override { return ViewHost::Get().SaveFileItem(m_file); }
    int GetFileItemType() const override { return m_file->GetItemType(); }
    bool IsGenerating() const override { return ViewHost::Get().IsGenerating(); }
    CString GetActiveApplicationPath() const override { return ViewHost::Get().GetActiveApplicationPath(); }
    void AddPendingTarget(const CString& path, int first, int second) override
    {
        ViewHost::Get().AddPendingTarget(path, first, second);
    }
    void SaveRecoveryCopy() override { ViewHost::Get().SaveRecoveryCopy(&m_view); }
    bool HasTreeItem() const override { return m_view.GetTreeItem() != nullptr; }
    void RefreshSourceControl() override { ViewHost::Get().RefreshSourceControl(m_view.GetTreeItem()); }

private:
    CQDMDIView& m_view;
    CTiFileItem* m_file;
};

} // namespace qd_mdi_view_steps

LUM_IMPLEMENT_DYNCREATE(CQDMDIView, CQDView)

LUM_BEGIN_MESSAGE_MAP(CQDMDIView, CQDView)
    LUM_ON_UPDATE_COMMAND_UI(57603, OnUpdateFileSave)
LUM_END_MESSAGE_MAP()

BOOL CQDMDIView::IsModified() const
{
    return m_fileItem != nullptr && m_fileItem->IsModified() != 0;
}

void CQDMDIView::GetTitle(CString& out, BOOL decorate) const
{
    out = lumide::views::AddItemTypeName(lumide::views::MakeFileTitle(GetFilePath()),
                                         ViewHost::Get().GetItemTypeName(m_itemType));
    if (decorate)
        out = lumide::views::DecorateTitle(out, IsModified() != FALSE);
}

BOOL CQDMDIView::CanCloseWithoutSaving() const
{
    // Only the source view asks: the other views' changes stay in the
    // shared file item, which the project explorer saves or drops.
    return !(IsKindOfNamed(this, "CAdlSourceView") && IsModified());
}

BOOL CQDMDIView::SaveToFile(const CString& path, BOOL)
{
    qd_mdi_view_steps::SaveItem steps(*this);
    return lumide::views::RunSaveFileItem(steps, path);
}

BOOL CQDMDIView::OnCloseView()
{
    CQDViewCloseSteps steps(*this, !IsModified());
    return lumide::views::RunCloseView(steps);
}

BOOL CQDMDIView::GetText(Cy_XString& out)
{
    return m_fileItem != nullptr && SaveDOM(m_fileItem->GetDocument(), out) != 0;
}

int CQDMDIView::SetViewObject(CTiFileItem* file, CTiObject* object)
{
    m_fileItem = file;
    SetItemObject(object);
    AttachTreeItem(file != nullptr ? file->GetTreeItem() : nullptr);
    return 0;
}

void CQDMDIView::SetItemObject(CTiObject* object)
{
    m_viewObject = object;
    if (object != nullptr)
        m_itemType = object->GetItemType();
}

void CQDMDIView::OnUpdateFileSave(CCmdUI* ui)
{
    ui->Enable(IsModified());
}
