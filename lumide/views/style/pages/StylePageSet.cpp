// The style pane's page set; see the header.
#include "lumide/views/style/pages/StylePageSet.h"

namespace lumide::style {

void StylePageSet::ResetParts() { m_appearance.ResetOpacity(); }

void StylePageSet::EnablePart(const std::string& key, bool enable)
{
    if (key == "opacity")
        m_appearance.EnableOpacity(enable);
}

void StylePageSet::EnableAllControls(bool enable) { m_appearance.EnableOpacity(enable); }

void StylePageSet::EnablePageWindows(bool enable)
{
    if (m_appearance.GetSafeHwnd())
        m_appearance.EnableWindow(enable ? TRUE : FALSE);
}

void StylePageSet::LoadPart(const std::string& part, Cy_PropertyValue_Interface& value)
{
    if (part == "opacity")
        m_appearance.LoadOpacity(value);
}

CWnd* StylePageSet::CreatePage(int index, CWnd* parent)
{
    if (index == 3 && m_appearance.Create(kAppearancePageId, parent))
        return &m_appearance;
    return nullptr;
}

}  // namespace lumide::style
