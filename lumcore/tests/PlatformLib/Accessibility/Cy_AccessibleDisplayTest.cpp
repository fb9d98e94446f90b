// Screen readers reach the engine's accessible objects on the GTK back end:
// a window whose component holds two buttons, read through the desktop's
// accessibility service by the platform tests' reader: the tree as the
// component answers it, a button pressed through its action, and the
// focus the component announces. The reader needs buses made before GTK
// comes up, so this runs as a process of its own (lumcore_gtk_accessibility);
// elsewhere it skips.
#include "lumcore/PlatformLib/Accessibility/Cy_WinAccessible.h"
#include "tests/PlatformLib/Accessibility/Cy_AccessibleTestComponent.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#ifdef LUM_HAVE_ATK_READER
#include "AccessibleReader.h"

using namespace cy_accessible_test;

namespace {

class Cy_AccessibleDisplayTest : public AccessibleWindowScene {
protected:
    static void SetUpTestSuite()
    {
        // Only the display run makes the buses; the other runs keep the
        // headless back end.
        const char* backend = std::getenv("LUM_WINDOW_BACKEND");
        skip_ = backend && std::strcmp(backend, "gtk") == 0 ? atk_reader::StartSession() : "not on the GTK back end";
    }
    static void TearDownTestSuite() { atk_reader::EndSession(); }

    void SetUp() override
    {
        AccessibleWindowScene::SetUp();
        if (!skip_.empty())
            GTEST_SKIP() << skip_;
    }

    static inline std::string skip_;
};

TEST_F(Cy_AccessibleDisplayTest, AReaderReadsTheComponentPressesAndHearsTheFocus)
{
    Cy_Window* window = MakeWindow("root", 40, 60, 300, 200);
    HWND hwnd = window->GetWindowHandle();
    SetWindowTextW(hwnd, u"Accessible scene");
    AccComponent* form = Adopt(window->GetAttachedCanvas());
    form->role = 10;
    form->childRole = 43;
    form->childCount = 2;
    form->state = 0x100000;
    AccPtr accessible = Take(form->GetAccessible());

    // Once the reader listens, the focus moves between the buttons until
    // it has heard the second take it.
    int focused = 1;
    const atk_reader::ReaderRun run =
        atk_reader::RunReader(hwnd, {"Accessible scene", "info 3 1", "info 3 2"}, [&] {
            focused = 3 - focused;
            accessible->NotifyEvent(0x8005, focused);
        });
    ASSERT_TRUE(run.finished) << "the reader did not finish:\n" << run.printed;
    if (run.exitCode == 77)
        GTEST_SKIP() << run.printed;
    // The component places every element at screen (10, 20) 100x50, left
    // of and above its window.
    EXPECT_EQ(run.printed,
              "window 'Accessible scene' [enabled showing] @40,60 300x200\n"
              "  panel 'info 3 0' [enabled focusable showing] @-30,-40 100x50 description 'info 2 0'\n"
              "    push button 'info 3 1' [enabled focusable showing] @-30,-40 100x50 action 'Press'"
              " description 'info 2 1'\n"
              "    push button 'info 3 2' [enabled focusable showing] @-30,-40 100x50 action 'Press'"
              " description 'info 2 2'\n"
              "listening\n"
              "focus push button 'info 3 2'\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(std::find(form->asked.begin(), form->asked.end(), "action 1"), form->asked.end());
}

}  // namespace
#endif
