// The insert and drag cursor made from pixels (CreateDragCursor.h).
#include "lumide/formdesigner/canvas/CreateDragCursor.h"

#include "platform/window/Icon.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace lumide::formdesigner {

// Builds the cursor in a transparent 36 x 36 BGRA buffer: first the opaque black cross, then the
// icon, then one call that turns the pixels into a cursor. Both go through the put lambda, which
// does no bounds check, so its callers must stay inside the buffer.
HCURSOR CreateDragCursor(HICON icon)
{
    constexpr int n = kDragCursorSize;
    std::vector<uint8_t> bgra(size_t(n) * n * 4, 0);
    auto put = [&](int x, int y, uint8_t b, uint8_t g, uint8_t r, uint8_t a) {
        uint8_t* p = &bgra[(size_t(y) * n + size_t(x)) * 4];
        // Straight alpha over what is there (the cross under the icon).
        const int under = p[3];
        // Onto an empty pixel the colour stays unchanged: a = 128 gives out = 128 and b * 128 /
        // 128 = b. White at a = 128 over opaque black gives out = 255 and 128 per channel.
        const int out = a + under * (255 - a) / 255;
        // Nothing is visible here, and the divisions below would be by zero.
        if (out == 0)
            return;
        p[0] = uint8_t((b * a + p[0] * under * (255 - a) / 255) / out);
        p[1] = uint8_t((g * a + p[1] * under * (255 - a) / 255) / out);
        p[2] = uint8_t((r * a + p[2] * under * (255 - a) / 255) / out);
        p[3] = uint8_t(out);
    };
    for (int i = kDragCursorArmFrom; i <= kDragCursorArmTo; ++i) {
        put(kDragCursorHotSpot, i, 0, 0, 0, 255);
        put(i, kDragCursorHotSpot, 0, 0, 0, 255);
    }
    plat::IconPixels pixels;
    if (icon && plat::GetIconPixels(icon, pixels)) {
        // Leaves 36 - 20 = 16 pixels each way; a larger icon is cropped, not scaled.
        const int w = std::min(pixels.width, n - kDragCursorIconAt);
        const int h = std::min(pixels.height, n - kDragCursorIconAt);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const uint8_t* s = &pixels.bgra[(size_t(y) * size_t(pixels.width) + size_t(x)) * 4];
                put(kDragCursorIconAt + x, kDragCursorIconAt + y, s[0], s[1], s[2], s[3]);
            }
    }
    return plat::CreateCursorFromPixels(n, n, bgra.data(), kDragCursorHotSpot, kDragCursorHotSpot);
}

}  // namespace lumide::formdesigner
