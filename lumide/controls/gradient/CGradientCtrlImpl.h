// CGradientCtrlImpl: the gradient editor's renderer. It reads the owning
// control (client size, gradient, selection, orientation, across width,
// side flags, tip format) into a GradientGeometry for each question, draws
// through GradientPaint, keeps the hover tips (one tool per marker,
// registered anew after every paint) and the drag tip, a tracking tip that
// follows a dragged peg until the button is released.
#pragma once

#include "lumide/controls/gradient/GradientGeometry.h"
#include "lummfc/controls/CToolTipCtrl.h"
#include "lumstrings/strings/CString.h"

#include <string>

class CDC;
class CGradientCtrl;
class CRgn;

class CGradientCtrlImpl {
public:
    explicit CGradientCtrlImpl(CGradientCtrl* owner);
    virtual ~CGradientCtrlImpl();
    CGradientCtrlImpl(const CGradientCtrlImpl&) = delete;
    CGradientCtrlImpl& operator=(const CGradientCtrlImpl&) = delete;

    // The owner as it is now.
    lumide::gradient::GradientGeometry Geometry() const;
    bool IsVertical() const { return Geometry().IsVertical(); }
    int AcrossWidth() const { return Geometry().AcrossWidth(); }
    int PositionToPixel(float position) const { return Geometry().PositionToPixel(position); }
    float PixelToPosition(int pixel) const { return Geometry().PixelToPosition(pixel); }
    int MarkerRow(int index) const { return Geometry().MarkerRow(index); }
    void PegRect(int index, int side, RECT* rect) const;
    void MarkersRegion(CRgn& region) const;

    void Paint(CDC& dc);
    BOOL EraseBackground(CDC& dc) const;
    void DrawPegMarkers(CDC& dc) const;
    void DrawEndSquares(CDC& dc) const;
    void DrawStrip(CDC& dc) const;
    void DrawSelectionMark(CDC& dc, int index) const;

    void SyncHoverTips();
    // The hover-tip control (no window before the first synchronisation).
    CToolTipCtrl& HoverTips() { return m_hoverTips; }

    void ShowDragTip(POINT screen, const CString& text);
    void UpdateDragTip(const CString& text);
    void HideDragTip();
    HWND DragTip() const { return m_trackTip; }

    int m_sideA = 0;
    int m_sideB = 1;
    CPeg m_nullPeg;

private:
    void SetTrackText(const CString& text);

    HWND m_trackTip = nullptr;
    TOOLINFOW m_trackInfo{};
    std::u16string m_trackText;
    CGradientCtrl* m_owner;
    CToolTipCtrl m_hoverTips;
    int m_registeredPegs = 0;
};
