// Capturing a control subtree of 1000 nodes into a picture of its own,
// beside the native engine capturing a canvas of the same boxes:
//
//   ours    MakeImage of a white control holding 500 controls (1000 nodes
//           under it), each with a 1-pixel solid border, its own
//           background and a text node ("N" in DejaVu Sans 10 pixels)
//   native  the native engine's canvas capture of a white form of the same
//           500 components, built from a definition with the same
//           background, border and text
//
// The boxes carry no shadow: the native engine's canvas capture leaves
// its components' shadows out, and the two would not draw the same picture.
//
// Rounds interleave the two; min and median are printed. Before timing,
// both pictures are checked at every box (its background inside it, its
// border on its left side) and against each other: the
// mean difference per channel over the whole picture stays small, and the
// share of pixels apart by more than a text edge's worth is bounded.
//
//   lumengine_make_image_bench [rounds] [png]
//
// With a file name after the rounds, both pictures are written there, ours
// above the native engine's, to look at.
#include "lumengine/graphics/image/Cy_RawImage.h"
#include "lumengine/scenegraph/Cy_SGContainerNode.h"
#include "lumengine/scenegraph/Cy_SGControlNode.h"
#include "lumengine/scenegraph/Cy_SGLeafNodes.h"

#include "../../lumcore/bench/BenchTiming_p.h"
#include "BenchTextBox_p.h"

#include "lumpaint/PlatformLib/Raster/Cy_CanvasOwnBitmap.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowUtil.h"
#include "platform/image/PngWrite.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 640, kHeight = 420;
constexpr int kColumns = 25, kRows = 20, kBoxes = kColumns * kRows;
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
    std::fprintf(stderr, "check failed: %s (%d)\n", what, i);
    std::exit(1);
}

// A 32-bit picture's pixel as 0xAARRGGBB.
struct Picture
{
    const uint8_t* pixels;
    int32_t width, height, stride;
    uint32_t At(int x, int y) const { return *reinterpret_cast<const uint32_t*>(pixels + size_t(y) * stride + x * 4); }
};

// Box i's background inside it and its border's colour on its left side.
void CheckPicture(const char* side, const Picture& p)
{
    if (p.width != kWidth || p.height != kHeight) {
        std::fprintf(stderr, "%s: %d x %d, want %d x %d\n", side, p.width, p.height, kWidth, kHeight);
        Fail(side);
    }
    for (int i = 0; i < kBoxes; ++i) {
        int x, y;
        BoxAt(i, x, y);
        const uint32_t inside = p.At(x + kBoxW - 2, y + kBoxH - 2) & 0xFFFFFF;
        const uint32_t border = p.At(x, y + kBoxH / 2) & 0xFFFFFF;
        if (inside != (BoxColour(i) & 0xFFFFFF) || border != 0x5A6470) {
            std::fprintf(stderr, "%s: inside %06x, want %06x, border %06x\n", side, inside, BoxColour(i) & 0xFFFFFF,
                         border);
            Fail(side, i);
        }
    }
}

// The two pictures side by side: the mean colour difference per channel
// under 3 levels, and at most 3 % of the pixels more than 64 apart in some
// channel (text is hinted and blended by two rasterisers).
void ComparePictures(const Picture& a, const Picture& b)
{
    uint64_t sum = 0, far = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const uint32_t p = a.At(x, y), q = b.At(x, y);
            int worst = 0;
            for (int shift = 0; shift < 24; shift += 8) {
                const int d = std::abs(int(p >> shift & 0xFF) - int(q >> shift & 0xFF));
                sum += uint64_t(d);
                worst = std::max(worst, d);
            }
            far += worst > 64;
        }
    const double mean = double(sum) / (3.0 * kWidth * kHeight);
    const double share = double(far) / (double(kWidth) * kHeight);
    std::printf("pictures: mean difference %.3f per channel, %.3f %% of pixels apart by more than 64\n", mean,
                share * 100);
    if (mean > 3.0 || share > 0.03)
        Fail("pictures differ");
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

