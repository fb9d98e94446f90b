// Transformation value.
#include "lumcore/PlatformLib/Style/Cy_Transformation.h"

#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"
#include "lumcore/PlatformLib/Style/Cy_StyleNumber.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"

// The values are bits, 1 for horizontal and 16 for vertical, so 17 is both; MakeTransform takes
// them apart again. Both axes together have one spelling here, which is why FlipKeyword puts the
// words into this order before the part loads them.
const Cy_StyleEnumInfo g_Enum_TransformFlip{
    {"none", 0, 0}, {"vertical", 16, 0}, {"horizontal", 1, 0}, {"vertical,horizontal", 17, 0}};

CY_IMPLEMENT_STYLE_VALUE(Cy_Transformation, Cy_PropertyValue_Interface)

namespace {

using T = Cy_Transformation;

// The value offers scripts properties only; the member map below still takes a list of methods.
constexpr std::span<const _MAP_OBJMETHOD_INFO> kNoMethods{};

const Cy_XString kBlank(" ");
const Cy_XString kComma(",");

// The flip's keyword from the words after "flip": each of them names an
// axis ("vertical", "horizontal", "none"; any case, blanks or commas
// between), so "VERTICAL Horizontal" and "horizontal,vertical" both flip
// both ways. A word that names none is handed on as it is, for the flip
// to refuse.
Cy_XString FlipKeyword(const Cy_XStrArray& words, int count)
{
    // Starts at word 1 because word 0 is "flip" itself. The words were split at blanks already, so
    // only commas are left to split here. "none" adds no bit and clears none: "none vertical" is
    // still vertical.
    int bits = 0;
    for (int i = 1; i < count; ++i) {
        Cy_XStrArray names;
        const int named = CyStyleSplit(words.GetAt(i), kComma, true, true, names);
        for (int j = 0; j < named; ++j) {
            const Cy_XString& name = names.GetAt(j);
            if (name.CompareNoCase("vertical") == 0)
                bits |= 16;
            else if (name.CompareNoCase("horizontal") == 0)
                bits |= 1;
            else if (name.CompareNoCase("none") != 0)
                return words.GetAt(i);
        }
    }
    // The bits no longer know the order of the words: "horizontal,vertical" gives 1 | 16 = 17 and
    // so the table's "vertical,horizontal". No axis at all gives "none".
    return bits == 17 ? Cy_XString("vertical,horizontal")
                      : Cy_XString(bits == 16 ? "vertical" : bits == 1 ? "horizontal" : "none");
}

// A component of a pair as the transform takes it: a real in single
// precision, 0 when empty.
double PairReal(const Cy_Variant& value)
{
    return CySaturateFloat(CyStyleNumberReal(value));
}

// The skew's components go through here: they are taken as whole numbers, where the other pairs
// are taken as reals.
int32_t PairInt(const Cy_Variant& value)
{
    return CyStyleNumberInt(value);
}

// The read side of the pair rows below; a part that is gone reads as an empty text.
Cy_XString PairText(const Cy_Scalar2* pair)
{
    Cy_XString out;
    if (pair)
        pair->Save(out, kComma);
    return out;
}

// Writes one group in the form Load takes apart, such as "[rotate 45]". Load splits a group at
// blanks and, except for the flip, reads only the first word after the name, so the argument must
// hold no blank.
void AppendGroup(Cy_XString& out, const char* word, const Cy_XString& argument)
{
    out += "[";
    out += word;
    out += " ";
    out += argument;
    out += "]";
}

}  // namespace

// A part read as its text (a pair) or as itself, and loaded from a text.

