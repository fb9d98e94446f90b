// Gradation, point-colour and peg-list values.
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"

#include "lumcore/PlatformLib/Style/Cy_StyleNumber.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"

#include <array>
#include <span>

// Turns a gradient text (a style word, two coloured end points and optional bracketed stops) into
// parts and back, and keeps a ready gradient built from them. Cy_Gradations::Load resets the
// parts, cuts the text at the separator, gives the first five pieces to the style, points and
// colours, and hands the bracketed rest to Cy_PointColorList, which makes a Cy_PointColor per
// readable stop. MakeGradient() then copies the parts into m_gradient, so a changed part shows
// there only after it has run. MakeGradient(rectangle) replaces just the two end points with
// coordinates and relies on the type, colours and pegs set before.
const Cy_StyleEnumInfo g_Enum_GradationsStyle{{"none", 0, 0}, {"linear", 1, 0}, {"liner", 1, 1}};

CY_IMPLEMENT_STYLE_VALUE(Cy_PointColor, Cy_PropertyValue_Interface)
CY_IMPLEMENT_STYLE_VALUE(Cy_PointColorList, Cy_PropertyValue_Interface)
CY_IMPLEMENT_STYLE_VALUE(Cy_Gradations, Cy_PropertyValue_Interface)

namespace {

// Each of the four channels is 0xFF, so the value reads the same in any channel order.
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;

constexpr std::span<const _MAP_OBJMETHOD_INFO> kNoMethods{};

// A point number as a pixel integer: not set and null read as 0, reals cut
// toward zero and stopped at the ends of the range.
int32_t PointNumber(const Cy_Variant& value)
{
    // A script value may be a reference to another one, so the tag is tested on the value behind
    // it. An int32 is returned without the detour through double; a real such as -2.7 gives -2.
    const Cy_Variant& number = value.Deref();
    if (number.GetTag() == CY_VT_INT32)
        return number.ToInt32();
    return number.IsEmptyOrNull() ? 0 : CySaturateInt32(number.ToDouble());
}

// One coordinate of a point placed in a rectangle axis.
int32_t PlaceInAxis(float percent, int32_t origin, double extent)
{
    // Written as a negated comparison so that NaN takes this branch too, together with zero and
    // negative percentages.
    if (!(percent > 0))
        return origin;
    // With percent 25, origin 10 and extent 200 this gives 50 + 10 = 60. There is no upper limit
    // at 100: percent 150 gives 310, beyond the far edge.
    return CySaturateInt32(double(percent) / 100.0 * extent + double(origin));
}

// A stop whose point and colour both print nothing writes only the
// separator, which reads back as no stop at all; it is left out.
bool IsBlank(Cy_XString text)
{
    // text is a by-value copy, so trimming it leaves the caller's string, which is still to be
    // written out, as it was.
    text.Trim();
    return text.IsEmpty();
}

// Where the stops of a gradation text begin: the first "[" that starts a
// part. A "[" inside a part (a point written "100[,100" keeps "[" as its
// unit and prints it back) is not taken, or every reread would find one
// stop more. -1 when there is none.
int StopsStart(const Cy_XString& text, const Cy_XString& separator)
{
    const char* p = text.GetString();
    // For "linear 0,0 white 100,100 black [50 red]" and a space as separator the result is 31. The
    // test for i == 0 comes first because p[i - 1] would otherwise read before the string. The
    // cast to unsigned char keeps bytes from 0x80 up from being sign-extended into a different
    // char16_t.
    for (int i = 0; i < text.GetLength(); ++i)
        if (p[i] == '[' && (i == 0 || separator.Find(char16_t(static_cast<unsigned char>(p[i - 1]))) >= 0))
            return i;
    return -1;
}

}  // namespace

// The rows below name private members of Cy_PointColor, so the table is a static member of a
// struct that has access to them; a plain array at file scope could not be initialised with these
// addresses.
template <>
struct Cy_ScriptTable<Cy_PointColor> {
    static const _MAP_OBJPROP_INFO properties[2];
};

