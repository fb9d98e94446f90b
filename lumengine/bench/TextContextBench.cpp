// Laying out 1 MB of text with word wrap beside Pango: the same text
// (words of 1 to 9 letters, a paragraph break every 2,000 or so
// characters), the same face (DejaVu Sans, 16 pixels, the test fonts) and
// width (400 pixels). Ours sets the text and builds every paragraph's
// sub-lines (Cy_TextContext::SetString, then RebuildLineInfo); the peer is
// bench/peers/pango_layout.py through python3-gi, timing its own layout
// loop only. The rounds interleave the two; each reports its median and
// best. The check: both make a comparable number of lines (the two measure
// glyph advances each their own way, so the counts differ a little).
#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/graphics/window/Cy_WindowImageBitmap.h"
#include "lumengine/text/Cy_TextContext.h"

#include "Cy_BenchKit.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

namespace {

constexpr int kWidth = 400;
constexpr int kPixels = 16;
constexpr int kRounds = 7;

std::string MakeText()
{
    std::mt19937 random(1);
    std::string text;
    size_t sinceBreak = 0;
    while (text.size() < (1u << 20)) {
        const int letters = 1 + int(random() % 9);
        for (int i = 0; i < letters; ++i)
            text.push_back(char('a' + random() % 26));
        sinceBreak += letters + 1;
        if (sinceBreak > 2000) {
            text += "\r\n";
            sinceBreak = 0;
        } else {
            text.push_back(' ');
        }
    }
    return text;
}

}  // namespace

int main()
{
    char resolved[PATH_MAX];
    if (realpath(LUMENGINE_FONT_CONFIG, resolved))
        setenv("FONTCONFIG_FILE", resolved, 1);
    const std::string text = MakeText();
    const std::string path = "/tmp/lumengine_textcontext_bench.txt";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    const lumrt::Cy_XString wide(std::u16string(text.begin(), text.end()).c_str());

    lumrt::Cy_WindowImageBitmap bitmap;
    bitmap.Init(8, 8);
    lumrt::Cy_Painter painter;
    const lumrt::Cy_Rect all{0, 0, 8, 8};
    painter.AttachWindowBitmap(&bitmap, &all, lumrt::Cy_Colorref{255, 255, 255, 255}, 0);

    cy_bench::Samples ours, pango;
    long ourLines = 0, peerLines = 0;
    const std::string peer = std::string(LUMENGINE_BENCH_PEERS) + "/pango_layout.py " + path + " " +
                             std::to_string(kWidth) + " " + std::to_string(kPixels);
    for (int round = 0; round < kRounds; ++round) {
        lumrt::Cy_TextContext context;
        context.painter = &painter;
        context.baseFont.face = lumrt::Cy_XString(u"DejaVu Sans");
        context.baseFont.height = -kPixels;
        context.layoutRect = lumrt::Cy_RectF{0, 0, double(kWidth), 600};
        context.wrapFlags = 1;
        ours.values.push_back(cy_bench::Millis([&] {
            context.SetString(wide, 0, 1);
            context.RebuildLineInfo();
        }));
        ourLines = 0;
        for (int32_t p = 0; p < context.GetLineCount(); ++p)
            ourLines += context.GetSubLineCount(p);

        FILE* pipe = popen(peer.c_str(), "r");
        double ms = 0;
        if (!pipe || std::fscanf(pipe, "%lf %ld", &ms, &peerLines) != 2)
            cy_bench::Fail("the Pango peer (python3-gi) did not answer");
        pclose(pipe);
        pango.values.push_back(ms);
    }
    if (ourLines == 0 || peerLines == 0 || std::labs(ourLines - peerLines) * 20 > peerLines)
        cy_bench::Fail("line counts differ by more than 5 %");
    std::printf("1 MB word-wrapped layout, %d px wide, DejaVu Sans %d px (%d rounds)\n", kWidth, kPixels, kRounds);
    std::printf("  ours   median %8.1f ms  best %8.1f ms  lines %ld\n", ours.Median(), ours.Min(), ourLines);
    std::printf("  pango  median %8.1f ms  best %8.1f ms  lines %ld\n", pango.Median(), pango.Min(), peerLines);
    return 0;
}
