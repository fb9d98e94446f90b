// CLumcodeedit as its owners use it: text and positions, undo and the save
// point, read-only, notifications and NotifyProc, markers with their owner
// messages, keys, the mouse, the input method, the clipboard and the
// selection modes.
#include "EditorHarness.h"

#include "lumcodeedit/CodeEditMessages.h"
#include "lumcodeedit/view/CodeEditRecords.h"
#include "lummfc/gdi/GdiTypes.h"
#include "platform/window/Clipboard.h"
#include "platform/window/GlobalMemory.h"
#include "platform/window/HeadlessScript.h"

#include <cstring>
#include <string>

namespace clumcodeedit_test {

using editor_harness::EditorTest;
using editor_harness::Scene;
using namespace codeedit;

using editor_harness::Units;

// Reaches the control through its message interface, so a test can compare a message's answer with
// that of the matching method.
LRESULT Raw(CLumcodeedit& editor, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return editor.SendMessage(message, wParam, lParam);
}

// Replaces the clipboard's content with the text. The ASSERT returns from this helper alone, so a
// failed open marks the test as failed but the caller runs on.
void PutClipboard(const std::u16string& text)
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    // CF_UNICODETEXT is read up to its terminating zero, hence one unit more than the text's size.
    // The clipboard wants a moveable block.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(char16_t));
    std::memcpy(GlobalLock(block), text.c_str(), (text.size() + 1) * sizeof(char16_t));
    GlobalUnlock(block);
    // The system owns the block once this succeeds, so it is unlocked first and not freed here.
    SetClipboardData(CF_UNICODETEXT, block);
    CloseClipboard();
}

// ---- text and positions ----

TEST_F(EditorTest, CodeEditTextPositionsAreUtf8Bytes)
{
    Scene scene;
    CLumcodeedit& edit = scene.Editor();
    // The Hangul syllable takes three bytes in UTF-8 and the letter one: the length is 4 and the
    // letter stands at 3.
    edit.SetText(u"가a");
    EXPECT_EQ(edit.GetLength(), 4);
    EXPECT_EQ(Raw(edit, kMsgGetLength), 4);
    EXPECT_EQ(Raw(edit, kMsgGetCharAt, 3), 'a');
    EXPECT_EQ(Raw(edit, kMsgLineFromPosition, 3), 0);
    EXPECT_EQ(Units(edit.GetRange(0, 3)), u"가");
    edit.InsertText(3, u"b");
    EXPECT_EQ(Units(edit.GetText()), u"가ba");
    // A position inside a character moves to its start.
    for (int inside : {1, 2}) {
        edit.SetCurrentPos(inside);
        EXPECT_EQ(edit.GetCurrentPos(), 0) << inside;
    }
    // The start at 1 lies inside the syllable and moves back to 0, so the range gives the whole
    // character rather than two loose bytes.
    EXPECT_EQ(Units(edit.GetRange(1, 3)), u"가");
    edit.SetText(u"x\ny");
    EXPECT_EQ(Units(edit.GetLine(1)), u"y");
    EXPECT_EQ(edit.GetPositionFromLine(1), 2);
    EXPECT_EQ(edit.GetLineFromPosition(2), 1);
    // GetCurrentLineNumber counts from 1 while GetCaretLine counts from 0: after GotoLine(1) they
    // give 2 and 1.
    EXPECT_EQ(edit.GetCurrentLineNumber(), 1);
    edit.GotoLine(1);
    EXPECT_EQ(edit.GetCaretLine(), 1);
    EXPECT_EQ(edit.GetCurrentLineNumber(), 2);
    // The second argument limits how much is appended: three units take the two letters and the
    // line break and leave out the w.
    edit.AppendText(u"zz\nw", 3);
    EXPECT_EQ(edit.GetTextUtf8(), "x\nyzz\n");
}

