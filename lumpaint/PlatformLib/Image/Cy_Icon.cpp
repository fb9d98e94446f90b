// Making icons from icon-file bytes in memory.
#include "lumpaint/PlatformLib/Image/Cy_Icon.h"

#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"
#include "lumpaint/PlatformLib/Raster/Cy_CanvasOwnBitmap.h"
#include "lumbase/text/Cy_Buffer.h"
#include "platform/window/Icon.h"
#include "platform/window/WinUser.h"

#include <cstring>
#include <vector>

// Turns icon-file bytes into two window icons that the object owns until the next load, an
// explicit DestroyIcon or its own end. LoadIconW calls MakeIcon once per size; MakeIcon decodes
// through Cy_ImageLoader, takes the first frame, resamples it if its size differs and copies its
// rows into a new icon. Handles obtained from the getters are no longer valid after a reload.
Cy_Icon::~Cy_Icon()
{
    DestroyIcon();
}

int32_t Cy_Icon::LoadIconW(const Cy_Buffer& data)
{
    // The old icons go before decoding, so a failed load leaves the object with none.
    DestroyIcon();
    m_smallIcon = MakeIcon(data, kSmallSide);
    m_bigIcon = MakeIcon(data, kBigSide);
    return IsValid() ? 0 : -1;
}

int32_t Cy_Icon::DestroyIcon()
{
    // The leading :: is needed, since the member of the same name hides the platform function.
    if (m_bigIcon)
        ::DestroyIcon(m_bigIcon);
    if (m_smallIcon)
        ::DestroyIcon(m_smallIcon);
    m_bigIcon = nullptr;
    m_smallIcon = nullptr;
    return 0;
}

namespace {

// An icon of side × side from rows rowLength bytes apart.
HICON IconFromRows(const uint8_t* pixels, int32_t rowLength, int32_t side)
{
    // Four bytes per pixel with no gap between rows: side 16 gives rows of 64 bytes and 1024 in
    // all. The platform call is given no row length, hence the packing.
    const size_t row = size_t(side) * 4;
    std::vector<uint8_t> packed(row * size_t(side));
    for (int32_t y = 0; y < side; ++y)
        std::memcpy(packed.data() + row * size_t(y), pixels + size_t(rowLength) * size_t(y), row);
    return plat::CreateIconFromPixels(side, side, packed.data());
}

}  // namespace

HICON Cy_Icon::MakeIcon(const Cy_Buffer& data, int32_t side)
{
    void* image = Cy_ImageLoader::LoadIconImage(data, side);
    const auto* list = static_cast<Cy_ImageLoadInfoList*>(image);
    const Cy_ImageLoadInfo* frame = list ? list->GetImageLoadInfo(0) : nullptr;
    HICON icon = nullptr;
    if (frame && frame->pixels && frame->width > 0 && frame->height > 0) {
        if (frame->width == side && frame->height == side) {
            icon = IconFromRows(frame->pixels, frame->rowLength, side);
        } else {
            const auto scaled =
                Cy_VGResampleBitmap(frame->pixels, frame->width, frame->height, frame->rowLength, side, side);
            if (scaled && scaled->pixels)
                icon = IconFromRows(scaled->pixels, scaled->rowLength, side);
        }
    }
    // This comes last because frame points into the list; a null image is accepted.
    Cy_ImageLoader::UnLoadImage(image);
    return icon;
}