// Reads go straight to the member, while writes go through set_point and set_color, which parse
// the value as text, note the change and ask for a redraw.
constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_PointColor>::properties[2] = {
    CyStylePropRow<CyReadMember<&Cy_PointColor::m_point>, &Cy_PointColor::set_point>("point", 0x29, nullptr, "",
                                                                                     "Point Property", 1),
    CyStylePropRow<CyReadMember<&Cy_PointColor::m_color>, &Cy_PointColor::set_color>("color", 9, nullptr, "",
                                                                                     "Color Property", 1),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_PointColor, Cy_PropertyValue_Interface, Cy_ScriptTable<Cy_PointColor>::properties,
                         kNoMethods)

template <>
struct Cy_ScriptTable<Cy_Gradations> {
    static const _MAP_OBJPROP_INFO properties[4];
};

// The four rows share SetPart and differ in the member they pass to it. A new part added here
// therefore gets the gradient rebuild and the redraw without a setter of its own, but the array
// size has to be raised in both places.
constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Gradations>::properties[4] = {
    CyStylePropRow<CyReadMember<&Cy_Gradations::m_style>, CyWrite<&Cy_Gradations::SetPart, &Cy_Gradations::m_style>>(
        "style", 0x15, &g_Enum_GradationsStyle, "0", "Style Property", 1),
    CyStylePropRow<CyReadMember<&Cy_Gradations::m_start>, CyWrite<&Cy_Gradations::SetPart, &Cy_Gradations::m_start>>(
        "start", 0x64, nullptr, "", "StartPointColor Property", 1),
    CyStylePropRow<CyReadMember<&Cy_Gradations::m_end>, CyWrite<&Cy_Gradations::SetPart, &Cy_Gradations::m_end>>(
        "end", 0x64, nullptr, "", "EndPointColor Property", 1),
    CyStylePropRow<CyReadMember<&Cy_Gradations::m_pegs>, CyWrite<&Cy_Gradations::SetPart, &Cy_Gradations::m_pegs>>(
        "peglist", 0x64, nullptr, "", "PacPointColorList Property", 1),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_Gradations, Cy_PropertyValue_Interface, Cy_ScriptTable<Cy_Gradations>::properties,
                         kNoMethods)

// --- Cy_PointColor -----------------------------------------------------------------

Cy_PointColor::Cy_PointColor(Cy_Object* owner)
    : m_point(new Cy_Scalar2), m_color(new Cy_Color), m_owner(owner)
{
    if (m_point)
        m_point->Init(Cy_Variant(int32_t(0)), Cy_Variant(int32_t(0)));
    if (m_color)
        m_color->Init(kOpaqueWhite);
}

Cy_PointColor::~Cy_PointColor() = default;

void Cy_PointColor::OnDestroy()
{
    // The parts go first and the note comes last, because the style value era has to move after
    // the change. The other methods test the part pointers before using them.
    CyDropStylePart(m_point);
    CyDropStylePart(m_color);
    CyNoteStyleValueChange();
}

void Cy_PointColor::Init()
{
    SetDefault();
}

void Cy_PointColor::Init(const Cy_Variant& x, const Cy_Variant& y)
{
    // This overload receives no colour, so the reset puts the colour back to its default instead
    // of keeping the earlier one. The two overloads with a colour write both parts and need no
    // reset.
    SetDefault();
    if (m_point)
        m_point->Init(x, y);
    CyNoteStyleValueChange();
}

void Cy_PointColor::Init(const Cy_Variant& x, const Cy_Variant& y, const Cy_XString& color)
{
    if (m_point)
        m_point->Init(x, y);
    if (m_color)
        m_color->Init(color);
    CyNoteStyleValueChange();
}

