// The grid's bind members: the bind items of the shown object (of all
// selected objects alike), the binding shown in a bind row, the dataset
// and column choices of bind rows and of the plain dataset and column
// rows, the rows of the properties an element sets, and the function
// names of the form's script.
#include "lumdesignkit/propgrid/CTiPropGrid.h"

#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/propgrid/CyEditType.h"
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"
#include "lumdesignmodel/util/TiNames.h"

#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "lumdata/Cy_ColInfo.h"
#include "lumdata/Cy_Dataset.h"
#include "lumscripttool/Compile/Cy_ScriptCompileModule.h"
#include "lumscripttool/Variables/Cy_ScriptVariableNode.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>

namespace {

constexpr char kInnerDataset[] = "innerdataset";
constexpr int kMaxBindDepth = 256;

const char* BindAttr(_xmlNode* node, const char* name)
{
    const char* value = Cy_XmlNode(node).GetAttrStr(name);
    return value ? value : "";
}

bool IsDataset(const Cy_Object* object) { return object && object->IsInstanceOf(Cy_Dataset::_TypeCode()); }

CString DatasetName(const Cy_Object* object) { return XSTR_TO_CSTR(object && object->GetName() ? object->GetName() : ""); }

// The named objects of a collection, in order.
template <typename Visit>
void EachNamedObject(const Cy_ObjectHashArray* objects, Visit visit)
{
    for (int i = 0; objects && objects->Get() && i < objects->Get()->GetCount(); ++i)
        if (Cy_Object* object = objects->GetAt(i))
            visit(object);
}

} // namespace

CTiFDLItem* CTiPropGrid::FormItem() const
{
    if (!m_pTiObject)
        return nullptr;
    // The form item itself, or the one above the shown component.
    CTiObject* form = m_pTiObject->IsInstanceOf(CTiFDLItem::_TypeCode()) && m_pTiObject->IsLoadSuccess()
                          ? m_pTiObject
                          : m_pTiObject->GetFDLItem();
    return form && form->IsInstanceOf(CTiFDLItem::_TypeCode()) ? static_cast<CTiFDLItem*>(form) : nullptr;
}

Cy_XString CTiPropGrid::GetBindCompID(CTiObject* pTiObject) const
{
    if (!pTiObject)
        return Cy_XString();
    Cy_Object* object = pTiObject->GetObject();
    CTiFDLItem* form = FormItem();
    const Cy_Object* engineForm = form ? form->GetObject() : nullptr;
    if (!object || !engineForm)
        return pTiObject->GetDottedID();
    // The names from below the designed form down to the component.
    std::string id = pTiObject->GetName() ? pTiObject->GetName() : "";
    int depth = 0;
    for (Cy_Object* parent = object->GetParentObject(); parent && depth < kMaxBindDepth;
         parent = parent->GetParentObject(), ++depth) {
        if (parent == engineForm || parent->IsInstanceOf("QdForm") || !parent->GetName() || !*parent->GetName())
            break;
        id = std::string(parent->GetName()) + "." + id;
    }
    return Cy_XString(id.c_str());
}

CTiPropGridItem* CTiPropGrid::AddChildItemBind(CXTPPropertyGridItem* pParent, const CString& strCaption)
{
    if (!pParent)
        return nullptr;
    auto* row = new CTiPropGridItemBind(strCaption);
    if (!pParent->AddChildItem(row)) {
        delete row;
        return nullptr;
    }
    row->SetEditType(1);
    if (m_pTiObject && FormItem())
        FindAndSetBinditemInfo(row, XSTR_TO_CSTR(GetBindCompID(m_pTiObject).GetString()));
    return row;
}

