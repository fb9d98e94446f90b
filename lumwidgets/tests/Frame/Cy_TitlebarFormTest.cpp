// The title bar as a frame makes and drives it: its creation arguments,
// the four buttons and their clicks reaching the frame, the two flag words
// and the open status showing and enabling them, the orientation, the
// button slots and their packing, and the title drawn into the frame's
// window text.
#include "tests/Frame/BarsScene.h"

#include "lumwidgets/Frame/Cy_SyscommandEventInfo.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

namespace {

using lum_bars_test::BarFrame;
using lum_bars_test::BarsScene;

class TitlebarForm : public BarsScene {
protected:
    // Which of minimise, restore, maximise and close are shown, as "mrxc"
    // with '-' for a hidden one.
    static std::string Shown(Cy_TitlebarForm* bar)
    {
        std::string shown;
        const char marks[] = "mrxc";
        int i = 0;
        for (Cy_Button* button :
             {bar->GetMinButton(), bar->GetRestoreButton(), bar->GetMaxButton(), bar->GetCloseButton()}) {
            shown += button && button->IsVisible() ? marks[i] : '-';
            ++i;
        }
        return shown;
    }
    static std::string Enabled(Cy_TitlebarForm* bar)
    {
        std::string enabled;
        const char marks[] = "mrxc";
        int i = 0;
        for (Cy_Button* button :
             {bar->GetMinButton(), bar->GetRestoreButton(), bar->GetMaxButton(), bar->GetCloseButton()}) {
            enabled += button && button->IsEnabled() ? marks[i] : '-';
            ++i;
        }
        return enabled;
    }
    static Cy_Variant Int(int32_t value) { return Cy_Variant(value); }
    // The scene window's text, its UTF-16 units narrowed (the tests' texts
    // are ASCII).
    std::string WindowText()
    {
        char16_t buffer[64] = {};
        const int length = GetWindowTextW(Window()->GetWindowHandle(), reinterpret_cast<LPWSTR>(buffer), 64);
        std::string text;
        for (int i = 0; i < length; ++i)
            text += char(buffer[i]);
        return text;
    }
};

TEST_F(TitlebarForm, TheFrameMakesItByNameWithItsButtons)
{
    BarFrame* frame = MakeFrame(Cy_Rect(0, 0, 400, 300), 1, 0);
    Cy_TitlebarForm* bar = TitleOf(frame);
    ASSERT_NE(bar, nullptr);
    EXPECT_STREQ(bar->GetName(), "titlebar");
    EXPECT_EQ(bar->GetOwnerFrameField(), frame);
    EXPECT_EQ(bar->GetPlatformGlobal(), m_global);
    EXPECT_EQ(bar->GetAccessibleRole(0), 1);
    EXPECT_EQ(bar->GetButtonStyle(), 0x444u);
    EXPECT_EQ(bar->GetActivateStatus(), 80);
    EXPECT_EQ(bar->GetOpenStatus(), 90);
    const char* names[] = {"minbutton", "normalbutton", "maxbutton", "closebutton"};
    Cy_Button* buttons[] = {bar->GetMinButton(), bar->GetRestoreButton(), bar->GetMaxButton(), bar->GetCloseButton()};
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(buttons[i], nullptr) << names[i];
        EXPECT_STREQ(buttons[i]->GetName(), names[i]);
        Cy_Variant value;
        ASSERT_EQ(bar->GetProperty(Cy_XString(names[i]), value), 0) << names[i];
        EXPECT_EQ(value.ToObject(), buttons[i]) << names[i];
    }
    // 0x444: close, minimise and maximise; restore waits for a maximise.
    EXPECT_EQ(Shown(bar), "m-xc");
    // Made 30 high, laid out 20 high by the frame.
    EXPECT_EQ(bar->GetRect(), Cy_Rect(0, 0, 400, 20));

