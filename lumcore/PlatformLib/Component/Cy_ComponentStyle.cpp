// The component's own whole style values: one holder per property, the
// value made on first use with the component as its owner. Setting a value
// repaints, lays out again or re-applies a canvas effect, as the property
// asks; a part of a value changed by a script arrives as SubPropertyRedraw.
// Also here: clearing the own values, applying the style sheets to a
// component and its children, and the text conversion of old "Static"
// elements.
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumcore/PlatformLib/AppServices/Cy_FormLookup.h"
#include "lumcore/PlatformLib/Component/Cy_OwnStyleRead.h"
#include "lumcore/PlatformLib/Canvas/Cy_CanvasEffect.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_BorderType.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObjectList.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Effect.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lumcore/PlatformLib/Style/Cy_Transformation.h"

#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

enum StyleSlot {
    BorderType,
    Border,
    FocusBorder,
    Margin,
    Padding,
    Color,
    Align,
    Cursor,
    Opacity,
    Background,
    Font,
    Shadow,
    Blur,
    Glow,
    Gradation,
    Transformation,
};

// The text of a "Static" element written by an older form is converted by
// the component layer as the class registry builds the element.
constexpr Cy_ClassObject::VersionedTextClass kStaticText{"Static", [](Cy_XString& text, const Cy_XString& version) {
                                                             return Cy_Component::ChangeTextByVersion(text, version);
                                                         }};

const bool g_textByVersionInstalled = [] {
    Cy_ClassObject::SetVersionedTextClass(&kStaticText);
    return true;
}();

}  // namespace

Cy_Object* Cy_Component::HeldStyleValue(Cy_StyleProperty& holder, int slot)
{
    if (holder.IsNotNull())
        return holder.GetObject();
    Cy_PropertyValue_Interface* value = nullptr;
    switch (slot) {
    case BorderType: value = new Cy_BorderType(this); break;
    case Border: value = new Cy_Border(this); break;
    case FocusBorder: value = new Cy_LineType(this); break;
    case Margin: value = new Cy_Margin(this); break;
    case Padding: value = new Cy_Padding(this); break;
    case Color: value = new Cy_Color(this); break;
    case Align: value = new Cy_Align(this); break;
    case Cursor: value = new Cy_Enum(this, &g_Enum_CursorType); break;
    case Opacity: value = new Cy_Scalar(this); break;
    case Background: value = new Cy_BackGround(this); break;
    case Font: value = new Cy_Font(this); break;
    case Shadow: value = new Cy_Shadow(this); break;
    case Blur: value = new Cy_Blur(this); break;
    case Glow: value = new Cy_Glow(this); break;
    case Gradation: value = new Cy_Gradations(this); break;
    case Transformation: value = new Cy_Transformation(this); break;
    }
    return holder.InitNewObject(this, value);
}

int32_t Cy_Component::GetStyleSlot(Cy_StyleProperty& holder, int slot, Cy_Variant& out)
{
    // A style lookup gets only what the component holds. The gradation is
    // still made on its first read: without it a background reset in place
    // during a paint is looked up once more in that paint, which the
    // remembered answers are meant to spare.
    if (holder.IsNull() && slot != Gradation && CyReadingOwnStyleOf(this)) {
        out.SetObject(nullptr, 0);
        return 0;
    }
    Cy_Object* value = HeldStyleValue(holder, slot);
    // A change of the border's width moves the client area.
    if (slot == Border && value)
        static_cast<Cy_Border*>(value)->SetRedrawFlag(16);
    out.SetObject(value, 0);
    return 0;
}

int32_t Cy_Component::SetStyleSlot(Cy_StyleProperty& holder, int slot, const Cy_Variant& value)
{
    if (value.IsNull()) {
        // The canvas draws through the transformation's matrix in place; it
        // must not keep the matrix of a value that goes.
        if (slot == Transformation && canvas && holder.IsNotNull() &&
            canvas->GetTransform() == &static_cast<Cy_Transformation*>(holder.GetObject())->GetTransform())
            (void)canvas->UpdateTransform(nullptr);
        holder.Destroy();
    } else {
        (void)HeldStyleValue(holder, slot);
        // A text the value rejects leaves it as its Load left it; the
        // component keeps it and goes on as for any other change.
        (void)holder.SetValue(value);
    }
    static const Cy_XString background("background"), color("color"), font("font");
    switch (slot) {
    case Background: AmbientPropertyChange(background, value), Redraw(4); break;
    case Color: AmbientPropertyChange(color, value), Redraw(4); break;
    case Font: AmbientPropertyChange(font, value), Redraw(4); break;
    case Border:
    case BorderType:
        if (statusFlags & CY_COMPONENT_CREATED)
            RecalcLayout(4);
        break;
    case Opacity:
        Redraw(5);
        ApplyCanvasStyleOpacity();
        Redraw(5);
        break;
    case Shadow:
        Redraw(1);
        ApplyCanvasStyleShadow();
        if (Cy_CanvasEffect* effect = canvas ? canvas->GetCanvasEffectProp() : nullptr)
            effect->FreeShadowImage();
        Redraw(1);
        break;
    case Blur:
        Redraw(1);
        ApplyCanvasStyleBlur();
        Redraw(1);
        break;
    case Glow:
        Redraw(1);
        ApplyCanvasStyleGlow();
        Redraw(1);
        break;
    case Transformation:
        // The canvas takes the transformation when a part of it changes or
        // the styles are applied again.
        break;
    default:
        Redraw(4);
        break;
    }
    return 0;
}

