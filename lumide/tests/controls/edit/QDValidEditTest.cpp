// The validating edits and the caption controls: typed characters of the
// rejected set dropped while pasted text stays whole, the label edit
// ending a tree's edit with the typed or the initial text and moving from
// window to window, and the caption font's record and single font object.
#include "tests/controls/ControlsHarness.h"
#include "tests/wizards/base/WizardHarness.h"

#include "lumide/controls/edit/QDCaptions.h"
#include "lumide/controls/edit/QDValidEdit.h"
#include "platform/window/Clipboard.h"
#include "platform/window/GlobalMemory.h"
#include "platform/window/WinControls.h"
#include "lummfc/gdi/GdiCalls.h"
#include "platform/window/WinUser.h"

#include <cstring>
#include <string>
#include <vector>

using namespace wizardharness;

namespace QDValidEditTest {

// The end-of-edit texts a tree hands its parent (null: cancelled).
std::vector<std::u16string> g_ended;

// Stands in for the parent of a tree and records the text each label edit ends with. Answering 0
// lets an edit begin and refuses the new label, so the tree item goes on reading "Old".
LRESULT HolderProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY) {
        // Each notification structure starts with the common header, so the code may be read
        // through this type before it is known to be a tree's. The item is touched only after the
        // code matches.
        const auto* info = reinterpret_cast<const NMTVDISPINFOW*>(lParam);
        if (info->hdr.code == TVN_ENDLABELEDITW)
            g_ended.push_back(info->item.pszText != nullptr ? std::u16string(info->item.pszText) : u"<null>");
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

class QDValidEditSuite : public WizardTest {
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        // The list is global, so texts left by an earlier test would otherwise be counted in this
        // one.
        g_ended.clear();
        holder = controlsharness::MakeTestWindow(u"QDValidEditHolder", HolderProc, 300, 200);
    }
    HWND NewEdit(const char16_t* text = u"")
    {
        // Made as a child of the holder, so the window goes when the holder is destroyed and the
        // tests needn't close it.
        return CreateWindowExW(0, u"Edit", text, WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 10, 10, 200, 22, holder,
                               nullptr, nullptr, nullptr);
    }
    static std::u16string TextOf(HWND hwnd)
    {
        // Room for 255 characters and the terminator; longer text would come back cut.
        char16_t buffer[256]{};
        GetWindowTextW(hwnd, buffer, 256);
        return buffer;
    }
    // Sends each character straight to the window procedure, without keyboard or message loop, so
    // the text can be read as soon as this returns.
    static void Type(HWND hwnd, std::u16string_view text)
    {
        for (char16_t c : text)
            SendMessageW(hwnd, WM_CHAR, c, 0);
    }
    HWND holder = nullptr;
};

TEST_F(QDValidEditSuite, TypingDropsTheRejectedCharactersOnly)
{
    // The rejected set is in place from construction, before a window is attached.
    CQDValidEdit edit;
    EXPECT_EQ(std::u16string(edit.GetRejectedCharacters().GetString()), u"\t\n\r\\/:;'*?\"<>| !$.,");
    ASSERT_TRUE(edit.AttachEdit(NewEdit()));
    struct Row {
        std::u16string typed, shown;
    } rows[] = {
        {u"a.b", u"ab"},
        {u" ", u""},
        {u"!$,", u""},
        {u"\t\n\r\\/:;'*?\"<>| !$.,", u""},
        {u"x_y-1(2)", u"x_y-1(2)"},
        {u"ab\bc", u"ac"},  // backspace passes
    };
    for (const Row& row : rows) {
        // Typing adds to what is there, so each row starts from an empty edit. For "a.b" the a
        // goes in, the dot is dropped and the b follows, leaving "ab".
        edit.SetWindowText(u"");
        Type(edit.GetSafeHwnd(), row.typed);
        EXPECT_EQ(TextOf(edit.GetSafeHwnd()), row.shown) << "typed " << row.typed.size() << " characters";
    }
}

TEST_F(QDValidEditSuite, PastedAndSetTextIsNotFiltered)
{
    CQDValidEdit edit;
    ASSERT_TRUE(edit.AttachEdit(NewEdit()));
    const std::u16string units = u"a.b";
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    // Four units: three characters and the terminator that this clipboard format needs. Once the
    // call succeeds the system owns the block, so the test doesn't free it.
    SetClipboardData(CF_UNICODETEXT, plat::NewGlobalBlock(u"a.b", 4 * sizeof(char16_t)));
    // Must come before the paste, since the edit opens the clipboard itself to fetch the text.
    CloseClipboard();
    edit.SendMessage(WM_PASTE);
    EXPECT_EQ(TextOf(edit.GetSafeHwnd()), units);
    // Both the colon and the space are in the rejected set, so they show that setting text
    // bypasses the filter.
    edit.SetWindowText(u"c:d e");
    EXPECT_EQ(TextOf(edit.GetSafeHwnd()), u"c:d e");
}