TEST_F(EditorTest, CodeEditKeepsIllFormedBytes)
{
    Scene scene;
    CLumcodeedit& edit = scene.Editor();
    // Three kinds of damage in seven bytes: a byte that can't occur in UTF-8, a lead byte followed
    // by a plain bracket, and a three-byte sequence cut off after two bytes at the end.
    const std::string bytes = "a\xff\xc3(b\xe2\x82";
    edit.SetTextUtf8(bytes);
    EXPECT_EQ(edit.GetTextUtf8(), bytes);
    EXPECT_EQ(edit.GetLength(), static_cast<int>(bytes.size()));
    // Each ill-formed byte is a character of its own: the caret steps over
    // them one at a time and never stops inside.
    std::vector<int> stops;
    for (int i = 0; i < 7; ++i) {
        stops.push_back(edit.GetCurrentPos());
        scene.Press(VK_RIGHT);
    }
    EXPECT_EQ(stops, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(edit.GetCurrentPos(), 7);
    // Typing right after the cut-off sequence must leave its two bytes as they are, neither
    // repaired nor merged with the new letter.
    scene.Type(u"z");
    EXPECT_EQ(edit.GetTextUtf8(), bytes + "z");
}

// ---- undo, save point, read-only ----

TEST_F(EditorTest, CodeEditUndoAndSavePoint)
{
    Scene scene;
    CLumcodeedit& edit = scene.Editor();
    scene.Type(u"abc");
    EXPECT_EQ(edit.GetTextUtf8(), "abc");
    EXPECT_TRUE(edit.CanUndo());
    edit.Undo();
    EXPECT_EQ(edit.GetTextUtf8(), "") << "typing is one undo step";
    EXPECT_TRUE(edit.CanRedo());
    edit.Redo();
    EXPECT_EQ(edit.GetTextUtf8(), "abc");

    // The save point is tied to a place in the undo history, not to a flag that edits merely set:
    // typing d leaves it, and undoing that one step comes back to it and clears the modified
    // state.
    edit.SetSavePoint();
    EXPECT_FALSE(edit.GetModify());
    scene.Type(u"d");
    EXPECT_TRUE(edit.GetModify());
    // The d forms a step of its own after the save point, so the undo stops at abc and doesn't
    // take the earlier typing with it.
    edit.Undo();
    EXPECT_EQ(edit.GetTextUtf8(), "abc");
    EXPECT_FALSE(edit.GetModify());

    // A caret move between typing starts a new step.
    scene.Type(u"x");
    scene.Press(VK_LEFT);
    // The caret stands before the x, so the text is now abcyx. One undo takes out the y alone.
    scene.Type(u"y");
    edit.Undo();
    EXPECT_EQ(edit.GetTextUtf8(), "abcx");

    // Dropping the history leaves the text alone, and an Undo with nothing to undo does nothing.
    edit.ClearUndoBuffer();
    EXPECT_FALSE(edit.CanUndo());
    edit.Undo();
    EXPECT_EQ(edit.GetTextUtf8(), "abcx");

    edit.SetText(u"new");
    EXPECT_FALSE(edit.GetModify()) << "a whole-text write is a save point";
}

TEST_F(EditorTest, CodeEditReadOnlyRefusesTheUserOnly)
{
    Scene scene;
    CLumcodeedit& edit = scene.Editor();
    edit.SetText(u"ab");
    edit.SetReadOnly(TRUE);
    EXPECT_TRUE(edit.GetReadOnly());
    // With the caret at the end, Backspace has a character it could remove and typing and Return
    // have a place to insert, so an unchanged text shows a refusal.
    edit.SetCurrentPos(2);
    scene.Type(u"x");
    scene.Press(VK_BACK);
    scene.Press(VK_DELETE);
    scene.Press(VK_RETURN);
    PutClipboard(u"pasted");
    scene.Press('V', {VK_CONTROL});
    // The method is refused just like the key, since a paste counts as the user's edit whichever
    // way it comes in.
    edit.Paste();
    EXPECT_EQ(edit.GetTextUtf8(), "ab");
    // Refused edits must not leave empty steps in the history.
    EXPECT_FALSE(edit.CanUndo());
    // The owner's edits go on.
    edit.InsertText(1, u"-");
    edit.AppendText(u"!");
    EXPECT_EQ(edit.GetTextUtf8(), "a-b!");
    edit.SetReadOnly(FALSE);
    // The clipboard still holds the text. The owner's insert at 1 pushed the caret from 2 to 3 and
    // the append behind it left it there, so the paste lands between b and the exclamation mark.
    scene.Press('V', {VK_CONTROL});
    EXPECT_EQ(edit.GetTextUtf8(), "a-bpasted!");
}

// ---- notifications ----

TEST_F(EditorTest, CodeEditTypingNotifies)
{
    Scene scene;
    CLumcodeedit& edit = scene.Editor();
    edit.SetText(u"ab");
    edit.SetCurrentPos(1);
    // Setting the text and moving the caret may notify as well; what was heard so far is dropped
    // so that the list below belongs to the one keystroke.
    scene.Clear();
    scene.Type(u"x");
    // The order matters to an owner: the text has changed before the character is reported, and
    // the caret update comes last with its follow-up. The ASSERT also guards the indexing of heard
    // below.
    ASSERT_EQ(scene.Codes(), (std::vector<UINT>{kNotifyModified, kNotifyCharAdded, kNotifyUpdateUi,
                                                 kNotifyBraceFollowUp}));
    EXPECT_EQ(scene.heard[0].position, 1);
    // The type is a set of bits, so the insert bit is picked out instead of comparing the whole
    // value.
    EXPECT_EQ(scene.heard[0].modificationType & kModInsertText, kModInsertText);
    EXPECT_EQ(scene.heard[1].ch, 'x');
    // The two positions differ on purpose: the change reports where the text went in, 1, and the
    // character report gives the caret after it, 2.
    EXPECT_EQ(scene.heard[1].position, 2);
    scene.Clear();
    scene.Type(u".");
    ASSERT_EQ(scene.Count(kNotifyCharAdded), 1u);
    EXPECT_EQ(scene.heard[1].ch, 46);
    // A caret move alone: 2007 (and its follow-up), no 2008.
    scene.Clear();
    scene.Press(VK_HOME);
    EXPECT_EQ(scene.Codes(), (std::vector<UINT>{kNotifyUpdateUi, kNotifyBraceFollowUp}));
}

TEST_F(EditorTest, CodeEditNotifyProcClaimsItsOwnCodes)
{
    Scene scene;
    CLumcodeedit& edit = scene.Editor();
    // Codes next to the claimed ones are in the table so that a range check in place of the exact
    // codes would fail: 2007 and 2008 are claimed, 2009 is not.
    struct Row {
        UINT code;
        BOOL own;
    } rows[] = {{2000, FALSE}, {2001, TRUE}, {2007, TRUE}, {2008, TRUE}, {2009, FALSE}, {20007, FALSE},
                {20008, TRUE}, {20011, TRUE}, {20012, FALSE}, {NM_CLICK, FALSE}};
    for (const Row& row : rows) {
        CodeEditNotify record;
        record.hdr.hwndFrom = edit.m_hWnd;
        record.hdr.code = row.code;
        LRESULT result = 5;
        EXPECT_EQ(edit.NotifyProc(100, reinterpret_cast<LPARAM>(&record), &result), row.own) << row.code;
    }
    // Another window's notification is not this control's.
    CodeEditNotify other;
    // The code is one claimed above, so only the sender's handle can make the answer FALSE.
    other.hdr.hwndFrom = scene.Parent();
    other.hdr.code = 2001;
    LRESULT result = 0;
    EXPECT_FALSE(edit.NotifyProc(100, reinterpret_cast<LPARAM>(&other), &result));
}

// ---- markers ----

TEST_F(EditorTest, CodeEditBreakpointMarkers)
{
    Scene scene;
    CLumcodeedit& edit = scene.Editor();
    std::string text;
    for (int line = 0; line < 10; ++line)
        text += "line " + std::to_string(line) + "\n";
    edit.SetTextUtf8(text);
    edit.AddBreakpoint(4);
    // FindMarker takes a start line, a mask of marker bits and a direction, 1 for down and -1 for
    // up, and gives -1 if no line matches.
    EXPECT_EQ(edit.FindMarker(0, static_cast<int>(kBreakpointMask), 1), 4);
    EXPECT_EQ(Raw(edit, kMsgMarkerGet, 4), static_cast<LRESULT>(MarkerMask(kMarkerBreakpoint)));
    EXPECT_TRUE(edit.HasAnyBreakpoint());
    edit.ToggleBreakpoint(4);
    EXPECT_FALSE(edit.HasBreakpoint(4));
    EXPECT_EQ(edit.FindMarker(0, static_cast<int>(kBreakpointMask), 1), -1);
    edit.ToggleBreakpoint(4);
    edit.ToggleBreakpoint(4);
    EXPECT_FALSE(edit.HasAnyBreakpoint()) << "toggled twice leaves none";

    edit.AddBreakpoint(4);
    // Disabling swaps one marker for another on the same line. HasBreakpoint and kBreakpointMask
    // cover both kinds, so the line still counts as having a breakpoint and a search upward from 9
    // still finds it.
    edit.EnableBreakpoint(4, FALSE);
    EXPECT_TRUE(edit.HasBreakpoint(4));
    EXPECT_TRUE(edit.HasMarker(4, kMarkerBreakpointDisabled));
    EXPECT_FALSE(edit.HasMarker(4, kMarkerBreakpoint));
    EXPECT_EQ(edit.FindMarker(9, static_cast<int>(kBreakpointMask), -1), 4);

    edit.SetCurrentLineMarker(6);
    edit.SetFrameMarker(8);
    // The 4 and the 8 are masks, not lines: marker 2 is bit value 4 and marker 3 is bit value 8.
    EXPECT_EQ(edit.FindMarker(0, 4, 1), 6);
    EXPECT_EQ(edit.FindMarker(0, 8, 1), 8);
    edit.SetCurrentLineMarker(2);
    EXPECT_EQ(edit.FindMarker(0, 4, 1), 2);
    EXPECT_EQ(edit.FindMarker(3, 4, 1), -1) << "one current line at a time";
    // A negative line takes the marker away without setting it elsewhere.
    edit.SetCurrentLineMarker(-1);
    EXPECT_EQ(edit.FindMarker(0, 4, 1), -1);

    // Deleting line 4 drops its breakpoint and tells the owner the line.
    scene.Clear();
    edit.SetSel(edit.GetPositionFromLine(4), edit.GetPositionFromLine(5));
    scene.Press(VK_DELETE);
    EXPECT_FALSE(edit.HasAnyBreakpoint());
    EXPECT_EQ(scene.Codes(kOwnerBreakpointLine), (std::vector<UINT>{4}));
}

TEST_F(EditorTest, CodeEditHostedInAPanelTellsThePanelsParent)
{
    Scene scene;
    CWnd panel;
    ASSERT_TRUE(panel.CreateEx(0, nullptr, u"panel", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200, scene.Parent(), nullptr));
    CLumcodeedit hosted;
    ASSERT_TRUE(hosted.Create(u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &panel, 7));
    hosted.SetTextUtf8("a\nb\nc\n");
    hosted.AddBreakpoint(1);
    // With this set the owner messages skip the direct parent. The panel is a plain window that
    // records nothing, so the message shows up in the scene only if it went one level further.
    hosted.m_bHosted = TRUE;
    scene.Clear();
    hosted.SetSel(hosted.GetPositionFromLine(1), hosted.GetPositionFromLine(2));
    // The scene has an editor of its own, and the key press names no window; the focus decides
    // that the hosted one gets it.
    hosted.SetFocus();
    scene.Press(VK_DELETE);
    EXPECT_EQ(scene.Codes(kOwnerBreakpointLine), (std::vector<UINT>{1}));
    // The child goes before the panel that holds it, and both before their C++ objects leave
    // scope.
    hosted.DestroyWindow();
    panel.DestroyWindow();
}

TEST_F(EditorTest, CodeEditMarginClickAsksToToggle)
{
    Scene scene;
    CLumcodeedit& edit = scene.Editor();
    std::string text;
    for (int line = 0; line < 12; ++line)
        text += "x\n";
    edit.SetTextUtf8(text);
    edit.SetMarginWidth(0, 30);
    edit.SetMarginWidth(1, 16);
    const int lineHeight = [&] {
        edit.GotoLine(1);
        return edit.GetCaretPoint().y;
    }();
    edit.GotoLine(0);
    scene.Clear();
    scene.Click(38, lineHeight * 7 + lineHeight / 2);
    ASSERT_EQ(scene.Codes(kOwnerToggleBreakpoint).size(), 1u);
    for (const auto& h : scene.heard)
        if (h.message == kOwnerToggleBreakpoint)
            EXPECT_EQ(h.caretLine, 7);
    // The line-number margin selects the line instead.
    scene.Clear();
    scene.Click(10, lineHeight * 3 + 1);
    EXPECT_TRUE(scene.Codes(kOwnerToggleBreakpoint).empty());
    EXPECT_EQ(edit.GetSelStart(), edit.GetPositionFromLine(3));
    EXPECT_EQ(edit.GetSelEnd(), edit.GetPositionFromLine(4));
}

// ---- keys, the mouse, modes ----

TEST_F(EditorTest, CodeEditKeysMoveAndEdit)
{
    Scene scene;
    CLumcodeedit& edit = scene.Editor();
    edit.SetText(u"one two\n  three");
    edit.SetAutoIndent(TRUE);
    // Each row starts from the caret and selection the row before left behind, so the order of
    // rows is part of the test. Down goes from column 7 to the end of the seven-character second
    // line, 8 + 7 = 15. The last row has a selection of 0..15, and Left collapses it to its start
    // instead of stepping to 14.
    struct Row {
        UINT key;
        std::initializer_list<UINT> held;
        int caret;
        int anchor;
    } rows[] = {
        {VK_END, {}, 7, 7},
        {VK_HOME, {}, 0, 0},
        {VK_RIGHT, {VK_CONTROL}, 4, 4},
        {VK_END, {VK_SHIFT}, 7, 4},
        {VK_DOWN, {}, 15, 15},
        {VK_HOME, {VK_CONTROL}, 0, 0},
        {VK_END, {VK_CONTROL, VK_SHIFT}, 15, 0},
        {VK_LEFT, {}, 0, 0},
    };
    for (const Row& row : rows) {
        scene.Press(row.key, row.held);
        EXPECT_EQ(edit.GetCurrentPos(), row.caret) << row.key;
        // The anchor isn't read directly: it is whichever end of the selection the caret is not
        // at. With no selection both ends are equal and the anchor is the caret.
        EXPECT_EQ(edit.GetCurrentPos() == edit.GetSelStart() ? edit.GetSelEnd() : edit.GetSelStart(), row.anchor)
            << row.key;
    }
    // Auto-indent copies the line's indentation.
    scene.Press(VK_END, {VK_CONTROL});
    scene.Press(VK_RETURN);
    scene.Type(u"x");
    EXPECT_EQ(edit.GetTextUtf8(), "one two\n  three\n  x");
    // The first Backspace removes the x and the second a single blank of the copied indentation,
    // not all of it.
    scene.Press(VK_BACK);
    scene.Press(VK_BACK);
    EXPECT_EQ(edit.GetTextUtf8(), "one two\n  three\n ");
    // Overwrite replaces the character after the caret, not the line end.
    edit.SetText(u"abc\nd");
    scene.Press(VK_INSERT);
    EXPECT_TRUE(edit.GetOverwrite());
    // The caret is at the start after SetText. X, Y and Z replace a, b and c; W meets the line
    // break and is inserted before it, so the lines don't run together.
    scene.Type(u"XYZW");
    EXPECT_EQ(edit.GetTextUtf8(), "XYZW\nd");
    scene.Press(VK_INSERT);
    EXPECT_FALSE(edit.GetOverwrite());
    // A tab without tabs is spaces to the next indent stop.
    edit.SetText(u"ab");
    edit.SetCurrentPos(2);
    edit.SetUseTabs(FALSE);
    edit.SetIndent(4);
    // The caret is at column 2 and the next stop at 4, so two blanks go in rather than four.
    scene.Press(VK_TAB);
    EXPECT_EQ(edit.GetTextUtf8(), "ab  ");
    // Ctrl+A, Ctrl+C, Ctrl+V and Ctrl+Z through the keyboard.
    scene.Press('A', {VK_CONTROL});
    scene.Press('C', {VK_CONTROL});
    // End drops the selection first; otherwise the paste would replace the text with itself and
    // nothing would change.
    scene.Press(VK_END);
    scene.Press('V', {VK_CONTROL});
    EXPECT_EQ(edit.GetTextUtf8(), "ab  ab  ");
    scene.Press('Z', {VK_CONTROL});
    EXPECT_EQ(edit.GetTextUtf8(), "ab  ");
}

TEST_F(EditorTest, CodeEditLineSelectionMode)
{
    Scene scene;
    CLumcodeedit& edit = scene.Editor();
    edit.SetText(u"first\nsecond\nthird");
    edit.SetCurrentPos(8);
    // Turning the mode on widens the selection at once to the caret's whole line, 6..13, including
    // the line break at 12.
    Raw(edit, kMsgSetSelectionMode, kSelectLines);
    EXPECT_EQ(edit.GetSelStart(), 6);
    EXPECT_EQ(edit.GetSelEnd(), 13);
    EXPECT_EQ(Units(edit.GetRange(edit.GetSelStart(), edit.GetSelEnd())), u"second\n");
    // Extending keeps whole lines.
    scene.Press(VK_DOWN, {VK_SHIFT});
    EXPECT_EQ(edit.GetSelStart(), 6);
    // The last line has no line break, so the selection ends at the text's length, 18.
    EXPECT_EQ(edit.GetSelEnd(), 18);
}

TEST_F(EditorTest, CodeEditMouseSelects)
{
    Scene scene;
    CLumcodeedit& edit = scene.Editor();
    // Without margins a click near the left edge can't land in one and select a line.
    edit.SetMarginWidth(0, 0);
    edit.SetMarginWidth(1, 0);
    edit.SetText(u"alpha beta");
    // A click in the middle of "beta", a double click selects the word.
    const int x = [&] {
        edit.SetCurrentPos(7);
        return edit.GetCaretPoint().x;
    }();
    // The caret was left at 7 by the measuring; it is moved away so that only the click can bring
    // it back.
    edit.SetCurrentPos(0);
    scene.Click(x + 1, 3);
    EXPECT_EQ(edit.GetCurrentPos(), 7);
    // The clock is moved on so that the earlier click can't be counted together with the double
    // click that follows.
    plat::headless::AdvanceClock(2000);
    scene.Click(x + 1, 3, true);
    EXPECT_EQ(edit.GetSelStart(), 6);
    EXPECT_EQ(edit.GetSelEnd(), 10);
}

TEST_F(EditorTest, CodeEditScrolls)
{
    Scene scene(300, 200);
    CLumcodeedit& edit = scene.Editor();
    std::string text;
    for (int line = 0; line < 200; ++line)
        text += std::to_string(line) + "\n";
    edit.SetTextUtf8(text);
    const int rows = edit.LinesOnScreen();
    ASSERT_GT(rows, 3);
    edit.ScrollToLine(50);
    EXPECT_EQ(edit.GetTop(), 50);
    edit.GotoLine(150);
    EXPECT_EQ(edit.GetTop(), 150 - rows + 1) << "the caret's line is brought into view";
    // The text ends in a line break, which makes 201 lines with an empty last one. The top line is
    // held at 201 less the rows on screen.
    edit.ScrollToLine(1000);
    EXPECT_EQ(edit.GetTop(), 201 - rows) << "the last line stays at the bottom";
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    edit.GetScrollInfo(SB_VERT, &info);
    // The scroll range includes its maximum, so 201 lines run from 0 to 200. The furthest position
    // is then nMax - nPage + 1, the same as the limit on the top line.
    EXPECT_EQ(info.nMax, 200);
    EXPECT_EQ(static_cast<int>(info.nPage), rows);
    EXPECT_EQ(info.nPos, edit.GetTop());
    edit.SendMessage(WM_VSCROLL, SB_TOP);
    EXPECT_EQ(edit.GetTop(), 0);
    edit.SendMessage(WM_VSCROLL, SB_PAGEDOWN);
    EXPECT_EQ(edit.GetTop(), rows);
}

// ---- the input method ----

TEST_F(EditorTest, CodeEditCompositionEntersOnCommit)
{
    Scene scene;
    CLumcodeedit& edit = scene.Editor();
    edit.SetText(u"a");
    edit.SetCurrentPos(1);
    plat::headless::SetKeyboardLayout(reinterpret_cast<HKL>(static_cast<uintptr_t>(0x04120412)));
    ASSERT_TRUE(plat::headless::ImeSetOpen(edit.m_hWnd, true));
    scene.Clear();
    ASSERT_TRUE(plat::headless::ImeCompose(edit.m_hWnd, "ㄱ"));
    ASSERT_TRUE(plat::headless::ImeCompose(edit.m_hWnd, "가"));
    editor_harness::Pump();
    // While composing, the syllable changes with each key. Keeping it out of the text spares the
    // owner change notices and the history steps for states that get replaced.
    EXPECT_EQ(edit.GetTextUtf8(), "a") << "a composition is not text yet";
    EXPECT_EQ(scene.Count(kNotifyModified), 0u);
    ASSERT_TRUE(plat::headless::ImeCommit(edit.m_hWnd, "각"));
    editor_harness::Pump();
    EXPECT_EQ(Units(edit.GetText()), u"a각");
    // The committed syllable takes three bytes after the a, which puts the caret at 4.
    EXPECT_EQ(edit.GetCurrentPos(), 4);
    ASSERT_EQ(scene.Count(kNotifyCharAdded), 1u);
    for (const auto& h : scene.heard)
        if (h.code == kNotifyCharAdded)
            EXPECT_EQ(h.ch, 0xAC01);
    edit.Undo();
    EXPECT_EQ(edit.GetTextUtf8(), "a");
}

}  // namespace clumcodeedit_test

