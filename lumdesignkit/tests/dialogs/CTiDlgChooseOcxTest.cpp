// The plug-in control chooser over a registry store filled here (a fresh
// configuration folder): which class entries make rows and with what, the
// header's sorting, and what Insert answers.
#include "lumdesignkit/dialogs/ocx/CTiDlgChooseOcx.h"

#include "lummfc/dialog/DialogManager.h"
#include "lummfc/controls/CHeaderCtrl.h"
#include "platform/com/ClassRegistry.h"
#include "platform/registry/Registry.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/Icon.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"

#include "tests/TiRegistryStore.h"
#include "tests/TiScenes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace CTiDlgChooseOcxTest {

namespace headless = plat::headless;

// The two ids differ in their last digit alone, 1 against 2, so kAlpha comes before kBeta as text,
// which is also the order of their names.
constexpr const char16_t* kAlpha = u"{1A2B3C4D-0001-0002-0102-030405060701}";
constexpr const char16_t* kBeta = u"{1A2B3C4D-0001-0002-0102-030405060702}";

void Write(const std::u16string& path, const std::u16string& value)
{
    // A fatal assertion in a helper returns from the helper, not from its caller: a failed write
    // marks the test failed while SetUp goes on to its next line.
    ASSERT_TRUE(TiRegistryStore::Write(path, value));
}

// The type defaults to a plain string; the expandable entry in SetUp passes REG_EXPAND_SZ to show
// that the value's type counts, not just its text.
void Class(const std::u16string& clsid, const std::u16string& userType, bool control, const std::u16string& serverKey,
           const std::u16string& server, uint32_t type = plat::REG_SZ)
{
    TiRegistryStore::WriteClass(clsid, userType, control, serverKey, server, type);
}

