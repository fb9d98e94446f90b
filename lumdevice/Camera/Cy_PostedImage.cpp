// Decoding a posted image: the byte block's own length bounds the copy.
#include "lumdevice/Camera/Cy_PostedImage.h"

#include "lumcore/PlatformLib/Image/Cy_ImageLoader.h"

#include "lumbase/text/Cy_Buffer.h"

Cy_ImagePtr CyDecodePostedImage(const Cy_Variant& bytes, int32_t length)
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
    if (!decoded) {
        (void)Cy_ImageLoader::UnLoadImage(picture);
        return nullptr;
    }
    Cy_ImagePtr image = new Cy_Image;
    if (!image) {
        (void)Cy_ImageLoader::UnLoadImage(picture);
        return nullptr;
    }
    // Holds the picture and marks it loaded, so drawing uses it as it is.
    image->SetLoadedImage(picture);
    return image;
}
