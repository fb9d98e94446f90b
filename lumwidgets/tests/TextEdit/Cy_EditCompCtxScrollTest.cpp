// The edit component context's scroll ranges and what PaintText decides
// before it draws: the horizontal and vertical ranges of a text area with
// and without word wrap, a short text disabling both axes at position 0,
// the caret after a TAB, and the display-null text standing for a null or
// undefined value but not for the empty text. Pixels are the Paint suite's.
#include "tests/doubles/Cy_TestEditComp.h"

#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"
#include "lumwidgets/TextEdit/Cy_EditKeywords.h"

#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"

#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Range {
    int enabled, min, max, pos, lineDown, lineUp, view, pageUp, pageDown;
    bool operator==(const Range&) const = default;
};

Range RangeOf(const Cy_ScrollEventInfo& info)
{
    return {info.enabled, info.min,  info.max,    info.pos,    info.lineDown,
            info.lineUp,  info.view, info.pageUp, info.pageDown};
}

std::ostream& operator<<(std::ostream& out, const Range& r)
{
    return out << "{" << r.enabled << " " << r.min << ".." << r.max << " pos " << r.pos << " step " << r.lineDown
               << "/" << r.lineUp << " view " << r.view << " page " << r.pageUp << "/" << r.pageDown << "}";
}

class Cy_EditCompCtxScrollTest : public ::testing::Test {
protected:
    void SetUp() override { comp = Cy_ObjectPtrT<Cy_TestEditComp>(new Cy_TestEditComp); }
    Cy_EditCompCtx& Ctx() { return *comp->Context(); }
    void Area(uint32_t wrap, const char* text)
    {
        comp->SetClientRect(kClient);
        comp->Set(Cy_EditProp::WordWrap, Cy_Variant(int32_t(wrap)));
        comp->Set(Cy_EditProp::ScrollBars, Cy_Variant(int32_t(0xF)));
        comp->Bind(CY_EDITKIND_TEXTAREA, Cy_Variant(Cy_XString(text)));
    }

    const Cy_Rect kClient{0, 0, 100, 40};
    Cy_ObjectPtrT<Cy_TestEditComp> comp;
};

// Sixteen characters (160 pixels) on the first of four lines, in a
// rectangle 100 wide and 40 high; lines are 16 pixels.
constexpr char kFourLines[] = "aaaaaaaaaaaaaaaa\r\nb\r\nc\r\nd";

TEST_F(Cy_EditCompCtxScrollTest, ATextAreaWithoutWrapScrollsBothWays)
{
    Area(CY_WORDWRAP_NONE, kFourLines);
    Cy_ObjectPtrT<Cy_ScrollEventInfo> h(new Cy_ScrollEventInfo), v(new Cy_ScrollEventInfo);
    h->pos = 30;
    v->pos = 99;  // past the end: held to the range
    EXPECT_EQ(Ctx().CheckHScroll(kClient, h.Get(), 0), 1);
    EXPECT_EQ(Ctx().CheckVScroll(kClient, v.Get(), 0), 1);
    EXPECT_EQ(RangeOf(*h), (Range{1, 0, 60, 30, 16, 16, 100, 84, 84}));
    EXPECT_EQ(RangeOf(*v), (Range{1, 0, 24, 24, 16, 16, 40, 24, 24}));
    EXPECT_EQ(RangeOf(*Ctx().GetHScrollState()), (Range{1, 0, 60, 30, 16, 16, 100, 84, 84}));
    EXPECT_EQ(Ctx().GetVScrollState()->pos, 24);

    // keepPos gives the context's position to the owner's info; the bar's
    // event moves the context.
    Cy_ObjectPtrT<Cy_ScrollEventInfo> moved(new Cy_ScrollEventInfo);
    moved->pos = 8;
    EXPECT_EQ(Ctx().OnVScroll(nullptr, moved.Get()), 1);
    Cy_Rect rect = kClient;
    EXPECT_EQ(Ctx().CheckNScroll(rect, h.Get(), v.Get(), 0), 1);
    EXPECT_EQ(v->pos, 8);
    int x = 0, y = 0;
    EXPECT_EQ(Ctx().GetCompCaretPos(x, y), 1);
    EXPECT_EQ(x, -30);
    EXPECT_EQ(y, -8);
}

