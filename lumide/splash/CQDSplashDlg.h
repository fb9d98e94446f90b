// The start-up splash: a borderless picture with per-pixel transparency in
// the middle of the work area (PNG 19908) and, over it, a progress strip
// (PNG 19909 to 19912 for steps 0 to 3). Both are layered windows made from
// the empty popup dialog 4083 that show their decoded picture as it is
// (UpdateLayeredWindow with ULW_ALPHA): transparent pixels are holes.
//
// The start-up drives it through StartSplash, SplashStep and EndSplash.
#pragma once

#include "lumide/resources/IdeResources.h"
#include "lummfc/dialog/CDialog.h"
#include "lummfc/gdi/CBitmap.h"

#include <functional>
#include <memory>

class CQDSplashDlg : public CDialog {
    LUM_DECLARE_DYNAMIC(CQDSplashDlg)
public:
    // The picture from a file, or from resource id of a type (PNG, BITMAP)
    // in module (null: the framework's resource search).
    CQDSplashDlg(UINT nIDTemplate, const CString& imagePath, CWnd* pParent = nullptr);
    CQDSplashDlg(UINT nIDTemplate, UINT imageId, LPCWSTR imageType, HINSTANCE module, CWnd* pParent = nullptr);
    ~CQDSplashDlg() override;

    // The decoded picture with premultiplied alpha, or null when the bytes
    // are missing or do not decode.
    static std::unique_ptr<CBitmap> LoadResourceImage(UINT id, LPCWSTR type, HINSTANCE module);
    static std::unique_ptr<CBitmap> LoadFileImage(const CString& path);

    CSize GetImageSize() const;
    bool HasImage() const { return m_image != nullptr; }

protected:
    BOOL OnInitDialog() override;
    // Enter and Escape leave the splash alone.
    void OnOK() override {}
    void OnCancel() override {}
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnPaint();
    LUM_DECLARE_MESSAGE_MAP()

    // Shows the picture as the window's whole face at its place.
    bool DrawSplash();
    void SetImage(std::unique_ptr<CBitmap> image) { m_image = std::move(image); }

private:
    std::unique_ptr<CBitmap> m_image;
    BLENDFUNCTION m_blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
};

class CQDSplashTextDlg : public CQDSplashDlg {
    LUM_DECLARE_DYNAMIC(CQDSplashTextDlg)
public:
    using CQDSplashDlg::CQDSplashDlg;

    // Step 0 to 3 shows PNG 19909 + step; any other step changes nothing.
    // True when the picture changed.
    bool SetProgress(int step);
    void SetPosition(CPoint screen) { m_position = screen; }
    CPoint GetPosition() const { return m_position; }

protected:
    BOOL OnInitDialog() override;

private:
    CPoint m_position{0, 0};
};

class CQDSplashImageDlg : public CQDSplashDlg {
    LUM_DECLARE_DYNAMIC(CQDSplashImageDlg)
public:
    CQDSplashImageDlg(UINT nIDTemplate, UINT imageId, LPCWSTR imageType, HINSTANCE module, bool showText,
                      CWnd* pParent = nullptr);
    ~CQDSplashImageDlg() override;

    CQDSplashTextDlg& GetTextDlg() { return m_text; }
    bool ShowsText() const { return m_showText; }

protected:
    BOOL OnInitDialog() override;

private:
    CQDSplashTextDlg m_text;
    bool m_showText;
};

namespace lumide {

inline constexpr UINT kIdSplashPicture = 19908;
inline constexpr UINT kIdSplashProgressFirst = 19909;

// Shows the splash (once; a second call while one shows does nothing).
void StartSplash();
// With a splash showing: its strip at step n, repainted, then a pause of
// 100 ms through sleep (a real sleep when empty). Without one: nothing.
void SplashStep(int n, const std::function<void(int ms)>& sleep = {});
// Hides and destroys the splash; nothing without one.
void EndSplash();
// The splash showing, or null.
CQDSplashImageDlg* GetSplash();

}  // namespace lumide