    // The frame's open status reaches the buttons through "openstatus".
    EXPECT_EQ(frame->ChangeOpenStatus(92), 0);
    EXPECT_EQ(bar->GetOpenStatus(), 92);
    EXPECT_EQ(Shown(bar), "mr-c");
    EXPECT_EQ(frame->ChangeOpenStatus(91), 0);
    EXPECT_EQ(Shown(bar), "-rxc");
}

TEST_F(TitlebarForm, CreationNeedsFiveArgumentsAndAFrame)
{
    BarFrame* frame = MakeFrame(Cy_Rect(0, 0, 200, 100), 0, 0);
    Cy_ClassObjectBase* titleClass = m_global->GetClassObjectManager().Find("TitleBar");
    ASSERT_NE(titleClass, nullptr);
    struct Case {
        int argc;
        bool frameFirst;
        int32_t expected;
        uint32_t style;
    } cases[] = {
        {4, true, -1, 0}, {5, false, -1, 0}, {5, true, 0, 0x444}, {6, true, 0, 0x884}, {7, true, 0, 0x444},
    };
    for (const Case& c : cases) {
        Cy_ObjectPtr made(titleClass->CreateInstanceObject());
        auto* bar = dynamic_cast<Cy_TitlebarForm*>(made.Get());
        ASSERT_NE(bar, nullptr);
        std::vector<Cy_Variant> args = {Cy_Variant(), Int(5), Int(6), Int(100), Int(30), Int(0x884), Int(0x884)};
        if (c.frameFirst)
            args[0].SetObject(frame, 0);
        EXPECT_EQ(bar->RunOnCreate(frame, nullptr, args.data(), c.argc), c.expected) << c.argc;
        if (c.expected == 0) {
            EXPECT_EQ(bar->GetButtonStyle(), c.style) << c.argc;
            EXPECT_EQ(bar->GetRect(), Cy_Rect(5, 6, 105, 36));
        }
        bar->Destroy();
    }
}

TEST_F(TitlebarForm, ButtonClicksGoToTheFramesHandlers)
{
    BarFrame* frame = MakeFrame(Cy_Rect(0, 0, 400, 300), 1, 0);
    Cy_TitlebarForm* bar = TitleOf(frame);
    ASSERT_NE(bar, nullptr);
    for (Cy_Button* button :
         {bar->GetMinButton(), bar->GetRestoreButton(), bar->GetMaxButton(), bar->GetCloseButton()}) {
        ASSERT_TRUE(button && button->onclick);
        Cy_ObjectPtrT<Cy_EventInfo> info(new Cy_EventInfo());
        (void)button->onclick->FireEvent(button, info.Get(), 0);
    }
    EXPECT_EQ(frame->calls, (std::vector<std::string>{"minimize", "restore", "maximize", "close"}));
}

// Real presses: a click on a shown button reaches the frame; a hidden one
// takes none.
TEST_F(TitlebarForm, ClicksOnTheShownButtonsReachTheFrame)
{
    Cy_ContainerCanvas* root = MakeWindow(300, 200, 0xFFFFFFFF);
    BarFrame* frame = MakeFrame(Cy_Rect(0, 0, 300, 200), 1, 0, root);
    Cy_TitlebarForm* bar = TitleOf(frame);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->OnRecalcLayout(), 0);
    PaintAll();
    const auto click = [](int x, int y) {
        plat::headless::AdvanceClock(1000);
        plat::headless::MouseMove(x, y);
        plat::headless::MouseDown(x, y);
        plat::headless::MouseUp(x, y);
        Pump();
    };
    click(286, 10);  // close
    click(240, 10);  // minimise
    click(263, 10);  // maximise (restore hidden in the same slot)
    EXPECT_EQ(frame->calls, (std::vector<std::string>{"close", "minimize", "maximize"}));
    EXPECT_EQ(Call(bar, "modifyStyle", {Int(0x884)}), 0);
    PaintAll();
    frame->calls.clear();
    click(240, 10);
    EXPECT_TRUE(frame->calls.empty());
}

