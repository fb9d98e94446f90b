// The kit's check list: rows keep the caller's item data beside their
// check record, checks change by click on the mark or Space and notify
// the parent, states a style does not have are refused, and a row is
// drawn mark first, then its text moved right past the mark.
#include "ControlsScene.h"

#include "lumuikit/controls/CXTPCheckListBox.h"
#include "controls/ControlsLook_p.h"

namespace CXTPCheckListBoxTest {

using namespace controls_scene;

// Records what DrawItem is handed.
class WatchedList : public CXTPCheckListBox {
public:
    std::vector<DRAWITEMSTRUCT> drawn;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override
    {
        drawn.push_back(*lpDrawItemStruct);
        CXTPCheckListBox::DrawItem(lpDrawItemStruct);
    }
};

struct ListScene {
    SceneParent parent;
    WatchedList list;
    explicit ListScene(DWORD extra = 0)
    {
        list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | extra,
                    CRect(10, 10, 210, 150), &parent, 2307);
        list.Initialize();
        for (const char16_t* text : {u"alpha.js", u"beta.js", u"gamma.js"})
            list.AddString(text);
    }
    CRect Row(int index)
    {
        CRect rc;
        list.GetItemRect(index, &rc);
        return rc;
    }
};

class KitCheckList : public SceneTest {};

TEST_F(KitCheckList, ItemDataIsTheCallersBesideTheRecord)
{
    ListScene scene;
    EXPECT_EQ(scene.list.GetItemData(1), 0u);
    EXPECT_EQ(scene.list.SetItemData(1, 0x1234), 0);
    EXPECT_EQ(scene.list.GetItemData(1), 0x1234u);
    scene.list.SetCheck(1, 1);
    EXPECT_EQ(scene.list.GetItemData(1), 0x1234u);
    // The window's own procedure holds the record.
    const XTP_CHECKLIST_DATA* record = scene.list.GetCheckData(1);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_nCheck, 1);
    EXPECT_EQ(record->m_dwUserData, 0x1234u);
    EXPECT_EQ(scene.list.SetItemData(7, 1), LB_ERR);
    // Deleting rows frees their records (the leak checker watches).
    scene.list.DeleteString(1);
    EXPECT_EQ(scene.list.GetItemData(1), 0u);
    scene.list.SetCheck(0, 1);
    scene.list.ResetContent();
    EXPECT_EQ(scene.list.GetCount(), 0);
}

TEST_F(KitCheckList, StatesTheStyleHasOnly)
{
    struct Row {
        UINT style;
        int set;
        int expected;
    };
    const Row rows[] = {
        {BS_AUTOCHECKBOX, 1, 1}, {BS_AUTOCHECKBOX, 2, 0}, {BS_CHECKBOX, 2, 0},
        {BS_AUTO3STATE, 2, 2},   {BS_3STATE, 2, 2},       {BS_AUTORADIOBUTTON, 2, 0},
    };
    for (const Row& row : rows) {
        ListScene scene;
        scene.list.SetCheckStyle(row.style);
        scene.list.SetCheck(0, row.set);
        EXPECT_EQ(scene.list.GetCheck(0), row.expected) << row.style;
    }
    ListScene scene;
    scene.list.SetCheck(5, 1);  // past the end: nothing
    EXPECT_EQ(scene.list.GetCheck(5), LB_ERR);
    EXPECT_EQ(scene.list.GetCheck(2), 0);
}

TEST_F(KitCheckList, ClickOnTheMarkAndSpaceChangeTheCheck)
{
    ListScene scene;
    const CRect row = scene.Row(1);
    // On the text: only selects.
    ClickAt(scene.list, 80, row.CenterPoint().y);
    EXPECT_EQ(scene.list.GetCurSel(), 1);
    EXPECT_EQ(scene.list.GetCheck(1), 0);
    EXPECT_EQ(scene.parent.Count(WM_COMMAND, CLBN_CHKCHANGE), 0u);
    // On the mark: selects and ticks.
    ClickAt(scene.list, 6, scene.Row(2).CenterPoint().y);
    EXPECT_EQ(scene.list.GetCheck(2), 1);
    EXPECT_EQ(scene.parent.Count(WM_COMMAND, CLBN_CHKCHANGE), 1u);
    ClickAt(scene.list, 6, scene.Row(2).CenterPoint().y);
    EXPECT_EQ(scene.list.GetCheck(2), 0);
    scene.list.SetFocus();
    scene.list.SetCurSel(0);
    Press(VK_SPACE);
    EXPECT_EQ(scene.list.GetCheck(0), 1);
    EXPECT_EQ(scene.parent.Count(WM_COMMAND, CLBN_CHKCHANGE), 3u);
    // A disabled row keeps its check.
    scene.list.Enable(1, FALSE);
    ClickAt(scene.list, 6, scene.Row(1).CenterPoint().y);
    EXPECT_EQ(scene.list.GetCheck(1), 0);
}