template <>
struct Cy_ScriptTable<Cy_Transformation> {
    using T = Cy_Transformation;
    // The last argument of the write, true, reaches SetTextPart as its pair flag, so the text is
    // split at the comma into two components.
    template <auto Part>
    static constexpr _MAP_OBJPROP_INFO PairRow(const char* name, int32_t typeCode, const char* helpText)
    {
        return CyStylePropRow<CyRead<&PairText, Part>, CyWrite<&T::SetTextPart, Part, CyValue, true>>(
            name, typeCode, nullptr, "", helpText);
    }
    // For the parts that are no pairs: a read hands out the part itself, and the write passes
    // false, so the part loads the text whole. The table is the keyword view of the flip, null for
    // the rotation.
    template <auto Part>
    static constexpr _MAP_OBJPROP_INFO PartRow(const char* name, int32_t typeCode, const void* table,
                                               const char* helpText)
    {
        return CyStylePropRow<CyReadMember<Part>, CyWrite<&T::SetTextPart, Part, CyValue, false>>(name, typeCode, table,
                                                                                                  "", helpText);
    }
    static const _MAP_OBJPROP_INFO properties[13];
};

// Six rows for the parts, then seven for single numbers inside them. The number rows store nothing
// of their own: setting scaleX rewrites the scale part, and a later read of scale shows it.
constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Transformation>::properties[13] = {
    PairRow<&T::m_origin>("origin", 41, "origin Property"),
    PartRow<&T::m_rotate>("rotate", 0, nullptr, "rotate Property"),
    PairRow<&T::m_scale>("scale", 42, "scale Property"),
    PairRow<&T::m_translate>("translate", 41, "translate Property"),
    PairRow<&T::m_skew>("skew", 41, "skew Property"),
    PartRow<&T::m_flip>("flip", 21, &g_Enum_TransformFlip, "flip Property"),
    CyStyleWithFlags(CyStylePropRow<&T::get_rotateAngle, &T::set_rotateAngle>("rotateAngle", 0, nullptr, "0",
                                                                              "rotateAngle Property"),
                     32),
    CyStyleWithFlags(
        CyStylePropRow<&T::get_translateX, &T::set_translateX>("translateX", 0, nullptr, "0", "translateX Property"),
        32),
    CyStyleWithFlags(
        CyStylePropRow<&T::get_translateY, &T::set_translateY>("translateY", 0, nullptr, "0", "translateY Property"),
        32),
    CyStyleWithFlags(CyStylePropRow<&T::get_scaleX, &T::set_scaleX>("scaleX", 0, nullptr, "1.0", "scaleX Property"),
                     32),
    CyStyleWithFlags(CyStylePropRow<&T::get_scaleY, &T::set_scaleY>("scaleY", 0, nullptr, "1.0", "scaleY Property"),
                     32),
    CyStyleWithFlags(CyStylePropRow<&T::get_skewX, &T::set_skewX>("skewX", 0, nullptr, "0", "skewX Property"), 32),
    CyStyleWithFlags(CyStylePropRow<&T::get_skewY, &T::set_skewY>("skewY", 0, nullptr, "0", "skewY Property"), 32),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_Transformation, Cy_PropertyValue_Interface, Cy_ScriptTable<Cy_Transformation>::properties,
                         kNoMethods)

Cy_Transformation::Cy_Transformation(Cy_Object* owner)
    : m_origin(new Cy_Scalar2),
      m_rotate(new Cy_Scalar),
      m_scale(new Cy_Scalar2),
      m_skew(new Cy_Scalar2),
      m_flip(new Cy_Enum(nullptr, &g_Enum_TransformFlip)),
      m_translate(new Cy_Scalar2),
      m_owner(owner)
{
}

Cy_Transformation::~Cy_Transformation() = default;

void Cy_Transformation::OnDestroy()
{
    CyDropStylePart(m_origin);
    CyDropStylePart(m_rotate);
    CyDropStylePart(m_scale);
    CyDropStylePart(m_skew);
    CyDropStylePart(m_flip);
    CyDropStylePart(m_translate);
    // Comes after the drops, so that whoever checks a remembered answer because the era moved
    // finds the parts as they are now.
    CyNoteStyleValueChange();
}

// Once the parts are released, Load and the setters refuse with an error, the number getters
// answer 0 and MakeTransform leaves a reset transform.
void Cy_Transformation::ClearObject()
{
    m_origin.Release();
    m_rotate.Release();
    m_scale.Release();
    m_skew.Release();
    m_flip.Release();
    m_translate.Release();
    SetClassObjectBase(nullptr);
    CyNoteStyleValueChange();
}

void Cy_Transformation::Init()
{
    SetDefault();
}

