// The base of the application-definition views (CQDMDIView.h).
#include "lumide/views/base/CQDMDIView.h"

#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumdesignkit/propgrid/TiModelRow.h"
#include "lumdesignmodel/propgrid/CyEditType.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumide/core/ViewHost.h"
#include "lumide/views/base/ViewRules.h"
#include "lummfc/object/CCmdUI.h"

using lumide::ViewHost;

namespace qd_mdi_view_steps {

class SaveItem : public lumide::views::FileItemSaveSteps {
public:
    explicit SaveItem(CQDMDIView& view) : m_view(view), m_file(view.GetFileItem()) {}
    bool HasFileItem() const override { return m_file != nullptr; }
    bool SaveFileItem() override { return m_view.GetViewHost().SaveFileItem(m_file); }
    int GetFileItemType() const override { return m_file->GetItemType(); }
    bool IsGenerating() const override { return m_view.GetViewHost().IsGenerating(); }
    CString GetActiveApplicationPath() const override { return m_view.GetViewHost().GetActiveApplicationPath(); }
    void AddPendingTarget(const CString& path, int first, int second) override
    {
        m_view.GetViewHost().AddPendingTarget(path, first, second);
    }
    void SaveRecoveryCopy() override { m_view.GetViewHost().SaveRecoveryCopy(&m_view); }
    bool HasTreeItem() const override { return m_view.GetTreeItem() != nullptr; }
    void RefreshSourceControl() override { m_view.GetViewHost().RefreshSourceControl(m_view.GetTreeItem()); }

private:
    CQDMDIView& m_view;
    CTiFileItem* m_file;
};

// The file an object belongs to: its own file item's, else the view's.
const CTiFile* OwningFile(CTiObject* object, CTiFileItem* viewFile)
{
    if (auto* own = dynamic_cast<CTiFileItem*>(object->GetFileItem()); own != nullptr && own->GetFile() != nullptr)
        return own->GetFile();
    return viewFile->GetFile();
}

// The value of a file-path row relative to the folder of `file`; empty
// when it cannot be made relative.
Cy_XString RelativeToFolderOf(const CTiFile* file, const CString& value)
{
    if (file == nullptr || value.IsEmpty())
        return Cy_XString();
    const std::string full = file->GetFileFullPath().GetString();
    const size_t slash = full.find_last_of("/\\");
    if (slash == std::string::npos)
        return Cy_XString();
    Cy_XString folder(full.substr(0, slash + 1).c_str());
    Cy_XString target(value.ToUtf8().c_str());
    Cy_XString relative;
    if (CTiFile::GetRelativePath(folder, target, relative, 0) < 0)
        return Cy_XString();
    return relative;
}

} // namespace qd_mdi_view_steps

LUM_IMPLEMENT_DYNCREATE(CQDMDIView, CQDView)

LUM_BEGIN_MESSAGE_MAP(CQDMDIView, CQDView)
    LUM_ON_UPDATE_COMMAND_UI(57603, OnUpdateFileSave)
    LUM_ON_MESSAGE(kMsgPropertyEdited, OnPropertyEdited)
LUM_END_MESSAGE_MAP()

BOOL CQDMDIView::IsModified() const
{
    return m_fileItem != nullptr && m_fileItem->IsModified() != 0;
}

void CQDMDIView::GetTitle(CString& out, BOOL decorate) const
{
    out = lumide::views::AddItemTypeName(lumide::views::MakeFileTitle(GetFilePath()),
                                         GetViewHost().GetItemTypeName(m_itemType));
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

LRESULT CQDMDIView::OnPropertyEdited(WPARAM, LPARAM lParam)
{
    auto* row = reinterpret_cast<CTiPropGridItem*>(lParam);
    if (row == nullptr)
        return -1;
    const std::string name = row->GetPropID(1).ToUtf8();
    CString value = row->GetValue();
    CTiObject* object = GetSelectedObject();
    if (object == nullptr || m_fileItem == nullptr)
        return 0;
    if (row->GetEditType() == CY_VTFILENAME) {
        const Cy_XString relative =
            qd_mdi_view_steps::RelativeToFolderOf(qd_mdi_view_steps::OwningFile(object, m_fileItem), value);
        if (!relative.IsEmpty()) {
            value = CString::FromUtf8(relative.GetString());
            row->SetValue(value);
        }
    }
    ViewHost& host = GetViewHost();
    const Cy_XString* pseudo = nullptr;
    if (m_itemType == 22) {
        const int state = host.GetSelectedStatus();
        pseudo = &Cy_CSSObject::GetPseudoString(state);
        CopyToCurrentStyle(object, name.c_str(), state);
    }
    object->SetProperty(name.c_str(), Cy_Variant{Cy_XString(value.ToUtf8().c_str())}, m_fileItem->GetUndoItem(),
                        host.GetUndoAreaOfItemType(m_itemType), pseudo != nullptr ? pseudo->GetString() : "", TiModelRow(row));
    m_fileItem->OnUndoPoint();
    OnObjectChanged(object);
    return 0;
}
