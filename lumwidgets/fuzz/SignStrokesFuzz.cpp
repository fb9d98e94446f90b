// Fuzzes the sign pad with random stroke sequences (presses, moves inside
// and outside the pad, releases, commits and clears) injected through the
// headless window layer, then encodes what the pad shows into every image
// format the pad saves to, hunting for crashes, leaks and undefined
// behaviour in the stroke thinning, the painting of one-point and long
// strokes, the capture and the encoders. Nothing is written to files: the
// captured picture is encoded in memory as saving would encode it. The
// form and its window are built once per process; each input starts from
// a cleared pad. It aborts when:
//   1. a committed pad holds strokes, or a pad holds strokes it was not
//      given (more than the presses since it was last emptied);
//   2. an encoding of the captured picture does not decode to the pad's
//      size.
//
// The input is steps of three bytes: an action (its low three bits: move,
// press, release, move with the button, commit, clear, clear(true) or a
// paint) and a point (x and y, 0 to 255, over a window whose pad lies at
// 20, 20, 160 × 100).
#include "FormFuzzScene.h"
#include "FuzzLaws.h"

#include "lumwidgets/Display/Cy_Sign.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"
#include "lumpaint/PlatformLib/Image/Cy_ImageObject.h"
#include "lumpaint/PlatformLib/Geometry/Cy_PainterPath.h"

#include <cstddef>
#include <cstdint>

namespace {

using lum_fuzz_laws::Check;

constexpr size_t kMaxSteps = 64;
constexpr int kPadWidth = 160, kPadHeight = 100;

int StrokeCount(const Cy_Sign& sign)
{
    return sign.GetStrokes().Get() ? sign.GetStrokes().Get()->GetCount() : 0;
}

int32_t Call(Cy_Sign& sign, const char* method, bool argument = false)
{
    Cy_Variant arg(argument), result;
    return sign.CallMethod(Cy_XString(method), argument ? &arg : nullptr, argument ? 1 : 0, result);
}

// Encodes the picture of the pad in each format and decodes it again.
void EncodeEveryFormat(Cy_Sign& sign)
{
    Cy_Variant captured;
    (void)sign.SaveCanvasToImageObject(sign.GetComponentCanvas(), captured);
    auto* picture = dynamic_cast<Cy_ImageObject*>(captured.Deref().ToObject());
    Check(picture && picture->GetValue());
    // The pad's formats: "BMP", "PNG", "JPG", "GIF", "TIF" and "BMP,Mono".
    const _CY_IMAGETYPE types[] = {CY_IMAGETYPE_BMP, CY_IMAGETYPE_PNG,  CY_IMAGETYPE_JPEG,
                                   CY_IMAGETYPE_GIF, CY_IMAGETYPE_TIFF, CY_IMAGETYPE_BMP_MONO};
    Cy_ImageLoader::Startup();
    for (const _CY_IMAGETYPE type : types) {
        Cy_Buffer bytes;
        Check(Cy_ImageLoader::ConvertImageToBuffer(&bytes, picture->GetValue(), type, 0, 0, 0, 75) == 0);
        int decoded = 0, width = 0, height = 0;
        void* image = Cy_ImageLoader::LoadImageW(bytes, decoded, 0);
        Check(decoded == 1 && Cy_ImageLoader::GetImageSize(image, &width, &height, 0) == 0);
        Check(width == kPadWidth && height == kPadHeight);
        (void)Cy_ImageLoader::UnLoadImage(image);
    }
    Cy_ImageLoader::Shutdown();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3 || size > 3 * kMaxSteps)
        return 0;
    static form_fuzz::Scene scene = form_fuzz::Build(
        280, 280,
        R"(<Sign id="sign" left="20" top="20" width="160" height="100" background="#ffffff" strokepen="3 solid #0000ff"/>)",
        nullptr);
    auto* sign = dynamic_cast<Cy_Sign*>(scene.Component("sign"));
    Check(sign != nullptr);

    plat::headless::MouseUp(250, 250);
    form_fuzz::Pump();
    (void)Call(*sign, "clear", true);
    int presses = 0;
    for (size_t at = 0; at + 3 <= size; at += 3) {
        const int x = data[at + 1], y = data[at + 2];
        plat::headless::AdvanceClock(20);
        switch (data[at] & 7) {
        case 0: plat::headless::MouseMove(x, y); break;
        case 1: plat::headless::MouseMove(x, y); plat::headless::MouseDown(x, y); ++presses; break;
        case 2: plat::headless::MouseUp(x, y); break;
        case 3: plat::headless::MouseMove(x, y); break;
        case 4:
            form_fuzz::Pump();
            Check(Call(*sign, "saveSign") == 0);
            Check(StrokeCount(*sign) == 0);
            break;
        case 5: Check(Call(*sign, "clear") == 0); presses = 0; break;
        case 6: Check(Call(*sign, "clear", true) == 0); presses = 0; break;
        default: scene.root->RedrawCanvas(4); scene.window->UpdateWindow(); break;
        }
        form_fuzz::Pump();
        Check(StrokeCount(*sign) <= presses);
    }
    plat::headless::MouseUp(250, 250);
    form_fuzz::Pump();
    EncodeEveryFormat(*sign);
    return 0;
}
