// Line and border values.
#include "lumcore/PlatformLib/Style/Cy_Border.h"

#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"

#include "lumbase/object/Cy_ScriptRows.h"

namespace {

// Builds a line value from width, style and two colors, and a border from a line of its own plus
// four side lines. A text without a comma fills the border's own line; a text with commas fills
// the sides. When drawing, a side still at its default gives way to the border's own line, which
// is why the width getters go through DrawValue. Scripts write through the property tables, and
// SetPart tells the owner to redraw once the part has taken the text.
const Cy_StyleEnumInfo g_Enum_BorderCollapse{{"separate", 0, 0}, {"collapse", 1, 0}};

template <class T>
Cy_ObjectPtrT<T> MakePart()
{
    return Cy_ObjectPtrT<T>(new T);
}

}  // namespace

CY_IMPLEMENT_STYLE_VALUE(Cy_LineType, Cy_PropertyValue_Interface)
CY_IMPLEMENT_STYLE_VALUE(Cy_Border, Cy_LineType)

// Each part is handed out as itself and loaded from a text; a change of a
// line part notifies with its redraw kind (16 for a width, which moves the
// client area), a change of a side with the border's own kind.

template <>
struct Cy_ScriptTable<Cy_LineType> {
    using L = Cy_LineType;
    // The part and its redraw kind are template arguments, so each row gets a write function of
    // its own and the table is built at compile time. A new part needs a row with the right kind.
    template <auto Part, int Kind>
    static constexpr _MAP_OBJPROP_INFO PartRow(const char* name, int32_t typeCode, const void* table,
                                               const char* helpText)
    {
        return CyStylePropRow<CyRead<&CyStyleStoreObject, CyValue, Part>, CyWrite<&L::SetPart, Part, CyValue, Kind>>(
            name, typeCode, table, "", helpText);
    }
    // The plain rows are kept apart from the marked ones because Cy_Border puts the first three
    // into its own table without the 0x80 mark.
    static const _MAP_OBJPROP_INFO rows[4];
    static const _MAP_OBJPROP_INFO properties[4];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_LineType>::rows[4] = {
    PartRow<&L::m_style, 1>("style", 21, &g_Enum_BorderType, "style Property"),
    PartRow<&L::m_width, 16>("width", 0, &g_Unit_Size, "width Property"),
    PartRow<&L::m_color, 1>("color", 9, nullptr, "color Property"),
    PartRow<&L::m_color2, 1>("color2", 9, nullptr, "color2 Property"),
};

// A line of its own is marked 0x80 for the tools.
constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_LineType>::properties[4] = {
    CyStyleWithFlags(rows[0], 0x80),
    CyStyleWithFlags(rows[1], 0x80),
    CyStyleWithFlags(rows[2], 0x80),
    CyStyleWithFlags(rows[3], 0x80),
};

template <>
struct Cy_ScriptTable<Cy_Border> {
    using B = Cy_Border;
    template <auto Side>
    static constexpr _MAP_OBJPROP_INFO SideRow(const char* name, const char* helpText)
    {
        return CyStyleWithFlags(CyStylePropRow<CyRead<&CyStyleStoreObject, CyValue, Side>, CyWrite<&B::SetSide, Side>>(
                                    name, 0, nullptr, "", helpText),
                                0x20);
    }
    static const _MAP_OBJPROP_INFO properties[7];
};

// The first three rows act on the border's own line, not on the sides, since the part pointers
// belong to Cy_LineType. The second color has no row here.
constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Border>::properties[7] = {
    Cy_ScriptTable<Cy_LineType>::rows[0],
    Cy_ScriptTable<Cy_LineType>::rows[1],
    Cy_ScriptTable<Cy_LineType>::rows[2],
    SideRow<&B::m_left>("left", "Left Border Property"),
    SideRow<&B::m_top>("top", "Top Border Property"),
    SideRow<&B::m_right>("right", "Right Border Property"),
    SideRow<&B::m_bottom>("bottom", "Bottom Border Property"),
};

namespace {

constexpr std::span<const _MAP_OBJMETHOD_INFO> kNoMethods{};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_LineType, Cy_PropertyValue_Interface, Cy_ScriptTable<Cy_LineType>::properties, kNoMethods)
CY_IMPLEMENT_MEMBER_MAPS(Cy_Border, Cy_LineType, Cy_ScriptTable<Cy_Border>::properties, kNoMethods)

// --- Cy_LineType -------------------------------------------------------------------

Cy_LineType::Cy_LineType(Cy_Object* owner)
    : m_style(new Cy_Enum(nullptr, &g_Enum_BorderType)),
      m_width(MakePart<Cy_Scalar>()),
      m_color(MakePart<Cy_Color>()),
      m_color2(MakePart<Cy_Color>()),
      m_owner(owner)
{
}

Cy_LineType::~Cy_LineType() = default;

void Cy_LineType::OnDestroy()
{
    CyDropStylePart(m_style);
    CyDropStylePart(m_width);
    CyDropStylePart(m_color);
    CyDropStylePart(m_color2);
    CyNoteStyleValueChange();
}

void Cy_LineType::ClearObject()
{
    m_style.Release();
    m_width.Release();
    m_color.Release();
    m_color2.Release();
    SetClassObjectBase(nullptr);
    CyNoteStyleValueChange();
}

void Cy_LineType::Init()
{
    SetDefault();
}

// The null tests let this run on a line that has lost parts. The owner and the redraw kind are not
// part of the default and stay.
void Cy_LineType::SetDefault()
{
    if (m_style)
        m_style->SetDefault();
    if (m_width)
        m_width->SetDefault();
    if (m_color)
        m_color->SetDefault();
    if (m_color2)
        m_color2->SetDefault();
    CyNoteStyleValueChange();
}

// The parts are the ones the constructor made (CyStylePartAtDefault).
int Cy_LineType::ChkDefault() const
{
    return CyStylePartAtDefault<Cy_Enum>(m_style) && CyStylePartAtDefault<Cy_Scalar>(m_width) &&
                   CyStylePartAtDefault<Cy_Color>(m_color) && CyStylePartAtDefault<Cy_Color>(m_color2)
               ? 1
               : 0;
}

int32_t Cy_LineType::Load(const Cy_XString& text, const Cy_XString& separator)
{
    const Cy_StyleValueWrite write;
    // The reset comes before parsing, so a part the new text leaves out ends at its default: "2
    // solid" loaded over a colored line drops the color.
    SetDefault();
    if (text.IsEmpty())
        return 0;
    // With a part missing, a non-empty text fails, and the parts that are left have already been
    // reset.
    if (!m_style || !m_width || !m_color || !m_color2)
        return -1;
    Cy_XStrArray parts;
    const int count = CyStyleSplit(text, separator, false, true, parts);
    if (count == 0)
        return -1;
    // A part that has taken its piece is not tried again. This lets the second color reach
    // m_color2, and it keeps a later piece, which a part may reject and still be reset by, from
    // undoing an earlier one.
    bool width = false;
    bool style = false;
    bool color = false;
    bool color2 = false;
    // Pieces are matched by what accepts them, in the fixed order width, style, color, second
    // color. In "1 solid red blue", if each part takes only its own kind of text, "red" goes to
    // the first color and "blue" finds that taken and goes to the second. A piece that no part
    // accepts is dropped without an error.
    for (int i = 0; i < count; ++i) {
        Cy_XString part = parts.GetAt(i);
        part.Trim();
        if (!width && m_width->Load(part) == 0)
            width = true;
        else if (!style && m_style->Load(part) == 0)
            style = true;
        else if (!color && m_color->Load(part) == 0)
            color = true;
        else if (!color2 && m_color2->Load(part) == 0)
            color2 = true;
    }
    // A text that names no style still means a visible line, so "2 red" becomes a solid one.
    if (!style)
        m_style->Load(Cy_XString("solid"));
    return 0;
}

// A part that failed to read may be left null rather than default; it
// prints nothing and so takes the fallback text too.
int32_t Cy_LineType::Save(Cy_XString& out, const Cy_XString& separator) const
{
    out = "";
    if (ChkDefault())
        return 0;
    // Width, style and first color are always written once any part is set, so the pieces keep
    // their places. A line with just the width text "3" and a space as separator gives "3 solid
    // #808080 ", with the trailing space because the second color is empty.
    Cy_XString width = CyStylePartText(m_width);
    Cy_XString style = CyStylePartText(m_style);
    Cy_XString color = CyStylePartText(m_color);
    Cy_XString text = width.IsEmpty() ? Cy_XString("1") : width;
    text += separator;
    text += style.IsEmpty() ? Cy_XString("solid") : style;
    text += separator;
    text += color.IsEmpty() ? Cy_XString("#808080") : color;
    text += separator;
    text += CyStylePartText(m_color2);
    out = text;
    return 0;
}

Cy_Object* Cy_LineType::GetPropertyParent() const
{
    return CyStylePropertyParent(m_owner);
}

// Copies values into this line's own parts, so the two lines share nothing afterwards. A part
// missing in the other line counts as width 0, enum value -1 or an empty color. The owner and the
// redraw kind are not copied.
void Cy_LineType::Init(const Cy_LineType& other)
{
    if (&other == this || !m_style || !m_width || !m_color || !m_color2)
        return;
    m_width->Init(other.m_width ? other.m_width->GetValue().ToInt32() : 0);
    m_style->SetEnum(other.m_style ? other.m_style->GetCurValue() : -1);
    m_color->Init(other.m_color ? other.m_color->GetColorref() : Cy_Colorref());
    m_color2->Init(other.m_color2 ? other.m_color2->GetColorref() : Cy_Colorref());
    CyNoteStyleValueChange();
}

void Cy_LineType::Init(const Cy_XString& text)
{
    Load(text);
}

int32_t Cy_LineType::SubPropertyRedraw(int kind)
{
    CyStyleSubPropertyRedraw(m_owner, kind);
    return 0;
}

// A component sets the kind each time a script reads its border: only a
// new kind moves the era, so that reading a border keeps what is known.
void Cy_LineType::SetRedrawFlag(int kind)
{
    if (m_redrawKind == kind)
        return;
    m_redrawKind = kind;
    CyNoteStyleValueChange();
}

int32_t Cy_LineType::SetPart(Cy_PropertyValue_Interface* part, const Cy_Variant& value, int kind)
{
    if (!part)
        return CY_STYLE_E_BADVALUE;
    if (part->Load(CyStyleVariantText(value)) != 0) {
        // A part that rejects a text may still have been reset by it.
        CyNoteStyleValueChange();
        return CY_STYLE_E_BADVALUE;
    }
    // The owner hears of the change only after the part has taken the text; a rejected text asks
    // for no redraw.
    SubPropertyRedraw(kind);
    return 0;
}

// --- Cy_Border ---------------------------------------------------------------------

Cy_Border::Cy_Border(Cy_Object* owner)
    : Cy_LineType(owner),
      m_bottom(new Cy_LineType(owner)),
      m_left(new Cy_LineType(owner)),
      m_top(new Cy_LineType(owner)),
      m_right(new Cy_LineType(owner)),
      m_collapse(new Cy_Enum(nullptr, &g_Enum_BorderCollapse))
{
    // The collapse mode starts at "separate" and is not part of the border text: SetDefault,
    // ChkDefault, Load and Save do not touch it.
    if (m_collapse)
        m_collapse->Load(Cy_XString("separate"));
}

Cy_Border::~Cy_Border() = default;

void Cy_Border::OnDestroy()
{
    Cy_LineType::OnDestroy();
    CyDropStylePart(m_bottom);
    CyDropStylePart(m_left);
    CyDropStylePart(m_top);
    CyDropStylePart(m_right);
    CyDropStylePart(m_collapse);
    CyNoteStyleValueChange();
}

// Load relies on this to clear the sides as well, so a text for the whole border is not hidden by
// sides set earlier.
void Cy_Border::SetDefault()
{
    Cy_LineType::SetDefault();
    for (Cy_LineType* side : {m_bottom.Get(), m_left.Get(), m_top.Get(), m_right.Get()})
        if (side)
            side->SetDefault();
    CyNoteStyleValueChange();
}

// The side lines are plain lines the border made (Cy_Border's constructor).
int Cy_Border::ChkDefault() const
{
    return Cy_LineType::ChkDefault() && CyStylePartAtDefault<Cy_LineType>(m_bottom) &&
                   CyStylePartAtDefault<Cy_LineType>(m_left) && CyStylePartAtDefault<Cy_LineType>(m_top) &&
                   CyStylePartAtDefault<Cy_LineType>(m_right)
               ? 1
               : 0;
}

int32_t Cy_Border::Load(const Cy_XString& text, const Cy_XString& separator)
{
    const Cy_StyleValueWrite write;
    SetDefault();
    if (text.IsEmpty())
        return 0;
    // The sides were just reset, so all four now draw with the border's own line. The result of
    // the line's load is dropped, and a text it rejects still gives 0.
    if (text.Find(',') < 0) {
        Cy_LineType::Load(text, separator);
        return 0;
    }
    if (!m_bottom || !m_left || !m_top || !m_right)
        return 0;
    Cy_XStrArray parts;
    const int count = CyStyleSplit(text, Cy_XString(","), false, true, parts);
    Cy_XString part[4];
    // Pieces after the fourth are ignored.
    for (int i = 0; i < count && i < 4; ++i) {
        part[i] = parts.GetAt(i);
        part[i].Trim();
    }
    // Two pieces: the first is for top and bottom, the second for left and right.
    if (count == 2) {
        m_top->Load(part[0], separator);
        m_bottom->Load(part[0], separator);
        m_left->Load(part[1], separator);
        m_right->Load(part[1], separator);
    } else if (count == 3) {
        // Three pieces: top, then left and right together, then bottom.
        m_top->Load(part[0], separator);
        m_left->Load(part[1], separator);
        m_right->Load(part[1], separator);
        m_bottom->Load(part[2], separator);
    } else if (count >= 4) {
        // Four pieces go clockwise from the top, the order Save writes them in.
        m_top->Load(part[0], separator);
        m_right->Load(part[1], separator);
        m_bottom->Load(part[2], separator);
        m_left->Load(part[3], separator);
    }
    return 0;
}

int32_t Cy_Border::Save(Cy_XString& out, const Cy_XString& separator) const
{
    out = "";
    if (ChkDefault())
        return 0;
    // No side has anything set, so the border's own line says it all. Once any side part is set,
    // the own line is left out of the text.
    if (ChkWidthDefault() && ChkStyleDefault() && ChkColorDefault() && ChkColor2Default())
        return Cy_LineType::Save(out, separator);
    Cy_XString side[4];  // top, right, bottom, left
    const Cy_LineType* lines[4] = {m_top, m_right, m_bottom, m_left};
    for (int i = 0; i < 4; ++i) {
        if (lines[i])
            lines[i]->Save(side[i], separator);
        // Trimming removes the separator a line leaves at its end when it has no second color. The
        // sides are compared as texts below.
        side[i].Trim();
    }
    Cy_XString text = side[0];
    // With sides A, B, A, B the text is "A,B"; with four equal sides it is just "A", which loads
    // back into the border's own line. The three-piece form is not written: A, B, C, B comes out
    // in full as "A,B,C,B".
    if (side[0] != side[2] || side[3] != side[1]) {
        for (int i = 1; i < 4; ++i) {
            text += ",";
            text += side[i];
        }
    } else if (side[0] != side[3]) {
        text += ",";
        text += side[1];
    }
    out = text;
    return 0;
}

void Cy_Border::Init(const Cy_XString& text)
{
    Load(text);
}

// The result is null for a missing line and may be null for a missing part, so callers test it
// before use.
Cy_PropertyValue_Interface* Cy_Border::PartOf(const Cy_LineType* line, Part part)
{
    if (!line)
        return nullptr;
    switch (part) {
    case Width:
        return line->GetWidth();
    case Style:
        return line->GetStyle();
    case Color:
        return line->GetColor();
    case Color2:
        return line->GetColor2();
    }
    return nullptr;
}

// Looks at the sides only, not at the border's own line. A missing side or part counts as default.
int Cy_Border::ChkPartDefault(Part part) const
{
    for (const Cy_LineType* side : {m_bottom.Get(), m_left.Get(), m_top.Get(), m_right.Get()}) {
        const Cy_PropertyValue_Interface* value = PartOf(side, part);
        if (value && !value->ChkDefault())
            return 0;
    }
    return 1;
}

int Cy_Border::ChkWidthDefault() const
{
    return ChkPartDefault(Width);
}

int Cy_Border::ChkStyleDefault() const
{
    return ChkPartDefault(Style);
}

int Cy_Border::ChkColorDefault() const
{
    return ChkPartDefault(Color);
}

int Cy_Border::ChkColor2Default() const
{
    return ChkPartDefault(Color2);
}

int32_t Cy_Border::SetSides(Part part, const Cy_XString& text)
{
    // Stays -1 when no side has the part. Otherwise each load overwrites the answer of the one
    // before, so the order of the list decides which side's result is returned.
    int32_t result = -1;
    for (const Cy_LineType* side : {m_bottom.Get(), m_top.Get(), m_right.Get(), m_left.Get()})
        if (Cy_PropertyValue_Interface* value = PartOf(side, part))
            result = value->Load(text);
    // A width change uses the border's own redraw kind, which SetRedrawFlag sets; style and colors
    // use kind 1.
    SubPropertyRedraw(part == Width ? GetRedrawKind() : 1);
    return result;  // the left side's, loaded last
}

int32_t Cy_Border::SetWidth(const Cy_XString& text)
{
    return SetSides(Width, text);
}

int32_t Cy_Border::SetStyle(const Cy_XString& text)
{
    return SetSides(Style, text);
}

int32_t Cy_Border::SetColor(const Cy_XString& text)
{
    return SetSides(Color, text);
}

int32_t Cy_Border::SetColor2(const Cy_XString& text)
{
    return SetSides(Color2, text);
}

int32_t Cy_Border::LoadPart(Part part, const Cy_XString& text)
{
    // An empty text changes nothing and asks for no redraw; it does not reset the sides.
    if (text.IsEmpty())
        return -1;
    Cy_XStrArray parts;
    const int count = CyStyleSplit(text, Cy_XString(" "), true, true, parts);
    if (count == 1)
        return SetSides(part, parts.GetAt(0));
    // With more than four texts no side is changed, but the owner is still told to redraw.
    if (count < 2 || count > 4) {
        SubPropertyRedraw(part == Width ? GetRedrawKind() : 1);
        return -1;
    }
    // Which of the texts each side takes: top, right, bottom, left.
    static constexpr int kPick[3][4] = {{0, 1, 0, 1}, {0, 1, 2, 1}, {0, 1, 2, 3}};
    // The row is the count less 2. For "1 2 3" it is row 1, {0, 1, 2, 1}: top takes 1, right 2,
    // bottom 3 and left 2 again.
    const int* pick = kPick[count - 2];
    const Cy_LineType* sides[4] = {m_top, m_right, m_bottom, m_left};
    int32_t result = -1;
    for (int i = 0; i < 4; ++i)
        if (Cy_PropertyValue_Interface* value = PartOf(sides[i], part))
            result = value->Load(parts.GetAt(pick[i]));
    CyNoteStyleValueChange();
    return result;  // the left side's
}

int32_t Cy_Border::LoadWidth(const Cy_XString& text)
{
    return LoadPart(Width, text);
}

int32_t Cy_Border::LoadStyle(const Cy_XString& text)
{
    return LoadPart(Style, text);
}

int32_t Cy_Border::LoadColor(const Cy_XString& text)
{
    return LoadPart(Color, text);
}

int32_t Cy_Border::LoadColor2(const Cy_XString& text)
{
    return LoadPart(Color2, text);
}

int32_t Cy_Border::SaveWidth(Cy_XString&) const
{
    return -2;
}

int32_t Cy_Border::SaveStyle(Cy_XString&) const
{
    return -2;
}

int32_t Cy_Border::SaveColor(Cy_XString&) const
{
    return -2;
}

int32_t Cy_Border::SaveColor2(Cy_XString&) const
{
    return -2;
}

// The choice is made for the whole line, not part by part: a side with only a color set is drawn
// with its own width and style and takes nothing from the border's line. The border or the side
// keeps ownership of what is returned.
const Cy_LineType* Cy_Border::DrawValue(const Cy_LineType* side) const
{
    return !CyStylePartAtDefault(side) ? side : this;
}

const Cy_LineType* Cy_Border::GetLeftDrawValue() const
{
    return DrawValue(m_left);
}

const Cy_LineType* Cy_Border::GetTopDrawValue() const
{
    return DrawValue(m_top);
}

const Cy_LineType* Cy_Border::GetRightDrawValue() const
{
    return DrawValue(m_right);
}

const Cy_LineType* Cy_Border::GetBottomDrawValue() const
{
    return DrawValue(m_bottom);
}

namespace {

// A missing line or width counts as 0, so callers need no null test.
int WidthOf(const Cy_LineType* line)
{
    return line && line->GetWidth() ? line->GetWidth()->GetValue().ToInt32() : 0;
}

}  // namespace

// Measures the line that is really drawn. With an own width of 2 and a left side loaded from "5
// solid", this gives 5, while the other three getters give 2 as long as their sides are at
// default.
int Cy_Border::GetWidthLeft() const
{
    return WidthOf(GetLeftDrawValue());
}

int Cy_Border::GetWidthTop() const
{
    return WidthOf(GetTopDrawValue());
}

int Cy_Border::GetWidthRight() const
{
    return WidthOf(GetRightDrawValue());
}

int Cy_Border::GetWidthBottom() const
{
    return WidthOf(GetBottomDrawValue());
}

CY_PUBLISH_CLASS(Style, 9, "LineType", Cy_LineType, 0x11, CY_CLASSGROUP_STYLEVALUE)
CY_PUBLISH_CLASS(Style, 10, "Border", Cy_Border, 0x11, CY_CLASSGROUP_STYLEVALUE)
