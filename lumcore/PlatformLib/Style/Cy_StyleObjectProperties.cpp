// The script properties of the inline style object: sixteen whole style
// values that forward to the visual object's accessors, and thirty-three
// properties that reach into one part of its background, border, margin or
// padding value.
//
// A part is changed in place: the whole value read from the visual object
// is the object's own value, shared by reference, so no whole-value setter
// runs. Who is told afterwards:
//   1. a change that moves the client area (border widths, whole side
//      lines, margin and padding sides) goes to the whole value's owner
//      through the value's redraw kind, or to the visual object's
//      OnChangeStyleValue when the value has no owner;
//   2. any other part, and every whole value but the border type, goes to
//      OnChangeStyleValue under the property's own name;
//   3. SetProperty then reports the name once more.
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"

#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"

#include "lumbase/value/Cy_Variant.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace {

using VisualGetter = int32_t (Cy_VisualObject::*)(Cy_Variant&);
using VisualSetter = int32_t (Cy_VisualObject::*)(const Cy_Variant&);

// What a row reaches.
enum class Part {
    Whole,          // the whole value
    WholeQuiet,     // the whole value, with no notice from the row
    BgColor,        // parts of the background
    BgImage,
    BgRepeat,
    BgAttachment,
    BgPosition,
    BorderColor,    // one part of all four side lines
    BorderColor2,
    BorderWidth,
    BorderStyle,
    SideLine,       // one side's line, or one part of it
    SideColor,
    SideColor2,     // no row of its own: read for the text of all four sides
    SideWidth,
    SideStyle,
    BoxSide,        // one side of a margin or padding
};

enum Side { Top, Right, Bottom, Left };

struct StyleRow {
    const char* name;
    int32_t flag;
    int32_t typeCode;
    const void* table;
    VisualGetter get;
    VisualSetter set;
    Part part;
    int side;
};

constexpr const char* kHelp = "Background Property";

