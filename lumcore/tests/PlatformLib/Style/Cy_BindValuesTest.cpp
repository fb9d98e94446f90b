// The binding, expression and contents values and the binding's info view.
#include "lumcore/PlatformLib/Style/Cy_Bind.h"
#include "lumcore/PlatformLib/Style/Cy_Contents.h"
#include "lumcore/PlatformLib/Style/Cy_Expr.h"
#include "lumcore/PlatformLib/Style/Cy_InfoFilterDataset.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Registry/Cy_InnerClassTable.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_FilteredDataset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// The engine's budget test: false once a bounded thread spent its steps.
bool CyScriptChargeSteps(int64_t n);

namespace {

// Goes through Save, which the values under test implement themselves, so the result is the text
// they would write out.
std::string Saved(const Cy_PropertyValue_Interface& value)
{
    Cy_XString out;
    value.Save(out);
    return out.GetString();
}

// Builds rows with one text column and no contents. The tests need just the row count and the
// source row numbers 0 to rows - 1.
Cy_ObjectPtrT<Cy_NormalDataset> DatasetOfRows(int rows)
{
    Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset);
    dataset->AddColumn(Cy_XString("c"), CY_COLTYPE_STRING, 10, 0);
    for (int i = 0; i < rows; ++i)
        dataset->AppendRow(1);
    return dataset;
}

// A component whose form is a plain object of the test's.
class Cy_FormedComponent : public Cy_Component {
public:
    // An expression runs in the form its component returns here, so a component of this kind is
    // enough to execute one.
    Cy_Object* GetBaseForm() override { return form.Get(); }
    Cy_ObjectPtr form{new Cy_Object};
};

TEST(BindValue, KeepsTextAndRegistersByName)
{
    Cy_ObjectPtrT<Cy_Bind> bind(new Cy_Bind);
    // Binding text is kept as it is: outer blanks are not trimmed and a "bind:" prefix is not cut
    // off.
    for (const char* text : {"ds_main", "  two words  ", "bind:x"}) {
        EXPECT_EQ(bind->Load(Cy_XString(text)), 0);
        EXPECT_EQ(Saved(*bind), text);
    }
    EXPECT_EQ(bind->Load(Cy_XString("")), 0);
    EXPECT_TRUE(bind->ChkDefault());

    // Creating a value by its short name must give the class whose type name is that name with
    // "Cy_" before it. A name missing from the table yields null, which the ASSERT catches before
    // the object is used.
    for (const char* name : {"Bind", "InnerBind", "Contents", "BindExprPropTemp"}) {
        SCOPED_TRACE(name);
        Cy_StyleProperty holder;
        ASSERT_NE(holder.InitNewObject(nullptr, Cy_XString(name)), nullptr);
        EXPECT_EQ(std::string(holder.GetObject()->GetTypeName()), std::string("Cy_") + name);
    }
    // The expression value is not in the table, so it cannot be created by name; a negative index
    // is the sign for that.
    EXPECT_LT(GetStyleInnerClassIdx("Expr"), 0);
}

TEST(BindValue, BindingMovesTheViewsOnly)
{
    auto dataset = DatasetOfRows(3);
    // Starts without a current row. A view standing on row 0 later has then been moved by the
    // binding and did not just take over the dataset's position.
    dataset->SetRowPosition(-1, 0);
    ASSERT_EQ(dataset->GetRowPosition(), -1);

    // The argument 1 creates both views along with the value; they exist before a dataset is
    // bound.
    Cy_ObjectPtrT<Cy_Bind> bind(new Cy_Bind(1));
    ASSERT_NE(bind->GetInnerFilterDataset(), nullptr);
    ASSERT_NE(bind->GetInfoFilterDataset(), nullptr);
    // The second argument decides about the move: 1 puts the inner view on row 0, while the 0 used
    // further down leaves it at -1.
    bind->SetBindDataset(dataset.Get(), 1);
    EXPECT_EQ(bind->GetBindDataset(), dataset.Get());
    EXPECT_EQ(bind->GetInnerFilterDataset()->GetRowPosition(), 0);
    EXPECT_EQ(bind->GetInfoFilterDataset()->GetRowCount(), 3);
    EXPECT_EQ(bind->GetInfoFilterDataset()->IsEnableEvent(), 0);

    Cy_ObjectPtrT<Cy_Bind> still(new Cy_Bind(1));
    still->SetBindDataset(dataset.Get(), 0);
    EXPECT_EQ(still->GetInnerFilterDataset()->GetRowPosition(), -1);

    // Without views only the dataset is kept.
    Cy_ObjectPtrT<Cy_Bind> bare(new Cy_Bind);
    bare->SetBindDataset(dataset.Get(), 1);
    EXPECT_EQ(bare->GetInnerFilterDataset(), nullptr);
    bind->Destroy();
    EXPECT_EQ(bind->GetBindDataset(), nullptr);
}

