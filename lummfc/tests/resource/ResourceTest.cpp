// Resources as code: Ctrl+S through a table-made accelerator reaches the
// window as command 57603 with 1 in the high word; accelerator, menu and
// picture lookups follow the current resource module and fall back to the
// application's; linked-in pictures come out byte for byte.
#include "lummfc/resource/AcceleratorTable.h"
#include "lummfc/resource/LinkedResources.h"
#include "lummfc/resource/MenuTable.h"
#include "lummfc/resource/ResourceModule.h"
#include "tests/resource/TestResources.h"

#include "platform/window/Headless.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace resource_test {

// Collects the wParam of each WM_COMMAND that RecordCommands sees, so a test can press keys, pump
// the queue and then read which commands came out. The lookup tests need no window: they register
// tables under the handles App() and Library(), change the current module and check which module
// answers. The fixture sets the application's module before each test and puts the former one back
// afterwards.
std::vector<WPARAM>& Commands()
{
    static std::vector<WPARAM> commands;
    return commands;
}

LRESULT RecordCommands(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND)
        Commands().push_back(wParam);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Just the addresses are used: two distinct values that last for the whole run and serve as module
// handles.
char g_appAnchor, g_libraryAnchor;
HINSTANCE App() { return reinterpret_cast<HINSTANCE>(&g_appAnchor); }
HINSTANCE Library() { return reinterpret_cast<HINSTANCE>(&g_libraryAnchor); }

// The application's module for the test's length; the current module
// back to the application's afterwards.
class ResourceModules : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previous = lummfc::GetApplicationModule();
        lummfc::SetApplicationModule(App());
    }
    void TearDown() override
    {
        // TearDown runs even when an ASSERT has left the test early, so a test that stops while
        // Library() is current does not hand that state to the next one.
        AfxSetResourceHandle(nullptr);
        lummfc::SetApplicationModule(m_previous);
        plat::headless::Reset();
    }
    HINSTANCE m_previous = nullptr;
};