void CTiPropGrid::ListupBinditem()
{
    m_pBindItems.clear();
    CTiFDLItem* form = FormItem();
    _xmlNode* bind = form ? form->GetBindNode() : nullptr;
    if (!bind)
        return;
    if (!m_bMultiSelect || !m_pObjectList) {
        const Cy_XString id = GetBindCompID(m_pTiObject);
        for (_xmlNode* item = Cy_XmlNode(bind).GetFirstChild(); item; item = Cy_XmlNode(item).GetNext())
            if (std::strcmp(BindAttr(item, "compid"), id.GetString()) == 0)
                m_pBindItems.push_back(item);
        return;
    }
    std::set<std::string> selected;
    for (int i = 0; i < m_pObjectList->GetCount(); ++i)
        if (auto* object = static_cast<CTiObject*>(m_pObjectList->GetAt(i)))
            selected.insert(GetBindCompID(object).GetString());
    // A binding is listed once (its first item), and only when every
    // selected object has it: the items of the selection grouped by what
    // they bind, so that a form with many bindings costs no more than a
    // sort.
    std::map<std::string, std::vector<_xmlNode*>> groups;
    std::vector<std::pair<_xmlNode*, const std::vector<_xmlNode*>*>> order;
    for (_xmlNode* item = Cy_XmlNode(bind).GetFirstChild(); item; item = Cy_XmlNode(item).GetNext()) {
        if (!selected.count(BindAttr(item, "compid")))
            continue;
        std::string key = BindAttr(item, "propid");
        for (const char* name : {"datasetid", "columnid"}) {
            key += '\0';
            key += BindAttr(item, name);
        }
        std::vector<_xmlNode*>& group = groups[key];
        group.push_back(item);
        if (group.size() == 1)
            order.emplace_back(item, &group);
    }
    for (const auto& [first, group] : order)
        if (group->size() == selected.size())
            m_pBindItems.push_back(first);
}

void CTiPropGrid::FindAndSetBinditemInfo(CTiPropGridItemBind* pItem, const CString&)
{
    if (!pItem)
        return;
    pItem->ResetBindValue();
    if (!FormItem())
        return;
    const std::string id = pItem->GetPropID(1).ToUtf8();
    const bool style = id.size() > 6 && id.compare(0, 6, "style.") == 0;
    for (_xmlNode* item : m_pBindItems) {
        const char* propid = BindAttr(item, "propid");
        if (id == propid || (style && id.compare(6, std::string::npos, propid) == 0)) {
            pItem->SetBindValue(XSTR_TO_CSTR(BindAttr(item, "datasetid")), XSTR_TO_CSTR(BindAttr(item, "columnid")), FALSE);
            return;
        }
    }
}

void CTiPropGrid::SetDatasetObjList(const Cy_ObjectHashArray& list)
{
    m_pDatasets = new Cy_ObjectArrayObject;
    EachNamedObject(&list, [this](Cy_Object* object) {
        if (!IsDataset(object))
            return;
        for (int i = 0; i < m_pDatasets->GetCount(); ++i)
            if (DatasetName(m_pDatasets->GetAt(i).Get()) == DatasetName(object))
                return;
        (void)m_pDatasets->Add(Cy_ObjectPtr(object));
    });
}

void CTiPropGrid::SetDatasetList(CTiPropGridItem* pItem)
{
    if (!pItem)
        return;
    auto* bind = LUM_DYNAMIC_DOWNCAST(CTiPropGridItemBind, pItem);
    CXTPPropertyGridItemConstraints* list = pItem->GetConstraints();
    const CString kept = pItem->GetValue();
    if (!bind)
        list->RemoveAll();
    // Bind rows keep a name once; list rows take the form's objects as
    // they come and the others once.
    auto add = [&](Cy_Object* object, bool unique) {
        if (bind)
            bind->AddDataset(DatasetName(object), object);
        else if (!unique || list->FindConstraint(DatasetName(object), TRUE) < 0)
            list->AddConstraint(DatasetName(object), reinterpret_cast<DWORD_PTR>(object));
    };
    EachNamedObject(m_pFormObjects, [&](Cy_Object* object) {
        if (object != m_pObject && IsDataset(object))
            add(object, false);
    });
    // The datasets the owner handed over (already datasets, a name once).
    for (int i = 0; m_pDatasets && i < m_pDatasets->GetCount(); ++i)
        if (Cy_Object* object = m_pDatasets->GetAt(i).Get(); object && object != m_pObject)
            add(object, true);
    for (Cy_Object* object : GlobalObjects())
        if (object != m_pObject && IsDataset(object))
            add(object, true);
    if (bind)
        return;
    bool inner = false;
    for (int i = 0; m_pObject && i < m_pObject->GetChildCount(); ++i) {
        Cy_Object* child = m_pObject->GetChild(i);
        if (IsDataset(child) && DatasetName(child) == CString(u"innerdataset")) {
            add(child, true);
            inner = true;
            break;
        }
    }
    if (!inner && m_pObject && m_pObject->GetChildCount() == 0 && m_pTiObject && m_pTiObject->GetNode())
        if (_xmlNode* element = Cy_XmlNode(m_pTiObject->GetNode()).GetChild("Dataset", 0))
            if (list->FindConstraint(XSTR_TO_CSTR(BindAttr(element, "id")), TRUE) < 0)
                list->AddConstraint(XSTR_TO_CSTR(BindAttr(element, "id")));
    list->Sort();
    pItem->SetValue(kept);
}

