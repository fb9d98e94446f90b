// The style pane's page set; see the header.
#include "lumide/views/style/pages/StylePageSet.h"

#include "lumuikit/docking/CXTPTaskPanel.h"

namespace lumide::style {

// Hands the pane's calls to four page dialogs that it holds as members, choosing the page by part
// name or index. CreatePage makes one page's window at a time and links its Tab to the next page,
// in the order text, border, background, appearance. The task panel seen there is kept so that
// EnterPage can expand a collapsed group. Part names that match no branch are ignored without an
// error.
void StylePageSet::ResetParts()
{
    m_text.ResetColor();
    m_text.ResetFont();
    m_text.ResetAlign();
    m_border.ResetBorder();
    m_border.ResetBorderType();
    m_border.ResetFocusBorder();
    m_background.ResetColor();
    m_background.ResetBackground();
    m_background.ResetGradation();
    m_appearance.ResetOpacity();
}

// The key "background" switches two parts, the background's colour and its image settings call,
// which go together. There is no key for the focus border here, although LoadPart has one.
void StylePageSet::EnablePart(const std::string& key, bool enable)
{
    if (key == "font")
        m_text.EnableFont(enable);
    else if (key == "color")
        m_text.EnableColor(enable);
    else if (key == "align")
        m_text.EnableAlign(enable);
    else if (key == "border")
        m_border.EnableBorder(enable);
    else if (key == "bordertype")
        m_border.EnableBorderType(enable);
    else if (key == "background") {
        m_background.EnableColor(enable);
        m_background.EnableBackground(enable);
    } else if (key == "gradation")
        m_background.EnableGradation(enable);
    else if (key == "opacity")
        m_appearance.EnableOpacity(enable);
}

void StylePageSet::EnableAllControls(bool enable)
{
    m_text.EnableFont(enable);
    m_text.EnableColor(enable);
    m_text.EnableAlign(enable);
    m_border.EnableBorder(enable);
    m_border.EnableBorderType(enable);
    m_background.EnableColor(enable);
    m_background.EnableBackground(enable);
    m_background.EnableGradation(enable);
    m_appearance.EnableOpacity(enable);
}

// Disables the page windows themselves. A disabled parent keeps input from its children but leaves
// their own enabled flags, so what EnablePart set applies again afterwards. Pages without a window
// are skipped.
void StylePageSet::EnablePageWindows(bool enable)
{
    for (CWnd* page : {static_cast<CWnd*>(&m_text), static_cast<CWnd*>(&m_border), static_cast<CWnd*>(&m_background),
                        static_cast<CWnd*>(&m_appearance)})
        if (page->GetSafeHwnd())
            page->EnableWindow(enable ? TRUE : FALSE);
}

void StylePageSet::LoadPart(const std::string& part, Cy_PropertyValue_Interface& value)
{
    if (part == "color")
        m_text.LoadColor(value);
    else if (part == "font")
        m_text.LoadFont(value);
    else if (part == "align")
        m_text.LoadAlign(value);
    else if (part == "border")
        m_border.LoadBorder(value);
    else if (part == "bordertype")
        m_border.LoadBorderType(value);
    else if (part == "focusborder")
        m_border.LoadFocusBorder(value);
    else if (part == "background")
        m_background.LoadBackground(value);
    else if (part == "gradation")
        m_background.LoadGradation(value);
    else if (part == "opacity")
        m_appearance.LoadOpacity(value);
}

// The returned page belongs to this set, not to the caller; null means that the window could not
// be made or the index is not 0 to 3.
CWnd* StylePageSet::CreatePage(int index, CWnd* parent)
{
    // Another kind of parent leaves the panel found earlier in place.
    if (auto* panel = dynamic_cast<CXTPTaskPanel*>(parent))
        m_pTaskPanel = panel;
    switch (index) {
    case 0:
        if (!m_text.Create(kTextPageId, parent))
            return nullptr;
        // The function runs when Tab is pressed, by which time the border page may or may not have
        // a window; EnterPage checks that.
        m_text.SetTabOut([this] { EnterPage(m_border, kBorderColourEditId, kBorderGroupId); });
        return &m_text;
    case 1:
        if (!m_border.Create(kBorderPageId, parent))
            return nullptr;
        m_border.SetTabOut([this] { EnterPage(m_background, kBackColourEditId, kBackgroundGroupId); });
        return &m_border;
    case 2:
        if (!m_background.Create(kBackgroundPageId, parent))
            return nullptr;
        m_background.SetTabOut([this] { EnterPage(m_appearance, kOpacitySliderId, kAppearanceGroupId); });
        return &m_background;
    case 3:
        // The last page gets no tab-out function, so the chain ends here and does not return to
        // the text page.
        return m_appearance.Create(kAppearancePageId, parent) ? &m_appearance : nullptr;
    default:
        return nullptr;
    }
}

void StylePageSet::SetFrameAccelerators(const std::function<bool(MSG*)>& accelerators)
{
    m_text.SetFrameAccelerators(accelerators);
    m_border.SetFrameAccelerators(accelerators);
    m_background.SetFrameAccelerators(accelerators);
    m_appearance.SetFrameAccelerators(accelerators);
}

// The pages keep the bare pointer, so the picker must outlive them or be replaced first; null
// brings back each page's own. It is looked up at each swatch click, so it can be set before or
// after the windows are made.
void StylePageSet::SetColourPicker(ColourPicker* picker)
{
    m_text.SetColourPicker(picker);
    m_border.SetColourPicker(picker);
    m_background.SetColourPicker(picker);
}

void StylePageSet::EnterPage(CWnd& page, int focusId, UINT groupId)
{
    // The group is expanded before the focus is set, so that the control is on view when it
    // receives it.
    if (m_pTaskPanel != nullptr)
        if (CXTPTaskPanelGroup* group = m_pTaskPanel->FindGroup(groupId); group != nullptr && !group->IsExpanded())
            group->SetExpanded(TRUE);
    if (CWnd* target = page.GetSafeHwnd() ? page.GetDlgItem(focusId) : nullptr)
        target->SetFocus();
}

}  // namespace lumide::style
