// Fuzzes the image bar of the progress bar with start, progress and end
// images of random sizes, from none and zero-sized up to very wide and very
// tall, with random ranges, positions, directions, borders and bar sizes,
// painted through the headless window layer, hunting for crashes, leaks,
// divisions by zero and out-of-range drawing in the tiling of the bar.
// The form and its window are built once per process; each input gives
// the bar its images and values and paints it. It aborts when:
//   1. the position is outside min .. max after the values are set;
//   2. the bar is no longer the size it was given after the paint.
//
// Bytes 0 to 2 choose each image's size (start, progress, end) from a
// table of sizes (none, 0 wide, 0 high, 1 × 1, small, 4096 × 1, 1 × 4096,
// 20000 × 2); byte 3 the direction (low two bits), a round border (bit 2)
// and smooth (bit 3); byte 4 the bar's width (0 to 255) and byte 5 its
// height (0 to 63); then min, max and pos as two signed bytes each.
#include "FormFuzzScene.h"
#include "FuzzFonts.h"
#include "FuzzLaws.h"

#include "lumwidgets/Display/Cy_ProgressBar.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"
#include "lumcore/PlatformLib/Style/Cy_Image.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using lum_fuzz_laws::Check;

struct Size {
    int width, height;
};

// -1 × -1: no image at all.
constexpr Size kSizes[] = {{-1, -1}, {0, 12}, {12, 0}, {1, 1}, {15, 12}, {4096, 1}, {1, 4096}, {20000, 2}};

// A picture's image of the size, every pixel the colour; an image of a
// zero side has no frame, as a file that decodes to nothing.
Cy_ImagePtr MakeImage(Size size, uint32_t colour)
{
    Cy_ImagePtr image(new Cy_Image);
    image->SetImageURL(Cy_XString("memory:fuzz-image"));
    if (size.width > 0 && size.height > 0) {
        const std::vector<uint32_t> pixels(size_t(size.width) * size.height, colour);
        image->SetImageIdx(Cy_ImageLoader::LoadRawBitmapData(reinterpret_cast<const unsigned char*>(pixels.data()),
                                                             size.width, size.height, 1));
    }
    if (auto* item = image->GetImageItem())
        item->SetStatus(1);
    return image;
}

void GiveImage(Cy_ProgressBar& bar, int32_t (Cy_ProgressBar::*getter)(Cy_Variant&), uint8_t choice, uint32_t colour)
{
    Cy_Variant value;
    Check((bar.*getter)(value) == 0);
    auto* picture = dynamic_cast<Cy_Picture*>(value.Deref().ToObject());
    Check(picture != nullptr);
    const Size size = kSizes[choice % std::size(kSizes)];
    picture->SetImage(size.width < 0 ? Cy_ImagePtr() : MakeImage(size, colour));
}

void Set(Cy_Component& component, const char* name, const Cy_Variant& value)
{
    (void)component.SetProperty(Cy_XString(name), value);
}

int Int(Cy_Component& component, const char* name)
{
    Cy_Variant value;
    Check(component.GetProperty(Cy_XString(name), value) == 0);
    return value.Deref().ToInt32();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    lum_fuzz_fonts::PinBundledFonts();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size != 12)
        return 0;
    static form_fuzz::Scene scene = form_fuzz::Build(
        300, 100,
        R"(<ProgressBar id="bar" left="10" top="10" width="200" height="20" bartype="image" background="#ffffff")"
        R"( text="50%" color="#000000" font="antialias 9 DejaVu Sans"/>)",
        nullptr);
    auto* bar = dynamic_cast<Cy_ProgressBar*>(scene.Component("bar"));
    Check(bar != nullptr);

    GiveImage(*bar, &Cy_ProgressBar::get_startimage, data[0], 0xFFFF0000);
    GiveImage(*bar, &Cy_ProgressBar::get_progressimage, data[1], 0xFF00AA00);
    GiveImage(*bar, &Cy_ProgressBar::get_endimage, data[2], 0xFF0000FF);
    static const char* const kDirections[] = {"forward", "backward", "", "bogus"};
    Set(*bar, "direction", Cy_Variant(Cy_XString(kDirections[data[3] & 3])));
    Set(*bar, "border", Cy_Variant(Cy_XString("2px solid #5a6470")));
    Set(*bar, "bordertype", Cy_Variant(Cy_XString(data[3] & 4 ? "round 8 8" : "normal")));
    Set(*bar, "smooth", Cy_Variant(bool(data[3] & 8)));
    auto number = [&](int at) { return int32_t(int16_t(uint16_t(data[at]) << 8 | data[at + 1])); };
    Set(*bar, "min", Cy_Variant(number(6)));
    Set(*bar, "max", Cy_Variant(number(8)));
    Set(*bar, "pos", Cy_Variant(number(10)));
    const int min = Int(*bar, "min"), max = Int(*bar, "max"), pos = Int(*bar, "pos");
    Check(min <= pos && pos <= max);

    const int width = data[4], height = data[5] & 63;
    bar->MovePosition(Cy_Rect(10, 10, 10 + width, 10 + height));
    scene.root->RedrawCanvas(4);
    scene.window->UpdateWindow();
    form_fuzz::Pump();
    const Cy_Rect placed = bar->GetRect();
    Check(placed.Width() == width && placed.Height() == height);
    return 0;
}