// The blank parts the origin from the groups after it. The result of Load is dropped, so a caller
// that must know of a refused text calls Load itself.
void Cy_Transformation::Init(const Cy_XString& text)
{
    Load(text, kBlank);
}

void Cy_Transformation::GetDilimiterStr(const Cy_XString&, Cy_XString& out) const
{
    out = kComma;
}

// Resets the parts only; m_transform stands until the next MakeTransform, which is why Load still
// calls Rebuild after this. Released parts are skipped.
void Cy_Transformation::SetDefault()
{
    Cy_PropertyValue_Interface* parts[] = {m_origin, m_rotate, m_scale, m_skew, m_translate, m_flip};
    for (Cy_PropertyValue_Interface* part : parts)
        if (part)
            part->SetDefault();
    CyNoteStyleValueChange();
}

// The parts are the ones the constructor made (CyStylePartAtDefault).
int Cy_Transformation::ChkDefault() const
{
    return CyStylePartAtDefault<Cy_Scalar2>(m_origin) && CyStylePartAtDefault<Cy_Scalar>(m_rotate) &&
                   CyStylePartAtDefault<Cy_Scalar2>(m_scale) && CyStylePartAtDefault<Cy_Scalar2>(m_skew) &&
                   CyStylePartAtDefault<Cy_Scalar2>(m_translate) && CyStylePartAtDefault<Cy_Enum>(m_flip)
               ? 1
               : 0;
}

// Reads an origin followed by bracketed groups, such as "10,20 [rotate 45][scale 2,3]" with a
// blank as separator: the first token "10,20" goes to the origin, then the split at the brackets
// gives "rotate 45" and "scale 2,3", each loaded into its part. The groups may come in any order.
int32_t Cy_Transformation::Load(const Cy_XString& text, const Cy_XString& separator)
{
    const Cy_StyleValueWrite noted;
    // Checked for all parts before the first change, so a value without its parts is refused
    // untouched.
    if (!m_origin || !m_rotate || !m_scale || !m_skew || !m_flip || !m_translate)
        return -1;
    // Without this a part the text does not name would keep its former value: loading "0,0 [rotate
    // 45]" over a scaled value has to drop the scale.
    SetDefault();
    // An empty text is a valid one: it stands for all defaults, which is also how Save writes
    // them.
    if (text.IsEmpty()) {
        Rebuild();
        return 0;
    }
    Cy_XStrArray tokens;
    if (CyStyleSplit(text, separator, true, true, tokens) == 0)
        return -1;
    // The results of the parts' own loads are not looked at, here and below: a text one part
    // refuses does not stop the groups after it.
    m_origin->Load(tokens.GetAt(0), kComma);

    Cy_XStrArray groups;
    const int count = CyStyleSplit(text, Cy_XString("[]"), true, true, groups);
    // The part before the first "[" is the origin, read above.
    for (int i = 1; i < count; ++i) {
        Cy_XStrArray words;
        const int wordCount = CyStyleSplit(groups.GetAt(i), kBlank, true, true, words);
        // A group with a name and no argument is passed over, and its part stays at the default
        // set above.
        if (wordCount < 2)
            continue;
        const Cy_XString op = words.GetAt(0);
        // Only this word is read for rotate, translate, scale and skew, so a pair is written
        // without a blank after its comma. The flip alone looks at all the words. A group with an
        // unknown name is ignored.
        const Cy_XString argument = words.GetAt(1);
        if (op.CompareNoCase("rotate") == 0)
            m_rotate->Load(argument);
        else if (op.CompareNoCase("translate") == 0)
            m_translate->Load(argument, kComma);
        else if (op.CompareNoCase("scale") == 0)
            m_scale->Load(argument, kComma);
        else if (op.CompareNoCase("skew") == 0)
            m_skew->Load(argument, kComma);
        else if (op.CompareNoCase("flip") == 0)
            m_flip->Load(FlipKeyword(words, wordCount));
    }
    Rebuild();
    return 0;
}

