// The progress component on its own, as the progress frame holds it: its
// rows, its children, the properties it forwards to them, its layout and
// its fitted size.
#include "tests/Progress/ProgressScene.h"

#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace export_progress_test;

// Opens the progress window in mode 2 over a shown main frame before each test, so a test body
// starts with a component that already has its status text and bar. Tests then work on the
// component directly and need no running export.
class ExportProgressComponent : public ProgressScene {
protected:
    void SetUp() override
    {
        ProgressScene::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be asked for here; otherwise the lines below would go on with a scene that was not set
        // up.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The main frame comes first: the window opens over it, and Painter() later goes through
        // its window.
        ASSERT_NE(ShowMainFrame(), nullptr);
        Cy_ExportProgressPeer::Modes(*exporter, 2, 2);
        ASSERT_EQ(exporter->OpenProgressWindow(), 1);
        component = exporter->ProgressComponent();
        ASSERT_NE(component, nullptr);
        ASSERT_NE(component->GetStatusText(), nullptr);
        ASSERT_NE(component->GetProgressBar(), nullptr);
    }
    // The painter belongs to the main frame's window, not the progress window, so it may only be
    // asked for after ShowMainFrame has succeeded.
    Cy_Painter* Painter() { return mainFrame->GetWindow()->GetPainter(); }
    // Starts from -1 on all sides, so a call that returns 0 without filling the rectangle cannot
    // pass for a real size. The check is an EXPECT because ASSERT needs a function returning void.
    Cy_Rect Fit(Cy_Painter* painter)
    {
        Cy_Rect fit(-1, -1, -1, -1);
        EXPECT_EQ(component->GetCalcComponentFitSize(painter, fit), 0);
        return fit;
    }
    // Borrowed from the exporter, which answers null for it once the progress window is closed; a
    // test that closes the window must not use this pointer afterwards.
    Cy_ExportProgress* component = nullptr;
};

TEST_F(ExportProgressComponent, RowsAndChildren)
{
    struct RowCase {
        const char* name;
        uint32_t flags;
        const char* typeName;
        const char* defaultText;
        int32_t category;
        const char* help;
    };
    // The order counts: the loop looks each row up by its index, so these must be the component's
    // first seven properties in exactly this sequence.
    const RowCase rows[] = {
        {"text", 0, "Text", "Export", 2, "Text Property"},
        {"max", 0, "", "", 2, "Max Property"},
        {"min", 0, "", "", 2, "Min Property"},
        {"pos", 0, "", "", 2, "Pos Property"},
        {"step", 0, "", "", 2, "Step Property"},
        {"statustext", 0x4020, "", "", 20, "StatusText Property"},
        {"progressbar", 0x4020, "", "", 20, "ProgressBar Property"},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        const RowCase& want = rows[i];
        const _MAP_OBJPROP_INFO* row = component->GetObjPropInfo(int(i));
        // Has to stop the test, since the checks below read through the pointer.
        ASSERT_NE(row, nullptr) << i;
        EXPECT_STREQ(row->item.name, want.name) << i;
        EXPECT_EQ(row->info.flags, want.flags) << want.name;
        EXPECT_STREQ(row->info.typeName, want.typeName) << want.name;
        EXPECT_STREQ(row->info.defaultText, want.defaultText) << want.name;
        EXPECT_EQ(row->info.category, want.category) << want.name;
        EXPECT_STREQ(row->info.helpText, want.help) << want.name;
    }
    // The container's rows follow; the status and pseudo maps are empty.
    EXPECT_NE(component->FindObjPropInfo("padding"), nullptr);
    EXPECT_EQ(component->GetObjStatusMapCount(), 1);
    EXPECT_EQ(component->FindObjStatusInfo("mouseover"), nullptr);
    EXPECT_EQ(component->GetObjPseudoMapCount(), 1);
    EXPECT_EQ(component->FindObjPseudoInfo("disabled"), nullptr);
    EXPECT_STREQ(Cy_ExportProgress::GetClassObject()->GetTypeName(), "Cy_ExportProgressClassObject");
    // The names are also the keys for FindControl and GetProperty below, so renaming a child
    // breaks those lookups.
    EXPECT_STREQ(component->GetStatusText()->GetName(), "statustext");
    EXPECT_STREQ(component->GetProgressBar()->GetName(), "progressbar");
    EXPECT_EQ(component->FindControl(Cy_XString("statustext")), component->GetStatusText());
    EXPECT_EQ(component->FindControl(Cy_XString("progressbar")), component->GetProgressBar());
    Cy_Variant child;
    ASSERT_EQ(component->GetProperty(Cy_XString("statustext"), child), 0);
    EXPECT_EQ(child.Deref().ToObject(), component->GetStatusText());
    ASSERT_EQ(component->GetProperty(Cy_XString("progressbar"), child), 0);
    EXPECT_EQ(child.Deref().ToObject(), component->GetProgressBar());
    // The variant still holds the bar from the lines above, so a null object here shows that the
    // getter really wrote its answer.
    ASSERT_EQ(component->get_cancelbutton(child), 0);
    EXPECT_EQ(child.Deref().ToObject(), nullptr);
    // Read-only: a script cannot replace a child.
    EXPECT_NE(component->SetProperty(Cy_XString("statustext"), Cy_Variant(int32_t(1))), 0);
    EXPECT_EQ(component->GetStatusText()->GetParentObject(), component);
}