TEST(BindValue, InnerBindLetsItsObjectGo)
{
    Cy_ObjectPtrT<Cy_InnerBind> inner(new Cy_InnerBind);
    inner->Init(Cy_XString(" raw "));
    EXPECT_EQ(Saved(*inner), " raw ");
    inner->SetAttachedObject(new Cy_Object);
    // An empty text resets the value and lets the attached object go in the same step, so no stale
    // object outlives the binding text.
    inner->Load(Cy_XString(""));
    EXPECT_TRUE(inner->ChkDefault());
    EXPECT_EQ(inner->GetAttachedObject(), nullptr);
}

TEST(InfoFilterDataset, CodesAndRawRows)
{
    auto dataset = DatasetOfRows(5);
    Cy_ObjectPtrT<Cy_InfoFilterDataset> view(new Cy_InfoFilterDataset);
    view->BindDataset(dataset.Get(), -1);
    EXPECT_STREQ(view->GetTypeName(), "Cy_InfoFilterDataset");
    EXPECT_TRUE(view->IsInstanceOf(Cy_FilteredDataset::_TypeCode()));
    EXPECT_TRUE(view->IsInstanceOf(Cy_Dataset::_TypeCode()));

    // Until something is written there is no index, and reads fall back on plain answers: code 0,
    // and the row itself as its raw row.
    EXPECT_FALSE(view->IsIndexed());
    EXPECT_EQ(view->GetRowInfo(3), 0);
    EXPECT_EQ(view->GetRawIndex(3, 0), 3);
    // Returns the code that was there before, 0 here and 5 on the next write. This first write
    // also creates the index.
    EXPECT_EQ(view->SetRowInfo(3, 5), 0);
    EXPECT_TRUE(view->IsIndexed());
    EXPECT_EQ(view->GetRowInfo(3), 5);
    EXPECT_EQ(view->GetRawIndex(3, 0), 3);
    // Codes have a small range: 33 comes back as 1, which is 33 modulo 32, so a caller must keep
    // codes below 32.
    EXPECT_EQ(view->SetRowInfo(3, 33), 5);
    EXPECT_EQ(view->GetRowInfo(3), 1);

    // Outside the rows.
    EXPECT_EQ(view->SetRowInfo(5, 2), 0);
    EXPECT_EQ(view->GetRowInfo(-1), 0);
    EXPECT_EQ(view->GetRawIndex(5, 0), -1);
    EXPECT_EQ(view->SetRawIndex(5, 1), -1);
    EXPECT_EQ(view->GetIndexFromRaw(4, nullptr), 4);
    EXPECT_EQ(view->GetIndexFromRaw(5, nullptr), -1);

    // Raw rows are kept whole.
    EXPECT_EQ(view->SetRawIndex(1, 0x1234567), 1);
    EXPECT_EQ(view->GetRawIndex(1, 0), 0x1234567);

    // A rebuild throws away codes and hand-written raw rows alike: row 3 is back to code 0 and row
    // 1 shows source row 1 again.
    view->RebuildIndex();
    EXPECT_EQ(view->GetRowInfo(3), 0);
    EXPECT_EQ(view->GetRawIndex(1, 0), 1);
}

