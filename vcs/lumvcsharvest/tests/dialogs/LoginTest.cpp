// The login dialog against the peer, headless: what it shows, the
// broker's answers, and the settings kept.
#include "HarvestFixture.h"

#include "dialogs/CDlgLogin.h"
#include "vcs/common/registry/CAdaptorRegKey.h"

#include "lummfc/dialog/DialogManager.h"
#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"
#include "tests/TiRegistryStore.h"

#include <cstdlib>
#include <functional>
#include <sys/stat.h>

namespace lumvcsharvest::test {
namespace {

namespace headless = plat::headless;

// The tests script the dialog before DoModal blocks, then check m_proc's settings, the messages
// recorded in m_ui and the registry.
class LoginTest : public HarvestFixture {
protected:
    void SetUp() override
    {
        HarvestFixture::SetUp();
        headless::Reset();
        RegisterLoginDialog(nullptr);
        ::mkdir((m_scratch + "/data").c_str(), 0700);
        ::setenv("XDG_DATA_HOME", (m_scratch + "/data").c_str(), 1);
        // The parent key has to be there before the settings are saved, because the Harvest key
        // that the test reads back lies below it. XDG_DATA_HOME already points into the scratch
        // folder at this point, away from the user's own data.
        CAdaptorRegKey ide;
        ASSERT_EQ(ide.Open(plat::HKEY_CURRENT_USER, u"Software\\AppDataLow\\Software\\lumetra\\lumetrastudio", 1), 1);
    }
    // The variable is unset so that later tests in this process do not look in this test's scratch
    // folder.
    void TearDown() override
    {
        ::unsetenv("XDG_DATA_HOME");
        HarvestFixture::TearDown();
        headless::Reset();
    }
    // As a member of the fixture it is built before SetUp and destroyed after TearDown, so it
    // lasts through both.
    TiRegistryStore m_registry;
};

CString ItemText(HWND window, int id)
{
    CString text;
    CWnd::FromHandle(::GetDlgItem(window, id))->GetWindowText(text);
    return text;
}

// Replaces the whole text in one step, so a second password needs no clearing of the first.
void Type(HWND window, int id, const char16_t* text)
{
    CWnd::FromHandle(::GetDlgItem(window, id))->SetWindowText(text);
}

TEST_F(LoginTest, StartsTickedWithoutTheUnsavedPassword)
{
    // The settings still hold the password "p", but it is marked as not saved, so the field must
    // come up empty.
    m_proc->Settings().pwSaved = false;
    CDlgLogin dialog(*m_proc);
    CString user, password, broker;
    LRESULT ticked = 0;
    // The values are copied into the test's locals, as the controls are gone when the checks run.
    std::function<void()> look = [&] {
        const HWND window = dialog.GetSafeHwnd();
        user = ItemText(window, kLoginUserId);
        password = ItemText(window, kLoginPasswordId);
        broker = ItemText(window, kLoginBrokerId);
        ticked = ::SendMessageW(::GetDlgItem(window, kLoginSaveId), BM_GETCHECK, 0, 0);
        if (const char* picture = std::getenv("LUMVCSHARVEST_LOGIN_PNG")) {
            headless::Image image;
            if (headless::GetComposedImage(window, &image))
                headless::SaveImagePng(image, picture);
        }
        ::SendMessageW(window, WM_COMMAND, IDCANCEL, 0);
    };
    headless::ScriptWhenBlocked(look);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(user, u"u");
    EXPECT_EQ(password, u"");
    EXPECT_EQ(broker, u"B");
    EXPECT_EQ(ticked, LRESULT(BST_CHECKED));
    // Cancelling with an empty password field does not overwrite the one in the settings.
    EXPECT_EQ(m_proc->Settings().password, "p");
}

TEST_F(LoginTest, KeptOnlyOnceTheBrokerAccepts)
{
    // Starts from blank settings, which also wipes the working folder, so that is put back on the
    // next line.
    m_proc->Settings() = HarvestSettings();
    m_proc->Settings().workingDir = m_work;
    // The peer now accepts only this account. The space in the password checks that it reaches the
    // broker in one piece.
    PeerConfig("{\"user\": \"ann\", \"password\": \"pa ss\"}");
    CDlgLogin dialog(*m_proc);
    int step = 0;
    bool stayedOpen = false;
    std::function<void()> drive = [&] {
        const HWND window = dialog.GetSafeHwnd();
        // Only the first run of the script acts; the counter turns a further run into a no-op.
        if (step++ == 0) {
            Type(window, kLoginBrokerId, u"B");
            Type(window, kLoginUserId, u"ann");
            Type(window, kLoginPasswordId, u"wrong");
            ::SendMessageW(window, WM_COMMAND, kLoginOkId, 0);
            // Taken between the two attempts: the rejected login has been handled by now and must
            // not have closed the window.
            stayedOpen = ::IsWindow(window) != FALSE;
            Type(window, kLoginPasswordId, u"pa ss");
            ::SendMessageW(window, WM_COMMAND, kLoginOkId, 0);
            return;
        }
    };
    headless::ScriptWhenBlocked(drive);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(stayedOpen);
    // One message for two attempts: the refusal is reported, the accepted login shows nothing.
    ASSERT_EQ(m_ui.shown.size(), 1u);
    EXPECT_EQ(m_ui.shown[0].text, "Incorrect login.");
    EXPECT_EQ(m_proc->Settings().user, "ann");
    EXPECT_EQ(m_proc->Settings().password, "pa ss");
    EXPECT_EQ(m_proc->Settings().broker, "B");
    EXPECT_TRUE(m_proc->Settings().pwSaved);

    // The project choice confirmed, the settings are saved, the password
    // protected.
    m_ui.projectAnswer = IDOK;
    m_ui.projectViewId = " 5 , 7 ";
    ASSERT_EQ(m_proc->EditProjectInfo(), 1);
    EXPECT_EQ(m_proc->Settings().repository, "Repo");
    CAdaptorRegKey key;
    ASSERT_EQ(key.Open(plat::HKEY_CURRENT_USER,
                       u"Software\\AppDataLow\\Software\\lumetra\\lumetrastudio\\Harvest\\Settings", 0), 1);
    CString stored, saved, view;
    ASSERT_EQ(key.ReadString(u"Password", stored), 1);
    // Find gives -1 when the text does not occur, so the stored value must not contain the
    // readable password.
    EXPECT_EQ(stored.Find(u"pa ss"), -1);
    ASSERT_EQ(key.ReadString(u"Pw Saved", saved), 1);
    EXPECT_EQ(saved, u"TRUE");
    ASSERT_EQ(key.ReadString(u"View ID", view), 1);
    // The list is stored exactly as the project dialog gave it, spaces included.
    EXPECT_EQ(view, u" 5 , 7 ");
}

}  // namespace
}  // namespace lumvcsharvest::test
