// The design grid's model: the design view built over the real format, the
// mapping between them, the real format read and written as text, the
// format extents of real bands, and what construction sets.
#include "lumsheetdesign/grid/Cy_DesignGrid.h"

#include "DesignGridFixture_p.h"

#include "lumsheet/Format/Cy_CellSize.h"
#include "lumsheet/Format/Cy_GridFormatXml.h"

#include "lumcore/PlatformLib/Style/Cy_Contents.h"

#include <gtest/gtest.h>

#include <string>

namespace design_grid_model_test {

using namespace design_grid_test;

// H = 2 head rows, B = 3 body rows, one summary row, 4 real columns: the
// design view has 3 head rows and 6 columns.
TEST(DesignGridModel, DesignPositionsMapToRealOnesOrToLabels)
{
    const auto grid = Loaded(Fixture("mapping.xml"));
    Cy_CellBand* head = grid->GetDesignHeadBand();
    Cy_CellBand* body = grid->GetDesignBodyBand();
    Cy_CellBand* summ = grid->GetDesignSummBand();
    const struct {
        int32_t band;
        Cy_CellBand* design;
        int row, col;
        Cy_CellBand* real;
        int realRow, realCol;  // -1: a label cell
    } rows[] = {
        {-1, head, 1, 1, grid->GetRealHeadBand(), 0, 0}, {-1, head, 2, 4, grid->GetRealHeadBand(), 1, 3},
        {0, body, 2, 3, grid->GetRealBodyBand(), 2, 2},  {5, body, 0, 1, grid->GetRealBodyBand(), 0, 0},
        {-2, summ, 0, 1, grid->GetRealSummBand(), 0, 0}, {-1, head, 0, 2, nullptr, -1, -1},
        {-1, head, 1, 0, nullptr, -1, -1},                {0, body, 1, 0, nullptr, -1, -1},
        {0, body, 1, 5, nullptr, -1, -1},                 {-2, summ, 0, 5, nullptr, -1, -1},
    };
    for (const auto& r : rows) {
        const int cell = IndexAt(r.design, r.row, r.col);
        ASSERT_GE(cell, 0) << r.row << "," << r.col;
        const int expected = r.real ? IndexAt(r.real, r.realRow, r.realCol) : -1;
        EXPECT_EQ(grid->GetRealCellIndex(r.band, cell), expected) << r.band << ":" << r.row << "," << r.col;
        EXPECT_EQ(grid->GetRealCellObject(r.band, cell), r.real ? r.real->Get(expected) : nullptr);
    }
    // Row entries: head row - 1, body H + row, summary H + B + row.
    EXPECT_EQ(grid->GetRealRowObject(-1, IndexAt(head, 2, 1)), grid->GetRealRow(1));
    EXPECT_EQ(grid->GetRealRowObject(0, IndexAt(body, 1, 1)), grid->GetRealRow(3));
    EXPECT_EQ(grid->GetRealRowObject(-2, IndexAt(summ, 0, 1)), grid->GetRealRow(5));
    EXPECT_EQ(grid->GetDesignRowObject(0, IndexAt(body, 1, 1)), grid->GetDesignRow(4));
    EXPECT_EQ(grid->GetDesignRowObject(-2, IndexAt(summ, 0, 1)), grid->GetDesignRow(6));
    // Column entries only for the head band.
    EXPECT_EQ(grid->GetDesignColObject(-1, IndexAt(head, 1, 3)), grid->GetDesignCol(3));
    EXPECT_EQ(grid->GetRealColObject(-1, IndexAt(head, 1, 3)), grid->GetRealCol(2));
    EXPECT_EQ(grid->GetDesignColObject(0, IndexAt(body, 1, 3)), nullptr);
    EXPECT_EQ(grid->GetRealColObject(-2, IndexAt(summ, 0, 3)), nullptr);
    // Bands by code and by name.
    const std::pair<int32_t, Cy_CellBand*> codes[] = {{-1, grid->GetRealHeadBand()}, {0, grid->GetRealBodyBand()},
                                                      {5, grid->GetRealBodyBand()},  {-2, grid->GetRealSummBand()},
                                                      {-3, nullptr}};
    for (const auto& [code, band] : codes)
        EXPECT_EQ(grid->GetRealBand(code), band) << code;
    const std::pair<const char*, Cy_CellBand*> names[] = {{"HEAD", grid->GetRealHeadBand()},
                                                          {"Summ", grid->GetRealSummBand()},
                                                          {"summary", grid->GetRealSummBand()},
                                                          {"foot", nullptr}};
    for (const auto& [name, band] : names)
        EXPECT_EQ(grid->GetRealBand(Cy_XString(name)), band) << name;
    EXPECT_EQ(grid->GetRealCell(-3, 0), nullptr);
    EXPECT_EQ(grid->GetRealCell(Cy_XString("body"), 0), grid->GetRealBodyBand()->Get(0));
}

TEST(DesignGridModel, TheDesignViewIsLabelledAroundTheRealFormat)
{
    const auto grid = Loaded(Fixture("mapping.xml"));
    Cy_CellBand* head = grid->GetDesignHeadBand();
    const struct {
        Cy_CellBand* band;
        int row, col;
        const char* text;
    } labels[] = {
        {head, 0, 0, ""},      {head, 0, 1, "col0"},  {head, 0, 4, "col3"},  {head, 0, 5, ""},
        {head, 1, 0, "row0"},  {head, 2, 0, "row1"},  {head, 1, 5, "head"},  {head, 1, 1, "h00"},
        {grid->GetDesignBodyBand(), 0, 0, "row2"},    {grid->GetDesignBodyBand(), 2, 0, "row4"},
        {grid->GetDesignBodyBand(), 1, 5, "body"},    {grid->GetDesignBodyBand(), 1, 2, "b11"},
        {grid->GetDesignSummBand(), 0, 0, "row5"},    {grid->GetDesignSummBand(), 0, 5, "summ"},
    };
    for (const auto& l : labels)
        EXPECT_EQ(LabelAt(l.band, l.row, l.col), l.text) << l.row << "," << l.col;
    Cy_Cell* corner = head->Get(IndexAt(head, 0, 0));
    EXPECT_EQ(Prop(corner, "style"), Cy_DesignGrid::LabelStyle());
    EXPECT_EQ(Prop(corner, "celltype"), "head");
    EXPECT_EQ(Prop(corner, "displaytype"), "text");
    EXPECT_EQ(Prop(head->Get(IndexAt(head, 1, 1)), "celltype"), Prop(grid->GetRealHeadBand()->Get(0), "celltype"));
    // New design rows and columns have their design sizes; the real ones
    // keep theirs.
    EXPECT_EQ(grid->GetDesignRow(0)->GetSize(), 20);
    EXPECT_EQ(grid->GetDesignCol(0)->GetSize(), 28);
    EXPECT_EQ(grid->GetDesignCol(5)->GetSize(), 28);
    EXPECT_EQ(grid->GetDesignCol(2)->GetSize(), 50);
    EXPECT_EQ(grid->GetRealCol(1)->GetSize(), 50);
    EXPECT_EQ(grid->IsEmptyFormat(), 0);
}

TEST(DesignGridModel, OneRealColumnAndEmptyFormats)
{
    const auto one = Loaded(Fixture("two_formats.xml"), "f2");
    Cy_CellBand* head = one->GetDesignHeadBand();
    EXPECT_EQ(LabelAt(head, 0, 0) + "|" + LabelAt(head, 0, 1) + "|" + LabelAt(head, 0, 2), "|col0|");
    // No row list: one 24 px entry per band row.
    ASSERT_EQ(one->GetRealRows()->Count(), 2);
    EXPECT_EQ(one->GetRealRows()->GetSize(0), 24);
    EXPECT_EQ(one->GetRealRows()->GetSize(1), 24);

    const auto empty = Loaded("<Formats><Format id=\"default\"/><Format id=\"x\"/></Formats>");
    EXPECT_EQ(empty->IsEmptyFormat(), 1);
    EXPECT_EQ(empty->GetDesignCols()->Count(), 0);
    EXPECT_EQ(empty->GetDesignHeadBand()->Count(), 0);
}

// A band that ends before the format's last column still gets its band
// label in the last design column, and its cells keep their real places.
TEST(DesignGridModel, ANarrowBandIsLabelledInTheLastColumn)
{
    const auto grid = Loaded("<Formats><Format id=\"a\"><Columns><Col/><Col/><Col/></Columns>"
                             "<Band id=\"head\"><Cell/><Cell col=\"1\"/><Cell col=\"2\"/></Band>"
                             "<Band id=\"summary\"><Cell text=\"total\"/></Band></Format></Formats>");
    Cy_CellBand* summ = grid->GetDesignSummBand();
    EXPECT_EQ(LabelAt(summ, 0, 4), "summ");
    EXPECT_EQ(LabelAt(summ, 0, 0), "row1");
    EXPECT_EQ(LabelAt(summ, 0, 1), "total");
    EXPECT_EQ(LabelAt(summ, 0, 2), "<none>");
    EXPECT_EQ(grid->GetRealCellObject(-2, IndexAt(summ, 0, 1)), grid->GetRealSummBand()->Get(0));
}

TEST(DesignGridModel, TheRealFormatIsReadByBandIdsAndListNames)
{
    // Band ids in any case, "summ" for the summary, "Cols" without
    // "Columns", only the first three bands.
    const auto grid = Loaded("<Formats><Format id=\"a\"><Cols><Col size=\"33\"/></Cols>"
                             "<Band id=\"SUMM\"><Cell text=\"s\"/></Band><Band id=\"Body\"><Cell text=\"b\"/></Band>"
                             "<Band id=\"x\"/><Band id=\"head\"><Cell text=\"late\"/></Band></Format></Formats>",
                             "a");
    EXPECT_EQ(Prop(grid->GetRealSummBand()->Get(0), "text"), "s");
    EXPECT_EQ(Prop(grid->GetRealBodyBand()->Get(0), "text"), "b");
    EXPECT_EQ(grid->GetRealHeadBand()->Count(), 0);
    EXPECT_EQ(grid->GetRealCols()->GetSize(0), 33);

    const auto ids = Loaded("<Formats><Format id=\"q\"/><Format><Band id=\"body\"><Cell text=\"noid\"/></Band>"
                            "</Format><Format id=\"\"/></Formats>");
    Cy_XmlNode found = ids->FindRealFormatNode(Cy_XString(""));
    ASSERT_FALSE(found.IsNull());
    EXPECT_EQ(found.GetAttrStr("id"), nullptr);
    EXPECT_EQ(ids->FindRealFormatNode(Cy_XString("Q")).GetAttrStr("id"), std::string("q"));
    EXPECT_TRUE(ids->FindRealFormatNode(Cy_XString("none")).IsNull());
    // The default: "default", else the first; nothing without formats.
    EXPECT_EQ(ids->LoadRealFormatDefault(), 0);
    EXPECT_EQ(Str(ids->SaveRealFormat()), "<Format id=\"q\">\n</Format>\n");
    const auto bare = Loaded("<Formats/>");
    EXPECT_EQ(bare->LoadRealFormatDefault(), -1);

    // An id no format has: the real format stays empty while the design
    // view shows the default.
    const auto missing = Loaded(Fixture("two_formats.xml"), "nope");
    EXPECT_EQ(missing->LoadRealFormatByID(Cy_XString("nope")), -1);
    EXPECT_EQ(missing->IsEmptyFormat(), 1);
    EXPECT_GT(missing->GetDesignBodyBand()->Count(), 0);
}

TEST(DesignGridModel, TheRealFormatIsWrittenAsTheRecordHoldsIt)
{
    Cy_ObjectPtrT<Cy_DesignGrid> none(new Cy_DesignGrid);
    EXPECT_EQ(Str(none->SaveRealFormat()), "");
    EXPECT_EQ(Str(none->getRealContents()), "<Formats>\n</Formats>\n");

    const auto grid = Loaded(Fixture("two_formats.xml"), "f1");
    ExpectFixture("two_formats_f1_saved.txt", Str(grid->SaveRealFormat()));
    ExpectFixture("two_formats_saved.txt", Str(grid->getRealContents()));
    // Read, write, read: the same record for every fixture.
    for (const char* name : {"mapping.xml", "grid3x3.xml", "two_formats.xml"}) {
        const auto first = Loaded(Fixture(name));
        const auto second = Loaded(Str(first->getRealContents()));
        EXPECT_EQ(Str(second->SaveRealFormat()), Str(first->SaveRealFormat())) << name;
        EXPECT_EQ(Str(second->getRealContents()), Str(first->getRealContents())) << name;
    }
}

// Every cell attribute a format may carry comes back from getRealContents
// as it was read: the style ones too (a list whose numbers are aligned
// right keeps its alignment over an OK of the contents editor), a bound or
// computed one in the form it was set, a text with its blanks escaped.
TEST(DesignGridModel, CellAttributesComeBackAsTheyWereRead)
{
    const struct {
        const char* attribute;  // as read: name="value"
        const char* written;    // as written, "" when it is the same
    } rows[] = {
        {"row=\"1\"", ""},
        {"colspan=\"2\"", ""},
        {"celltype=\"head\"", ""},
        {"displaytype=\"number\"", ""},
        {"text=\"bind:amount\"", ""},
        {"text=\"a b\"", "text=\"a&#32;b\""},
        {"mask=\"#,##0.00\"", ""},
        {"combodataset=\"dsCategory\"", ""},
        {"checktruevalue=\"1\"", ""},
        {"editlimitdec=\"2\"", ""},
        {"style=\"color:red;\"", ""},
        {"cssclass=\"total\"", ""},
        {"align=\"right middle\"", "align=\"right&#32;middle\""},
        {"align=\"center middle\"", "align=\"center&#32;middle\""},
        {"align=\"expr:quantity > 9 ? 'left' : 'right'\"",
         "align=\"expr:quantity&#32;&gt;&#32;9&#32;?&#32;&apos;left&apos;&#32;:&#32;&apos;right&apos;\""},
        {"color=\"red\"", ""},
        {"font=\"Arial,9,bold\"", ""},
        {"background=\"#FFEEDD\"", ""},
        {"padding=\"2\"", ""},
        {"line=\"1px solid #BBBBBB\"", "line=\"1px&#32;solid&#32;#BBBBBB\""},
        {"cursor=\"hand\"", ""},
        {"selectcolor=\"blue\"", ""},
        {"controlalign=\"center\"", ""},
        {"linespace=\"3\"", ""},
        {"editcaretcolor=\"green\"", ""},
        {"treelinesize=\"2\"", ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.attribute);
        const std::string text = std::string("<Formats><Format id=\"f\"><Band id=\"body\"><Cell col=\"1\" ") +
                                 r.attribute + "/></Band></Format></Formats>";
        const auto first = Loaded(text);
        const std::string saved = Str(first->getRealContents());
        const std::string written = *r.written ? r.written : r.attribute;
        EXPECT_NE(saved.find(" " + written), std::string::npos) << saved;
        // Read again, the same text: nothing more is lost on a second OK.
        EXPECT_EQ(Str(Loaded(saved)->getRealContents()), saved);
    }
    // Several at once are written in their fixed order, the style ones
    // after the others.
    const auto grid = Loaded("<Formats><Format id=\"f\"><Band id=\"body\"><Cell col=\"1\" align=\"right\" "
                             "text=\"bind:amount\" color=\"red\" displaytype=\"number\"/></Band></Format>"
                             "</Formats>");
    EXPECT_NE(Str(grid->getRealContents())
                  .find("<Cell col=\"1\" displaytype=\"number\" text=\"bind:amount\" align=\"right\" "
                        "color=\"red\"/>\n"),
              std::string::npos)
        << Str(grid->getRealContents());
}

// A caller that saves what getRealContents gives must keep every format,
// also when no format carries the current id any more.
TEST(DesignGridModel, ContentsWithoutTheCurrentIdKeepEveryFormat)
{
    const auto grid = Loaded(Fixture("two_formats.xml"), "f1");
    ASSERT_EQ(grid->set_formatid(Cy_Variant(Cy_XString("gone"))), 0);
    const std::string text = Str(grid->getRealContents());
    EXPECT_NE(text.find("<Format id=\"f1\">"), std::string::npos) << text;
    EXPECT_NE(text.find("<Format id=\"f2\">"), std::string::npos) << text;
    const auto again = Loaded(text, "f2");
    EXPECT_EQ(again->GetRealBodyBand()->Count(), 1);

    // The shown format deleted from the real contents.
    const auto shown = Loaded(Fixture("two_formats.xml"), "f2");
    Cy_XmlNode f2 = shown->FindRealFormatNode(Cy_XString("f2"));
    ASSERT_FALSE(f2.IsNull());
    Cy_XmlNode root(shown->GetRealContents()->GetDocument()->GetRootNode());
    ASSERT_GE(root.RemoveChild(f2.GetNode()), 0);
    const std::string rest = Str(shown->getRealContents());
    EXPECT_NE(rest.find("<Format id=\"f1\">"), std::string::npos) << rest;
    EXPECT_EQ(rest.find("f2"), std::string::npos) << rest;
}

// Contents come from project files: a format past a limit, nested too
// deep, or a text past the reader's length is refused whole and nothing
// of it is kept.
TEST(DesignGridModel, FormatsPastTheLimitsAreRefusedWhole)
{
    const auto grid = Loaded(Fixture("grid3x3.xml"));
    const std::string before = Str(grid->getRealContents());
    const Cy_GridFormatLimits saved = Cy_GridFormatXml::GetLimits();
    Cy_GridFormatXml::SetLimits({2, 3, 5});
    const struct {
        const char* what;
        std::string text;
    } rows[] = {
        {"columns", "<Formats><Format id=\"a\"><Columns><Col/><Col/><Col/></Columns></Format></Formats>"},
        {"rows", "<Formats><Format id=\"a\"><Rows><Row/><Row/><Row/><Row/></Rows></Format></Formats>"},
        {"cells", "<Formats><Format id=\"a\"><Band id=\"body\"><Cell/><Cell/><Cell/><Cell/><Cell/><Cell/>"
                  "</Band></Format></Formats>"},
        {"second format", "<Formats><Format id=\"ok\"/><Format id=\"a\"><Cols><Col/><Col/><Col/></Cols>"
                          "</Format></Formats>"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(grid->LoadDesignContents(Cy_XString(r.text.c_str()), Cy_XString()), CY_GRID_E_FORMAT_TOO_LARGE)
            << r.what;
    Cy_GridFormatXml::SetLimits(saved);
    std::string deep = "<Formats><Format id=\"a\"><Band id=\"body\">";
    for (int i = 0; i < 20; ++i)
        deep += "<Cell>";
    for (int i = 0; i < 20; ++i)
        deep += "</Cell>";
    deep += "</Band></Format></Formats>";
    EXPECT_EQ(grid->LoadDesignContents(Cy_XString(deep.c_str()), Cy_XString()), CY_GRID_E_FORMAT_TOO_LARGE);
    // A cell placed past the column limit.
    EXPECT_EQ(grid->LoadDesignContents(Cy_XString("<Formats><Format id=\"a\"><Band id=\"body\"><Cell/>"
                                                  "<Cell col=\"2147483647\" colspan=\"2\"/></Band></Format>"
                                                  "</Formats>"),
                                       Cy_XString()),
              CY_GRID_E_FORMAT_TOO_LARGE);
    EXPECT_EQ(grid->LoadDesignContents(Cy_XString("<Formats><Format"), Cy_XString()), -1);
    const std::string huge(Cy_GridFormatXml::kMaxText + 1, ' ');
    EXPECT_EQ(grid->LoadDesignContents(Cy_XString(huge.c_str()), Cy_XString()), -1);
    EXPECT_EQ(Str(grid->getRealContents()), before);
    EXPECT_EQ(LabelAt(grid->GetDesignHeadBand(), 0, 1), "col0");
}

TEST(DesignGridModel, RealBandsReadTheirExtentsFromTheRealRecord)
{
    const auto grid = Loaded(Fixture("two_formats.xml"), "f2");
    Cy_CellBand* summ = grid->GetRealSummBand();  // f2 has none
    EXPECT_EQ(grid->GetFormatMaxCol(grid->GetRealBodyBand()), 1);
    EXPECT_EQ(grid->GetFormatMaxCol(summ), grid->GetRealCols()->Count());
    EXPECT_EQ(grid->GetFormatMaxRow(summ), grid->GetRealRows()->Count());
    // Design bands are the grid's own.
    EXPECT_EQ(grid->GetFormatMaxCol(grid->GetDesignHeadBand()), grid->GetDesignCols()->Count());
    EXPECT_EQ(grid->GetFormatMaxRow(grid->GetDesignBodyBand()), grid->GetDesignRows()->Count());

    ASSERT_EQ(grid->NewFormatMaxCol(summ), 2);
    const Cy_CellSize* col = grid->GetRealCol(1);
    EXPECT_EQ(col->GetSize(), 40);
    EXPECT_EQ(col->GetBand(), 0);
    EXPECT_EQ(col->GetFix(), 0);
    ASSERT_EQ(grid->NewFormatMaxRow(summ), 3);
    EXPECT_EQ(grid->GetRealRow(2)->GetSize(), 24);

    // No lists: the first band with columns; nothing at all: -1.
    const auto bands = Loaded("<Formats><Format id=\"a\"><Band id=\"summ\"><Cell col=\"1\"/></Band></Format>"
                              "</Formats>");
    bands->GetRealCols()->Clear();
    EXPECT_EQ(bands->GetFormatMaxCol(bands->GetRealHeadBand()), 2);
    const auto nothing = Loaded("<Formats><Format id=\"a\"/></Formats>");
    EXPECT_EQ(nothing->GetFormatMaxCol(nothing->GetRealBodyBand()), -1);
    EXPECT_EQ(nothing->GetFormatMaxRow(nothing->GetRealBodyBand()), -1);
}

TEST(DesignGridModel, ConstructionSetsTheDesignLook)
{
    Cy_ObjectPtrT<Cy_DesignGrid> grid(new Cy_DesignGrid);
    EXPECT_TRUE(grid->IsDesignMode());
    EXPECT_EQ(grid->previousStatusFlags & 1, 0);
    const std::pair<const char*, const char*> values[] = {
        {"scrollbars", "autoboth"}, {"selecttype", "multiarea"}, {"cellsizingtype", "both"},
        {"scrollfit", "false"},     {"scrollpixel", "all"},
    };
    for (const auto& [name, text] : values)
        EXPECT_EQ(Prop(grid.Get(), name), text) << name;
    EXPECT_EQ(grid->m_nSelectType, 24);
    EXPECT_EQ(Prop(grid.Get(), "background"), "#c8c8c8ff");
    EXPECT_EQ(Str(grid->GetCSSObjTypeName()), Cy_Grid::_TypeName());
    EXPECT_EQ(grid->GetCSSObjTypeCode(), 3u);
    EXPECT_STREQ(grid->GetTypeName(), "Cy_DesignGrid");
    EXPECT_TRUE(grid->IsInstanceOf(Cy_Grid::_TypeCode()));
    EXPECT_TRUE(grid->IsInstanceOf(Cy_DesignGrid::_TypeCode()));
    ASSERT_NE(grid->GetRealContents(), nullptr);
    EXPECT_NE(grid->GetEventObject(Cy_XString("oncolselect")), nullptr);
    EXPECT_EQ(grid->GetEventObject(Cy_XString("oncolselect")), grid->oncolselect());
}

}  // namespace design_grid_model_test
