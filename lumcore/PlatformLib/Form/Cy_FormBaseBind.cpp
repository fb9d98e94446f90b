// The form's share of bind items: filing them from a "Bind" element,
// attaching and detaching them, and routing values both ways (a dataset's
// row or cell change into the bound properties, a component's changed
// property back into the cell).
//
// Items remember the component and dataset they found without counting
// them. Before an item's component or dataset is used, it is checked
// against what its id finds now (Live); an item whose object was removed or
// destroyed is detached instead of touched.
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Component/Cy_BindEvent.h"
#include "lumcore/PlatformLib/Form/Cy_SBindItem.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_DatasetEventInfo.h"

#include <libxml/tree.h>

#include <strings.h>

#include <string>
#include <vector>

namespace {

// Properties whose text "@name" stands for the form variable name.
constexpr uint32_t kVariableReferenceFlag = 0x2000;
constexpr int32_t kObjectValueTypes = 100;

Cy_SBindItem* AsBindItem(Cy_Object* object)
{
    return object && object->IsInstanceOf(Cy_SBindItem::_TypeCode()) ? static_cast<Cy_SBindItem*>(object) : nullptr;
}

bool IsDateTag(uint8_t tag)
{
    return tag == CY_VT_DATE;
}

}  // namespace

int Cy_FormBase::IsBoundDatasetAlive(const Cy_SBindItem* item)
{
    if (!item || !item->GetBoundDataset())
        return 0;
    return GetDatasetObject(item->GetDatasetId()) == item->GetBoundDataset() ? 1 : 0;
}

void Cy_FormBase::RefreshSBindItem(Cy_SBindItem* item)
{
    if (item->GetBoundDataset() && !IsBoundDatasetAlive(item))
        item->SetBoundDataset(nullptr);
    if (item->GetBoundComponent() && FindChildObject(item->GetCompId()) != item->GetBoundComponent())
        item->SetBoundComponent(nullptr);
}

int32_t Cy_FormBase::LoadBindItems(Cy_XmlNode* bind)
{
    if (!bind || bind->IsNull())
        return 0;
    std::vector<Cy_XString> datasetIds;
    int budget = kMaxDefinitionElements;
    for (xmlNode* element = bind->GetNode()->children; element; element = element->next) {
        if (element->type != XML_ELEMENT_NODE ||
            strcasecmp(reinterpret_cast<const char*>(element->name), "BindItem") != 0)
            continue;
        if (--budget < 0)
            break;
        Cy_XmlNode node(element);
        const char* id = node.GetAttrStr("id");
        if (!id || !*id)
            continue;
        Cy_ObjectPtr made(CreateComponentObject(Cy_XString(Cy_SBindItem::kTypeName)));
        Cy_SBindItem* item = AsBindItem(made.Get());
        if (!item || item->Build(&node) != 0)
            continue;
        // A second item of an id is refused: the first stays bound.
        if (m_bindList.IndexOf(id) >= 0 || m_childList.IndexOf(id) >= 0) {
            ReportChildError(int32_t(0x80010022u), 5551, Cy_XString(id));
            continue;
        }
        item->SetParentObject(this);
        (void)SetSBindItem(item, 0);
        bool seen = false;
        for (const Cy_XString& known : datasetIds)
            seen = seen || known == item->GetDatasetId();
        if (!seen)
            datasetIds.push_back(item->GetDatasetId());
        (void)m_childList.SetAt(id, item);
        (void)m_bindList.SetAt(id, item);
    }
    for (const Cy_XString& datasetId : datasetIds)
        if (Cy_Dataset* dataset = GetDatasetObject(datasetId))
            (void)ListenToDataset(dataset, datasetId);
    return 0;
}

int32_t Cy_FormBase::ListenToDataset(Cy_Dataset* dataset, const Cy_XString& datasetName)
{
    if (!dataset)
        return -1;
    if (Cy_EventObject* event = dataset->GetEventObject(CY_DSEVENT_ONVALUECHANGED, 1))
        (void)event->AddHandler(this, CyEventHandler(&Cy_FormBase::OnValueChanged), 1);
    return NotifyAll(datasetName, Cy_XString(), -1, 1, Cy_Variant());
}

