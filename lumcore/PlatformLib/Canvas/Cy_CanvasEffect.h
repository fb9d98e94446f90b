// Cy_CanvasEffect: a canvas's shadow, blur and glow settings and their
// cached images, and the drawing of such a 32-bit canvas image through the
// painter, which canvases and transitions share. The component core writes the settings from its style
// values; the canvas owns the block and its images and frees them when it
// is destroyed. An effect is on when its size (the blur radius for the
// blur) is above 0.
//
// The images (built and drawn by the canvas, Cy_CanvasEffect.cpp), with w
// and h the canvas's size (0 for a negative one), S the shadow size, B the
// blur and M = glow size + 5:
//   blur    32-bit  (w + 4B) x (h + 4B), the canvas's corner at (2B, 2B)
//   shadow  8-bit   (w + 4S) x (h + 4S), the corner at (2S, 2S)
//   glow    8-bit   (w + 2M) x (h + 2M), the corner at (M, M)
// An image with a side above kMaxImageSide is not made, nor one whose
// pixels cannot be allocated: the effect then draws nothing.
#pragma once

#include "lumpaint/PlatformLib/Raster/Cy_CanvasOwnBitmap.h"

#include <cstdint>

class Cy_CanvasEffect {
public:
    // The rasteriser draws nothing beyond 16384 pixels, so no effect image
    // needs to be larger; the limit also keeps every size within 32 bits.
    static constexpr int64_t kMaxImageSide = 16384;

    Cy_CanvasEffect() = default;
    ~Cy_CanvasEffect() { FreeImages(); }
    Cy_CanvasEffect(const Cy_CanvasEffect&) = delete;
    Cy_CanvasEffect& operator=(const Cy_CanvasEffect&) = delete;

    void FreeShadowImage()
    {
        delete shadowImage;
        shadowImage = nullptr;
    }
    void FreeGlowImage()
    {
        delete glowImage;
        glowImage = nullptr;
    }
    void FreeBlurImage()
    {
        delete blurImage;
        blurImage = nullptr;
    }
    void FreeImages()
    {
        FreeBlurImage();
        FreeShadowImage();
        FreeGlowImage();
    }
    // 1 when any of the three effects is on.
    int HasEffect() const { return blur > 0 || shadowSize > 0 || glowSize > 0 ? 1 : 0; }

    int32_t shadowType = 0;  // 0 drop, 1 outer, other inner
    int32_t shadowOffsetX = 0;
    int32_t shadowOffsetY = 0;
    uint32_t shadowColor = 0xFF000000;
    int32_t shadowSize = 0;
    Cy_CanvasOwnBitmap* shadowImage = nullptr;
    int32_t blur = 0;
    Cy_CanvasOwnBitmap* blurImage = nullptr;
    int32_t glowSize = 0;
    uint32_t glowColor = 0xFF000000;
    Cy_CanvasOwnBitmap* glowImage = nullptr;
};

struct Cy_VGRect;
class Cy_Painter;

// Draws the whole bitmap, as rendered by DrawCanvasToBitmap (colours
// premultiplied by their alpha), into target of the painter's current
// coordinate space: a canvas's own bitmap, its blurred image, a
// transition's snapshot.
void CyRenderCanvasBitmap(Cy_Painter& painter, Cy_CanvasOwnBitmap& bitmap, const Cy_VGRect& target);