// Writes the text Load reads. The groups come out in a fixed order, rotate, translate, scale,
// skew, flip, whatever order they were loaded in, and a part at its default is left out.
int32_t Cy_Transformation::Save(Cy_XString& out, const Cy_XString& separator) const
{
    out = "";
    if (ChkDefault())
        return 0;
    Cy_XString text;
    // The origin is written even when it is at its default: Load takes the first token for the
    // origin and skips what stands before the first bracket, so the place must be filled.
    m_origin->SaveAll(text, kComma);
    text += separator;
    if (!m_rotate->ChkDefault())
        AppendGroup(text, "rotate", CyStylePartText(m_rotate));
    const struct {
        const char* word;
        const Cy_Scalar2* pair;
    } pairs[] = {{"translate", m_translate}, {"scale", m_scale}, {"skew", m_skew}};
    for (const auto& p : pairs) {
        if (!p.pair->ChkDefault()) {
            Cy_XString argument;
            p.pair->SaveAll(argument, kComma);
            AppendGroup(text, p.word, argument);
        }
    }
    if (!m_flip->ChkDefault())
        AppendGroup(text, "flip", CyStylePartText(m_flip));
    out = text;
    return 0;
}

// The transform is a memo of the parts, built again when a component
// applies its canvas styles: it leaves the style value era where it stands.
void Cy_Transformation::MakeTransform()
{
    // The reset comes first because the parts at their default are skipped below: a rotation taken
    // back to its default would otherwise linger in the transform.
    m_transform.ResetTransform();
    if (!m_origin || !m_rotate || !m_scale || !m_skew || !m_flip || !m_translate)
        return;
    // Set without a test for the default, unlike the parts below.
    m_transform.SetOrigin(PairReal(m_origin->GetFirst()), PairReal(m_origin->GetSecond()));
    if (!m_rotate->ChkDefault())
        m_transform.SetRotate(double(CyStyleNumberInt(m_rotate->GetValue()) % 360));
    if (!m_translate->ChkDefault())
        m_transform.SetTranslate(PairReal(m_translate->GetFirst()), PairReal(m_translate->GetSecond()));
    if (!m_scale->ChkDefault())
        m_transform.SetScale(PairReal(m_scale->GetFirst()), PairReal(m_scale->GetSecond()));
    if (!m_skew->ChkDefault())
        m_transform.SetSkew(PairInt(m_skew->GetFirst()), PairInt(m_skew->GetSecond()));
    if (!m_flip->ChkDefault()) {
        const int v = m_flip->GetCurValue();
        // Horizontal first, then vertical: 16 gives 0 and 1, 17 gives 1 and 1.
        m_transform.SetFlip(v & 1, (v >> 4) & 1);
    }
}

Cy_Object* Cy_Transformation::GetPropertyParent() const
{
    return CyStylePropertyParent(m_owner);
}

int32_t Cy_Transformation::SubPropertyRedraw(int kind)
{
    CyStyleSubPropertyRedraw(m_owner, kind);
    return 0;
}

// The notices move the style value era too, after the change they follow.
void Cy_Transformation::Rebuild()
{
    // Callers change the parts before they call this, so at the first notice the owner meets new
    // parts with the old transform, and at the second both are new.
    SubPropertyRedraw(512);
    MakeTransform();
    SubPropertyRedraw(512);
}

// A text the part rejects may still have changed it, and no Rebuild
// follows: the note comes on every way out.
int32_t Cy_Transformation::SetTextPart(Cy_PropertyValue_Interface* part, const Cy_Variant& value, bool pair)
{
    const Cy_StyleValueWrite noted;
    if (!part)
        return CY_STYLE_E_BADVALUE;
    const Cy_XString text = CyStyleVariantText(value);
    // Only a pair is given the comma to split at. A refused text returns before Rebuild, so the
    // transform is not built from it here.
    if ((pair ? part->Load(text, kComma) : part->Load(text)) != 0)
        return CY_STYLE_E_BADVALUE;
    Rebuild();
    return 0;
}

