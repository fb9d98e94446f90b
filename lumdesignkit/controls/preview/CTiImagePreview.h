// The image preview of the IDE's image pane: CTiImagePreview (dialog
// 3031), a child dialog with the frame, the title (the file name) and the
// bottom texts (pixel size, file size, kind) beside the zoom button and
// the zoom slider; inside it CTiImagePreviewCtrl (dialog 3032), which holds
// the view (CTiImageWindow) and scrolls it with the wheel.
//
// The zoom runs from 20 % to 400 % (clamped). The slider's page step is 20
// when paging left at 120 % or less, else 50; its line step 10; a tracked
// thumb between 90 % and 110 % snaps to 100 %. Every change reloads the
// file at the new scale. A narrow dialog hides the zoom button first, then
// the slider; a bottom text that would run into them is not drawn, nor
// are the texts after it.
//
// Neither dialog handles dialog keys: every message they pre-translate
// goes to the owner (else the parent), whose answer they give.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumdesignkit/controls/preview/CTiImageWindow.h"
#include "lumdesignkit/controls/zoom/CTiSliderPaintManager.h"
#include "lumdesignkit/controls/zoom/CTiZoomButton.h"
#include "lumdesignkit/resources/TiDialogs.h"
#include "lumuikit/resize/CXTPResizeDialog.h"

class CTiImagePreviewCtrl : public CXTPResizeDialog {
    LUM_DECLARE_DYNCREATE(CTiImagePreviewCtrl)

public:
    CTiImagePreviewCtrl();

    void ShowPreview(const Cy_XString& path) { m_wndImage.ShowPreview(path); }
    void RedrawPreview() { m_wndImage.RedrawPreview(); }
    void SetScale(double dScale) { m_wndImage.SetScale(dScale); }
    CTiImageWindow& GetView() { return m_wndImage; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    CTiImageWindow m_wndImage;
};

class CTiImagePreview : public CXTPResizeDialog {
    LUM_DECLARE_DYNCREATE(CTiImagePreview)

public:
    CTiImagePreview();

    using CDialog::Create;
    // The dialog as a child of the parent.
    BOOL Create(CWnd* pParent);
    void ShowPreview(const Cy_XString& path) { m_ctrlPreview.ShowPreview(path); }
    void SetScalePercentile(int nPercent);
    int GetScalePercentile() const { return m_nPercent; }
    double GetScale() const { return m_nPercent / 100.0; }

    CTiImagePreviewCtrl& GetPreviewCtrl() { return m_ctrlPreview; }
    CTiZoomButton& GetZoomButton() { return m_btnZoom; }
    CLumcodeeditCommandBarscrollBarCtrl& GetSlider() { return m_sbZoom; }
    // Pixel size, file size, kind and title as shown.
    const CString& GetInfoText(int nIndex) const { return m_strInfo[nIndex]; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    void Paint();
    void ShowControlsForWidth();
    void OnSlider(UINT nCode, int nTrackPos);

    CTiImagePreviewCtrl m_ctrlPreview;
    CTiZoomButton m_btnZoom;
    CLumcodeeditCommandBarscrollBarCtrl m_sbZoom;
    CString m_strInfo[4];
    int m_nPercent = 100;
    int m_nMax = 400;
    int m_nMin = 20;
};
