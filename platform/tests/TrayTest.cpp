// The notification area and made icons: which calls the shell accepts and
// what it records of them, texts read no further than their fields allow,
// clicks that come back as the callback message, and icon handles that are
// freed once.
#include "platform/tray/ShellNotify.h"

#include "platform/window/Icon.h"
#include "platform/window/WinMessages.h"
#include "WindowTestSupport.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Plays the program's side of the notification area: it fills a NOTIFYICONDATAW, hands it to
// Shell_NotifyIconW and compares what the tray holds. Two views are checked against each other:
// TrayIcons gives the merged state of the icons now present, TrayRecords the accepted calls in
// order with just what each one named. A native tray can be plugged in to hear the same changes.
// The tray is shared state, so the fixture resets it before and after each test.
class TrayTest : public wintest::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        plat::ResetTray();
    }
    void TearDown() override
    {
        plat::ResetTray();
        WindowTest::TearDown();
    }

    static NOTIFYICONDATAW Data(HWND hwnd, UINT id, UINT flags)
    {
        NOTIFYICONDATAW data{};
        // The size tells the shell how much of the record it may read; anything shorter than this
        // layout is refused in the tests below.
        data.cbSize = NOTIFYICONDATAW_V3_SIZE;
        data.hWnd = hwnd;
        data.uID = id;
        data.uFlags = flags;
        return data;
    }
};

}  // namespace

TEST_F(TrayTest, TheShellAcceptsOnlyCallsThatFitTheIconsItHolds)
{
    HWND hwnd = wintest::Top(0, 0, 10, 10);
    NOTIFYICONDATAW data = Data(hwnd, 7, NIF_MESSAGE | NIF_TIP);
    data.uCallbackMessage = 2867;
    data.hIcon = LoadIconW(nullptr, IDI_QUESTION);  // not named by the flags
    // Four units: the three letters and the terminator.
    std::copy_n(u"tip", 4, data.szTip);

    EXPECT_FALSE(Shell_NotifyIconW(NIM_MODIFY, &data));  // not added yet
    EXPECT_FALSE(Shell_NotifyIconW(NIM_DELETE, &data));
    EXPECT_TRUE(Shell_NotifyIconW(NIM_ADD, &data));
    EXPECT_FALSE(Shell_NotifyIconW(NIM_ADD, &data));  // the same identifier again
    // The same record is reused from here on, with just the fields of the next call changed.
    // Version 5 is refused and leaves the icon as it was; version 3 is taken.
    data.uVersion = 5;
    EXPECT_FALSE(Shell_NotifyIconW(NIM_SETVERSION, &data));
    data.uVersion = NOTIFYICON_VERSION;
    EXPECT_TRUE(Shell_NotifyIconW(NIM_SETVERSION, &data));
    // One byte less than the accepted size is enough for a refusal, though the icon it names is
    // present.
    NOTIFYICONDATAW small = data;
    small.cbSize = NOTIFYICONDATAW_V3_SIZE - 1;
    EXPECT_FALSE(Shell_NotifyIconW(NIM_MODIFY, &small));
    EXPECT_FALSE(Shell_NotifyIconW(NIM_MODIFY, nullptr));
    // An add needs a live window, and this number is no handle that a window was given here.
    NOTIFYICONDATAW dead = Data(reinterpret_cast<HWND>(uintptr_t(0x4321)), 1, 0);
    EXPECT_FALSE(Shell_NotifyIconW(NIM_ADD, &dead));

    // The refused second add left a single icon. Its icon field is null because NIF_ICON was not
    // among the flags, although hIcon was filled in.
    const std::vector<plat::TrayIconState> icons = plat::TrayIcons();
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].tip, u"tip");
    EXPECT_EQ(icons[0].icon, nullptr);
    EXPECT_EQ(icons[0].callbackMessage, 2867u);
    EXPECT_EQ(icons[0].version, 3u);

    // The tip text is still in the record but no longer named, so the modify may take nothing but
    // the icon from it.
    data.uFlags = NIF_ICON;
    EXPECT_TRUE(Shell_NotifyIconW(NIM_MODIFY, &data));
    EXPECT_EQ(plat::TrayIcons()[0].tip, u"tip");  // a modify keeps what it does not name
    EXPECT_EQ(plat::TrayIcons()[0].icon, LoadIconW(nullptr, IDI_QUESTION));
    EXPECT_TRUE(Shell_NotifyIconW(NIM_DELETE, &data));
    EXPECT_TRUE(plat::TrayIcons().empty());

    const std::vector<plat::TrayRecord> records = plat::TrayRecords();
    ASSERT_EQ(records.size(), 4u);  // only the accepted calls
    // The refused calls in between leave no trace, so the records line up with these four commands
    // one to one.
    const DWORD commands[] = {NIM_ADD, NIM_SETVERSION, NIM_MODIFY, NIM_DELETE};
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].command, commands[i]);
        EXPECT_EQ(records[i].id, 7u);
    }
    EXPECT_EQ(records[0].flags, UINT(NIF_MESSAGE | NIF_TIP));
    EXPECT_EQ(records[1].version, 3u);
    EXPECT_EQ(records[2].icon, LoadIconW(nullptr, IDI_QUESTION));
    // A record holds what its own call named, so the tip is empty here although the icon itself
    // still had one at that moment.
    EXPECT_TRUE(records[2].tip.empty());
    DestroyWindow(hwnd);
}

