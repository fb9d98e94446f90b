// The tray icon as the shell sees it: the add and its version, texts cut to
// their fields, stock icons by keyword, balloon flags, removal and a second
// add, and icons made from bytes released once the shell no longer shows
// them.
#include "lumcore/PlatformLib/Window/Cy_TrayIcon.h"

#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "tests/PlatformLib/Image/Cy_IconFiles.h"
#include "tests/PlatformLib/Window/Cy_WindowTestScene.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_XString.h"
#include "platform/tray/ShellNotify.h"
#include "platform/window/Icon.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace cy_window_test;
using cy_icon_test::IconFile;
using cy_icon_test::ToBuffer;

namespace {

// Drives tray icon objects against a platform layer that keeps a history of shell calls, and
// judges them by the recorded fields, not by anything drawn. SetUp clears that history and makes a
// window for the icons to hang on; a test then creates an icon, acts on it and reads the new
// records through Records(). A bare Records() call throws away what the preparation produced, so
// the next count covers just the step under test. What is shown now and how many icons exist are
// asked of the platform layer directly, since the history does not tell them.
constexpr uint32_t kTrayMessage = 2867;

class Cy_TrayIconTest : public WindowScene {
protected:
    void SetUp() override
    {
        WindowScene::SetUp();
        plat::ResetTray();
        m_window = MakeWindow("form", 0, 0, 100, 100);
    }
    void TearDown() override
    {
        // Icons local to a test body are already destroyed here, so their removals happen before
        // the reset.
        plat::ResetTray();
        WindowScene::TearDown();
    }

    // The records since the last call.
    std::vector<plat::TrayRecord> Records()
    {
        // The history is copied whole and the part from m_seen on is returned: after a Create that
        // left two records, one SetTooltip yields a vector holding the third alone. The history
        // must not shrink during a test, or begin() + m_seen would lie past its end.
        std::vector<plat::TrayRecord> all = plat::TrayRecords();
        std::vector<plat::TrayRecord> fresh(all.begin() + std::ptrdiff_t(m_seen), all.end());
        m_seen = all.size();
        return fresh;
    }

