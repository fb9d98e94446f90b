// The "Edit" window class on the headless layer: typing and what the
// parent hears, WM_SETTEXT, the read-only, number, case and password
// styles, the limit, undo, the clipboard, lines of a multi-line edit,
// mouse selection, the context menu and input-method characters.
#include "ControlTestWindow.h"

#include "platform/window/Caret.h"
#include "platform/window/Clipboard.h"
#include "platform/window/GlobalMemory.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinMenu.h"

#include <gtest/gtest.h>

#include <cstring>

namespace EditControlTest {

using namespace ControlTestWindow;

// Returns a marker text when the clipboard cannot be opened, so that a failed comparison shows the
// cause, and an empty string when it holds no Unicode text.
std::u16string ClipboardText()
{
    std::u16string text;
    if (!OpenClipboard(nullptr))
        return u"<closed>";
    if (HANDLE block = GetClipboardData(CF_UNICODETEXT)) {
        // The text is copied while the block is locked and ends at the first null. The block still
        // belongs to the clipboard, so it is unlocked but not freed.
        text = static_cast<const char16_t*>(GlobalLock(static_cast<HGLOBAL>(block)));
        GlobalUnlock(static_cast<HGLOBAL>(block));
    }
    CloseClipboard();
    return text;
}

// Puts text on the clipboard as another program would. The assertion leaves only this helper, so a
// test that calls it runs on after a failure here.
void PutClipboardText(const std::u16string& text)
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    // The size is in bytes and includes the closing null: "xyz" takes (3 + 1) * 2 = 8.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * 2);
    std::memcpy(GlobalLock(block), text.c_str(), (text.size() + 1) * 2);
    GlobalUnlock(block);
    // From here on the clipboard owns the block, which is why nothing frees it.
    SetClipboardData(CF_UNICODETEXT, block);
    CloseClipboard();
}

class EditWindow : public ::testing::Test {
protected:
    // Makes a focused edit with the id 7, the id the tests pass to Commands. Two edits made in one
    // test share that id. What the parent heard is cleared last, so the focus notice does not show
    // up in the expected codes.
    HWND Make(DWORD style, const char16_t* text = u"", int width = 200, int height = 20)
    {
        HWND edit = parent.Child(WC_EDITW, text, style, 10, 10, width, height, 7);
        SetFocus(edit);
        parent.heard.clear();
        return edit;
    }
    std::pair<int, int> Selection(HWND edit)
    {
        // The positions are taken through the pointers, because the packed answer of EM_GETSEL has
        // only 16 bits for each of them.
        DWORD start = 0, end = 0;
        SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return {static_cast<int>(start), static_cast<int>(end)};
    }
    LayerReset reset;
    Parent parent;
};

TEST_F(EditWindow, TypingChangesTheTextAndTellsTheParent)
{
    HWND edit = Make(ES_AUTOHSCROLL);
    EXPECT_EQ(FALSE, SendMessageW(edit, EM_GETMODIFY, 0, 0));
    TypeText(u"ab");
    EXPECT_EQ(u"ab", TextOf(edit));
    // Each letter sends its own EN_UPDATE and EN_CHANGE pair, so two letters give four codes.
    EXPECT_EQ((std::vector<UINT>{EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE}), parent.Commands(7));
    EXPECT_EQ(TRUE, SendMessageW(edit, EM_GETMODIFY, 0, 0));
    EXPECT_EQ(std::make_pair(2, 2), Selection(edit));
    // The caret moves from 2 to 1, which puts the x between the two letters.
    PressKey(VK_LEFT);
    TypeText(u"x");
    EXPECT_EQ(u"axb", TextOf(edit));
    // Backspace removes before the caret, Delete after it.
    TypeText(u"\b");
    // The backspace took the x and left the caret between a and b, so Delete removes the b.
    PressKey(VK_DELETE);
    EXPECT_EQ(u"a", TextOf(edit));
}

