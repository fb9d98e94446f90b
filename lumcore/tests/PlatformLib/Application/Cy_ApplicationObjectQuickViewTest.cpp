// The quick-view context menu (its rows, a new menu for every right click,
// its choices), the tooltip popup (placement on the monitor, a repeated
// show, design mode, the host's road to it) and the context-menu setting.
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"

#include "lumbase/object/Cy_EventInfo.h"
#include "lumcore/PlatformLib/App/Cy_ParsedCmd.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationWndHost.h"
#include "lumcore/PlatformLib/Application/Cy_Tooltip.h"
#include "lumdata/Cy_Dataset.h"
#include "tests/PlatformLib/Registry/ContextTestSupport_p.h"
#include "tests/doubles/Cy_TestApplicationFrames.h"
#include "tests/doubles/Cy_TestPopupMenu.h"
#include "tests/doubles/Cy_TestTabForm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Exercises the application object's context menu and tooltip popup through a global and menu
// class that record what reaches them. The menu fixture registers a class whose instances land in
// a vector owned by the running test, opens the menu on a form, reads its dataset rows as text and
// fires its click event with a chosen id. The tooltip fixture measures one word first and then
// states expected positions in terms of that size. Both fixtures reach the application through the
// global and end with the global's OnDestroy.
class SourceGlobal : public RecordingGlobal {
public:
    // Keeps the raw pointers in call order and takes no ownership, so they serve for identity
    // comparison.
    void RequestOpenSource(Cy_Object* form) override { sourceRequests.push_back(form); }
    std::vector<Cy_Object*> sourceRequests;
};

// What the menu hands its click handler: the chosen row's id.
class MenuClick : public Cy_EventInfo {
public:
    // The pointer is stored, not the characters, so the string must outlive this object. The tests
    // pass literals.
    explicit MenuClick(const char* id) : m_id(id) {}
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override
    {
        // "id" is the one property answered. Any other name returns -1 and leaves the output
        // untouched.
        if (std::string(name.GetString()) != "id")
            return -1;
        out.Set(Cy_XString(m_id));
        return 0;
    }

private:
    const char* m_id;
};

// "PopupMenu", listing every menu it makes.
class MenuClass : public Cy_ClassObject {
public:
    MenuClass() { SetClassName("PopupMenu"); }
    Cy_Object* CreateInstanceObject() const override
    {
        auto* menu = new Cy_TestPopupMenu();
        // The vector's smart pointer lets a test still read a menu after a later right click has
        // replaced it, which the check of its destroyed count depends on.
        if (made)
            made->emplace_back(menu);
        return menu;
    }
    Cy_ClassObjectBase* GetCloneObj() override
    {
        auto* clone = new MenuClass();
        clone->FromObject(this);
        // Copied by hand so that a menu made through a clone of this class is listed in the same
        // vector as one made through the original.
        clone->made = made;
        return clone;
    }
    // Null means menus are made without being listed. A test points it at its own vector before
    // the first OpenContextMenu.
    std::vector<Cy_ObjectPtrT<Cy_TestPopupMenu>>* made = nullptr;
};

class QuickViewMenuTest : public ::testing::Test {
protected:
    Cy_ObjectPtrT<SourceGlobal> global = new SourceGlobal();
    Cy_ObjectPtrT<MenuClass> menuClass = new MenuClass();
    Cy_ParsedCmd cmd;
    Cy_ObjectPtrT<Cy_TestTabFrame> frame = new Cy_TestTabFrame();
    Cy_ObjectPtrT<Cy_TestTabForm> form = new Cy_TestTabForm();