    Cy_Window* m_window = nullptr;
    // GoogleTest builds a new fixture object for each test, so this starts at 0 together with the
    // history cleared in SetUp.
    size_t m_seen = 0;
};

TEST_F(Cy_TrayIconTest, CreateAddsWithMessageIconAndTipThenVersion3)
{
    Cy_TrayIcon tray;
    // The capital Q matters: the keyword is matched without regard to case and still gives the
    // stock question icon below.
    ASSERT_EQ(tray.Create(m_window, kTrayMessage, Cy_XString("Lumetra"), Cy_XString("Question"), 5), 1);
    EXPECT_EQ(tray.IsAdded(), 1);
    const std::vector<plat::TrayRecord> records = Records();
    // Fatal on purpose, because both records are indexed below.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].command, DWORD(NIM_ADD));
    // 7 is NIF_MESSAGE (1) + NIF_ICON (2) + NIF_TIP (4): all three fields are given with the add.
    EXPECT_EQ(records[0].flags, 7u);
    EXPECT_EQ(records[0].window, m_window->GetWindowHandle());
    EXPECT_EQ(records[0].id, 5u);
    EXPECT_EQ(records[0].callbackMessage, kTrayMessage);
    EXPECT_EQ(records[0].icon, LoadIconW(nullptr, IDI_QUESTION));
    EXPECT_EQ(records[0].tip, u"Lumetra");
    EXPECT_EQ(records[1].command, DWORD(NIM_SETVERSION));
    EXPECT_EQ(records[1].version, 3u);

    // The shell posts a click to the window as the callback message.
    EXPECT_TRUE(plat::ClickTrayIcon(m_window->GetWindowHandle(), 5, WM_LBUTTONUP));
    EXPECT_EQ(tray.Create(m_window, kTrayMessage, Cy_XString(""), Cy_XString(""), 6), 0);  // already added

    Cy_TrayIcon windowless;
    EXPECT_EQ(windowless.Create(nullptr, kTrayMessage, Cy_XString("x"), Cy_XString("question"), 7), 0);
    EXPECT_EQ(windowless.IsAdded(), 0);
    // Covers both refused calls above: neither the second Create on an added icon nor the one
    // without a window reached the shell.
    EXPECT_TRUE(Records().empty());
}

TEST_F(Cy_TrayIconTest, TextsAreCutToTheirFields)
{
    // Each surrogate is encoded on its own in three bytes, so the text is six bytes long where
    // standard UTF-8 would take four.
    const std::string pair = "\xED\xA0\xBD\xED\xB8\x80";  // one character beyond the first plane, as two units
    // The tip field holds 128 UTF-16 units with its terminator, which leaves 127. With 126 letters
    // the pair would need 128, and a plain cut would leave half of it, so the whole pair goes and
    // 126 remain. With 125 letters it ends exactly at 127 and stays, although the text is 131
    // bytes long: units are counted, not bytes.
    const struct {
        const char* what;
        std::string text;
        std::u16string tip;
    } rows[] = {
        {"long", std::string(200, 'a'), std::u16string(127, u'a')},
        {"exactly 127", std::string(127, 'b'), std::u16string(127, u'b')},
        {"pair across the cut", std::string(126, 'c') + pair, std::u16string(126, u'c')},
        {"pair inside", std::string(125, 'd') + pair, std::u16string(125, u'd') + u"\xD83D\xDE00"},
        {"hangul", "\xED\x95\x9C\xEA\xB8\x80", u"\xD55C\xAE00"},
    };
    Cy_TrayIcon tray;
    ASSERT_EQ(tray.Create(m_window, kTrayMessage, Cy_XString(""), Cy_XString("winlogo"), 1), 1);
    Records();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(tray.SetTooltip(Cy_XString(row.text.c_str())), 1);
        const std::vector<plat::TrayRecord> records = Records();
        ASSERT_EQ(records.size(), 1u);
        // NIF_TIP alone, so a new tip does not touch the icon or the callback message.
        EXPECT_EQ(records[0].flags, 4u);
        EXPECT_EQ(records[0].tip, row.tip);
    }
    tray.ShowBalloonTip(Cy_XString("info"), Cy_XString(std::string(100, 't').c_str()),
                        Cy_XString(std::string(300, 'x').c_str()), -1, 0);
    const std::vector<plat::TrayRecord> balloon = Records();
    ASSERT_EQ(balloon.size(), 1u);
    // The title field has 64 units and the text field 256; one of each goes to the terminator, so
    // 100 and 300 letters become 63 and 255.
    EXPECT_EQ(balloon[0].infoTitle, std::u16string(63, u't'));
    EXPECT_EQ(balloon[0].info, std::u16string(255, u'x'));
}

