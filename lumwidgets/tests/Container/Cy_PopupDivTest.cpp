// Tests of the popup div: where a track call opens it, opening modally and
// asynchronously, closing with a value, and the errors of its methods.
#include "lumwidgets/Container/Cy_PopupDiv.h"

#include "tests/Form/FormScene.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumcore/PlatformLib/Component/Cy_PopupComponent.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lum_form_test;

namespace {

class PopupDivTest : public FormScene {
protected:
    void SetUp() override
    {
        FormScene::SetUp();
        Build(300, 200,
              "<PopupDiv id=\"pop\" left=\"0\" top=\"0\" width=\"200\" height=\"100\">"
              "<Layout><Button id=\"inside\" left=\"5\" top=\"5\" width=\"40\" height=\"20\"/></Layout></PopupDiv>"
              "<Button id=\"outside\" left=\"220\" top=\"150\" width=\"40\" height=\"20\"/>");
        popup = Get<Cy_PopupDiv>("pop");
        ASSERT_NE(popup, nullptr);
        Cy_SystemUtil::GetScreenRect(Cy_SystemUtil::GetMonitorIndex(0, 0), screen);
    }
    int32_t Call(const char* method, std::vector<Cy_Variant> args, Cy_Variant& result)
    {
        return popup->CallMethod(Cy_XString(method), args.data(), int(args.size()), result);
    }
    static std::vector<Cy_Variant> Ints(std::initializer_list<int32_t> values)
    {
        std::vector<Cy_Variant> out;
        for (int32_t v : values)
            out.emplace_back(v);
        return out;
    }