int32_t Cy_FormBase::SetSBindItem(Cy_SBindItem* item, int detach)
{
    if (!item)
        return 0;
    Cy_Dataset* dataset = GetDatasetObject(item->GetDatasetId());
    Cy_Object* component = FindChildObject(item->GetCompId());
    if (!dataset || !component)
        return 0;
    item->SetBoundDataset(dataset);
    item->SetBoundComponent(component);
    item->CheckType(component->GetBindableProperties());
    // The component reports its changed values through its bind event,
    // which the form answers (onchangevalue): one event per component,
    // however many of its properties are bound.
    const CY_BIND_HANDLER answer = CyBindHandler(&Cy_FormBase::onchangevalue);
    if (!detach) {
        if (component->GetBindEvent())
            return 0;
        const Cy_ObjectPtrT<Cy_BindEvent> event(new Cy_BindEvent);
        if (!event)
            return 0;
        component->SetBindEvent(event.Get());
        (void)event->AddHandler(this, answer, Cy_BindEvent::kValueHandler);
    } else if (Cy_BindEvent* event = component->GetBindEvent()) {
        (void)event->RemoveHandler(this, answer);
    }
    return 0;
}

Cy_SBindItem* Cy_FormBase::FindSBindItem(Cy_Object* component, const Cy_XString& propid)
{
    const int count = GetBindItemObjectCount();
    for (int i = 0; i < count; ++i) {
        Cy_SBindItem* item = AsBindItem(m_bindList.GetAt(i));
        if (item && item->GetBoundComponent() == component && item->GetPropId() == propid)
            return item;
    }
    return nullptr;
}

void Cy_FormBase::FindAndSetSBindItem(Cy_Object* component)
{
    if (!component)
        return;
    const int count = GetBindItemObjectCount();
    for (int i = 0; i < count; ++i) {
        const Cy_ObjectPtrT<Cy_SBindItem> item(AsBindItem(m_bindList.GetAt(i)));
        if (!item || item->GetBoundComponent() || FindChildObject(item->GetCompId()) != component)
            continue;
        (void)SetSBindItem(item.Get(), 0);
        (void)NotifyAll(item->GetDatasetId(), item->GetColumnId(), -1, 1, Cy_Variant());
    }
}

void Cy_FormBase::FindAndDettachSBindItem(Cy_Object* component)
{
    if (!component)
        return;
    const int count = GetBindItemObjectCount();
    for (int i = 0; i < count; ++i) {
        Cy_SBindItem* item = AsBindItem(m_bindList.GetAt(i));
        if (item && item->GetBoundComponent() == component)
            item->SetBoundComponent(nullptr);
    }
}

void Cy_FormBase::DettachSBindItemsOfDataset(const Cy_Object* dataset)
{
    if (!dataset)
        return;
    const int count = GetBindItemObjectCount();
    for (int i = 0; i < count; ++i) {
        Cy_SBindItem* item = AsBindItem(m_bindList.GetAt(i));
        if (item && item->GetBoundDataset() == dataset)
            item->SetBoundDataset(nullptr);
    }
}

int32_t Cy_FormBase::SetBoundValue(Cy_Object* component, const Cy_XString& propid, Cy_Variant value)
{
    if (value.IsEmpty())
        value.Set(Cy_XString(""));
    _MAP_OBJPROP_INFO* row = component->FindObjPropInfo(propid.GetString());
    if (row && (row->info.flags & kVariableReferenceFlag) && row->info.valueType > kObjectValueTypes &&
        value.Deref().GetTag() == CY_VT_STRING) {
        const Cy_XString text = value.ToString();
        if (text.GetLength() > 0 && text.GetString()[0] == '@') {
            const Cy_XString name(text.GetString() + 1);
            // The form, then its parents, until one knows the name.
            int depth = kMaxDefinitionDepth;
            for (Cy_Object* scope = this; scope && depth-- > 0; scope = scope->GetParentObject()) {
                Cy_Variant found;
                if (scope->GetVariable(name, found, 0) >= 0) {
                    value = found;
                    break;
                }
            }
        }
    }
    if (row && CyHasSetter(&row->info))
        return component->InvokeSetProperty(&row->info, value);
    return component->SetProperty(propid, value);
}

