// The project tree under injected headless input: the arrow and numpad
// keys move the caret and expand and collapse as the framework tree does,
// and Ctrl and Shift clicks (and Shift arrows) build the selected set
// through the kit's tree base, with every record kept.
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"

#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "tests/TiHostWindow.h"
#include "tests/TiRecordingWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace CTiTreeCtrlInputTest {

void Press(UINT key)
{
    plat::headless::KeyDown(key);
    plat::headless::KeyUp(key);
    TiPumpMessages();
}

class CTiProjectTreeInputSuite : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        parent = std::make_unique<TiRecordingWindow>();
        // Clicks reach only shown windows.
        ::SetWindowPos(parent->Handle(), nullptr, 0, 0, 320, 420, SWP_NOZORDER | SWP_SHOWWINDOW);
        ASSERT_TRUE(tree.Create(DWORD(TVS_HASBUTTONS) | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_VISIBLE,
                                CRect(0, 0, 300, 400), CWnd::FromHandle(parent->Handle()), 1603));
        // prj (0) > { forms (4) > { alpha, beta (38) }, svc (2) > { ds (13) } }, other (21)
        prj = Add(u"prj", 0, TVI_ROOT);
        forms = Add(u"forms", 4, prj);
        alpha = Add(u"alpha", 38, forms);
        beta = Add(u"beta", 38, forms);
        svc = Add(u"svc", 2, prj);
        ds = Add(u"ds", 13, svc);
        other = Add(u"other", 21, TVI_ROOT);
        tree.Expand(prj, TVE_EXPAND);
        tree.SetFocus();
    }
    void TearDown() override
    {
        if (tree.GetSafeHwnd())
            tree.DestroyWindow();
        parent.reset();
        plat::headless::Reset();
    }
    HTREEITEM Add(const char16_t* text, int type, HTREEITEM under)
    {
        return tree.InsertItem(text, type, nullptr, 0, under);
    }
    void Click(HTREEITEM item, bool control = false, bool shift = false)
    {
        CRect label;
        ASSERT_TRUE(tree.GetItemRect(item, &label, TRUE));
        CPoint at(label.left + 3, label.CenterPoint().y);
        tree.ClientToScreen(&at);
        TiClickWithKeys(at, control, shift);
    }
    std::vector<HTREEITEM> Selected() const
    {
        std::vector<HTREEITEM> set;
        for (HTREEITEM at = tree.GetFirstSelectedItem(); at; at = tree.GetNextSelectedItem(at))
            set.push_back(at);
        return set;
    }

    std::unique_ptr<TiRecordingWindow> parent;
    CTiTreeCtrl tree;
    HTREEITEM prj = nullptr, forms = nullptr, alpha = nullptr, beta = nullptr, svc = nullptr, ds = nullptr,
              other = nullptr;
};

// One walk of keys, each row from where the one before left the caret.
TEST_F(CTiProjectTreeInputSuite, ArrowAndNumpadKeysMoveTheCaretAndExpand)
{
    tree.CTreeCtrl::SelectItem(forms);
    struct Row {
        UINT key;
        HTREEITEM* caret;
        HTREEITEM* item;  // whose expanded state is checked
        bool expanded;
    };
    const Row rows[] = {
        {VK_RIGHT, &forms, &forms, true},     // a collapsed item opens
        {VK_RIGHT, &alpha, &forms, true},     // an open one goes to its first child
        {VK_DOWN, &beta, &forms, true},
        {VK_LEFT, &forms, &forms, true},      // a leaf goes to its parent
        {VK_LEFT, &forms, &forms, false},     // an open item closes
        {VK_DOWN, &svc, &svc, false},
        {VK_ADD, &svc, &svc, true},           // numpad +
        {VK_DOWN, &ds, &svc, true},
        {VK_UP, &svc, &svc, true},
        {VK_SUBTRACT, &svc, &svc, false},     // numpad -
        {VK_HOME, &prj, &prj, true},
        {VK_MULTIPLY, &prj, &forms, true},    // numpad * opens everything below
        {VK_END, &other, &svc, true},
        {VK_UP, &ds, &svc, true},
    };
    for (const Row& row : rows) {
        Press(row.key);
        EXPECT_EQ(*row.caret, tree.GetSelectedItem()) << "key " << row.key;
        EXPECT_EQ(row.expanded, bool(tree.IsExpanded(*row.item))) << "key " << row.key;
    }
    // The records went nowhere.
    EXPECT_EQ(13, tree.GetItemType(ds));
    EXPECT_EQ(38, tree.GetItemType(beta));
    EXPECT_NE(nullptr, tree.GetItemData(svc));
}

TEST_F(CTiProjectTreeInputSuite, CtrlAndShiftClicksSelectThroughTheKitsTreeBase)
{
    using Set = std::vector<HTREEITEM>;
    tree.EnableMultiSelect();
    Click(forms);
    EXPECT_EQ(Set({forms}), Selected());
    Click(other, true);
    EXPECT_EQ(Set({forms, other}), Selected());
    EXPECT_EQ(other, tree.GetSelectedItem());
    // From the anchor (other) up to svc, in place of the set.
    Click(svc, false, true);
    EXPECT_EQ(Set({svc, other}), Selected());
    // Ctrl toggles one off and adds another.
    Click(other, true);
    Click(prj, true);
    EXPECT_EQ(Set({prj, svc}), Selected());
    // Shift with the arrows: the range from the anchor (prj) to the caret.
    plat::headless::KeyDown(VK_SHIFT);
    Press(VK_DOWN);
    Press(VK_DOWN);
    plat::headless::KeyUp(VK_SHIFT);
    TiPumpMessages();
    EXPECT_EQ(Set({prj, forms, svc}), Selected());
    // A plain click starts over; the records stay with their items.
    Click(svc);
    EXPECT_EQ(Set({svc}), Selected());
    EXPECT_EQ(2, tree.GetItemType(tree.GetFirstSelectedItem()));
}

}  // namespace CTiTreeCtrlInputTest
