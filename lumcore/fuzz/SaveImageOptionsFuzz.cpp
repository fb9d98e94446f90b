// Fuzzes the words a script gives saveToImage: the image type text and the
// options text ("ResolutionX=300;Compress=CCITT4;80"), then encodes a small
// picture with what they set, so that odd resolutions, qualities and
// compressions reach every encoder. The input is the type text, a NUL and
// the options text. It aborts when a law breaks:
//   - a rejected options text sets no resolution;
//   - the compression is one of the four codes;
//   - an accepted text without resolution or "Compress" items has its
//     quality from 0 to 100;
//   - the type is one of the encoder's eight codes.
#include "lumcore/PlatformLib/Component/Cy_ComponentCapture.h"

#include "lumbase/text/Cy_Buffer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <strings.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 1024)
        return 0;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    const std::string type = input.substr(0, split);
    const std::string options = split == std::string::npos ? std::string() : input.substr(split + 1);

    const _CY_IMAGETYPE code = CyImageTypeFromText(Cy_XString(type.c_str()));
    if (code < CY_IMAGETYPE_BMP || code > CY_IMAGETYPE_TIFF_MONO)
        abort();

    Cy_ImageSaveOptions parsed;
    const bool accepted = CyParseImageSaveOptions(Cy_XString(options.c_str()), parsed);
    if (!accepted && (parsed.resolutionX != -1 || parsed.resolutionY != -1))
        abort();
    if (parsed.compression < 0 || parsed.compression > 3)
        abort();
    const bool compressItem = strcasestr(options.c_str(), "compress") != nullptr;
    const bool resolutionItem = strcasestr(options.c_str(), "resolution") != nullptr;
    if (accepted && !resolutionItem && !compressItem &&
        (parsed.quality < 0 || parsed.quality > 100))
        abort();
    if (!accepted)
        return 0;

    // A 3 x 2 picture of opaque and clear pixels, premultiplied as captures are.
    const uint8_t pixels[3 * 2 * 4] = {0, 0, 255, 255, 0, 255, 0, 255, 0, 0, 0, 0,
                                       255, 0, 0, 255, 9, 9, 9, 128, 255, 255, 255, 255};
    void* image = Cy_ImageLoader::LoadRawBitmapData(pixels, 3, 2, 1);
    if (!image)
        abort();
    Cy_Buffer bytes;
    Cy_ImageLoader::Startup();
    (void)Cy_ImageLoader::ConvertImageToBuffer(&bytes, image, code, parsed.compression, parsed.resolutionX,
                                               parsed.resolutionY, unsigned(parsed.quality));
    Cy_ImageLoader::Shutdown();
    (void)Cy_ImageLoader::UnLoadImage(image);
    return 0;
}
