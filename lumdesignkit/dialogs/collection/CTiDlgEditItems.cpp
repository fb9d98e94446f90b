// CTiDlgEditItems (CTiDlgEditItems.h).
#include "lumdesignkit/dialogs/collection/CTiDlgEditItems.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Animation/Cy_CompositeAnimation.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumdesignmodel/util/TiNames.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lummfc/controls/CMenu.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMenu.h"

#include <libxml/tree.h>

#include <cstring>

namespace CTiDlgEditItemsParts {

constexpr int kOwnerItemType = 36;
constexpr int kChildItemType = 37;
constexpr int kMaxAddTypes = 9;

bool NamedNode(_xmlNode* node, const char* name)
{
    return node && node->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

_xmlNode* ChildNamed(_xmlNode* node, const char* name)
{
    for (_xmlNode* child = node ? node->children : nullptr; child; child = child->next)
        if (NamedNode(child, name))
            return child;
    return nullptr;
}

}  // namespace CTiDlgEditItemsParts

using namespace CTiDlgEditItemsParts;

LUM_IMPLEMENT_DYNAMIC(CTiDlgEditItems, CTiDlgEditCollection)

LUM_BEGIN_MESSAGE_MAP(CTiDlgEditItems, CTiDlgEditCollection)
    LUM_ON_COMMAND_RANGE(10000, 10009, OnAddType)
LUM_END_MESSAGE_MAP()

CTiDlgEditItems::CTiDlgEditItems(CWnd* pParent) : CTiDlgEditCollection(IDD_TI_EDIT_ITEMS, pParent) {}

CTiDlgEditItems::~CTiDlgEditItems() = default;

BOOL CTiDlgEditItems::OnInitDialog()
{
    CXTPResizeDialog::OnInitDialog();
    InitControls();
    LoadCollection();
    Cy_Object* engine = m_pTiObject ? m_pTiObject->GetObject() : nullptr;
    if (engine && engine->IsInstanceOf(Cy_CompositeAnimation::_TypeCode()))
        m_addTypes = {CString(u"TransitionAnimation"), CString(u"PropertyAnimation")};
    return TRUE;
}

bool CTiDlgEditItems::IsAnimationClass(const char* typeName) const
{
    return typeName && std::strcmp(typeName, Cy_Animation::_TypeName()) == 0;
}

Cy_Object* CTiDlgEditItems::WrapElement(Cy_Object* element)
{
    if (!m_pTiObject)
        return element;
    Cy_ObjectPtrT<CTiObject> wrap(new CTiObject(m_pTiObject->GetNode(), m_pTiObject->GetTreeCtrl(),
                                                m_pTiObject->GetTreeItem(), nullptr, -1, element, 0));
    m_rowData.emplace_back(wrap.Get());
    return wrap.Get();
}

Cy_Object* CTiDlgEditItems::RowDataFor(Cy_Object* element)
{
    if (IsAnimationClass(m_strElementClass.GetString()))
        return WrapElement(element);
    if (!m_pTiObject || m_pTiObject->GetItemType() != kOwnerItemType || !m_pTiObject->GetTreeItem() ||
        !m_pTiObject->GetTreeCtrl())
        return element;
    CTiTreeCtrl* tree = m_pTiObject->GetTreeCtrl();
    for (HTREEITEM child = tree->GetChildItem(m_pTiObject->GetTreeItem()); child;
         child = tree->GetNextSiblingItem(child)) {
        CTiObject* project = tree->GetItemData(child);
        if (project && project->GetItemType() == kChildItemType && project->GetName() &&
            std::strcmp(project->GetName(), GetElementName(element).GetString()) == 0)
            return project;
    }
    return nullptr;
}

CString CTiDlgEditItems::FreeName(const CString& prefix, bool caseless) const
{
    for (int n = 0;; ++n) {
        CString name;
        name.Format(u"%s%02d", prefix.GetString(), n);
        bool taken = false;
        for (int i = 0; i < m_listCtrl.GetItemCount() && !taken; ++i) {
            const CString text = m_listCtrl.GetItemText(i, 0);
            taken = caseless ? text.CompareNoCase(name) == 0 : text == name;
        }
        if (!taken)
            return name;
    }
}

void CTiDlgEditItems::OnAdd()
{
    if (m_pWorking && m_pWorking->IsInstanceOf(Cy_CompositeAnimationItems::_TypeCode())) {
        CMenu menu;
        if (!menu.CreatePopupMenu())
            return;
        for (int n = 0; n < static_cast<int>(m_addTypes.size()) && n < kMaxAddTypes; ++n)
            menu.AppendMenu(MF_STRING, kAddTypeFirst + n, m_addTypes[n]);
        CPoint at;
        ::GetCursorPos(&at);
        CXTPCommandBars::TrackPopupMenu(&menu, 0, at.x, at.y, this);
        menu.DestroyMenu();
        return;
    }
    Cy_ObjectPtr element(CreateInstance(m_strElementClass));
    if (!element || !m_pWorking)
        return;
    const CString name = FreeName(u"item", false);
    SetElementName(element.Get(), ToX(name).GetString());
    Cy_Object* data = element.Get();
    if (m_pTiObject && m_pTiObject->GetItemType() == kOwnerItemType) {
        element->SetParentObject(m_pTiObject->GetObject());
        data = WrapElement(element.Get());
    }
    SelectRow(AppendRow(element.Get(), name, data));
}

void CTiDlgEditItems::OnAddType(UINT nID) { AddOfType(static_cast<int>(nID) - static_cast<int>(kAddTypeFirst)); }

void CTiDlgEditItems::AddOfType(int n)
{
    if (n < 0 || n >= static_cast<int>(m_addTypes.size()) || !m_pWorking)
        return;
    Cy_ObjectPtr element(CreateInstance(ToX(m_addTypes[n])));
    if (!element)
        return;
    const CString name = FreeName(m_addTypes[n], true);
    SetElementName(element.Get(), ToX(name).GetString());
    Cy_Object* data = IsAnimationClass(m_strElementClass.GetString()) ? WrapElement(element.Get()) : element.Get();
    SelectRow(AppendRow(element.Get(), name, data));
}

bool CTiDlgEditItems::RefuseLabel(const CString& text)
{
    for (int i = 0; i < m_listCtrl.GetItemCount(); ++i)
        if (m_listCtrl.GetItemText(i, 0).CompareNoCase(text) == 0)
            return true;
    return false;
}

int CTiDlgEditItems::ApplyChange(CTiPropGridItem* row)
{
    const int selected = SelectedRow();
    if (selected < 0 || !row)
        return 0;
    auto* data = reinterpret_cast<Cy_Object*>(m_listCtrl.GetItemData(selected));
    const Cy_XString name = ToX(row->GetCaption());
    const Cy_Variant value{ToX(row->GetValue())};
    if (auto* project = dynamic_cast<CTiObject*>(data))
        project->SetProperty(name.GetString(), value, nullptr, 1, nullptr, nullptr);
    Cy_Object* element = GetRowElement(selected);
    return element && element->SetProperty(name, value) >= 0;
}

BOOL CTiDlgEditItems::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->idFrom == IDC_TI_ITEMS_LIST && header->code == LVN_ITEMCHANGING) {
        // The grid's pending edit is taken before another row shows.
        if (CXTPPropertyGridItem* pending = m_propGrid.GetSelectedItem())
            pending->OnValidateEdit();
    }
    return CTiDlgEditCollection::OnNotify(wParam, lParam, pResult);
}

