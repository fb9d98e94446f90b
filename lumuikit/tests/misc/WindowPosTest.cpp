// A frame's position in the profile: saved and loaded back as it stood, a
// rectangle off every monitor brought onto the primary work area, and a
// damaged value loading nothing.
#include "lumuikit/misc/CXTPWindowPos.h"

#include "lummfc/app/CWinApp.h"
#include "lummfc/frame/CFrameWnd.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <stdlib.h>

namespace window_pos_test {

// The registry store in a fresh folder while the object lives.
class ScopedConfigFolder {
public:
    ScopedConfigFolder()
    {
        // An optional tells a variable that was unset from one that was empty, so the destructor
        // can restore exactly what it found.
        if (const char* value = std::getenv("XDG_CONFIG_HOME"))
            m_saved = value;
        char folder[] = "/tmp/lumuikit-pos.XXXXXX";
        // mkdtemp replaces the six X characters in the array itself, so it needs a writable array
        // and not a string literal.
        if (mkdtemp(folder))
            m_root = folder;
        setenv("XDG_CONFIG_HOME", m_root.c_str(), 1);
    }
    ~ScopedConfigFolder()
    {
        if (m_saved)
            setenv("XDG_CONFIG_HOME", m_saved->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        std::error_code ec;
        // The error_code form reports failure without throwing, which matters inside a destructor.
        std::filesystem::remove_all(m_root, ec);
    }

private:
    std::optional<std::string> m_saved;
    std::string m_root;
};

class WindowPosKit : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        app = std::make_unique<CWinApp>(u"KitPos");
        app->SetRegistryKey(u"lumuikit-tests");
        frame = new CFrameWnd;
        ASSERT_TRUE(frame->Create(nullptr, u"Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600)));
        app->m_pMainWnd = frame;
    }
    void TearDown() override
    {
        // There is no delete here: by the MFC rule a frame window frees itself once its window is
        // destroyed.
        if (::IsWindow(frame->GetSafeHwnd()))
            frame->DestroyWindow();
        app.reset();
        plat::headless::Reset();
    }

    // Built together with the fixture, so the variable is set before SetUp makes the application,
    // and declared first, so the folder goes last.
    ScopedConfigFolder config;
    std::unique_ptr<CWinApp> app;
    CFrameWnd* frame = nullptr;
};

TEST_F(WindowPosKit, SavedPositionsComeBackOnScreen)
{
    // MoveWindow takes a width and a height, so the rectangle to come back is 40, 30, 40 + 700, 30
    // + 500.
    frame->MoveWindow(40, 30, 700, 500);
    CXTPWindowPos saved;
    ASSERT_TRUE(saved.SaveWindowPos(frame));

    frame->MoveWindow(0, 0, 300, 200);
    CXTPWindowPos loaded;
    ASSERT_TRUE(loaded.LoadWindowPos(frame));
    CRect rect;
    frame->GetWindowRect(&rect);
    EXPECT_EQ(rect, CRect(40, 30, 740, 530));
    EXPECT_EQ(loaded.showCmd, UINT(SW_SHOWNORMAL));

    // A position saved on a monitor that is gone.
    CXTPWindowPos away;
    away.showCmd = SW_SHOWNORMAL;
    // The rectangle is 600 x 400 and keeps that size. It is moved until its right and bottom edges
    // reach 1920 and 1080, which puts its corner at 1320, 680.
    away.rcNormalPosition = RECT{5000, 4000, 5600, 4400};
    ASSERT_TRUE(away.SaveWindowPos(u"Away"));
    CXTPWindowPos back;
    ASSERT_TRUE(back.LoadWindowPos(u"Away"));
    EXPECT_EQ(CRect(back.rcNormalPosition), CRect(1320, 680, 1920, 1080));
}

TEST_F(WindowPosKit, ADamagedOrMissingValueLoadsNothing)
{
    CXTPWindowPos loaded;
    EXPECT_FALSE(loaded.LoadWindowPos(frame, u"Missing"));

    const BYTE damaged[] = {1, 2, 3};
    // Three bytes stand where the frame's position is looked up when no name is given. The load
    // must fail and leave the frame unmoved.
    ASSERT_TRUE(app->WriteProfileBinary(u"Settings", u"WindowPos", damaged, sizeof(damaged)));
    frame->MoveWindow(10, 10, 300, 200);
    EXPECT_FALSE(loaded.LoadWindowPos(frame));
    CRect rect;
    frame->GetWindowRect(&rect);
    EXPECT_EQ(rect, CRect(10, 10, 310, 210)) << "left where it was";
}

}  // namespace window_pos_test