TEST_F(Cy_TrayIconTest, KeywordsNameStockIconsAndBalloonFlags)
{
    Cy_TrayIcon tray;
    ASSERT_EQ(tray.Create(m_window, kTrayMessage, Cy_XString(""), Cy_XString("application"), 1), 1);
    Records();
    // Unknown and empty keywords fall back to the winlogo icon, the same one that "default" names.
    const struct {
        const char* keyword;
        uintptr_t icon;
    } icons[] = {
        {"Question", IDI_QUESTION_ID},  {"INFORMATION", IDI_INFORMATION_ID}, {"error", IDI_ERROR_ID},
        {"warning", IDI_WARNING_ID},    {"winlogo", IDI_WINLOGO_ID},         {"application", IDI_APPLICATION_ID},
        {"default", IDI_WINLOGO_ID},    {"", IDI_WINLOGO_ID},                {"bogus", IDI_WINLOGO_ID},
    };
    for (const auto& row : icons) {
        SCOPED_TRACE(row.keyword);
        // The result is 0 although the shell is told, so the record is what proves the change.
        EXPECT_EQ(tray.SetIcon(Cy_XString(row.keyword)), 0);
        const std::vector<plat::TrayRecord> records = Records();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].flags, 2u);
        EXPECT_EQ(plat::StandardIconId(records[0].icon), row.icon);
    }
    // The low bits choose the balloon's icon and quiet adds NIIF_NOSOUND (0x10): a quiet warning
    // is 2 + 0x10 = 0x12. Unlike the tray icon there is no fallback picture: "question" gives 0, a
    // balloon without an icon.
    const struct {
        const char* keyword;
        int quiet;
        DWORD flags;
    } balloons[] = {
        {"warning", 1, 0x12}, {"Information", 0, 0x01}, {"error", 0, 0x03},
        {"none", 1, 0x10},    {"", 0, 0x00},            {"question", 0, 0x00},
    };
    for (const auto& row : balloons) {
        SCOPED_TRACE(row.keyword);
        tray.ShowBalloonTip(Cy_XString(row.keyword), Cy_XString("Title"), Cy_XString("Text"), -1, row.quiet);
        const std::vector<plat::TrayRecord> records = Records();
        ASSERT_EQ(records.size(), 1u);
        // This 0x10 is NIF_INFO, which marks the balloon fields as filled; it is not the sound bit
        // of infoFlags.
        EXPECT_EQ(records[0].flags, 0x10u);
        EXPECT_EQ(records[0].infoFlags, row.flags);
        EXPECT_EQ(records[0].infoTitle, u"Title");
        EXPECT_EQ(records[0].info, u"Text");
    }
}

TEST_F(Cy_TrayIconTest, NothingReachesTheShellBeforeTheIconIsAdded)
{
    Cy_TrayIcon tray;
    EXPECT_EQ(tray.SetTooltip(Cy_XString("tip")), 0);
    EXPECT_EQ(tray.SetIcon(Cy_XString("question")), 0);
    EXPECT_EQ(tray.SetIcon(LoadIconW(nullptr, IDI_QUESTION)), 0);
    tray.ShowBalloonTip(Cy_XString("warning"), Cy_XString("t"), Cy_XString("x"), -1, 1);
    tray.RemoveIcon();  // never added: nothing, and the record stays
    // A new object holds a record from the start. RemoveIcon gives it up only after a successful
    // add, as the next test shows.
    EXPECT_TRUE(tray.HasRecord());
    EXPECT_TRUE(Records().empty());
}

TEST_F(Cy_TrayIconTest, RemoveReleasesTheRecordAndASecondAddTakesANewOne)
{
    Cy_TrayIcon tray;
    ASSERT_EQ(tray.Create(m_window, kTrayMessage, Cy_XString("one"), Cy_XString("question"), 3), 1);
    Records();
    tray.RemoveIcon();
    EXPECT_EQ(tray.IsAdded(), 0);
    EXPECT_FALSE(tray.HasRecord());
    std::vector<plat::TrayRecord> records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].command, DWORD(NIM_DELETE));
    EXPECT_EQ(records[0].id, 3u);
    // TrayIcons() lists what is shown now, while Records() keeps the history, so the two are
    // checked separately.
    EXPECT_TRUE(plat::TrayIcons().empty());
    tray.RemoveIcon();
    EXPECT_TRUE(Records().empty());
    EXPECT_EQ(tray.SetTooltip(Cy_XString("gone")), 0);

    ASSERT_EQ(tray.Create(m_window, kTrayMessage, Cy_XString("two"), Cy_XString("error"), 4), 1);
    EXPECT_TRUE(tray.HasRecord());
    records = Records();
    // The add and the version request both come again; the version is not carried over from the
    // removed icon.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].tip, u"two");
    EXPECT_EQ(records[0].id, 4u);
    EXPECT_EQ(plat::StandardIconId(records[0].icon), IDI_ERROR_ID);
    ASSERT_EQ(plat::TrayIcons().size(), 1u);
}