TEST_F(EditWindow, SetTextNotifiesClearsModifiedAndPutsTheCaretFirst)
{
    struct Row {
        DWORD style;
        bool notifies;
    };
    // Only a single-line read-only edit changes silently.
    const Row rows[] = {{0, true}, {ES_MULTILINE, true}, {ES_READONLY, false}, {ES_MULTILINE | ES_READONLY, true}};
    for (const Row& row : rows) {
        HWND edit = Make(row.style | ES_AUTOHSCROLL);
        // In the writable edits this sets the modified flag and fills the undo buffer, so that the
        // checks below show WM_SETTEXT clearing them. The read-only ones ignore it.
        TypeText(u"zz");
        parent.heard.clear();
        SetWindowTextW(edit, u"hello");
        EXPECT_EQ(u"hello", TextOf(edit));
        EXPECT_EQ(row.notifies ? (std::vector<UINT>{EN_UPDATE, EN_CHANGE}) : std::vector<UINT>{}, parent.Commands(7))
            << "style " << row.style;
        EXPECT_EQ(FALSE, SendMessageW(edit, EM_GETMODIFY, 0, 0));
        EXPECT_EQ(FALSE, SendMessageW(edit, EM_CANUNDO, 0, 0));
        EXPECT_EQ(std::make_pair(0, 0), Selection(edit));
        // Every row uses the same id, so the edit is destroyed before the next one is made.
        DestroyWindow(edit);
    }
}

TEST_F(EditWindow, ReadOnlyRefusesTypingAndStillCopies)
{
    HWND edit = Make(ES_READONLY | ES_AUTOHSCROLL, u"fixed");
    TypeText(u"abc\b");
    PutClipboardText(u"pasted");
    SendMessageW(edit, WM_PASTE, 0, 0);
    // Everything is selected first, so that cut and clear would have something to remove if they
    // were let through.
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, WM_CUT, 0, 0);
    SendMessageW(edit, WM_CLEAR, 0, 0);
    EXPECT_EQ(u"fixed", TextOf(edit));
    EXPECT_TRUE(parent.Commands(7).empty());
    EXPECT_EQ(std::make_pair(0, 5), Selection(edit));
    // Positions 1 to 3 of "fixed" are "ix", which is what the copy has to deliver in place of
    // "pasted".
    SendMessageW(edit, EM_SETSEL, 1, 3);
    SendMessageW(edit, WM_COPY, 0, 0);
    EXPECT_EQ(u"ix", ClipboardText());
    // Code may still replace the text; the user may not.
    SendMessageW(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(u"--"));
    EXPECT_EQ(u"f--ed", TextOf(edit));
    SendMessageW(edit, EM_SETREADONLY, FALSE, 0);
    // The replacement left the caret behind "--", at position 3, so the letter lands there once
    // the edit is writable again.
    TypeText(u"!");
    EXPECT_EQ(u"f--!ed", TextOf(edit));
}

TEST_F(EditWindow, StylesFilterWhatIsTyped)
{
    struct Row {
        DWORD style;
        const char16_t* typed;
        const char16_t* shown;
    };
    const Row rows[] = {
        {ES_NUMBER, u"1a2-3", u"123"},
        {ES_UPPERCASE, u"aBc1", u"ABC1"},
        {ES_LOWERCASE, u"aBc1", u"abc1"},
        {0, u"one\rtwo", u"onetwo"},
    };
    for (const Row& row : rows) {
        HWND edit = Make(row.style | ES_AUTOHSCROLL);
        // The layer keeps a running count of beeps, so each row compares against the count before
        // its typing.
        size_t beeps = plat::headless::MessageBeepsHeard().count;
        TypeText(row.typed);
        EXPECT_EQ(std::u16string(row.shown), TextOf(edit)) << "style " << row.style;
        // Each refused letter is told by a plain beep.
        size_t refused = std::u16string(row.typed).size() - std::u16string(row.shown).size();
        // "1a2-3" loses the letter and the dash, so two beeps are expected. The carriage return in
        // the last row is dropped as well, but silently, and the case styles refuse nothing.
        EXPECT_EQ(row.style == ES_NUMBER ? refused : 0u, plat::headless::MessageBeepsHeard().count - beeps);
        DestroyWindow(edit);
    }
}

