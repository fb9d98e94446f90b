// The text contents editor run modally headless: what it opens with, OK
// with and without typing, "/" reaching the editor, and the size and place
// it reopens at.
#include "lumide/contents/ui/DlgEditTextContents.h"

#include "tests/contents/ProfileInMemory.h"
#include "tests/wizards/base/WizardHarness.h"

#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace text_contents_test {

// The step has to be in place before DoModal blocks, and must close the dialog itself. It reads
// the handle late because DoModal creates the window.
INT_PTR RunWith(CDialog& dialog, const std::function<void(HWND)>& step)
{
    plat::headless::ScriptWhenBlocked([&] { step(dialog.GetSafeHwnd()); });
    return dialog.DoModal();
}

std::string TextOf(HWND window)
{
    char16_t text[256] = {};
    (void)GetWindowTextW(window, text, 256);
    return CString(text).ToUtf8();
}

void Click(HWND dialog, int id)
{
    (void)SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(GetDlgItem(dialog, id)));
}

using TextContentsDialog = wizardharness::WizardTest;

TEST_F(TextContentsDialog, OpensIndentedAndOkCountsOnlyATypedChange)
{
    // OK without typing answers IDCANCEL, so the caller sees no change. The second text is opened
    // indented, and the typed "/" lands in front of it because the caret starts at the beginning.
    // The third does not parse: the editor opens empty and the typed text becomes the whole
    // result.
    const struct {
        const char* given;
        const char16_t* typed;  // null: nothing typed
        INT_PTR answer;
        const char* shown;
        const char* result;
    } rows[] = {
        {"<Contents>\n</Contents>", nullptr, IDCANCEL, "<Contents>\n</Contents>", "<Contents>\n</Contents>"},
        {"<Contents><A/></Contents>", u"/", IDOK, "<Contents>\n  <A/>\n</Contents>", "/<Contents>\n  <A/>\n</Contents>"},
        {"<Contents><A></Contents>", u"<B/>", IDOK, "", "<B/>"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.given);
        CDlgEditTextContents dialog;
        dialog.SetContentsText(row.given);
        std::string shown, caption;
        const INT_PTR answer = RunWith(dialog, [&](HWND h) {
            caption = TextOf(h);
            shown = dialog.Editor().GetTextUtf8();
            EXPECT_EQ(GetFocus(), dialog.Editor().GetSafeHwnd());
            // Taken before the typing, so the picture shows the indented text as opened.
            if (row.typed && *row.typed == u'/')
                wizardharness::ExpectReferencePicture(h, "contents/text_contents");
            if (row.typed) {
                plat::headless::Characters(row.typed);
                wizardharness::PumpPreTranslated();
            }
            Click(h, IDOK);
        });
        EXPECT_EQ(caption, "Contents Edit");
        EXPECT_EQ(shown, row.shown);
        EXPECT_EQ(answer, row.answer);
        EXPECT_EQ(dialog.GetContentsText(), row.result);
    }
}

TEST_F(TextContentsDialog, ReopensAtItsLastSizeAndPlace)
{
    contents_test::ProfileInMemory profile;
    // The earlier link is kept and put back below before the checks. The profile is a local
    // object, so the link must not point to it after the test.
    CAppLink* previous = CAppLink::Set(&profile);
    CRect moved;
    {
        // This dialog is destroyed at the end of the block, before the second one opens, so the
        // placement can pass between them through the profile alone.
        CDlgEditTextContents dialog;
        RunWith(dialog, [&](HWND h) {
            ::MoveWindow(h, 30, 40, 700, 520, TRUE);
            ::GetWindowRect(h, &moved);
            Click(h, IDCANCEL);
        });
    }
    CDlgEditTextContents again;
    CRect reopened;
    RunWith(again, [&](HWND h) {
        ::GetWindowRect(h, &reopened);
        Click(h, IDCANCEL);
    });
    CAppLink::Set(previous);
    EXPECT_EQ(profile.stored.count({u"DailogLayouts\\TextContentsEdit", u"Placement"}), 1u);
    // Compares whole screen rectangles, so both place and size have to come back.
    EXPECT_EQ(reopened, moved);
}

}  // namespace text_contents_test