TEST_F(TitlebarForm, FlagsAndOpenStatusShowAndEnableTheButtons)
{
    BarFrame* frame = MakeFrame(Cy_Rect(0, 0, 400, 300), 1, 0);
    Cy_TitlebarForm* bar = TitleOf(frame);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Call(bar, "modifyStyle", {Int(0x884)}), 0);
    EXPECT_EQ(Shown(bar), "---c");
    EXPECT_EQ(Call(bar, "modifyStyle", {Int(0x444)}), 0);
    EXPECT_EQ(Shown(bar), "m-xc");
    // Other than one argument changes nothing.
    EXPECT_EQ(Call(bar, "modifyStyle", {}), -1);
    EXPECT_EQ(Call(bar, "modifyStyle", {Int(0x884), Int(0)}), -1);
    EXPECT_EQ(Call(bar, "setAbsoluteStyle", {}), -1);
    EXPECT_EQ(Shown(bar), "m-xc");
    EXPECT_EQ(bar->GetButtonStyle(), 0x444u);

    // The absolute bits win whatever the button style asks.
    EXPECT_EQ(Call(bar, "setAbsoluteStyle", {Int(0x80)}), 0);
    EXPECT_EQ(Shown(bar), "--xc");
    EXPECT_EQ(Call(bar, "modifyStyle", {Int(0x444)}), 0);
    EXPECT_EQ(Shown(bar), "--xc");
    EXPECT_EQ(Call(bar, "setAbsoluteStyle", {Int(0x20A)}), 0);
    EXPECT_EQ(Call(bar, "modifyStyle", {Int(0x115)}), 0);
    EXPECT_EQ(Shown(bar), "m-x-");
    EXPECT_EQ(Enabled(bar), "m---");
    // The close button is the button style's alone: clearing the absolute
    // bits leaves it until a style shows and enables it again.
    EXPECT_EQ(Call(bar, "setAbsoluteStyle", {Int(0)}), 0);
    EXPECT_EQ(Shown(bar), "m-x-");
    EXPECT_EQ(Call(bar, "modifyStyle", {Int(0x545)}), 0);
    EXPECT_EQ(Shown(bar), "m-xc");
    EXPECT_EQ(Enabled(bar), "mrxc");

    // The open status the frame writes: maximised shows restore in place
    // of maximise, minimised shows restore instead of minimise.
    struct Case {
        int32_t status;
        const char* shown;
    } cases[] = {{92, "mr-c"}, {91, "-rxc"}, {93, "m-xc"}, {92, "mr-c"},
                 // Only 91 to 93 re-apply the buttons.
                 {90, "mr-c"}};
    for (const Case& c : cases) {
        EXPECT_EQ(bar->SetProperty(Cy_XString("openstatus"), Int(c.status)), 0);
        Cy_Variant value;
        EXPECT_EQ(bar->GetProperty(Cy_XString("openstatus"), value), 0);
        EXPECT_EQ(value.ToInt32(), c.status);
        EXPECT_EQ(Shown(bar), c.shown) << c.status;
    }

    // Not resizable: restore and maximise are greyed.
    EXPECT_EQ(bar->SetProperty(Cy_XString("resizable"), Cy_Variant(int32_t(0))), 0);
    EXPECT_EQ(Enabled(bar), "m--c");
    EXPECT_EQ(bar->SetProperty(Cy_XString("resizable"), Cy_Variant(int32_t(1))), 0);
    EXPECT_EQ(Enabled(bar), "mrxc");
}

