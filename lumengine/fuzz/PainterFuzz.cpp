// Hunts for crashes, hangs, sanitizer faults and leaks in the painter as
// the scene-graph nodes drive it: random streams of the flat entry points
// (clip, opacity, transform, fills, lines and frames, images, masks, text,
// clears) with coordinates across all of 32 bits, odd pens and brushes,
// and image handles with missing frames, sub-image boxes and strips.
// The back buffer sits between two guard zones that must come out as
// they went in (the buffer's pixels come from a pool, where an overrun
// would land in a neighbour unseen), and the clip box must stay inside
// the device rectangle after every command.
//
// The driver keeps the callers' contract: a clip is set only over a
// pushed one, and a clear (which drops the clip region without releasing
// it) comes with every pushed clip popped first, as the render step does;
// what is still pushed at the end is popped. Text uses the test fonts
// through their own fontconfig file.
//
// Input: three header bytes (buffer width and height, 1..96 each; bit 0 of
// the third: layered), then commands of one opcode byte followed by the
// argument bytes that command reads (read past the end as 0).
#include "fuzz/FuzzFonts_p.h"
#include "lumengine/graphics/font/Cy_VGFontInfo.h"
#include "lumengine/graphics/image/Cy_ImageFrameList.h"
#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/graphics/painter/Cy_PainterFlat.h"
#include "lumengine/graphics/painter/Cy_PainterImageFlat.h"
#include "lumengine/graphics/source/Cy_VGImageColorSource.h"
#include "lumv8base/text/Cy_XString.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

using namespace lumrt;

namespace {

constexpr uint32_t kGuardWord = 0xA5C3E1F0u;
constexpr size_t kGuardWords = 64;
constexpr int kMaxCommands = 150;

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

class Reader
{
public:
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool More() const { return pos_ < size_; }
    uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    int16_t Short()
    {
        const uint8_t lo = Byte();
        return int16_t(lo | Byte() << 8);
    }
    // A coordinate: mostly small, sometimes at the ends of 32 bits.
    int32_t Coord()
    {
        const uint8_t kind = Byte();
        static const int32_t far[8] = {INT32_MIN, INT32_MAX, -(1 << 30), 1 << 30, 16384, -16384, 100000, -1};
        if ((kind & 0xE0) == 0xE0)
            return far[kind & 7];
        return int32_t(int8_t(kind)) + ((kind & 0x80) ? Short() : 0);
    }
    Cy_Rect Rect() { return {Coord(), Coord(), Coord(), Coord()}; }
    Cy_Colorref Colour()
    {
        const uint8_t kind = Byte();
        if (kind < 0x80)
            return {uint8_t(kind * 3), uint8_t(kind * 5), uint8_t(kind * 7), uint8_t(kind & 1 ? 255 : kind * 2)};
        return {Byte(), Byte(), Byte(), Byte()};
    }
    int32_t Small(int32_t lo, int32_t hi) { return lo + int32_t(Byte() % uint32_t(hi - lo + 1)); }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

// The images the commands draw: a still frame, two frames of which the
// second shows a sub-image box, a strip, one pixel, a list with a hole
// and an empty list.
struct Images {
    Images()
    {
        Add(still, {{16, 16, 1}});
        Add(animated, {{9, 7, 0}, {20, 12, 1}});
        animated.frames[1]->subImage = &subBox;
        Add(strip, {{30, 10, 1}});
        Add(dot, {{1, 1, 0}});
        Add(holed, {{5, 5, 1}, {0, 0, 0}});
    }
    struct Size {
        int32_t w, h;
        uint8_t premultiplied;
    };
    void Add(Cy_ImageFrameList& list, std::vector<Size> sizes)
    {
        auto frames = std::make_unique<Cy_RawImage*[]>(sizes.size());
        for (size_t k = 0; k < sizes.size(); ++k) {
            if (sizes[k].w == 0) {
                frames[k] = nullptr;
                continue;
            }
            auto raw = std::make_unique<Cy_RawImage>();
            Check(raw->Create(sizes[k].w, sizes[k].h, 4, 0));
            for (int32_t i = 0; i < raw->length; ++i)
                raw->pixels[i] = uint8_t(i * 37 + k * 91);
            raw->premultiplied = sizes[k].premultiplied;
            frames[k] = raw.get();
            owned.push_back(std::move(raw));
        }
        list.capacity = list.count = int32_t(sizes.size());
        list.frames = frames.get();
        arrays.push_back(std::move(frames));
    }
    const void* Pick(uint8_t k) const
    {
        const Cy_ImageFrameList* lists[6] = {&still, &animated, &strip, &dot, &holed, &empty};
        return k % 7 == 6 ? nullptr : lists[k % 7];
    }

