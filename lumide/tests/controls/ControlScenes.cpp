// The controls' reference pictures (ControlScenes.h).
#include "ControlScenes.h"

#include "platform/window/WindowBackend.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace controlscenes {
namespace {

namespace fs = std::filesystem;

// Holds a drawn picture against its stored PNG by comparing file bytes, not pixels. The Expect
// functions take an image, composed headless or read back from the display, and hand it to
// Compare, which saves it as a PNG in the temporary folder, finds the reference by name and either
// rewrites that reference or compares with it. For window pictures OnDisplay picks the source, and
// one read from a display cannot rewrite a reference.
std::string Bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

fs::path ReferencePath(const std::string& name)
{
    const size_t slash = name.rfind('/');
    // "gradient/editor" becomes gradient/scenes/editor.png under the scenes root.
    return fs::path(LUM_IDE_CONTROL_SCENES) / name.substr(0, slash) / "scenes" / (name.substr(slash + 1) + ".png");
}

void Compare(const plat::headless::Image& image, const std::string& name, bool mayUpdate)
{
    ASSERT_GT(image.width, 0) << name;
    std::string flat = name;
    // A slash would name a subfolder that need not exist, so gradient/editor is saved as
    // lumide-gradient-editor.png, or with -shown before the extension for a display picture.
    for (char& c : flat)
        c = c == '/' ? '-' : c;
    const fs::path written = fs::temp_directory_path() / ("lumide-" + flat + (mayUpdate ? "" : "-shown") + ".png");
    ASSERT_TRUE(plat::headless::SaveImagePng(image, written.string())) << name;
    const fs::path reference = ReferencePath(name);
    const char* update = std::getenv("LUM_UPDATE_REFERENCES");
    if (mayUpdate && update && std::string(update) == "1") {
        fs::create_directories(reference.parent_path());
        fs::copy_file(written, reference, fs::copy_options::overwrite_existing);
        return;
    }
    // A reference that cannot be opened reads as empty, so a missing one fails here as a
    // difference too.
    if (Bytes(reference) != Bytes(written)) {
        ADD_FAILURE() << name << " differs from " << reference << "; this run's picture: " << written;
        return;
    }
    fs::remove(written);
}

// Pixels read back as the screen shows them: opaque.
plat::headless::Image Opaque(plat::WindowPixels pixels)
{
    plat::headless::Image image;
    image.width = pixels.width;
    image.height = pixels.height;
    image.bgra = std::move(pixels.bgra);
    // Four bytes a pixel, alpha last: indexes 3, 7, 11 and so on.
    for (size_t i = 3; i < image.bgra.size(); i += 4)
        image.bgra[i] = 255;
    return image;
}

}  // namespace

bool OnDisplay() { return std::strcmp(plat::CurrentWindowBackend().Name(), "headless") != 0; }

bool CanDriveXInput()
{
    // The shell runs only when the first two checks hold; status 0 means xdotool was found.
    return OnDisplay() && std::getenv("DISPLAY") != nullptr &&
           std::system("command -v xdotool >/dev/null 2>&1") == 0;
}

void ExpectReference(const plat::headless::Image& image, const std::string& name) { Compare(image, name, true); }

void ExpectShownReference(HWND window, const std::string& name)
{
    if (!OnDisplay()) {
        plat::headless::Image image;
        ASSERT_TRUE(plat::headless::GetComposedImage(window, &image)) << name;
        Compare(image, name, true);
        return;
    }
    plat::WindowPixels shown;
    ASSERT_TRUE(plat::ReadWindowPixels(window, &shown)) << name;
    Compare(Opaque(std::move(shown)), name, false);
}

void ExpectPresentedReference(HWND window, const std::string& name)
{
    if (!OnDisplay()) {
        ExpectShownReference(window, name);
        return;
    }
    plat::WindowPixels presented;
    ASSERT_TRUE(plat::ReadPresentedPixels(window, &presented)) << name;
    Compare(Opaque(std::move(presented)), name, false);
}

}  // namespace controlscenes
