// A painter over a 40 x 40 back buffer cleared to opaque black, for the pen
// and brush members: shapes are drawn in opaque white, so a pixel's blue
// channel tells its coverage, and pictures of '#' (white), '.' (black) and
// '+' (anything between) show exactly which pixels a shape took.
#pragma once

#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

class Cy_PainterDrawTest : public ::testing::Test {
protected:
    static constexpr int kSide = 40;
    static constexpr uint32_t kWhite = 0xFFFFFFFFu;
    static constexpr uint32_t kBlack = 0xFF000000u;

    void SetUp() override
    {
        painter = new Cy_Painter();
        painter->AddRef();
        ASSERT_EQ(painter->GetWindowImageBitmap().Init(kSide, kSide), 1);
        Clear();
    }
    void TearDown() override { painter->Release(); }

    void Clear()
    {
        const Cy_Rect all(0, 0, kSide, kSide);
        ASSERT_EQ(painter->GetWindowImageBitmap().CopyBufferToImage(&all, Cy_Colorref(0, 0, 0, 255), 0), 0);
    }

    // The pixel an opaque white drawn at coverage c leaves on the black.
    static uint32_t Grey(int c)
    {
        if (c == 255)
            return kWhite;
        const uint32_t v = uint32_t((c * 255) >> 8);
        return kBlack | v << 16 | v << 8 | v;
    }

    static Cy_Pen WhitePen(int width, vg_line_join_e join = vg_miter_join, vg_line_cap_e cap = vg_butt_cap)
    {
        Cy_Pen pen(Cy_Colorref(255, 255, 255));
        pen.SetWidth(width);
        pen.SetJoin(join);
        pen.SetCap(cap);
        return pen;
    }
    static Cy_Brush WhiteBrush() { return Cy_Brush(Cy_Colorref(255, 255, 255)); }

    uint32_t At(int x, int y) const { return painter->GetWindowImageBitmap().GetPixels()[y * kSide + x]; }
    int Level(int x, int y) const { return int(At(x, y) & 0xFF); }

    std::vector<std::string> Picture(int x0, int y0, int x1, int y1) const
    {
        std::vector<std::string> rows;
        for (int y = y0; y < y1; ++y) {
            std::string row;
            for (int x = x0; x < x1; ++x)
                row += At(x, y) == kWhite ? '#' : At(x, y) == kBlack ? '.' : '+';
            rows.push_back(row);
        }
        return rows;
    }
    // True when exactly the pixels inside outer but outside inner are white
    // and every other pixel is black (inner may be empty).
    bool ExactlyFrame(const Cy_Rect& outer, const Cy_Rect& inner) const
    {
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const bool in = x >= outer.left && x < outer.right && y >= outer.top && y < outer.bottom &&
                                !(x >= inner.left && x < inner.right && y >= inner.top && y < inner.bottom);
                if (At(x, y) != (in ? kWhite : kBlack))
                    return false;
            }
        return true;
    }
    // The box of every pixel that is not black.
    Cy_Rect Drawn() const
    {
        Cy_Rect box(kSide, kSide, 0, 0);
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                if (At(x, y) != kBlack) {
                    box.left = std::min(box.left, x);
                    box.top = std::min(box.top, y);
                    box.right = std::max(box.right, x + 1);
                    box.bottom = std::max(box.bottom, y + 1);
                }
        return box.left < box.right ? box : Cy_Rect();
    }
    bool Untouched() const { return Drawn() == Cy_Rect(); }

    Cy_Painter* painter = nullptr;
};