TEST(InfoFilterDataset, IndexFollowsInsertAndRemove)
{
    auto dataset = DatasetOfRows(4);
    Cy_ObjectPtrT<Cy_InfoFilterDataset> view(new Cy_InfoFilterDataset);
    view->BindDataset(dataset.Get(), -1);
    // With no index yet, this call makes one from the source's four rows and returns 0 instead of
    // inserting.
    EXPECT_EQ(view->InsertIndexRows(0, 1, 5), 0);
    EXPECT_TRUE(view->IsIndexed());
    view->SetRowInfo(2, 7);
    // The last argument is the row count after the insert. The index already has 4 rows, so
    // nothing is added and the code 7 stays on row 2.
    EXPECT_EQ(view->InsertIndexRows(0, 1, 4), 4);

    // Here 4 + 2 = 6 fits, so two rows go in at row 1. The code moves from row 2 to row 4, and the
    // raw rows behind the gap are renumbered to match their new places.
    EXPECT_EQ(view->InsertIndexRows(1, 2, 6), 6);
    EXPECT_EQ(view->GetRowInfo(4), 7);
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(view->GetRawIndex(row, 0), row);

    // The same rule for removal: a count of 6 equals the present size, so nothing goes. With 3,
    // rows 0 to 2 go, the code moves from row 4 to row 1, and the raw rows shift down by three.
    EXPECT_EQ(view->RemoveIndexRows(0, 3, 6), 6);
    EXPECT_EQ(view->RemoveIndexRows(0, 3, 3), 3);
    EXPECT_EQ(view->GetRowCount(), 3);
    EXPECT_EQ(view->GetRowInfo(1), 7);
    EXPECT_EQ(view->GetRawIndex(2, 0), 2);
    // Counts past the end are cut, never read past the index.
    EXPECT_EQ(view->RemoveIndexRows(2, 100, 0), 2);
    // A start behind the end removes nothing and returns the unchanged size.
    EXPECT_EQ(view->RemoveIndexRows(7, 1, 0), 2);
}

// A view following its source's position finds the row that shows the
// source's row after each of the view's own index writes: the first row
// showing it, or -1. Rows shown only since the last step are asked for
// first, before a row that moved could put an outdated answer aside.
TEST(InfoFilterDataset, FollowedRowAfterEachIndexWrite)
{
    auto dataset = DatasetOfRows(5);
    Cy_ObjectPtrT<Cy_InfoFilterDataset> view(new Cy_InfoFilterDataset);
    view->BindDataset(dataset.Get(), CY_DSBIND_FOLLOW_POSITION);
    using View = Cy_InfoFilterDataset;
    struct Step {
        const char* name;
        void (*write)(View& view);
    };
    // The steps build on each other, so their order matters. After "raw row written" the index
    // shows 0, 1, 2, 3, 0: source row 4 is nowhere and must give -1, and "written back" makes it
    // visible again.
    const Step steps[] = {
        {"index made", [](View& v) { (void)v.SetRowInfo(0, 1); }},
        {"raw row written", [](View& v) { (void)v.SetRawIndex(4, 0); }},
        {"written back", [](View& v) { (void)v.SetRawIndex(4, 4); }},
        {"rows removed", [](View& v) { (void)v.RemoveIndexRows(1, 2, 0); }},
        {"another raw row written", [](View& v) { (void)v.SetRawIndex(2, 3); }},
        {"rows inserted", [](View& v) { (void)v.InsertIndexRows(0, 2, 5); }},
        {"rebuilt", [](View& v) { v.RebuildIndex(); }},
    };
    // All -1 at the start, so in the first step each source row shown counts as newly shown.
    std::vector<int> shownBefore(5, -1);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.write(*view);
        std::vector<int> shown(5, -1);
        // Runs from the last row to the first, so that the first row showing a source row is
        // written last and wins. For 0, 1, 2, 3, 0 the entry for source row 0 is 4 at first and
        // ends as 0. Raw rows outside the five entries are skipped.
        for (int row = view->GetRowCount() - 1; row >= 0; --row)
            if (const int raw = view->GetRawIndex(row, -1); raw >= 0 && raw < 5)
                shown[size_t(raw)] = row;
        std::vector<int> order = {0, 1, 2, 3, 4};
        // Puts newly shown source rows in front and keeps the others ascending. After "written
        // back" the order is 4, 0, 1, 2, 3.
        std::stable_partition(order.begin(), order.end(),
                              [&](int raw) { return shown[size_t(raw)] >= 0 && shownBefore[size_t(raw)] < 0; });
        for (int raw : order) {
            // Leaves the row first, so the next call is a real change of position even if the
            // dataset already stood on that row.
            dataset->SetRowPosition(-1, 0);
            dataset->SetRowPosition(raw, 0);
            EXPECT_EQ(view->GetRowPosition(), shown[size_t(raw)]) << "source row " << raw;
        }
        shownBefore = shown;
    }
}