TEST_F(TrayTest, UnterminatedTextsReadToTheirFieldLessOne)
{
    HWND hwnd = wintest::Top(0, 0, 10, 10);
    NOTIFYICONDATAW data = Data(hwnd, 1, NIF_TIP);
    // Fills the whole field and leaves no terminator. The tip has room for 128 units, so 127
    // letters come back; the balloon text gives 255 of 256 and its title 63 of 64.
    std::fill(std::begin(data.szTip), std::end(data.szTip), u'a');
    ASSERT_TRUE(Shell_NotifyIconW(NIM_ADD, &data));
    // Replaces the flags rather than adding to them, so the second record is about the balloon
    // alone.
    data.uFlags = NIF_INFO;
    std::fill(std::begin(data.szInfo), std::end(data.szInfo), u'b');
    std::fill(std::begin(data.szInfoTitle), std::end(data.szInfoTitle), u'c');
    data.dwInfoFlags = NIIF_WARNING | NIIF_NOSOUND;
    ASSERT_TRUE(Shell_NotifyIconW(NIM_MODIFY, &data));

    const std::vector<plat::TrayRecord> records = plat::TrayRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].tip, std::u16string(127, u'a'));
    EXPECT_EQ(records[1].info, std::u16string(255, u'b'));
    EXPECT_EQ(records[1].infoTitle, std::u16string(63, u'c'));
    // NIIF_WARNING is 2 and NIIF_NOSOUND 0x10, which makes 0x12 together.
    EXPECT_EQ(records[1].infoFlags, 0x12u);
    DestroyWindow(hwnd);
}

TEST_F(TrayTest, AClickPostsTheCallbackMessageWithTheIdentifier)
{
    HWND hwnd = wintest::Top(0, 0, 10, 10);
    NOTIFYICONDATAW data = Data(hwnd, 9, NIF_MESSAGE);
    data.uCallbackMessage = 2867;
    ASSERT_TRUE(Shell_NotifyIconW(NIM_ADD, &data));
    // Window and identifier together find an icon; 8 was never added to this window, so nothing is
    // posted.
    EXPECT_FALSE(plat::ClickTrayIcon(hwnd, 8, WM_LBUTTONUP));
    EXPECT_TRUE(plat::ClickTrayIcon(hwnd, 9, WM_RBUTTONUP));
    std::vector<MSG> taken = wintest::Pump();
    // Messages below WM_USER (1024) are the window system's own and may be pumped along with the
    // click. The callback number 2867 lies above that and stays.
    taken.erase(std::remove_if(taken.begin(), taken.end(), [](const MSG& m) { return m.message < WM_USER; }),
                taken.end());
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].message, 2867u);
    EXPECT_EQ(taken[0].wParam, WPARAM(9));
    EXPECT_EQ(taken[0].lParam, LPARAM(WM_RBUTTONUP));
    // Once the icon is deleted, the click that worked before finds nothing.
    ASSERT_TRUE(Shell_NotifyIconW(NIM_DELETE, &data));
    EXPECT_FALSE(plat::ClickTrayIcon(hwnd, 9, WM_RBUTTONUP));
    DestroyWindow(hwnd);
}