#define WHOLE(name, flag, code, table) \
    StyleRow{#name, flag, code, table, &Cy_VisualObject::get_##name, &Cy_VisualObject::set_##name, Part::Whole, 0}
#define PART(name, whole, flag, code, table, part, side)                                                         \
    StyleRow{name, flag, code, table, &Cy_VisualObject::get_##whole, &Cy_VisualObject::set_##whole, Part::part, \
            side}

constexpr StyleRow kStyleRows[] = {
    WHOLE(background, 2, 15, nullptr),
    PART("backgroundColor", background, 1, 9, nullptr, BgColor, 0),
    PART("backgroundImage", background, 1, 7, nullptr, BgImage, 0),
    PART("backgroundRepeat", background, 1, 21, &g_Enum_BackgroundRepeat, BgRepeat, 0),
    PART("backgroundAttachment", background, 2, 21, &g_Enum_BackgroundAttachment, BgAttachment, 0),
    PART("backgroundPosition", background, 2, 100, nullptr, BgPosition, 0),
    PART("bordertype", bordertype, 1, 21, nullptr, WholeQuiet, 0),
    WHOLE(border, 1, 13, nullptr),
    PART("borderColor", border, 1, 9, nullptr, BorderColor, 0),
    PART("borderColor2", border, 1, 9, nullptr, BorderColor2, 0),
    PART("borderWidth", border, 1, 0, nullptr, BorderWidth, 0),
    PART("borderStyle", border, 1, 21, &g_Enum_BorderType, BorderStyle, 0),
    PART("borderTop", border, 1, 0, nullptr, SideLine, Top),
    PART("borderRight", border, 1, 0, nullptr, SideLine, Right),
    PART("borderBottom", border, 1, 0, nullptr, SideLine, Bottom),
    PART("borderLeft", border, 1, 0, nullptr, SideLine, Left),
    PART("borderTopColor", border, 1, 9, nullptr, SideColor, Top),
    PART("borderRightColor", border, 1, 9, nullptr, SideColor, Right),
    PART("borderBottomColor", border, 1, 9, nullptr, SideColor, Bottom),
    PART("borderLeftColor", border, 1, 9, nullptr, SideColor, Left),
    PART("borderTopWidth", border, 1, 0, nullptr, SideWidth, Top),
    PART("borderRightWidth", border, 1, 0, nullptr, SideWidth, Right),
    PART("borderBottomWidth", border, 1, 0, nullptr, SideWidth, Bottom),
    PART("borderLeftWidth", border, 1, 0, nullptr, SideWidth, Left),
    PART("borderTopStyle", border, 1, 21, &g_Enum_BorderType, SideStyle, Top),
    PART("borderRightStyle", border, 1, 21, &g_Enum_BorderType, SideStyle, Right),
    PART("borderBottomStyle", border, 1, 21, &g_Enum_BorderType, SideStyle, Bottom),
    PART("borderLeftStyle", border, 1, 21, &g_Enum_BorderType, SideStyle, Left),
    WHOLE(focusborder, 0, 21, &g_Enum_BorderType),
    WHOLE(margin, 0, 100, nullptr),
    PART("marginTop", margin, 0, 0, nullptr, BoxSide, Top),
    PART("marginRight", margin, 0, 0, nullptr, BoxSide, Right),
    PART("marginBottom", margin, 0, 0, nullptr, BoxSide, Bottom),
    PART("marginLeft", margin, 0, 0, nullptr, BoxSide, Left),
    WHOLE(padding, 0, 100, nullptr),
    PART("paddingTop", padding, 0, 0, nullptr, BoxSide, Top),
    PART("paddingRight", padding, 0, 0, nullptr, BoxSide, Right),
    PART("paddingBottom", padding, 0, 0, nullptr, BoxSide, Bottom),
    PART("paddingLeft", padding, 0, 0, nullptr, BoxSide, Left),
    WHOLE(color, 1, 9, nullptr),
    WHOLE(font, 1, 100, nullptr),
    WHOLE(align, 1, 100, nullptr),
    WHOLE(cursor, 1, 21, &g_Enum_CursorType),
    WHOLE(opacity, 2, 100, nullptr),
    WHOLE(shadow, 2, 100, nullptr),
    WHOLE(blur, 0, 100, nullptr),
    WHOLE(glow, 0, 100, nullptr),
    WHOLE(gradation, 1, 100, nullptr),
    WHOLE(transformation, 0, 100, nullptr),
};

#undef WHOLE
#undef PART

constexpr int kRowCount = static_cast<int>(std::size(kStyleRows));
static_assert(kRowCount == 49);

constexpr const char* HelpText(const char* name)
{
    const std::string_view n(name);
    if (n == "borderColor")
        return "borderColor Property";
    if (n == "borderColor2")
        return "borderColor2 Property";
    if (n == "cursor")
        return "Cursor Property";
    return kHelp;
}

template <int Row>
constexpr _MAP_OBJPROP_INFO MakeRow()
{
    const StyleRow& entry = kStyleRows[Row];
    const std::string_view name(entry.name);
    return CyStylePropRow<&Cy_StyleObject::GetRowProperty<Row>, &Cy_StyleObject::SetRowProperty<Row>>(
        entry.name, entry.typeCode, entry.table, name == "cursor" ? "default" : "-1", HelpText(entry.name), entry.flag);
}

template <int... Rows>
constexpr std::array<_MAP_OBJPROP_INFO, sizeof...(Rows)> MakeRows(std::integer_sequence<int, Rows...>)
{
    return {MakeRow<Rows>()...};
}

constexpr std::span<const _MAP_OBJMETHOD_INFO> kNoMethods{};

Cy_LineType* SideOf(const Cy_Border& border, int side)
{
    switch (side) {
    case Top: return border.GetTop();
    case Right: return border.GetRight();
    case Bottom: return border.GetBottom();
    default: return border.GetLeft();
    }
}

Cy_Scalar* SideOf(const Cy_BoxValue& box, int side)
{
    switch (side) {
    case Top: return box.GetTop();
    case Right: return box.GetRight();
    case Bottom: return box.GetBottom();
    default: return box.GetLeft();
    }
}

// The part of a side line a row reaches.
Cy_PropertyValue_Interface* PartOf(const Cy_LineType* line, Part part)
{
    if (!line)
        return nullptr;
    switch (part) {
    case Part::SideColor: return line->GetColor();
    case Part::SideColor2: return line->GetColor2();
    case Part::SideWidth: return line->GetWidth();
    case Part::SideStyle: return line->GetStyle();
    default: return nullptr;
    }
}

// One part of the four side lines as one text, in the shortest of the forms
// "T", "T R", "T R B" and "T R B L" that the per-part loaders read back.
// The border prints no text of its own for these parts.
Cy_XString SidesText(const Cy_Border& border, Part part)
{
    std::string texts[4];
    for (int side = Top; side <= Left; ++side) {
        Cy_XString text;
        if (const Cy_PropertyValue_Interface* value = PartOf(SideOf(border, side), part))
            (void)value->Save(text);
        texts[side] = text.GetString();
    }
    int count = 4;
    if (texts[Left] == texts[Right]) {
        count = 3;
        if (texts[Bottom] == texts[Top])
            count = texts[Right] == texts[Top] ? 1 : 2;
    }
    std::string joined = texts[0];
    for (int i = 1; i < count; ++i)
        joined += " " + texts[i];
    return Cy_XString(joined.c_str());
}

bool IsBorderPart(Part part)
{
    return part >= Part::BorderColor && part <= Part::SideStyle;
}

bool IsBackgroundPart(Part part)
{
    return part >= Part::BgColor && part <= Part::BgPosition;
}

// Changes that move the client area tell the whole value's owner.
bool NotifiesThroughValue(Part part)
{
    return part == Part::BorderWidth || part == Part::SideLine || part == Part::SideWidth || part == Part::BoxSide;
}

// The visual object's whole value of a row, read through its getter: a
// counted reference so it outlives the variant.
Cy_ObjectPtr ReadWhole(Cy_VisualObject* object, const StyleRow& entry)
{
    Cy_Variant whole;
    (void)(object->*entry.get)(whole);
    return Cy_ObjectPtr(whole.ToObject());
}

}  // namespace