TEST_F(QDValidEditSuite, LabelEditEndsTheTreesEditWithTypedOrInitialText)
{
    // Without the edit-labels style the tree would refuse to start an edit.
    const HWND tree = CreateWindowExW(0, WC_TREEVIEWW, u"", WS_CHILD | WS_VISIBLE | TVS_EDITLABELS, 0, 0, 200, 150,
                                      holder, nullptr, nullptr, nullptr);
    TVINSERTSTRUCTW insert{};
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<LPWSTR>(u"Old");
    const auto item = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
    // Lives outside the loop so that the same object is attached to two edit windows, one after
    // the other.
    CQDValidLabelEdit label;
    for (WPARAM key : {WPARAM(VK_ESCAPE), WPARAM(VK_RETURN)}) {
        const auto edit = reinterpret_cast<HWND>(SendMessageW(tree, TVM_EDITLABELW, 0, reinterpret_cast<LPARAM>(item)));
        ASSERT_NE(edit, nullptr);
        // Reattached to each new window; the first is gone by now.
        ASSERT_TRUE(label.AttachEdit(edit));
        EXPECT_EQ(std::u16string(label.GetInitialText().GetString()), u"Old");
        // Selects the whole label so that typing replaces "Old" instead of adding to it.
        label.SetSel(0, -1);
        Type(edit, u"New.name");
        // No message loop runs here, so the key press is built by hand and passed to the step that
        // would see it before dispatch.
        MSG msg{edit, WM_KEYDOWN, key, 0, 0, {}};
        EXPECT_TRUE(label.PreTranslateMessage(&msg));
        // Runs whatever is still queued before the test looks for the window.
        Pump();
        EXPECT_FALSE(IsWindow(edit));
        EXPECT_TRUE(label.GetInitialText().IsEmpty());
    }
    // Escape hands over the initial text, not a null, and Return hands over the typed text with
    // its dot already dropped.
    EXPECT_EQ(g_ended, (std::vector<std::u16string>{u"Old", u"Newname"}));
}

TEST_F(QDValidEditSuite, AttachingToASecondWindowDetachesTheFirst)
{
    CQDValidLabelEdit label;
    const HWND first = NewEdit(u"one");
    const HWND second = NewEdit(u"two");
    ASSERT_TRUE(label.AttachEdit(first));
    // The first window is still attached here; the second attach must release it without being
    // asked.
    ASSERT_TRUE(label.AttachEdit(second));
    EXPECT_EQ(label.GetSafeHwnd(), second);
    // A null shows that the first window is no longer mapped to the label object.
    EXPECT_EQ(CWnd::FromHandlePermanent(first), nullptr);
    EXPECT_EQ(std::u16string(label.GetInitialText().GetString()), u"two");
    // The first edit types unfiltered again, the second filtered.
    for (HWND e : {first, second})
        SendMessageW(e, EM_SETSEL, 3, 3);
    // The caret is at the end of both texts, so an unfiltered dot makes "one." while a filtered
    // one leaves "two" as it was.
    Type(first, u".");
    Type(second, u".");
    EXPECT_EQ(TextOf(first), u"one.");
    EXPECT_EQ(TextOf(second), u"two");
}

template <class Caption>
void CheckCaption(HWND holder, const char16_t* cls)
{
    Caption caption;
    const LOGFONTW& lf = caption.GetCaptionLogFont();
    EXPECT_EQ(lf.lfHeight, -11);
    EXPECT_EQ(lf.lfWidth, 0);
    EXPECT_EQ(lf.lfEscapement, 0);
    EXPECT_EQ(lf.lfOrientation, 0);
    EXPECT_EQ(lf.lfWeight, 400);
    // Joined with OR, the fields give 0 only if each of them is 0.
    EXPECT_EQ(lf.lfItalic | lf.lfUnderline | lf.lfStrikeOut, 0);
    EXPECT_EQ(lf.lfCharSet, 129);
    EXPECT_EQ(lf.lfOutPrecision | lf.lfClipPrecision | lf.lfQuality | lf.lfPitchAndFamily, 0);
    EXPECT_EQ(std::u16string(lf.lfFaceName), u"MS Shell Dlg");
    // The record is filled from the start, but no font object exists until a weight is set.
    EXPECT_EQ(caption.GetCaptionFont().GetSafeHandle(), nullptr);

    const HWND window = CreateWindowExW(0, cls, u"Section", WS_CHILD | WS_VISIBLE, 0, 0, 120, 20, holder, nullptr,
                                        nullptr, nullptr);
    ASSERT_TRUE(caption.SubclassWindow(window));
    caption.SetCaptionFontWeight(700);
    const HGDIOBJ first = caption.GetCaptionFont().GetSafeHandle();
    ASSERT_NE(first, nullptr);
    // Setting the same weight again still makes a new font, and the old one has to be deleted so
    // that only one is kept.
    caption.SetCaptionFontWeight(700);
    const HGDIOBJ second = caption.GetCaptionFont().GetSafeHandle();
    ASSERT_NE(second, nullptr);
    // An object type of 0 means the handle no longer names a live object.
    EXPECT_EQ(GetObjectType(first), 0u) << "the first font is deleted";
    EXPECT_EQ(caption.GetCaptionLogFont().lfWeight, 700);
    // Asks the window itself, so the font must have been handed to it and not just stored in the
    // caption.
    EXPECT_EQ(reinterpret_cast<HGDIOBJ>(caption.SendMessage(WM_GETFONT)), second);
    LOGFONTW made{};
    // Reads the settings back from the font object, which shows that it was made from the whole
    // record and not from the weight alone.
    ASSERT_GT(caption.GetCaptionFont().GetLogFont(&made), 0);
    EXPECT_EQ(made.lfWeight, 700);
    EXPECT_EQ(made.lfCharSet, 129);
}

TEST_F(QDValidEditSuite, CaptionsKeepTheirRecordAndOneFont)
{
    CheckCaption<CQDStaticCaption>(holder, u"Static");
    CheckCaption<CQDGroupBox>(holder, u"Button");
}

}  // namespace QDValidEditTest
