// The edit's value-change notice (0x800E) to accessibility clients: one
// after every change of its text, by typing, Backspace, Delete, a context
// menu command or undo, whether or not a script listens to ontextchanged;
// none when nothing changed or a handler refused the change.
#include "tests/Edit/EditScene.h"

#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "platform/window/Clipboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace lum_button_test;
using namespace lum_edit_test;

namespace {

// Runs an edit that logs each accessibility event before passing it on, and drives it with keys,
// menu commands and undo. The fixture builds that edit in the form of the base scene and points
// the inherited edit at it, so the shared helpers work on the logging edit. Each step clears the
// log, acts, then checks both the text shown and the number of value changes logged.
constexpr uint32_t kValueChange = 0x800E;

// An edit that notes the accessibility notices it sends.
class NoticeEdit : public Cy_Edit {
public:
    using Cy_Edit::NotifyEvent;
    // Logs every event, whatever its kind, and still forwards it, so the base behaviour stays in
    // place; ValueNotices picks out the value changes.
    void NotifyEvent(uint32_t event, int child, int flag) override
    {
        notices.push_back(event);
        Cy_Edit::NotifyEvent(event, child, flag);
    }
    int ValueNotices() const { return int(std::count(notices.begin(), notices.end(), kValueChange)); }
    std::vector<uint32_t> notices;
};

class EditNotice : public EditTest {
protected:
    void SetUp() override
    {
        EditTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be tested again
        // here before the form is used.
        if (IsSkipped())
            return;
        noticed = new NoticeEdit();
        noticed->GetPositionValue()->SetValueRect(Cy_Rect(10, 50, 210, 74));
        noticed->SetParentObject(form.Get());
        ASSERT_NE(noticed->CreateComponentCanvas(noticed.Get(), form->GetComponentCanvas(), form.Get()), nullptr);
        (void)noticed->RunOnCreated();
        ASSERT_NE(noticed->GetEditContext(), nullptr);
        edit = noticed.Get();
        Pump();
    }
    void TearDown() override
    {
        // Still null when SetUp stopped early. The edit goes before the base tears down the form
        // that is its parent.
        if (noticed) {
            noticed->Destroy();
            (void)noticed->DestroyComponentCanvas(noticed.Get());
            noticed = nullptr;
        }
        EditTest::TearDown();
    }

    void Command(const char* id)
    {
        // The last digit of a code is the entry's state: 11 is an enabled Cut, 10 a disabled one
        // that does nothing.
        Cy_XString code(id);
        (void)noticed->SetPopupMenuCommand(code);
        Pump();
    }

    Cy_ObjectPtrT<NoticeEdit> noticed;
};

TEST_F(EditNotice, EachChangeOfTheTextIsNoticedOnce)
{
    (void)OpenClipboard(nullptr);
    (void)EmptyClipboard();
    (void)CloseClipboard();
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* shown;
        int notices;
    };
    // The order matters, as each case starts from the text, caret, selection and clipboard the one
    // before left: SelectAll gives Cut its "ab", and Cut gives Paste its text.
    const Case cases[] = {
        {"a typed character", [&] { Type(u"a"); }, "a", 1},
        {"two more", [&] { Type(u"bc"); }, "abc", 2},
        {"Backspace", [&] { Press(VK_BACK); }, "ab", 1},
        {"Delete at the end changes nothing", [&] { Press(VK_DELETE); }, "ab", 0},
        {"Home, then Backspace at the start", [&] { Press(VK_HOME); Press(VK_BACK); }, "ab", 0},
        {"SelectAll changes no text", [&] { Command("111"); }, "ab", 0},
        {"Cut from the menu", [&] { Command("11"); }, "", 1},
        {"Paste from the menu", [&] { Command("31"); }, "ab", 1},
        {"Tab types nothing", [&] { Press(VK_TAB); }, "ab", 0},
    };
    Focus(edit);
    for (const Case& c : cases) {
        if (edit->GetFocus() != edit->GetComponentCanvas())
            Focus(edit);
        // Cleared after the focus is set, so that only events of the act itself are counted.
        noticed->notices.clear();
        c.act();
        EXPECT_EQ(Shown(), c.shown) << c.what;
        EXPECT_EQ(noticed->ValueNotices(), c.notices) << c.what;
    }
}

TEST_F(EditNotice, UndoIsAChangeAndARefusalIsNone)
{
    Focus(edit);
    Type(u"xy");
    noticed->notices.clear();
    plat::headless::KeyDown(VK_CONTROL);
    Press('Z');
    plat::headless::KeyUp(VK_CONTROL);
    Pump();
    // How much one undo takes back is left open; only a change with a single notice is required.
    EXPECT_NE(Shown(), "xy");
    EXPECT_EQ(noticed->ValueNotices(), 1);

    // ontextchange refusing: nothing typed, nothing noticed.
    (void)On("ontextchange", 0);
    const std::string before = Shown();
    noticed->notices.clear();
    Type(u"q");
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(noticed->ValueNotices(), 0);
}

}  // namespace
