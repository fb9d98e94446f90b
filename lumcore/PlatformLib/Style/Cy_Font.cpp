// Font value.
#include "lumcore/PlatformLib/Style/Cy_Font.h"

#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"
#include "lumcore/PlatformLib/Style/Cy_StyleNumber.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"

const Cy_StyleEnumInfo g_Enum_FontStyle{
    {"normal", 0, 0}, {"bold", 1, 0}, {"italic", 2, 0}, {"strikeout", 4, 0}, {"underline", 8, 0}};
const Cy_StyleEnumInfo g_Enum_FontRender{{"mono", 0, 0}, {"antialias", 16, 0}};

CY_IMPLEMENT_STYLE_VALUE(Cy_Font, Cy_PropertyValue_Interface)

namespace {

constexpr std::span<const _MAP_OBJMETHOD_INFO> kNoMethods{};

const Cy_XString kBlank(" ");
const Cy_XString kComma(",");

bool IsSizeChar(char c)
{
    return (c >= '0' && c <= '9') || c == '+' || c == '-';
}

bool StartsAsSize(const Cy_XString& part)
{
    return !part.IsEmpty() && IsSizeChar(part.GetString()[0]);
}

}  // namespace

template <>
struct Cy_ScriptTable<Cy_Font> {
    static const _MAP_OBJPROP_INFO properties[3];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Font>::properties[3] = {
    CyStylePropRow<CyReadMember<&Cy_Font::m_face>, CyWrite<&Cy_Font::SetPart, &Cy_Font::m_face>>(
        "face", 0x7f, nullptr, "", "FontFace Property"),
    CyStylePropRow<CyReadMember<&Cy_Font::m_size>, CyWrite<&Cy_Font::SetPart, &Cy_Font::m_size>>("size", 0, nullptr, "",
                                                                                                 "FontSize Property"),
    CyStylePropRow<CyReadMember<&Cy_Font::m_type>, CyWrite<&Cy_Font::SetPart, &Cy_Font::m_type>>("type", 1, nullptr, "",
                                                                                                 "FontType Property"),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_Font, Cy_PropertyValue_Interface, Cy_ScriptTable<Cy_Font>::properties, kNoMethods)

Cy_Font::Cy_Font(Cy_Object* owner)
    : m_face(new Cy_Text), m_size(new Cy_Scalar), m_type(new Cy_Text), m_owner(owner)
{
}

Cy_Font::~Cy_Font() = default;

void Cy_Font::OnDestroy()
{
    CyDropStylePart(m_face);
    CyDropStylePart(m_size);
    CyDropStylePart(m_type);
    CyNoteStyleValueChange();
}

void Cy_Font::Init()
{
    SetDefault();
}

void Cy_Font::Init(const Cy_XString& text)
{
    Load(text, kBlank);
}

void Cy_Font::SetDefault()
{
    if (m_face)
        m_face->SetDefault();
    if (m_size)
        m_size->SetDefault();
    if (m_type)
        m_type->SetDefault();
    m_styleBits = 0;
    m_renderBits = 0;
    CyNoteStyleValueChange();
}

int Cy_Font::ChkDefault() const
{
    return (!m_face || m_face->ChkDefault()) && (!m_size || m_size->ChkDefault()) && (!m_type || m_type->ChkDefault())
                   && m_styleBits == 0 && m_renderBits == 0
               ? 1
               : 0;
}

int32_t Cy_Font::Load(const Cy_XString& text, const Cy_XString&)
{
    SetDefault();
    if (text.IsEmpty() || !m_face || !m_size || !m_type) {
        MakeFontInfo();
        return 0;
    }
    Cy_XStrArray parts;
    const int count = CyStyleSplit(text, kBlank, true, true, parts);
    if (count >= 1) {
        const Cy_XString first = parts.GetAt(0);
        if (g_Enum_FontStyle.Find(first) < 0 && g_Enum_FontRender.Find(first) < 0 && !StartsAsSize(first))
            return Load1(text, kComma);
    }
    int index = 0;
    Cy_XString words;
    for (; index < count && !StartsAsSize(parts.GetAt(index)); ++index) {
        if (!words.IsEmpty())
            words += " ";
        words += parts.GetAt(index);
    }
    if (!words.IsEmpty())
        m_type->Load(words, kBlank);
    if (index < count) {
        // Only the leading number counts: "9pt" and "9.5" read as 9.
        const Cy_XString part = parts.GetAt(index);
        int length = 0;
        while (length < part.GetLength() && IsSizeChar(part.GetString()[length]))
            ++length;
        m_size->Load(part.Left(length), kBlank);
        Cy_XString face;
        for (++index; index < count; ++index) {
            if (!face.IsEmpty())
                face += " ";
            face += parts.GetAt(index);
        }
        face.TrimLeft();
        if (!face.IsEmpty())
            m_face->Load(face, kComma);
    }
    MakeFontInfo();
    return 0;
}

int32_t Cy_Font::Load1(const Cy_XString& text, const Cy_XString&)
{
    SetDefault();
    if (!text.IsEmpty() && m_face && m_size && m_type) {
        Cy_XStrArray parts;
        const int count = CyStyleSplit(text, kComma, true, true, parts);
        if (count > 0)
            m_face->Load(parts.GetAt(0), kComma);
        if (count > 1)
            m_size->Load(parts.GetAt(1), kComma);
        if (count > 2)
            m_type->Load(parts.GetAt(2), kBlank);
    }
    MakeFontInfo();
    return 0;
}

int32_t Cy_Font::Save(Cy_XString& out, const Cy_XString&) const
{
    out = "";
    if (ChkDefault())
        return 0;
    Cy_XString text;
    const Cy_XString type = CyStylePartText(m_type);
    if (!type.IsEmpty()) {
        text = type;
        text += " ";
    }
    const Cy_XString size = CyStylePartText(m_size);
    text += size.IsEmpty() ? Cy_XString("9") : size;
    text += " ";
    const Cy_XString face = CyStylePartText(m_face);
    text += face.IsEmpty() ? Cy_XString("arial") : face;
    out = text;
    return 0;
}

// The style and render bits are what ChkDefault and the getters answer,
// not a memo: building them moves the era. Load and Load1 end here on
// every way out.
void Cy_Font::MakeFontInfo()
{
    m_fontInfo.faceName = CyStylePartText(m_face);
    m_fontInfo.size = m_size ? CyStyleNumberInt(m_size->GetValue()) : 0;
    m_styleBits = 0;
    m_renderBits = 0;
    Cy_XStrArray words;
    const int count = CyStyleSplit(CyStylePartText(m_type), kBlank, true, true, words);
    for (int i = 0; i < count; ++i) {
        const Cy_XString word = words.GetAt(i);
        m_styleBits |= uint16_t(g_Enum_FontStyle.ConvToValue(word.GetString(), 0));
        m_renderBits |= uint16_t(g_Enum_FontRender.ConvToValue(word.GetString(), 0));
    }
    m_fontInfo.style = uint32_t(m_renderBits | m_styleBits);
    CyNoteStyleValueChange();
}

Cy_Object* Cy_Font::GetPropertyParent() const
{
    return CyStylePropertyParent(m_owner);
}

int32_t Cy_Font::SubPropertyRedraw(int kind)
{
    CyStyleSubPropertyRedraw(m_owner, kind);
    return 0;
}

// A text the part rejects may still have changed it: the note comes on
// every way out.
int32_t Cy_Font::SetPart(Cy_PropertyValue_Interface* part, const Cy_Variant& value)
{
    const Cy_StyleValueWrite noted;
    if (!part || part->Load(CyStyleVariantText(value)) != 0)
        return CY_STYLE_E_BADVALUE;
    MakeFontInfo();
    SubPropertyRedraw(1);
    return 0;
}

CY_PUBLISH_CLASS(Style, 16, "Font", Cy_Font, 0x11, CY_CLASSGROUP_STYLEVALUE)