    Cy_PopupDiv* popup = nullptr;
    Cy_Rect screen;
};

TEST_F(PopupDivTest, WhereATrackCallOpensIt)
{
    ASSERT_GT(screen.Width(), 300);
    struct Row {
        std::vector<Cy_Variant> args;
        Cy_Rect expected;
    };
    const int r = screen.right, b = screen.bottom, wide = int(screen.Width()) + 100;
    const Row rows[] = {
        {Ints({10, 10}), Cy_Rect(10, 10, 210, 110)},
        {Ints({10, 10, 50, 40}), Cy_Rect(10, 10, 60, 50)},
        // Beyond the right edge: moved left by the overhang.
        {Ints({r - 20, 10, 50, 40}), Cy_Rect(r - 50, 10, r, 50)},
        {Ints({10, b - 10, 50, 40}), Cy_Rect(10, b - 40, 60, b)},
        // Wider than the screen: it ends at the right edge.
        {Ints({10, 10, wide, 40}), Cy_Rect(r - wide, 10, r, 50)},
    };
    for (const Row& row : rows)
        EXPECT_EQ(popup->PopupRect(row.args.data(), int(row.args.size())), row.expected)
            << row.args[0].ToInt32() << "," << row.args[1].ToInt32();
}

TEST_F(PopupDivTest, AsyncOpeningAndClosingWithAValue)
{
    Listen(popup, {"oncloseup", "onpopup"});
    Cy_Variant result;
    EXPECT_EQ(Call("isPopup", {}, result), 0);
    EXPECT_FALSE(result.ToBoolean());
    ASSERT_EQ(Call("trackPopupAsync", Ints({10, 10, 50, 40}), result), 0);
    EXPECT_TRUE(result.ToBoolean());
    EXPECT_EQ(popup->IsPopup(), 1);
    EXPECT_EQ(Events(), std::vector<std::string>{"onpopup"});
    // The division's canvas fills the popup window.
    EXPECT_EQ(popup->GetRect(), Cy_Rect(0, 0, 50, 40));

    // Shown already.
    Cy_Variant refused;
    EXPECT_EQ(Call("trackPopup", Ints({10, 10}), refused), int32_t(0x8700004Du));
    EXPECT_EQ(Call("trackPopupAsync", Ints({10, 10}), refused), int32_t(0x8700004Du));

    EXPECT_EQ(Call("closePopup", {Cy_Variant(int32_t(7))}, result), 0);
    EXPECT_TRUE(result.ToBoolean());
    EXPECT_EQ(popup->IsPopup(), 0);
    EXPECT_EQ(Events(), (std::vector<std::string>{"onpopup", "oncloseup"}));
    Cy_Variant value;
    ASSERT_EQ(popup->GetProperty(Cy_XString("returnvalue"), value), 0);
    EXPECT_EQ(value.Deref().ToInt32(), 7);
    // Not shown: false, and no second close-up.
    EXPECT_EQ(Call("closePopup", {}, result), 0);
    EXPECT_FALSE(result.ToBoolean());
    EXPECT_EQ(log.size(), 2u);
    // A new opening starts with no value.
    ASSERT_EQ(Call("trackPopupAsync", Ints({10, 10}), result), 0);
    EXPECT_EQ(Call("closePopup", {}, result), 0);
    ASSERT_EQ(popup->GetProperty(Cy_XString("returnvalue"), value), 0);
    EXPECT_TRUE(value.Deref().IsNull());
}

// The popup stays while the focus moves among its own components and
// closes once the focus leaves it.
TEST_F(PopupDivTest, TheFocusLeavingClosesIt)
{
    Cy_Variant result;
    ASSERT_EQ(Call("trackPopupAsync", Ints({10, 10, 50, 40}), result), 0);
    ASSERT_EQ(popup->IsPopup(), 1);
    Cy_Component* inside = Get<Cy_Component>("inside", popup);
    Cy_Component* outside = Get<Cy_Component>("outside");
    ASSERT_TRUE(inside && outside);
    (void)inside->SetFocus();
    Pump();
    EXPECT_EQ(popup->IsPopup(), 1);
    (void)outside->SetFocus();
    Pump();
    EXPECT_EQ(popup->IsPopup(), 0);
}

TEST_F(PopupDivTest, AModalTrackAnswersTheClosingValue)
{
    // Once the modal loop waits, the popup is closed with 5 from inside it.
    plat::headless::ScriptWhenBlocked([this] {
        Cy_Variant value(int32_t(5));
        Cy_Variant ignored;
        (void)popup->CallMethod(Cy_XString("closePopup"), &value, 1, ignored);
        // As after any message a handler ran on: the loop looks again.
        (void)PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
    });
    Cy_Variant result;
    // A fifth argument of the modal form is no callback: nothing calls it.
    ASSERT_EQ(Call("trackPopup", {Cy_Variant(int32_t(10)), Cy_Variant(int32_t(10)), Cy_Variant(int32_t(50)),
                                  Cy_Variant(int32_t(40)), Cy_Variant(Cy_XString("nothing"))},
                   result),
              0);
    EXPECT_EQ(result.ToInt32(), 5);
    EXPECT_EQ(popup->IsPopup(), 0);
}

TEST_F(PopupDivTest, MethodErrors)
{
    Cy_Variant result;
    EXPECT_EQ(Call("trackPopup", Ints({10}), result), int32_t(0x8500012bu));
    EXPECT_EQ(Call("trackPopupByComponent", Ints({10, 10}), result), int32_t(0x8500012bu));
    EXPECT_EQ(Call("trackPopupByComponent", Ints({1, 10, 10}), result), int32_t(0x85000001u));
    EXPECT_EQ(Call("resize", Ints({-1, 10}), result), 0x05000002);
    EXPECT_EQ(Call("resize", Ints({10}), result), int32_t(0x8500012bu));
    EXPECT_EQ(Call("resize", Ints({120, 60}), result), 0);
    ASSERT_EQ(Call("trackPopupAsync", Ints({10, 10}), result), 0);
    EXPECT_EQ(popup->GetRect(), Cy_Rect(0, 0, 120, 60));
    EXPECT_EQ(Call("closePopup", {}, result), 0);
}

}  // namespace