    Cy_ImageFrameList still, animated, strip, dot, holed, empty;
    Cy_Rect subBox{4, 2, 15, 11};
    std::vector<std::unique_ptr<Cy_RawImage>> owned;
    std::vector<std::unique_ptr<Cy_RawImage*[]>> arrays;
};

// The paints a brush can point to, owned by the driver as by a node.
struct Paints {
    Paints()
    {
        gradient.type = Cy_Gradient::kLinear;
        gradient.startColour = {10, 200, 30, 255};
        gradient.endColour = {250, 20, 90, 128};
        gradient.endXPercent = 100;
        gradient.endYPercent = 40;
        gradient.AddPeg(0.3, Cy_Colorref{0, 0, 255, 255});
        radial.type = Cy_Gradient::kRadial;
        radial.startColour = {255, 255, 255, 255};
        radial.endColour = {0, 0, 0, 0};
        radial.startXPercent = 50;
        radial.startYPercent = 50;
        radial.endXPercent = 100;
        radial.endYPercent = 100;
    }
    Cy_Gradient gradient, radial, unset;
    Cy_HatchPattern hatch{{40, 40, 40, 255}, 6};
    Cy_HatchPattern noHatch{{40, 40, 40, 255}, 0};
};

Cy_Brush ReadBrush(Reader& in, Paints& paints)
{
    Cy_Brush brush(in.Colour());
    brush.style = in.Small(-1, 7);
    const uint8_t paint = in.Byte();
    Cy_Gradient* gradients[4] = {&paints.gradient, &paints.radial, &paints.unset, nullptr};
    brush.gradient = gradients[paint & 3];
    if (brush.gradient)
        brush.gradient->CalcGradientPosition(in.Rect());
    brush.hatch = (paint & 4) ? &paints.noHatch : (paint & 8) ? nullptr : &paints.hatch;
    return brush;
}

Cy_Pen ReadPen(Reader& in)
{
    Cy_Pen pen(in.Colour());
    pen.style = in.Small(-1, 3);
    const uint8_t width = in.Byte();
    pen.width = width >= 0xF8 ? (width == 0xFF ? INT32_MAX : -int32_t(width & 7)) : width % 40;
    pen.lineJoin = in.Small(-1, 4);
    pen.lineCap = in.Small(-1, 3);
    pen.miterLimit = in.Small(-2, 30);
    pen.dashes.count = in.Small(-1, kVGMaxDashes);
    pen.dashes.offset = in.Short();
    int32_t period = 0;
    for (int32_t k = 0; k < std::max(pen.dashes.count, 0); ++k) {
        pen.dashes.lengths[k] = int8_t(in.Byte());
        period += pen.dashes.lengths[k];
    }
    pen.dashes.period = period;
    return pen;
}

// A mask of width x height bytes, rows (width + 3) & ~3 apart.
std::vector<uint8_t> ReadMask(Reader& in, int32_t width, int32_t height)
{
    const size_t stride = size_t((width + 3) & ~3);
    std::vector<uint8_t> mask(stride * size_t(height));
    const uint8_t seed = in.Byte();
    for (size_t i = 0; i < mask.size(); ++i)
        mask[i] = uint8_t((i * seed) ^ (i >> 3));
    return mask;
}

class Driver
{
public:
    Driver(int32_t width, int32_t height, bool layered) : width_(width), height_(height), layered_(layered)
    {
        const size_t pixels = size_t(width) * size_t(height);
        block_.assign(pixels + 2 * kGuardWords, kGuardWord);
        bitmap_.width = width;
        bitmap_.height = height;
        bitmap_.bits = block_.data() + kGuardWords;
        const Cy_Rect all{0, 0, width, height};
        const Cy_Colorref clear = layered ? Cy_Colorref{} : Cy_Colorref{255, 255, 255, 0};
        Check(painter_.AttachWindowBitmap(&bitmap_, &all, clear, layered ? 1 : 0) == 0);
    }
    ~Driver()
    {
        Unwind();
        // The pixels are the driver's, not the pool's.
        bitmap_.bits = nullptr;
    }

