// CssViewLayout: where the CSS view puts its windows in its client area:
// the selector tree top left, the code editor on the right over the whole
// height, the preview (one fixed size) under the tree and the "disabled"
// check box under the preview.
#pragma once

namespace lumide::css {

struct LayoutBox {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const LayoutBox&) const = default;
};

struct CssViewLayout {
    // The preview window's size; the preview form is sized to it.
    static constexpr int kPreviewWidth = 294;
    static constexpr int kPreviewHeight = 191;

    LayoutBox tree, editor, preview, checkBox;

    // For the client rectangle (left, top, right, bottom) and the check
    // box's height (0 without its window).
    static CssViewLayout For(int left, int top, int right, int bottom, int checkHeight);
};

}  // namespace lumide::css
