// The style pane's pages as one set: they make the page windows of the
// pane's task panel and take the pane's resets, enables and loads, and
// lead Tab from one page's last control to the next page's colour edit.
#pragma once

#include "lumide/views/style/CBarStyleProperty.h"
#include "lumide/views/style/pages/CDlgSPEAppearance.h"
#include "lumide/views/style/pages/CDlgSPEBackground.h"
#include "lumide/views/style/pages/CDlgSPEBorder.h"
#include "lumide/views/style/pages/CDlgSPEText.h"

class CXTPTaskPanel;

namespace lumide::style {

class StylePageSet : public StylePages {
public:
    explicit StylePageSet(StylePropertyRows& rows) : m_text(rows), m_border(rows), m_background(rows), m_appearance(rows) {}

    void ResetParts() override;
    void EnablePart(const std::string& key, bool enable) override;
    void EnableAllControls(bool enable) override;
    void EnablePageWindows(bool enable) override;
    void LoadPart(const std::string& part, Cy_PropertyValue_Interface& value) override;
    CWnd* CreatePage(int index, CWnd* parent) override;

    // The swatches' picker on every page (not owned).
    void SetColourPicker(ColourPicker* picker);
    // The main frame's accelerators, offered keys by each page's rule.
    void SetFrameAccelerators(const std::function<bool(MSG*)>& accelerators);

    CDlgSPEText& Text() { return m_text; }
    CDlgSPEBorder& Border() { return m_border; }
    CDlgSPEBackground& Background() { return m_background; }
    CDlgSPEAppearance& Appearance() { return m_appearance; }

private:
    // The focus into the page's first colour edit (the appearance page's
    // slider), its group expanded when collapsed.
    void EnterPage(CWnd& page, int focusId, UINT groupId);

    CDlgSPEText m_text;
    CDlgSPEBorder m_border;
    CDlgSPEBackground m_background;
    CDlgSPEAppearance m_appearance;
    CXTPTaskPanel* m_pTaskPanel = nullptr;
};

}  // namespace lumide::style
