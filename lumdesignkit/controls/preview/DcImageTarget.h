// DcImageTarget: the imaging kit's drawing target over a device context of
// the window framework. Its blocks are 32-bit bitmaps, blended through the
// DC's AlphaBlend from a memory DC; the largest block is the framework's
// largest bitmap. The image preview draws its picture through it.
#pragma once

#include "lumimagekit/ImageTarget.h"
#include "lummfc/gdi/CDC.h"

#include <memory>
#include <new>

class DcImageTarget : public ImageTarget {
public:
    // Over the DC (not owned); without one nothing is drawn.
    explicit DcImageTarget(CDC* dc) : m_dc(dc) {}
    DcImageTarget(const DcImageTarget&) = delete;
    DcImageTarget& operator=(const DcImageTarget&) = delete;

    int64_t MaxBlockPixels() const override { return CBitmap::kMaxPixels; }
    std::unique_ptr<Block> MakeBlock(int width, int height, const uint8_t* pixels) override
    {
        auto block = std::unique_ptr<BitmapBlock>(new (std::nothrow) BitmapBlock);
        if (!block || !block->bitmap.CreateBitmap(width, height, 1, 32, pixels))
            return nullptr;
        return block;
    }
    bool GetClipBox(RECT& clip) override { return m_dc && m_dc->GetSafeHdc() && m_dc->GetClipBox(&clip) != RGN_ERROR; }
    bool Blend(Block& block, int width, int height, const RECT& dest) override
    {
        CDC memory;
        if (!m_dc || !m_dc->GetSafeHdc() || !memory.CreateCompatibleDC(m_dc))
            return false;
        CBitmap* old = memory.SelectObject(&static_cast<BitmapBlock&>(block).bitmap);
        const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
        const BOOL drawn = m_dc->AlphaBlend(dest.left, dest.top, dest.right - dest.left, dest.bottom - dest.top,
                                            &memory, 0, 0, width, height, blend);
        memory.SelectObject(old);
        return drawn != FALSE;
    }

private:
    struct BitmapBlock : Block {
        uint8_t* Pixels() override { return bitmap.GetPixels(); }
        void Premultiply() override { bitmap.PremultiplyAlpha(); }
        CBitmap bitmap;
    };

    CDC* m_dc;
};
