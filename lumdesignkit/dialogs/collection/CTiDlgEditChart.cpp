// CTiDlgEditChart (CTiDlgEditChart.h).
#include "lumdesignkit/dialogs/collection/CTiDlgEditChart.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"
#include "lumdesignkit/dialogs/collection/TiStyleText.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "lumdesignmodel/util/TiNames.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lummfc/dialog/DataExchange.h"
#include "platform/window/MessageBox.h"

namespace CTiDlgEditChartParts {

constexpr int kEnabled = 1;

Cy_VisualObject* VisualOf(Cy_Object* object)
{
    return object && object->IsInstanceOf(Cy_VisualObject::_TypeCode()) ? static_cast<Cy_VisualObject*>(object)
                                                                         : nullptr;
}

std::string ValueText(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    if (v.IsEmptyOrNull())
        return std::string();
    if (Cy_Object* object = v.GetTag() == CY_VT_OBJECT ? v.ToObject() : nullptr) {
        Cy_XString text;
        object->ConvToString(text);
        return text.GetString();
    }
    return v.ToString().GetString();
}

}  // namespace CTiDlgEditChartParts

using namespace CTiDlgEditChartParts;

LUM_IMPLEMENT_DYNAMIC(CTiDlgEditChart, CTiDlgEditCollection)

LUM_BEGIN_MESSAGE_MAP(CTiDlgEditChart, CTiDlgEditCollection)
LUM_END_MESSAGE_MAP()

CTiDlgEditChart::CTiDlgEditChart(CWnd* pParent) : CTiDlgEditCollection(IDD_TI_EDIT_CHART, pParent) {}

CTiDlgEditChart::~CTiDlgEditChart() = default;

void CTiDlgEditChart::DoDataExchange(CDataExchange* pDX)
{
    CTiDlgEditCollection::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TI_ITEMS_PSEUDO, m_comboPseudo);
}

BOOL CTiDlgEditChart::OnInitDialog()
{
    CXTPResizeDialog::OnInitDialog();
    InitControls();
    SetResize(IDC_TI_ITEMS_PSEUDO, CXTPResizePoint(0.5, 0), CXTPResizePoint(1, 1));
    if (!m_bSingleObject) {
        LoadCollection();
        return TRUE;
    }
    m_btnAdd.ShowWindow(SW_HIDE);
    m_btnDelete.ShowWindow(SW_HIDE);
    if (!m_pTiObject || !m_pItem)
        return TRUE;
    const CString id = m_pItem->GetPropID(0);
    Cy_Variant value;
    if (m_pTiObject->GetProperty(ToX(id).GetString(), value, nullptr) < 0)
        return TRUE;
    if (Cy_Object* object = value.Deref().GetTag() == CY_VT_OBJECT ? value.ToObject() : nullptr) {
        const int row = m_listCtrl.InsertItem(0, id);
        m_listCtrl.SetItemData(row, reinterpret_cast<DWORD_PTR>(object));
        m_rowData.emplace_back(object);
        SelectRow(row);
    }
    return TRUE;
}

void CTiDlgEditChart::OnAdd()
{
    Cy_ObjectPtr element(CreateInstance(m_strElementClass));
    if (!element || !m_pWorking)
        return;
    CString name;
    name.Format(u"chartseries%02d", m_listCtrl.GetItemCount());
    element->SetName(ToX(name).GetString());
    SelectRow(AppendRow(element.Get(), name, element.Get()));
}

bool CTiDlgEditChart::RefuseLabel(const CString& text)
{
    for (int i = 0; i < m_listCtrl.GetItemCount(); ++i) {
        if (m_listCtrl.GetItemText(i, 0) == text) {
            CString message;
            message.Format(u"ID '%s' is already exist.", text.GetString());
            MsgBox(GetSafeHwnd(), message, u"Error", MB_ICONERROR);
            return true;
        }
    }
    return false;
}

void CTiDlgEditChart::OnRowSelected(int row)
{
    CTiDlgEditCollection::OnRowSelected(row);
    FillPseudoCombo(GetRowElement(row));
}