TEST_F(TitlebarForm, ResizableWhileInitialisingOnlyKeepsTheValue)
{
    BarFrame* frame = MakeFrame(Cy_Rect(0, 0, 200, 100), 0, 0);
    Cy_ObjectPtr made(m_global->GetClassObjectManager().Find("TitleBar")->CreateInstanceObject());
    auto* bar = dynamic_cast<Cy_TitlebarForm*>(made.Get());
    ASSERT_NE(bar, nullptr);
    std::vector<Cy_Variant> args = {Cy_Variant(), Int(0), Int(0), Int(200), Int(20)};
    args[0].SetObject(frame, 0);
    ASSERT_EQ(bar->RunOnCreate(frame, nullptr, args.data(), 5), 0);
    ASSERT_NE(bar->CreateComponentCanvas(bar, frame->GetComponentCanvas(), frame), nullptr);
    ASSERT_EQ(bar->IsInit(), 1);
    EXPECT_EQ(bar->SetProperty(Cy_XString("resizable"), Cy_Variant(int32_t(0))), 0);
    Cy_Variant value;
    EXPECT_EQ(bar->GetProperty(Cy_XString("resizable"), value), 0);
    EXPECT_EQ(value.ToInt32(), 0);
    EXPECT_EQ(Enabled(bar), "mrxc");
    bar->Destroy();
}

TEST_F(TitlebarForm, ButtonSlotsFollowTheOrientationAndTheOpenStatus)
{
    BarFrame* frame = MakeFrame(Cy_Rect(0, 0, 400, 300), 1, 0);
    Cy_TitlebarForm* bar = TitleOf(frame);
    ASSERT_NE(bar, nullptr);
    Cy_Rect client;
    (void)bar->GetClientRect(client, CY_COORD_CLIENT);
    ASSERT_EQ(client, Cy_Rect(0, 0, 400, 20));
    EXPECT_EQ(bar->OnRecalcLayout(), 0);
    EXPECT_EQ(bar->GetCloseButton()->GetRect(), Cy_Rect(375, 0, 397, 20));
    EXPECT_EQ(bar->GetMaxButton()->GetRect(), Cy_Rect(352, 0, 374, 20));
    EXPECT_EQ(bar->GetRestoreButton()->GetRect(), Cy_Rect(352, 0, 374, 20));
    EXPECT_EQ(bar->GetMinButton()->GetRect(), Cy_Rect(329, 0, 351, 20));

    // Minimised, restore takes minimise's slot.
    EXPECT_EQ(bar->SetProperty(Cy_XString("openstatus"), Int(91)), 0);
    EXPECT_EQ(bar->OnRecalcLayout(), 0);
    EXPECT_EQ(bar->GetRestoreButton()->GetRect(), Cy_Rect(329, 0, 351, 20));

    // Packed: only the shown buttons take slots, from the right.
    EXPECT_EQ(bar->SetProperty(Cy_XString("openstatus"), Int(90)), 0);
    EXPECT_EQ(Call(bar, "modifyStyle", {Int(0x844)}), 0);
    EXPECT_EQ(Call(bar, "arrangeButtons", {}), 0);
    EXPECT_EQ(bar->GetCloseButton()->GetRect(), Cy_Rect(375, 0, 397, 20));
    EXPECT_EQ(bar->GetMinButton()->GetRect(), Cy_Rect(352, 0, 374, 20));

    // "TOP" turns the bar; the same text again does nothing.
    EXPECT_EQ(bar->SetProperty(Cy_XString("titlealign"), Cy_Variant(Cy_XString("TOP"))), 0);
    EXPECT_EQ(bar->GetOrientation(), 101);
    EXPECT_EQ(bar->GetCloseButton()->GetRect(), Cy_Rect(189, -3, 211, 17));
    EXPECT_EQ(bar->GetMinButton()->GetRect(), Cy_Rect(189, -45, 211, -25));
    (void)bar->GetCloseButton()->MovePosition(Cy_Rect(0, 0, 22, 20));
    EXPECT_EQ(bar->SetProperty(Cy_XString("titlealign"), Cy_Variant(Cy_XString("TOP"))), 0);
    EXPECT_EQ(bar->GetCloseButton()->GetRect(), Cy_Rect(0, 0, 22, 20));
    EXPECT_EQ(bar->SetProperty(Cy_XString("titlealign"), Cy_Variant(Cy_XString("left"))), 0);
    EXPECT_EQ(bar->GetOrientation(), 100);
    EXPECT_EQ(bar->GetCloseButton()->GetRect(), Cy_Rect(375, 0, 397, 20));
}

