// Position recovery: capture and restore of position texts and side units.
#include "lumdesignmodel/util/CTiPositionKeeper.h"

#include "lumdesignmodel/util/CTiPositionUtil.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"

#include <strings.h>

namespace {

// The value object behind a property, when it reads as an object of type T.
template <class T>
T* ReadValueObject(Cy_Object* object, const char* name)
{
    Cy_Variant value;
    if (object->GetProperty(Cy_XString(name), value) < 0)
        return nullptr;
    Cy_Object* held = value.Deref().ToObject();
    // The type check has to come before the downcast, since the property may hold a value object
    // of another class; that case reads as null, like a refused read.
    return held && held->IsInstanceOf(T::_TypeCode()) ? static_cast<T*>(held) : nullptr;
}

Cy_XString ObjectText(Cy_Object* object)
{
    Cy_Variant value;
    value.SetObject(object, 0);
    return value.ToString();
}

// The sides of the second position form: its map rows of edit type 0 (the
// value type of a value class's row, 21 for the keyword "style") that are
// not hidden (bits 0x80 and 0x10000000), in map order.
std::vector<Cy_XString> Position2Sides(Cy_Position2* position)
{
    std::vector<Cy_XString> names;
    const Cy_ObjectMapPtr& map = position->GetObjPropertyMap();
    for (int i = 0; i < CyObjMapCount(map); ++i) {
        const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i);
        if (row && row->info.typeCode == 0 && !(row->info.flags & (TI_PROP_HIDDEN_80 | TI_PROP_HIDDEN_10000000)) &&
            row->item.name && *row->item.name)
            names.emplace_back(row->item.name);
    }
    return names;
}

// The side's own text; empty when the side is not set.
Cy_XString SideText(Cy_Position2* position, const char* name)
{
    Cy_Variant value;
    if (!strcasecmp(name, "left"))
        position->GetLeft(value, 0);
    else if (!strcasecmp(name, "top"))
        position->GetTop(value, 0);
    else if (!strcasecmp(name, "right"))
        position->GetRight(value, 0);
    else if (!strcasecmp(name, "bottom"))
        position->GetBottom(value, 0);
    else if (!strcasecmp(name, "width"))
        position->GetWidth(value, 0);
    else if (!strcasecmp(name, "height"))
        position->GetHeight(value, 0);
    return value.ToString();
}

// Names are matched without regard to case, and a name that is none of the six sides answers -1
// and writes nothing.
int SetSide(Cy_Position2* position, const char* name, const Cy_Variant& value)
{
    if (!strcasecmp(name, "left"))
        return position->SetLeft(value);
    if (!strcasecmp(name, "top"))
        return position->SetTop(value);
    if (!strcasecmp(name, "right"))
        return position->SetRight(value);
    if (!strcasecmp(name, "bottom"))
        return position->SetBottom(value);
    if (!strcasecmp(name, "width"))
        return position->SetWidth(value);
    if (!strcasecmp(name, "height"))
        return position->SetHeight(value);
    return -1;
}

}  // namespace

// A virtual call made from a base constructor runs the base version, so an override of Initiaize
// in a derived keeper would not be reached from here.
CTiPositionRecoverBase::CTiPositionRecoverBase(Cy_Object* object) { Initiaize(object); }

// Copies the pointers and the position type only. Texts or units that a derived keeper has stored
// stay behind, so the new keeper needs its own Storage before Recovery has anything to restore. A
// null argument leaves an empty keeper.
CTiPositionRecoverBase::CTiPositionRecoverBase(const CTiPositionRecoverBase* other)
{
    if (!other)
        return;
    m_object = other->m_object;
    m_positionType = other->m_positionType;
    m_position = other->m_position;
    m_position2 = other->m_position2;
}

