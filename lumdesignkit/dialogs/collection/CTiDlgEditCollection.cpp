// CTiDlgEditCollection (CTiDlgEditCollection.h).
#include "lumdesignkit/dialogs/collection/CTiDlgEditCollection.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumbase/value/Cy_ItemCollection.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumdesignmodel/util/TiNames.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/DataExchange.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"

namespace CTiDlgEditCollectionParts {

constexpr int kBarWidth = 3;
constexpr DWORD kBarStyle = 0x50000008;
// How far the bar stays from the list's left and the grid's right edge.
constexpr int kPaneMinimum = 100;

CRect ChildRect(CWnd* parent, CWnd* child)
{
    CRect r;
    child->GetWindowRect(&r);
    parent->ScreenToClient(&r);
    return r;
}

}  // namespace CTiDlgEditCollectionParts

using namespace CTiDlgEditCollectionParts;

LUM_IMPLEMENT_DYNAMIC(CTiDlgEditCollection, CXTPResizeDialog)

LUM_BEGIN_MESSAGE_MAP(CTiDlgEditCollection, CXTPResizeDialog)
    LUM_ON_BN_CLICKED(IDC_TI_ITEMS_ADD, OnBnClickedAdd)
    LUM_ON_BN_CLICKED(IDC_TI_ITEMS_DELETE, OnBnClickedDelete)
    LUM_ON_BN_CLICKED(IDC_TI_ITEMS_OK, OnBnClickedOk)
    LUM_ON_MESSAGE(WM_SPLITBAR_MOVED, OnSplitBarMoved)
    LUM_ON_MESSAGE(XTPWM_PROPERTYGRID_NOTIFY, OnGridNotify)
LUM_END_MESSAGE_MAP()

CTiDlgEditCollection::CTiDlgEditCollection(UINT templateId, CWnd* pParent) : CXTPResizeDialog(templateId, pParent)
{
    lumdesignkit::RegisterTiDialogs();
}

CTiDlgEditCollection::~CTiDlgEditCollection() = default;

Cy_XString CTiDlgEditCollection::ToX(const CString& text) { return Cy_XString(text.ToUtf8().c_str()); }

void CTiDlgEditCollection::DoDataExchange(CDataExchange* pDX)
{
    CXTPResizeDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TI_ITEMS_LIST, m_listCtrl);
    DDX_Control(pDX, IDC_TI_ITEMS_ADD, m_btnAdd);
    DDX_Control(pDX, IDC_TI_ITEMS_DELETE, m_btnDelete);
}

Cy_PlatformGlobal* CTiDlgEditCollection::GetPlatformGlobal() const
{
    return m_pOwnerGrid ? m_pOwnerGrid->m_pPlatformGlobal : nullptr;
}

BOOL CTiDlgEditCollection::OnInitDialog()
{
    CXTPResizeDialog::OnInitDialog();
    InitControls();
    LoadCollection();
    return TRUE;
}

