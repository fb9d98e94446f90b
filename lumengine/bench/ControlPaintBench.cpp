// Repainting a 1280 x 800 window of 2000 controls, each with a 1-pixel
// solid border, an outer shadow (offset 3, 3, blur 3), its own background
// and a short text ("N" in DejaVu Sans 10 pixels), beside the native
// engine painting a form of the same boxes:
//
//   ours    the scene graph's root container painted whole into the back
//           buffer (cleared first): every control's shadow from the one
//           shared mask, border, background, and its text node's text
//   native  the native engine's form of 2000 components built from a
//           definition with the same background, border and shadow, their
//           text drawn in the client area, the whole window invalidated
//           and painted through its paint road into its back buffer
//
// Rounds interleave the two; min and median are printed. Before timing,
// both pictures are checked at every box: the box's background inside it
// and the shadow's darkening beside its bottom-right corner.
//
//   lumengine_control_paint_bench [rounds] [png]
//
// With a file name after the rounds, both pictures are written there, ours
// above the native engine's, to look at.
#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/graphics/window/Cy_WindowImageBitmap.h"
#include "lumengine/scenegraph/Cy_SGContainerNode.h"
#include "lumengine/scenegraph/Cy_SGControlNode.h"
#include "lumengine/scenegraph/Cy_SGLeafNodes.h"

#include "../../lumcore/bench/BenchTiming_p.h"
#include "BenchTextBox_p.h"

#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/image/PngWrite.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <climits>
#include <cstring>
#include <fstream>
#include <vector>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr int kWidth = 1280, kHeight = 800;
constexpr int kColumns = 50, kRows = 40, kBoxes = kColumns * kRows;
constexpr int kPitchX = 25, kPitchY = 20, kBoxW = 20, kBoxH = 14;

uint32_t BoxColour(int i)
{
    return 0xFF000000u | uint32_t((i * 37) % 120 + 130) << 16 | uint32_t((i * 91) % 120 + 130) << 8 |
           uint32_t((i * 53) % 120 + 130);
}

void BoxAt(int i, int& x, int& y)
{
    x = (i % kColumns) * kPitchX + 1;
    y = (i / kColumns) * kPitchY + 1;
}

[[noreturn]] void Fail(const char* what, int i = -1)
{
    std::fprintf(stderr, "check failed: %s (box %d)\n", what, i);
    std::exit(1);
}

// Box i's background inside it and a shadow beside its bottom right.
void CheckPicture(const char* side, const uint32_t* pixels, int pitch)
{
    for (int i = 0; i < kBoxes; ++i) {
        int x, y;
        BoxAt(i, x, y);
        const uint32_t inside = pixels[size_t(y + kBoxH - 2) * pitch + x + kBoxW - 2] & 0xFFFFFF;
        const uint32_t shadow = pixels[size_t(y + kBoxH + 1) * pitch + x + kBoxW + 1] & 0xFF;
        if (inside != (BoxColour(i) & 0xFFFFFF)) {
            std::fprintf(stderr, "%s: inside %06x, want %06x, shadow %02x\n", side, inside, BoxColour(i) & 0xFFFFFF,
                         shadow);
            Fail(side, i);
        }
        if (shadow > 0xF0)
            Fail(side, i);
    }
}

// --- ours ---

class BoxText : public lumrt::Cy_SGTextNode
{
public:
    BoxText(int i)
    {
        m_font.face = lumrt::Cy_XString(u"DejaVu Sans");
        m_font.height = -10;
        m_colour = lumrt::Cy_Colorref::FromPixel(0xFF1A202C);
        const std::string n = std::to_string(i % 100);
        SetText(lumrt::Cy_XString(std::u16string(n.begin(), n.end()).c_str()));
    }
};

struct RootDeleter
{
    void operator()(lumrt::Cy_SGNode* n) const { n->Destroy(); }
};

struct Ours
{
    std::unique_ptr<lumrt::Cy_SGContainerNode, RootDeleter> root{new lumrt::Cy_SGContainerNode};
    lumrt::Cy_WindowImageBitmap bitmap;
    lumrt::Cy_Painter painter;

