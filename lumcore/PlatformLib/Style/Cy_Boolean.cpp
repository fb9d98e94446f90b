// The boolean and text values. Each member that changes the held value
// moves the era of the values' contents after the change.
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"

#include "lumcore/PlatformLib/AppServices/Cy_DesignFlag.h"

// Turns style texts into a boolean variant or a plain text and back. The boolean's state is the
// tag of its variant: an empty variant is the default, while null is a set value. Load and the
// Init overloads all end by moving the era, so a new way to change a value has to do the same.
CY_IMPLEMENT_STYLE_VALUE(Cy_Boolean, Cy_PropertyValue_Interface)
CY_IMPLEMENT_STYLE_VALUE(Cy_Text, Cy_PropertyValue_Interface)

// --- Cy_Boolean --------------------------------------------------------------------

Cy_Boolean::Cy_Boolean(Cy_VisualObject*) {}

Cy_Boolean::~Cy_Boolean() = default;

void Cy_Boolean::Init()
{
    SetDefault();
}

void Cy_Boolean::SetDefault()
{
    m_value = Cy_Variant();
    CyNoteStyleValueChange();
}

int32_t Cy_Boolean::Load(const Cy_XString& text, const Cy_XString&)
{
    // An empty text resets the value and is still reported as a failure, unlike in Cy_Text.
    if (text.IsEmpty()) {
        SetDefault();
        return -1;
    }
    // Only "false" and an exact "0" give false; any other word, such as "no" or "00", gives true.
    // "undefined" gives null, so ChkDefault then answers 0.
    if (text.CompareNoCase("true") == 0)
        m_value.SetBoolean(1);
    else if (text.CompareNoCase("false") == 0)
        m_value.SetBoolean(0);
    else if (text.CompareNoCase("undefined") == 0)
        m_value.SetNULL();
    else
        m_value.SetBoolean(text == "0" ? 0 : 1);
    CyNoteStyleValueChange();
    return 0;
}

int32_t Cy_Boolean::Save(Cy_XString& out, const Cy_XString&) const
{
    if (ChkDefault())
        out = IsDesign() ? "" : "undefined";
    else
        m_value.ToString(out);
    return 0;
}

void Cy_Boolean::Init(const Cy_Variant& value)
{
    // Deref stores the value behind a reference, not the reference.
    m_value = value.Deref();
    CyNoteStyleValueChange();
}

void Cy_Boolean::Init(int value)
{
    m_value.SetBoolean(value ? 1 : 0);
    CyNoteStyleValueChange();
}

// --- Cy_Text -----------------------------------------------------------------------

Cy_Text::Cy_Text(Cy_VisualObject*) {}

Cy_Text::~Cy_Text() = default;

void Cy_Text::Init()
{
    SetDefault();
}

void Cy_Text::SetDefault()
{
    m_text = "";
    CyNoteStyleValueChange();
}

int Cy_Text::ChkDefault() const
{
    return m_text.IsEmpty() ? 1 : 0;
}

int32_t Cy_Text::Load(const Cy_XString& text, const Cy_XString&)
{
    if (text.IsEmpty())
        SetDefault();
    else
        m_text = text;
    CyNoteStyleValueChange();
    return 0;
}

int32_t Cy_Text::Save(Cy_XString& out, const Cy_XString&) const
{
    out = m_text;
    return 0;
}

void Cy_Text::Init(const Cy_XString& text)
{
    m_text = text;
    CyNoteStyleValueChange();
}

CY_PUBLISH_CLASS(Style, 8, "Boolean", Cy_Boolean, 0x11, CY_CLASSGROUP_STYLEVALUE)
CY_PUBLISH_CLASS(Style, 37, "Text", Cy_Text, 0x11, CY_CLASSGROUP_STYLEVALUE)