TEST_F(TitlebarForm, StatesTheFrameDrives)
{
    BarFrame* frame = MakeFrame(Cy_Rect(0, 0, 400, 300), 1, 0);
    Cy_TitlebarForm* bar = TitleOf(frame);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->OnDeActivate(nullptr, nullptr), 0);
    EXPECT_EQ(bar->GetActivateStatus(), 81);
    EXPECT_EQ(bar->OnActivate(nullptr, nullptr), 0);
    EXPECT_EQ(bar->GetActivateStatus(), 80);
    EXPECT_EQ(bar->SetProperty(Cy_XString("nested"), Cy_Variant(int32_t(1))), 0);
    EXPECT_EQ(bar->GetNestedStatus(), 60);
    EXPECT_EQ(bar->SetProperty(Cy_XString("nested"), Cy_Variant(int32_t(0))), 0);
    EXPECT_EQ(bar->GetNestedStatus(), 61);
    // The four handler-shaped slots and the style hook set the open status.
    EXPECT_EQ(bar->onminimize(nullptr, nullptr), 0);
    EXPECT_EQ(bar->GetOpenStatus(), 91);
    EXPECT_EQ(bar->onclose(nullptr, nullptr), 0);
    EXPECT_EQ(bar->GetOpenStatus(), 94);
    bar->ModifyStyle(0, 0, 0);
    EXPECT_EQ(bar->GetOpenStatus(), 92);
    EXPECT_EQ(Shown(bar), "mr-c");
    // Without a window of its own the bar answers no hit test.
    Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo());
    EXPECT_EQ(bar->OnNcHittest(nullptr, info.Get()), 0);
}

TEST_F(TitlebarForm, TheTitleBecomesTheFramesWindowText)
{
    BarFrame* frame = MakeFrame(Cy_Rect(0, 0, 300, 200), 1, 0, MakeWindow(300, 200, 0xFFFFFFFF));
    Cy_TitlebarForm* bar = TitleOf(frame);
    ASSERT_NE(bar, nullptr);
    frame->SetWindow(Window());
    frame->title = "Orders";
    PaintAll();
    EXPECT_EQ(WindowText(), "Orders");
    EXPECT_EQ(std::string(bar->GetAccessibleText(0).GetString()), "Orders");
    // No title: the icon alone, and the window's text is emptied.
    frame->title.clear();
    PaintAll();
    EXPECT_EQ(WindowText(), "");
    frame->SetWindow(nullptr);
}

TEST(SyscommandEventInfo, CommandStartsAtNinetyAndIsReadOnly)
{
    Cy_ObjectPtrT<Cy_SyscommandEventInfo> info(new Cy_SyscommandEventInfo());
    EXPECT_EQ(info->IsInstanceOf(Cy_WinMsgEventInfo::_TypeCode()), 1);
    EXPECT_EQ(info->GetMessageArgument(), nullptr);
    Cy_Variant value;
    EXPECT_EQ(info->GetProperty(Cy_XString("command"), value), 0);
    EXPECT_EQ(value.ToInt32(), 90);
    info->command = 61728;
    EXPECT_EQ(info->GetProperty(Cy_XString("command"), value), 0);
    EXPECT_EQ(value.ToInt32(), 61728);
    EXPECT_NE(info->SetProperty(Cy_XString("command"), Cy_Variant(int32_t(1))), 0);
    EXPECT_EQ(info->command, 61728);
    const _MAP_OBJPROP_INFO* row = CyObjMapFindProp(Cy_SyscommandEventInfo::GetPropertyMapList(), "command");
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->info.defaultText, "0");
    EXPECT_EQ(row->info.category, 8);
}

}  // namespace
