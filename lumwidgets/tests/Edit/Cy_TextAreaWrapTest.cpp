// Word wrap and the bars of a text area in a monospaced font, measured in
// pixels: where each rule breaks a line, relayout when the rule changes,
// which bars each scroll type shows for short, tall and wide texts, the
// scroll state they carry, and scrolling by the bar.
#include "lumwidgets/Edit/Cy_TextArea.h"

#include "tests/Edit/TextAreaScene.h"

#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lum_textarea_test;

namespace {

class TextAreaWrap : public TextAreaScene {
protected:
    void SetUp() override
    {
        TextAreaScene::SetUp();
        if (IsSkipped())
            return;
        BuildArea(R"(scrollbars="none")");
        w = CharWidth();
        ASSERT_GT(w, 2);
    }

    // The text rectangle ten and a half characters wide: the border (1)
    // and the padding (2) on either side around it.
    void TenColumns()
    {
        Set("width", Cy_Variant(int32_t(10 * w + w / 2 + 6)));
        ASSERT_EQ(context->GetTextRectWidth(), 10 * w + w / 2);
    }

    int w = 0;
};

}  // namespace

TEST_F(TextAreaWrap, EachRuleBreaksWhereItSays)
{
    TenColumns();
    struct Case {
        const char* wrap;
        const char* text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"none", "aaaa bbbbbbbb cc", {"aaaa bbbbbbbb cc"}},
        {"none", "ab\r\ncd", {"ab", "cd"}},
        // Before the first character past the edge, in a word or at a space.
        {"char", "aaaa bbbbbbb", {"aaaa bbbbb", "bb"}},
        {"char", "aaaaaaaaaa bb", {"aaaaaaaaaa", " bb"}},
        // The crossing word moves down; a longer one is cut; spaces hang.
        {"english", "aaaa bbbbbbb", {"aaaa ", "bbbbbbb"}},
        {"english", "aaaaaaaaaaaaa", {"aaaaaaaaaa", "aaa"}},
        {"english", "aaaaaaaaa    b", {"aaaaaaaaa    ", "b"}},
        {"english", "ab\r\ncdefghijklmn", {"ab", "cdefghijkl", "mn"}},
    };
    for (const Case& c : cases) {
        Set("wordwrap", c.wrap);
        Set("value", c.text);
        EXPECT_EQ(Lines(), c.lines) << c.wrap << " " << c.text;
    }
}

TEST_F(TextAreaWrap, AChangedRuleLaysTheTextOutAgain)
{
    TenColumns();
    Set("value", "aaaa bbbbbbb");
    EXPECT_EQ(Lines().size(), 1u);
    Set("wordwrap", "char");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"aaaa bbbbb", "bb"}));
    Set("wordwrap", "english");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"aaaa ", "bbbbbbb"}));
    // An unknown rule is "none".
    Set("wordwrap", "sideways");
    EXPECT_EQ(Read(*area, "wordwrap"), "none");
    EXPECT_EQ(Lines().size(), 1u);
}

namespace {

class TextAreaBars : public TextAreaScene {
protected:
    void SetUp() override
    {
        TextAreaScene::SetUp();
        if (IsSkipped())
            return;
        // Room for ten characters and a half, and for four lines.
        BuildArea();
        w = CharWidth();
        pitch = context->GetLinePitch();
        ASSERT_GT(pitch, 2);
        Set("width", Cy_Variant(int32_t(10 * w + w / 2 + 6)));
        Set("height", Cy_Variant(int32_t(4 * pitch + pitch / 2 + 6)));
        hbar = area->GetHScrollBar();
        vbar = area->GetVScrollBar();
        ASSERT_NE(hbar, nullptr);
        ASSERT_NE(vbar, nullptr);
    }

    std::string Bars()
    {
        return std::string(hbar->IsVisible() ? "h" : "-") + (vbar->IsVisible() ? "v" : "-") +
               (area->GetResizeButton()->IsVisible() ? "c" : "-");
    }

    int w = 0, pitch = 0;
    Cy_ScrollBar* hbar = nullptr;
    Cy_ScrollBar* vbar = nullptr;
};

}  // namespace