TEST_F(EditWindow, TheLimitStopsTypingAndPastingButNotSetText)
{
    HWND edit = Make(ES_AUTOHSCROLL);
    EXPECT_EQ(30000, SendMessageW(edit, EM_GETLIMITTEXT, 0, 0));
    SendMessageW(edit, EM_LIMITTEXT, 3, 0);
    TypeText(u"abcd");
    EXPECT_EQ(u"abc", TextOf(edit));
    std::vector<UINT> codes = parent.Commands(7);
    // The fourth letter is refused and told as EN_MAXTEXT, after the codes of the three that
    // fitted.
    EXPECT_EQ(EN_MAXTEXT, codes.back());
    SendMessageW(edit, EM_SETSEL, 1, 2);
    // The selected b makes room for one character, since 3 - (3 - 1) = 1. Only the x of "xyz" goes
    // in, giving "axc".
    PutClipboardText(u"xyz");
    SendMessageW(edit, WM_PASTE, 0, 0);
    EXPECT_EQ(u"axc", TextOf(edit));
    // The limit binds only the user: six letters go in although it is still 3.
    SetWindowTextW(edit, u"longer");
    EXPECT_EQ(u"longer", TextOf(edit));
    // A limit of 0 asks for the largest one, not for an edit that takes nothing.
    SendMessageW(edit, EM_LIMITTEXT, 0, 0);
    EXPECT_EQ(0x7FFFFFFE, SendMessageW(edit, EM_GETLIMITTEXT, 0, 0));
}

TEST_F(EditWindow, UndoTakesBackTheLastChangeAndASecondUndoRedoes)
{
    HWND edit = Make(ES_AUTOHSCROLL, u"base");
    // The caret starts at 0, so it is moved behind "base" before typing. The text given at
    // creation does not count as a change to undo.
    SendMessageW(edit, EM_SETSEL, 4, 4);
    EXPECT_EQ(FALSE, SendMessageW(edit, EM_CANUNDO, 0, 0));
    TypeText(u" one");
    EXPECT_EQ(TRUE, SendMessageW(edit, EM_CANUNDO, 0, 0));
    // The four typed characters go back in one step, not one by one.
    EXPECT_EQ(TRUE, SendMessageW(edit, EM_UNDO, 0, 0));
    EXPECT_EQ(u"base", TextOf(edit));
    SendMessageW(edit, WM_UNDO, 0, 0);
    EXPECT_EQ(u"base one", TextOf(edit));
    // Ctrl+Z is the same.
    TypeText(u"\x1A");
    EXPECT_EQ(u"base", TextOf(edit));
    SendMessageW(edit, EM_EMPTYUNDOBUFFER, 0, 0);
    EXPECT_EQ(FALSE, SendMessageW(edit, EM_CANUNDO, 0, 0));
}

TEST_F(EditWindow, ClipboardKeysCutCopyAndPaste)
{
    HWND edit = Make(ES_AUTOHSCROLL, u"hello world");
    SendMessageW(edit, EM_SETSEL, 0, 5);
    TypeText(u"\x18");  // Ctrl+X
    EXPECT_EQ(u" world", TextOf(edit));
    EXPECT_EQ(u"hello", ClipboardText());
    // A start of -1 drops the selection. End then puts the caret at 6, behind " world", so the
    // paste is added at the end and the text is 11 characters long.
    SendMessageW(edit, EM_SETSEL, -1, 0);
    PressKey(VK_END);
    TypeText(u"\x16");  // Ctrl+V
    EXPECT_EQ(u" worldhello", TextOf(edit));
    TypeText(u"\x01");  // Ctrl+A
    EXPECT_EQ(std::make_pair(0, 11), Selection(edit));
    // A password edit shows stars and gives nothing away.
    HWND secret = Make(ES_PASSWORD | ES_AUTOHSCROLL, u"pw");
    EXPECT_EQ(u'*', SendMessageW(secret, EM_GETPASSWORDCHAR, 0, 0));
    SendMessageW(secret, EM_SETSEL, 0, -1);
    // Refused for a password edit: the clipboard still holds "hello" from the cut above.
    SendMessageW(secret, WM_COPY, 0, 0);
    EXPECT_EQ(u"hello", ClipboardText());
}

