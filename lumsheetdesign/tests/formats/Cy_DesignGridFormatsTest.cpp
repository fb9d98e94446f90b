// The format list as the grid contents dialog drives it: formats added,
// inserted, copied, replaced, renamed and removed on a two-format document,
// the ids each answers, and what the real contents hold afterwards.
#include "lumsheetdesign/grid/Cy_DesignGrid.h"

#include "../grid/DesignGridFixture_p.h"

#include "lumcore/PlatformLib/Style/Cy_Contents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace design_grid_formats_test {

using namespace design_grid_test;

// The ids of the real contents' formats, in order.
std::vector<std::string> RealIds(Cy_DesignGrid& grid)
{
    // Asks for ids by rising index until the answer is empty, which is what an index past the end
    // gives. If the method failed to write its result, the marker text would be collected as an id
    // and show up in the comparison; the limit on i then ends the loop after 21 entries.
    std::vector<std::string> ids;
    for (int i = 0;; ++i) {
        Cy_Variant index(i), id(Cy_XString("<untouched>"));
        EXPECT_EQ(grid.method_getFormatID(&index, 1, id), 0);
        const std::string text = Str(id.Deref().ToString());
        if (text.empty() || i > 20)
            return ids;
        ids.push_back(text);
    }
}

// Runs a script method and gives its result as text. The result starts as a marker, so a caller
// can tell a method that answered an empty string from one that wrote nothing.
std::string Call(Cy_DesignGrid& grid, int32_t (Cy_DesignGrid::*method)(const Cy_Variant*, int, Cy_Variant&),
                 std::vector<Cy_Variant> args)
{
    Cy_Variant result(Cy_XString("<untouched>"));
    EXPECT_EQ((grid.*method)(args.data(), static_cast<int>(args.size()), result), 0);
    return Str(result.Deref().ToString());
}

// Loads the document without naming a format, so the tests start with format 0, "default", shown.
class DesignGridFormatList : public ::testing::Test {
protected:
    void SetUp() override { grid = Loaded(Fixture("default_and_copy.xml")); }
    void TearDown() override { grid->OnDestroy(); }
    Cy_ObjectPtrT<Cy_DesignGrid> grid;
};

TEST_F(DesignGridFormatList, AppendAndCopyAnswerTheFirstFreeCopyId)
{
    // The argument does not become the id. "format_copy" is already in the document, so the next
    // free number is taken.
    EXPECT_EQ(Call(*grid, &Cy_DesignGrid::method_appendFormat, {Cy_Variant(Cy_XString("Format"))}), "format_copy_2");
    EXPECT_EQ(grid->copyFormatAndInsert(Cy_XString("default")).GetString(), std::string("default_copy"));
    EXPECT_EQ(Call(*grid, &Cy_DesignGrid::method_copyFormatAndInsert, {Cy_Variant(Cy_XString("default"))}),
              "default_copy_2");
    // Of an id no format has (exact: "Default" is not "default"): an empty
    // format under that id and "_copy", the first free without regard to
    // case.
    EXPECT_EQ(grid->copyFormatAndInsert(Cy_XString("Default")).GetString(), std::string("Default_copy_3"));
    // The earlier "default_copy" and "default_copy_2" block "Default_copy" and "Default_copy_2",
    // which is why the line above ends in 3. "none_copy" collides with nothing and needs no
    // number.
    EXPECT_EQ(grid->copyFormatAndInsert(Cy_XString("none")).GetString(), std::string("none_copy"));
    EXPECT_EQ(RealIds(*grid), (std::vector<std::string>{"default", "format_copy", "format_copy_2", "default_copy",
                                                        "default_copy_2", "Default_copy_3", "none_copy"}));
    // The design contents hold the same list, and the copies their source's
    // cells.
    EXPECT_EQ(grid->GetFormatCount(), 7);
    const std::string real = Str(grid->getRealContents());
    EXPECT_NE(real.find("<Format id=\"default_copy\">"), std::string::npos) << real;
    // First and last match differ only if the text occurs at least twice, in the source and in a
    // copy. With no match at all both are npos, so the check fails then too.
    EXPECT_NE(real.find("text=\"B1\""), real.rfind("text=\"B1\""));
    // The format made from no source has no children and is written with a lower-case tag, while
    // the copy of "default" keeps the source's "Format".
    EXPECT_NE(real.find("<format id=\"none_copy\"/>"), std::string::npos) << real;
}

