// Fuzzes the painter's text measuring, wrapping and ellipses, hunting for
// reads past the text (characters whose lead byte announces more bytes than
// are left), writes past the target, undefined arithmetic and hangs. The
// first bytes pick the font (face list, size from a small set, style bits),
// a rectangle, the alignment, the format flags and the line spacing; the
// rest is the text, raw. Each input is measured as one line and as
// multi-line text, broken into paragraphs and lines over the exact input
// buffer (no terminator), and drawn into an exactly sized target, under a
// matrix picked from the input. It aborts when a law breaks:
//   - line breaking covers each paragraph from its start without gaps, moves
//     forward and ends inside the paragraph;
//   - paragraphs cover the text in order.
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumpaint/PlatformLib/Painter/Cy_PainterContext.h"

#include "PlatformLib/Painter/Cy_PainterTextLayout_p.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kWidth = 48, kHeight = 24;

void Check(bool law)
{
    if (!law)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
#if defined(LUM_FONT_TEST_CONFIG)
    char resolved[PATH_MAX];
    if (realpath(LUM_FONT_TEST_CONFIG, resolved))
        setenv("FONTCONFIG_FILE", resolved, 1);
#endif
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 8 || size > 4096)
        return 0;
    static const int32_t kSizes[] = {9, 12, -16, -7, 0, 30, -1, -64};
    static const char* const kFaces[] = {"DejaVu Sans", "DejaVu Sans Mono, DejaVu Serif", "", "No Such Face,DejaVu Sans"};
    // Few distinct faces: every face stays cached with its fallback fonts.
    static const uint32_t kStyles[] = {0, 16, 1 | 2 | 16, 4 | 8};
    const Cy_VGFontInfo font(kFaces[data[0] & 3], kSizes[(data[0] >> 2) & 7], kStyles[data[1] & 3]);
    const Cy_Rect rect(int8_t(data[2]) / 4, int8_t(data[3]) / 8, int8_t(data[2]) / 4 + (data[4] & 127),
                       int8_t(data[3]) / 8 + (data[5] & 63));
    const unsigned align = data[6] & 15;
    const unsigned flags = ((data[7] & 0x1F) << 4 | (data[6] >> 4)) | ((data[7] & 0x20) ? 4096u : 0u);
    const int lineSpacing = int8_t(data[1]) >> 5;
    const char* text = reinterpret_cast<const char*>(data + 8);
    const int32_t length = int32_t(size - 8);

    int32_t next = 0;
    CySplitParagraphs(text, length, [&](int32_t start, int32_t end) {
        Check(start >= next && start <= end && end <= length);
        next = end;
        int32_t covered = start;
        CyBreakParagraph(text + start, end - start, int32_t(rect.Width()), flags,
                         [](uint32_t code) { return int32_t(code % 13); },
                         [&](int32_t s, int32_t e, int64_t) {
                             Check(start + s == covered && (e > s || (s == 0 && e == 0)) && start + e <= end);
                             covered = start + e;
                         });
    });

    static Cy_Painter* painter = [] {
        auto* p = new Cy_Painter();
        p->AddRef();
        return p;
    }();
    if (painter->GetWindowImageBitmap().Init(kWidth, kHeight) != 1)
        return 0;
    const Cy_Rect all(0, 0, kWidth, kHeight);
    // The buffer was made just above and the painter owns it.
    (void)painter->GetWindowImageBitmap().CopyBufferToImage(&all, Cy_Colorref(255, 255, 255, 255), 0);
    if (data[7] & 0x40)
        painter->GetCurrentRasterizer()->matrix = Cy_VGTransform::Translation((data[4] >> 7) * 0.5, 1);
    if (data[7] & 0x80)
        painter->GetCurrentRasterizer()->matrix = Cy_VGTransform::Rotation(0.3);

    const Cy_XString s(text, length);
    Cy_Rect out;
    painter->GetTextExtent(font, &out, s);
    Cy_RectF outF;
    painter->GetTextExtent(font, &outF, s);
    painter->GetTextExtent(font, &rect, &out, s, flags, lineSpacing);
    int maxWidth = 0;
    painter->GetTextExtentSubLine(font, s, rect, maxWidth, flags, 0, 0);
    painter->CyDrawText(font, Cy_Colorref(10, 20, 30, 200), rect, s, align, flags, lineSpacing);
    painter->CyDrawText(font, Cy_Colorref(10, 20, 30, 255), int(int8_t(data[4])), int(int8_t(data[5])), s);
    painter->GetCurrentRasterizer()->matrix = Cy_VGTransform();
    return 0;
}
