// The application menu on the headless window layer, made as a main frame
// makes it: with the frame, a left, a top, a width and a height, in the
// non-client layer of the frame's canvas, its dataset named before the
// dataset holds rows and bound when its creation completes; then its
// press, which selects a disabled top item without opening it, and its
// rows in front of the menu bar's.
#include "lumwidgets/Menu/Cy_ApplicationMenu.h"

#include "tests/Menu/MenuScene.h"

#include "lumdata/Cy_Dataset.h"

#include <gtest/gtest.h>

using namespace lum_menu_test;

namespace {

class ApplicationMenuTest : public MenuScene {
protected:
    void SetUp() override
    {
        MenuScene::SetUp();
        if (IsSkipped())
            return;
        Build(820, 200, "");
        ASSERT_FALSE(HasFatalFailure());
        frame = new Cy_TestTabFrame;
        frame->mainForm = form.Get();
        frame->SetPlatformGlobal(m_global);
        held = static_cast<Cy_ApplicationMenu*>(Cy_ApplicationMenu::GetClassObject()->CreateInstanceObject());
        menu = held.Get();
        ASSERT_NE(menu, nullptr);
        Cy_Variant args[5] = {Cy_Variant(), Cy_Variant(int32_t(0)), Cy_Variant(int32_t(0)), Cy_Variant(int32_t(800)),
                              Cy_Variant(int32_t(20))};
        args[0].SetObject(frame.Get(), 0);
        ASSERT_EQ(menu->RunOnCreate(frame.Get(), nullptr, args, 5), 0);
        menu->SetName(Cy_XString("applicationmenu"));
        // The element's properties, read before the dataset holds rows.
        const char* names[] = {"id", "caption", "level", "enable", "", "", "hotkey", "user"};
        for (int column = 0; column < cy_menu_items::kColumnCount; ++column)
            menu->SetColumnName(column, Cy_XString(names[column]));
        ASSERT_EQ(menu->SetProperty(Cy_XString("innerdataset"), Cy_Variant(Cy_XString("dsApp"))), 0);
        ASSERT_EQ(menu->SetProperty(Cy_XString("itempadding"), Cy_Variant(Cy_XString("0 20 0 20"))), 0);
        EXPECT_EQ(menu->GetDataset(), nullptr);
        // The frame's dataset comes into being after the element was read.
        ASSERT_NE(frame->CreateInvisibleObject(Cy_XString("dsApp"), Cy_XString("Dataset")), nullptr);
        LoadRows({{0, "File"}, {1, "Open"}, {0, "Tools", "false"}, {1, "Options"}, {0, "Help"}});
        ASSERT_NE(menu->CreateComponentCanvas(menu, form->GetComponentCanvas(), form.Get()), nullptr);
        (void)menu->RunOnCreated();
        PaintAll();
    }

    void TearDown() override
    {
        if (menu) {
            menu->DestroyComponentCanvas(menu);
            menu->Destroy();
            menu = nullptr;
            held.Release();
        }
        if (frame) {
            frame->Destroy();
            frame.Release();
        }
        MenuScene::TearDown();
    }

    void LoadRows(const std::vector<Row>& rows)
    {
        auto* dataset = dynamic_cast<Cy_NormalDataset*>(frame->GetDatasetObject(Cy_XString("dsApp")));
        ASSERT_NE(dataset, nullptr);
        const std::string xml = MenuDataset(rows);
        Cy_ObjectPtrT<Cy_XmlDoc> document(new Cy_XmlDoc);
        ASSERT_TRUE(document->LoadXML(xml.c_str(), int(xml.size())));
        const Cy_XmlNode root(document->GetRootNode());
        ASSERT_GE(dataset->LoadDOM(&root, 1), 0);
    }

    Cy_Point Item(int index) const { return Cy_Point(index * 40 + 20, 10); }

    // The form holds the menu in a non-client layer it gives no room, so
    // the pointer messages are handed to the menu as its frame would.
    void Send(uint32_t code, const Cy_Point& at)
    {
        CY_WINMSG_MOUSE_ARG record;
        record.size = sizeof(record);
        record.code = code;
        record.window = Window();
        record.target = menu->GetComponentCanvas();
        record.x = at.x, record.y = at.y;
        record.buttons = code == kPress ? CY_MOUSE_LBUTTON : 0;
        int handled = 0;
        (void)menu->ProcessMessageMap(&record, handled);
        Pump();
    }
    void Press(const Cy_Point& at) { Send(kPress, at); }
    void Release(const Cy_Point& at) { Send(kRelease, at); }
    void Click(const Cy_Point& at)
    {
        Press(at);
        Release(at);
    }

