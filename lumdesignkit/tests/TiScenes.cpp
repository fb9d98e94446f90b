// TiScenes (TiScenes.h).
#include "tests/TiScenes.h"

#include "platform/window/Headless.h"
#include "platform/window/WinGdi.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace TiScenes {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

void ExpectScene(HWND window, const std::string& name)
{
    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetComposedImage(window, &image)) << name;
    const fs::path folder = fs::path(::testing::TempDir()) / "lumdesignkit-scenes";
    fs::create_directories(folder);
    const fs::path written = folder / (name + ".png");
    ASSERT_TRUE(plat::headless::SaveImagePng(image, written.string())) << name;
    const fs::path reference = fs::path(LUM_DESIGNKIT_SCENES) / (name + ".png");
    const char* update = std::getenv("LUM_UPDATE_REFERENCES");
    if (update && std::string(update) == "1") {
        fs::copy_file(written, reference, fs::copy_options::overwrite_existing);
        return;
    }
    if (ReadAll(reference) != ReadAll(written))
        ADD_FAILURE() << name << " differs from " << reference << "; this run's picture: " << written;
}

plat::headless::Image ComposeWithPopups(HWND window, std::initializer_list<HWND> popups)
{
    plat::headless::Image image;
    if (!plat::headless::GetComposedImage(window, &image) || image.width <= 0 || image.bgra.empty()) {
        plat::WindowPixels pixels;
        if (plat::ReadPresentedPixels(window, &pixels)) {
            image.width = pixels.width;
            image.height = pixels.height;
            image.bgra = pixels.bgra;
        }
    }
    RECT at{};
    ::GetWindowRect(window, &at);
    for (HWND above : popups) {
        plat::headless::Image popup;
        if (!::IsWindowVisible(above) || !plat::headless::GetComposedImage(above, &popup))
            continue;
        RECT r{};
        ::GetWindowRect(above, &r);
        HRGN shape = ::CreateRectRgn(0, 0, 0, 0);
        const bool shaped = ::GetWindowRgn(above, shape) != RGN_ERROR;
        for (int y = 0; y < popup.height; ++y)
            for (int x = 0; x < popup.width; ++x) {
                const int tx = r.left - at.left + x;
                const int ty = r.top - at.top + y;
                if (tx < 0 || ty < 0 || tx >= image.width || ty >= image.height || (shaped && !::PtInRegion(shape, x, y)))
                    continue;
                std::memcpy(&image.bgra[(static_cast<size_t>(ty) * static_cast<size_t>(image.width) + tx) * 4],
                            &popup.bgra[(static_cast<size_t>(y) * static_cast<size_t>(popup.width) + x) * 4], 4);
            }
        ::DeleteObject(shape);
    }
    return image;
}

void ExpectPictureIn(const plat::headless::Image& image, const std::string& folder, const std::string& prefix,
                     const std::string& name)
{
    ASSERT_GT(image.width, 0) << name;
    const fs::path written = fs::temp_directory_path() / (prefix + name + ".png");
    ASSERT_TRUE(plat::headless::SaveImagePng(image, written.string())) << name;
    const fs::path reference = fs::path(folder) / (name + ".png");
    const char* update = std::getenv("LUM_UPDATE_REFERENCES");
    if (update && std::string(update) == "1") {
        fs::copy_file(written, reference, fs::copy_options::overwrite_existing);
        return;
    }
    if (ReadAll(reference) != ReadAll(written))
        ADD_FAILURE() << name << " differs from " << reference << "; this run's picture: " << written;
    else
        fs::remove(written);
}

}  // namespace TiScenes