namespace clumcodeedit_styling_test {

using editor_harness::EditorTest;
using editor_harness::Scene;
using namespace codeedit;

constexpr COLORREF kBack = RGB(255, 255, 240);
// The mask clears the top byte that the inversion sets, as a colour has to keep it zero to compare
// equal to a pixel. The back RGB(255, 255, 240) gives RGB(0, 0, 15).
constexpr COLORREF kInverse = ~kBack & 0x00FFFFFF;
constexpr COLORREF kKeyword = RGB(0, 0, 255);
constexpr COLORREF kComment = RGB(0, 128, 0);
constexpr COLORREF kString = RGB(160, 0, 160);

// Sets the font, size and both colours of a style. Bold and underline aren't touched, so callers
// add them separately.
void Apply(CLumcodeedit& edit, int style, COLORREF fore, COLORREF back = kBack)
{
    edit.StyleSetFont(style, u"DejaVu Sans Mono");
    edit.StyleSetSize(style, 10);
    edit.StyleSetFore(style, fore);
    edit.StyleSetBack(style, back);
}

// The IDE's script styling, step by step as its applier sends it.
void ApplyScriptStyling(CLumcodeedit& edit)
{
    edit.SetForceUndraw(FALSE);
    edit.SendMessage(kMsgSetCaretFore, kInverse);
    edit.SendMessage(kMsgSetSelectionFore, kInverse, 0);
    edit.SendMessage(kMsgSetCaretWidth, 2);
    edit.StyleClearAll();
    edit.SendMessage(kMsgStyleResetDefault);
    Apply(edit, kStyleDefault, RGB(0, 0, 0));
    edit.SetTabWidth(4);
    edit.SetIndent(4);
    edit.SetUseTabs(TRUE);
    for (int style : {0, 10, 11, 8, 13, 14, 19})
        Apply(edit, style, RGB(0, 0, 0));
    Apply(edit, kStyleUnavailable, RGB(255, 0, 0));
    edit.StyleSetUnderline(kStyleUnavailable, TRUE);
    Apply(edit, kStyleLineNumber, RGB(0, 0, 0), RGB(0xc9, 0xc9, 0xc9));
    Apply(edit, kStyleBraceLight, RGB(0, 0, 0));
    edit.StyleSetBold(kStyleBraceLight, TRUE);
    Apply(edit, kStyleBraceBad, RGB(255, 0, 0));
    edit.StyleSetBold(kStyleBraceBad, TRUE);
    edit.SendMessage(kMsgSetIndentationGuides, 1);
    edit.SendMessage(kMsgSetAutoIndentFlag, 1);
    Apply(edit, kStyleIndentGuide, kInverse);
    // The numbers are the script lexer's styles. The per-byte test below shows some of them: 5 for
    // a keyword, 1 and 2 for block and line comments, 4 for a number, 12 for an unclosed string,
    // 11 for a name and 0 for blanks.
    for (int style : {5, 16, 9})
        Apply(edit, style, kKeyword);
    for (int style : {1, 3, 2, 15, 17, 18})
        Apply(edit, style, kComment);
    Apply(edit, 4, RGB(128, 0, 0));
    for (int style : {6, 7, 12})
        Apply(edit, style, kString);
    edit.SetForceUndraw(TRUE);
    // The words are static, so the pointer passed in the message stays valid after this function
    // returns.
    static const char kWords[] = "var function if return this";
    edit.SendMessage(kMsgSetKeywords, 0, reinterpret_cast<LPARAM>(kWords));
    edit.SendMessage(kMsgStylesApplied);
}

// Whether a pixel of the colour lies in the rectangle (glyphs are
// antialiased; their stems carry the colour itself).
bool Shows(Scene& scene, COLORREF colour, int left, int top, int right, int bottom)
{
    // The right and bottom edges are left out, so rectangles that meet at an edge share no pixel,
    // and an empty one gives false.
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (scene.Pixel(x, y) == colour)
                return true;
    return false;
}

TEST_F(EditorTest, CodeEditStylesPerByteThroughTheControl)
{
    Scene scene;
    CLumcodeedit& edit = scene.Editor();
    edit.SetLexer(kLexerScript);
    edit.SetKeyWords(0, "var");
    EXPECT_EQ(edit.SendMessage(kMsgGetLexer), kLexerScript);
    struct Row {
        const char* text;
        std::vector<int> styles;
    } rows[] = {
        {"/* x */a", {1, 1, 1, 1, 1, 1, 1, 11}},
        {"var x", {5, 5, 5, 0, 11}},
        {"\"ab", {12, 12, 12}},
        {"0x1F", {4, 4, 4, 4}},
    };
    for (const Row& row : rows) {
        edit.SetTextUtf8(row.text);
        std::vector<int> styles;
        // There is one style for each byte, with delimiters included: the seven bytes of the
        // comment are all 1, and the opening quote has the style of its string.
        for (int at = 0; at < edit.GetLength(); ++at)
            styles.push_back(edit.GetStyleAt(at));
        EXPECT_EQ(styles, row.styles) << row.text;
    }
    // An edit restyles what follows it.
    edit.SetTextUtf8("a /* b */ c");
    EXPECT_EQ(edit.GetStyleAt(10), 11);
    // The inserted slashes hide the block comment's opening, so the c, moved from 10 to 13, turns
    // from a name into part of a line comment.
    edit.InsertText(2, u"// ");
    EXPECT_EQ(edit.GetStyleAt(13), 2);
}

TEST_F(EditorTest, CodeEditScriptStylingShowsItsColours)
{
    Scene scene(320, 120);
    CLumcodeedit& edit = scene.Editor();
    ApplyScriptStyling(edit);
    edit.SetLexer(kLexerScript);
    edit.SetTextUtf8("var s = \"t\"; // note\nif (a) {\n\treturn this;\n}\n");
    edit.SetCurrentPos(0);
    scene.SavePng(::testing::TempDir() + "codeedit_script.png");
    const int height = [&] {
        edit.GotoLine(1);
        return edit.GetCaretPoint().y;
    }();
    edit.SetCurrentPos(0);
    const int left = edit.GetCaretPoint().x;
    EXPECT_EQ(scene.Pixel(2, 2), RGB(0xc9, 0xc9, 0xc9)) << "the line-number margin";
    EXPECT_EQ(scene.Pixel(left, height / 2), kInverse) << "the caret, 2 pixels wide";
    EXPECT_EQ(scene.Pixel(left + 1, height / 2), kInverse);
    EXPECT_EQ(scene.Pixel(318, height * 3 + 2), kBack) << "the default back";
    // Columns are measured by moving the caret, so all of them are taken before the colours are
    // checked, and the caret is then put back at 0.
    auto columnX = [&](int position) {
        edit.SetCurrentPos(position);
        return edit.GetCaretPoint().x;
    };
    const int varRight = columnX(3);
    const int stringLeft = columnX(8);
    const int stringRight = columnX(11);
    const int commentLeft = columnX(13);
    const int commentRight = columnX(20);
    edit.SetSel(0, 0);
    // Losing the focus takes the caret off the window, so its colour can't get into the areas
    // searched for text colours.
    scene.Editor().SendMessage(WM_KILLFOCUS);
    EXPECT_TRUE(Shows(scene, kKeyword, left + 3, 0, varRight, height)) << "keyword";
    EXPECT_FALSE(Shows(scene, kComment, left, 0, varRight, height));
    EXPECT_TRUE(Shows(scene, kString, stringLeft, 0, stringRight, height)) << "string";
    EXPECT_TRUE(Shows(scene, kComment, commentLeft, 0, commentRight, height)) << "comment";
    // A selection draws in the selection colours.
    edit.SetSel(0, 3);
    EXPECT_EQ(scene.Pixel(left + 1, 1), RGB(192, 192, 192));
}

TEST_F(EditorTest, CodeEditDrawsIndentationGuides)
{
    Scene scene(320, 120);
    CLumcodeedit& edit = scene.Editor();
    ApplyScriptStyling(edit);  // guides on, in the inverse of the back
    edit.SetTextUtf8("a\n        b\n\tc\n  \n");
    edit.SendMessage(WM_KILLFOCUS);  // no caret in the colour looked for
    scene.SavePng(::testing::TempDir() + "codeedit_guides.png");
    // The caret is still at the start of the text, so its x is the text's left edge, where level 0
    // is drawn.
    const int left = edit.GetCaretPoint().x;
    const int height = [&] {
        edit.SetCurrentPos(edit.GetPositionFromLine(1));
        return edit.GetCaretPoint().y;
    }();
    // One level is the width of the four blanks set as the indent, measured on the line that
    // begins with eight.
    const int level = [&] {
        edit.SetCurrentPos(edit.GetPositionFromLine(1) + 4);
        return edit.GetCaretPoint().x - left;
    }();
    edit.SetCurrentPos(0);
    ASSERT_GT(level, 0);
    // Whether the column at x of line `line` shows the guide's dots: every
    // other pixel, the rest in the back colour.
    auto dotted = [&](int line, int x) {
        const int top = line * height;
        int dots = 0;
        for (int y = top; y < top + height; ++y) {
            const COLORREF pixel = scene.Pixel(x, y);
            if (pixel == kInverse)
                ++dots;
            else if (pixel != kBack)
                return false;
        }
        // One dot of leeway either way allows for odd heights and for a pattern that starts on or
        // off: a height of 16 accepts 7 to 9 dots.
        return dots >= height / 2 - 1 && dots <= height / 2 + 1;
    };
    // Eight blanks give guides at columns 0 and 4 but none at 8, where the letter stands. A tab
    // fills one level, and a line of just two blanks still shows level 0.
    struct Row {
        int line;
        int levels;  // guides at levels 0 .. levels-1
    } rows[] = {{0, 0}, {1, 2}, {2, 1}, {3, 1}};
    for (const Row& row : rows)
        for (int index = 0; index < 3; ++index)
            EXPECT_EQ(dotted(row.line, left + index * level), index < row.levels)
                << "line " << row.line << ", level " << index;
    // The first character after the blanks is left alone.
    EXPECT_FALSE(Shows(scene, kInverse, left + 2 * level, height, left + 3 * level, 2 * height));

    edit.SendMessage(kMsgSetIndentationGuides, 0);
    EXPECT_FALSE(Shows(scene, kInverse, left, height, left + 2 * level, 2 * height)) << "guides off";
}

}  // namespace clumcodeedit_styling_test