template <int Row>
int32_t Cy_StyleObject::GetRowProperty(Cy_Variant& out) const
{
    return GetRowValue(Row, out);
}

template <int Row>
int32_t Cy_StyleObject::SetRowProperty(const Cy_Variant& value)
{
    return SetRowValue(Row, value);
}

namespace {
constexpr auto kRows = MakeRows(std::make_integer_sequence<int, kRowCount>{});
}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_StyleObject, Cy_Object, kRows, kNoMethods)

int32_t Cy_StyleObject::GetRowValue(int row, Cy_Variant& out) const
{
    const StyleRow& entry = kStyleRows[row];
    if (!m_object)
        return -1;
    if (entry.part == Part::Whole || entry.part == Part::WholeQuiet)
        return (m_object->*entry.get)(out);

    const Cy_ObjectPtr whole = ReadWhole(m_object, entry);
    Cy_XString text;
    if (IsBorderPart(entry.part)) {
        const auto* border = dynamic_cast<const Cy_Border*>(whole.Get());
        if (!border) {
            out = text;
            return 0;
        }
        switch (entry.part) {
        case Part::BorderColor:
            if (border->ChkColorDefault() == 0 && border->SaveColor(text) != 0)
                text = SidesText(*border, Part::SideColor);
            break;
        case Part::BorderColor2:
            if (border->ChkColor2Default() == 0 && border->SaveColor2(text) != 0)
                text = SidesText(*border, Part::SideColor2);
            break;
        case Part::BorderWidth:
            if (border->ChkWidthDefault() == 0 && border->SaveWidth(text) != 0)
                text = SidesText(*border, Part::SideWidth);
            break;
        case Part::BorderStyle:
            if (border->ChkStyleDefault() == 0 && border->SaveStyle(text) != 0)
                text = SidesText(*border, Part::SideStyle);
            break;
        case Part::SideLine:
            if (const Cy_LineType* line = SideOf(*border, entry.side); line && line->ChkDefault() == 0) {
                out.SetObject(line, 0);
                return 0;
            }
            break;
        default:
            if (const Cy_PropertyValue_Interface* part = PartOf(SideOf(*border, entry.side), entry.part);
                part && part->ChkDefault() == 0)
                (void)part->Save(text);
            break;
        }
    } else if (entry.part == Part::BoxSide) {
        if (const auto* box = dynamic_cast<const Cy_BoxValue*>(whole.Get()))
            if (const Cy_Scalar* side = SideOf(*box, entry.side); side && side->ChkDefault() == 0)
                (void)side->Save(text);
    }
    // Background parts read as not set until the background value exists.
    out = text;
    return 0;
}