    void Run(Reader& in)
    {
        for (int n = 0; n < kMaxCommands && in.More(); ++n) {
            Command(in);
            CheckGuards();
            const Cy_Rect& box = painter_.clip.box;
            if (box.left < box.right && box.top < box.bottom)
                Check(box.left >= 0 && box.top >= 0 && box.right <= width_ && box.bottom <= height_);
        }
    }

private:
    void Command(Reader& in)
    {
        Cy_Painter* p = &painter_;
        const uint8_t n = in.Byte() % 22;
        switch (n) {
        case 0: {
            const Cy_Rect r = in.Rect();
            const int rx = in.Small(-2, 40), ry = in.Small(-2, 40), corners = in.Small(0, 16);
            CyPainterPushClip(p);
            ++clipDepth_;
            CyPainterSetClip(p, r, rx, ry, corners);
            break;
        }
        case 1:
            CyPainterPushClip(p);
            ++clipDepth_;
            break;
        case 2:
            if (clipDepth_ > 0) {
                CyPainterPopClip(p);
                --clipDepth_;
            }
            break;
        case 3:
            CyPainterPushOpacity(p, in.Small(-20, 140));
            break;
        case 4:
            CyPainterPopOpacity(p);
            break;
        case 5:
            CyPainterPushTransform(p);
            break;
        case 6:
            CyPainterPopTransform(p);
            break;
        case 7:
            CyPainterScale(p, in.Short() % 500);
            break;
        case 8:
            CyPainterTranslate(p, in.Coord(), in.Coord());
            break;
        case 9: {
            const Cy_Brush brush = ReadBrush(in, paints_);
            CyPainterFillClipRegion(p, brush, in.Rect());
            break;
        }
        case 10: {
            const Cy_Brush brush = ReadBrush(in, paints_);
            CyPainterFillRect(p, brush, in.Rect());
            break;
        }
        case 11: {
            const Cy_Pen pen = ReadPen(in);
            CyPainterDrawHLine(p, pen, in.Coord(), in.Coord(), in.Coord(), in.Byte() & 1);
            break;
        }
        case 12: {
            const Cy_Pen pen = ReadPen(in);
            CyPainterDrawVLine(p, pen, in.Coord(), in.Coord(), in.Coord(), in.Byte() & 1);
            break;
        }
        case 13: {
            const Cy_Pen pen = ReadPen(in);
            CyPainterDrawRectInset(p, pen, in.Rect());
            break;
        }
        case 14: {
            const Cy_Pen pen = ReadPen(in);
            const Cy_Rect r = in.Rect();
            const int rx = in.Small(-2, 80), ry = in.Small(-2, 80);
            CyPainterDrawRoundRectInset(p, pen, r, rx, ry, in.Small(0, 16), in.Small(0, 16));
            break;
        }
        case 15: {
            const Cy_Rect r = in.Rect();
            const void* image = images_.Pick(in.Byte());
            CyPainterDrawImage(p, r, image, in.Byte() & 1, in.Byte(), in.Small(0, 2));
            break;
        }
        case 16: {
            const Cy_Rect r = in.Rect();
            const void* image = images_.Pick(in.Byte());
            const int stretch = in.Byte() & 1;
            const unsigned repeat = in.Byte() | (in.Byte() & 1) << 8;
            const int x = in.Small(-50, 150), y = in.Small(-50, 150);
            CyPainterDrawOffsetImage(p, r, image, stretch, repeat, x, y, in.Small(0, 2));
            break;
        }
        case 17: {
            const Cy_Rect r = in.Rect();
            const void* image = images_.Pick(in.Byte());
            const int sx = in.Small(-3, 40), sy = in.Small(-3, 40);
            CyPainterDrawSplitStretchImage(p, r, image, sx, sy, in.Byte() & 1, in.Small(0, 2));
            break;
        }
        case 18:
            FillMask(in);
            break;
        case 19:
        case 20:
            Text(in, n == 20);
            break;
        default:
            // The render step: balanced clips, then the clear.
            Unwind();
            CyPainterClearRect(p, in.Rect(), in.Byte() & 1 ? 1 : int(layered_));
            break;
        }
    }