    static constexpr uint32_t kPress = 1041, kRelease = 1042;

    Cy_ObjectPtrT<Cy_TestTabFrame> frame;
    Cy_ObjectPtrT<Cy_ApplicationMenu> held;
    Cy_ApplicationMenu* menu = nullptr;
};

TEST_F(ApplicationMenuTest, MadeByTheFrameAtItsPlaceInTheNonClientLayer)
{
    EXPECT_EQ(menu->GetRect(), Cy_Rect(0, 0, 800, 20));
    Cy_Canvas* canvas = menu->GetComponentCanvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->IsNCChild(), 1);
    EXPECT_EQ(canvas->GetStatus() & (CY_CANVAS_OWNBITMAP | CY_CANVAS_FOCUSACCEPT), CY_CANVAS_FOCUSACCEPT);
    // The dataset named before it held rows is bound at creation.
    ASSERT_NE(menu->GetDataset(), nullptr);
    EXPECT_EQ(menu->GetAccessibleChildCount(), 3);
    EXPECT_EQ(menu->GetAccessibleRole(0), 2);
    EXPECT_EQ(menu->GetAccessibleRole(1), 12);
    EXPECT_TRUE(menu->IsInstanceOf(Cy_ApplicationMenu::_TypeCode()));
    EXPECT_TRUE(menu->IsInstanceOf(Cy_Menu::_TypeCode()));
}

TEST_F(ApplicationMenuTest, APressSelectsAndOpensButNeverADisabledItem)
{
    ListenMenu(menu, {"onlbuttondown", "onlbuttonup", "onmenuclick"});
    Press(Item(0));
    ASSERT_EQ(menu->IsPopupShown(), 1);
    EXPECT_EQ(menu->selectedRow, 0);
    EXPECT_EQ(notes, std::vector<std::string>{"onlbuttondown[-1 -1 -1]"}) << "the press names no row";
    Release(Item(0));
    // A disabled item with a drop-down: selected, nothing opens.
    Press(Item(1));
    EXPECT_EQ(menu->selectedRow, 2);
    EXPECT_EQ(menu->IsPopupShown(), 0);
    Release(Item(1));
    // A leaf: no selection, and the release reports no click.
    notes.clear();
    Click(Item(2));
    EXPECT_EQ(menu->selectedRow, -1);
    EXPECT_EQ(notes, (std::vector<std::string>{"onlbuttondown[-1 -1 -1]", "onlbuttonup[4 0 2]"}));
    // Beside the items the drop-down closes.
    Press(Item(0));
    ASSERT_EQ(menu->IsPopupShown(), 1);
    Click(Cy_Point(500, 10));
    EXPECT_EQ(menu->IsPopupShown(), 0);
}

TEST(ApplicationMenuTables, OwnRowsComeFirstThenTheBars)
{
    const Cy_ObjectMapPtr& props = Cy_ApplicationMenu::GetPropertyMapList();
    const char* own[] = {"taborder", "tabstop", "moveeffect", "onsetfocus", "onkillfocus", "onmove"};
    for (int i = 0; i < 6; ++i) {
        const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(props, i);
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->item.name, own[i]);
        EXPECT_EQ(row->info.flags & 0x80, 0x80u) << own[i];
        EXPECT_EQ(row->info.designFlag, 0) << own[i];
    }
    EXPECT_STREQ(CyObjMapFindProp(props, "tabstop")->info.defaultText, "TRUE");
    EXPECT_STREQ(CyObjMapFindProp(props, "onmove")->info.helpText, "onmove(obj:Object,e:lumetra.MoveEventInfo)");
    // The bar's rows stay behind them.
    EXPECT_EQ(CyObjMapFindProp(props, "popupitemheight"),
              CyObjMapFindProp(Cy_Menu::GetPropertyMapList(), "popupitemheight"));
}

}  // namespace