TEST(ExprValue, CompilesOnceAndForgetsWhatDoesNotCompile)
{
    Cy_ObjectPtrT<Cy_Expr> expr(new Cy_Expr);
    EXPECT_EQ(expr->Load(Cy_XString("1 + 2")), 0);
    EXPECT_EQ(Saved(*expr), "1 + 2");
    // A text that does not compile is not kept, and the earlier "1 + 2" is gone as well: the value
    // is default and saves empty. An empty text, by contrast, loads with 0.
    EXPECT_EQ(expr->Load(Cy_XString("1 +* (")), -1);
    EXPECT_TRUE(expr->ChkDefault());
    EXPECT_EQ(Saved(*expr), "");
    EXPECT_EQ(expr->Load(Cy_XString("")), 0);
}

TEST(ExprValue, RunsInTheFormOnlyOutsideDesignMode)
{
    Cy_ObjectPtrT<Cy_FormedComponent> component(new Cy_FormedComponent);
    Cy_ObjectPtrT<Cy_Expr> expr(new Cy_Expr(component.Get()));
    ASSERT_EQ(expr->GetComponent(), component.Get());
    ASSERT_EQ(expr->Load(Cy_XString("6 * 7")), 0);
    // The same expression gives the text "42" through one method and a double through the other.
    EXPECT_STREQ(expr->GetValueExec().GetString(), "42");
    EXPECT_EQ(expr->GetVariantExec().GetTag(), CY_VT_DOUBLE);

    // The mode is set for the program and not for one component, so it has to go back to 0 or
    // later expressions would give empty results. The checks between are EXPECTs, which carry on
    // after a failure and so reach the reset.
    CySetDesignMode(1);
    EXPECT_STREQ(expr->GetValueExec().GetString(), "");
    EXPECT_TRUE(expr->GetVariantExec().IsEmpty());
    CySetDesignMode(0);

    // Without a component nothing runs.
    Cy_ObjectPtrT<Cy_Expr> loose(new Cy_Expr);
    loose->Load(Cy_XString("6 * 7"));
    EXPECT_TRUE(loose->GetVariantExec().IsEmpty());
}

TEST(ExprValue, AnEndlessExpressionIsStopped)
{
    Cy_ObjectPtrT<Cy_FormedComponent> component(new Cy_FormedComponent);
    Cy_ObjectPtrT<Cy_Expr> expr(new Cy_Expr(component.Get()));
    // The loop compiles without trouble; it is stopped while running, once the step budget is
    // spent, and then gives an empty text.
    ASSERT_EQ(expr->Load(Cy_XString("while (true) {}")), 0);
    EXPECT_STREQ(expr->GetValueExec().GetString(), "");
    // The thread is unbounded again afterwards.
    EXPECT_TRUE(CyScriptChargeSteps(Cy_Expr::kStepBudget * 10));
}

TEST(ContentsValue, KeepsMalformedTextAndPrintsParsedDocuments)
{
    Cy_ObjectPtrT<Cy_Contents> contents(new Cy_Contents);
    // Unlike an expression, text that cannot be parsed loads with 0 and is kept word for word, so
    // the user's input is not lost.
    EXPECT_EQ(contents->Load(Cy_XString("<a><b>")), 0);
    EXPECT_STREQ(contents->GetText().GetString(), "<a><b>");
    EXPECT_EQ(Saved(*contents), "<a><b>");
    EXPECT_FALSE(contents->ChkDefault());

    EXPECT_EQ(contents->Load(Cy_XString("<?xml version=\"1.0\"?><Format id=\"f\"/>")), 0);
    const std::string print = Saved(*contents);
    // A document that parses is printed from its tree, without the XML declaration. The checks
    // look for fragments, so line breaks in the print do not matter.
    EXPECT_EQ(print.find("<?xml"), std::string::npos);
    EXPECT_NE(print.find("<Format id=\"f\"/>"), std::string::npos);

    EXPECT_EQ(contents->Load(Cy_XString("")), 0);
    EXPECT_TRUE(contents->ChkDefault());
    EXPECT_EQ(contents->GetDocument(), nullptr);
}

