// CTiImageWindow: the image preview's view. It loads one image file
// through the imaging kit (CxImage) at the preview's scale, draws it
// centred on a dark ground when smaller than the view and scrolled when
// larger, and tells its parent the file's texts with WM_IMAGE_INFO_CHANGED
// (2080): lParam a pointer to four strings (pixel size, file size, kind,
// file name) valid during the call, or 0 to clear them.
//
// A path whose extension is not one of the listed formats (compared
// ignoring case) shows the empty ground and clears the texts; a file that
// does not load (damaged, a listed format the kit cannot read, too large)
// shows the ground and keeps the texts. The same path again changes
// nothing; a zoom change (RedrawPreview) reads the file again.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lummfc/window/CWnd.h"

#include <memory>

class CxImage;

#define WM_IMAGE_INFO_CHANGED (WM_USER + 1056)

class CTiImageWindow : public CWnd {
    LUM_DECLARE_DYNAMIC(CTiImageWindow)

public:
    CTiImageWindow();
    ~CTiImageWindow() override;

    void ShowPreview(const Cy_XString& path);
    // Reads the file again at the current scale.
    void RedrawPreview();
    void InitScroll(int nWidth, int nHeight);
    void ResetScroll();
    // A scroll code on one bar (SB_HORZ or SB_VERT).
    void ScrollForm(int nBar, UINT nCode, int nPos);
    void SetScale(double dScale) { m_dScale = dScale; }
    double GetScale() const { return m_dScale; }
    const Cy_XString& GetImagePath() const { return m_strImagePath; }
    int GetHScroll() const { return m_nHScroll; }
    int GetVScroll() const { return m_nVScroll; }
    // Whether a valid image is shown.
    bool HasImage() const;

    // The extension (without its dot) is one of the listed formats.
    static BOOL IsSupportImageFormat(const Cy_XString& ext);
    // Scroll step of a page and of the wheel, in pixels.
    static constexpr int kPageStep = 120;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint();
    CSize ScaledSize() const;
    void SendInfo(const CString* texts);
    // The capture loop of a left press (see the .cpp).
    void TrackPress();

    std::unique_ptr<CxImage> m_pImage;
    Cy_XString m_strImagePath;
    int m_nVScroll = 0;
    int m_nHScroll = 0;
    double m_dScale = 1.0;
};
