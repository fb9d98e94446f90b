// What the wizard-base tests share: a fixture that resets the headless
// window layer, registers the framework's control classes and the IDE's
// resources, and closes every window a test leaves; a pump; rectangles of
// children in their holder's client coordinates; and pixel-sized dialog
// tables (12-point tables: 9 x 20 base units).
#pragma once

#include "lummfc/gdi/CGeometry.h"
#include "lummfc/gdi/GdiTypes.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/MessageBox.h"
#include "lummfc/resource/DialogTemplate.h"
#include "platform/window/WinDef.h"

#include <functional>
#include <ostream>

#include <gtest/gtest.h>

inline void PrintTo(const CRect& r, std::ostream* os)
{
    *os << "(" << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ")";
}

namespace wizardharness {

// Runs every queued message.
void Pump();
// Runs every queued message as the program's own loop does: each one
// pre-translated first (accelerators, dialog keys, in-place edits).
void PumpPreTranslated();
// Serves the windows so, pausing 20 ms between rounds, until done answers
// true (about five seconds; false then): real X input comes in meanwhile.
bool ServeUntil(const std::function<bool()>& done);
// Destroys every top-level window a test left.
void DestroyAllWindows();
// Child `id` of `holder`, in the holder's client coordinates.
CRect ChildRect(HWND holder, int id);
// A window's rectangle in its parent's client coordinates.
CRect RectInParent(HWND window);
// The window's composed picture against tests/fixtures/<name>.png, pixel
// for pixel (drawn with the bundled font set); the picture drawn is
// written beside the test's temporary files (or to LUM_IDE_PICTURES) to
// look at. LUM_UPDATE_REFERENCES=1 writes the reference anew: look at it
// before committing it.
void ExpectReferencePicture(HWND hwnd, const char* name);

// A 12-point table of (cx, cy) pixels' worth of dialog units: width =
// round(cx * 9 / 4), height = cy * 5 / 2.
DialogTemplate PixelDialog(int widthDlu, int heightDlu, DWORD style);
// A control row at pixel place and size (x, cx multiples of 9, y, cy of 5).
DialogItemTemplate PixelItem(const char16_t* className, int id, int x, int y, int cx, int cy, DWORD style);

// The IDE's image lists, built for a test whose buttons show their icons
// and released again when this test built them.
class ImageListsForTest {
public:
    ImageListsForTest();
    ~ImageListsForTest();
    ImageListsForTest(const ImageListsForTest&) = delete;
    ImageListsForTest& operator=(const ImageListsForTest&) = delete;

private:
    bool m_built = false;
};

class WizardTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace wizardharness
