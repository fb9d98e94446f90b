// TiTestPictures (TiTestPictures.h).
#include "tests/TiTestPictures.h"

#include "platform/window/Headless.h"

#include <cstdint>

namespace TiTestPictures {

// Fills a BGRA buffer pixel by pixel and saves it as a PNG; the picture depends on its size alone.
bool WriteRampPng(const std::string& path, int width, int height)
{
    plat::headless::Image image;
    image.width = width;
    image.height = height;
    image.bgra.resize(size_t(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &image.bgra[(size_t(y) * width + x) * 4];
            // At width 100 blue climbs from 40 to 238 and red falls from 220 to 121.
            p[0] = uint8_t(40 + x * 200 / width);
            p[1] = uint8_t(y < height / 3 ? 60 : 160);
            p[2] = uint8_t(220 - x * 100 / width);
            p[3] = 255;
        }
    return plat::headless::SaveImagePng(image, path);
}

}  // namespace TiTestPictures