int32_t Cy_StyleObject::SetRowValue(int row, const Cy_Variant& value)
{
    const StyleRow& entry = kStyleRows[row];
    if (!m_object)
        return -1;
    if (entry.part == Part::WholeQuiet)
        return (m_object->*entry.set)(value);
    if (entry.part == Part::Whole) {
        (void)(m_object->*entry.set)(value);
        (void)m_object->OnChangeStyleValue(entry.name, value, 0);
        return 0;
    }

    const Cy_ObjectPtr whole = ReadWhole(m_object, entry);
    // Background parts keep nothing until the background value exists.
    if (IsBackgroundPart(entry.part))
        return 0;
    const Cy_XString text = CyStyleVariantText(value);
    int32_t loaded = 0;
    Cy_LineType* wholeBorder = nullptr;
    Cy_BoxValue* wholeBox = nullptr;
    if (auto* border = dynamic_cast<Cy_Border*>(whole.Get())) {
        wholeBorder = border;
        switch (entry.part) {
        case Part::BorderColor: loaded = border->LoadColor(text); break;
        case Part::BorderColor2: loaded = border->LoadColor2(text); break;
        case Part::BorderWidth: loaded = border->LoadWidth(text); break;
        case Part::BorderStyle: loaded = border->LoadStyle(text); break;
        case Part::SideLine: {
            Cy_LineType* line = SideOf(*border, entry.side);
            loaded = line ? line->Load(text) : -1;
            break;
        }
        default: {
            Cy_PropertyValue_Interface* part = PartOf(SideOf(*border, entry.side), entry.part);
            loaded = part ? part->Load(text) : -1;
            break;
        }
        }
    } else if (auto* box = dynamic_cast<Cy_BoxValue*>(whole.Get()); box && entry.part == Part::BoxSide) {
        wholeBox = box;
        Cy_Scalar* side = SideOf(*box, entry.side);
        loaded = side ? side->Load(text) : -1;
    } else {
        // A visual object without the whole value has nothing to change.
        return 0;
    }
    if (loaded != 0)
        return CY_STYLE_E_BADVALUE;

    if (NotifiesThroughValue(entry.part) && wholeBorder && wholeBorder->GetOwner()) {
        (void)wholeBorder->SubPropertyRedraw(wholeBorder->GetRedrawKind());
    } else if (NotifiesThroughValue(entry.part) && wholeBox && wholeBox->GetOwner()) {
        (void)wholeBox->SubPropertyRedraw(wholeBox->GetRedrawKind());
    } else {
        (void)m_object->OnChangeStyleValue(entry.name, value, 0);
    }
    return 0;
}
