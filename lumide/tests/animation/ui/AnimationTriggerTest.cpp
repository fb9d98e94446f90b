// The animation trigger question: a component's effect properties listed
// in map order, the names put into the question, the dialog grown by a
// list item per further entry, OK enabled only with a choice, and the
// answers of Cancel, OK and a component without effect properties.
#include "lumide/animation/ui/DlgAniTrigger.h"

#include "tests/controls/ControlsHarness.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Animation/Cy_MoveAnimation.h"
#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMessages.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace AnimationTriggerTest {

using namespace lumide::animation;

// Puts the trigger question to a component and an animation made anew for each test.
// AskAnimationTrigger does not return while its dialog is open, so Ask queues the user's actions
// beforehand and they run once the dialog blocks. The answer comes back in two parts, the returned
// bool and the trigger string, which starts as "untouched" to show whether it was written. Where
// the window itself is measured or painted, the dialog is created modeless instead.
class TriggerSuite : public controlsharness::HolderTest {
protected:
    // The base sets up the holder window that the dialogs use as parent, so it runs first. The two
    // names given here turn up in the question's text.
    void SetUp() override
    {
        HolderTest::SetUp();
        component = new Cy_Component;
        component->SetName("Edit00");
        animation = new Cy_MoveAnimation;
        animation->SetName("ani1");
    }
    // Runs the question, acting on the open dialog once it blocks.
    bool Ask(Cy_Object* asked, const std::function<void(HWND)>& act, Cy_XString& trigger)
    {
        // The script has to be queued before the call below, which blocks. The action must also
        // end the dialog, or the call would not come back.
        plat::headless::ScriptWhenBlocked([act] {
            HWND dialog = FindWindowW(nullptr, u"Select Animation Trigger");
            ASSERT_NE(dialog, nullptr);
            act(dialog);
        });
        return AskAnimationTrigger(&holder, asked, animation.Get(), trigger);
    }
    // Text longer than 199 characters is cut, as the buffer also holds the closing zero.
    static std::u16string Text(HWND window)
    {
        char16_t text[200] = {};
        GetWindowTextW(window, text, 200);
        return text;
    }
    // LB_SETCURSEL does not notify the parent, so the LBN_SELCHANGE that a user's click would
    // cause is sent by hand. Without it the dialog would not learn of the choice and OK would stay
    // disabled.
    static void Choose(HWND dialog, int index)
    {
        SendDlgItemMessageW(dialog, kIdTriggerList, LB_SETCURSEL, WPARAM(index), 0);
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kIdTriggerList, LBN_SELCHANGE),
                     LPARAM(GetDlgItem(dialog, kIdTriggerList)));
    }
    Cy_ObjectPtrT<Cy_Component> component;
    Cy_ObjectPtrT<Cy_MoveAnimation> animation;
};

TEST_F(TriggerSuite, ListsTheEffectPropertiesAndAnswersTheChoice)
{
    const std::vector<Cy_XString> effects = EffectPropertiesOf(component.Get());
    // Asserted because the next lines index the first three entries.
    ASSERT_GE(effects.size(), 3u);
    EXPECT_STREQ(effects[0].GetString(), "showeffect");
    EXPECT_STREQ(effects[1].GetString(), "hideeffect");
    EXPECT_STREQ(effects[2].GetString(), "moveeffect");

    // The plain table's height, to compare the grown dialog with.
    int plainHeight = 0;
    {
        // No component or animation is set, so there are no entries to grow for.
        CDlgAniTrigger plain(&holder);
        ASSERT_TRUE(plain.Create(kIdTriggerDialog, &holder));
        CRect frame;
        plain.GetWindowRect(&frame);
        plainHeight = frame.Height();
        // Gone before Ask runs, so that the search by title there cannot find this dialog.
        plain.DestroyWindow();
    }
    Cy_XString trigger("untouched");
    const bool answered = Ask(
        component.Get(),
        [&](HWND dialog) {
            EXPECT_EQ(Text(GetDlgItem(dialog, kIdTriggerQuestion)), u"Use [ani1] as [Edit00]'s ...");
            EXPECT_EQ(SendDlgItemMessageW(dialog, kIdTriggerList, LB_GETCOUNT, 0, 0), LRESULT(effects.size()));
            const int itemHeight = int(SendDlgItemMessageW(dialog, kIdTriggerList, LB_GETITEMHEIGHT, 0, 0));
            RECT frame{};
            GetWindowRect(dialog, &frame);
            // The plain dialog has room for one entry, so n entries add n - 1 item heights: with
            // three entries and an item height of 13 it would grow by 26.
            EXPECT_EQ(frame.bottom - frame.top, plainHeight + itemHeight * (int(effects.size()) - 1));
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDOK)));
            Choose(dialog, 0);
            EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDOK)));
            SendMessageW(dialog, WM_COMMAND, IDOK, 0);
        },
        trigger);
    EXPECT_TRUE(answered);
    EXPECT_STREQ(trigger.GetString(), "showeffect");
}