TEST_F(Cy_EditCompCtxScrollTest, WordWrapDisablesTheHorizontalAxis)
{
    Area(CY_WORDWRAP_CHAR, kFourLines);
    Cy_ObjectPtrT<Cy_ScrollEventInfo> h(new Cy_ScrollEventInfo);
    h->pos = 30;
    Ctx().GetHScrollState()->pos = 30;
    EXPECT_EQ(Ctx().CheckHScroll(kClient, h.Get(), 1), 0);
    EXPECT_EQ(h->enabled, 0);
    EXPECT_EQ(h->pos, 0);
    EXPECT_EQ(Ctx().GetHScrollState()->pos, 0);
    // Wrapped, the first line takes two: five lines, 80 pixels.
    Cy_ObjectPtrT<Cy_ScrollEventInfo> v(new Cy_ScrollEventInfo);
    EXPECT_EQ(Ctx().CheckVScroll(kClient, v.Get(), 1), 1);
    EXPECT_EQ(v->max, 5 * 16 - 40);
}

TEST_F(Cy_EditCompCtxScrollTest, AShortTextDisablesBothAxesAtZero)
{
    Area(CY_WORDWRAP_NONE, "x");
    Ctx().GetHScrollState()->pos = 5;
    Ctx().GetVScrollState()->pos = 5;
    Cy_ObjectPtrT<Cy_ScrollEventInfo> h(new Cy_ScrollEventInfo), v(new Cy_ScrollEventInfo);
    Cy_Rect rect = kClient;
    EXPECT_EQ(Ctx().CheckNScroll(rect, h.Get(), v.Get(), 1), 1);
    EXPECT_EQ(RangeOf(*h), (Range{0, 0, 0, 0, 16, 16, 100, 84, 84}));
    EXPECT_EQ(RangeOf(*v), (Range{0, 0, 0, 0, 16, 16, 40, 24, 24}));
    // The context keeps the true (negative) extent.
    EXPECT_EQ(Ctx().GetHScrollState()->max, 10 - 100);
    EXPECT_EQ(Ctx().GetHScrollState()->pos, 0);
    EXPECT_EQ(Ctx().GetVScrollState()->pos, 0);
}

TEST_F(Cy_EditCompCtxScrollTest, TheCaretAfterATabStandsAtTheEndOfItsBlanks)
{
    comp->Bind(CY_EDITKIND_EDIT, Cy_Variant(Cy_XString("\tx")));
    Ctx().SetCaretPos(1);
    int x = 0, y = 0;
    (void)Ctx().GetCompCaretPos(x, y);
    EXPECT_EQ(x, 4 * Cy_FixedWidthEditContext::kNarrow);
    Cy_XString under;
    EXPECT_EQ(Ctx().GetCompCaretChar(&under), 1);
    EXPECT_EQ(Std(under), "x");
    Ctx().SetCaretPos(-1);
    EXPECT_EQ(Ctx().GetCompCaretChar(&under), 0);
}

TEST_F(Cy_EditCompCtxScrollTest, TheNullTextStandsForANullOrUndefinedValue)
{
    struct Row {
        const char* what;
        Cy_Variant value;
        const char* nullText;
        bool focused;
        bool shown;
    };
    Cy_Variant null;
    (void)null.SetNULL();
    const Row rows[] = {
        {"null", null, "(none)", false, true},
        {"undefined", Cy_Variant(), "(none)", false, true},
        {"the empty text", Cy_Variant(Cy_XString("")), "(none)", false, false},
        {"no display-null text", Cy_Variant(), nullptr, false, false},
        {"focused", Cy_Variant(), "(none)", true, false},
        {"a value", Cy_Variant(Cy_XString("v")), "(none)", false, false},
    };
    const Cy_ObjectPtrT<Cy_Painter> painter(new Cy_Painter);
    for (const Row& row : rows) {
        comp = Cy_ObjectPtrT<Cy_TestEditComp>(new Cy_TestEditComp);
        if (row.nullText)
            comp->Set(Cy_EditProp::DisplayNullText, Cy_Variant(Cy_XString(row.nullText)));
        comp->Bind(CY_EDITKIND_EDIT, row.value);
        if (row.focused)
            (void)Ctx().OnSetFocus(nullptr);
        Ctx().PaintText(painter.Get(), kClient);
        const Cy_EditCompCtx* shown = Ctx().GetNullTextContext();
        EXPECT_EQ(shown != nullptr, row.shown) << row.what;
        if (shown) {
            EXPECT_EQ(Std(shown->GetDisplayText()), row.nullText) << row.what;
        }
        (void)Ctx().OnKillFocus(nullptr);
    }
}

}  // namespace
