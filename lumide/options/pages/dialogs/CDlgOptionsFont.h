// The Font and Color page of the options dialog over its page model: the
// display items list, the face, script, style and size combos, the
// colours, effects and indentation of the selected item, and the preview
// drawn in the model's preview font and colours. Every change goes to the
// model at once and the controls are shown from it again.
#pragma once

#include "lumide/options/pages/dialogs/CDlgOptionsPage.h"
#include "lumide/options/pages/model/OptFontPage.h"
#include "lummfc/gdi/CGdiObject.h"

class CDlgOptionsFont : public CDlgOptionsPage {
public:
    explicit CDlgOptionsFont(lumide::optpages::OptFontPage& model);
    void ShowModel() override;
    void TakeControls() override {}
    // The preview's font as made from the model.
    CFont& PreviewFont() { return m_previewFont; }

protected:
    void OnItemChange();
    void OnComboChange(UINT id);
    void OnCheck(UINT id);
    void OnSizeEdit(UINT id);
    void OnSetGeneral();
    void OnSetDefault();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    LUM_DECLARE_MESSAGE_MAP()

private:
    // The selected item's controls, enables and preview from the model.
    void ShowPosition();
    void FillCombo(int id, const std::vector<std::string>& texts, int selected);
    void FillColourCombo(int id, uint32_t current);
    void ShowPreview();

    lumide::optpages::OptFontPage& m_page;
    CFont m_labelFont;
    CFont m_previewFont;
    CBrush m_previewBack;
};
