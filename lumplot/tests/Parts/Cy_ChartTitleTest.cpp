// The title as the chart's layout sees it: which way its texts run, the box
// it measures and the bands it keeps for drawing.
#include "lumplot/Chart/Cy_Chart.h"
#include "lumplot/Parts/Cy_ChartTitle.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/DragDrop/Cy_DragDropMgr.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Loads a chart from a small XML text with one title in its only format, then calls the title
// directly, with no window and no painting. The size of a text is not written down as pixels but
// measured again with the same font and padding, so the chart and Extent must both use kFont.
// Measuring a title also writes its bands into the chart's layout record, which the tests read
// after Measure. What a test writes to the title stays set for its later steps.
constexpr char kFont[] = "11 DejaVu Sans";

class ChartTitle : public ::testing::Test {
protected:
    void SetUp() override
    {
        chart = Cy_ObjectPtrT<Cy_Chart>(static_cast<Cy_Chart*>(Cy_Chart::GetClassObject()->CreateInstanceObject()));
        ASSERT_TRUE(chart);
        const std::string text =
            "<Chart id=\"c\"><Formats><Format id=\"default\"><ChartTitle id=\"title\"/></Format></Formats></Chart>";
        Cy_XmlDoc document;
        ASSERT_TRUE(document.LoadXML(text.c_str(), int(text.size())));
        Cy_XmlNode root(document.GetRootNode());
        ASSERT_EQ(chart->LoadContents(root), 0);
        title = chart->GetTitle();
        ASSERT_NE(title, nullptr);
        ASSERT_EQ(title->GetChart(), chart.Get());
        ASSERT_EQ(chart->SetProperty(Cy_XString("font"), Cy_Variant(Cy_XString(kFont))), 0);
    }
    void TearDown() override { chart->Destroy(); }

    void Write(const char* name, const char* value)
    {
        ASSERT_EQ(title->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value))), 0) << name;
    }
    // Writes a null value rather than an empty text, so a step can take back a property that an
    // earlier step set on the same title.
    void Clear(const char* name)
    {
        Cy_Variant none;
        (void)none.SetNULL();
        ASSERT_EQ(title->SetProperty(Cy_XString(name), none), 0) << name;
    }
    // The rotation is worked out from the resolved styles, so the set is released only after it
    // has been read. The check is an EXPECT because a gtest ASSERT cannot stand in a function that
    // returns a value; the release therefore runs even when the count is wrong.
    Cy_ChartTitle::Rotation Rotation()
    {
        TitleStyleSet set;
        EXPECT_EQ(title->ResolveTitleStyles(&set), 1);
        const Cy_ChartTitle::Rotation rotation = title->GetTitleRotation(set);
        Cy_ChartTitle::ReleaseTitleStyles(set);
        return rotation;
    }
    // Besides returning the box, each call refreshes the title bands in the chart's layout record.
    // A test that changes a property must measure again before it reads the bands.
    PartBox Measure(const Cy_Rect& available)
    {
        PartBox box;
        EXPECT_EQ(title->MeasureTitleBox(available, &box), 1);
        return box;
    }
    // A text's width and height in the font, grown by a padding text.
    static Cy_Rect Extent(const char* text, const char* padding = nullptr)
    {
        Cy_ObjectPtrT<Cy_Font> font(new Cy_Font());
        (void)font->Load(Cy_XString(kFont), Cy_XString(" "));
        Cy_ObjectPtrT<Cy_Padding> pad(new Cy_Padding());
        if (padding)
            (void)pad->Load(Cy_XString(padding), Cy_XString(" "));
        Cy_Rect r;
        // Without a padding text a null padding is passed, which is how the tests get the plain
        // size of a subtext.
        EXPECT_EQ(cy_chart_measure_text(padding ? pad.Get() : nullptr, font.Get(), Cy_XString(text), 0, r), 1);
        return r;
    }

    Cy_ObjectPtrT<Cy_Chart> chart;
    // A plain pointer that holds no reference; the chart above has to stay alive while it is used.
    Cy_ChartTitle* title = nullptr;
};

}  // namespace

TEST_F(ChartTitle, ItsTextsTurnOnlyOnTheSides)
{
    // A null location or angle means the property is cleared for that row. With no angle the side
    // picks the turn: 270 on the left, 90 on the right. The first keyword decides, so
    // "bottom,left" stays across even with an angle of 270. A half turn counts as horizontal,
    // which is where 136 ends after snapping to 180, and -270 is the same turn as 90.
    struct Case {
        const char* location;
        const char* rotate;
        Cy_ChartTitle::Rotation expected;
    } const cases[] = {
        {nullptr, nullptr, Cy_ChartTitle::kHorizontal},
        {"left", nullptr, Cy_ChartTitle::kRotated270},
        {"right,center", nullptr, Cy_ChartTitle::kRotated90},
        {"top", "90", Cy_ChartTitle::kHorizontal},
        {"bottom,left", "270", Cy_ChartTitle::kHorizontal},
        // On a side the angle snaps to the nearest quarter turn, halves
        // down: 135 is 90, 136 is 180, -45 is -90.
        {"left,top", "100", Cy_ChartTitle::kRotated90},
        {"left,top", "135", Cy_ChartTitle::kRotated90},
        {"left,top", "136", Cy_ChartTitle::kHorizontal},
        {"left,top", "-45", Cy_ChartTitle::kRotated270},
        {"right", "0", Cy_ChartTitle::kHorizontal},
        {"right", "-270", Cy_ChartTitle::kRotated90},
        // Keywords match only as written.
        {"Left", nullptr, Cy_ChartTitle::kHorizontal},
    };
    for (const Case& c : cases) {
        // Both properties are written or cleared for each row, since all rows share one title and
        // would otherwise inherit the values of the row before.
        c.location ? Write("location", c.location) : Clear("location");
        c.rotate ? Write("titlerotate", c.rotate) : Clear("titlerotate");
        EXPECT_EQ(Rotation(), c.expected) << (c.location ? c.location : "(none)") << " "
                                          << (c.rotate ? c.rotate : "(none)");
    }
}