// Setting pos through the component moves the bar; text reads the static.
TEST_F(ExportProgressComponent, PropertiesReachTheChildren)
{
    // Four different values, so one forwarded to the wrong bar property is noticed; 25 lies inside
    // 10 to 40, which keeps range limits out of this test.
    ASSERT_EQ(component->SetProperty(Cy_XString("max"), Cy_Variant(int32_t(40))), 0);
    ASSERT_EQ(component->SetProperty(Cy_XString("min"), Cy_Variant(int32_t(10))), 0);
    ASSERT_EQ(component->SetProperty(Cy_XString("pos"), Cy_Variant(int32_t(25))), 0);
    ASSERT_EQ(component->SetProperty(Cy_XString("step"), Cy_Variant(int32_t(5))), 0);
    Cy_ProgressBar* bar = component->GetProgressBar();
    EXPECT_EQ(bar->GetMin(), 10);
    EXPECT_EQ(bar->GetMax(), 40);
    EXPECT_EQ(bar->GetPos(), 25);
    Cy_Variant value;
    ASSERT_EQ(component->GetProperty(Cy_XString("pos"), value), 0);
    EXPECT_EQ(value.Deref().ToInt32(), 25);
    ASSERT_EQ(component->GetProperty(Cy_XString("step"), value), 0);
    EXPECT_EQ(value.Deref().ToInt32(), 5);

    (void)component->GetStatusText()->set_text(Cy_Variant(Cy_XString("3 of 7")));
    // Written on the child and read through the component, then the other way round below: a
    // component keeping its own copy of the text would fail one of the two.
    ASSERT_EQ(component->GetProperty(Cy_XString("text"), value), 0);
    EXPECT_EQ(Text(value), "3 of 7");
    ASSERT_EQ(component->SetProperty(Cy_XString("text"), Cy_Variant(Cy_XString("Writing"))), 0);
    (void)component->GetStatusText()->get_text(value);
    EXPECT_EQ(Text(value), "Writing");
}

// Without the children the forwarding properties answer 0 and do nothing.
TEST_F(ExportProgressComponent, WithoutChildrenNothingIsForwarded)
{
    // Created straight from the class object, without the window and form that give the fixture's
    // component its children.
    Cy_ObjectPtrT<Cy_ExportProgress> bare(
        static_cast<Cy_ExportProgress*>(Cy_ExportProgress::GetClassObject()->CreateInstanceObject()));
    ASSERT_NE(bare, nullptr);
    // The 9 is a marker: get_pos answers 0 but must leave the variant alone, which the return code
    // by itself would not show.
    Cy_Variant value(int32_t(9));
    EXPECT_EQ(bare->set_pos(Cy_Variant(int32_t(3))), 0);
    EXPECT_EQ(bare->get_pos(value), 0);
    EXPECT_EQ(value.Deref().ToInt32(), 9);
    EXPECT_EQ(bare->set_text(Cy_Variant(Cy_XString("x"))), 0);
    // Unlike get_pos, this getter does write without a child: the 9 is replaced by a null object.
    EXPECT_EQ(bare->get_statustext(value), 0);
    EXPECT_EQ(value.Deref().ToObject(), nullptr);
}

