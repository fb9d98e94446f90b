// CDlgSPEAppearance: the style pane's "Appearance" page (dialog 1745), the
// object's opacity on a slider with its percentage. Only a release of the
// slider with a new position writes, so the keyboard and a load never do.
#pragma once

#include "lumide/controls/edit/QDCaptions.h"
#include "lummfc/controls/CSliderCtrl.h"
#include "lummfc/dialog/CDialog.h"

#include <functional>

class Cy_PropertyValue_Interface;

namespace lumide::style {

class StylePropertyRows;

inline constexpr UINT kAppearancePageId = 1745;
inline constexpr int kOpacityCaptionId = 6010;
inline constexpr int kOpacitySliderId = 1662;
inline constexpr int kOpacityLabelId = 1817;

}  // namespace lumide::style

class CDlgSPEAppearance : public CDialog {
    LUM_DECLARE_DYNAMIC(CDlgSPEAppearance)
public:
    explicit CDlgSPEAppearance(lumide::style::StylePropertyRows& rows);
    ~CDlgSPEAppearance() override;

    // The part's empty state: 100 shown.
    void ResetOpacity();
    // A set opacity value: shown (above 100 as 100, below 0 as 0), not written.
    void LoadOpacity(Cy_PropertyValue_Interface& value);
    void EnableOpacity(bool enable);
    int GetShownValue() const { return m_nValue; }
    // The main frame's accelerator table, offered every key-down first.
    void SetFrameAccelerators(std::function<bool(MSG*)> accelerators) { m_accelerators = std::move(accelerators); }
    BOOL PreTranslateMessage(MSG* pMsg) override;

    CSliderCtrl m_slider;
    CQDStaticCaption m_caption;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnSliderReleased(NMHDR* pNMHDR, LRESULT* pResult);
    void OnSliderCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);

    LUM_DECLARE_MESSAGE_MAP()

private:
    void Show(int value);

    lumide::style::StylePropertyRows& m_rows;
    int m_nValue = 100;
    std::function<bool(MSG*)> m_accelerators;
};
