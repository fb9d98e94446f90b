// Fuzzes the graphic path with random path data texts, pens, joins, caps,
// miter limits, fills and sizes, painted through the headless window
// layer, hunting for crashes, leaks, hangs and undefined behaviour in the
// path text's parser and in stroking and filling what it made (empty and
// one-point figures, huge coordinates, unclosed curves, NaN-like numbers).
// The form and its window are built once per process; each input sets the
// component's values and paints it. It aborts when:
//   1. painting changes the data text the component gives back;
//   2. the component is no longer the size it was given after the paint.
//
// The first byte chooses the join (its low two bits), the cap (the next
// two), the fill (the next two: none, solid, hatch, gradation) and whether
// a text is drawn (bit 6); the second the pen's width (0 to 15); the third
// the miter limit (0 to 63, 0: unset); the fourth the width and height (0
// to 255 each in two nibbles of 16 pixels). The rest (at most 4 KiB) is
// the data text, cut at a zero byte.
#include "FormFuzzScene.h"
#include "FuzzFonts.h"
#include "FuzzLaws.h"

#include "lumwidgets/Display/Cy_GraphicPath.h"

#include "lumbase/value/Cy_Variant.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using lum_fuzz_laws::Check;

constexpr size_t kMaxData = 4096;

void Set(Cy_Component& component, const char* name, const Cy_XString& value)
{
    (void)component.SetProperty(Cy_XString(name), Cy_Variant(value));
}

std::string Text(const Cy_XString& text)
{
    return text.GetString() ? std::string(text.GetString(), size_t(text.GetLength())) : std::string();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    lum_fuzz_fonts::PinBundledFonts();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4 || size > 4 + kMaxData)
        return 0;
    static form_fuzz::Scene scene = form_fuzz::Build(
        300, 300, R"(<GraphicPath id="path" left="10" top="10" width="100" height="100" background="#ffffff"/>)",
        nullptr);
    auto* path = dynamic_cast<Cy_GraphicPath*>(scene.Component("path"));
    Check(path != nullptr);

    static const char* const kJoins[] = {"miter", "round", "bevel", "bogus"};
    static const char* const kCaps[] = {"flat", "round", "square", ""};
    static const char* const kFills[] = {"", "solid #00ff00", "hatch #ff0000", "@gradation"};
    Set(*path, "strokejoin", Cy_XString(kJoins[data[0] & 3]));
    Set(*path, "strokecap", Cy_XString(kCaps[(data[0] >> 2) & 3]));
    Set(*path, "fillbrush", Cy_XString(kFills[(data[0] >> 4) & 3]));
    Set(*path, "fillgradation", Cy_XString("linear 0,0 #ff0000 100,100 #0000ff"));
    Set(*path, "text", Cy_XString(data[0] & 0x40 ? "Ab" : ""));
    Set(*path, "strokepen", Cy_XString((std::to_string(data[1] & 15) + " solid #0000ff").c_str()));
    const int limit = data[2] & 63;
    Set(*path, "miterjoinlimit", Cy_XString(limit ? std::to_string(limit).c_str() : ""));
    const int width = (data[3] & 15) * 16, height = (data[3] >> 4) * 16;
    const Cy_Rect at(10, 10, 10 + width, 10 + height);
    path->MovePosition(at);

    const std::string text(reinterpret_cast<const char*>(data + 4), size - 4);
    Set(*path, "data", Cy_XString(text.c_str()));
    auto dataText = [&] {
        Cy_Variant back;
        return path->GetProperty(Cy_XString("data"), back) == 0 ? Text(back.Deref().ToString())
                                                                : std::string("<none>");
    };
    const std::string before = dataText();

    scene.root->RedrawCanvas(4);
    scene.window->UpdateWindow();
    form_fuzz::Pump();
    const Cy_Rect placed = path->GetRect();
    Check(placed.Width() == width && placed.Height() == height);
    Check(dataText() == before);
    return 0;
}