namespace clumcodeedit_availability_test {

using editor_harness::EditorTest;
using editor_harness::Scene;
using namespace codeedit;

TEST_F(EditorTest, CodeEditAvailabilityMarks)
{
    Scene scene(320, 80);
    CLumcodeedit& edit = scene.Editor();
    edit.SetMarginWidth(0, 0);
    edit.SetMarginWidth(1, 0);
    edit.SetLexer(kLexerScript);
    edit.StyleSetFore(kStyleUnavailable, RGB(255, 0, 0));
    edit.SetTextUtf8("x = this.ds1.set; // a.b\n");
    std::vector<std::u16string> asked;
    scene.answerQuery = [&](CodeEditNotify& record) {
        // A path that is the bare object comes without member text, and a null pointer is noted as
        // an empty string.
        const std::u16string text = record.text != nullptr ? record.text : u"";
        asked.push_back(text);
        // An answer of 0 marks the name as unavailable, so ds1 is the one name to turn red.
        record.answer = text == u"ds1" ? 0 : 1;
    };
    edit.SendMessage(kMsgAvailabilityOptions, 1);
    plat::headless::AdvanceClock(499);
    editor_harness::Pump();
    EXPECT_TRUE(asked.empty()) << "asked only once edits rest for 500 ms";
    plat::headless::AdvanceClock(1);
    editor_harness::Pump();
    // "this" as a whole path, then its members; nothing in the comment.
    EXPECT_EQ(asked, (std::vector<std::u16string>{u"", u"ds1", u"set"}));
    auto xOf = [&](int position) {
        edit.SetCurrentPos(position);
        return edit.GetCaretPoint().x;
    };
    // The name ds1 takes bytes 9..11 and set takes 13..15; the columns are read at the ends of
    // these ranges.
    const int ds1Left = xOf(9);
    const int ds1Right = xOf(12);
    const int setRight = xOf(16);
    edit.SendMessage(WM_KILLFOCUS);
    auto red = [&](int left, int right) {
        for (int y = 0; y < 16; ++y)
            for (int x = left; x < right; ++x)
                if (scene.Pixel(x, y) == RGB(255, 0, 0))
                    return true;
        return false;
    };
    EXPECT_TRUE(red(ds1Left, ds1Right)) << "the unavailable name in style 20";
    EXPECT_FALSE(red(ds1Right, setRight));
    // An edit clears the marks and asks again once it rests.
    asked.clear();
    edit.InsertText(0, u"y");
    // The clock hasn't moved since the edit, so the marks are gone at once and not only when new
    // answers arrive.
    EXPECT_FALSE(red(ds1Left, ds1Right));
    plat::headless::AdvanceClock(500);
    editor_harness::Pump();
    EXPECT_EQ(asked.size(), 3u);
}

}  // namespace clumcodeedit_availability_test