#define CY_DEFINE_COMPONENT_STYLE_ACCESSORS(name, slot)                                           \
    int32_t Cy_Component::get_##name(Cy_Variant& out) { return GetStyleSlot(name, slot, out); } \
    int32_t Cy_Component::set_##name(const Cy_Variant& value) { return SetStyleSlot(name, slot, value); }
CY_DEFINE_COMPONENT_STYLE_ACCESSORS(bordertype, BorderType)
CY_DEFINE_COMPONENT_STYLE_ACCESSORS(border, Border)
CY_DEFINE_COMPONENT_STYLE_ACCESSORS(focusborder, FocusBorder)
CY_DEFINE_COMPONENT_STYLE_ACCESSORS(padding, Padding)
CY_DEFINE_COMPONENT_STYLE_ACCESSORS(color, Color)
CY_DEFINE_COMPONENT_STYLE_ACCESSORS(align, Align)
CY_DEFINE_COMPONENT_STYLE_ACCESSORS(opacity, Opacity)
CY_DEFINE_COMPONENT_STYLE_ACCESSORS(background, Background)
CY_DEFINE_COMPONENT_STYLE_ACCESSORS(font, Font)
CY_DEFINE_COMPONENT_STYLE_ACCESSORS(shadow, Shadow)
CY_DEFINE_COMPONENT_STYLE_ACCESSORS(blur, Blur)
CY_DEFINE_COMPONENT_STYLE_ACCESSORS(glow, Glow)
CY_DEFINE_COMPONENT_STYLE_ACCESSORS(gradation, Gradation)
CY_DEFINE_COMPONENT_STYLE_ACCESSORS(transformation, Transformation)
#undef CY_DEFINE_COMPONENT_STYLE_ACCESSORS

// --- the border's sides ---------------------------------------------------------------------
// A side without a value of its own is drawn with the common line, so the
// getter hands that line out for a script to change; a side with its own
// value reads as the empty text. The setter loads text into the side.