// Pumps what is queued, giving each message to the accelerator table
// first, as a frame's loop does.
void PumpWithAccelerators(HWND window, HACCEL accelerators)
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // A translated message is used up. Passing it on as well would give the window the key in
        // addition to the command.
        if (TranslateAcceleratorW(window, accelerators, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

}  // namespace resource_test

using resource_test::App;
using resource_test::Commands;
using resource_test::Library;
using resource_test::ResourceModules;

TEST_F(ResourceModules, CtrlSThroughATableAcceleratorSendsSave)
{
    // Ctrl+S and Ctrl+Shift+S share a key and differ in FSHIFT alone, so the match has to compare
    // the modifiers too: the press below must give 57603, not 57604.
    static const ACCEL kFrameKeys[] = {
        {FVIRTKEY | FCONTROL, 'N', 57600},
        {FVIRTKEY | FCONTROL, 'S', 57603},
        {FVIRTKEY | FCONTROL | FSHIFT, 'S', 57604},
    };
    lummfc::RegisterAcceleratorTable(App(), 128, kFrameKeys, 3);
    HACCEL accelerators = lummfc::LoadAcceleratorsFromModules(128);
    ASSERT_NE(accelerators, nullptr);
    EXPECT_EQ(LoadAcceleratorsW(App(), MAKEINTRESOURCEW(128)), accelerators);  // one handle a table
    EXPECT_EQ(LoadAcceleratorsW(App(), MAKEINTRESOURCEW(129)), nullptr);

    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = resource_test::RecordCommands;
    wc.lpszClassName = u"LummfcAcceleratorTest";
    RegisterClassExW(&wc);
    HWND frame = CreateWindowExW(0, wc.lpszClassName, u"", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr,
                                 nullptr, nullptr);
    ASSERT_NE(frame, nullptr);
    // Key messages go to the window with the focus, so the frame needs it before the first
    // KeyDown.
    SetFocus(frame);
    // Handles what creation and focus queued, then empties the list, so that the count below is of
    // the keystrokes alone.
    resource_test::PumpWithAccelerators(frame, accelerators);
    Commands().clear();

    plat::headless::KeyDown(VK_CONTROL);
    plat::headless::KeyDown('S');
    // Pumped before the releases, so the S press is translated while Ctrl is still down.
    resource_test::PumpWithAccelerators(frame, accelerators);
    plat::headless::KeyUp('S');
    plat::headless::KeyUp(VK_CONTROL);
    plat::headless::KeyDown('S');  // without Ctrl: no command
    plat::headless::KeyUp('S');
    resource_test::PumpWithAccelerators(frame, accelerators);
    // One command in all: the Ctrl press, the releases and the bare S add none.
    ASSERT_EQ(Commands().size(), 1u);
    EXPECT_EQ(LOWORD(Commands()[0]), 57603);
    // The high word tells the origin of a command: 1 for an accelerator, 0 for a menu choice.
    EXPECT_EQ(HIWORD(Commands()[0]), 1);
    EXPECT_EQ(Commands()[0], static_cast<WPARAM>(123139));  // 57603 | 1 << 16
    DestroyWindow(frame);
}

// Menu 200 and accelerator table 300 exist in both modules, menu 201 in the application alone and
// 999 in neither, which covers a direct hit, a fallback and a miss.
TEST_F(ResourceModules, LookupsFollowTheCurrentModuleThenTheApplication)
{
    // The MF_POPUP row opens a submenu and the rows after it become its items, so this table makes
    // one popup with one item and the library's makes one popup with two.
    static const MENUTABLEROW kAppMenu[] = {{MF_POPUP, 0, u"&File"}, {0, 57600, u"&New"}};
    static const MENUTABLEROW kLibraryMenu[] = {{MF_POPUP, 0, u"&Edit"}, {0, 57635, u"&Copy"}, {0, 57637, u"&Paste"}};
    static const ACCEL kAppKeys[] = {{FVIRTKEY | FCONTROL, 'C', 1}};
    static const ACCEL kLibraryKeys[] = {{FVIRTKEY | FCONTROL, 'C', 2}};
    lummfc::RegisterMenuTable(App(), 200, kAppMenu, 2);
    lummfc::RegisterMenuTable(App(), 201, kAppMenu, 2);
    lummfc::RegisterMenuTable(Library(), 200, kLibraryMenu, 3);
    lummfc::RegisterAcceleratorTable(App(), 300, kAppKeys, 1);
    lummfc::RegisterAcceleratorTable(Library(), 300, kLibraryKeys, 1);

    EXPECT_EQ(AfxGetResourceHandle(), App());
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEW(200), RT_MENU), App());
    AfxSetResourceHandle(Library());
    EXPECT_EQ(AfxGetResourceHandle(), Library());
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEW(200), RT_MENU), Library());
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEW(201), RT_MENU), App());
    // A miss answers with the current module, not null, so a handle from here does not prove that
    // the resource exists. Loading is what tells: LoadMenuFromModules(999) gives null.
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEW(999), RT_MENU), Library());

    HMENU menu = lummfc::LoadMenuFromModules(200);
    ASSERT_NE(menu, nullptr);
    HMENU popup = GetSubMenu(menu, 0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(GetMenuItemCount(popup), 2);
    // Position 1 is the third row of the library's table. The application's menu 200 has no such
    // item, so this also shows whose table was loaded.
    EXPECT_EQ(GetMenuItemID(popup, 1), 57637u);
    // Each loaded menu is the test's to destroy, unlike the accelerator handles, which are one a
    // table and only compared.
    DestroyMenu(menu);
    menu = lummfc::LoadMenuFromModules(201);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(GetMenuItemID(GetSubMenu(menu, 0), 0), 57600u);
    DestroyMenu(menu);
    EXPECT_EQ(lummfc::LoadMenuFromModules(999), nullptr);

    // Since a table has one handle, equal handles mean that the same module's table was found.
    EXPECT_EQ(lummfc::LoadAcceleratorsFromModules(300), LoadAcceleratorsW(Library(), MAKEINTRESOURCEW(300)));
    AfxSetResourceHandle(nullptr);
    EXPECT_EQ(AfxGetResourceHandle(), App());
    EXPECT_EQ(lummfc::LoadAcceleratorsFromModules(300), LoadAcceleratorsW(App(), MAKEINTRESOURCEW(300)));
}

