// The gradient window tests' parent and pictures (GradientScene.h).
#include "GradientScene.h"

#include "lummfc/window/CPaintDC.h"
#include "platform/window/WinUser.h"


namespace gradient_scene {

// Reduces the log to its codes, in order of arrival, for tests that care only about the sequence.
std::vector<UINT> LogParent::Codes() const
{
    std::vector<UINT> codes;
    for (const Note& n : notes)
        codes.push_back(n.code);
    return codes;
}

// Any notification other than "create" is read as a PegNMHDR, so the window must only host
// controls that send that record.
LRESULT LogParent::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY) {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->code == CGradientCtrl::kCreatePeg) {
            const auto* record = reinterpret_cast<const PegCreateNMHDR*>(lParam);
            // A "create" record carries no index, so 0 is logged.
            notes.push_back({header->code, 0, record->colour, record->position});
            if (insertInto) {
                // The peg goes straight into the model, so the control has to be told to repaint.
                // With insertInto null the request is only logged.
                insertInto->Gradient().InsertPeg(record->colour, record->position);
                insertInto->Invalidate();
            }
        } else {
            const auto* record = reinterpret_cast<const PegNMHDR*>(lParam);
            notes.push_back({header->code, record->index, record->peg.colour, record->peg.position});
        }
        return 0;
    }
    if (message == WM_PAINT) {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
        return 0;
    }
    // Claims the erasing is done, since WM_PAINT fills the whole client area.
    if (message == WM_ERASEBKGND)
        return 1;
    return CWnd::WindowProc(message, wParam, lParam);
}

// Also takes the negative indices of the squares.
POINT MarkerPoint(CGradientCtrl& control, int index)
{
    RECT rect{};
    control.Renderer().PegRect(index, lumide::gradient::kSideB, &rect);
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// The position runs down the window when the control is vertical and across it otherwise; the
// other coordinate is the bar's middle.
POINT BarPoint(CGradientCtrl& control, float position)
{
    const lumide::gradient::GradientGeometry geometry = control.Renderer().Geometry();
    const int along = geometry.PositionToPixel(position);
    const RECT bar = geometry.BarFrame();
    const int across = (bar.top + bar.bottom) / 2;
    return geometry.IsVertical() ? POINT{(bar.left + bar.right) / 2, along} : POINT{along, across};
}

}  // namespace gradient_scene