int32_t Cy_FormBase::NotifyAll(const Cy_XString& datasetName, const Cy_XString& columnId, int colIndex, int all,
                               const Cy_Variant& value)
{
    if (IsDesign())
        return 0;
    const Cy_ObjectPtrT<Cy_FormBase> keep(this);
    // Setting a property may run script that changes the list: walk a copy.
    std::vector<Cy_ObjectPtrT<Cy_SBindItem>> items;
    const int count = GetBindItemObjectCount();
    for (int i = 0; i < count; ++i)
        if (Cy_SBindItem* item = AsBindItem(m_bindList.GetAt(i)))
            items.emplace_back(item);

    for (const Cy_ObjectPtrT<Cy_SBindItem>& item : items) {
        if (item->GetParentForm() != this)
            continue;
        RefreshSBindItem(item.Get());
        Cy_Dataset* dataset = item->GetBoundDataset();
        if (!dataset || datasetName != dataset->GetName())
            continue;
        const int row = dataset->GetRowPosition();
        Cy_Object* component = item->GetBoundComponent();
        const Cy_ObjectPtr keepComponent(component);
        const bool fromThisComponent = component && component == m_changingComponent.Get();

        if (item->GetBindState() == Cy_SBindItem::kBindable) {
            if (fromThisComponent)
                continue;
            int index = colIndex;
            if (all) {
                if (!component)
                    continue;
                index = dataset->GetColIndex(item->GetColumnId().GetString());
            } else if (item->GetColumnId() != columnId) {
                continue;
            }
            if (component)
                (void)component->NotifyBindColumn(item->GetPropId(), dataset, row, index, -1);
            continue;
        }

        if (fromThisComponent && ChangingPropId() == item->GetPropId())
            continue;
        if (!component)
            continue;
        Cy_Variant cell;
        if (all) {
            (void)dataset->GetColumn(row, dataset->GetColIndex(item->GetColumnId().GetString()), cell, -1);
        } else {
            if (item->GetColumnId() != columnId)
                continue;
            cell = value;
        }
        (void)SetBoundValue(component, item->GetPropId(), cell);
    }
    return 0;
}

int32_t Cy_FormBase::onchangevalue(Cy_Object* component, const char* propid, Cy_Variant& value)
{
    if (IsDesign())
        return 0;
    Cy_SBindItem* found = FindSBindItem(component, Cy_XString(propid ? propid : ""));
    if (!found || found->GetBindState() != Cy_SBindItem::kBindable)
        return 0;
    const Cy_ObjectPtrT<Cy_FormBase> keep(this);
    const Cy_ObjectPtrT<Cy_SBindItem> item(found);
    RefreshSBindItem(item.Get());
    Cy_Dataset* dataset = item->GetBoundDataset();
    if (!dataset || item->GetBoundComponent() != component)
        return -1;
    const Cy_ObjectPtrT<Cy_Dataset> keepDataset(dataset);
    const int column = dataset->GetColIndex(item->GetColumnId().GetString());
    m_changingComponent = component;
    ChangingPropId() = Cy_XString(propid ? propid : "");

    const int row = dataset->GetRowPosition();
    int32_t result = 0;
    if (dataset->SetColumn(row, column, value, -1) != 0) {
        result = -1;
    } else {
        Cy_Variant stored;
        (void)dataset->GetColumn(row, column, stored, -1);
        if (!IsDateTag(stored.Deref().GetTag()) || stored.ToString() != value.ToString())
            value = stored;
    }
    m_changingComponent = nullptr;
    return result;
}

int32_t Cy_FormBase::OnValueChanged(const Cy_Object* dataset, Cy_Object* info)
{
    if (!dataset || !dataset->IsInstanceOf(Cy_Dataset::_TypeCode()) || !info ||
        !info->IsInstanceOf(Cy_DSColChangeEventInfo::_TypeCode()))
        return 0;
    const auto* change = static_cast<const Cy_DSColChangeEventInfo*>(info);
    const auto* source = static_cast<const Cy_Dataset*>(dataset);
    if (change->row >= 0 && change->row != source->GetRowPosition())
        return 0;
    const Cy_XString name(source->GetName());
    if (change->colidx < 0)
        return NotifyAll(name, Cy_XString(), -1, 1, Cy_Variant());
    return NotifyAll(name, change->columnid, change->colidx, 0, change->newvalue);
}