// Reads name, ProgID, class id and server path of the rows in display order. It needs the live
// list control, so the tests call it from a script while DoModal runs.
std::vector<std::vector<std::u16string>> Rows(HWND dialog)
{
    CListCtrl* list = static_cast<CListCtrl*>(CWnd::FromHandle(::GetDlgItem(dialog, IDC_TI_OCX_LIST)));
    std::vector<std::vector<std::u16string>> rows;
    for (int r = 0; r < list->GetItemCount(); ++r) {
        std::vector<std::u16string> row;
        for (int c = 0; c < 4; ++c) {
            const CString text = list->GetItemText(r, c);
            row.emplace_back(text.GetString(), text.GetLength());
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Sends the dialog the notification a header click would cause, without any mouse. SendMessage
// returns after the handler has run, so the new order can be read on the next line;
// ClickHeaderItem queues real input instead.
void ClickHeader(HWND dialog, int column)
{
    HWND list = ::GetDlgItem(dialog, IDC_TI_OCX_LIST);
    NMHEADERW note{};
    // The list is asked for its child with id 0, which is the header control, so that the sender's
    // handle and id match what a list view's header reports.
    note.hdr.hwndFrom = ::GetDlgItem(list, 0);
    note.hdr.idFrom = 0;
    note.hdr.code = HDN_ITEMCLICKW;
    note.iItem = column;
    ::SendMessageW(dialog, WM_NOTIFY, IDC_TI_OCX_LIST, reinterpret_cast<LPARAM>(&note));
}

std::vector<std::u16string> Column(const std::vector<std::vector<std::u16string>>& rows, int c)
{
    std::vector<std::u16string> texts;
    for (const auto& row : rows)
        texts.push_back(row[c]);
    return texts;
}

CListCtrl* List(HWND dialog)
{
    return static_cast<CListCtrl*>(CWnd::FromHandle(::GetDlgItem(dialog, IDC_TI_OCX_LIST)));
}

// A click (apart in time from the last) at a client point of a window,
// with a key held for it.
void ClickAt(HWND window, POINT at, UINT held = 0)
{
    // Without the step in time, two clicks on one row could pair into a double click.
    headless::AdvanceClock(1000);
    ::ClientToScreen(window, &at);
    // The key goes into the queue before the click and is released after it, so the click is taken
    // with the key down. Zero means no key.
    if (held)
        headless::KeyDown(held);
    headless::Click(at.x, at.y);
    if (held)
        headless::KeyUp(held);
}

void ClickRow(HWND dialog, int row, UINT held = 0)
{
    CRect r;
    List(dialog)->GetItemRect(row, &r, LVIR_LABEL);
    // Four pixels in from the label's left edge and halfway down the row: a label from y 20 to 38
    // is hit at y 29.
    ClickAt(List(dialog)->GetSafeHwnd(), {r.left + 4, (r.top + r.bottom) / 2}, held);
}

void ClickHeaderItem(HWND dialog, int column)
{
    CHeaderCtrl* header = List(dialog)->GetHeaderCtrl();
    CRect r;
    header->GetItemRect(column, &r);
    // The middle of the column keeps clear of the dividers at its edges, where a press would begin
    // a resize instead of a sort.
    ClickAt(header->GetSafeHwnd(), {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

// Answers display positions in rising order. They say nothing of which control is meant once a
// sort has moved the rows.
std::vector<int> Selected(HWND dialog)
{
    std::vector<int> rows;
    for (int r = 0; r < List(dialog)->GetItemCount(); ++r)
        if (List(dialog)->GetItemState(r, LVIS_SELECTED) & LVIS_SELECTED)
            rows.push_back(r);
    return rows;
}

}  // namespace CTiDlgChooseOcxTest

using namespace CTiDlgChooseOcxTest;

// Fills the registry before the tests build their dialogs: two classes that are to be listed and
// four that each miss one condition. A new condition in the chooser needs an entry here that fails
// that condition alone.
class CTiDlgChooseOcxSuite : public ::testing::Test {
protected:
    void SetUp() override
    {
        headless::Reset();
        store_.emplace();

        // Listed: a REG_SZ in-process path with both ProgIDs, and a local
        // server with only the versioned one.
        Class(kBeta, u"Beta Control", true, u"InprocServer32", u"/opt/beta/beta.so");
        // With both ProgIDs present the row is expected to show "Beta.Control", so the
        // version-independent one is preferred.
        Write(std::u16string(u"CLSID\\") + kBeta + u"\\ProgID", u"Beta.Control.1");
        Write(std::u16string(u"CLSID\\") + kBeta + u"\\VersionIndependentProgID", u"Beta.Control");
        // Alpha is written after Beta, so a list that kept the order of writing would fail the
        // sorting test.
        Class(kAlpha, u"Alpha Control", true, u"LocalServer32", u"/opt/alpha/alpha");
        // No version-independent ProgID is written here; the row falls back to "Alpha.Control.2".
        Write(std::u16string(u"CLSID\\") + kAlpha + u"\\ProgID", u"Alpha.Control.2");
        // Left out: an expandable path, "not found" in any case, no user
        // type, and a class that is no control.
        Class(u"{1A2B3C4D-0001-0002-0102-030405060703}", u"Expand", true, u"InprocServer32", u"%HOME%/x.so",
              plat::REG_EXPAND_SZ);
        Class(u"{1A2B3C4D-0001-0002-0102-030405060704}", u"Missing", true, u"InprocServer32", u"Not Found");
        Class(u"{1A2B3C4D-0001-0002-0102-030405060705}", u"", true, u"InprocServer32", u"/opt/nameless.so");
        // Name and path would both pass; the false control flag is the sole reason this class
        // stays out.
        Class(u"{1A2B3C4D-0001-0002-0102-030405060706}", u"Plain", false, u"InprocServer32", u"/opt/plain.so");
    }
    void TearDown() override
    {
        headless::Reset();
        store_.reset();
    }

    // Optional, so that the store is built in SetUp after the headless reset and dropped in
    // TearDown, not with the fixture object.
    std::optional<TiRegistryStore> store_;
};

TEST_F(CTiDlgChooseOcxSuite, ListsTheControlsWithAStringServerPathSortedByName)
{
    CTiDlgChooseOcx dialog;
    std::vector<std::vector<std::u16string>> rows;
    CString caption;
    // The script is queued before DoModal, which blocks, and runs inside it once the dialog waits.
    // It must close the dialog, or DoModal does not return; what the checks need is copied to
    // locals because the window is gone by then.
    headless::ScriptWhenBlocked([&] {
        HWND h = dialog.GetSafeHwnd();
        rows = Rows(h);
        CWnd::FromHandle(h)->GetWindowText(caption);
        EXPECT_EQ(::GetDlgItem(h, IDC_TI_OCX_LIST), ::GetFocus());
        ::SendDlgItemMessageW(h, IDCANCEL, BM_CLICK, 0, 0);
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ(CString(u"Choose a Plugin Control"), caption);
    const std::vector<std::vector<std::u16string>> expected = {
        {u"Alpha Control", u"Alpha.Control.2", kAlpha, u"/opt/alpha/alpha"},
        {u"Beta Control", u"Beta.Control", kBeta, u"/opt/beta/beta.so"},
    };
    // One comparison covers both rules: any of the four unfit classes would add a row, and a wrong
    // sort would swap the two.
    EXPECT_EQ(expected, rows);
    EXPECT_EQ(0, dialog.GetSortColumn());
    EXPECT_TRUE(dialog.IsSortAscending());
    EXPECT_TRUE(dialog.m_strResult.IsEmpty());
}

TEST_F(CTiDlgChooseOcxSuite, TheClassIdHeaderSortsAscendingThenDescending)
{
    CTiDlgChooseOcx dialog;
    std::vector<std::u16string> first, second;
    headless::ScriptWhenBlocked([&] {
        HWND h = dialog.GetSafeHwnd();
        // The dialog opens sorted by column 0, so the first click on column 2 starts ascending
        // there, and the second, on the same column, reverses it.
        ClickHeader(h, 2);
        first = Column(Rows(h), 2);
        ClickHeader(h, 2);
        second = Column(Rows(h), 2);
        ::SendDlgItemMessageW(h, IDCANCEL, BM_CLICK, 0, 0);
    });
    dialog.DoModal();
    // This order equals the opening one; the reversed second reading and the sort column show that
    // the clicks took effect.
    EXPECT_EQ((std::vector<std::u16string>{kAlpha, kBeta}), first);
    EXPECT_EQ((std::vector<std::u16string>{kBeta, kAlpha}), second);
    EXPECT_EQ(2, dialog.GetSortColumn());
    EXPECT_FALSE(dialog.IsSortAscending());
}

TEST_F(CTiDlgChooseOcxSuite, InsertAnswersOkWithTheSelectedRowsClassId)
{
    {
        CTiDlgChooseOcx dialog;
        headless::ScriptWhenBlocked(
            [&] { ::SendDlgItemMessageW(dialog.GetSafeHwnd(), IDC_TI_OCX_INSERT, BM_CLICK, 0, 0); });
        // Insert with nothing selected still ends with IDOK, so a caller has to look at
        // m_strResult for an empty text as well as at the answer.
        EXPECT_EQ(IDOK, dialog.DoModal());
        EXPECT_TRUE(dialog.m_strResult.IsEmpty());
    }
    CTiDlgChooseOcx dialog;
    headless::ScriptWhenBlocked([&] {
        HWND h = dialog.GetSafeHwnd();
        auto* list = static_cast<CListCtrl*>(CWnd::FromHandle(::GetDlgItem(h, IDC_TI_OCX_LIST)));
        // Rows are sorted by name, Alpha at 0 and Beta at 1, hence kBeta in the result.
        list->SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
        ::SendDlgItemMessageW(h, IDC_TI_OCX_INSERT, BM_CLICK, 0, 0);
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(CString(kBeta), dialog.m_strResult);
}

TEST_F(CTiDlgChooseOcxSuite, EnterInsertsAndEscapeCancels)
{
    for (UINT key : {UINT(VK_RETURN), UINT(VK_ESCAPE)}) {
        CTiDlgChooseOcx dialog;
        headless::ScriptWhenBlocked([&] {
            headless::KeyDown(key);
            headless::KeyUp(key);
        });
        // No row is selected here either, and Enter answers IDOK just as the Insert button does.
        EXPECT_EQ(key == VK_RETURN ? IDOK : IDCANCEL, dialog.DoModal()) << key;
    }
}

TEST_F(CTiDlgChooseOcxSuite, TheWindowShowsIcon3020)
{
    CTiDlgChooseOcx dialog;
    plat::IconPixels big, small;
    headless::ScriptWhenBlocked([&] {
        HWND h = dialog.GetSafeHwnd();
        plat::GetIconPixels(reinterpret_cast<HICON>(::SendMessageW(h, WM_GETICON, ICON_BIG, 0)), big);
        plat::GetIconPixels(reinterpret_cast<HICON>(::SendMessageW(h, WM_GETICON, ICON_SMALL, 0)), small);
        ::SendDlgItemMessageW(h, IDCANCEL, BM_CLICK, 0, 0);
    });
    dialog.DoModal();
    EXPECT_EQ(32, big.width);
    EXPECT_EQ(32, big.height);
    // The small icon is expected to carry the same pixels as the big one, not a reduced picture.
    EXPECT_EQ(big.bgra, small.bgra);
}

// The mouse as a user holds it: Ctrl and Shift add rows to the selection,
// a header click sorts, and the picture of the filled, sorted list.
TEST_F(CTiDlgChooseOcxSuite, MouseSelectsSeveralRowsAndTheHeaderSorts)
{
    CTiDlgChooseOcx dialog;
    std::vector<int> one, withCtrl, again, withShift;
    std::vector<std::u16string> names;
    // Injected input is taken when the dialog waits again: each step
    // reads what the step before it did.
    headless::ScriptWhenBlocked([&] { ClickRow(dialog.GetSafeHwnd(), 0); });
    headless::ScriptWhenBlocked([&] {
        one = Selected(dialog.GetSafeHwnd());
        // Ctrl adds row 1 to the selected row 0, giving {0, 1}.
        ClickRow(dialog.GetSafeHwnd(), 1, VK_CONTROL);
    });
    headless::ScriptWhenBlocked([&] {
        withCtrl = Selected(dialog.GetSafeHwnd());
        // A plain click drops the other row and makes row 1 the anchor from which the later Shift
        // click extends.
        ClickRow(dialog.GetSafeHwnd(), 1);
    });
    headless::ScriptWhenBlocked([&] {
        again = Selected(dialog.GetSafeHwnd());
        // Shift selects from the anchor 1 back to 0, so both rows are selected again.
        ClickRow(dialog.GetSafeHwnd(), 0, VK_SHIFT);
    });
    headless::ScriptWhenBlocked([&] {
        withShift = Selected(dialog.GetSafeHwnd());
        // The list is already ascending by column 0, so a single click turns it to descending and
        // puts Beta first.
        ClickHeaderItem(dialog.GetSafeHwnd(), 0);
    });
    headless::ScriptWhenBlocked([&] {
        HWND h = dialog.GetSafeHwnd();
        names = Column(Rows(h), 0);
        TiScenes::ExpectScene(h, "dialogs/choose_ocx_sorted");
        ::SendDlgItemMessageW(h, IDCANCEL, BM_CLICK, 0, 0);
    });
    dialog.DoModal();
    EXPECT_EQ(std::vector<int>{0}, one);
    EXPECT_EQ((std::vector<int>{0, 1}), withCtrl);
    EXPECT_EQ(std::vector<int>{1}, again);
    EXPECT_EQ((std::vector<int>{0, 1}), withShift);
    EXPECT_EQ((std::vector<std::u16string>{u"Beta Control", u"Alpha Control"}), names);
    EXPECT_EQ(0, dialog.GetSortColumn());
    EXPECT_FALSE(dialog.IsSortAscending());
}