#define CY_DEFINE_COMPONENT_BORDER_SIDE(name, Side)                                        \
    int32_t Cy_Component::get_##name(Cy_Variant& out)                                      \
    {                                                                                      \
        Cy_Variant held;                                                                   \
        (void)GetStyleSlot(border, Border, held);                                          \
        auto* value = static_cast<Cy_Border*>(border.GetObject());                          \
        Cy_LineType* side = value ? value->Get##Side() : nullptr;                           \
        if (side && !side->ChkDefault())                                                    \
            out.Set(Cy_XString(""));                                                        \
        else                                                                               \
            out.SetObject(side, 0);                                                         \
        return 0;                                                                          \
    }                                                                                      \
    int32_t Cy_Component::set_##name(const Cy_Variant& value)                              \
    {                                                                                      \
        auto* held = static_cast<Cy_Border*>(HeldStyleValue(border, Border));               \
        if (Cy_LineType* side = held ? held->Get##Side() : nullptr)                         \
            (void)side->Load(value.ToString());                                             \
        if (statusFlags & CY_COMPONENT_CREATED)                                            \
            RecalcLayout(4);                                                               \
        return 0;                                                                          \
    }
CY_DEFINE_COMPONENT_BORDER_SIDE(borderleft, Left)
CY_DEFINE_COMPONENT_BORDER_SIDE(bordertop, Top)
CY_DEFINE_COMPONENT_BORDER_SIDE(borderright, Right)
CY_DEFINE_COMPONENT_BORDER_SIDE(borderbottom, Bottom)
#undef CY_DEFINE_COMPONENT_BORDER_SIDE

// --- changed parts ----------------------------------------------------------------------------

int32_t Cy_Component::SubPropertyRedraw(int code)
{
    switch (code) {
    case 1:
    case 32:
        Redraw(1);
        break;
    case 4:
        Redraw(4);
        break;
    case 16:
        RecalcLayout(4);
        break;
    case 256:
        if (position)
            MovePosition(position->GetRect());
        RecalcLayout(4);
        break;
    case 512:
        Redraw(1);
        ApplyCanvasStyleTransform();
        Redraw(1);
        break;
    case 1024:
        if (Cy_CanvasEffect* effect = canvas ? canvas->GetCanvasEffectProp() : nullptr)
            effect->FreeShadowImage();
        ApplyCanvasStyleShadow();
        Redraw(1);
        break;
    default:
        break;
    }
    return 0;
}

// --- clearing and the style sheets -------------------------------------------------------------

void Cy_Component::ClearStyleProperty()
{
    const int32_t keep = enableRedraw;
    enableRedraw = 0;
    Cy_VisualObject::ClearStyleProperty();
    enableRedraw = keep;
}

int32_t Cy_Component::ApplyCSSObject(Cy_XString* classFilter)
{
    Cy_Object* form = GetBaseForm();
    (void)ClearStyleTree();
    const char* filter = classFilter ? classFilter->GetString() : nullptr;
    int32_t result = -1;
    if (Cy_FormLookup::IsForm(form)) {
        const Cy_StyleSheetSet sheets = CyStyleSheetsOf(form);
        if (sheets.sheet)
            result = sheets.sheet->InitComponents(this, filter);
        if (sheets.list)
            result = sheets.list->InitComponents(this, filter);
    } else if (Cy_CSSObjectList* list = CyStyleSheetsOf(GetApplicationObject()).list) {
        // Outside a form the application's sheets apply, all of them.
        result = list->InitComponents(this, nullptr);
    }
    (void)OnApplyCSSObject();
    return result;
}

int32_t Cy_Component::InitStylesFromSheetsOf(Cy_Object* base, const Cy_XString* classFilter, int sheetOnly)
{
    const Cy_StyleSheetSet sheets = CyStyleSheetsOf(base);
    const char* filter = classFilter ? classFilter->GetString() : nullptr;
    int32_t result = -1;
    if (sheets.sheet)
        result = sheets.sheet->InitComponents(this, filter);
    if (sheets.list && !sheetOnly)
        result = sheets.list->InitComponents(this, filter);
    return result;
}

int32_t Cy_Component::OnApplyCSSObject()
{
    if (!IsDesign() || !(statusFlags & CY_COMPONENT_CREATED) || !background.IsNotNull())
        return 0;
    Cy_XString text;
    background.GetObject()->Save(text);
    if (!text.IsEmpty())
        (void)set_background(Cy_Variant(text));
    return 0;
}

// Children are styled before their parent, so that a container laid out
// after its sheets finds its children's final sizes.
int32_t Cy_Component::ApplyCSSObjectByChild(Cy_Component* root)
{
    if (!root)
        return 0;
    // The lists may change while a child restyles itself: walk a copy.
    std::vector<Cy_ObjectPtr> children;
    for (int i = 0; i < root->GetChildCount(); ++i)
        if (Cy_Object* child = root->GetChild(i); child && child->IsInstanceOf(_TypeCode()))
            children.emplace_back(child);
    for (int i = 0; i < root->GetControlCount(); ++i)
        if (Cy_Object* control = root->GetControl(i); control && control->IsInstanceOf(_TypeCode()))
            children.emplace_back(control);
    for (const Cy_ObjectPtr& child : children)
        (void)ApplyCSSObjectByChild(static_cast<Cy_Component*>(child.Get()));
    (void)root->ApplyCSSObject(nullptr);
    return 0;
}

// --- text of old "Static" elements ---------------------------------------------------------------

Cy_XString Cy_Component::ChangeTextByVersion(Cy_XString& text, Cy_XString version)
{
    if (version != "1.0")
        return text;
    // Engine text is UTF-8: the escapes are ASCII and no byte of a longer
    // sequence is a backslash, so the text is rewritten byte by byte. The
    // result is never longer than the source.
    // The text ends at its first NUL, as it did where it came from.
    const char* source = text.GetString();
    const int length = static_cast<int>(strnlen(source, static_cast<size_t>(text.GetLength())));
    std::string out;
    out.reserve(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) {
        const char c = source[i];
        if (c != '\\' || i + 1 >= length) {
            out.push_back(c);
            continue;
        }
        const char next = source[++i];
        if (next == 'n') {
            if (out.empty() || out.back() != '\r')
                out.push_back('\r');
            out.push_back('\n');
        } else if (next == 'r') {
            out.push_back('\r');
        } else {
            out.push_back(next);
        }
    }
    text.Set(out.c_str(), static_cast<int>(out.size()));
    return text;
}