// Across, the box is as wide as its wider text or its size's share of the
// free width; its height is the two bands'.
TEST_F(ChartTitle, AHorizontalBoxTakesItsShareOfTheFreeWidth)
{
    const Cy_Rect free(0, 0, 400, 300);
    PartBox empty = Measure(free);
    EXPECT_EQ(empty.contentWidth, 0);
    EXPECT_EQ(empty.contentHeight, 0);
    // The size is a percentage of the free width: 30 of 400 gives 120. It adds no height, so a
    // title without texts stays 0 high.
    Write("size", "30");
    EXPECT_EQ(Measure(free).contentWidth, 120);
    EXPECT_EQ(Measure(free).contentHeight, 0);

    Write("size", "50");
    Write("text", "Sales");
    Write("padding", "2 3 4 5");
    const Cy_Rect narrow = Extent("Sales", "2 3 4 5");
    // Half of 400 is 200, and the padded text must be narrower than that, or the next checks would
    // see the text's width instead of the share.
    ASSERT_LT(narrow.Width(), 200);
    PartBox box = Measure(free);
    EXPECT_EQ(box.contentWidth, 200);
    EXPECT_EQ(box.contentHeight, narrow.Height());

    const char* wide = "Quarterly sales by region and product line";
    Write("subtext", wide);
    // Measured without padding, because the title's padding belongs to the band of the main text
    // alone.
    const Cy_Rect sub = Extent(wide);
    // The opposite precondition: the subtext has to exceed the share of 200 for its own width to
    // decide the box.
    ASSERT_GT(sub.Width(), 200);
    box = Measure(free);
    EXPECT_EQ(box.contentWidth, sub.Width());
    EXPECT_EQ(box.contentHeight, narrow.Height() + sub.Height());
    // Across, first and second are offsets down the box and text and subtext are band heights. The
    // main text starts at 0 and the subtext right below it, at the height of the padded text.
    const ChartLayoutRecord::TitleBands& bands = chart->GetLayoutRecord().GetTitleBands();
    EXPECT_EQ(bands.first, 0);
    EXPECT_EQ(bands.second, narrow.Height());
    EXPECT_EQ(bands.text, narrow.Height());
    EXPECT_EQ(bands.subtext, sub.Height());
}

// Turned, the bands lie side by side; on the right the subtext's comes
// first. A subtext without a padding of its own takes none of the title's.
TEST_F(ChartTitle, ATurnedBoxLaysItsBandsSideBySide)
{
    Write("text", "Sales");
    Write("subtext", "2026");
    Write("padding", "1 2 3 4");
    // The four numbers run top, right, bottom, left, as the margin checks below show; only the
    // negative top one is changed.
    Write("margin", "-5 6 7 8");
    Write("size", "50");
    const Cy_Rect text = Extent("Sales", "1 2 3 4");
    const Cy_Rect sub = Extent("2026");
    // The odd height shows the rounding: half of 301 is 150.5, and the expected share is 150.
    const Cy_Rect free(0, 0, 400, 301);

    Write("location", "left");
    PartBox box = Measure(free);
    // Turned, the line heights add up to the width of the box, and the size takes its share of the
    // free height instead of the free width. The text's own length matters only if it exceeds 150.
    EXPECT_EQ(box.contentWidth, text.Height() + sub.Height());
    EXPECT_EQ(box.contentHeight, std::max<int32_t>(150, int32_t(text.Width())));
    // A negative margin counts 0.
    EXPECT_EQ(box.topMargin, 0);
    EXPECT_EQ(box.rightMargin, 6);
    EXPECT_EQ(box.bottomMargin, 7);
    EXPECT_EQ(box.leftMargin, 8);
    // Bound once and read again after the second Measure, so it has to be a reference to the live
    // record; a copy would still hold the offsets for the left side.
    const ChartLayoutRecord::TitleBands& bands = chart->GetLayoutRecord().GetTitleBands();
    EXPECT_EQ(bands.second, text.Height());

    Write("location", "right");
    (void)Measure(free);
    EXPECT_EQ(bands.first, 0);
    // On the right, first is the subtext's offset and second the main text's, so second equals the
    // subtext's height. The text and subtext fields keep their meaning on either side.
    EXPECT_EQ(bands.second, sub.Height());
    EXPECT_EQ(bands.text, text.Height());
    EXPECT_EQ(bands.subtext, sub.Height());

    // Without a chart nothing is measured.
    Cy_ObjectPtrT<Cy_ChartTitle> loose(
        static_cast<Cy_ChartTitle*>(Cy_ChartTitle::GetClassObject()->CreateInstanceObject()));
    PartBox none;
    EXPECT_EQ(loose->MeasureTitleBox(free, &none), 0);
    // A null box is refused with 0 as well, even though this title has a chart.
    EXPECT_EQ(title->MeasureTitleBox(free, nullptr), 0);
}