    void SetUp() override
    {
        ASSERT_EQ(global->InitClassRegistry(), 0);
        // The registry has to be initialised before the class can be added. The result here is 1
        // for success, unlike the 0 of InitClassRegistry.
        ASSERT_EQ(global->GetClassObjectManager().AddClassObject("PopupMenu", menuClass.Get()), 1);
        ASSERT_EQ(cmd.ParseCommandLineWithOption(Cy_XString("-VQ true")), 1);
        // The global is given the address of the fixture's command, which is why TearDown sets it
        // back to null.
        global->SetParsedCmd(&cmd);
        form->SetOwnerFrame(frame.Get());
    }
    void TearDown() override
    {
        // The form lets go of its frame before the global is torn down, and the command stays in
        // place until OnDestroy has run.
        form->SetOwnerFrame(nullptr);
        global->OnDestroy();
        global->SetParsedCmd(nullptr);
    }
    Cy_ApplicationObject& App() { return *global->GetApplication(); }
    // The menu's rows as "id|caption|level|enable|checkbox|hotkey".
    std::vector<std::string> Rows(Cy_TestPopupMenu* menu)
    {
        // The cast is unchecked and relies on the menu holding a Cy_NormalDataset. A menu without
        // a dataset gives an empty list instead of a crash.
        auto* dataset = static_cast<Cy_NormalDataset*>(menu->properties["innerdataset"].ToObject());
        std::vector<std::string> rows;
        if (!dataset)
            return rows;
        for (int row = 0; row < dataset->GetRowCount(); ++row) {
            std::string line;
            for (const char* column : {"id", "caption", "level", "enable", "checkbox", "hotkey"}) {
                Cy_Variant cell;
                (void)dataset->GetColumn(row, dataset->GetColIndex(column), cell);
                // The bar is added only once the line has text, so the first column must not be
                // empty. A later empty cell shows as two bars in a row, as with the checkbox in
                // "reload|Reload|0|1||Ctrl+F5".
                line += (line.empty() ? "" : "|") + std::string(cell.ToString().GetString());
            }
            rows.push_back(line);
        }
        return rows;
    }
    int Choose(Cy_TestPopupMenu* menu, const char* id)
    {
        Cy_ObjectPtrT<MenuClick> click = new MenuClick(id);
        // Fires the handler that OpenContextMenu attached, as a click on that row would. The menu
        // must already have been opened, since menuClick is dereferenced unchecked.
        return menu->menuClick->FireEvent(menu, click.Get(), 0);
    }
};

TEST_F(QuickViewMenuTest, RowsFollowTheLogViewerAndTheFrame)
{
    std::vector<Cy_ObjectPtrT<Cy_TestPopupMenu>> menus;
    menuClass->made = &menus;
    Cy_Point point(30, 40);
    App().OpenContextMenu(form.Get(), point);
    ASSERT_EQ(menus.size(), 1u);
    Cy_TestPopupMenu* menu = menus[0].Get();
    EXPECT_STREQ(menu->GetName(), "__applicationquickviewpopupmenu");
    EXPECT_EQ(menu->tracked, (std::vector<std::pair<int, int>>{{30, 40}}));
    EXPECT_STREQ(menu->properties["idcolumn"].ToString().GetString(), "id");
    EXPECT_STREQ(menu->properties["hotkeycolumn"].ToString().GetString(), "hotkey");
    // No log viewer is set yet, so View source has enable 0. The form has a frame that is not
    // topmost, so Always on top has enable 1 and an unchecked box.
    EXPECT_EQ(Rows(menu), (std::vector<std::string>{
                              "reload|Reload|0|1||Ctrl+F5",
                              "viewsource|View source|0|0||Ctrl+F7",
                              "_separator_|-|0|1||",
                              "alwaysontop|Always on top|0|1|false|",
                          }));

    // A log viewer enables View source; a form without a frame disables
    // Always on top and leaves it unchecked. The earlier menu goes first.
    global->SetLogViewerWindow(reinterpret_cast<HWND>(uintptr_t{0x1234}));
    form->SetOwnerFrame(nullptr);
    App().OpenContextMenu(form.Get(), point);
    ASSERT_EQ(menus.size(), 2u);
    // The first menu is read through the old pointer, which the vector keeps alive.
    EXPECT_EQ(menu->destroyed, 1);
    EXPECT_EQ(menus[1]->destroyed, 0);
    EXPECT_EQ(Rows(menus[1].Get())[1], "viewsource|View source|0|1||Ctrl+F7");
    EXPECT_EQ(Rows(menus[1].Get())[3], "alwaysontop|Always on top|0|0|false|");
    EXPECT_EQ(Rows(menus[1].Get()).size(), 4u);  // the dataset was emptied, not added to
    // The handle is a made-up number, so it is cleared before teardown.
    global->SetLogViewerWindow(nullptr);
}

TEST_F(QuickViewMenuTest, ChoicesActOnTheFormItWasOpenedOn)
{
    std::vector<Cy_ObjectPtrT<Cy_TestPopupMenu>> menus;
    menuClass->made = &menus;
    Cy_Point point(0, 0);
    App().OpenContextMenu(form.Get(), point);
    ASSERT_EQ(menus.size(), 1u);
    Cy_TestPopupMenu* menu = menus[0].Get();
    ASSERT_TRUE(menu->menuClick);

    // Reads the frame afresh on each call, so it shows what the last choice did to the frame and
    // not what the menu displays.
    auto topMost = [&] {
        Cy_Variant value;
        (void)frame->GetProperty(Cy_XString("topmost"), value);
        return value.ToBoolean() ? 1 : 0;
    };
    EXPECT_EQ(topMost(), 0);
    Choose(menu, "alwaysontop");
    EXPECT_EQ(topMost(), 1);
    // The same menu is used again without reopening it, and the second choice undoes the first: 0,
    // 1, 0.
    Choose(menu, "alwaysontop");
    EXPECT_EQ(topMost(), 0);

    Choose(menu, "viewsource");
    // The request carries the form's base form pointer, so that is what the comparison uses.
    EXPECT_EQ(global->sourceRequests, (std::vector<Cy_Object*>{form->GetBaseForm()}));
    Choose(menu, "ViewSource");  // ids are compared as they are
    EXPECT_EQ(global->sourceRequests.size(), 1u);
}

