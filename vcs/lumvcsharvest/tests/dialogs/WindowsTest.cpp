// The progress notice and the question box, headless.
#include "HarvestFixture.h"

#include "dialogs/HarvestWindows.h"

#include "lummfc/dialog/DialogManager.h"
#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <cstdlib>
#include <functional>

namespace lumvcsharvest::test {
namespace {

namespace headless = plat::headless;

// Covers two kinds of window: the progress notice, which m_proc owns and which does not block, and
// the question box, which is modal and needs a script.
class WindowsTest : public HarvestFixture {
protected:
    void SetUp() override
    {
        HarvestFixture::SetUp();
        headless::Reset();
        RegisterHarvestWindows(nullptr);
    }
    void TearDown() override
    {
        HarvestFixture::TearDown();
        headless::Reset();
    }
};

CString TextOf(HWND window)
{
    CString text;
    CWnd::FromHandle(window)->GetWindowText(text);
    return text;
}

TEST_F(WindowsTest, OneProgressNoticeWithTheLastName)
{
    m_proc->ShowProgress(u"Remove Item");
    CDlgMessage* first = m_proc->Progress();
    ASSERT_NE(first, nullptr);
    // Kept to compare with the handle after the second call, which must change the text of the
    // same window and not open another.
    const HWND window = first->GetSafeHwnd();
    ASSERT_NE(window, nullptr);
    m_proc->ShowProgress(u"Rename Item");
    EXPECT_EQ(m_proc->Progress(), first);
    EXPECT_EQ(m_proc->Progress()->GetSafeHwnd(), window);
    EXPECT_EQ(TextOf(::GetDlgItem(window, kProgressTextId)), u"Rename Item process in progress. Please wait.....");
    // The name goes into the text control only; the window itself has no caption.
    EXPECT_EQ(TextOf(window), u"");
    EXPECT_TRUE(::IsWindowVisible(window));
    m_proc->ShowProgress(u"");
    // An empty name is not treated specially: the sentence just begins with the space that follows
    // the name.
    EXPECT_EQ(TextOf(::GetDlgItem(window, kProgressTextId)), u" process in progress. Please wait.....");
    // Stop sets the flag; the next show clears it.
    EXPECT_FALSE(m_proc->StopRequested());
    ::SendMessageW(window, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(m_proc->StopRequested());
    m_proc->ShowProgress(u"Again");
    EXPECT_FALSE(m_proc->StopRequested());
    // Closing also drops the object, so Progress() returns null again.
    m_proc->CloseProgress();
    EXPECT_EQ(m_proc->Progress(), nullptr);
}

TEST_F(WindowsTest, QuestionAnswers)
{
    // DoModal only tells OK from Cancel, so m_nAnswer carries the finer answer: 0 yes, 1 yes to
    // all, 2 no, 3 no to all. Escape must give the same pair as No.
    struct Case {
        int command;  // 0: Escape
        INT_PTR result;
        int answer;
    } cases[] = {
        {IDOK, IDOK, 0}, {kYesAllId, IDOK, 1}, {IDCANCEL, IDCANCEL, 2}, {kNoAllId, IDCANCEL, 3}, {0, IDCANCEL, 2},
    };
    for (const Case& c : cases) {
        // Adds the command to any failure message, as all five cases share the same checks.
        SCOPED_TRACE(c.command);
        CDlgMessageBox box;
        box.m_strCaption = u"Repo\\app\\main.txt";
        box.m_strMessage = u"There is a new version on the server.";
        CString caption, message;
        RECT no {}, noAll {}, yesAll {}, yes {};
        // Texts and positions are read before the answer is given, while the window still exists.
        std::function<void()> answer = [&] {
            const HWND window = box.GetSafeHwnd();
            caption = TextOf(window);
            message = TextOf(::GetDlgItem(window, kQuestionTextId));
            ::GetWindowRect(::GetDlgItem(window, IDOK), &yes);
            ::GetWindowRect(::GetDlgItem(window, kYesAllId), &yesAll);
            ::GetWindowRect(::GetDlgItem(window, IDCANCEL), &no);
            ::GetWindowRect(::GetDlgItem(window, kNoAllId), &noAll);
            if (const char* picture = std::getenv("LUMVCSHARVEST_QUESTION_PNG")) {
                headless::Image image;
                if (headless::GetComposedImage(window, &image))
                    headless::SaveImagePng(image, picture);
            }
            // Escape is posted and not sent: a posted key passes through the dialog's message
            // loop, which turns it into a cancel, whereas a sent one would go straight to the
            // button.
            if (c.command)
                ::SendMessageW(window, WM_COMMAND, WPARAM(c.command), 0);
            else
                ::PostMessageW(::GetDlgItem(window, IDOK), WM_KEYDOWN, VK_ESCAPE, 0);
        };
        headless::ScriptWhenBlocked(answer);
        EXPECT_EQ(box.DoModal(), c.result);
        EXPECT_EQ(box.m_nAnswer, c.answer);
        EXPECT_EQ(caption, u"Repo\\app\\main.txt");
        EXPECT_EQ(message, u"There is a new version on the server.");
        // Lined up leftward from "N&o All", one pixel apart.
        EXPECT_EQ(no.right, noAll.left - 1);
        EXPECT_EQ(yesAll.right, no.left - 1);
        EXPECT_EQ(yes.right, yesAll.left - 1);
        EXPECT_EQ(yes.top, noAll.top);
    }
}

}  // namespace
}  // namespace lumvcsharvest::test