TEST_F(DesignGridFormatList, InsertPlacesByIndexAndTakesAGeneratedId)
{
    // With two formats the valid places are 0 to 2, where 2 means behind the last. Both -1 and 3
    // are refused and leave the list alone; they are not clamped to an end.
    const struct {
        int index;
        std::vector<std::string> ids;
    } cases[] = {
        {-1, {"default", "format_copy"}},
        {3, {"default", "format_copy"}},
        {0, {"format_copy_2", "default", "format_copy"}},
        {2, {"default", "format_copy", "format_copy_2"}},
    };
    for (const auto& c : cases) {
        // A fresh document for each case, so that an insert does not shift the indexes of the next
        // one.
        SetUp();
        (void)Call(*grid, &Cy_DesignGrid::method_insertFormat,
                   {Cy_Variant(c.index), Cy_Variant(Cy_XString("mine")),
                    Cy_Variant(Cy_XString("<Format id=\"x\"><Band id=\"body\"/></Format>"))});
        EXPECT_EQ(RealIds(*grid), c.ids) << c.index;
        EXPECT_EQ(grid->GetFormatCount(), static_cast<int>(c.ids.size())) << c.index;
        const std::string real = Str(grid->getRealContents());
        // Neither the id argument nor the id inside the given text survives; the new format only
        // has the generated one.
        EXPECT_EQ(real.find("id=\"mine\""), std::string::npos);
        EXPECT_EQ(real.find("id=\"x\""), std::string::npos);
        TearDown();
    }
}

TEST_F(DesignGridFormatList, ChangeReplacesByExactIdAndShowsIt)
{
    // One column and one cell, with no id on the element: the id comes from the argument.
    const Cy_XString text("<Format><Columns><Col size=\"30\"/></Columns><Band id=\"body\">"
                          "<Cell row=\"0\" col=\"0\" text=\"new\"/></Band></Format>");
    ASSERT_EQ(grid->changeFormat(Cy_XString("format_copy"), text), 0);
    EXPECT_EQ(RealIds(*grid), (std::vector<std::string>{"default", "format_copy"}));
    EXPECT_EQ(Str(grid->GetCurrentFormatID()), "format_copy");
    // The cell at real column 0 stands at design column 1, behind the left label column.
    EXPECT_EQ(LabelAt(grid->GetDesignBodyBand(), 0, 1), "new");

    // An id no format has is appended at the end and shown; another case
    // of an id is another id.
    ASSERT_EQ(grid->changeFormat(Cy_XString("fresh"), text), 0);
    EXPECT_EQ(RealIds(*grid), (std::vector<std::string>{"default", "format_copy", "fresh"}));
    EXPECT_EQ(Str(grid->GetCurrentFormatID()), "fresh");
    EXPECT_EQ(LabelAt(grid->GetDesignBodyBand(), 0, 1), "new");
    // The lookup here is exact, so "default" stays as it is and a fourth format is added. Only the
    // search for a free copy id disregards case.
    ASSERT_EQ(grid->changeFormat(Cy_XString("DEFAULT"), text), 0);
    EXPECT_EQ(RealIds(*grid), (std::vector<std::string>{"default", "format_copy", "fresh", "DEFAULT"}));
}