// A derived list asks which row and whether its mark lies under a point
// (its own double-click handling does): the same place a click toggles.
TEST_F(KitCheckList, CheckFromPointTellsTheRowAndTheMark)
{
    ListScene scene;
    struct Probe {
        int x, y, row;
        BOOL inCheck;
    };
    const int y1 = scene.Row(1).CenterPoint().y;
    const Probe probes[] = {
        {6, y1, 1, TRUE},                              // on the mark
        {80, y1, 1, FALSE},                            // on the text
        {6, scene.Row(2).bottom + 40, -1, FALSE},      // below every row
    };
    for (const Probe& probe : probes) {
        BOOL inCheck = 2;
        EXPECT_EQ(scene.list.CheckFromPoint(CPoint(probe.x, probe.y), inCheck), probe.row) << probe.y;
        EXPECT_EQ(inCheck, probe.inCheck) << probe.y;
    }
}

TEST_F(KitCheckList, MarkFirstThenTheTextPastIt)
{
    ListScene scene;
    scene.list.SetItemData(0, 99);
    scene.list.SetCheck(0, 1);
    scene.list.drawn.clear();
    const auto image = Picture(scene.parent);
    Save(image, "checklist");
    ASSERT_FALSE(scene.list.drawn.empty());
    const DRAWITEMSTRUCT& first = scene.list.drawn.front();
    EXPECT_EQ(first.itemID, 0u);
    EXPECT_EQ(first.itemData, 99u);
    EXPECT_EQ(first.rcItem.left, scene.Row(0).left + scene.list.GetCheckSize().cx + 2);
    // The tick of row 0 in the mark at the row's left + 1.
    const CRect row = scene.Row(0);
    CRect mark(row.left + 1, row.top, row.left + 14, row.bottom);
    scene.list.ClientToScreen(&mark);
    scene.parent.ScreenToClient(&mark);
    EXPECT_TRUE(Holds(image, mark, lumuikit::controls_look::kPressedFill));
    EXPECT_TRUE(Holds(image, mark, lumuikit::controls_look::kGroundLight));
}

TEST_F(KitCheckList, PlainKitListDrawsRowsInTheirColours)
{
    SceneParent parent;
    CXTPListBox list;
    list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, CRect(10, 10, 210, 110), &parent, 1);
    list.Initialize();
    list.AddString(u"first");
    list.AddString(u"second");
    list.SetCurSel(1);
    CRect first, second;
    list.GetItemRect(0, &first);
    list.GetItemRect(1, &second);
    EXPECT_EQ(first.Height(), list.GetDefaultItemHeight());
    EXPECT_GE(first.Height(), 16);
    first.OffsetRect(10, 10);
    second.OffsetRect(10, 10);
    auto image = Picture(parent);
    EXPECT_TRUE(Holds(image, second, GetSysColor(COLOR_HIGHLIGHT)));
    EXPECT_TRUE(Holds(image, second, GetSysColor(COLOR_HIGHLIGHTTEXT)));
    EXPECT_FALSE(Holds(image, first, GetSysColor(COLOR_HIGHLIGHT)));
    EXPECT_TRUE(Holds(image, first, GetSysColor(COLOR_WINDOWTEXT)));
    list.EnableWindow(FALSE);
    image = Picture(parent);
    EXPECT_FALSE(Holds(image, second, GetSysColor(COLOR_HIGHLIGHT)));
    EXPECT_TRUE(Holds(image, first, GetSysColor(COLOR_GRAYTEXT)));
}

}  // namespace CXTPCheckListBoxTest