void CTiDlgEditChart::FillPseudoCombo(Cy_Object* element)
{
    m_comboPseudo.ResetContent();
    Cy_VisualObject* visual = VisualOf(element);
    if (!visual)
        return;
    const _MAP_OBJPSEUDO_INFO* states = visual->GetObjPseudoMap();
    for (int i = 0, n = states ? visual->GetObjPseudoMapCount() : 0; i < n; ++i) {
        const int code = states[i].pseudoValue;
        const char* name = states[i].item.name;
        CString text = name && *name ? XSTR_TO_CSTR(name) : CString();
        if (text.IsEmpty() && (code == 0 || code == kEnabled))
            text = u"enabled";
        const int entry = m_comboPseudo.AddString(text);
        m_comboPseudo.SetItemData(entry, static_cast<DWORD_PTR>(code == 0 ? kEnabled : code));
    }
    m_comboPseudo.EnableWindow(TRUE);
    const int current = visual->GetCurPseudo() > 0 ? visual->GetCurPseudo() : kEnabled;
    for (int i = 0; i < m_comboPseudo.GetCount(); ++i)
        if (static_cast<int>(m_comboPseudo.GetItemData(i)) == current)
            m_comboPseudo.SetCurSel(i);
}

int CTiDlgEditChart::ApplyChange(CTiPropGridItem* row)
{
    Cy_Object* element = GetRowElement(SelectedRow());
    if (!element || !row)
        return 0;
    if (!m_propGrid.IsStyleItem(row))
        return element->SetProperty(ToX(row->GetCaption()), Cy_Variant(ToX(row->GetValue()))) >= 0;
    return ApplyStyleChange(element, row->GetPropID(0), row->GetValue());
}

int CTiDlgEditChart::ApplyStyleChange(Cy_Object* element, const CString& name, const CString& value)
{
    Cy_VisualObject* visual = VisualOf(element);
    if (!visual || name.Find(u'.') >= 0)
        return 0;
    const int sel = m_comboPseudo.GetCurSel();
    const int wanted = sel >= 0 ? static_cast<int>(m_comboPseudo.GetItemData(sel)) : kEnabled;
    TiStyleChange change{ToX(name).GetString(), std::string(), ToX(value).GetString()};
    std::vector<TiStyleGroup> groups;
    Cy_ObjectMapPtr map = visual->GetObjPropertyMap();
    const _MAP_OBJPSEUDO_INFO* states = visual->GetObjPseudoMap();
    const int stateCount = states ? visual->GetObjPseudoMapCount() : 0;
    for (int s = 0; s < (stateCount > 0 ? stateCount : 1); ++s) {
        const int code = stateCount > 0 && states[s].pseudoValue != 0 ? states[s].pseudoValue : kEnabled;
        const char* stateName = stateCount > 0 && states[s].item.name ? states[s].item.name : "";
        TiStyleGroup group{code == kEnabled ? std::string() : std::string(stateName), {}};
        if (code == wanted)
            change.pseudo = group.pseudo;
        for (int i = 0, count = CyObjMapCount(map); i < count; ++i) {
            const _MAP_OBJPROP_INFO* prop = CyObjMapPropAt(map, i);
            if (!prop || !isVisibleStyleProp(&prop, true))
                continue;
            Cy_Variant read;
            if (GetObjProperty(visual, prop->item.name, read, code == kEnabled ? "enabled" : stateName) < 0)
                continue;
            group.values.push_back({prop->item.name, ValueText(read)});
        }
        groups.push_back(std::move(group));
    }
    const std::string text = BuildStyleText(groups, change);
    return visual->SetProperty(Cy_XString("style"), Cy_Variant(Cy_XString(text.c_str()))) >= 0;
}

void CTiDlgEditChart::OnSplitMoved(int distance)
{
    CRect r;
    m_comboPseudo.GetWindowRect(&r);
    ScreenToClient(&r);
    r.left += distance;
    m_comboPseudo.MoveWindow(&r);
}

void CTiDlgEditChart::OnBnClickedOk()
{
    if (m_bSingleObject) {
        const int row = SelectedRow();
        auto* object = row >= 0 ? reinterpret_cast<Cy_Object*>(m_listCtrl.GetItemData(row)) : nullptr;
        if (!object || !m_pTiObject)
            return;
        Cy_Variant value;
        value.SetObject(object, 0);
        SetEditedProperty(ToX(m_listCtrl.GetItemText(row, 0)), value);
        EndDialog(IDOK);
        return;
    }
    if (!WriteBack())
        return;
    if (m_pTiObject && m_pTiObject->GetObject() && m_pTiObject->GetObject()->IsInstanceOf(Cy_Component::_TypeCode()))
        static_cast<Cy_Component*>(m_pTiObject->GetObject())->RecalcLayout(4);
    EndDialog(IDOK);
}
