// The image object's loading, sides and icon.
#include "lumengine/platform/Cy_ImageObject.h"

#include "lumengine/graphics/image/Cy_ImageFrameList.h"
#include "lumengine/platform/Cy_ImageLoader.h"
#include "platform/window/Icon.h"

namespace lumrt {

Cy_ImageObject::~Cy_ImageObject() { Unload(); }

void Cy_ImageObject::Unload()
{
    if (m_image)
        m_image = Cy_ImageLoader::UnLoadImage(m_image);
}

int Cy_ImageObject::LoadFromBytes(const Cy_Buffer& bytes)
{
    Unload();
    int loaded = 0;
    Cy_ImageLoader::Startup();
    m_image = Cy_ImageLoader::LoadImageW(bytes, loaded, 0);
    Cy_ImageLoader::Shutdown();
    if (!m_image || static_cast<Cy_ImageFrameList*>(m_image)->Count() == 0) {
        Unload();
        return -1;
    }
    return 0;
}

int Cy_ImageObject::LoadFromPixels(const unsigned char* pixels, int width, int height, int flag)
{
    Unload();
    Cy_ImageLoader::Startup();
    m_image = Cy_ImageLoader::LoadRawBitmapData(pixels, width, height, flag);
    Cy_ImageLoader::Shutdown();
    return m_image ? 0 : -1;
}

int32_t Cy_ImageObject::GetWidth() const
{
    int width = 0;
    return Cy_ImageLoader::GetImageSize(m_image, &width, nullptr, 0) == 0 ? width : 0;
}

int32_t Cy_ImageObject::GetHeight() const
{
    int height = 0;
    return Cy_ImageLoader::GetImageSize(m_image, nullptr, &height, 0) == 0 ? height : 0;
}

HICON Cy_ImageObject::GetIconHandle() const
{
    const auto* list = static_cast<const Cy_ImageFrameList*>(m_image);
    const Cy_RawImage* frame = list ? list->GetImageLoadInfo(0) : nullptr;
    if (!frame || !frame->pixels || frame->stride != frame->width * 4)
        return nullptr;
    // The icon takes straight pixels; the frame's own when it holds them.
    return plat::CreateIconFromPixels(frame->width, frame->height, frame->pixels);
}

}  // namespace lumrt