// The pair is set as a whole, so the component not given is read back and written again: with a
// translate of 5,7, setting translateX to 9 stores 9,7. An empty other component becomes 0 by
// this.
int32_t Cy_Transformation::SetRealPair(Cy_Scalar2* pair, const Cy_Variant& value, bool second)
{
    if (!pair)
        return CY_STYLE_E_BADVALUE;
    const double given = value.ToDouble();
    const double x = second ? PairReal(pair->GetFirst()) : given;
    const double y = second ? given : PairReal(pair->GetSecond());
    pair->Init(Cy_Variant(x), Cy_Variant(y));
    Rebuild();
    return 0;
}

int32_t Cy_Transformation::get_rotateAngle(Cy_Variant& out) const
{
    out.Set(int32_t(m_rotate ? CyStyleNumberInt(m_rotate->GetValue()) : 0));
    return 0;
}

// The angle is stored as a whole number and is not brought below a full turn here; MakeTransform
// does that.
int32_t Cy_Transformation::set_rotateAngle(const Cy_Variant& value)
{
    if (!m_rotate)
        return CY_STYLE_E_BADVALUE;
    // The unit written with the angle stays.
    m_rotate->Init(Cy_Variant(int32_t(CyStyleNumberInt(value))), m_rotate->GetUnit());
    Rebuild();
    return 0;
}

// The translate and scale getters answer a whole number held within the int32 range. The part
// itself may hold a fraction, since SetRealPair stores reals.
int32_t Cy_Transformation::get_translateX(Cy_Variant& out) const
{
    out.Set(int32_t(m_translate ? CySaturateInt32(PairReal(m_translate->GetFirst())) : 0));
    return 0;
}

int32_t Cy_Transformation::set_translateX(const Cy_Variant& value)
{
    return SetRealPair(m_translate, value, false);
}

int32_t Cy_Transformation::get_translateY(Cy_Variant& out) const
{
    out.Set(int32_t(m_translate ? CySaturateInt32(PairReal(m_translate->GetSecond())) : 0));
    return 0;
}

int32_t Cy_Transformation::set_translateY(const Cy_Variant& value)
{
    return SetRealPair(m_translate, value, true);
}

int32_t Cy_Transformation::get_scaleX(Cy_Variant& out) const
{
    out.Set(int32_t(m_scale ? CySaturateInt32(PairReal(m_scale->GetFirst())) : 0));
    return 0;
}

int32_t Cy_Transformation::set_scaleX(const Cy_Variant& value)
{
    return SetRealPair(m_scale, value, false);
}

int32_t Cy_Transformation::get_scaleY(Cy_Variant& out) const
{
    out.Set(int32_t(m_scale ? CySaturateInt32(PairReal(m_scale->GetSecond())) : 0));
    return 0;
}

int32_t Cy_Transformation::set_scaleY(const Cy_Variant& value)
{
    return SetRealPair(m_scale, value, true);
}

int32_t Cy_Transformation::get_skewX(Cy_Variant& out) const
{
    out.Set(int32_t(m_skew ? PairInt(m_skew->GetFirst()) : 0));
    return 0;
}

// Does not go through SetRealPair, because a skew is written in whole numbers. The other component
// is rewritten too and becomes whole with it, or 0 if it was empty.
int32_t Cy_Transformation::set_skewX(const Cy_Variant& value)
{
    if (!m_skew)
        return CY_STYLE_E_BADVALUE;
    m_skew->Init(Cy_Variant(int32_t(CyStyleNumberInt(value))), Cy_Variant(int32_t(PairInt(m_skew->GetSecond()))));
    Rebuild();
    return 0;
}

int32_t Cy_Transformation::get_skewY(Cy_Variant& out) const
{
    out.Set(int32_t(m_skew ? PairInt(m_skew->GetSecond()) : 0));
    return 0;
}

// The mirror of set_skewX: the first component is read back as a whole number and kept in its
// place.
int32_t Cy_Transformation::set_skewY(const Cy_Variant& value)
{
    if (!m_skew)
        return CY_STYLE_E_BADVALUE;
    m_skew->Init(Cy_Variant(int32_t(PairInt(m_skew->GetFirst()))), Cy_Variant(int32_t(CyStyleNumberInt(value))));
    Rebuild();
    return 0;
}

CY_PUBLISH_CLASS(Style, 38, "Transformation", Cy_Transformation, 0, CY_CLASSGROUP_STYLEVALUE)