void CTiDlgEditItems::RestorePopupDatasets()
{
    if (!m_pTiObject || m_pTiObject->GetItemType() != kOwnerItemType || !m_pTiObject->GetNode())
        return;
    for (int i = 0; i < m_listCtrl.GetItemCount(); ++i) {
        auto* project = dynamic_cast<CTiObject*>(reinterpret_cast<Cy_Object*>(m_listCtrl.GetItemData(i)));
        Cy_Object* element = project ? project->GetObject() : nullptr;
        if (!element || !NamedNode(project->GetNode(), "PopupMenu"))
            continue;
        auto* dataset = dynamic_cast<Cy_NormalDataset*>(GetInnerDataset(element, nullptr));
        if (!dataset)
            continue;
        if (_xmlNode* saved = ChildNamed(project->GetNode(), "Dataset")) {
            Cy_XmlNode node(saved);
            dataset->ClearData(0);
            dataset->LoadContents(node);
            continue;
        }
        for (int col = 0; col < dataset->GetRawColCount(); ++col) {
            const Cy_ColInfo* info = dataset->GetRawColInfo(col);
            if (info && !info->GetId().IsEmpty())
                element->SetProperty(info->GetId(), Cy_Variant(Cy_XString("")));
        }
        element->SetProperty(Cy_XString("innerdataset"), Cy_Variant(Cy_XString("")));
    }
}

void CTiDlgEditItems::OnCancel()
{
    RestorePopupDatasets();
    CXTPResizeDialog::OnCancel();
}