Cy_Object* CTiPropGrid::SiblingDataset(CTiPropGridItem* pItem)
{
    const int wanted = pItem->GetEditType() == CY_VTCOLUMN ? CY_VTDATASET : CY_VTINNERDATASET;
    CXTPPropertyGridItem* parent = pItem->CXTPPropertyGridItem::GetParentItem();
    CTiPropGridItem* sibling = nullptr;
    for (int i = 0; parent && i < parent->GetChilds()->GetCount() && !sibling; ++i) {
        auto* row = LUM_DYNAMIC_DOWNCAST(CTiPropGridItem, parent->GetChilds()->GetAt(i));
        if (row && row != pItem && row->GetEditType() == wanted)
            sibling = row;
    }
    if (!sibling)
        return nullptr;
    CXTPPropertyGridItemConstraints* list = sibling->GetConstraints();
    if (list->GetCount() == 0)
        SetDatasetList(sibling);
    if (list->GetCurrent() < 0) {
        const int found = list->FindConstraint(sibling->GetValue(), TRUE);
        if (found >= 0) {
            list->SetCurrent(found);
        } else if (sibling->GetValue().CompareNoCase(u"innerdataset") == 0 && m_pTiObject) {
            Cy_Variant inner;
            m_pTiObject->GetProperty(kInnerDataset, inner, "");
            const Cy_Variant& read = inner.Deref();
            Cy_Object* object = read.GetTag() == CY_VT_OBJECT ? read.ToObject() : nullptr;
            if (!object)
                return nullptr;
            list->AddConstraint(u"innerdataset", reinterpret_cast<DWORD_PTR>(object));
            list->SetCurrent(list->FindConstraint(u"innerdataset", TRUE));
        } else {
            return nullptr;
        }
    }
    const CXTPPropertyGridItemConstraint* current = list->GetConstraintAt(list->GetCurrent());
    return current ? reinterpret_cast<Cy_Object*>(current->m_dwData) : nullptr;
}

void CTiPropGrid::SetColumnList(CTiPropGridItem* pItem)
{
    if (!pItem)
        return;
    if (auto* bind = LUM_DYNAMIC_DOWNCAST(CTiPropGridItemBind, pItem)) {
        if (IsDataset(bind->GetDatasetObj()))
            SetColumnList(pItem, bind->GetDatasetObj());
        return;
    }
    const int type = pItem->GetEditType();
    if (type != CY_VTCOLUMN && type != CY_VTINNERCOLUMN)
        return;
    Cy_Object* dataset = nullptr;
    CXTPPropertyGridItem* parent = pItem->CXTPPropertyGridItem::GetParentItem();
    if (parent && !parent->IsCategory()) {
        dataset = SiblingDataset(pItem);
    } else {
        if (type != CY_VTINNERCOLUMN || !m_pCurDataset)
            return;
        dataset = m_pCurDataset;
    }
    CXTPPropertyGridItemConstraints* list = pItem->GetConstraints();
    if (!dataset) {
        list->RemoveAll();
    } else if (IsDataset(dataset)) {
        SetColumnList(pItem, dataset);
    } else if (dataset->IsInstanceOf(CTiObject::_TypeCode())) {
        auto* holder = static_cast<CTiObject*>(dataset);
        _xmlNode* columns = holder->GetNode() ? Cy_XmlNode(holder->GetNode()).GetChild("ColumnInfo", 0) : nullptr;
        if (!columns)
            return;
        const CString kept = pItem->GetValue();
        list->RemoveAll();
        for (_xmlNode* column = Cy_XmlNode(columns).GetFirstChild(); column; column = Cy_XmlNode(column).GetNext())
            list->AddConstraint(XSTR_TO_CSTR(BindAttr(column, "id")));
        list->Sort();
        pItem->SetValue(kept);
    }
}

