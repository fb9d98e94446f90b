// The form view's child windows as numbers: their control ids and texts,
// the status bits the view keeps, the pages, the zoom bar's scale, and
// where the zoom controls sit on the page tab strip for a width and page.
// The view creates and moves its windows from these; kept apart from the
// window code so the rules can be checked without a window.
#pragma once

#include "lummfc/gdi/CGeometry.h"

namespace lumide::formview {

// Control ids of the child windows.
inline constexpr int kSourceEditorId = 1077;
inline constexpr int kScriptEditorId = 1078;
inline constexpr int kPageTabsId = 1019;
inline constexpr int kZoomButtonId = 1831;
inline constexpr int kZoomBarId = 2116;
// Dialog templates of the view, the canvas host and the layout tab bar.
inline constexpr int kViewTemplate = 4038;
inline constexpr int kCanvasTemplate = 151;
inline constexpr int kLayoutBarTemplate = 464;

// Status bits: set up (gates every command), read-only.
inline constexpr unsigned kStatusSetUp = 0x10;
inline constexpr unsigned kStatusReadOnly = 0x100;

// Pages, in tab order.
enum FormViewPage : int { kDesignPage = 0, kSourcePage = 1, kScriptPage = 2 };

// The zoom bar: range 1..240, 100 % at 120.
inline constexpr int kZoomBarMin = 1;
inline constexpr int kZoomBarMax = 240;
inline constexpr int kZoomBarAt100 = 120;
// The bar position of a zoom percentage (20 % -> 0, 100 % -> 120,
// 400 % -> 240).
int ZoomBarPosition(int percent);

// Where the zoom controls go on a tab strip of client rectangle client
// with page current; an empty rectangle means hidden.
struct ZoomControlPlacement {
    CRect bar;
    CRect button;
};
ZoomControlPlacement PlaceZoomControls(const CRect& client, int page);

}  // namespace lumide::formview
