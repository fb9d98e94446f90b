// The style pane's pages as one set: they make the page windows of the
// pane's task panel and take the pane's resets, enables and loads. A page
// that is not built yet leaves its group empty.
#pragma once

#include "lumide/views/style/CBarStyleProperty.h"
#include "lumide/views/style/pages/CDlgSPEAppearance.h"

namespace lumide::style {

class StylePageSet : public StylePages {
public:
    explicit StylePageSet(StylePropertyRows& rows) : m_appearance(rows) {}

    void ResetParts() override;
    void EnablePart(const std::string& key, bool enable) override;
    void EnableAllControls(bool enable) override;
    void EnablePageWindows(bool enable) override;
    void LoadPart(const std::string& part, Cy_PropertyValue_Interface& value) override;
    CWnd* CreatePage(int index, CWnd* parent) override;

    CDlgSPEAppearance& Appearance() { return m_appearance; }

private:
    CDlgSPEAppearance m_appearance;
};

}  // namespace lumide::style