    void FillMask(Reader& in)
    {
        const int32_t w = in.Small(-1, 64), h = in.Small(-1, 64);
        const std::vector<uint8_t> mask = ReadMask(in, std::max(w, 0), std::max(h, 0));
        const int32_t x = in.Coord(), y = in.Coord();
        const Cy_Rect exclusion = in.Rect();
        const Cy_Colorref colour = in.Colour();
        const uint8_t useSource = in.Byte();
        Cy_VGImageColorSource source;
        if (useSource & 1) {
            Cy_RawImage* frame = images_.still.frames[0];
            const int32_t sx = std::min(x, INT32_MAX - 16), sy = std::min(y, INT32_MAX - 16);
            source.Attach(painter_.transform, frame, Cy_Rect{0, 0, 16, 16}, Cy_Rect{sx, sy, sx + 16, sy + 16},
                          (useSource & 2) != 0, in.Small(-1, 3), (useSource & 4) != 0, (useSource & 8) != 0);
        }
        CyPainterFillMask(&painter_, mask.empty() ? nullptr : mask.data(), x, y, w, h, exclusion, colour,
                          (useSource & 1) ? &source : nullptr);
    }

    // A few faces only: each stays cached with its fallback fonts.
    void Text(Reader& in, bool selection)
    {
        static const char16_t* const kFaces[] = {u"DejaVu Sans", u"DejaVu Sans Mono, DejaVu Serif", u"",
                                                 u"No Such Face,DejaVu Sans"};
        static const int32_t kSizes[] = {-12, 16, -7, 0, 30, -1, -20, 9};
        static const char16_t kUnits[] = u"ab c\td\nW.\r0\u00e9\u4e2d \t";
        const uint8_t pick = in.Byte();
        Cy_VGFontInfo font;
        font.face = Cy_XString(kFaces[pick & 3]);
        font.height = kSizes[(pick >> 2) & 7];
        font.flags = (uint32_t(pick >> 5) * 5) & 0x1F;
        const Cy_Colorref colour = in.Colour();
        const Cy_Rect r = in.Rect();
        std::vector<char16_t> text(size_t(in.Small(0, 40)));
        for (char16_t& unit : text) {
            // Mostly letters, spaces and breaks; now and then any unit.
            const uint8_t kind = in.Byte();
            unit = kind < 0xC0 ? kUnits[kind % 16] : char16_t(in.Short());
        }
        const unsigned align = in.Byte(), flags = in.Byte() | unsigned(in.Byte() & 0x1F) << 8;
        const int spacing = in.Small(-4, 12), tabSize = in.Small(-2, 40);
        const int length = int(text.size());
        const char16_t* units = text.empty() ? nullptr : text.data();
        if (!selection) {
            CyPainterDrawText(&painter_, (pick & 0x11) == 0x11 ? nullptr : &font, colour, r, units, length, align,
                              flags, spacing, tabSize);
            return;
        }
        const int start = in.Small(-2, 44), end = in.Small(-2, 44);
        const Cy_Colorref selectedText = in.Colour(), box = in.Colour();
        CyPainterDrawTextForSelectBox(&painter_, &font, colour, r, units, length, start, end, selectedText, box,
                                      align, flags, spacing, tabSize);
    }

    void Unwind()
    {
        for (; clipDepth_ > 0; --clipDepth_)
            CyPainterPopClip(&painter_);
    }

    void CheckGuards() const
    {
        for (size_t i = 0; i < kGuardWords; ++i) {
            Check(block_[i] == kGuardWord);
            Check(block_[block_.size() - 1 - i] == kGuardWord);
        }
    }

    int32_t width_, height_;
    bool layered_;
    std::vector<uint32_t> block_;
    Images images_;
    Paints paints_;
    Cy_WindowImageBitmap bitmap_;
    Cy_Painter painter_;
    int clipDepth_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    lumrt::fuzz::UseTestFonts();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    Reader in(data, size);
    const int32_t width = 1 + in.Byte() % 96, height = 1 + in.Byte() % 96;
    const bool layered = in.Byte() & 1;
    Driver driver(width, height, layered);
    driver.Run(in);
    return 0;
}