TEST_F(TextAreaBars, TheScrollTypeAndTheTextDecideTheBars)
{
    const int vw = vbar->GetRect().Width();
    ASSERT_GT(vw, w);
    // Seven lines; one of them as wide as the text rectangle less a bar,
    // and a character more.
    const int wide = (10 * w + w / 2 - vw) / w + 1;
    const std::string fitsWithoutBar = "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n" + std::string(size_t(wide), 'x');
    struct Case {
        const char* scrollbars;
        const char* wrap;
        std::string text;
        const char* bars;
    };
    const Case cases[] = {
        {"autoboth", "none", "short", "---"},
        {"autoboth", "none", "a very long line of text", "h--"},
        {"autoboth", "english", "a very long line of text", "---"},
        {"autoboth", "none", "1\r\n2\r\n3\r\n4\r\n5\r\n6", "-v-"},
        {"autoboth", "none", fitsWithoutBar, "hvc"},
        {"autovert", "none", "a very long line of text", "---"},
        {"fixedboth", "none", "short", "hvc"},
        {"none", "none", "1\r\n2\r\n3\r\n4\r\n5\r\n6 a very long line", "---"},
    };
    for (const Case& c : cases) {
        Set("wordwrap", c.wrap);
        Set("scrollbars", c.scrollbars);
        Set("value", Cy_Variant(Cy_XString(c.text.c_str())));
        EXPECT_EQ(Bars(), c.bars) << c.scrollbars << " " << c.wrap << " " << c.text;
    }
    // Fixed bars with nothing to scroll are shown disabled.
    Set("scrollbars", "fixedboth");
    Set("value", "short");
    EXPECT_EQ(hbar->IsEnabled(), 0);
    EXPECT_EQ(vbar->IsEnabled(), 0);
    // An unknown scroll type shows every bar.
    Set("scrollbars", "sideways");
    EXPECT_EQ(Read(*area, "scrollbars"), "");
    EXPECT_EQ(Bars(), "hvc");
}

TEST_F(TextAreaBars, TheBarsCarryTheTextsExtentInPixelsAndScrollIt)
{
    Set("value", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8");
    ASSERT_TRUE(vbar->IsVisible());
    const Cy_ScrollEventInfo info = BarInfo(vbar);
    const int view = context->GetTextRectHeight();
    EXPECT_EQ(view, 4 * pitch + pitch / 2);
    EXPECT_EQ(info.max, 8 * pitch - view);
    EXPECT_EQ(info.lineDown, pitch);
    EXPECT_EQ(info.view, view);
    EXPECT_EQ(info.enabled, 1);

    // The bar moved: onvscroll, then the text follows.
    (void)On("onvscroll");
    Cy_ObjectPtrT<Cy_ScrollEventInfo> moved(new Cy_ScrollEventInfo(info));
    moved->pos = 2 * pitch;
    EXPECT_EQ(area->OnVScroll(vbar, moved.Get()), 0);
    EXPECT_EQ(notes, (std::vector<std::string>{"onvscroll"}));
    int x = 0, y = 0;
    context->GetScrollOffsets(x, y);
    EXPECT_EQ(y, 2 * pitch);

    // Ctrl+End takes the caret to the end: the text scrolls, and the bar
    // shows it.
    Focus(area);
    PressWith(VK_CONTROL, VK_END);
    context->GetScrollOffsets(x, y);
    EXPECT_EQ(y, info.max);
    EXPECT_EQ(BarInfo(vbar).pos, info.max);
    // The wheel scrolls back up through the bar's own road.
    notes.clear();
    const Cy_Rect box = area->GetRect();
    plat::headless::MouseMove(box.left + 10, box.top + 10);
    plat::headless::MouseWheel(box.left + 10, box.top + 10, 120);
    Pump();
    context->GetScrollOffsets(x, y);
    EXPECT_LT(y, info.max);
    EXPECT_EQ(BarInfo(vbar).pos, y);
    EXPECT_FALSE(notes.empty());
    // A text that no longer needs the bar stands at the top again.
    Set("value", "short");
    context->GetScrollOffsets(x, y);
    EXPECT_EQ(y, 0);
    EXPECT_FALSE(vbar->IsVisible());
}