namespace clumcodeedit_long_line_test {

using editor_harness::EditorTest;
using editor_harness::Scene;

// A minified script's one line of 4 MB: drawn, scrolled along and typed
// into by its visible part; the caret's place is measured to a bound.
TEST_F(EditorTest, CodeEditLongLineShowsItsVisiblePart)
{
    Scene scene(300, 100);
    CLumcodeedit& edit = scene.Editor();
    // The line is 4194304 bytes long. A semicolon at each eighth byte cuts it into names of seven
    // letters, so it isn't a single huge word.
    std::string line(4u << 20, 'a');
    for (size_t at = 7; at < line.size(); at += 8)
        line[at] = ';';
    edit.SetTextUtf8(line + "\nnext");
    EXPECT_NE(scene.Pixel(150, 5), CLR_INVALID);
    edit.SetCurrentPos(static_cast<int>(line.size()));
    // At even one pixel per character the true x would be above four million; the bound of 1048576
    // keeps the caret's x from needing the whole line measured.
    EXPECT_LE(edit.GetCaretPoint().x, 1 << 20) << "measuring stops at its bound";
    scene.Type(u"z");
    // Five bytes come from the line break and the second line, and one from the typed letter.
    EXPECT_EQ(edit.GetLength(), static_cast<int>(line.size()) + 6);
    edit.SetCurrentPos(3);
    EXPECT_EQ(edit.GetCaretPoint().y, 0);
    EXPECT_GT(edit.GetCaretPoint().x, 0);
}

}  // namespace clumcodeedit_long_line_test

namespace clumcodeedit_command_test {

using editor_harness::EditorTest;
using editor_harness::Scene;

// Commands the control does not take reach its parent once, even from a
// parent that hands them back.
TEST_F(EditorTest, CodeEditRoutesCommandsThroughItsParent)
{
    Scene scene;
    CLumcodeedit& edit = scene.Editor();
    edit.SendMessage(WM_COMMAND, MAKEWPARAM(40001, 0), 0);
    // The whole wParam is compared, so the notification code in its high half has to arrive as
    // well as the command id.
    EXPECT_EQ(scene.Codes(WM_COMMAND), (std::vector<UINT>{MAKEWPARAM(40001, 0)}));
    scene.Clear();
    // The parent now sends each command back to the control. If the control passed it on again the
    // two would call each other without end; a single entry shows that the returned command stops
    // there.
    scene.echoCommands = true;
    edit.SendMessage(WM_COMMAND, MAKEWPARAM(40002, 1), 0);
    EXPECT_EQ(scene.Codes(WM_COMMAND), (std::vector<UINT>{MAKEWPARAM(40002, 1)}));
}

}  // namespace clumcodeedit_command_test
