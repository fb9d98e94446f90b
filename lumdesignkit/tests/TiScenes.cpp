// TiScenes (TiScenes.h).
#include "tests/TiScenes.h"

#include "platform/window/Headless.h"
#include "platform/window/WindowBackend.h"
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

// Keeps the picture in the temporary folder and compares it with the
// reference (`reference`, or the picture's own name); writes the
// reference instead when asked and allowed.
void Compare(const plat::headless::Image& image, const std::string& name, bool mayUpdate,
             const std::string& reference = {})
{
    const fs::path folder = fs::path(::testing::TempDir()) / "lumdesignkit-scenes";
    const fs::path written = folder / (name + ".png");
    // A name may hold a subfolder ("dialogs/...").
    fs::create_directories(written.parent_path());
    ASSERT_TRUE(plat::headless::SaveImagePng(image, written.string()))
        << name << " (" << image.width << " x " << image.height << ")";
    const fs::path stored = fs::path(LUM_DESIGNKIT_SCENES) / ((reference.empty() ? name : reference) + ".png");
    const char* update = std::getenv("LUM_UPDATE_REFERENCES");
    if (mayUpdate && update && std::string(update) == "1") {
        fs::create_directories(stored.parent_path());
        fs::copy_file(written, stored, fs::copy_options::overwrite_existing);
        return;
    }
    if (ReadAll(stored) != ReadAll(written))
        ADD_FAILURE() << name << " differs from " << stored << "; this run's picture: " << written;
}

}  // namespace

void ExpectScene(HWND window, const std::string& name)
{
    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetComposedImage(window, &image)) << name;
    Compare(image, name, true);
}

void ExpectShownScene(HWND window, const std::string& name)
{
    if (std::strcmp(plat::CurrentWindowBackend().Name(), "headless") == 0) {
        ExpectScene(window, name);
        return;
    }
    plat::WindowPixels shown;
    ASSERT_TRUE(plat::ReadWindowPixels(window, &shown)) << name;
    plat::headless::Image image;
    image.width = shown.width;
    image.height = shown.height;
    image.bgra = std::move(shown.bgra);
    for (size_t i = 3; i < image.bgra.size(); i += 4)
        image.bgra[i] = 255;  // the screen is opaque
    Compare(image, name + "-shown", false, name);
}

}  // namespace TiScenes
