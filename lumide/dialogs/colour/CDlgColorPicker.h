// CDlgColorPicker: the colour dialog (328): the picker control over its
// placeholder, hue, saturation and luminance, red, green, blue and alpha
// edits, and swatches of the new and the current colour. OK returns the
// four components typed, refused with the range message while one is
// above 255; Cancel leaves the caller's colour.
#pragma once

#include "lumide/controls/colour/CQdColorPickerCtrl.h"
#include "lumide/dialogs/colour/model/ColorPicker.h"

#include "lummfc/dialog/CDialog.h"
#include "lummfc/gdi/CGdiObject.h"

class CDlgColorPicker : public CDialog {
public:
    static constexpr int kPickerId = 9001;

    CDlgColorPicker(uint32_t colour, CWnd* pParent = nullptr);

    const lumide::dialogs::ColorComponents& GetNewColor() const { return m_model.result; }
    BOOL OnInitDialog() override;

protected:
    void OnOK() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The new colour's components and its hue, saturation and luminance
    // in the edits.
    void ShowColour(uint32_t colour);
    void ShowHsl(const lumide::dialogs::ColorHsl& hsl);
    void OnHslLeft();
    void OnComponentsLeft();
    void OnEditChange(int id);
    // A swatch shows the colour in its frame (through its static colour).
    void PaintSwatch(int id, uint32_t colour);
    // 16564, title "Error", stop icon.
    void ShowRangeMessage();
    std::string Text(int id) const;
    void SetNumber(int id, int value);

    lumide::dialogs::ColorPicker m_model;
    lumide::dialogs::ColorComponents m_shown;
    uint32_t m_newColour = 0xFFFFFFFFu;
    CQdColorPickerCtrl m_picker;
    CBrush m_newBrush;
    CBrush m_currentBrush;
};