void CTiPropGrid::SetColumnList(CTiPropGridItem* pItem, Cy_Object* pDataset)
{
    if (!pItem || !IsDataset(pDataset))
        return;
    auto* dataset = static_cast<Cy_Dataset*>(pDataset);
    std::vector<CString> columns;
    for (int i = 0; i < dataset->GetRawColCount(); ++i)
        if (const Cy_ColInfo* column = dataset->GetRawColInfo(i))
            columns.push_back(XSTR_TO_CSTR(column->GetId().GetString()));
    const Cy_VariableArray& consts = dataset->GetConsts();
    for (int i = 0; i < consts.GetCount(); ++i)
        columns.push_back(XSTR_TO_CSTR(consts.GetAt(i)->name.GetString()));
    if (auto* bind = LUM_DYNAMIC_DOWNCAST(CTiPropGridItemBind, pItem)) {
        for (const CString& column : columns)
            bind->AddColumn(column);
        return;
    }
    const CString kept = pItem->GetValue();
    CXTPPropertyGridItemConstraints* list = pItem->GetConstraints();
    list->RemoveAll();
    for (const CString& column : columns)
        list->AddConstraint(column);
    list->Sort();
    pItem->SetValue(kept);
}

void CTiPropGrid::SetScript(const Cy_XString& strName, const CString& strScript)
{
    SetScript(strName, Cy_XString(strScript.ToUtf8().c_str()));
}

void CTiPropGrid::SetScript(const Cy_XString& strName, const Cy_XString& strScript)
{
    m_pFunctionNames = nullptr;
    // The variable scan reads past syntax errors; a script the compiler
    // refuses offers no functions.
    {
        Cy_ScriptCompileModule check;
        check.SetScriptInfo(strName, strScript.GetString(), strScript.GetLength(), 0, 0);
        Cy_ObjectPtrT<Cy_XStrArrayObject> scratch(new Cy_XStrArrayObject);
        Cy_XString converted;
        Cy_Variant error;
        const int32_t result = check.PrecompileScript(scratch.Get(), converted, error, 1);
        if (result != 0 && result != -1)
            return;
    }
    Cy_ScriptCompileModule module;
    module.SetScriptInfo(strName, strScript.GetString(), strScript.GetLength(), 0, 0);
    Cy_ObjectPtrT<Cy_ScriptVariableNode> root(new Cy_ScriptVariableNode);
    root->Clear();
    if (module.ParseScriptVariables(root.Get()) < 0)
        return;
    Cy_ScriptVariableNodeArray accessible = root->GetAccessibleList(nullptr, Cy_XString(), strName, 0);
    // The list gives the nearest declarations first; the names go in the
    // script's order.
    std::vector<const Cy_ScriptVariableNode*> functions;
    for (int i = 0; accessible.Get() && i < accessible.Get()->GetCount(); ++i)
        if (const Cy_ScriptVariableNode* node = accessible.GetAt(i); node && node->m_kind == CY_SCRIPTVAR_FUNCTION)
            functions.push_back(node);
    std::stable_sort(functions.begin(), functions.end(),
                     [](const Cy_ScriptVariableNode* a, const Cy_ScriptVariableNode* b) {
                         return a->m_position < b->m_position;
                     });
    m_pFunctionNames = new Cy_XStrArrayObject;
    for (const Cy_ScriptVariableNode* node : functions)
        (void)m_pFunctionNames->Add(node->m_name);
}

void CTiPropGrid::SetEidtProperties()
{
    if (!m_pTiObject || !m_pObject || !FormItem())
        return;
    _xmlNode* node = m_bInitValueMode ? FindInitNode(m_pTiObject) : m_pTiObject->GetNode();
    if (!node)
        return;
    Cy_XmlNode element(node);
    _qds_style_properties style;
    GetLayoutStyleProperties(Cy_XString(BindAttr(node, "style")), style);
    for (const CString& name : style.names)
        if (CTiPropGridItem* row = FindItem(name, 0))
            row->SetItemEdit(1);
    for (int i = 0; i < element.GetAttrCount(); ++i) {
        const char* name = element.GetAttrID(i);
        if (!name || std::strcmp(name, "style") == 0)
            continue;
        if (CTiPropGridItem* row = FindItem(XSTR_TO_CSTR(name), 1))
            row->SetItemEdit(1);
    }
}
