// The pivot view of a source dataset: binding with handlers that do
// nothing, clearing of its own index, copying and the "binddataset"
// property.
#include "lumdata/Cy_PivotDataset.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_EventObject.h"

namespace {

constexpr _MAP_OBJPROP_INFO kPivotDatasetProps[] = {
    CyPropRow<&Cy_PivotDataset::get_binddataset, &Cy_PivotDataset::set_binddataset>("binddataset", 0, 0,
                                                                                     "Bind Property"),
};

// The source events the view is registered on; the position one only when
// it follows the position.
constexpr int kSourceSlots[] = {
    CY_DSEVENT_ONLOAD,
    CY_DSEVENT_ONLOADSTART,
    CY_DSEVENT_ONCOLUMNCHANGED,
    CY_DSEVENT_ONROWSETCHANGED,
    CY_DSEVENT_ONROWPOSCHANGED,
};

const CY_EVENT_HANDLER kSourceHandler = CyEventHandler(&Cy_PivotDataset::OnSourceEvent);

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_PivotDataset, Cy_DatasetView, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_PivotDataset, Cy_Dataset, kPivotDatasetProps, {})

Cy_PivotDataset::Cy_PivotDataset() = default;

Cy_PivotDataset::~Cy_PivotDataset()
{
    // Clearing unbinds: the source's handler records point at this view.
    Clear();
}

const char* Cy_PivotDataset::GetTypeName() const
{
    return _TypeName();
}

// --- binding -------------------------------------------------------------------------------

int32_t Cy_PivotDataset::OnSourceEvent(const Cy_Object*, Cy_Object*)
{
    return 0;
}

void Cy_PivotDataset::Unbind()
{
    if (!m_source)
        return;
    Cy_ObjectPtrT<Cy_Dataset> source(std::move(m_source));
    for (const int slot : kSourceSlots)
        if (Cy_EventObject* event = source->GetEventObject(slot, 0))
            event->RemoveHandler(this, kSourceHandler);
}

int Cy_PivotDataset::BindDataset(Cy_Dataset* src, int followPosition)
{
    if (src == m_source.Get())
        return 0;
    if (WouldLoop(src))
        return -1;
    const Cy_ObjectPtrT<Cy_Dataset> hold(src);
    Unbind();
    // An index built over another source's rows names rows of that source.
    DropIndex();
    if (!src) {
        m_rowPosition = -1;
        return 0;
    }
    m_source = src;
    for (const int slot : kSourceSlots) {
        Cy_EventObject* event = src->GetEventObject(slot, 1);
        if (!event)
            continue;
        if (slot != CY_DSEVENT_ONROWPOSCHANGED)
            event->SetHandler(this, kSourceHandler);
        else if (followPosition)
            event->SetHandlerBeforeScript(this, kSourceHandler);
    }
    ResetOptionStrings();
    ApplyKeysAndFilter();
    if (m_rowPosition >= GetRowCount())
        m_rowPosition = -1;
    FireBound();
    return 0;
}

Cy_ObjectPtr Cy_PivotDataset::ResolveSourceName(const Cy_XString& name) const
{
    Cy_Object* parent = GetParentObject();
    if (name.IsEmpty() || !parent)
        return Cy_ObjectPtr();
    Cy_Variant value;
    parent->GetVariable(name, value, 0);
    return Cy_ObjectPtr(value.ToObject());
}

int32_t Cy_PivotDataset::OnCreated()
{
    Cy_Dataset::OnCreated();
    m_creationState = 2;
    if (!GetParentObject())
        return -1;
    if (!m_source) {
        const Cy_ObjectPtr found = ResolveSourceName(m_sourceName);
        if (!CyIsDatasetObject(found.Get()))
            return 0;
        return BindDataset(static_cast<Cy_Dataset*>(found.Get()), 0);
    }
    // A source given before creation was only kept: binding it now
    // registers the handlers.
    const Cy_ObjectPtrT<Cy_Dataset> kept(std::move(m_source));
    return BindDataset(kept.Get(), 0);
}

int32_t Cy_PivotDataset::get_binddataset(Cy_Variant& out) const
{
    if (m_source)
        out.SetObject(m_source.Get(), 0);
    else
        out.SetNULL();
    return CY_OK;
}

int32_t Cy_PivotDataset::set_binddataset(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    Cy_ObjectPtr target;
    if (v.GetTag() == CY_VT_STRING) {
        m_sourceName = v.GetStringRaw();
        target = ResolveSourceName(m_sourceName);
    } else {
        m_sourceName.Release();
        target = v.ToObject();
    }
    if (!CyIsDatasetObject(target.Get())) {
        BindDataset(nullptr, 0);
        return CY_OK;
    }
    Cy_Dataset* dataset = static_cast<Cy_Dataset*>(target.Get());
    if (m_creationState != 2) {
        // Bound when the view is created; a source bound until now lets go
        // of its handler first.
        if (dataset != m_source.Get()) {
            Unbind();
            m_source = dataset;
        }
        return CY_OK;
    }
    BindDataset(dataset, 0);
    return CY_OK;
}

// --- clearing --------------------------------------------------------------------------------

int Cy_PivotDataset::DropRows(int fire, int alwaysResetPosition)
{
    const int entries = m_index.GetCount();
    DropIndex();
    if (entries <= 0) {
        if (alwaysResetPosition)
            m_rowPosition = -1;
        return entries;
    }
    if (!fire) {
        m_rowPosition = -1;
        return entries;
    }
    const int position = m_rowPosition;
    FireRowsetChanged(CY_DSREASON_CLEARLAYOUT, -1, -1);
    if (position >= 0 && m_rowPosition == position)
        RefreshPosition(-1, 0);
    return entries;
}

int Cy_PivotDataset::ClearData(int fire)
{
    return DropRows(fire, 0);
}

int Cy_PivotDataset::ClearLayout(int fire)
{
    return DropRows(fire, !fire);
}

void Cy_PivotDataset::Clear()
{
    // The core's part lets go of the event objects, so nothing is announced.
    DropIndex();
    Unbind();
    Cy_Dataset::Clear();
}

// --- constants and the source's stored rows -------------------------------------------------

int Cy_PivotDataset::SetRawConstColumn(int, const Cy_Variant&, Cy_Variant&)
{
    return 0;
}

const Cy_VariableArray& Cy_PivotDataset::GetConsts() const
{
    return NoConstants();
}

int Cy_PivotDataset::GetColumnNF(int raw, int col, Cy_Variant& out, int pivot) const
{
    return m_source ? m_source->GetColumnNF(raw, col, out, pivot) : 0;
}

int Cy_PivotDataset::SetColumnNF(int raw, int col, const Cy_Variant& value, int pivot)
{
    return m_source ? m_source->SetColumnNF(raw, col, value, pivot) : -1;
}

// --- whole view ------------------------------------------------------------------------------

int Cy_PivotDataset::Copy(const Cy_Dataset* src, int)
{
    ClearLayout(0);
    // Let go of the source, so that binding it again applies the settings
    // taken below.
    Unbind();
    if (!src || !src->IsInstanceOf(_TypeCode()))
        return 0;
    const Cy_PivotDataset* other = static_cast<const Cy_PivotDataset*>(src);
    TakeSettingsOf(*other);
    BindDataset(other->GetBindedDataset(), 0);
    return GetRowCount();
}

void Cy_PivotDataset::FromObject(const Cy_Object* other)
{
    if (!other || other == this)
        return;
    Copy(other->IsInstanceOf(_TypeCode()) ? static_cast<const Cy_Dataset*>(other) : nullptr, 0);
}