void CTiDlgEditCollection::InitControls()
{
    m_listCtrl.ModifyStyle(0, LVS_SHOWSELALWAYS);
    m_listCtrl.InsertColumn(0, u"Items", LVCFMT_LEFT, 120);

    // The grid and the bar take the placeholders' ids, so the dialog's
    // item lookups find the live controls once the placeholders go.
    CWnd* gridHolder = GetDlgItem(IDC_TI_ITEMS_GRID);
    const CRect gridRect = gridHolder ? ChildRect(this, gridHolder) : CRect();
    if (gridHolder)
        gridHolder->DestroyWindow();
    m_propGrid.m_pPlatformGlobal = GetPlatformGlobal();
    m_propGrid.Create(gridRect, this, IDC_TI_ITEMS_GRID);
    m_propGrid.ShowHelp(FALSE);
    m_propGrid.SetModeFlag(m_bModeFlags[0], m_bModeFlags[1], m_bModeFlags[2]);
    m_propGrid.SetObject(nullptr);
    m_propGrid.SetPropertySort(xtpGridSortCategorized);

    const CRect listRect = ChildRect(this, &m_listCtrl);
    if (CWnd* barHolder = GetDlgItem(IDC_TI_ITEMS_SPLIT))
        barHolder->DestroyWindow();
    m_splitBar.Create(kBarStyle, CRect(listRect.right, listRect.top, listRect.right + kBarWidth, listRect.bottom), this,
                      IDC_TI_ITEMS_SPLIT);
    m_splitBar.SetPanes(&m_listCtrl, &m_propGrid);

    if (MakeIcon(m_imageList, IDB_TI_ITEMS_BUTTONS, CLR_NONE, 16, 16)) {
        m_btnAdd.SetIcon(m_imageList.ExtractIcon(0), CSize(16, 16));
        m_btnDelete.SetIcon(m_imageList.ExtractIcon(1), CSize(16, 16));
    }
    if (MakeIcon(m_disabledImageList, IDB_TI_ITEMS_BUTTONS_DISABLED, CLR_NONE, 16, 16)) {
        m_btnAdd.SetDisableIcon(m_disabledImageList.ExtractIcon(0));
        m_btnDelete.SetDisableIcon(m_disabledImageList.ExtractIcon(1));
    }
    m_btnAdd.SetTooltipText(u"Add a new item");
    m_btnDelete.SetTooltipText(u"Delete selected item");

    SetResize(IDC_TI_ITEMS_LIST, CXTPResizePoint(0, 0), CXTPResizePoint(0.5, 1));
    SetResize(IDC_TI_ITEMS_ADD, CXTPResizePoint(0.5, 1), CXTPResizePoint(0.5, 1));
    SetResize(IDC_TI_ITEMS_DELETE, CXTPResizePoint(0.5, 1), CXTPResizePoint(0.5, 1));
    SetResize(IDC_TI_ITEMS_SPLIT, CXTPResizePoint(0.5, 0), CXTPResizePoint(0.5, 1));
    SetResize(IDC_TI_ITEMS_GRID, CXTPResizePoint(0.5, 0), CXTPResizePoint(1, 1));
    SetResize(IDC_TI_ITEMS_OK, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    SetResize(IDCANCEL, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
}

Cy_Object* CTiDlgEditCollection::CreateInstance(const Cy_XString& className) const
{
    Cy_ClassObjectBase* kind = GetClassObjectBase(className.GetString(), "", GetPlatformGlobal(), 1);
    return kind ? kind->CreateInstanceObject() : nullptr;
}

void CTiDlgEditCollection::LoadCollection()
{
    if (!m_pItem || !m_pTiObject || m_pItem->GetEditType() != CollectionEditType())
        return;
    const CString caption = m_pItem->GetCaption();
    Cy_Object* engine = m_pTiObject->GetObject();
    if ((m_bModeFlags[0] || m_bModeFlags[1] || m_bModeFlags[2]) && engine) {
        const _MAP_OBJPROP_INFO* info = CTiObject::FindPropInfo(engine, ToX(caption).GetString());
        if (info && info->info.typeName) {
            m_strCollectionClass = info->info.typeName;
            Cy_ObjectPtr made(CreateInstance(m_strCollectionClass));
            if (auto* array = dynamic_cast<Cy_ObjectArrayObject*>(made.Get())) {
                m_pWorking = array;
                if (const auto* items = dynamic_cast<const Cy_ItemCollection*>(array))
                    m_strElementClass = items->GetItemTypeName();
                LVCOLUMNW column{};
                column.mask = LVCF_TEXT;
                const CString header = XSTR_TO_CSTR(m_strElementClass.GetString());
                column.pszText = const_cast<LPWSTR>(header.GetString());
                m_listCtrl.SetColumn(0, &column);
                CString title;
                GetWindowText(title);
                SetWindowText(title + u": " + XSTR_TO_CSTR(m_strCollectionClass.GetString()));
            }
        }
    }
    Cy_Variant value;
    if (m_pTiObject->GetProperty(ToX(caption).GetString(), value, nullptr) < 0)
        return;
    auto* current = dynamic_cast<Cy_ObjectArrayObject*>(value.ToObject());
    if (!current)
        return;
    m_pCollection = current;
    if (!m_pWorking)
        m_pWorking = Cy_ObjectPtrT<Cy_ObjectArrayObject>(new Cy_ObjectArrayObject());
    for (int i = 0; i < current->GetCount(); ++i) {
        Cy_Object* element = current->GetObjectAt(i);
        if (!element)
            continue;
        const Cy_XString name = GetElementName(element);
        CString text;
        Cy_Object* data = element;
        if (!name.IsEmpty()) {
            text = XSTR_TO_CSTR(name.GetString());
            data = RowDataFor(element);
        } else {
            text.Format(UnnamedFormat(), m_listCtrl.GetItemCount());
        }
        AppendRow(element, text, data);
    }
}

int CTiDlgEditCollection::AppendRow(Cy_Object* element, const CString& text, Cy_Object* data)
{
    if (m_pWorking && element && m_pWorking->IndexOfObject(element) < 0)
        (void)m_pWorking->Add(Cy_ObjectPtr(element));
    const int row = m_listCtrl.InsertItem(m_listCtrl.GetItemCount(), text);
    if (row >= 0) {
        m_listCtrl.SetItemData(row, reinterpret_cast<DWORD_PTR>(data));
        if (data)
            m_rowData.emplace_back(data);
    }
    return row;
}

Cy_Object* CTiDlgEditCollection::GetRowElement(int row) const
{
    if (row < 0 || row >= m_listCtrl.GetItemCount())
        return nullptr;
    auto* data = reinterpret_cast<Cy_Object*>(m_listCtrl.GetItemData(row));
    if (auto* project = dynamic_cast<CTiObject*>(data))
        return project->GetObject();
    return data;
}

int CTiDlgEditCollection::SelectedRow() const { return m_listCtrl.GetNextItem(-1, LVNI_SELECTED); }

void CTiDlgEditCollection::SelectRow(int row)
{
    m_listCtrl.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void CTiDlgEditCollection::OnRowSelected(int row)
{
    if (Cy_Object* element = GetRowElement(row))
        m_propGrid.ShowProperties(element, true, true, false);
}

void CTiDlgEditCollection::OnBnClickedAdd() { OnAdd(); }

void CTiDlgEditCollection::OnBnClickedDelete()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    const int count = m_listCtrl.GetItemCount();
    if (count == 1) {
        m_propGrid.ResetContent(true, false);
        m_propGrid.m_pObject = nullptr;
    } else {
        SelectRow(row == count - 1 ? row - 1 : row + 1);
    }
    Cy_Object* element = GetRowElement(row);
    if (m_pWorking && element) {
        const int at = m_pWorking->IndexOfObject(element);
        if (at >= 0)
            m_pWorking->RemoveAt(at, 1);
    }
    m_listCtrl.DeleteItem(row);
}

void CTiDlgEditCollection::OnBnClickedOk()
{
    if (WriteBack())
        EndDialog(IDOK);
}

int CTiDlgEditCollection::WriteBack()
{
    if (!m_pTiObject || !m_pItem)
        return 0;
    if (!m_pCollection) {
        Cy_ObjectPtr made(CreateInstance(m_strCollectionClass));
        auto* array = dynamic_cast<Cy_ObjectArrayObject*>(made.Get());
        if (!array)
            return 0;
        m_pCollection = array;
    }
    Cy_ObjectArrayObject& target = *m_pCollection;
    for (int i = target.GetCount() - 1; i >= 0; --i)
        if (!m_pWorking || m_pWorking->IndexOfObject(target.GetObjectAt(i)) < 0)
            target.RemoveAt(i, 1);
    for (int i = 0; m_pWorking && i < m_pWorking->GetCount(); ++i) {
        Cy_Object* element = m_pWorking->GetObjectAt(i);
        if (element && target.IndexOfObject(element) < 0)
            (void)target.Add(Cy_ObjectPtr(element));
    }
    const Cy_XString name = ToX(m_pItem->GetCaption());
    Cy_Variant value;
    if (target.GetCount() > 0) {
        value.SetObject(&target, 0);
    } else {
        Cy_ObjectPtr keep(&target);
        target.Destroy();
        target.SetParentObject(nullptr);
        value = Cy_Variant(Cy_XString(""));
    }
    SetEditedProperty(name, value);
    if (target.GetCount() == 0)
        m_pCollection = nullptr;
    return 1;
}

void CTiDlgEditCollection::SetEditedProperty(const Cy_XString& name, const Cy_Variant& value)
{
    // One undo step, as any other property edit of the form.
    auto* file = dynamic_cast<CTiFileItem*>(m_pTiObject->GetFileItem());
    m_pTiObject->SetProperty(name.GetString(), value, file ? file->GetUndoItem() : nullptr, 1, nullptr, nullptr);
    if (file)
        file->OnUndoPoint();
}

LRESULT CTiDlgEditCollection::OnSplitBarMoved(WPARAM wParam, LPARAM lParam)
{
    if (reinterpret_cast<HWND>(wParam) != m_splitBar.GetSafeHwnd())
        return 0;
    const int distance = HIWORD(lParam) == 0 ? -static_cast<int>(LOWORD(lParam)) : static_cast<int>(LOWORD(lParam));
    for (CWnd* button : {static_cast<CWnd*>(&m_btnAdd), static_cast<CWnd*>(&m_btnDelete)}) {
        CRect r = ChildRect(this, button);
        r.OffsetRect(distance, 0);
        button->MoveWindow(&r);
        button->Invalidate();
    }
    OnSplitMoved(distance);
    m_propGrid.Invalidate();
    for (UINT id : {UINT(IDC_TI_ITEMS_LIST), UINT(IDC_TI_ITEMS_ADD), UINT(IDC_TI_ITEMS_DELETE), UINT(IDC_TI_ITEMS_SPLIT),
                    UINT(IDC_TI_ITEMS_GRID), UINT(IDC_TI_ITEMS_PSEUDO), UINT(IDC_TI_ITEMS_OK), UINT(IDCANCEL)})
        ResetResizePos(id);
    const CRect list = ChildRect(this, &m_listCtrl);
    const CRect grid = ChildRect(this, &m_propGrid);
    m_splitBar.SetPanesLimit(list.left + kPaneMinimum, grid.right - kPaneMinimum);
    return 0;
}

LRESULT CTiDlgEditCollection::OnGridNotify(WPARAM wParam, LPARAM lParam)
{
    if (m_propGrid.m_bLoading)
        return 0;
    if (wParam == XTP_PGN_ITEMVALUE_CHANGED) {
        auto* row = reinterpret_cast<CXTPPropertyGridItem*>(lParam);
        return ApplyChange(static_cast<CTiPropGridItem*>(row)) ? 0 : -1;
    }
    if (PassesOnGridCode(wParam) && m_pOwnerGrid)
        return m_pOwnerGrid->SendNotifyMessageW(wParam, lParam);
    return 0;
}

void CTiDlgEditCollection::OnEndLabelEdit(NMLVDISPINFOW* info, LRESULT* pResult)
{
    *pResult = FALSE;
    if (!info->item.pszText || !*info->item.pszText)
        return;
    const CString text(info->item.pszText);
    if (RefuseLabel(text))
        return;
    const int row = info->item.iItem;
    m_listCtrl.SetItemText(row, 0, text);
    if (Cy_Object* element = GetRowElement(row))
        SetElementName(element, ToX(text).GetString());
    m_propGrid.ResetValues(false, false);
}

BOOL CTiDlgEditCollection::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (!header || header->idFrom != IDC_TI_ITEMS_LIST)
        return CXTPResizeDialog::OnNotify(wParam, lParam, pResult);
    switch (header->code) {
    case LVN_ITEMCHANGED: {
        const auto* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
        if ((change->uChanged & LVIF_STATE) && (change->uNewState & LVIS_SELECTED) &&
            !(change->uOldState & LVIS_SELECTED))
            OnRowSelected(change->iItem);
        break;
    }
    case LVN_ENDLABELEDITW:
        OnEndLabelEdit(reinterpret_cast<NMLVDISPINFOW*>(lParam), pResult);
        return TRUE;
    case NM_DBLCLK: {
        const auto* hit = reinterpret_cast<const NMITEMACTIVATE*>(lParam);
        if (hit->iItem >= 0)
            m_listCtrl.EditLabel(hit->iItem);
        return TRUE;
    }
    default:
        break;
    }
    return CXTPResizeDialog::OnNotify(wParam, lParam, pResult);
}
