// Decoding a posted image: the byte block's own length bounds the copy.
#include "lumdevice/Core/Cy_PostedImage.h"

#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"

#include "lumbase/text/Cy_Buffer.h"

namespace {

// The pixel bytes of every frame of a decoded image.
int64_t PixelBytes(void* picture)
{
    int64_t total = 0;
    int width = 0;
    int height = 0;
    for (unsigned frame = 0; Cy_ImageLoader::GetImageSize(picture, &width, &height, frame) >= 0; ++frame)
        total += int64_t(width) * height * 4;
    return total;
}

}  // namespace

Cy_ImagePtr CyDecodePostedImage(const Cy_Variant& bytes, int32_t length, int64_t* pixelBudget)
{
    const Cy_Variant& value = bytes.Deref();
    if (value.GetTag() != CY_VT_BLOB || length <= 0)
        return nullptr;
    Cy_Buffer data = value.GetBlobRaw();
    if (length > data.GetLength())
        return nullptr;
    if (length < data.GetLength())
        data = Cy_Buffer(data.GetData(), length);

    int decoded = 0;
    Cy_ImageLoader::Startup();
    void* picture = Cy_ImageLoader::LoadImageW(data, decoded, 0);
    Cy_ImageLoader::Shutdown();
    const int64_t pixels = decoded && pixelBudget ? PixelBytes(picture) : 0;
    if (!decoded || (pixelBudget && pixels > *pixelBudget)) {
        (void)Cy_ImageLoader::UnLoadImage(picture);
        return nullptr;
    }
    Cy_ImagePtr image = new Cy_Image;
    if (!image) {
        (void)Cy_ImageLoader::UnLoadImage(picture);
        return nullptr;
    }
    if (pixelBudget)
        *pixelBudget -= pixels;
    // Holds the picture and marks it loaded, so drawing uses it as it is.
    image->SetLoadedImage(picture);
    return image;
}