TEST_F(EditWindow, MultiLineEditsNumberTheirLines)
{
    HWND edit = Make(ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL, u"a\r\nbb\r\nccc", 200, 100);
    EXPECT_EQ(3, SendMessageW(edit, EM_GETLINECOUNT, 0, 0));
    EXPECT_EQ(0, SendMessageW(edit, EM_LINEINDEX, 0, 0));
    EXPECT_EQ(3, SendMessageW(edit, EM_LINEINDEX, 1, 0));
    EXPECT_EQ(7, SendMessageW(edit, EM_LINEINDEX, 2, 0));
    EXPECT_EQ(-1, SendMessageW(edit, EM_LINEINDEX, 3, 0));
    // EM_LINELENGTH takes a character position, not a line number: position 8 lies in "ccc", whose
    // length is 3.
    EXPECT_EQ(3, SendMessageW(edit, EM_LINELENGTH, 8, 0));
    EXPECT_EQ(1, SendMessageW(edit, EM_LINEFROMCHAR, 4, 0));
    // EM_GETLINE reads the room from the first element of the buffer, so it must hold 8 before the
    // call. The copied line is not promised a closing null, so the length comes from the answer.
    char16_t buffer[8] = {8};
    EXPECT_EQ(2, SendMessageW(edit, EM_GETLINE, 1, reinterpret_cast<LPARAM>(buffer)));
    EXPECT_EQ(u"bb", std::u16string(buffer, 2));
    // Enter breaks the line with CR LF; the caret line is -1's answer.
    SendMessageW(edit, EM_SETSEL, 1, 1);
    TypeText(u"\r");
    EXPECT_EQ(u"a\r\n\r\nbb\r\nccc", TextOf(edit));
    EXPECT_EQ(4, SendMessageW(edit, EM_GETLINECOUNT, 0, 0));
    EXPECT_EQ(3, SendMessageW(edit, EM_LINEINDEX, static_cast<WPARAM>(-1), 0));
    PressKey(VK_DOWN);
    EXPECT_EQ(2, SendMessageW(edit, EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0));
    // An empty edit has one line.
    SetWindowTextW(edit, u"");
    EXPECT_EQ(1, SendMessageW(edit, EM_GETLINECOUNT, 0, 0));
}

TEST_F(EditWindow, MultiLineEditsWithoutHorizontalScrollingWrapAtWords)
{
    HWND edit = Make(ES_MULTILINE | ES_AUTOVSCROLL, u"alpha beta gamma delta", 70, 100);
    int lines = static_cast<int>(SendMessageW(edit, EM_GETLINECOUNT, 0, 0));
    // Without a second line the loop below would check nothing.
    EXPECT_GT(lines, 1);
    // Each shown line after the first starts at a word.
    for (int i = 1; i < lines; ++i) {
        int start = static_cast<int>(SendMessageW(edit, EM_LINEINDEX, i, 0));
        // The blank at a break stays at the end of the line before. If "beta" starts a line at 6,
        // for example, position 5 is the blank.
        EXPECT_EQ(u' ', TextOf(edit)[static_cast<size_t>(start) - 1]) << "line " << i;
    }
    // The text itself has no breaks added.
    EXPECT_EQ(u"alpha beta gamma delta", TextOf(edit));
}

TEST_F(EditWindow, DialogCodesLeaveEnterToTheDialogUnlessWanted)
{
    HWND single = Make(ES_AUTOHSCROLL);
    HWND multi = Make(ES_MULTILINE);
    HWND wants = Make(ES_MULTILINE | ES_WANTRETURN);
    EXPECT_EQ(0x89, SendMessageW(single, WM_GETDLGCODE, 0, 0));
    // 0x8D is 0x89 with DLGC_WANTALLKEYS (4) added, by which a multi-line edit claims Enter along
    // with the other keys.
    EXPECT_EQ(0x8D, SendMessageW(multi, WM_GETDLGCODE, 0, 0));
    // The dialog passes the key message it is asking about. For Enter, an edit without
    // ES_WANTRETURN gives up the claim to all keys, so the dialog can use the key.
    MSG enter{multi, WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
    EXPECT_EQ(0x89, SendMessageW(multi, WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&enter)));
    enter.hwnd = wants;
    EXPECT_EQ(0x8D, SendMessageW(wants, WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&enter)));
}

