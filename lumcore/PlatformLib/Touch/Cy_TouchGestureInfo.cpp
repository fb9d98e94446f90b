// The measurement objects of multi-touch gestures.
#include "lumcore/PlatformLib/Touch/Cy_TouchGestureInfo.h"

#include <array>

namespace {

// The getter is a template argument, so each row is complete at compile time. No setter is given
// and the row is flagged read-only, so a script can't change a measurement.
template <auto Getter>
constexpr _MAP_OBJPROP_INFO InfoRow(const char* name)
{
    return CyGraphicPropRow<Getter, nullptr>(name, nullptr, 0, CY_PROPFLAG_READONLY);
}

// Scripts read the measurements by these names, so a renamed row breaks them. The array takes its
// size from the rows.
constexpr auto kInfoProps = std::to_array<_MAP_OBJPROP_INFO>({
    InfoRow<&Cy_TouchGestureInfo::get_offsetX>("offsetX"),
    InfoRow<&Cy_TouchGestureInfo::get_offsetY>("offsetY"),
    InfoRow<&Cy_TouchGestureInfo::get_centerX>("centerX"),
    InfoRow<&Cy_TouchGestureInfo::get_centerY>("centerY"),
    InfoRow<&Cy_TouchGestureInfo::get_rotateAngle>("rotateAngle"),
    InfoRow<&Cy_TouchGestureInfo::get_preDistance>("preDistance"),
    InfoRow<&Cy_TouchGestureInfo::get_postDistance>("postDistance"),
    InfoRow<&Cy_TouchGestureInfo::get_touchedFinger>("touchedFinger"),
    InfoRow<&Cy_TouchGestureInfo::get_gesturedFinger>("gesturedFinger"),
});

}  // namespace

// The empty span means the object offers scripts no methods, just the rows above.
CY_IMPLEMENT_GRAPHIC_VALUE(Cy_TouchGestureInfo, kInfoProps, std::span<const _MAP_OBJMETHOD_INFO>())

CY_IMPLEMENT_CLASS_OBJECT(Cy_TouchGestureInfos, Cy_ObjectArrayObject, 0)

const char* Cy_TouchGestureInfos::GetTypeName() const { return _TypeName(); }

// Gives null for an empty slot or an object of another class; the type check is what makes the
// cast valid.
Cy_TouchGestureInfo* Cy_TouchGestureInfos::GetInfo(int index) const
{
    Cy_Object* object = GetObjectAt(index);
    return object && object->IsInstanceOf(Cy_TouchGestureInfo::_TypeCode()) ? static_cast<Cy_TouchGestureInfo*>(object)
                                                                          : nullptr;
}
