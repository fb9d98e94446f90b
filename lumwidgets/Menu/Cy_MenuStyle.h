// How the menu bar and the popup menu read the style values they draw
// with: a value in an item's state, the sides a border or a padding takes
// off a rectangle, and a caption's width.
#pragma once

#include "lumwidgets/Common/Cy_WidgetDraw.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

namespace cy_menu_style {

constexpr int kPseudoNormal = 1;

// The style value of a holder read in a state, when it is of class T. A
// state other than normal takes the style sheets' (or the lending
// component's) rule for it first; then the value the holder was given
// itself; then the sheets' for the state. keep holds the value read.
template <class T>
T* ValueIn(Cy_Component& owner, Cy_StyleProperty& holder, const char* name, int pseudo, Cy_Variant& keep)
{
    const auto says = [](const Cy_Object* object) {
        return object && object->IsInstanceOf(T::_TypeCode()) && !object->ChkDefault();
    };
    keep.Clear();
    (void)owner.GetStyleValue(holder, Cy_XString(name), keep, pseudo, nullptr);
    // A holder pointed at a lending component (a menu bar's drop-down)
    // asks it even where no style sheet applies to the owner.
    if (!CyIsStyleValueSet(keep.ToObject()) && holder.IsRefComp())
        if (Cy_VisualObject* lender = holder.GetRefObject())
            (void)lender->GetRefStyleValue(&owner, holder, Cy_XString(name), keep, pseudo, -1, 0);
    Cy_Object* object = keep.ToObject();
    if (pseudo != kPseudoNormal && says(object) && object != holder.GetObject())
        return static_cast<T*>(object);
    if (says(holder.GetObject()))
        return static_cast<T*>(holder.GetObject());
    return object && object->IsInstanceOf(T::_TypeCode()) ? static_cast<T*>(object) : nullptr;
}

// How far a border (or padding) moves each side of a rectangle in.
struct Sides {
    int left = 0, top = 0, right = 0, bottom = 0;
};

inline Sides BorderSides(Cy_Component& owner, const Cy_Border* border)
{
    Sides sides;
    if (!border)
        return sides;
    Cy_Rect probe(0, 0, 100000, 100000);
    (void)owner.GetClientRectBorder(probe, border);
    sides = {probe.left, probe.top, 100000 - probe.right, 100000 - probe.bottom};
    return sides;
}

inline Sides PaddingSides(Cy_Component& owner, const Cy_Padding* padding)
{
    Sides sides;
    if (!padding)
        return sides;
    Cy_Rect probe(0, 0, 100000, 100000);
    (void)owner.GetClientRectPadding(probe, padding);
    sides = {probe.left, probe.top, 100000 - probe.right, 100000 - probe.bottom};
    return sides;
}

// A text's width in a font; 0 without painter, font or text.
inline int TextWidth(Cy_Painter* painter, const Cy_Font* font, const Cy_XString& text)
{
    return cy_widget_draw::LineWidth(painter, font, text);
}

inline const Cy_Image* PictureImage(const Cy_Picture* picture)
{
    const Cy_ImagePtr image = picture ? picture->GetImageObject() : Cy_ImagePtr();
    return image.Get();
}

}  // namespace cy_menu_style