void Cy_PointColor::Init(const Cy_Variant& x, const Cy_Variant& y, uint32_t color)
{
    if (m_point)
        m_point->Init(x, y);
    if (m_color)
        m_color->Init(color);
    CyNoteStyleValueChange();
}

void Cy_PointColor::SetDefault()
{
    if (m_point)
        m_point->SetDefault();
    if (m_color)
        m_color->SetDefault();
    CyNoteStyleValueChange();
}

// The parts are the ones the constructor made (CyStylePartAtDefault).
int Cy_PointColor::ChkDefault() const
{
    return CyStylePartAtDefault<Cy_Scalar2>(m_point) && CyStylePartAtDefault<Cy_Color>(m_color) ? 1 : 0;
}

// Reads the point from the first piece and the colour from the second: with a space as separator,
// "10,20 red" gives the point text "10,20" and the colour text "red". Pieces after the second are
// ignored. The results of the two part loads are not passed on, so 0 means that two pieces were
// found, not that both could be read.
int32_t Cy_PointColor::Load(const Cy_XString& text, const Cy_XString& separator)
{
    const Cy_StyleValueWrite noted;
    // Reset before the text is looked at, so a text with fewer than two pieces leaves the default
    // state and not the previous value.
    SetDefault();
    if (text.IsEmpty())
        return 0;
    Cy_XStrArray parts;
    if (CyStyleSplit(text, separator, true, true, parts) < 2 || !m_point || !m_color)
        return -1;
    m_point->Load(parts.GetAt(0), Cy_XString(","));
    m_color->Load(parts.GetAt(1));
    return 0;
}

// Differs from Load in two ways: the point is read by its own Load1 with a space as separator, and
// an empty text is a failure. LoadStops keeps only items that return 0, so an empty stop adds
// nothing to the list.
int32_t Cy_PointColor::Load1(const Cy_XString& text, Cy_XString separator)
{
    const Cy_StyleValueWrite noted;
    SetDefault();
    if (text.IsEmpty())
        return -1;
    Cy_XStrArray parts;
    if (CyStyleSplit(text, separator, true, true, parts) < 2 || !m_point || !m_color)
        return -1;
    m_point->Load1(parts.GetAt(0), Cy_XString(" "));
    m_color->Load(parts.GetAt(1));
    return 0;
}

// A default value prints as an empty text, which Load reads back as the default state. Otherwise
// the colour always gets a word, since Load refuses a text with fewer than two pieces.
int32_t Cy_PointColor::Save(Cy_XString& out, const Cy_XString& separator) const
{
    out = "";
    if (ChkDefault() || !m_point)
        return 0;
    Cy_XString text;
    m_point->SaveAll(text, Cy_XString(","));
    text += separator;
    const Cy_XString color = CyStylePartText(m_color);
    text += color.IsEmpty() ? Cy_XString("black") : color;
    out = text;
    return 0;
}

// Unlike Save, puts no word in place of a colour that prints nothing. The result may then be just
// the separator, which the list's Save1 detects with IsBlank.
int32_t Cy_PointColor::Save1(Cy_XString& out, Cy_XString separator) const
{
    out = "";
    if (ChkDefault() || !m_point)
        return 0;
    Cy_XString text;
    m_point->Save1(text, Cy_XString(" "));
    text += separator;
    text += CyStylePartText(m_color);
    out = text;
    return 0;
}

Cy_Colorref Cy_PointColor::GetValueColor() const
{
    return m_color ? m_color->GetColorref() : Cy_Colorref();
}

Cy_Object* Cy_PointColor::GetPropertyParent() const
{
    return CyStylePropertyParent(m_owner);
}

int32_t Cy_PointColor::SubPropertyRedraw(int kind)
{
    CyStyleSubPropertyRedraw(m_owner, kind);
    return 0;
}

// A text the part rejects may still have changed it: the note comes on
// every way out.
int32_t Cy_PointColor::set_point(const Cy_Variant& value)
{
    const Cy_StyleValueWrite noted;
    if (!m_point || m_point->Load(CyStyleVariantText(value)) != 0)
        return CY_STYLE_E_BADVALUE;
    // Reached only when the text was accepted; a rejected one returns above without asking the
    // owner to redraw.
    SubPropertyRedraw(1);
    return 0;
}

