// A demo window's picture (DemoPicture.h).
#include "demo/DemoPicture.h"

#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"

#include <cstring>
#include <utility>

namespace demopicture {

// Takes one of two routes to the same Image: the headless back end hands over its composed
// picture, any other has its window pixels read and copied in. Both end in SaveImagePng, and a
// failed read writes nothing.
bool WriteWindowPicture(HWND hwnd, const std::string& path)
{
    plat::headless::Image image;
    if (std::strcmp(plat::CurrentWindowBackend().Name(), "headless") == 0)
        return plat::headless::GetComposedImage(hwnd, &image) && plat::headless::SaveImagePng(image, path);
    plat::WindowPixels pixels;
    if (!plat::ReadWindowPixels(hwnd, &pixels))
        return false;
    image.width = pixels.width;
    image.height = pixels.height;
    image.bgra = std::move(pixels.bgra);
    // Pixels are four bytes in the order blue, green, red, alpha, so the alpha bytes are at 3, 7,
    // 11 and so on.
    for (size_t i = 3; i < image.bgra.size(); i += 4)
        image.bgra[i] = 255;  // the screen keeps no alpha for an ordinary window
    return plat::headless::SaveImagePng(image, path);
}

}  // namespace demopicture
