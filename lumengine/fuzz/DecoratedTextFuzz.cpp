// Hunts for crashes, hangs and sanitizer faults in the decorated-text
// markup scanner and the text layout's breaker: random markup (tags open
// and unclosed, escapes at the end, apostrophes missing) is parsed and laid
// out under random wrap flags and widths. Checks that every kind's runs
// alternate start and end and cover the plain text without gaps, that the
// paragraphs cover the text, and that every paragraph's sub-lines cover it
// with none empty (the breaker always makes progress).
//
// Input: two header bytes (wrap flags, layout width), then the markup as
// 16-bit units.
#include "fuzz/FuzzFonts_p.h"
#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/graphics/window/Cy_WindowImageBitmap.h"
#include "lumengine/text/Cy_TextContext.h"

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

void CheckRuns(const Cy_DecoratedXString& text)
{
    const Cy_DecorateRuns* runs = text.GetRuns();
    if (!text.IsDecorate() || !runs)
        return;
    const int32_t length = text.GetText().GetLength();
    for (const Cy_DecorateKind& kind : runs->kinds) {
        const auto& list = kind.runs;
        Check(list.GetSize() % 2 == 0);
        if (length == 0) {
            for (int32_t i = 0; i < list.GetSize(); ++i)
                Check(list[i].position == 0);
            continue;
        }
        Check(list.GetSize() >= 2);
        int32_t at = 0;
        for (int32_t i = 0; i + 1 < list.GetSize(); i += 2) {
            Check(list[i].edge == 1 && list[i + 1].edge == 0);
            Check(list[i].position == at && list[i + 1].position > at);
            at = list[i + 1].position;
        }
        Check(at == length);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    lumrt::fuzz::UseTestFonts();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > 4096)
        return 0;
    static const uint32_t kWraps[] = {0, 1, 0x10, 0x20, 0x40, 0x80, 0xC1, 0x200};
    std::vector<char16_t> units((size - 2) / 2 + 1, 0);
    std::memcpy(units.data(), data + 2, (size - 2) / 2 * 2);
    // The markup ends at its first zero, as the setter reads it.
    Cy_XString markup(units.data());

    static Cy_WindowImageBitmap bitmap;
    static Cy_Painter* painter = [] {
        bitmap.Init(8, 8);
        auto* p = new Cy_Painter;
        const Cy_Rect all{0, 0, 8, 8};
        p->AttachWindowBitmap(&bitmap, &all, Cy_Colorref{255, 255, 255, 255}, 0);
        return p;
    }();
    Cy_TextContext context;
    context.painter = painter;
    context.baseFont.face = Cy_XString(u"DejaVu Sans");
    context.baseFont.height = -12;
    context.wrapFlags = kWraps[data[0] & 7];
    context.layoutRect = Cy_RectF{0, 0, double(data[1] & 63), 200};
    context.SetString(markup, 1, 1);
    CheckRuns(context);
    Cy_DecoratedXString copy = context.Mid(1, 5, 1);
    CheckRuns(copy);

    int32_t total = 0;
    for (int32_t p = 0; p < context.GetLineCount(); ++p) {
        const int32_t length = context.GetLineLength(p);
        total += length;
        _CY_TEXTLINE_INDEX* record = context.GetTextLineIndex(p);
        if (!record || !record->built)
            continue;
        int32_t sum = 0;
        for (int32_t s = 0; s < record->subLineCount; ++s) {
            Check(record->lengths[s] > 0 || length == 0);
            sum += record->lengths[s];
        }
        Check(sum == length);
    }
    Check(total == context.GetText().GetLength());
    return 0;
}