int32_t Cy_PointColor::set_color(const Cy_Variant& value)
{
    const Cy_StyleValueWrite noted;
    if (!m_color || m_color->Load(CyStyleVariantText(value)) != 0)
        return CY_STYLE_E_BADVALUE;
    SubPropertyRedraw(1);
    return 0;
}

// --- Cy_PointColorList -------------------------------------------------------------

Cy_PointColorList::Cy_PointColorList(Cy_Object* owner) : m_owner(owner) {}

Cy_PointColorList::~Cy_PointColorList() = default;

void Cy_PointColorList::OnDestroy()
{
    m_items.Release();
    CyNoteStyleValueChange();
}

void Cy_PointColorList::Init()
{
    SetDefault();
}

void Cy_PointColorList::SetDefault()
{
    m_items.Release();
    CyNoteStyleValueChange();
}

int Cy_PointColorList::ChkDefault() const
{
    return m_items.GetCount() == 0 ? 1 : 0;
}

// The array hands out plain Cy_Object pointers, so the type is checked before the cast. The result
// can be null, and the callers in this class and in Cy_Gradations test it for each item.
Cy_PointColor* Cy_PointColorList::GetAt(int index) const
{
    Cy_Object* object = m_items.GetAt(index);
    return object && object->IsInstanceOf(Cy_PointColor::_TypeCode()) ? static_cast<Cy_PointColor*>(object)
                                                                       : nullptr;
}

// Shared reader of both text forms. Either bracket character ends a piece, so "[50 red][75 blue]"
// yields the pieces "50 red" and "75 blue". skipFirst starts at the second piece; stopForm selects
// Cy_PointColor::Load1 instead of Load. The old items are released before the new ones are added,
// so a load replaces the list and never extends it.
int32_t Cy_PointColorList::LoadStops(const Cy_XString& text, bool skipFirst, bool stopForm)
{
    Cy_XStrArray parts;
    const int count = CyStyleSplit(text, Cy_XString("[]"), true, true, parts);
    m_items.Release();
    for (int i = skipFirst ? 1 : 0; i < count; ++i) {
        Cy_ObjectPtrT<Cy_PointColor> item(new Cy_PointColor);
        if (!item)
            continue;
        const int32_t result = stopForm ? item->Load1(parts.GetAt(i), Cy_XString(" ")) : item->Load(parts.GetAt(i));
        // A stop that fails to read is dropped alone and the loop goes on, which is why the method
        // returns 0 even when nothing was added.
        if (result == 0)
            (void)m_items.Add(item.Get());
    }
    return 0;
}

// The separator argument is not used: brackets part the stops, and each stop is read with the
// default separator of Cy_PointColor::Load.
int32_t Cy_PointColorList::Load(const Cy_XString& text, const Cy_XString&)
{
    const Cy_StyleValueWrite noted;
    m_items.Release();
    if (text.IsEmpty())
        return 0;
    return LoadStops(text, true, false);
}

int32_t Cy_PointColorList::Load1(const Cy_XString& text, Cy_XString)
{
    const Cy_StyleValueWrite noted;
    // Trimmed on a copy, so a text of blanks alone counts as empty and gives the default list.
    Cy_XString trimmed(text);
    trimmed.Trim();
    if (trimmed.IsEmpty()) {
        SetDefault();
        return 0;
    }
    return LoadStops(trimmed, false, true);
}