TEST_F(QuickViewMenuTest, NothingWithoutQuickViewOrAMenuClass)
{
    std::vector<Cy_ObjectPtrT<Cy_TestPopupMenu>> menus;
    menuClass->made = &menus;
    Cy_Point point(0, 0);
    // Quick view is on here, so the null form alone has to stop the menu.
    App().OpenContextMenu(nullptr, point);
    Cy_ParsedCmd plain;
    global->SetParsedCmd(&plain);
    App().OpenContextMenu(form.Get(), point);
    // The local command dies before TearDown runs, so the fixture's own is put back to keep the
    // global from holding a dead address.
    global->SetParsedCmd(&cmd);
    EXPECT_TRUE(menus.empty());
}

class TooltipPopupTest : public ::testing::Test {
protected:
    Cy_ObjectPtrT<RecordingGlobal> global = new RecordingGlobal();
    Cy_ObjectPtrT<Cy_Component> field = new Cy_Component();
    Cy_ObjectPtrT<Cy_Component> other = new Cy_Component();

    // The tooltip measures "Save" in the font a theme would give it.
    void SetUp() override
    {
        ASSERT_EQ(Tooltip().SetProperty(Cy_XString("font"), Cy_Variant(Cy_XString("9 DejaVu Sans"))), 0);
        const Cy_Rect size = Tooltip().GetTooltipRect(Cy_XString("Save"));
        // Truncated to whole pixels, the unit of the expected positions. Both must be positive, or
        // a tooltip pushed back from an edge could not be told from one left in place.
        W = int(size.Width());
        H = int(size.Height());
        ASSERT_GT(W, 0);
        ASSERT_GT(H, 0);
    }
    void TearDown() override { global->OnDestroy(); }
    Cy_ApplicationObject& App() { return *global->GetApplication(); }
    Cy_Tooltip& Tooltip() { return *App().GetTooltipPopup(); }
    int W = 0, H = 0;
};

// The headless screen is one 1920 x 1080 monitor; "Save" measures W x H.
TEST_F(TooltipPopupTest, StaysOnTheMonitor)
{
    // The first three values go in, the last two are the expected corner. With H at 20, a point at
    // y 1070 would end at 1090, past 1080, so the top becomes 1070 - 20 - 16 = 1034.
    struct Row {
        int x, y, flags;
        int left, top;
    } rows[] = {
        {100, 200, 0, 100, 200},
        {100, 1070, 0, 100, 1070 - H - 16},  // flips above the point
        {1900, 200, 0, 1920 - W, 200},       // ends at the right edge
        {1900, 1070, 0x80, 1900, 1070},       // exactly at the point
    };
    for (const Row& row : rows) {
        Cy_Point point(row.x, row.y);
        // Each row needs a fresh show, since a repeated one for the same component may keep what
        // is already up. Hiding also answers 1 on the first pass, when nothing has been shown.
        ASSERT_EQ(App().HideTooltipPopup(), 1);
        EXPECT_EQ(App().ShowTooltipPopup(field.Get(), point, row.flags, Cy_XString("Save")), 1);
        const Cy_Rect placed = Tooltip().GetPopupRect();
        EXPECT_EQ(placed.left, row.left) << row.x << "," << row.y;
        EXPECT_EQ(placed.top, row.top) << row.x << "," << row.y;
        EXPECT_EQ(placed.Height(), H);
        EXPECT_EQ(point.x, row.left);  // the point is moved in place
        EXPECT_EQ(point.y, row.top);
    }
}