TEST_F(EditWindow, DraggingSelectsAndFocusIsTold)
{
    // Takes the focus under id 7, so that the click on the second edit has a focus to take away.
    HWND other = Make(ES_AUTOHSCROLL);
    (void)other;
    // Made without Make, so it has its own id and does not take the focus before the click.
    HWND edit = parent.Child(WC_EDITW, u"abcdef", ES_AUTOHSCROLL, 10, 40, 200, 20, 8);
    parent.heard.clear();
    auto at = [edit](int index) {
        LRESULT packed = SendMessageW(edit, EM_POSFROMCHAR, static_cast<WPARAM>(index), 0);
        // EM_POSFROMCHAR gives the upper left corner of the character. The small offset moves the
        // point inside it, so that a click there hits this index.
        return POINT{GET_X_LPARAM(packed) + 1, GET_Y_LPARAM(packed) + 5};
    };
    POINT from = at(1), to = at(4);
    // The mouse calls take screen points, while the edit answers in its own client coordinates.
    ClientToScreen(edit, &from);
    ClientToScreen(edit, &to);
    plat::headless::MouseDown(from.x, from.y);
    plat::headless::MouseMove(to.x, to.y);
    plat::headless::MouseUp(to.x, to.y);
    Pump();
    EXPECT_EQ(edit, GetFocus());
    // Pressing on index 1 and letting go on index 4 selects "bcd".
    EXPECT_EQ(std::make_pair(1, 4), Selection(edit));
    EXPECT_EQ(std::vector<UINT>{EN_KILLFOCUS}, parent.Commands(7));
    EXPECT_EQ(std::vector<UINT>{EN_SETFOCUS}, parent.Commands(8));
    plat::CaretState caret;
    ASSERT_TRUE(plat::GetThreadCaret(GetCurrentThreadId(), &caret));
    EXPECT_EQ(edit, caret.window);
}

TEST_F(EditWindow, TheContextMenuOffersWhatApplies)
{
    HWND edit = Make(ES_AUTOHSCROLL, u"menu text");
    // The menu's commands carry the numbers of the messages they stand for, so EM_SETSEL picks
    // Select All and WM_CUT picks Cut.
    plat::headless::PickPopupMenuItem(EM_SETSEL);
    SendMessageW(edit, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(edit), MAKELPARAM(50, 50));
    EXPECT_EQ(std::make_pair(0, 9), Selection(edit));
    plat::headless::PickPopupMenuItem(WM_CUT);
    SendMessageW(edit, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(edit), MAKELPARAM(50, 50));
    EXPECT_EQ(u"", TextOf(edit));
    EXPECT_EQ(u"menu text", ClipboardText());
    auto shown = plat::headless::PopupMenusShown();
    ASSERT_EQ(2u, shown.size());
    std::vector<std::u16string> texts;
    std::vector<bool> enabled;
    // The second menu was opened with the whole text selected and before the cut took effect, so
    // its states belong to that moment.
    for (const auto& item : shown[1].items)
        if (!(item.state & MF_SEPARATOR)) {
            // Separators are left out of both lists, so the texts and the enabled flags stay in
            // step.
            texts.push_back(item.text);
            enabled.push_back(!(item.state & MF_GRAYED));
        }
    EXPECT_EQ((std::vector<std::u16string>{u"&Undo", u"Cu&t", u"&Copy", u"&Paste", u"&Delete", u"Select &All"}),
              texts);
    // All selected, nothing to undo yet: cut, copy, delete.
    EXPECT_EQ((std::vector<bool>{false, true, true, false, true, false}), enabled);
}

TEST_F(EditWindow, InputMethodCharactersAreTyped)
{
    HWND edit = Make(ES_AUTOHSCROLL);
    SendMessageW(edit, WM_IME_CHAR, u'\xD55C', 0);
    SendMessageW(edit, WM_IME_CHAR, u'\xAE00', 0);
    EXPECT_EQ(u"\xD55C\xAE00", TextOf(edit));
    // Each of the two characters is inserted like a typed letter and sends its own EN_UPDATE and
    // EN_CHANGE.
    EXPECT_EQ(4u, parent.Commands(7).size());
}

}  // namespace EditControlTest