// The separator goes between the point and the colour inside a stop, not between stops. Stops that
// print nothing are left out, so a reread list can be shorter: one red stop at 50 and one default
// stop are written as a single bracket pair.
int32_t Cy_PointColorList::Save(Cy_XString& out, const Cy_XString& separator) const
{
    out = "";
    Cy_XString all;
    for (int i = 0; i < GetCount(); ++i) {
        Cy_XString one;
        if (const Cy_PointColor* item = GetAt(i))
            item->Save(one, separator);
        if (IsBlank(one))
            continue;
        all += "[";
        all += one;
        all += "]";
    }
    out = all;
    return 0;
}

// Same loop as Save but with the stop form of each item. Cy_Gradations::Save appends this text,
// and Cy_Gradations::Load gives it back to Load1.
int32_t Cy_PointColorList::Save1(Cy_XString& out, Cy_XString separator) const
{
    out = "";
    Cy_XString all;
    for (int i = 0; i < GetCount(); ++i) {
        Cy_XString one;
        if (const Cy_PointColor* item = GetAt(i))
            item->Save1(one, separator);
        if (IsBlank(one))
            continue;
        all += "[";
        all += one;
        all += "]";
    }
    out = all;
    return 0;
}

Cy_Object* Cy_PointColorList::GetPropertyParent() const
{
    return CyStylePropertyParent(m_owner);
}

int32_t Cy_PointColorList::SubPropertyRedraw(int kind)
{
    CyStyleSubPropertyRedraw(m_owner, kind);
    return 0;
}

// --- Cy_Gradations -----------------------------------------------------------------

Cy_Gradations::Cy_Gradations(Cy_Object* owner)
    : m_style(new Cy_Enum),
      m_start(new Cy_PointColor),
      m_end(new Cy_PointColor),
      m_pegs(new Cy_PointColorList),
      m_owner(owner)
{
    if (m_style)
        m_style->Init(&g_Enum_GradationsStyle, Cy_XString("none"));
    if (m_start) {
        m_start->Init(Cy_Variant(int32_t(0)), Cy_Variant(int32_t(0)), kOpaqueWhite);
        // The part gets the owner of the gradation, not the gradation itself, so a redraw request
        // from the part goes to that owner directly.
        m_start->SetOwner(owner);
    }
    if (m_end) {
        m_end->Init(Cy_Variant(int32_t(100)), Cy_Variant(int32_t(100)), kOpaqueWhite);
        m_end->SetOwner(owner);
    }
    if (m_pegs) {
        m_pegs->Init();
        m_pegs->SetOwner(owner);
    }
    // SetDefault comes after the parts have been initialised, and MakeGradient last, because the
    // gradient has to be built from the values the reset leaves behind.
    SetDefault();
    MakeGradient();
}

Cy_Gradations::~Cy_Gradations() = default;

void Cy_Gradations::OnDestroy()
{
    CyDropStylePart(m_style);
    CyDropStylePart(m_start);
    CyDropStylePart(m_end);
    CyDropStylePart(m_pegs);
    CyNoteStyleValueChange();
}

void Cy_Gradations::Init()
{
    SetDefault();
}

void Cy_Gradations::Init(const Cy_XString& text)
{
    Load(text);
}

// Resets the parts but does not touch m_gradient. A caller that needs the gradient in step calls
// MakeGradient afterwards, as Load and the constructor do.
void Cy_Gradations::SetDefault()
{
    Cy_PropertyValue_Interface* parts[] = {m_style, m_start, m_end, m_pegs};
    for (Cy_PropertyValue_Interface* part : parts)
        if (part)
            part->SetDefault();
    CyNoteStyleValueChange();
}

// The parts are the ones the constructor made (CyStylePartAtDefault).
int Cy_Gradations::ChkDefault() const
{
    return CyStylePartAtDefault<Cy_Enum>(m_style) && CyStylePartAtDefault<Cy_PointColor>(m_start) &&
                   CyStylePartAtDefault<Cy_PointColor>(m_end) && CyStylePartAtDefault<Cy_PointColorList>(m_pegs)
               ? 1
               : 0;
}