// A deferred value: every kind of read asks the source once, first; the
// source's own reads see what is stored; a load forgets the source.
TEST(ContentsValue, ADeferredValueCatchesUpOnItsFirstRead)
{
    struct Source : Cy_ContentsSource {
        int asked = 0;
        std::string storedWhenAsked;
        void WriteContents(Cy_Contents& contents) override
        {
            ++asked;
            storedWhenAsked = contents.GetText().GetString();  // no second ask
            (void)contents.Load(Cy_XString("<new/>"));
        }
    };
    const std::vector<std::pair<const char*, std::function<std::string(const Cy_Contents&)>>> reads = {
        {"GetText", [](const Cy_Contents& c) { return std::string(c.GetText().GetString()); }},
        {"GetDocument", [](const Cy_Contents& c) { return std::string(c.GetDocument() ? "doc" : "none"); }},
        {"Save", [](const Cy_Contents& c) { return Saved(c); }},
        {"ChkDefault", [](const Cy_Contents& c) { return std::to_string(c.ChkDefault()); }},
        {"ConvToString",
         [](const Cy_Contents& c) {
             Cy_XString out;
             (void)c.ConvToString(out);
             return std::string(out.GetString());
         }},
    };
    for (const auto& [name, read] : reads) {
        SCOPED_TRACE(name);
        Cy_ObjectPtrT<Cy_Contents> contents(new Cy_Contents);
        // A known text is stored first, so that the source can show what it saw when it was asked.
        ASSERT_EQ(contents->Load(Cy_XString("<old/>")), 0);
        // Defer takes a plain pointer, and source is destroyed before contents. The value must
        // have dropped the pointer by then, which the read below brings about.
        Source source;
        contents->Defer(&source);
        EXPECT_TRUE(contents->IsDeferred());
        // GetStoredText looks at the old text without asking the source, so the value is still
        // deferred afterwards.
        EXPECT_STREQ(contents->GetStoredText().GetString(), "<old/>");
        EXPECT_EQ(source.asked, 0);
        (void)read(*contents);
        EXPECT_EQ(source.asked, 1);
        EXPECT_EQ(source.storedWhenAsked, "<old/>");
        EXPECT_FALSE(contents->IsDeferred());
        // A second read returns what the source loaded and does not ask again; the count stays at
        // 1.
        EXPECT_STREQ(contents->GetText().GetString(), "<new/>");
        EXPECT_EQ(source.asked, 1);
    }
    // Loads and resets forget the source: what they load is the value.
    for (int way = 0; way < 3; ++way) {
        Cy_ObjectPtrT<Cy_Contents> contents(new Cy_Contents);
        Source source;
        contents->Defer(&source);
        if (way == 0)
            (void)contents->Load(Cy_XString("<loaded/>"));
        else if (way == 1)
            contents->SetDefault();
        else
            contents->OnDestroy();
        // All three ways end the deferral at once, before a read. The GetText that follows would
        // raise the count if the source were still known.
        EXPECT_FALSE(contents->IsDeferred()) << way;
        (void)contents->GetText();
        EXPECT_EQ(source.asked, 0) << way;
    }
}

TEST(ContentsValue, LoadsASubtreeFromANode)
{
    Cy_ObjectPtrT<Cy_XmlDoc> source(new Cy_XmlDoc);
    ASSERT_TRUE(source->LoadXML("<Form><Grid a=\"1\"><Col w=\"80\"/><Col w=\"90\"/></Grid></Form>", -1));
    Cy_XmlNode grid(source->GetRootNode());
    // The root is the Form element, so one step down reaches Grid, the subtree to load.
    ASSERT_TRUE(grid.MoveToChild());

    Cy_ObjectPtrT<Cy_Contents> contents(new Cy_Contents);
    EXPECT_EQ(contents->Load(grid, Cy_XString(" ")), 0);
    std::string print = Saved(*contents);
    // Line breaks and blanks are removed, so the comparison ignores indentation. It also joins
    // names and attributes, which is why the expected text reads "<Grida=".
    print.erase(std::remove(print.begin(), print.end(), '\n'), print.end());
    print.erase(std::remove(print.begin(), print.end(), ' '), print.end());
    EXPECT_EQ(print, "<Grida=\"1\"><Colw=\"80\"/><Colw=\"90\"/></Grid>");
    EXPECT_STREQ(contents->GetText().GetString(), Saved(*contents).c_str());

    // An empty node counts as empty contents: the load returns 0 and resets the value.
    // CopyNodeAll, given an empty node, reports -1 instead.
    EXPECT_EQ(contents->Load(Cy_XmlNode(), Cy_XString(" ")), 0);
    EXPECT_TRUE(contents->ChkDefault());
    EXPECT_EQ(Cy_Contents::CopyNodeAll(Cy_XmlNode(), grid), -1);
}

}  // namespace