TEST_F(TrayTest, MadeIconsKeepACopyAndAreFreedOnce)
{
    // Counted against the number at the start, since icons made elsewhere in the process may still
    // be there.
    const size_t before = plat::MadeIconCount();
    // 4 wide, 2 high and 4 bytes a pixel make 32 bytes.
    std::vector<uint8_t> pixels(4 * 2 * 4, 0x40);
    HICON icon = plat::CreateIconFromPixels(4, 2, pixels.data());
    ASSERT_NE(icon, nullptr);
    // Overwrites the source after the icon was made; reading 0x40 back shows that the icon does
    // not look at the caller's buffer.
    pixels.assign(pixels.size(), 0);
    plat::IconPixels read;
    ASSERT_TRUE(plat::GetIconPixels(icon, read));
    EXPECT_EQ(read.width, 4);
    EXPECT_EQ(read.height, 2);
    EXPECT_EQ(read.bgra, std::vector<uint8_t>(32, 0x40));
    EXPECT_EQ(plat::MadeIconCount(), before + 1);
    // 0 is the answer for an icon that is not one of the standard ones.
    EXPECT_EQ(plat::StandardIconId(icon), 0u);

    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_FALSE(DestroyIcon(icon));
    EXPECT_FALSE(plat::GetIconPixels(icon, read));
    EXPECT_EQ(plat::MadeIconCount(), before);

    HICON question = LoadIconW(nullptr, IDI_QUESTION);
    EXPECT_EQ(plat::StandardIconId(question), IDI_QUESTION_ID);
    EXPECT_TRUE(DestroyIcon(question));  // shared: it stays
    EXPECT_EQ(LoadIconW(nullptr, IDI_QUESTION), question);
    EXPECT_FALSE(DestroyIcon(nullptr));

    const struct {
        // Each side runs from 1 to 256 at most. The sizes have to be refused before the pixels are
        // read: 257 by 1 would need 1028 bytes and the buffer holds 32.
        int32_t width;
        int32_t height;
    } refused[] = {{0, 4}, {4, 0}, {257, 1}, {1, 257}, {-1, 1}};
    for (const auto& row : refused)
        EXPECT_EQ(plat::CreateIconFromPixels(row.width, row.height, pixels.data()), nullptr) << row.width;
    EXPECT_EQ(plat::CreateIconFromPixels(1, 1, nullptr), nullptr);
}

namespace {

// What a back end's notification area was asked to do.
class RecordingTray final : public plat::NativeTray {
public:
    // The three calls append to one list, so their order among each other can be compared as well
    // as their content.
    void ShowIcon(const plat::TrayIconState& icon) override { seen.push_back("show " + Narrow(icon.tip)); }
    void RemoveIcon(HWND, UINT id) override { seen.push_back("remove " + std::to_string(id)); }
    void ShowBalloon(const plat::TrayIconState&, const plat::TrayRecord& balloon) override
    {
        seen.push_back("balloon " + Narrow(balloon.info) + " " + std::to_string(balloon.infoFlags) +
                       (balloon.balloonIcon ? " own icon" : ""));
    }
    // Cuts each UTF-16 unit down to a char, which is enough for the plain ASCII texts used here.
    static std::string Narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }
    std::vector<std::string> seen;
};

}  // namespace

TEST_F(TrayTest, ABackEndHearsOfEachAcceptedChange)
{
    RecordingTray native;
    // The tray keeps a pointer to this local object, so it has to be unset again before the test
    // returns.
    plat::SetNativeTray(&native);
    HWND hwnd = wintest::Top(0, 0, 10, 10);
    NOTIFYICONDATAW data = Data(hwnd, 2, NIF_TIP);
    std::copy_n(u"a", 2, data.szTip);
    // Refused because nothing was added yet, and the back end hears nothing of it.
    EXPECT_FALSE(Shell_NotifyIconW(NIM_MODIFY, &data));
    ASSERT_TRUE(Shell_NotifyIconW(NIM_ADD, &data));
    data.uVersion = 3;
    // Accepted, yet it adds no line to the list: a version change shows nothing on the desktop.
    ASSERT_TRUE(Shell_NotifyIconW(NIM_SETVERSION, &data));
    // A modify that names just the balloon reaches the back end as a balloon, without a new show
    // of the icon. NIIF_USER is 4, and the icon in hIcon goes along as the balloon's own.
    data.uFlags = NIF_INFO;
    std::copy_n(u"hi", 3, data.szInfo);
    data.dwInfoFlags = NIIF_USER;
    data.hIcon = LoadIconW(nullptr, IDI_WARNING);
    ASSERT_TRUE(Shell_NotifyIconW(NIM_MODIFY, &data));
    data.uFlags = NIF_TIP;
    std::copy_n(u"b", 2, data.szTip);
    ASSERT_TRUE(Shell_NotifyIconW(NIM_MODIFY, &data));
    // The assignment replaces the record with a fresh one for icon 3 and yields it, so its address
    // can be passed in the same expression. With no flags set the tip is empty, which gives the
    // bare \"show \".
    ASSERT_TRUE(Shell_NotifyIconW(NIM_ADD, &(data = Data(hwnd, 3, 0))));
    plat::ResetTray();  // takes the icons left off the desktop too
    // Comes after the reset; the other way round the removals of 2 and 3 would not reach the list.
    plat::SetNativeTray(nullptr);
    EXPECT_EQ(native.seen, (std::vector<std::string>{"show a", "balloon hi 4 own icon", "show b", "show ", "remove 2", "remove 3"}));
    DestroyWindow(hwnd);
}