// Each way out rebuilds the gradient, the failing one too, because the parts have been reset by
// then and the old gradient would no longer match them.
int32_t Cy_Gradations::Load(const Cy_XString& text, const Cy_XString& separator)
{
    const Cy_StyleValueWrite noted;
    if (text.IsEmpty()) {
        SetDefault();
        MakeGradient();
        return 0;
    }
    SetDefault();
    Cy_XStrArray parts;
    const int count = CyStyleSplit(text, separator, true, true, parts);
    // Tested before the count, since "none" is complete with one piece while the other styles need
    // five.
    if (count >= 1 && parts.GetAt(0).CompareNoCase("none") == 0) {
        if (m_style)
            m_style->SetEnum(Cy_XString("none"));
        MakeGradient();
        return 0;
    }
    if (count < 5 || !m_style || !m_start || !m_end || !m_pegs) {
        MakeGradient();
        return -1;
    }
    m_style->Load(parts.GetAt(0));
    // Point and colour are separate pieces here, so they are loaded straight into the parts of
    // m_start; Cy_PointColor::Load would expect both in one text.
    if (Cy_Scalar2* point = m_start->GetValuePoint())
        point->Load(parts.GetAt(1), Cy_XString(","));
    if (Cy_Color* color = m_start->GetColor())
        color->Load(parts.GetAt(2));
    if (Cy_Scalar2* point = m_end->GetValuePoint())
        point->Load(parts.GetAt(3), Cy_XString(","));
    if (Cy_Color* color = m_end->GetColor())
        color->Load(parts.GetAt(4));
    // With a space as separator, a stop such as "[50 red]" contains the separator itself. The
    // stops are therefore not taken from the pieces but read again from the raw text, starting at
    // the first bracket that opens a piece.
    const int stops = count > 5 ? StopsStart(text, separator) : -1;
    if (stops >= 0)
        m_pegs->Load1(text.Mid(stops), Cy_XString(" "));
    MakeGradient();
    return 0;
}

int32_t Cy_Gradations::Save(Cy_XString& out, const Cy_XString& separator) const
{
    out = "";
    if (ChkDefault())
        return 0;
    // Load assigns pieces by position, so a part that prints nothing needs a substitute; an empty
    // one would move the pieces after it one place forward. The point fallbacks contain a space
    // because each fills two of the five places.
    auto textOr = [](const Cy_Object* part, const char* fallback) {
        Cy_XString text = CyStylePartText(part);
        return text.IsEmpty() ? Cy_XString(fallback) : text;
    };
    Cy_XString text = textOr(m_style, "linear");
    text += separator;
    text += textOr(m_start, "0,0 white");
    text += separator;
    text += textOr(m_end, "100,100 black");
    text += separator;
    if (m_pegs) {
        Cy_XString pegs;
        m_pegs->Save1(pegs, Cy_XString(" "));
        text += pegs;
    }
    // Without stops the text ends in a separator; trimming removes it when it is a blank.
    text.Trim();
    out = text;
    return 0;
}

// The gradient is a memo of the parts, not a content of its own: both
// builders leave the style value era where it stands (the paint places the
// gradient in every rectangle it fills).
void Cy_Gradations::MakeGradient()
{
    m_gradient.SetMode(CY_GM_DEFAULT);
    m_gradient.SetType(_Cy_GradientType(m_style ? m_style->GetCurValue() : -1));
    const Cy_Scalar2* start = m_start ? m_start->GetValuePoint() : nullptr;
    const Cy_Scalar2* end = m_end ? m_end->GetValuePoint() : nullptr;
    // End points are stored as whole percentages, so 12.5 becomes 12. The peg positions below keep
    // their fraction.
    if (start)
        m_gradient.SetStartPoint(Cy_Point(PointNumber(start->GetFirst()), PointNumber(start->GetSecond())));
    if (end)
        m_gradient.SetEndPoint(Cy_Point(PointNumber(end->GetFirst()), PointNumber(end->GetSecond())));
    if (m_start)
        m_gradient.SetStartColor(m_start->GetValueColor());
    if (m_end)
        m_gradient.SetEndColor(m_end->GetValueColor());
    if (!m_pegs)
        return;
    // The gradient keeps its pegs between calls, so without this each rebuild would add the same
    // stops again.
    m_gradient.DeleteAllPeg();
    for (int i = 0; i < m_pegs->GetCount(); ++i) {
        const Cy_PointColor* item = m_pegs->GetAt(i);
        const Cy_Scalar2* point = item ? item->GetValuePoint() : nullptr;
        if (!point)
            continue;
        // Only the first coordinate of a stop counts. It is turned from a percentage into a
        // fraction of the way: 50 becomes 0.5 and 12.5 becomes 0.125. A missing number is read as
        // 0.
        const Cy_Variant& first = point->GetFirst();
        const double position = first.IsEmptyOrNull() ? 0.0 : first.ToDouble();
        m_gradient.AddPeg(CySaturateFloat(position / 100.0), item->GetValueColor());
    }
}