// The captured control stands in a scene's root container, as in a window:
// its picture's place is found through its parents.
struct Ours
{
    std::unique_ptr<lumrt::Cy_SGContainerNode, RootDeleter> scene{new lumrt::Cy_SGContainerNode};
    lumrt::Cy_SGControlNode* root = new lumrt::Cy_SGControlNode;
    lumrt::Cy_RawImage image;

    Ours()
    {
        scene->SetBoundRect({0, 0, kWidth, kHeight});
        scene->AddChildNode(root);
        root->SetBoundRect({0, 0, kWidth, kHeight});
        root->SetBackGroundColor(lumrt::Cy_Colorref::FromPixel(0xFFFFFFFF));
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
            auto* text = new BoxText(i);
            text->SetBoundRect({0, 0, kBoxW - 2, kBoxH - 2});
            c->AddChildNode(text);
        }
    }
    void Capture()
    {
        if (root->MakeImage(image) != 1 || !image.pixels)
            Fail("MakeImage");
    }
    Picture Seen() const { return {image.pixels, image.width, image.height, image.stride}; }
};

// --- the native engine ---

using lum_bench::Hex;

struct Native : lum_bench::TextBoxForm
{
    std::unique_ptr<Cy_CanvasOwnBitmap> picture;

    Native()
    {
        std::string boxes;
        for (int i = 0; i < kBoxes; ++i) {
            int x, y;
            BoxAt(i, x, y);
            boxes += "<TextBox id=\"b" + std::to_string(i) + "\" left=\"" + std::to_string(x) + "\" top=\"" +
                     std::to_string(y) + "\" width=\"" + std::to_string(kBoxW) + "\" height=\"" +
                     std::to_string(kBoxH) + "\" text=\"" + std::to_string(i % 100) + "\" background=\"" +
                     Hex(BoxColour(i)) + "\" border=\"1px solid #5a6470\"/>\n";
        }
        Build(boxes, kBoxes, kWidth, kHeight, Fail);
    }
    void Capture()
    {
        picture = Cy_WindowUtil::CaptureCanvas(form->GetComponentCanvas(), kWidth, kHeight);
        if (!picture || !picture->pixels)
            Fail("canvas capture");
    }
    Picture Seen() const { return {picture->pixels, picture->width, picture->height, picture->rowLength}; }
};

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    char resolved[PATH_MAX];
    if (realpath(LUMENGINE_FONT_CONFIG, resolved))
        setenv("FONTCONFIG_FILE", resolved, 1);
    plat::headless::Reset();
    Ours ours;
    Native native;
    ours.Capture();
    native.Capture();
    if (argc > 2) {
        std::vector<uint32_t> both(size_t(kWidth) * kHeight * 2);
        const Picture sides[2] = {ours.Seen(), native.Seen()};
        for (int s = 0; s < 2; ++s)
            for (int y = 0; y < kHeight; ++y)
                std::memcpy(both.data() + (size_t(s) * kHeight + y) * kWidth,
                            sides[s].pixels + size_t(y) * sides[s].stride, size_t(kWidth) * 4);
        std::ofstream(argv[2], std::ios::binary | std::ios::trunc)
            << plat::EncodePng(both.data(), kWidth, kHeight * 2, kWidth * 4, plat::PixelOrder::BGRA, false);
    }

    CheckPicture("ours", ours.Seen());
    CheckPicture("native", native.Seen());
    ComparePictures(ours.Seen(), native.Seen());
    lum_bench::Samples a, b;
    for (int r = 0; r < rounds; ++r) {
        a.seconds.push_back(lum_bench::Time([&] { ours.Capture(); }));
        b.seconds.push_back(lum_bench::Time([&] { native.Capture(); }));
    }
    std::printf("capture %d x %d, 500 bordered text controls (1000 nodes, %d rounds)\n", kWidth, kHeight,
                rounds);
    std::printf("  ours    min %7.2f ms  median %7.2f ms\n", a.Min() * 1e3, a.Median() * 1e3);
    std::printf("  native  min %7.2f ms  median %7.2f ms\n", b.Min() * 1e3, b.Median() * 1e3);
    native.window->Destroy();
    native.Pump();
    return 0;
}