TEST_F(ChartTitle, ItsRowsAndTexts)
{
    EXPECT_EQ(title->GetObjStatusMapCount(), 1);
    EXPECT_EQ(title->GetObjPseudoMapCount(), 1);
    Write("text", "Sales");
    Write("subtext", "2026");
    EXPECT_STREQ(title->GetTitleItemText(0).GetString(), "Sales");
    EXPECT_STREQ(title->GetTitleItemText(1).GetString(), "2026");
    // Items 0 and 1 are the text and the subtext; an index past them gives an empty text, not a
    // null pointer.
    EXPECT_STREQ(title->GetTitleItemText(2).GetString(), "");
    Cy_Variant out;
    ASSERT_EQ(title->GetProperty(Cy_XString("text"), out), 0);
    EXPECT_STREQ(out.ToString().GetString(), "Sales");
    // The location reads back as written; an unknown keyword keeps none.
    Write("location", "top,left");
    ASSERT_EQ(title->GetProperty(Cy_XString("location"), out), 0);
    EXPECT_STREQ(out.ToString().GetString(), "top,left");
    Cy_Variant event;
    // Reading an event property yields an object even though no handler was added.
    ASSERT_EQ(title->GetProperty(Cy_XString("onmousemove"), event), 0);
    EXPECT_NE(event.ToObject(), nullptr);
    EXPECT_NE(title->FindObjPropInfo("onlbuttonup"), nullptr);
}

namespace {

// Answers ondrag with its result and notes the item the info carried.
class DragAnswer : public Cy_Object {
public:
    // Hands back whatever result the test has set, which the title takes as the answer to ondrag.
    // Each call is logged as index, colon, value.
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        Cy_Variant index, value;
        (void)info->GetProperty(Cy_XString("itemindex"), index);
        (void)info->GetProperty(Cy_XString("value"), value);
        heard.push_back(std::to_string(index.ToInt32()) + ":" + value.ToString().GetString());
        return result;
    }
    int32_t result = 0;
    std::vector<std::string> heard;
};

}  // namespace

// A drag from the title carries its text when ondrag answers 1; any other
// answer leaves no drag behind.
TEST_F(ChartTitle, ADragCarriesItsTextOnlyWhenOndragAnswersOne)
{
    Write("text", "Sales");
    Cy_Variant event;
    // The property is read before title->ondrag is used below, so the event object is known to be
    // there.
    ASSERT_EQ(title->GetProperty(Cy_XString("ondrag"), event), 0);
    Cy_ObjectPtrT<DragAnswer> answer(new DragAnswer);
    title->ondrag->AddHandler(answer.Get(), CyEventHandler(&DragAnswer::Handle));

    Cy_Variant dragged;
    CY_WINMSG_DRAG_ARG record;
    record.size = sizeof(record);
    record.code = CYWM_DRAGSTART;
    // The record only points at the variant, and the event info is built on the record. All three
    // must outlive the OnDrag calls, which write the dragged text through this pointer.
    record.dragData = &dragged;
    Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));

    answer->result = 1;
    EXPECT_EQ(title->OnDrag(nullptr, info.Get()), 1);
    EXPECT_STREQ(dragged.ToString().GetString(), "Sales");
    EXPECT_EQ(g_DragDropMgr.GetDragMode(), CY_DRAGMODE_ENGINE);

    // Reuses the record of the accepted drag, so the checks below prove that the text and the drag
    // mode set by the first call are taken back. The answer 2 itself is still returned unchanged.
    answer->result = 2;
    EXPECT_EQ(title->OnDrag(nullptr, info.Get()), 2);
    EXPECT_TRUE(dragged.IsNull());
    EXPECT_EQ(record.dragSource, nullptr);
    EXPECT_EQ(g_DragDropMgr.GetDragMode(), CY_DRAGMODE_NONE);
    // Both calls reached the handler. The title is no data item, so the info reads index -1 and an
    // empty value.
    EXPECT_EQ(answer->heard, (std::vector<std::string>{"-1:", "-1:"}));
    // Without a drag the move and the drop reach nothing.
    EXPECT_EQ(title->OnDragMove(nullptr, info.Get()), 0);
    EXPECT_EQ(title->OnDrop(nullptr, info.Get()), 0);
    // The title lives until TearDown, longer than the local handler object, so the handler is
    // taken off here.
    title->ondrag->RemoveHandler(answer.Get(), CyEventHandler(&DragAnswer::Handle));
}
