// The component's side of data binding: its registration on a bound
// dataset's events, the detaching from every such dataset and from the
// forms' bind items when the component goes away, the report of a value the
// user changed through the bind event, and the lookup of its bind items.
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumcore/PlatformLib/AppServices/Cy_FormLookup.h"
#include "lumcore/PlatformLib/Component/Cy_BindEvent.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumdata/Cy_Dataset.h"

#include <iterator>

namespace {

// The dataset events a bound component listens to, in the order it is
// registered on them, with the operation each one calls.
struct DatasetHook {
    int slot;
    CY_EVENT_HANDLER handler;
};

const DatasetHook kDatasetHooks[] = {
    {CY_DSEVENT_ONLOAD, CyEventHandler(&Cy_Component::OnLoad)},
    {CY_DSEVENT_CANCOLUMNCHANGE, CyEventHandler(&Cy_Component::CanColumnChange)},
    {CY_DSEVENT_ONCOLUMNCHANGED, CyEventHandler(&Cy_Component::OnColumnChanged)},
    {CY_DSEVENT_CANROWPOSCHANGE, CyEventHandler(&Cy_Component::CanRowPosChange)},
    {CY_DSEVENT_ONROWPOSCHANGED, CyEventHandler(&Cy_Component::OnRowPosChanged)},
    {CY_DSEVENT_ONROWSETCHANGED, CyEventHandler(&Cy_Component::OnRowsetChanged)},
    {CY_DSEVENT_ONVALUECHANGED, CyEventHandler(&Cy_Component::OnValueChanged)},
};

Cy_Dataset* AsDataset(Cy_Object* object)
{
    return object && object->IsInstanceOf(Cy_Dataset::_TypeCode()) ? static_cast<Cy_Dataset*>(object) : nullptr;
}

void RemoveHooks(Cy_Dataset& dataset, Cy_Component* component)
{
    for (const DatasetHook& hook : kDatasetHooks)
        if (Cy_EventObject* event = dataset.GetEventObject(hook.slot, 0))
            event->RemoveHandler(component, hook.handler);
}

// The index of dataset in the component's list, or -1.
int IndexOf(const Cy_ObjectArrayObject* list, const Cy_Object* dataset)
{
    for (int i = 0; list && i < list->GetCount(); ++i)
        if (list->GetAt(i).Get() == dataset)
            return i;
    return -1;
}

}  // namespace

// The hooks are virtual, and a member pointer to a virtual operation calls
// the override: a component's own handlers run before the script handlers
// of the dataset.
int32_t Cy_Component::SetBindDataset(Cy_Object* object)
{
    Cy_Dataset* dataset = AsDataset(object);
    if (!dataset)
        return -1;
    for (const DatasetHook& hook : kDatasetHooks)
        if (Cy_EventObject* event = dataset->GetEventObject(hook.slot, 1))
            event->SetHandlerBeforeScript(this, hook.handler);
    if (IndexOf(bindDatasets.Get(), dataset) < 0) {
        if (!bindDatasets)
            bindDatasets = new Cy_ObjectArrayObject;
        if (bindDatasets && bindDatasets->Add(Cy_ObjectPtr(dataset)) < 0) {
            // Unrecorded handlers could outlive the component: take them off.
            RemoveHooks(*dataset, this);
            return -1;
        }
    }
    return 0;
}

int32_t Cy_Component::DelBindDataset(Cy_Object* object)
{
    Cy_Dataset* dataset = AsDataset(object);
    if (!dataset)
        return -1;
    RemoveHooks(*dataset, this);
    if (const int at = IndexOf(bindDatasets.Get(), dataset); at >= 0)
        bindDatasets->RemoveAt(at);
    return 0;
}

void Cy_Component::DetachBindDatasets()
{
    if (!bindDatasets)
        return;
    // Taken first: nothing a removal triggers can see a half-walked list.
    const Cy_ObjectPtrT<Cy_ObjectArrayObject> list = bindDatasets;
    bindDatasets.Release();
    for (int i = 0; i < list->GetCount(); ++i)
        if (Cy_Dataset* dataset = AsDataset(list->GetAt(i).Get()))
            RemoveHooks(*dataset, this);
}

int32_t Cy_Component::ChangePropertyValue(const Cy_XString& propertyName, Cy_Variant& value)
{
    if (!bindEvent)
        return 0;
    // A handler may let the component or its bind event go.
    const Cy_ObjectPtr keepSelf(GetRefCount() > 0 ? this : nullptr);
    const Cy_ObjectPtrT<Cy_BindEvent> keepEvent(bindEvent);
    Cy_Object* delegate = GetDelegateObject();
    const int32_t answer = keepEvent->FireValueChange(delegate ? delegate : this, propertyName.GetString(), value);
    return answer < 0 ? -1 : 0;
}

Cy_SBindItem* Cy_Component::GetBindItem(Cy_Object* component, const Cy_XString& propertyName)
{
    Cy_Object* form = GetBaseForm();
    if (!form || !form->IsInstanceOf("FormBase"))
        return nullptr;
    return Cy_FormLookup::FindBindItem(form, component, propertyName);
}

void Cy_Component::DetachFromBindItems()
{
    // A form inside another (a div's form, a tab page) may be bound from
    // outside by a dotted component id: every enclosing form may hold an
    // item that points here.
    Cy_Object* form = GetBaseForm();
    for (int depth = 0; form && depth < 256; ++depth) {
        if (!form->IsInstanceOf("FormBase"))
            break;
        Cy_FormLookup::DetachBindItems(form, this);
        Cy_Object* parent = form->GetParentObject();
        if (!parent || parent == form || !parent->IsInstanceOf(Cy_Component::_TypeCode()))
            break;
        Cy_Object* outer = static_cast<Cy_Component*>(parent)->GetBaseForm();
        if (outer == form)
            break;
        form = outer;
    }
}
