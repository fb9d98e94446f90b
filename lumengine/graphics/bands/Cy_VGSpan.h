// One coverage span of a scan-line band: a run of columns that either share
// one coverage value or carry one coverage byte each.
#pragma once

#include <cstdint>

namespace lumrt {

struct Cy_VGSpan {
    // The widest run a per-pixel span can hold; a span record is sized for
    // it, so every span fits one block of the span pool.
    static constexpr int32_t kMaxCovers = 112;

    int32_t left;   // first column covered
    int32_t right;  // column after the last one, right > left
    // 1..255: every pixel has this coverage; 0: the covers below hold one
    // byte per pixel (right - left of them). A uniform span never carries 0.
    uint8_t cover;
    uint8_t covers[kMaxCovers];

    int32_t Width() const { return right - left; }
    bool IsPerPixel() const { return cover == 0; }
};

}  // namespace lumrt
