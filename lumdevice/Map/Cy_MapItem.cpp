// Cy_MapItem's rows, the values every item keeps, its making from a
// layout element and the platform global it answers.
#include "lumdevice/Map/Cy_MapItem.h"

#include "lumcore/PlatformLib/AppServices/Cy_PlatformGlobalRef.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumbase/value/Cy_VariantArray.h"
#include "lumcore/PlatformLib/Style/Cy_Effect.h"
#include "lumcore/PlatformLib/Style/Cy_Location.h"

namespace {

using C = Cy_MapItem;

// Gives map items their script properties and the code behind them: the table ties each property
// name to a getter and a setter, and the member maps below take it in. Locations collect in one
// list object made with the item, while the stroke pen goes through the shared style slot helpers,
// which are handed a lambda that makes a pen bound to this item. OnDestroy lets go of both before
// the base class tears down.
constexpr _MAP_OBJPROP_INFO kProperties[] = {
    CyDeviceProp<&C::get_visible, &C::set_visible>("visible", CY_DEVICE_TYPE_BOOL, "Visible Property", "true", nullptr,
                                                   0, 16, 1),
    CyDeviceProp<&C::get_locationdata, &C::set_locationdata>("locationdata", CY_DEVICE_TYPE_OBJECT,
                                                             "Location Data Property"),
    cy_map::StyleRow<&C::get_strokepen, &C::set_strokepen>("strokepen", "Stroke"),
};

}  // namespace

CY_IMPLEMENT_TYPE(Cy_MapItem, Cy_VisualObject, "MapItem")
CY_IMPLEMENT_MEMBER_MAPS(Cy_MapItem, Cy_VisualObject, kProperties, std::span<const _MAP_OBJMETHOD_INFO>())

Cy_MapItem::Cy_MapItem() : m_locationData(new Cy_VariantArrayObject) {}

Cy_MapItem::~Cy_MapItem() = default;

void Cy_MapItem::OnDestroy()
{
    m_strokePen.SetNull();
    // The list moves into a local that holds it through both calls, so the member no longer refers
    // to it while it is destroyed.
    if (Cy_ObjectPtrT<Cy_VariantArrayObject> list = std::move(m_locationData)) {
        list->Destroy();
        list->SetParentObject(nullptr);
    }
    Cy_VisualObject::OnDestroy();
}

Cy_PlatformGlobal* Cy_MapItem::GetPlatformGlobal() const
{
    // The run base counts only without a parent: if the parent leads to no platform global the
    // answer is null, and the run base is not tried.
    Cy_Object* owner = m_parent ? m_parent : m_runBase;
    if (!owner)
        return nullptr;
    // The name test alone does not prove the C++ type; the type code test does, and the
    // static_cast relies on it.
    if (owner->IsInstanceOf("FormBase") && owner->IsInstanceOf(Cy_Component::_TypeCode()))
        return static_cast<Cy_Component*>(owner)->GetPlatformGlobal();
    // The application object serves its platform global as its run base.
    if (owner->IsInstanceOf("Application"))
        return Cy_PlatformGlobalCast::FromObject(owner->GetRunBaseObject());
    return Cy_PlatformGlobalCast::FromObject(owner);
}

int32_t Cy_MapItem::get_visible(Cy_Variant& out) const
{
    out.SetBoolean(m_visible);
    return 0;
}

int32_t Cy_MapItem::set_visible(const Cy_Variant& value)
{
    m_visible = value.Deref().ToBoolean() ? 1 : 0;
    return 0;
}

int32_t Cy_MapItem::get_locationdata(Cy_Variant& out) const
{
    out.SetObject(m_locationData.Get(), 0);
    return 0;
}

// Only locations join the list; anything else is let go without a word.
int32_t Cy_MapItem::set_locationdata(const Cy_Variant& value)
{
    if (!m_locationData)
        m_locationData = new Cy_VariantArrayObject;
    Cy_Object* location = value.Deref().ToObject();
    // A write adds to the list and does not clear it: writing location A and then B leaves both,
    // and a read gives the list, not the last value written. The answer is 0 even when the value
    // was not taken.
    if (m_locationData && location && dynamic_cast<Cy_Location*>(location)) {
        Cy_Variant entry;
        entry.SetObject(location, 0);
        (void)m_locationData->Add(entry);
    }
    return 0;
}

int32_t Cy_MapItem::get_strokepen(Cy_Variant& out) const
{
    return ReadStyle(m_strokePen, out, [this] { return new Cy_Stroke(const_cast<Cy_MapItem*>(this)); });
}

int32_t Cy_MapItem::set_strokepen(const Cy_Variant& value)
{
    return WriteStyle(m_strokePen, value, [this] { return new Cy_Stroke(this); });
}