    Ours()
    {
        bitmap.Init(kWidth, kHeight);
        root->SetBoundRect({0, 0, kWidth, kHeight});
        for (int i = 0; i < kBoxes; ++i) {
            int x, y;
            BoxAt(i, x, y);
            auto* c = new lumrt::Cy_SGControlNode;
            c->SetBoundRect({x, y, x + kBoxW, y + kBoxH});
            root->AddChildNode(c);
            auto* side = new lumrt::tagCY_SG_BORDER_EACHSIDE_INFO;
            side->width = 1;
            side->outerPen = lumrt::Cy_Pen(lumrt::Cy_Colorref::FromPixel(0xFF5A6470));
            c->SetBorder(side);
            c->SetBackGroundColor(lumrt::Cy_Colorref::FromPixel(BoxColour(i)));
            auto* shadow = new lumrt::tagCY_SG_EFFECT_SHADOW_INFO;
            shadow->offsetX = shadow->offsetY = 3;
            shadow->blur = 3;
            shadow->colour = lumrt::Cy_Colorref::FromPixel(0xFF808080);
            c->SetShadowEffect(shadow, 0);
            auto* text = new BoxText(i);
            text->SetBoundRect({0, 0, kBoxW - 2, kBoxH - 2});
            c->AddChildNode(text);
        }
    }
    void Paint()
    {
        const lumrt::Cy_Rect all{0, 0, kWidth, kHeight};
        painter.AttachWindowBitmap(&bitmap, &all, lumrt::Cy_Colorref{255, 255, 255, 255}, 0);
        root->MakeRenderRequest(&painter);
    }
};

// --- the native engine ---

using lum_bench::Hex;

struct Native : lum_bench::TextBoxForm
{
    Native()
    {
        std::string boxes;
        for (int i = 0; i < kBoxes; ++i) {
            int x, y;
            BoxAt(i, x, y);
            boxes += "<TextBox id=\"b" + std::to_string(i) + "\" left=\"" + std::to_string(x) + "\" top=\"" +
                     std::to_string(y) + "\" width=\"" + std::to_string(kBoxW) + "\" height=\"" +
                     std::to_string(kBoxH) + "\" text=\"" + std::to_string(i % 100) + "\" background=\"" +
                     Hex(BoxColour(i)) + "\" border=\"1px solid #5a6470\" shadow=\"outer 3,3 3 #808080\"/>\n";
        }
        Build(boxes, kBoxes, kWidth, kHeight, Fail);
    }
    void Paint()
    {
        (void)form->GetComponentCanvas()->RedrawCanvas(4);
        window->UpdateWindow();
        Pump();
    }
};

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    char resolved[PATH_MAX];
    if (realpath(LUMENGINE_FONT_CONFIG, resolved))
        setenv("FONTCONFIG_FILE", resolved, 1);
    plat::headless::Reset();
    Ours ours;
    Native native;
    ours.Paint();
    CheckPicture("ours", ours.bitmap.bits, kWidth);
    native.Paint();
    plat::WindowPixels seen;
    if (!plat::ReadWindowPixels(native.window->GetWindowHandle(), &seen) || seen.width != kWidth)
        Fail("native pixels");
    CheckPicture("native", reinterpret_cast<const uint32_t*>(seen.bgra.data()), seen.width);

    lum_bench::Samples a, b;
    for (int r = 0; r < rounds; ++r) {
        a.seconds.push_back(lum_bench::Time([&] { ours.Paint(); }));
        b.seconds.push_back(lum_bench::Time([&] { native.Paint(); }));
    }
    std::printf("repaint 1280 x 800, 2000 bordered, shadowed text controls (%d rounds)\n", rounds);
    std::printf("  ours    min %7.2f ms  median %7.2f ms\n", a.Min() * 1e3, a.Median() * 1e3);
    std::printf("  native  min %7.2f ms  median %7.2f ms\n", b.Min() * 1e3, b.Median() * 1e3);
    if (argc > 2) {
        std::vector<uint32_t> both(size_t(kWidth) * kHeight * 2);
        std::memcpy(both.data(), ours.bitmap.bits, size_t(kWidth) * kHeight * 4);
        std::memcpy(both.data() + size_t(kWidth) * kHeight, seen.bgra.data(), size_t(kWidth) * kHeight * 4);
        std::ofstream(argv[2], std::ios::binary | std::ios::trunc)
            << plat::EncodePng(both.data(), kWidth, kHeight * 2, kWidth * 4, plat::PixelOrder::BGRA, false);
    }
    native.window->Destroy();
    native.Pump();
    return 0;
}