TEST_F(TriggerSuite, CancelAndNoChoiceChangeNothing)
{
    struct Row {
        const char* what;
        bool choose;
        int button;
    };
    // Both rows must give false and leave the string alone, although the first one had a valid
    // choice when it was cancelled.
    for (const Row& row : {Row{"cancel after a choice", true, IDCANCEL}, Row{"OK without a choice", false, IDOK}}) {
        Cy_XString trigger("untouched");
        const bool answered = Ask(
            component.Get(),
            [&](HWND dialog) {
                if (row.choose)
                    Choose(dialog, 1);
                // After Cancel the window is gone and the next command is skipped. After the
                // disabled OK it is still open, and the second command is what lets Ask return.
                SendMessageW(dialog, WM_COMMAND, WPARAM(row.button), 0);
                // OK without a choice is disabled: the user closes instead.
                if (IsWindow(dialog))
                    SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
            },
            trigger);
        EXPECT_FALSE(answered) << row.what;
        EXPECT_STREQ(trigger.GetString(), "untouched") << row.what;
    }
}

TEST_F(TriggerSuite, WithoutEffectPropertiesItClosesAtOnce)
{
    // The animation itself has no effect properties: no dialog is shown.
    EXPECT_TRUE(EffectPropertiesOf(animation.Get()).empty());
    Cy_XString trigger("untouched");
    // No script is queued here, so a dialog that opened would block; the return itself shows that
    // none did. A null component is answered in the same way.
    EXPECT_FALSE(AskAnimationTrigger(&holder, animation.Get(), animation.Get(), trigger));
    EXPECT_FALSE(AskAnimationTrigger(&holder, nullptr, animation.Get(), trigger));
    EXPECT_STREQ(trigger.GetString(), "untouched");
}

TEST_F(TriggerSuite, QuestionPicture)
{
    CDlgAniTrigger dialog(&holder);
    // Both are set ahead of Create, so the question and the list can be filled when the controls
    // are made.
    dialog.SetComponent(component.Get());
    dialog.SetAnimation(animation.Get());
    ASSERT_TRUE(dialog.Create(kIdTriggerDialog, &holder));
    dialog.ShowWindow(SW_SHOW);
    dialog.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    wizardharness::Pump();
    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetComposedImage(dialog.GetSafeHwnd(), &image));
    // Some of the question's ink is in its colour.
    CRect question = wizardharness::ChildRect(dialog.GetSafeHwnd(), kIdTriggerQuestion);
    CRect client;
    dialog.GetClientRect(&client);
    CPoint origin(0, 0);
    dialog.ClientToScreen(&origin);
    CRect frame;
    dialog.GetWindowRect(&frame);
    // The image starts at the window's frame while the question's rectangle is in client
    // coordinates. With the client area 8 right of and 30 below the frame's corner, client point
    // (10, 5) is image point (18, 35).
    const int dx = origin.x - frame.left, dy = origin.y - frame.top;
    int coloured = 0;
    for (int y = question.top; y < question.bottom; ++y)
        for (int x = question.left; x < question.right; ++x) {
            // A pixel takes four bytes, blue first, and rows follow without padding: point (18,
            // 35) in an image 300 wide starts at byte (35 * 300 + 18) * 4 = 42072.
            const size_t i = (size_t(y + dy) * image.width + size_t(x + dx)) * 4;
            coloured += RGB(image.bgra[i + 2], image.bgra[i + 1], image.bgra[i]) == kTriggerQuestionColour;
        }
    // Pixels count only on an exact match, so blended glyph edges drop out; the limit stays low to
    // ask for some ink and not a certain shape.
    EXPECT_GT(coloured, 20);
    wizardharness::ExpectReferencePicture(dialog.GetSafeHwnd(), "../animation/ui/expected/animation-trigger");
    dialog.DestroyWindow();
}

}  // namespace AnimationTriggerTest
