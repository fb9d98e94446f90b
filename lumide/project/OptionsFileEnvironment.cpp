// The options pages' view of the project environment file
// (OptionsFileEnvironment.h).
#include "lumide/project/OptionsFileEnvironment.h"

#include "lumide/options/ConfigXml.h"
#include "lumide/project/CQDOptionsFileItem.h"

namespace {

// Passes the options pages' calls on to one CQDOptionsFileItem, which the object points to but
// does not own. Setters change that item's document, and Save then writes it out. The side names
// follow the order of the six-element arrays, so one index serves both.
constexpr const char* kSides[6] = {"left", "top", "width", "height", "right", "bottom"};

}  // namespace

Cy_XString COptionsFileEnvironment::GetOption(const char* name, const Cy_XString& byDefault)
{
    Cy_XString value;
    // GetFileItemOption returns 0 without a document, and the default then stands in.
    return GetFileItemOption(m_item, Cy_XString(name), &value, byDefault) ? value : byDefault;
}

void COptionsFileEnvironment::SetOption(const char* name, const Cy_XString& value)
{
    SetFileItemOption(m_item, Cy_XString(name), value);
}

Cy_XString COptionsFileEnvironment::MarkedServicesText()
{
    Cy_XString text;
    m_item->GetSpecifiedServicesText(&text);
    return text;
}

void COptionsFileEnvironment::MarkServices(const Cy_XString& text)
{
    m_item->SetSpecifiedServices(text);
}

std::array<int, 6> COptionsFileEnvironment::ReadPositionUnits()
{
    const _ST_POSITIONUNIT& kept = m_item->GetPositionUnits();
    // Starts from the item's flags, so a side without text keeps its flag. With a kept left of 0,
    // "px" turns it into 1, while an absent attribute leaves 0.
    std::array<int, 6> units{kept.left, kept.top, kept.width, kept.height, kept.right, kept.bottom};
    _xmlNode* options = lumide::FindChildNoCase(m_item->GetRoot(), "Options");
    if (!options)
        return units;
    for (size_t i = 0; i < units.size(); ++i) {
        const char* text = lumide::AttrText(options, kSides[i]);
        if (*text)
            units[i] = Cy_XString(text).CompareNoCase("%") == 0 ? 0 : 1;
    }
    return units;
}

void COptionsFileEnvironment::WritePositionUnits(const std::array<int, 6>& units)
{
    // Updates the item's kept flags and the Options attributes together, so a following
    // ReadPositionUnits agrees with both.
    m_item->SetPositionUnits(units[0], units[1], units[2], units[3], units[4], units[5]);
}

int COptionsFileEnvironment::Save()
{
    return m_item->SaveProjectEnvironment();
}
