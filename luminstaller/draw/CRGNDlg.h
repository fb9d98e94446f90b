// CRGNDlg: the base of a dialog whose window takes the shape of a region
// kept among the program's resources (type "RGN", the system's RGNDATA
// layout: a 32-byte header, the bounding rectangle, then the rectangles),
// scaled with the dialog's font; and CTransStatic, a static text drawn
// over its parent's picture with no background of its own.
//
// The resources are linked into the program: FindRegionResource gives the
// bytes of a region by its name ("IDR_RGN1", the installer window's).
#pragma once

#include "platform/window/WinGdi.h"
#include "platform/window/WinUser.h"

#include <cairo.h>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

struct Cy_ResourceBytes {
    const uint8_t* data = nullptr;
    size_t size = 0;
};
Cy_ResourceBytes FindRegionResource(const std::string& name);

// A region from RGNDATA bytes with x and y multiplied by the scales; null
// for data too short for its own header and rectangle count, or of another
// type than rectangles.
HRGN RegionFromData(const uint8_t* data, size_t size, float xScale, float yScale);

class CRGNDlg {
public:
    explicit CRGNDlg(std::string regionName) : m_regionName(std::move(regionName)) {}
    virtual ~CRGNDlg();
    CRGNDlg(const CRGNDlg&) = delete;
    CRGNDlg& operator=(const CRGNDlg&) = delete;

    // Shapes the window: the scales from what 100 x 100 dialog units are in
    // pixels at the dialog's font (150 x 163 is scale 1), then the region,
    // kept here and given to the window. A missing region leaves the
    // window as it is. True.
    bool OnInitDialog(HWND hwnd, int pixelsPer100X, int pixelsPer100Y);

    float XScale() const { return m_xScale; }
    float YScale() const { return m_yScale; }
    HRGN Region() const { return m_region; }

private:
    float m_xScale = 1.0f;
    float m_yScale = 1.0f;
    std::string m_regionName;
    HRGN m_region = nullptr;
};

// The static text's painting and its text: the parent's background is drawn
// under it by the painter the parent gives (its picture, in the parent's
// client coordinates), so the text sits on the picture.
class CTransStatic {
public:
    using BackgroundPainter = std::function<void(cairo_t* cairo)>;

    ~CTransStatic();
    bool Create(const RECT& rect, HWND parent, UINT id, BackgroundPainter background, uint32_t textColor);
    HWND Window() const { return m_hwnd; }
    // Sets the text and repaints the parent's area under the control at
    // once, so no part of a longer text stays.
    void SetText(const std::u16string& text);

private:
    static LRESULT WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void Paint();

    HWND m_hwnd = nullptr;
    BackgroundPainter m_background;
    uint32_t m_textColor = 0;
};
