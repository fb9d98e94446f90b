// The menus of the design view: which one a right click opens, and which
// of the cell menu's items the selection allows.
#include "GridCtseScene.h"

namespace gridctse_test {

using namespace lumide::contents;

class GridCtseMenus : public GridCtseScene {
public:
    // The ids of the disabled items of the menu shown last, and its id.
    std::vector<int> Disabled()
    {
        std::vector<int> ids;
        for (const auto& item : host.menus.back().items)
            if (!item.enabled)
                ids.push_back(item.id);
        return ids;
    }
    std::string Text(int id)
    {
        for (const auto& item : host.menus.back().items)
            if (item.id == id)
                return item.text;
        return "";
    }
};

TEST_F(GridCtseMenus, TheCellMenuAllowsWhatTheSelectionAllows)
{
    using V = std::vector<int>;
    const GridCtseSelectEvent event{0, 1, 0};
    ASSERT_EQ(Open(Fixture("f.xml")), IDOK);
    // One body cell, nothing copied, nothing to undo.
    SelectArea(kSelCell, 0, 0, 2, 0, 2);
    ASSERT_EQ(core->OnGridRButtonDown(&event, 10, 20), 0);
    ASSERT_EQ(host.menus.size(), 1u);
    EXPECT_EQ(host.menus[0].menu, kCellMenu);
    EXPECT_EQ(host.menus[0].x, 12);
    EXPECT_EQ(host.menus[0].y, 22);
    EXPECT_EQ(Disabled(), (V{33127, 33128, 33129, 33133, 33288, 33135, 33136, 33137}));

    // Two columns after an edit: cut, copy, undo and Same Width.
    SelectArea(kSelColumn, -1, 0, 1, 0, 2);
    core->OnAddColumn();
    ASSERT_EQ(core->OnGridRButtonDown(&event, 0, 0), 0);
    EXPECT_EQ(Disabled(), (V{33129, 33133, 33288, 33137}));
    EXPECT_EQ(Text(33135), "Same &Width\tCtrl+W");
    core->OnCopy();
    ASSERT_EQ(core->OnGridRButtonDown(&event, 0, 0), 0);
    EXPECT_EQ(Disabled(), (V{33133, 33288, 33137}));

    // Two body rows: Same Height; after an undo, redo.
    SelectArea(kSelRow, 0, 0, 0, 1, 5);
    core->UndoStep();
    ASSERT_EQ(core->OnGridRButtonDown(&event, 0, 0), 0);
    EXPECT_EQ(Text(33135), "Same &Height\tCtrl+H");
    EXPECT_EQ(Disabled(), (V{33133, 33288, 33136}));
}

TEST_F(GridCtseMenus, AnEmptyPlaceOpensTheAddMenu)
{
    const GridCtseSelectEvent event{0, -1, 0};
    for (const char* fixture : {"f.xml", "e.xml"}) {
        ASSERT_EQ(Open(Fixture(fixture)), IDOK) << fixture;
        host.menus.clear();
        ASSERT_EQ(core->OnGridRButtonDown(&event, 5, 5), 0) << fixture;
        ASSERT_EQ(host.menus.size(), 1u) << fixture;
        EXPECT_EQ(host.menus[0].menu, kAddMenu) << fixture;
        EXPECT_EQ(host.menus[0].items[0].text, "Add Column\tCtrl+&0") << fixture;
        EXPECT_EQ(host.menus[0].items[0].enabled, std::string(fixture) == "f.xml") << fixture;
    }
}

TEST_F(GridCtseMenus, NoMenuReadOnlyOrUnloaded)
{
    const GridCtseSelectEvent event{0, 1, 0};
    ASSERT_EQ(Open(Fixture("f.xml"), "", true), IDOK);
    EXPECT_EQ(core->OnGridRButtonDown(&event, 0, 0), 0);
    core->OnContextMenu(true, 0, 0);
    EXPECT_TRUE(host.menus.empty());

    ASSERT_EQ(Open(Fixture("f.xml")), IDOK);
    EXPECT_EQ(core->OnGridRButtonDown(nullptr, 0, 0), -1);
    core->OnContextMenu(false, 0, 0);
    EXPECT_TRUE(host.menus.empty());
    core->OnContextMenu(true, 100, 200);
    ASSERT_EQ(host.menus.size(), 1u);
    EXPECT_EQ(host.menus[0].menu, kCellMenu);
    EXPECT_EQ(host.menus[0].items.size(), 14u);
    EXPECT_EQ(host.menus[0].x, 100);

    host.menusLoad = false;
    EXPECT_EQ(core->OnGridRButtonDown(&event, 0, 0), -1);
    core->OnContextMenu(true, 0, 0);
    EXPECT_EQ(host.asked, std::vector<std::string>{"box:Fail to create 'context menu'|Error|16"});
}

}  // namespace gridctse_test
