// How the painter's script methods read their arguments: objects of a
// given script class (null allowed, any other kind refused), points and
// rectangles that read as zeros when null, and numbers that read as 0 when
// they were not passed.
#pragma once

#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_GeometryObjects.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_GraphicValueObject.h"
#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

namespace painter_script {

// A required image, Rect or Font object that is null.
inline constexpr int32_t kNullObject = CyEngineCode(0x8FFFFFFFu);
// Graphic path data that yields no path.
inline constexpr int32_t kNoPath = CyEngineCode(0x87000009u);

// Reads an object argument of Class into out: 0 with out set (null for a
// null object: the null value or an object variant holding none), or
// CY_W_ARGUMENT_CLASS, out null, for anything else.
template <class Class>
int32_t ObjectArg(const Cy_Variant& value, Class*& out)
{
    out = nullptr;
    const Cy_Variant& given = value.Deref();
    if (given.GetTag() == CY_VT_NULL)
        return 0;
    if (given.GetTag() != CY_VT_OBJECT)
        return CY_W_ARGUMENT_CLASS;
    Cy_Object* object = given.ToObject();
    if (!object)
        return 0;
    if (!object->IsInstanceOf(Class::_TypeCode()))
        return CY_W_ARGUMENT_CLASS;
    out = static_cast<Class*>(object);
    return 0;
}

// Argument index as an integer; 0 when it was not passed.
inline int32_t NumberArg(const Cy_Variant* args, int argc, int index)
{
    return args && index < argc ? args[index].ToInt32() : 0;
}

inline int32_t PointArg(const Cy_Variant& value, Cy_Point& out)
{
    Cy_PointObject* object = nullptr;
    const int32_t code = ObjectArg(value, object);
    out = object ? object->point : Cy_Point();
    return code;
}

inline int32_t RectArg(const Cy_Variant& value, Cy_Rect& out)
{
    Cy_RectObject* object = nullptr;
    const int32_t code = ObjectArg(value, object);
    out = object ? object->rect : Cy_Rect();
    return code;
}

// count Points from args[first] on, stopping at the first refused one.
inline int32_t PointArgs(const Cy_Variant* args, int first, int count, Cy_Point* out)
{
    for (int i = 0; i < count; ++i)
        if (const int32_t code = PointArg(args[first + i], out[i]))
            return code;
    return 0;
}

}  // namespace painter_script
