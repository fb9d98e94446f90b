// The tab frame under a main frame: its pages from the definition, which
// frames it takes, and the page list scripts change through removeChild,
// moveChild and getIndex, with the codes each answers.
#include "tests/Frame/TabFrameScene.h"

#include "lumwidgets/Frame/Cy_ChildFrame.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"

#include <gtest/gtest.h>

namespace {

using lum_tabframe_test::TabFrameScene;

// Builds tab frames from XML definitions and drives them by script calls and by direct calls, then
// checks what the frame, its strip and its pages say about one another. Three things have to stay
// in step after a change: the order of the page names, the strip's index and the form that
// GetMainForm answers. Later tests cover a frame that has no strip yet, the button styles the
// strip takes from its frame, and which page hears of activation.
class TabFrameTest : public TabFrameScene {};

TEST_F(TabFrameTest, PagesComeFromTheFrameListOnly)
{
    // Names joins the page names in order without a separator, so "abc" stands for three pages.
    // Element names match in either letter case, the ChildFrame among the pages is passed over,
    // and a page without an id gets the made-up name "tabframepage1".
    const struct {
        const char* what;
        std::string definition;
        const char* names;
        // The last page read ends up current, so three pages give 2. A value of -1 marks a
        // definition that yields no page.
        int current;
    } cases[] = {
        {"three pages, one in lower case, one other element",
         "<TabFrame><Frames><TabFramePage id=\"a\"/><tabframepage id=\"b\"/><ChildFrame id=\"x\"/>"
         "<TabFramePage id=\"c\"/></Frames></TabFrame>",
         "abc", 2},
        {"a page directly under the frame", "<TabFrame><TabFramePage id=\"a\"/></TabFrame>", "", -1},
        {"a page after the frame list", "<TabFrame><Frames/><TabFramePage id=\"a\"/></TabFrame>", "", -1},
        {"no frame list", "<TabFrame/>", "", -1},
        {"a page without a name", "<TabFrame><Frames><TabFramePage text=\"X\"/></Frames></TabFrame>", "tabframepage1",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Cy_TabFrame* frame = MakeTabFrame(c.definition);
        // A failed ASSERT leaves the whole test, so later cases do not run; a failed EXPECT goes
        // on to the next check.
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(frame->GetTab(), nullptr);
        EXPECT_EQ(Names(frame), c.names);
        // Without pages only the missing main form is checked; the strip's index is not looked at.
        if (c.current >= 0) {
            EXPECT_EQ(frame->GetTab()->GetTabIndex(), c.current);
            EXPECT_EQ(frame->GetMainForm(), frame->GetPage(c.current));
        } else {
            EXPECT_EQ(frame->GetMainForm(), nullptr);
        }
    }
}

TEST_F(TabFrameTest, EveryPageKnowsTheStripAndTheStripFillsTheFrame)
{
    Cy_TabFrame* frame = MakeTabFrame(Pages("ab"));
    ASSERT_NE(frame, nullptr);
    Cy_TabBase* tab = frame->GetTab();
    for (int i = 0; i < 2; ++i) {
        auto* page = dynamic_cast<Cy_TabFramePage*>(frame->GetPage(i));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->GetTab(), tab);
        EXPECT_EQ(page->GetOwnerFrameField(), frame);
        EXPECT_STREQ(tab->GetTabPageTitle(i).GetString(), i == 0 ? "A" : "B");
    }
    const Cy_Rect own = RectOf(frame);
    // The strip's rectangle is relative to the frame. The frame's own left and top are therefore
    // subtracted out, and only its width and height are compared.
    EXPECT_EQ(RectOf(tab), Cy_Rect(0, 0, own.right - own.left, own.bottom - own.top));
    // The strip answers as the tab frames' tab control.
    EXPECT_STREQ(tab->GetCSSObjTypeName().GetString(), "TabFrame");
    EXPECT_EQ(tab->IsInstanceOf("TabComponent"), 1);
    EXPECT_EQ(tab->IsInstanceOf("FormBase"), 1);
}

TEST_F(TabFrameTest, ATabFrameIsNoPageOfATabFrame)
{
    Cy_TabFrame* frame = MakeTabFrame(Pages("a"));
    ASSERT_NE(frame, nullptr);
    // The three candidates are only constructed, never created under an owner; IsAddableChild
    // answers for them in that state.
    Cy_ObjectPtrT<Cy_TabFrame> other(new Cy_TabFrame());
    Cy_ObjectPtrT<Cy_TabFramePage> page(new Cy_TabFramePage());
    Cy_ObjectPtrT<Cy_ChildFrame> child(new Cy_ChildFrame());
    EXPECT_EQ(frame->IsAddableChild(other.Get()), 0);
    EXPECT_EQ(frame->IsAddableChild(page.Get()), 1);
    // A child frame is accepted here although the same kind of element in a definition's frame
    // list makes no page. The two rules are separate.
    EXPECT_EQ(frame->IsAddableChild(child.Get()), 1);
    EXPECT_EQ(frame->IsAddableChild(m_global), 0);
}

TEST_F(TabFrameTest, MoveChildKeepsTheCurrentPage)
{
    const struct {
        // The target is the page's index once the move is done, not a gap between pages: 0 to 3 in
        // "abcd" gives "bcda", with a at index 3.
        int from, to, current;
        // The code is what the method call returns, while the result is the value the script
        // receives. An index outside 0 to 3 fails in both, and leaves the order and the current
        // page alone.
        int32_t code, result;
        const char* names;
        // The index follows the page, not the position. With c current at 2, moving a from 0 to 3
        // shifts c down to 1. With b itself current and moved from 1 to 3, the index becomes 3.
        int after;
    } cases[] = {
        {2, 2, 2, 0, 0, "abcd", 2},
        {0, 3, 2, 0, 0, "bcda", 1},
        {3, 0, 1, 0, 0, "dabc", 2},
        {1, 3, 1, 0, 0, "acdb", 3},
        {0, 1, 3, 0, 0, "bacd", 3},
        {-1, 0, 1, 0x05000002, -1, "abcd", 1},
        {0, 4, 1, 0x05000002, -1, "abcd", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + "->" + std::to_string(c.to));
        Cy_TabFrame* frame = MakeTabFrame(Pages("abcd"));
        ASSERT_NE(frame, nullptr);
        // A new frame starts on its last page, so each case sets its own starting page before the
        // move.
        ASSERT_EQ(frame->GetTab()->SetTabIndexValue(c.current), 0);
        Cy_Variant result;
        EXPECT_EQ(Call(frame, "moveChild", {Int(c.from), Int(c.to)}, result), c.code);
        EXPECT_EQ(result.ToInt32(), c.result);
        EXPECT_EQ(Names(frame), c.names);
        EXPECT_EQ(frame->GetTab()->GetTabIndex(), c.after);
    }
}

TEST_F(TabFrameTest, RemoveChildHandsThePageOverAndKeepsACurrentPage)
{
    const struct {
        const char* what;
        const char* pages;
        int current;
        const char* removed;
        const char* names;
        // Removing a page behind the current one leaves the index as it is. Removing one before it
        // lowers the index by one, so c in "abc" goes from 2 to 1. When the current last page
        // goes, the page before it takes over, and with no page left the index is -1.
        int after;
    } cases[] = {
        {"the only page", "a", 0, "a", "", -1},
        {"a page after the current one", "abc", 0, "c", "ab", 0},
        {"the current last page", "abc", 2, "c", "ab", 1},
        {"a page before the current one", "abc", 2, "a", "bc", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Cy_TabFrame* frame = MakeTabFrame(Pages(c.pages));
        ASSERT_NE(frame, nullptr);
        ASSERT_EQ(frame->GetTab()->SetTabIndexValue(c.current), 0);
        // The page is held here before the call, so it can still be examined once the frame has
        // let go of it. The name is turned into an index through the strip's child list.
        const Cy_ObjectPtrT<Cy_FrameBase> page(frame->GetPage(frame->GetTab()->GetChildList().IndexOf(c.removed)));
        ASSERT_NE(page.Get(), nullptr);
        Cy_Variant result;
        EXPECT_EQ(Call(frame, "removeChild", {Text(c.removed)}, result), 0);
        // The script gets the very page object that was removed, not a copy or its name.
        EXPECT_EQ(result.ToObject(), page.Get());
        EXPECT_EQ(Names(frame), c.names);
        EXPECT_EQ(frame->GetTab()->GetTabIndex(), c.after);
        // The main form has to move along with the index, and be null once the last page is gone.
        EXPECT_EQ(frame->GetMainForm(), c.after >= 0 ? frame->GetPage(c.after) : nullptr);
        // Handed over alive and detached.
        EXPECT_EQ(page->GetOwnerFrameField(), nullptr);
        EXPECT_EQ(page->IsVisible(), 0);
    }
}

// DeleteFrame takes a page out of the list (its owner deletes it later)
// and keeps a page current.
TEST_F(TabFrameTest, DeleteFrameTakesThePageOut)
{
    Cy_TabFrame* frame = MakeTabFrame(Pages("abc"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->DeleteFrame(nullptr), -1);
    // Page 2 is the current one in a new frame of three, so deleting it also tests the choice of a
    // new current page, index 1.
    const Cy_ObjectPtrT<Cy_FrameBase> last(frame->GetPage(2));
    EXPECT_EQ(frame->DeleteFrame(last.Get()), 0);
    EXPECT_EQ(Names(frame), "ab");
    EXPECT_EQ(frame->GetTab()->GetTabIndex(), 1);
    EXPECT_EQ(frame->GetMainForm(), frame->GetPage(1));
}

TEST_F(TabFrameTest, RemoveChildArguments)
{
    Cy_TabFrame* frame = MakeTabFrame(Pages("ab"));
    ASSERT_NE(frame, nullptr);
    // The error carries the frame's name and the method's name, in this order.
    const std::vector<std::string> named = {"tabs", "removeChild"};
    // A number is not converted to a name: 5 is refused with the error code.
    for (const Cy_Variant& bad : {Text(""), Int(5)}) {
        Cy_Variant result;
        EXPECT_EQ(Call(frame, "removeChild", {bad}, result), int32_t(0x81000006));
        EXPECT_EQ(ErrorArguments(result), named);
    }
    Cy_Variant result(int32_t(7));
    // A name that no page has is no error: the call succeeds and hands back a null object.
    EXPECT_EQ(Call(frame, "removeChild", {Text("zz")}, result), 0);
    EXPECT_EQ(result.ToObject(), nullptr);
    EXPECT_EQ(Names(frame), "ab");
    // Too few arguments leave the result as it was.
    const struct {
        // Each entry is one argument short: removeChild gets none, moveChild and getIndex get one
        // where they take two.
        const char* method;
        std::vector<Cy_Variant> args;
    } short_calls[] = {{"removeChild", {}}, {"moveChild", {Int(0)}}, {"getIndex", {Int(0)}}};
    for (const auto& c : short_calls) {
        // The 7 is a marker: a method that wrote its usual 0, -1 or null before counting its
        // arguments would overwrite it.
        Cy_Variant untouched(int32_t(7));
        EXPECT_EQ(Call(frame, c.method, c.args, untouched), int32_t(0x8500012B)) << c.method;
        EXPECT_EQ(untouched.ToInt32(), 7) << c.method;
    }
}

TEST_F(TabFrameTest, GetIndexNamesTheButtonUnderAPoint)
{
    Cy_TabFrame* frame = MakeTabFrame(Pages("abc"));
    ASSERT_NE(frame, nullptr);
    Cy_TabBase* tab = frame->GetTab();
    (void)tab->RearrangeButton(1);
    // Index 1 is read next, so the size is asserted first; a shorter list would be read out of
    // range.
    ASSERT_GE(tab->buttonRects.size(), 3u);
    const Cy_Rect second = tab->buttonRects[1];
    Cy_Variant result;
    // The middle of the second button is used, which keeps the point clear of its edges and
    // neighbours.
    EXPECT_EQ(Call(frame, "getIndex", {Int((second.left + second.right) / 2), Int((second.top + second.bottom) / 2)},
                   result),
              0);
    EXPECT_EQ(result.ToInt32(), 1);
    // A point on no button is an ordinary answer: the call returns 0 and the index is -1.
    EXPECT_EQ(Call(frame, "getIndex", {Int(350), Int(200)}, result), 0);
    EXPECT_EQ(result.ToInt32(), -1);
}

// The title joins the frame's own and the current page's.
TEST_F(TabFrameTest, TitleText)
{
    // With both parts the frame's own title comes first, then " - ", then the page's. The page is
    // B because the last of the two pages is current; a zero withPage leaves it out.
    const struct {
        const char* own;
        int withPage;
        const char* title;
    } cases[] = {
        {"App", 1, "App - B"},
        {"", 1, "B"},
        {"App", 0, "App"},
    };
    Cy_TabFrame* frame = MakeTabFrame(Pages("ab"));
    ASSERT_NE(frame, nullptr);
    for (const auto& c : cases) {
        ASSERT_EQ(frame->SetProperty(Cy_XString("titletext"), Text(c.own)), 0);
        Cy_XString title;
        EXPECT_EQ(frame->GetTitleText(title, c.withPage), 0);
        EXPECT_STREQ(title.GetString(), c.title) << c.own << " " << c.withPage;
    }
}

// Before the strip exists the frame keeps the tab properties itself;
// "tabjustify" reads as an integer there, the other flags as booleans.
TEST_F(TabFrameTest, TabPropertiesWithoutAStrip)
{
    // The frame is constructed but never created, which is why it has no strip.
    Cy_ObjectPtrT<Cy_TabFrame> frame(new Cy_TabFrame());
    Cy_Variant out;
    ASSERT_EQ(frame->set_tabjustify(Cy_Variant(true)), 0);
    ASSERT_EQ(frame->get_tabjustify(out), 0);
    EXPECT_EQ(out.GetTag(), CY_VT_INT32);
    EXPECT_EQ(out.ToInt32(), 1);
    ASSERT_EQ(frame->set_multiline(Cy_Variant(true)), 0);
    ASSERT_EQ(frame->get_multiline(out), 0);
    EXPECT_EQ(out.GetTag(), CY_VT_BOOLEAN);
    // An unknown position is not refused: the setter returns 0 and the property reads "top".
    ASSERT_EQ(frame->set_tabposition(Text("sideways")), 0);
    ASSERT_EQ(frame->get_tabposition(out), 0);
    EXPECT_STREQ(out.ToString().GetString(), "top");
    // While initialising the index is only stored; afterwards there is no
    // strip to take it.
    EXPECT_EQ(frame->set_tabindex(Int(3)), 0);
    ASSERT_EQ(frame->get_tabindex(out), 0);
    EXPECT_EQ(out.ToInt32(), 3);
    // This only marks the frame as created, without running its creation, so there is still no
    // strip and the same setter now returns -1.
    frame->statusFlags = CY_COMPONENT_CREATED;
    EXPECT_EQ(frame->set_tabindex(Int(1)), -1);
    EXPECT_EQ(frame->AddFrame("p", nullptr, -1), -1);
    // No variable is set on a tab frame.
    EXPECT_EQ(frame->SetVariable(Cy_XString("v"), Int(1)), -2);
}

// A button style goes to the strip as it is, NULL included.
TEST_F(TabFrameTest, ButtonStylesPassToTheStrip)
{
    Cy_TabFrame* frame = MakeTabFrame(Pages("ab"));
    ASSERT_NE(frame, nullptr);
    Cy_TabBase* tab = frame->GetTab();
    ASSERT_EQ(frame->SetProperty(Cy_XString("buttonborder"), Text("2 solid #ff0000")), 0);
    EXPECT_TRUE(tab->buttonborder.IsNotNull());
    Cy_Variant null;
    null.SetNULL();
    ASSERT_EQ(frame->SetProperty(Cy_XString("buttonborder"), null), 0);
    Cy_XString left;
    // After NULL the strip's holder may have no object at all. The text then stays empty and the
    // search below still passes, so either outcome is accepted as long as the red is gone.
    if (Cy_Object* held = tab->buttonborder.GetObject())
        (void)held->ConvToString(left);
    EXPECT_EQ(std::string(left.GetString()).find("ff0000"), std::string::npos) << left.GetString();
    // The frame's own value is gone too; a read makes an empty one.
    Cy_Variant out;
    ASSERT_EQ(frame->GetProperty(Cy_XString("buttonborder"), out), 0);
    auto* made = dynamic_cast<Cy_Border*>(out.Deref().ToObject());
    ASSERT_NE(made, nullptr);
    Cy_XString madeText;
    (void)made->ConvToString(madeText);
    EXPECT_EQ(std::string(madeText.GetString()).find("ff0000"), std::string::npos);
}

// The strip reads its background, gradation and button styles from the
// frame when it draws: a value changed in place on the frame, or one set
// after the strip was made, is what the strip sees.
TEST_F(TabFrameTest, TheStripReadsItsStylesFromTheFrame)
{
    Cy_TabFrame* frame = MakeTabFrame(Pages("ab"));
    ASSERT_NE(frame, nullptr);
    Cy_TabBase* tab = frame->GetTab();
    // Reads a style the way the strip does, through its own holder and the property's name, and
    // returns it as text. A missing value gives an empty text, in which no colour is found.
    auto seen = [&](Cy_StyleProperty& holder, const char* name) {
        Cy_Variant value;
        (void)tab->GetStyleValue(holder, Cy_XString(name), value, nullptr);
        Cy_XString text;
        if (Cy_Object* object = value.Deref().ToObject())
            (void)object->ConvToString(text);
        return std::string(text.GetString());
    };
    ASSERT_EQ(frame->SetProperty(Cy_XString("background"), Text("#123456")), 0);
    EXPECT_NE(seen(tab->background, "background").find("123456"), std::string::npos);
    ASSERT_EQ(frame->SetProperty(Cy_XString("buttonbackground"), Text("#dfe6ee")), 0);
    EXPECT_NE(seen(tab->buttonbackground, "buttonbackground").find("dfe6ee"), std::string::npos);
    // The frame's value object changed in place: no setter runs.
    Cy_Variant held;
    ASSERT_EQ(frame->GetProperty(Cy_XString("buttonbackground"), held), 0);
    // The variant refers to the frame's own value object, so loading a new colour into it changes
    // the frame without a call to SetProperty.
    auto* back = dynamic_cast<Cy_BackGround*>(held.Deref().ToObject());
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->Load(Cy_XString("#ff8800"), Cy_XString(" ")), 0);
    EXPECT_NE(seen(tab->buttonbackground, "buttonbackground").find("ff8800"), std::string::npos);
    // The test gives up its pointer and its variant before the frame's value is replaced, so
    // nothing here still refers to the old object.
    back = nullptr;
    held.Clear();
    // NULL on the frame leaves the strip without the value.
    Cy_Variant null;
    null.SetNULL();
    ASSERT_EQ(frame->SetProperty(Cy_XString("buttonbackground"), null), 0);
    EXPECT_EQ(seen(tab->buttonbackground, "buttonbackground").find("ff8800"), std::string::npos);
}

class TabFrameActivation : public TabFrameScene {};

// The frame's activation reaches the current page only.
TEST_F(TabFrameActivation, TheCurrentPageIsTold)
{
    Cy_TabFrame* frame = MakeTabFrame(Pages("ab"));
    ASSERT_NE(frame, nullptr);
    // Page 1 would be current in a new frame of two, so page 0 is selected to show that activation
    // follows the selection and not the last page.
    ASSERT_EQ(frame->GetTab()->SelectTab(0), 0);
    (void)frame->OnActivate(nullptr, nullptr);
    EXPECT_EQ(frame->GetPage(0)->GetActivateStatus(), CY_ACTIVATE_ACTIVE);
    // Were activation passed on to all pages, this one would be active too.
    EXPECT_EQ(frame->GetPage(1)->GetActivateStatus(), CY_ACTIVATE_INACTIVE);
    (void)frame->OnDeActivate(nullptr, nullptr);
    EXPECT_EQ(frame->GetPage(0)->GetActivateStatus(), CY_ACTIVATE_INACTIVE);
}

}  // namespace
