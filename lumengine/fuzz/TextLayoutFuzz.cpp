// Hunts for crashes, hangs, sanitizer faults and leaks in the painter's
// text layout over random UTF-16 (lone and paired surrogates, breaks,
// tabs, zeros, characters from 128 up) with random align and layout
// flags, rectangles, line spacing and tab sizes, drawn into a small back
// buffer under a random transform and measured. Checks that every wrap
// gives lines in order that cover the paragraph without overlap, that a
// paragraph has at least one line, and that nothing is drawn outside the
// buffer's pixels (the buffer sits between two guard blocks that must keep
// their bytes).
//
// Input: eight header bytes (face and size, style, rectangle left and top,
// width, height, align and flags, tab size and spacing, transform), then
// the text as 16-bit units.
#include "fuzz/FuzzFonts_p.h"
#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/graphics/painter/Cy_TextLayout.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace lumrt;

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

constexpr int kWidth = 96, kHeight = 48, kGuard = 256;
constexpr uint32_t kGuardWord = 0xA5C3E17Bu;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    lumrt::fuzz::UseTestFonts();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 8 || size > 4096)
        return 0;
    // Few distinct faces: every face stays cached with its fallback fonts.
    static const char16_t* const kFaces[] = {u"DejaVu Sans", u"DejaVu Sans Mono, DejaVu Serif", u"",
                                             u"No Such Face,DejaVu Sans"};
    static const int32_t kSizes[] = {-12, 16, -7, 0, 30, -1, -20, 9};
    static const uint32_t kStyles[] = {0, 16, 1 | 2, 4 | 8};
    Cy_VGFontInfo font;
    font.face = Cy_XString(kFaces[data[0] & 3]);
    font.height = kSizes[(data[0] >> 2) & 7];
    font.flags = kStyles[data[1] & 3];
    const Cy_Rect rect{int8_t(data[2]) / 2, int8_t(data[3]) / 4, int8_t(data[2]) / 2 + data[4] - 32,
                       int8_t(data[3]) / 4 + (data[5] & 127)};
    const unsigned align = data[6] & 15;
    const unsigned flags = unsigned(data[6] >> 4) | unsigned(data[5] & 0x80 ? 0x1000 : 0) | unsigned(data[1] >> 2) << 4;
    const int tabSize = int(data[7] & 31) - 4;
    const int spacing = int8_t(data[7]) >> 5;
    std::vector<char16_t> text((size - 8) / 2);
    if (!text.empty())
        std::memcpy(text.data(), data + 8, text.size() * 2);
    const int length = int(text.size());

    // The back buffer between its guards.
    std::vector<uint32_t> block(size_t(kWidth) * kHeight + 2 * kGuard, kGuardWord);
    Cy_WindowImageBitmap bitmap;
    bitmap.Init(kWidth, kHeight);
    Cy_Painter painter;
    const Cy_Rect all{0, 0, kWidth, kHeight};
    painter.AttachWindowBitmap(&bitmap, &all, Cy_Colorref{255, 255, 255, 255}, 0);
    uint32_t* pixels = block.data() + kGuard;
    painter.renderBuffer.pixels = pixels;
    if (data[1] & 0x80) {
        painter.ScaleByPercent(100 + (data[0] >> 5) * 75);
        painter.Translate(-3, 2);
    }
    const Cy_Colorref ink{20, 40, 60, 255}, box{200, 100, 0, 255};
    painter.CyDrawText(font, ink, rect, text.data(), length, align, flags, spacing, tabSize);
    painter.CyDrawTextForSelectBox(font, ink, rect, text.data(), length, align, int(data[2] & 15) - 2,
                                   int(data[3] & 31), box, ink, flags, spacing, tabSize);
    painter.CyDrawText(font, ink, float(int8_t(data[4])) * 0.5f, float(data[5] & 63), text.data(), length, tabSize);
    for (int i = 0; i < kGuard; ++i)
        Check(block[size_t(i)] == kGuardWord && block[block.size() - 1 - size_t(i)] == kGuardWord);

    Cy_Rect out;
    painter.GetTextExtent(font, &rect, &out, text.data(), length, flags, spacing, tabSize);
    Check(out.left == 0 && out.top == 0 && out.right >= 0);
    if (Cy_VGFontFace* face = Cy_VGFontFace::GetFontFace(font)) {
        Cy_TextParagraphs paragraphs(text.data(), length);
        int previousEnd = 0;
        for (int start, end; paragraphs.Next(start, end);) {
            Check(start >= previousEnd && end >= start && end <= length);
            previousEnd = end;
            std::vector<Cy_TextLine> lines;
            const int count = CyTextWrap(face, text.data() + start, end - start,
                                         double(int64_t(rect.right) - rect.left), flags | 0x20, tabSize, 32, &lines);
            Check(count >= 1 && size_t(count) == lines.size());
            int at = 0;
            for (const Cy_TextLine& line : lines) {
                Check(line.start >= at && line.end >= line.start && line.end <= end - start);
                at = line.end;
            }
        }
    }
    painter.renderBuffer.pixels = bitmap.bits;
    return 0;
}
