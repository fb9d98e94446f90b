// What the display tests share beyond the button scene: comparing the
// window as shown with a reference PNG under tests/Display/scenes. The
// same reference serves the headless back end and, with
// LUM_WINDOW_BACKEND=gtk on an X display, the screen; a scene that differs
// writes what the window showed to <name>-actual.png in the working folder,
// and LUM_DISPLAY_SCENE_SAVE=<folder> writes every scene there as shown
// (how the references and their *-gtk.png screenshots are made).
#pragma once

#include "tests/Button/ButtonScene.h"

#include "platform/image/PngWrite.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace lum_display_test {

// Compares what the window showed with tests/<area>/scenes/<name>.png; the
// folder saveVariable names, when set, takes every scene as <name>.png.
inline void ExpectSceneIn(const plat::WindowPixels& shown, const std::string& name, const std::string& area,
                          const char* saveVariable = "LUM_DISPLAY_SCENE_SAVE")
{
    const std::string png =
        plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4, plat::PixelOrder::BGRA, true);
    if (const char* folder = std::getenv(saveVariable))
        std::ofstream(std::string(folder) + "/" + name + ".png", std::ios::binary | std::ios::trunc) << png;
    const std::string reference =
        std::string(LUM_ENGINE_SOURCE_DIR) + "lumwidgets/tests/" + area + "/scenes/" + name + ".png";
    std::ifstream file(reference, std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (png != expected) {
        std::ofstream(name + "-actual.png", std::ios::binary | std::ios::trunc) << png;
        ADD_FAILURE() << "the window differs from " << reference << "; what it showed is in " << name
                      << "-actual.png";
    }
}

inline void ExpectScene(const plat::WindowPixels& shown, const std::string& name)
{
    ExpectSceneIn(shown, name, "Display");
}

}  // namespace lum_display_test