TEST_F(DesignGridFormatList, DeleteRenameAndIdLookups)
{
    // setFormatID renames the element and makes the id current although
    // format 0 is shown.
    (void)Call(*grid, &Cy_DesignGrid::method_setFormatID, {Cy_Variant(1), Cy_Variant(Cy_XString("x"))});
    // The current id now names format 1 while the view still shows format 0. The next call gives
    // format 0 its own id again, which makes "default" current before it is deleted.
    EXPECT_EQ(Str(grid->GetCurrentFormatID()), "x");
    EXPECT_EQ(RealIds(*grid), (std::vector<std::string>{"default", "x"}));
    (void)Call(*grid, &Cy_DesignGrid::method_setFormatID, {Cy_Variant(0), Cy_Variant(Cy_XString("default"))});

    // Deleting the shown format leaves the design view.
    const int cells = grid->GetDesignBodyBand()->Count();
    (void)Call(*grid, &Cy_DesignGrid::method_deleteFormat, {Cy_Variant(0)});
    EXPECT_EQ(RealIds(*grid), (std::vector<std::string>{"x"}));
    EXPECT_EQ(grid->GetDesignBodyBand()->Count(), cells);
    // The cells of the deleted format are still in the view, not those of the format that remains.
    EXPECT_EQ(LabelAt(grid->GetDesignBodyBand(), 0, 1), "B0");
    // An index past the end answers an empty string, so the marker is overwritten.
    EXPECT_EQ(Call(*grid, &Cy_DesignGrid::method_getFormatID, {Cy_Variant(5)}), "");
}

TEST_F(DesignGridFormatList, WithoutArgumentsTheResultStays)
{
    // Call also checks that each method returns 0, so a call without arguments counts as done and
    // not as an error.
    for (auto method : {&Cy_DesignGrid::method_appendFormat, &Cy_DesignGrid::method_insertFormat,
                        &Cy_DesignGrid::method_changeFormat, &Cy_DesignGrid::method_deleteFormat,
                        &Cy_DesignGrid::method_copyFormatAndInsert, &Cy_DesignGrid::method_getFormatID,
                        &Cy_DesignGrid::method_setFormatID, &Cy_DesignGrid::method_setDesignContents})
        EXPECT_EQ(Call(*grid, method, {}), "<untouched>");
    EXPECT_EQ(RealIds(*grid), (std::vector<std::string>{"default", "format_copy"}));
}

TEST_F(DesignGridFormatList, GetFormatIdFallsBackToTheDesignContents)
{
    // Empty real contents beside loaded design contents: the ids come from
    // the design side.
    Cy_Variant empty(Cy_XString(""));
    // This replaces the real contents only; the design contents still hold both formats, and the
    // id at index 1 is read from them.
    ASSERT_EQ(grid->set_realcontents(empty), 0);
    EXPECT_EQ(Call(*grid, &Cy_DesignGrid::method_getFormatID, {Cy_Variant(1)}), "format_copy");
}

TEST(DesignGridRealContents, ReadIsTheSavedTextAndWriteKeepsTheView)
{
    Cy_ObjectPtrT<Cy_DesignGrid> grid = Loaded(Fixture("two_formats.xml"), "f1");
    Cy_XString saved;
    ASSERT_EQ(grid->GetRealContents()->Save(saved, Cy_XString()), 0);
    Cy_Variant read;
    ASSERT_EQ(grid->get_realcontents(read), 0);
    EXPECT_EQ(Str(read.Deref().ToString()), Str(saved));

    // The real format's record is separate from the real contents' text, so it is noted here to
    // show that writing the text leaves it alone.
    const std::string before = Str(grid->SaveRealFormat());
    const int designCells = grid->GetDesignBodyBand()->Count();
    ASSERT_EQ(grid->set_realcontents(Cy_Variant(Cy_XString("<Formats><Format id=\"z\"/></Formats>"))), 0);
    ASSERT_EQ(grid->get_realcontents(read), 0);
    EXPECT_NE(Str(read.Deref().ToString()).find("<Format id=\"z\"/>"), std::string::npos);
    // After the write the contents hold only "z", yet the record and the view still describe f1.
    // Code that sets the property must not expect the grid to show the new format by itself.
    EXPECT_EQ(Str(grid->SaveRealFormat()), before);
    EXPECT_EQ(grid->GetDesignBodyBand()->Count(), designCells);
    grid->OnDestroy();
}

}  // namespace design_grid_formats_test
