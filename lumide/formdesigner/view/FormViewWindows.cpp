// The zoom bar's scale and the zoom controls' place on the page tab strip:
// the bar needs more than 400 pixels, the button more than 240, and both
// show on the design page only, the bar at the right, the button left of it.
#include "lumide/formdesigner/view/FormViewWindows.h"

#include "lumdesignkit/controls/zoom/CTiZoomButton.h"

namespace lumide::formview {

namespace {

// The band the controls occupy, measured from the strip's bottom and right.
constexpr int kBandTop = 19;
constexpr int kBandBottom = 2;
constexpr int kRightMargin = 5;
constexpr int kBarWidth = 150;
constexpr int kButtonWidth = 80;
constexpr int kBarMinStrip = 400;
constexpr int kButtonMinStrip = 240;

}  // namespace

int ZoomBarPosition(int percent)
{
    // One scale with the zoom bar's own handler.
    return CTiZoomButton::GetSliderPos(percent);
}

ZoomControlPlacement PlaceZoomControls(const CRect& client, int page)
{
    ZoomControlPlacement place;
    const int top = client.bottom - kBandTop;
    const int bottom = client.bottom - kBandBottom;
    int right = client.right - kRightMargin;
    const bool design = page == kDesignPage;
    if (design && client.Width() > kBarMinStrip) {
        place.bar = CRect(right - kBarWidth, top, right, bottom);
        right = place.bar.left;
    }
    if (design && client.Width() > kButtonMinStrip)
        place.button = CRect(right - kButtonWidth, top, right, bottom);
    return place;
}

}  // namespace lumide::formview
