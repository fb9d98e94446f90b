// The credentials dialog, driven as a user would on the headless
// window layer: what it shows (and never shows), what OK, Cancel and
// closing write back, and the language of its texts.
#include "lumcore/PlatformLib/Comm/Cy_AuthDialog.h"

#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumbase/text/Cy_CodePage.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace {

class Cy_AuthDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        // A dialog left waiting fails its test instead of the process.
        plat::headless::SetFailureHook([](const char* what) { ADD_FAILURE() << what; });
        m_lcid = CyGetLCID();
        request.userName = Cy_XString("old");
        request.password = Cy_XString("secret");
        request.prompt = Cy_XString("Proxy needs a login");
        request.site = Cy_XString("proxy.example:8080");
    }
    void TearDown() override
    {
        CySetLCID(m_lcid);
        plat::headless::Reset();
    }

    // Runs the dialog as the communication layer does; step runs once the
    // dialog waits for input.
    int Run(std::function<void(HWND)> step)
    {
        Cy_ObjectPtrT<Cy_Window> window(new Cy_Window());
        window->SetDialogParam(&request);
        plat::headless::ScriptWhenBlocked([&] { step(window->GetWindowHandle()); });
        const int result = window->Create(CY_WNDFLAG_AUTHDIALOG, 10, 10, 100, 100, nullptr);
        EXPECT_EQ(window->GetWindowHandle(), nullptr);
        return result;
    }

    static std::u16string Text(HWND hwnd)
    {
        char16_t buffer[256] = {};
        GetWindowTextW(hwnd, buffer, 256);
        return buffer;
    }

    static void ClickItem(HWND dialog, int id)
    {
        RECT rect{};
        ASSERT_TRUE(GetWindowRect(CyAuthDialogItem(dialog, id), &rect));
        plat::headless::Click((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    }

    CY_AUTHINFO_REQUEST request;

private:
    uint32_t m_lcid = 0;
};

}  // namespace

TEST_F(Cy_AuthDialogTest, OkWritesWhatTheUserTyped)
{
    std::u16string passwordShown = u"unset";
    const int result = Run([&](HWND dialog) {
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(Text(dialog), u"Connect to proxy.example:8080");
        EXPECT_EQ(Text(CyAuthDialogItem(dialog, CY_AUTHDLG_PROMPT)), u"Proxy needs a login");
        EXPECT_EQ(Text(CyAuthDialogItem(dialog, CY_AUTHDLG_USERNAME)), u"old");
        // The stored password is nowhere in the dialog.
        EXPECT_EQ(Text(CyAuthDialogItem(dialog, CY_AUTHDLG_PASSWORD)), u"");
        // Keeping the password is the caller's decision: the box is hidden.
        EXPECT_FALSE(IsWindowVisible(CyAuthDialogItem(dialog, CY_AUTHDLG_REMEMBER)));
        EXPECT_EQ(CyAuthDialogChecked(dialog, CY_AUTHDLG_REMEMBER), 0);

        ClickItem(dialog, CY_AUTHDLG_USERNAME);
        plat::headless::Characters(u"\b\b\bbob");
        ClickItem(dialog, CY_AUTHDLG_PASSWORD);
        plat::headless::Characters(u"pw1");
        ClickItem(dialog, CY_AUTHDLG_REMEMBER);
        plat::headless::ScriptWhenBlocked([dialog, &passwordShown] {
            passwordShown = Text(CyAuthDialogItem(dialog, CY_AUTHDLG_PASSWORD));
            ClickItem(dialog, CY_AUTHDLG_OK);
        });
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(passwordShown, u"");
    EXPECT_STREQ(request.userName.GetString(), "bob");
    EXPECT_STREQ(request.password.GetString(), "pw1");
    // A click where the hidden box sits changed nothing.
    EXPECT_EQ(request.rememberPassword, 0);
}

TEST_F(Cy_AuthDialogTest, AnEmptyPasswordFieldKeepsTheStoredOne)
{
    request.rememberPassword = 1;
    const int result = Run([&](HWND dialog) {
        EXPECT_EQ(CyAuthDialogChecked(dialog, CY_AUTHDLG_REMEMBER), 1);
        // Enter in a field is OK.
        plat::headless::Characters(u"\r");
    });
    EXPECT_EQ(result, 1);
    EXPECT_STREQ(request.userName.GetString(), "old");
    EXPECT_STREQ(request.password.GetString(), "secret");
    EXPECT_EQ(request.rememberPassword, 1);
}

TEST_F(Cy_AuthDialogTest, CancelAndCloseLeaveTheRecordAlone)
{
    const std::function<void(HWND)> endings[] = {
        [](HWND dialog) { ClickItem(dialog, CY_AUTHDLG_CANCEL); },
        [](HWND dialog) { SendMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); },
        [](HWND) { plat::headless::Characters(u"\x1b"); },
    };
    for (size_t i = 0; i < std::size(endings); ++i) {
        SCOPED_TRACE(i);
        const int result = Run([&](HWND dialog) {
            ClickItem(dialog, CY_AUTHDLG_USERNAME);
            plat::headless::Characters(u"x");
            ClickItem(dialog, CY_AUTHDLG_PASSWORD);
            plat::headless::Characters(u"typed");
            ClickItem(dialog, CY_AUTHDLG_REMEMBER);
            plat::headless::ScriptWhenBlocked([&endings, i, dialog] { endings[i](dialog); });
        });
        EXPECT_EQ(result, 0);
        EXPECT_STREQ(request.userName.GetString(), "old");
        EXPECT_STREQ(request.password.GetString(), "secret");
        EXPECT_EQ(request.rememberPassword, 0);
    }
    // Other commands are not the dialog's.
    Run([](HWND dialog) {
        EXPECT_EQ(Cy_Window::_CyAuthDlgWndProc(dialog, WM_COMMAND, 77, 0), 0);
        ClickItem(dialog, CY_AUTHDLG_CANCEL);
    });
}

TEST_F(Cy_AuthDialogTest, TextsFollowTheLanguage)
{
    struct Case {
        uint32_t lcid;
        const char16_t* remember;
    };
    // The strings exist in English only: Korean keeps the template's texts.
    const Case cases[] = {{1042, u"Remember Password (&R)"}, {1033, u"Remember Password(&R)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lcid);
        CySetLCID(c.lcid);
        Run([&](HWND dialog) {
            EXPECT_EQ(Text(CyAuthDialogItem(dialog, CY_AUTHDLG_REMEMBER)), c.remember);
            EXPECT_EQ(Text(CyAuthDialogItem(dialog, CY_AUTHDLG_OK)), u"OK");
            ClickItem(dialog, CY_AUTHDLG_CANCEL);
        });
    }
    EXPECT_EQ(CyLoadLibraryString(21007, 0).GetString(), std::string("Connect to %s"));
    EXPECT_EQ(CyLoadLibraryString(21002, 1042).GetLength(), 0);
    EXPECT_EQ(CyLoadLibraryString(21999, 0).GetLength(), 0);

    // Without a site the title stays empty.
    request.site = Cy_XString();
    Run([](HWND dialog) {
        EXPECT_EQ(Text(dialog), u"");
        ClickItem(dialog, CY_AUTHDLG_CANCEL);
    });
}

TEST(Cy_AuthDialogWipe, ZeroesTheBuffer)
{
    std::u16string secret = u"hunter2";
    const char16_t* data = secret.data();
    CySecureWipe(secret);
    EXPECT_TRUE(secret.empty());
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(data[i], 0) << i;
}