// The layout: text 2..18 below the client top, bar 2 below it, 18 high;
// an empty client area moves neither.
TEST_F(ExportProgressComponent, LayoutAndAnEmptyClient)
{
    (void)component->MovePosition(Cy_Rect(0, 0, 240, 60));
    (void)component->OnRecalcLayout();
    // The text is 16 high, from 2 to 18; the bar starts at 18 + 2 = 20 and ends at 38. Both take
    // the full client width.
    EXPECT_EQ(component->GetStatusText()->GetRect(), Cy_Rect(0, 2, 240, 18));
    EXPECT_EQ(component->GetProgressBar()->GetRect(), Cy_Rect(0, 20, 240, 38));

    (void)component->SetProperty(Cy_XString("padding"), Cy_Variant(Cy_XString("4 10 4 10")));
    (void)component->OnRecalcLayout();
    // Padding moves the client's corner to 10, 4 and its right edge to 240 - 10 = 230, so the text
    // starts at 4 + 2 = 6 and the bar at 22 + 2 = 24.
    EXPECT_EQ(component->GetStatusText()->GetRect(), Cy_Rect(10, 6, 230, 22));
    EXPECT_EQ(component->GetProgressBar()->GetRect(), Cy_Rect(10, 24, 230, 42));

    // Copies taken while the padding is in force; with a height of 0 the layout must leave exactly
    // these rectangles in place.
    const Cy_Rect text = component->GetStatusText()->GetRect();
    const Cy_Rect bar = component->GetProgressBar()->GetRect();
    (void)component->MovePosition(Cy_Rect(0, 0, 240, 0));
    (void)component->OnRecalcLayout();
    EXPECT_EQ(component->GetStatusText()->GetRect(), text);
    EXPECT_EQ(component->GetProgressBar()->GetRect(), bar);
}

// The fitted size by what it has to go on.
TEST_F(ExportProgressComponent, FittedSize)
{
    EXPECT_EQ(Fit(nullptr), Cy_Rect(0, 0, 200, 40));
    // Short messages, no border, padding or margin: 6 + 42 high.
    component->SetExportObject(Cy_ExportMessages{"", "Ready", "%d/%d", "Done"});
    // Messages alone are not enough: without a painter nothing can be measured and the size stays
    // 200 x 40. The painter without messages, at the end of this group, gives the same.
    EXPECT_EQ(Fit(nullptr), Cy_Rect(0, 0, 200, 40));
    EXPECT_EQ(Fit(Painter()), Cy_Rect(0, 0, 200, 48));
    component->ClearExportObject();
    EXPECT_EQ(Fit(Painter()), Cy_Rect(0, 0, 200, 40));

    // A long message in the text's font (the default theme's until it has
    // its own): its width and the padding of 6.
    const Cy_XString longText("Exporting the order book of every region to the spreadsheet");
    // Only one of the texts is long, which is enough to widen the window.
    component->SetExportObject(Cy_ExportMessages{"", "", longText, ""});
    EXPECT_GT(Fit(Painter()).Width(), 300) << "measured in the default theme's font";
    ASSERT_EQ(component->GetStatusText()->set_font(Cy_Variant(Cy_XString("antialias 9 DejaVu Sans"))), 0);
    // The later widths are stated relative to this one, so no exact text width is written down.
    // The properties set from here on add up, so the order of the steps matters.
    const Cy_Rect wide = Fit(Painter());
    EXPECT_GT(wide.Width(), 300);
    EXPECT_EQ(wide.Height(), 48);

    // Padding and margin count instead of the 6, the border besides.
    ASSERT_EQ(component->SetProperty(Cy_XString("padding"), Cy_Variant(Cy_XString("1 2 3 4"))), 0);
    // The sides add 2 + 4 = 6, the same as the default they replace, so the width stays; top and
    // bottom add 1 + 3 = 4, so the height drops from 48 to 46.
    EXPECT_EQ(Fit(Painter()), Cy_Rect(0, 0, wide.Width(), 42 + 4)) << "left + right 6, top + bottom 4";
    ASSERT_EQ(component->SetProperty(Cy_XString("margin"), Cy_Variant(Cy_XString("10"))), 0);
    // A margin of 10 on each side adds 20 both ways: 46 + 20 = 66 high.
    EXPECT_EQ(Fit(Painter()), Cy_Rect(0, 0, wide.Width() + 20, 42 + 4 + 20));
    ASSERT_EQ(component->SetProperty(Cy_XString("border"), Cy_Variant(Cy_XString("3px solid #000000"))), 0);
    // The border adds 3 on each side, 6 both ways, on top of the margin's 20: 66 + 6 = 72 high.
    EXPECT_EQ(Fit(Painter()), Cy_Rect(0, 0, wide.Width() + 26, 42 + 4 + 26));
}

}  // namespace