TEST_F(Cy_TrayIconTest, IconsMadeFromBytesAreReleasedWhenNoLongerShown)
{
    // Counts are compared with this starting value, so icons made earlier do not matter.
    const size_t before = plat::MadeIconCount();
    const Cy_Buffer blue = ToBuffer(IconFile({{32, 255, 0, 0}}));
    const Cy_Buffer red = ToBuffer(IconFile({{16, 0, 0, 255}}));
    {
        // The inner scope lets the destructor run while the test can still look at the count.
        Cy_TrayIcon tray;
        // Bytes that are no icon stop Create before the shell is called.
        EXPECT_EQ(tray.Create(m_window, kTrayMessage, Cy_XString(""), ToBuffer({'x'}), 1), 0);
        EXPECT_TRUE(Records().empty());
        ASSERT_EQ(tray.Create(m_window, kTrayMessage, Cy_XString(""), blue, 1), 1);
        HICON shown = plat::TrayIcons().at(0).icon;
        plat::IconPixels pixels;
        ASSERT_TRUE(plat::GetIconPixels(shown, pixels));
        EXPECT_EQ(pixels.width, 32);
        EXPECT_EQ(pixels.bgra[0], 255);
        EXPECT_EQ(plat::MadeIconCount(), before + 1);

        tray.SetIcon(red);  // replaces the blue one, which goes
        // The old handle no longer gives pixels, which shows that the blue icon itself was
        // released; the unchanged count alone would not say which one went.
        EXPECT_FALSE(plat::GetIconPixels(shown, pixels));
        EXPECT_EQ(plat::MadeIconCount(), before + 1);
        tray.SetIcon(ToBuffer({'x'}));  // no icon: the red one stays
        EXPECT_EQ(plat::MadeIconCount(), before + 1);
        tray.SetIcon(Cy_XString("warning"));
        // Stock icons are not counted, so the change to one brings the count back to the start.
        EXPECT_EQ(plat::MadeIconCount(), before);

        Records();
        tray.ShowBalloonTip(blue, Cy_XString("t"), Cy_XString("x"), -1, 1);
        std::vector<plat::TrayRecord> records = Records();
        ASSERT_EQ(records.size(), 1u);
        // NIIF_USER (4) asks for the caller's own icon, and quiet adds 0x10.
        EXPECT_EQ(records[0].infoFlags, 0x14u);
        EXPECT_EQ(plat::StandardIconId(plat::TrayIcons().at(0).icon), IDI_WARNING_ID);  // still shown
        tray.ShowBalloonTip(red, Cy_XString("t"), Cy_XString("x"), -1, 0);
        EXPECT_EQ(Records().at(0).infoFlags, 0x04u);
        EXPECT_EQ(plat::MadeIconCount(), before + 1);  // the last balloon's icon only
        tray.RemoveIcon();
        // Removal releases the balloon's icon too, though the tray itself was showing a stock one.
        EXPECT_EQ(plat::MadeIconCount(), before);

        ASSERT_EQ(tray.Create(m_window, kTrayMessage, Cy_XString(""), blue, 2), 1);
        EXPECT_EQ(plat::MadeIconCount(), before + 1);
    }
    EXPECT_EQ(plat::MadeIconCount(), before);  // the destructor removed and released it
    EXPECT_TRUE(plat::TrayIcons().empty());

    Cy_TrayIcon windowless;
    // With bytes, a null window gives 1 where the keyword form gave 0, so the count is what shows
    // that no icon was kept.
    EXPECT_EQ(windowless.Create(nullptr, kTrayMessage, Cy_XString(""), blue, 1), 1);  // as the add failed
    EXPECT_EQ(plat::MadeIconCount(), before);
}

TEST_F(Cy_TrayIconTest, FindTrayWindowWritesOnlyWhatItFound)
{
    // A made-up handle value: if it is still there after a failed search, the output was left
    // alone.
    HWND found = reinterpret_cast<HWND>(uintptr_t(0x99));
    EXPECT_EQ(Cy_TrayIcon::FindTrayWindow(found, Cy_XString("Shell_traywnd")), 0);
    EXPECT_EQ(found, reinterpret_cast<HWND>(uintptr_t(0x99)));
    EXPECT_EQ(Cy_TrayIcon::FindTrayWindow(found, Cy_XString("CyWindowClass")), 1);
    EXPECT_EQ(found, m_window->GetWindowHandle());
}

}  // namespace
