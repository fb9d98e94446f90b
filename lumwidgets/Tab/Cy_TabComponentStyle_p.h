// What the tab control's files read of its styles alike: a style value of
// a class for a pseudo state (or the current one), the width of a border
// side line, and the four sides of a margin or padding as integers.
#pragma once

#include "lumwidgets/Common/Cy_WidgetDraw.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include <algorithm>

namespace cy_tab_style {

constexpr int kCurrentPseudo = -1;

// The style value `name` of the component for pseudo (kCurrentPseudo: its
// current state) when it is of class T; a value of another class is none.
template <class T>
T* StyleAt(Cy_Component& component, Cy_StyleProperty& holder, const char* name, int pseudo)
{
    Cy_Variant value;
    if (pseudo == kCurrentPseudo)
        (void)component.GetStyleValue(holder, Cy_XString(name), value, nullptr);
    else
        (void)component.GetStyleValue(holder, Cy_XString(name), value, pseudo, nullptr);
    Cy_Object* object = value.Deref().ToObject();
    return object && object->IsInstanceOf(T::_TypeCode()) ? static_cast<T*>(object) : nullptr;
}

// Style numbers are pixel lengths: they are held to what a screen can
// show, so that the sums the layout makes of them never overflow.
constexpr int kMaxStyleLength = 32767;

inline int ScalarOf(const Cy_Scalar* scalar)
{
    const int value = scalar ? cy_widget_draw::NumberOf(scalar->GetValue()) : 0;
    return std::clamp(value, -kMaxStyleLength, kMaxStyleLength);
}

// A line's width, 0 for none.
inline int WidthOf(const Cy_LineType* line)
{
    return line ? ScalarOf(line->GetWidth()) : 0;
}

// The four side lines of a border, each falling back to the whole border.
struct Sides {
    const Cy_LineType* top = nullptr;
    const Cy_LineType* right = nullptr;
    const Cy_LineType* bottom = nullptr;
    const Cy_LineType* left = nullptr;
};
inline Sides SidesOf(const Cy_Border* border)
{
    if (!border)
        return {};
    return {border->GetTopDrawValue(), border->GetRightDrawValue(), border->GetBottomDrawValue(),
            border->GetLeftDrawValue()};
}

// Left, top, right and bottom of a margin or padding; zeros for none.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
};
inline Box BoxOf(const Cy_BoxValue* value)
{
    if (!value)
        return {};
    return {ScalarOf(value->GetLeft()), ScalarOf(value->GetTop()), ScalarOf(value->GetRight()),
            ScalarOf(value->GetBottom())};
}

// 1 when the border type rounds ("round" is type value 0).
inline bool IsRound(const Cy_BorderType* type)
{
    return type && type->GetType() && type->GetType()->GetCurValue() == 0;
}
inline int TypeValueOf(const Cy_BorderType* type)
{
    return type && type->GetType() ? type->GetType()->GetCurValue() : -1;
}

// Pages and sub-buttons are shown through their "visible" property, so a
// page class that gives the property more to do is heard; an object
// without the row is set through the component's own setter.
inline void ShowByProperty(Cy_Object* object, int on)
{
    if (!object)
        return;
    const Cy_Variant value = Cy_Variant(int32_t(on));
    if (object->SetProperty(Cy_XString("visible"), value) != 0)
        if (auto* component = CyObjectAs<Cy_Component>(object))
            (void)component->set_visible(value);
}

}  // namespace cy_tab_style