int CTiPositionRecoverBase::Initiaize(Cy_Object* object)
{
    Cy_Object* top = GetSuperObject(object);
    if (!top || !top->IsInstanceOf(Cy_Component::_TypeCode()))
        return 0;
    Cy_Variant type;
    if (top->GetProperty(Cy_XString("positiontype"), type) >= 0)
        m_positionType = type.ToString();
    m_position = ReadValueObject<Cy_Position>(top, "position1");
    m_position2 = ReadValueObject<Cy_Position2>(top, "position2");
    // Set last, so that a failed capture leaves it null and the value keeper answers 0 from then
    // on. It is the object passed in, not the super object the forms were read from; the value
    // keeper reads the anchor and writes everything back through it.
    m_object = object;
    return 1;
}

int CTiPositionValueRecover::Storage()
{
    if (!m_object)
        return 0;
    Cy_Variant anchor;
    if (m_object->GetProperty(Cy_XString("anchor"), anchor) >= 0)
        m_anchorText = anchor.ToString();
    // Both forms are captured whatever the position type is; the type is only consulted in
    // Recovery, which picks the text to write back.
    if (m_position)
        m_positionText = ObjectText(m_position);
    if (m_position2)
        m_position2Text = ObjectText(m_position2);
    return 1;
}

int CTiPositionValueRecover::Recovery(int setType)
{
    if (!m_object)
        return 0;
    // The type written here was read when the keeper was constructed; Storage does not refresh it.
    if (setType)
        m_object->SetProperty(Cy_XString("positiontype"), Cy_Variant(m_positionType));
    if (m_positionType.CompareNoCase("position") == 0) {
        m_object->SetProperty(Cy_XString("position"), Cy_Variant(m_positionText));
        m_object->SetProperty(Cy_XString("anchor"), Cy_Variant(m_anchorText));
    } else if (m_positionType.CompareNoCase("position2") == 0) {
        m_object->SetProperty(Cy_XString("position2"), Cy_Variant(m_position2Text));
    } else {
        return 0;
    }
    return 1;
}

int CTiPositionUnitRecover::Storage()
{
    // Cleared before the check, so a call that answers 0 leaves no units of an earlier capture
    // behind for Recovery to apply.
    m_units.clear();
    if (!m_position2)
        return 0;
    std::vector<Cy_XString> sides = Position2Sides(m_position2);
    if (sides.empty())
        return 0;
    for (const Cy_XString& name : sides)
        m_units.emplace_back(name, m_position2->GetUnitIndex(name));
    return 1;
}

int CTiPositionUnitRecover::Storage(const _ST_POSITIONUNIT& units)
{
    m_units.clear();
    const std::pair<const char*, int32_t> sides[] = {{"left", units.left},   {"top", units.top},
                                                     {"width", units.width}, {"height", units.height},
                                                     {"right", units.right}, {"bottom", units.bottom}};
    // The flags run opposite to the unit indexes: a non-zero flag (pixels) is kept as unit 0, and
    // a zero flag (percent) as unit 1. With left 1 and width 0 the list holds left with 0 and
    // width with 1. All six sides are kept, set or not, because Recovery passes over the unset
    // ones.
    for (const auto& side : sides)
        m_units.emplace_back(Cy_XString(side.first), side.second == 0 ? 1 : 0);
    return 1;
}

int CTiPositionUnitRecover::Recovery(int skippedUnit)
{
    if (!m_position2)
        return 0;
    for (const auto& [name, unit] : m_units) {
        // A side that is not set stays unset: writing it would clear its
        // partner (a right edge set to 0 drops the width).
        if (unit == skippedUnit || SideText(m_position2, name.GetString()).IsEmpty())
            continue;
        Cy_Variant value;
        // A side that cannot be converted is left as it is and the loop goes on, so the answer 1
        // does not mean that every side was restored.
        if (!m_position2->ConvToUnit(name, unit, value, 0))
            continue;
        // A double result becomes text with its unit before it is written: 12.5 with unit 1 is set
        // as "12.50%". Without the unit text the number alone would not say which unit it is in.
        SetSide(m_position2, name.GetString(), CTiPositionUtil::GetPosition2Value(value, m_position2, unit));
    }
    return 1;
}