// Computes from the parts, not from the points already in the gradient, so it can be called again
// for another rectangle without the results adding up. Pegs are fractions between the two points
// and need no placing. Afterwards the gradient holds coordinates until MakeGradient() puts the
// percentages back.
void Cy_Gradations::MakeGradient(const Cy_Rect& r)
{
    const Cy_Scalar2* start = m_start ? m_start->GetValuePoint() : nullptr;
    const Cy_Scalar2* end = m_end ? m_end->GetValuePoint() : nullptr;
    const float startX = start ? float(PointNumber(start->GetFirst())) : 0.0f;
    const float startY = start ? float(PointNumber(start->GetSecond())) : 0.0f;
    const float endX = end ? float(PointNumber(end->GetFirst())) : 0.0f;
    const float endY = end ? float(PointNumber(end->GetSecond())) : 0.0f;
    // Extents in doubles: a rectangle may span more than the 32-bit range.
    const double w = double(r.right) - double(r.left);
    const double h = double(r.bottom) - double(r.top);
    m_gradient.SetStartPoint(Cy_Point(PlaceInAxis(startX, r.left, w), PlaceInAxis(startY, r.top, h)));
    m_gradient.SetEndPoint(Cy_Point(PlaceInAxis(endX, r.left, w), PlaceInAxis(endY, r.top, h)));
}

// Reads the built gradient and not the parts, so a changed part counts only after MakeGradient().
Cy_Colorref Cy_Gradations::GetValueMiddleColor() const
{
    return m_gradient.GetType() == CY_GT_LINEAR ? m_gradient.GetMidColor() : m_gradient.GetStartColor();
}

Cy_Object* Cy_Gradations::GetPropertyParent() const
{
    return CyStylePropertyParent(m_owner);
}

int32_t Cy_Gradations::SubPropertyRedraw(int kind)
{
    CyStyleSubPropertyRedraw(m_owner, kind);
    return 0;
}

// A text the part rejects may still have changed it: the note comes on
// every way out.
int32_t Cy_Gradations::SetPart(Cy_PropertyValue_Interface* part, const Cy_Variant& value)
{
    const Cy_StyleValueWrite noted;
    if (!part || part->Load(CyStyleVariantText(value)) != 0)
        return CY_STYLE_E_BADVALUE;
    // Rebuilt before the redraw request, so that whatever the owner paints in response finds the
    // new gradient.
    MakeGradient();
    SubPropertyRedraw(1);
    return 0;
}

CY_PUBLISH_CLASS(Style, 18, "Gradations", Cy_Gradations, 0x11, CY_CLASSGROUP_STYLEVALUE)
CY_PUBLISH_CLASS(Style, 25, "PointColor", Cy_PointColor, 0x11, CY_CLASSGROUP_STYLEVALUE)
CY_PUBLISH_CLASS(Style, 26, "PointColorList", Cy_PointColorList, 0x11, CY_CLASSGROUP_STYLEVALUE)
