// TiScenes (TiScenes.h).
#include "tests/TiScenes.h"

#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <cstdlib>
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
    const fs::path written = folder / (name + ".png");
    // A name may hold a subfolder ("dialogs/...").
    fs::create_directories(written.parent_path());
    ASSERT_TRUE(plat::headless::SaveImagePng(image, written.string()))
        << name << " (" << image.width << " x " << image.height << ")";
    const fs::path reference = fs::path(LUM_DESIGNKIT_SCENES) / (name + ".png");
    const char* update = std::getenv("LUM_UPDATE_REFERENCES");
    if (update && std::string(update) == "1") {
        fs::create_directories(reference.parent_path());
        fs::copy_file(written, reference, fs::copy_options::overwrite_existing);
        return;
    }
    if (ReadAll(reference) != ReadAll(written))
        ADD_FAILURE() << name << " differs from " << reference << "; this run's picture: " << written;
}

}  // namespace TiScenes
