// Hunts for crashes, sanitizer faults, leaks and hangs in the grid's input
// handling: each input makes a small random grid in a window (format, rows
// and behaviour settings read from its first bytes), then injects a
// sequence through the headless window layer as a user would give it:
// pointer moves, presses and releases of either button anywhere on the
// grid (its sizing edges, cells, bars), wheel turns, key presses with the
// modifiers held or let go (arrows, Tab, Enter, Space, F2, Escape, page
// keys, Delete, Backspace, Ctrl+A), typed characters and the clock moving
// on (double clicks, blinks, timers). Every step is pumped and painted.
// After every step it aborts when a law of the scene breaks (the rows
// shown, the current row and the editor's row; GridFuzzScene.h), or when
// with both buttons up the grid still counts a button pushed or a drag
// (a sizing, moving or selecting drag that outlives its release).
#include "../../lumwidgets/fuzz/FuzzSceneFlags.h"
#include "GridFuzzFormats.h"
#include "GridFuzzScene.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using grid_fuzz::Bytes;
using grid_fuzz::Check;
using grid_fuzz::Scene;

constexpr int kMaxSteps = 40;

const UINT kKeys[] = {0x25, 0x26, 0x27, 0x28, 0x09, 0x0D, 0x20, 0x71, 0x1B, 0x21,
                      0x22, 0x24, 0x23, 0x2E, 0x08, 0x41, 0x37, 0x73, 0x5D, 0x79};
const UINT kModifiers[] = {0x10, 0x11, 0x12};
const char16_t* const kTyped[] = {u"a", u"7", u" ", u"\u00E9", u"\uAC00", u"\"", u",", u"\r"};

// A point on the grid: anywhere, or near a column or row border of a
// 30-pixel pattern where sizing edges lie.
void PickPoint(Bytes& in, int& x, int& y)
{
    const uint8_t a = in.Byte(), b = in.Byte();
    if (a & 1) {
        x = a * Scene::kWidth / 256;
        y = b * Scene::kHeight / 256;
    } else {
        x = std::min(30 * ((a >> 1) % 11) + (b % 16) - 8, Scene::kWidth - 1);
        y = std::min(22 * ((b >> 4) % 10) + (a >> 5) - 4, Scene::kHeight - 1);
        x = std::max(x, 0);
        y = std::max(y, 0);
    }
}

// The buttons the sequence holds down.
struct Buttons {
    bool left = false, right = false;
};

void Step(Bytes& in, Buttons& held)
{
    int x = 0, y = 0;
    switch (in.Pick(12)) {
    case 0:
    case 1:
        PickPoint(in, x, y);
        plat::headless::MouseMove(x, y);
        break;
    case 2:
    case 3: {
        PickPoint(in, x, y);
        const bool left = in.Pick(4) != 0;
        (left ? held.left : held.right) = in.Pick(2) == 0;
        if (left ? held.left : held.right)
            plat::headless::MouseDown(x, y, left ? VK_LBUTTON : VK_RBUTTON);
        else
            plat::headless::MouseUp(x, y, left ? VK_LBUTTON : VK_RBUTTON);
        break;
    }
    case 4:
        PickPoint(in, x, y);
        plat::headless::Click(x, y);
        held.left = false;
        break;
    case 5:
        PickPoint(in, x, y);
        plat::headless::MouseWheel(x, y, (in.Pick(2) ? 120 : -120) * (1 + in.Pick(3)));
        break;
    case 6:
    case 7: {
        const UINT key = kKeys[in.Pick(int(std::size(kKeys)))];
        plat::headless::KeyDown(key);
        plat::headless::KeyUp(key);
        break;
    }
    case 8:
        plat::headless::KeyDown(kModifiers[in.Pick(3)]);
        break;
    case 9:
        plat::headless::KeyUp(kModifiers[in.Pick(3)]);
        break;
    case 10:
        plat::headless::Characters(kTyped[in.Pick(int(std::size(kTyped)))]);
        break;
    default:
        plat::headless::AdvanceClock(1 + in.Byte() * 8);
    }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    lum_fuzz_scene::AddSceneFuzzFlags(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Scene& scene = Scene::Get();
    const grid_fuzz::PaintAtEnd paint;
    Bytes in(data, size);
    const std::string formats = grid_fuzz::RandomFormats(in);
    scene.Reset(formats, grid_fuzz::RandomRows(in, 12));
    grid_fuzz::RandomSettings(in, scene.grid());
    SetFocus(scene.hwnd());
    grid_fuzz::Pump();
    Buttons held;
    for (int step = 0; step < kMaxSteps && in.More(); ++step) {
        Step(in, held);
        grid_fuzz::Pump();
        scene.CheckLaws();
        const Cy_Grid& grid = scene.grid();
        if (!held.left && !held.right)
            Check(grid.m_wMousePushStatus.current == Cy_Grid::kMouseReleased && grid.m_wMouseDragStatus.current == 0);
    }
    return 0;
}