TEST_F(TooltipPopupTest, ASecondShowForOneComponentKeepsItsText)
{
    Cy_Point point(10, 10);
    EXPECT_EQ(App().IsShowTooltipPopup(), 0);
    ASSERT_EQ(App().ShowTooltipPopup(field.Get(), point, 0, Cy_XString("first")), 1);
    EXPECT_EQ(App().IsShowTooltipPopup(), 1);
    // The repeat still reports 1, so the return value does not tell whether the new text was
    // taken.
    EXPECT_EQ(App().ShowTooltipPopup(field.Get(), point, 0, Cy_XString("second")), 1);
    EXPECT_STREQ(Tooltip().GetTooltipText().GetString(), "first");
    // With flag 0x20 the same component does take the new text. A different component, below,
    // needs no flag for that.
    EXPECT_EQ(App().ShowTooltipPopup(field.Get(), point, 0x20, Cy_XString("third")), 1);
    EXPECT_STREQ(Tooltip().GetTooltipText().GetString(), "third");
    EXPECT_EQ(App().ShowTooltipPopup(other.Get(), point, 0, Cy_XString("fourth")), 1);
    EXPECT_STREQ(Tooltip().GetTooltipText().GetString(), "fourth");
    EXPECT_EQ(Tooltip().GetTooltipComp(), other.Get());

    EXPECT_EQ(App().HideTooltipPopup(), 1);
    EXPECT_EQ(App().IsShowTooltipPopup(), 0);
    EXPECT_EQ(Tooltip().GetTooltipComp(), nullptr);
    EXPECT_STREQ(Tooltip().GetTooltipText().GetString(), "");
}

TEST_F(TooltipPopupTest, TheRectangleFormAndDesignMode)
{
    Cy_Point point(0, 0);
    Cy_Rect cell(1890, 1075, 1910, 1079);
    EXPECT_EQ(App().ShowTooltipPopup(field.Get(), point, cell, 0, Cy_XString("Save")), 1);
    EXPECT_EQ(App().IsShowTooltipPopup(), 0);  // flags 0 show nothing
    // Below the cell (from its bottom, 1079), at its left: pushed back
    // onto the monitor.
    EXPECT_EQ(App().ShowTooltipPopup(field.Get(), point, cell, 0x106, Cy_XString("Save")), 1);
    // The cell's left, 1890, plus W passes 1920, so the tooltip ends at the right edge. Vertically
    // it starts from 1079, flips above and keeps the 16 pixel gap.
    EXPECT_EQ(point.x, 1920 - W);
    EXPECT_EQ(point.y, 1079 - H - 16);
    EXPECT_EQ(App().IsShowTooltipPopup(), 1);
    // Inside the cell (0x80): exactly where the tooltip sizes itself.
    EXPECT_EQ(App().ShowTooltipPopup(field.Get(), point, cell, 0x185, Cy_XString("Save")), 1);
    // The same cell would overhang both edges, yet its own left and top come back uncorrected.
    EXPECT_EQ(point.x, 1890);
    EXPECT_EQ(point.y, 1075);

    global->SetDesignMode(true);
    // Design mode makes both calls answer 0, even though the same show succeeded just before.
    EXPECT_EQ(App().ShowTooltipPopup(field.Get(), point, 0, Cy_XString("Save")), 0);
    EXPECT_EQ(App().HideTooltipPopup(), 0);
}

TEST_F(TooltipPopupTest, TheHostForwardsToTheApplication)
{
    Cy_ApplicationWndHost host(&App());
    // The host takes the coordinates by value, so no moved point comes back and the placement is
    // read from the tooltip itself.
    EXPECT_EQ(host.ShowTooltipPopup(field.Get(), 1900, 1070, 0, Cy_XString("Save")), 1);
    EXPECT_EQ(host.IsShowTooltipPopup(), 1);
    EXPECT_EQ(Tooltip().GetPopupRect().top, 1070 - H - 16);
    EXPECT_EQ(host.ShowTooltipPopup(global.Get(), 0, 0, 0, Cy_XString("x")), 0);  // not a component
    EXPECT_EQ(host.HideTooltipPopup(), 1);
    EXPECT_EQ(host.IsShowTooltipPopup(), 0);

    // usecontextmenu: a keyword outside the table becomes "all".
    struct Row {
        const char* set;
        const char* read;
        int value;
    } rows[] = {{"none", "none", 0}, {"form", "form", 1}, {"edit", "edit", 2}, {"nothing", "all", 3}};
    for (const Row& row : rows) {
        // Setting an unknown keyword still returns 0. The fallback shows only on reading, where
        // "nothing" comes back as "all" and the host reports 3.
        ASSERT_EQ(App().SetProperty(Cy_XString("usecontextmenu"), Cy_Variant(Cy_XString(row.set))), 0);
        Cy_Variant value;
        ASSERT_EQ(App().GetProperty(Cy_XString("usecontextmenu"), value), 0);
        EXPECT_STREQ(value.ToString().GetString(), row.read);
        EXPECT_EQ(host.GetUseContextmenuValue(), row.value);
    }
    // Comes last because the detached host no longer forwards: the show answers 0 although the
    // application is still alive.
    host.Detach();
    EXPECT_EQ(host.ShowTooltipPopup(field.Get(), 0, 0, 0, Cy_XString("x")), 0);
}

}  // namespace
