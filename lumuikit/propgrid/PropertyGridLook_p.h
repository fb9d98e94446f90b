// The property grid's look, in one place: its colours (from the kit's
// palette) and metrics. README.md's property-grid section writes them down.
#pragma once

#include "lumuikit/propgrid/XTPPropertyGridDefines.h"
#include "lumuikit/theme/KitPalette.h"
#include "platform/window/WinDef.h"

namespace lumuikit::propgrid {

inline constexpr COLORREF kWindow = RGB(255, 255, 255);         // value ground
inline constexpr COLORREF kText = RGB(0, 0, 0);                 // captions and values
inline constexpr COLORREF kReadOnlyText = palette::kGroundLight;   // values of read-only rows
inline constexpr COLORREF kFace = palette::kFaceLight;           // gutter, help and verbs panes
inline constexpr COLORREF kFaceDark = palette::kFaceDataset;       // category rows, grid lines
inline constexpr COLORREF kSelected = palette::kGroundDark;          // caption of the selected row
inline constexpr COLORREF kSelectedText = RGB(255, 255, 255);
inline constexpr COLORREF kHotFill = palette::kHotFill;           // button under the mouse
inline constexpr COLORREF kHotFrame = palette::kHotFrame;
inline constexpr COLORREF kPressedFill = palette::kPressedFill;       // button held down
inline constexpr COLORREF kPressedFrame = palette::kPressedFrame;
inline constexpr COLORREF kHotText = palette::kAccentText;         // glyphs on hot and pressed buttons
inline constexpr COLORREF kVerbText = palette::kPressedFill;          // verbs (underlined)

inline constexpr int kGutter = 14;       // left column: expand boxes of categories
inline constexpr int kIndent = 14;       // each nesting level of a row's caption
inline constexpr int kRowPadding = 6;    // row height = text height + this
inline constexpr int kExpandBox = 9;     // the +/- box
inline constexpr int kDividerGrip = 3;   // pixels either side of the divider that drag it
inline constexpr int kMinColumn = 20;    // narrowest caption or value column
inline constexpr int kSplitter = 4;      // between view and help pane
inline constexpr int kFontHeight = -12;  // the rows' font (pixels)

// The metrics of rows that have none of their own.
inline CXTPPropertyGridItemMetrics DefaultMetrics(bool)
{
    CXTPPropertyGridItemMetrics metrics;
    metrics.m_clrFore = kText;
    metrics.m_clrBack = kWindow;
    metrics.m_clrReadOnlyFore = kReadOnlyText;
    return metrics;
}

}  // namespace lumuikit::propgrid