// The order checked is the current module, then the application, then the joined libraries,
// earliest first.
TEST_F(ResourceModules, JoinedLibrariesAreLookedInAfterTheApplication)
{
    static char firstAnchor, secondAnchor;
    HINSTANCE first = reinterpret_cast<HINSTANCE>(&firstAnchor);
    HINSTANCE second = reinterpret_cast<HINSTANCE>(&secondAnchor);
    static const BYTE kCursor[] = {1, 0};
    static const MENUTABLEROW kMenu[] = {{MF_POPUP, 0, u"&View"}};
    // The three registrations share the same bytes, so the module handle is what tells them apart.
    lummfc::RegisterResource(first, RT_GROUP_CURSOR, MAKEINTRESOURCEW(30980), kCursor, sizeof kCursor);
    lummfc::RegisterResource(second, RT_GROUP_CURSOR, MAKEINTRESOURCEW(30980), kCursor, sizeof kCursor);
    lummfc::RegisterResource(second, RT_GROUP_CURSOR, MAKEINTRESOURCEW(30981), kCursor, sizeof kCursor);
    lummfc::RegisterMenuTable(first, 210, kMenu, 1);
    lummfc::RegisterMenuTable(App(), 210, kMenu, 1);
    EXPECT_EQ(lummfc::FindResourceBlockInModules(RT_GROUP_CURSOR, MAKEINTRESOURCEW(30980)), nullptr)
        << "a library's resources are its own until it joins";

    lummfc::AddLibraryResourceModule(first);
    lummfc::AddLibraryResourceModule(second);
    // Joining again must neither move the library behind the second, or 30980 would be found
    // there, nor list it twice, or one removal below might not be enough.
    lummfc::AddLibraryResourceModule(first);  // once only
    lummfc::AddLibraryResourceModule(nullptr);
    HINSTANCE found = nullptr;
    ASSERT_NE(lummfc::FindResourceBlockInModules(RT_GROUP_CURSOR, MAKEINTRESOURCEW(30980), &found), nullptr);
    EXPECT_EQ(found, first) << "in the order they joined";
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEW(30981), RT_GROUP_CURSOR), second);
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEW(210), RT_MENU), App()) << "the application's come first";
    AfxSetResourceHandle(Library());
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEW(30980), RT_GROUP_CURSOR), first);
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEW(999), RT_GROUP_CURSOR), Library()) << "none: the current";
    AfxSetResourceHandle(nullptr);

    // The second library's 30980 shows once the first is gone. The fixture does not undo joins, so
    // both libraries are removed here by hand.
    lummfc::RemoveLibraryResourceModule(first);
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEW(30980), RT_GROUP_CURSOR), second);
    lummfc::RemoveLibraryResourceModule(second);
    EXPECT_EQ(lummfc::FindResourceBlockInModules(RT_GROUP_CURSOR, MAKEINTRESOURCEW(30981)), nullptr);
}

TEST_F(ResourceModules, LinkedPicturesComeOutByteForByte)
{
    lummfc::RegisterLinkedResources(Library(), kTestLinkedResources, kTestLinkedResourceCount);
    HRSRC png = FindResourceW(Library(), MAKEINTRESOURCEW(301), u"png");
    ASSERT_NE(png, nullptr);
    // Eight signature bytes and the four of "fake". The signature holds CR LF and 0x1A, which a
    // copy made as text could change.
    ASSERT_EQ(SizeofResource(Library(), png), 12u);
    const void* bytes = LockResource(LoadResource(Library(), png));
    EXPECT_EQ(std::memcmp(bytes, "\x89PNG\r\n\x1a\nfake", 12), 0);

    HRSRC page = FindResourceW(Library(), MAKEINTRESOURCEW(302), RT_HTML);
    ASSERT_NE(page, nullptr);
    // Built from pointer and size, as resource data need not end in a null.
    EXPECT_EQ(std::string(static_cast<const char*>(LockResource(LoadResource(Library(), page))),
                          SizeofResource(Library(), page)),
              "<p>page</p>");
    // FindResourceW searches just the module it is given; the fallback belongs to the lummfc
    // lookups.
    EXPECT_EQ(FindResourceW(App(), MAKEINTRESOURCEW(302), RT_HTML), nullptr);

    // Through the modules: the library's while it is current.
    EXPECT_EQ(lummfc::FindLinkedResource(302, RT_HTML), nullptr);
    AfxSetResourceHandle(Library());
    const lummfc::ResourceBlock* found = lummfc::FindLinkedResource(302, RT_HTML);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->size, 11u);
    // A null find result passes through both calls as null, so a failed lookup can be chained.
    EXPECT_EQ(LockResource(LoadResource(Library(), nullptr)), nullptr);
}
