// The format texts the grid writes, held to what readers of them rely on:
// every text is well-formed XML, a written text read back writes the same
// bytes, and column ids with markup characters stay inside their
// attributes.
#include "GridFixture_p.h"

#include "lumdata/Cy_ColInfo.h"
#include "lumdata/Cy_Dataset.h"

#include "lumcore/PlatformLib/Style/Cy_Contents.h"

#include "lumbase/xml/Cy_XmlDoc.h"

#include <gtest/gtest.h>

#include <string>

using grid_test::GridFrom;
using grid_test::Str;

namespace {

bool WellFormed(const std::string& text)
{
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc);
    return doc->LoadXML(text.c_str(), static_cast<int>(text.size())) != 0;
}

std::string Saved(Cy_Grid& grid)
{
    Cy_XString out;
    EXPECT_EQ(grid.SaveContents(out), 0);
    return Str(out);
}

}  // namespace

TEST(CyGridFormatText, WrittenTextsReadBackToTheSameBytes)
{
    Cy_ObjectPtrT<Cy_Grid> grid = GridFrom(R"(<Grid><Formats>
<Format id="A"><Columns><Col size="50"/><Col size="70"/></Columns><Rows><Row band="head" size="20"/><Row size="22"/></Rows>
<Band id="head"><Cell text="x"/><Cell col="1" text="y"/></Band><Band id="body"><Cell text="bind:a" displaytype="number" mask="#,##0"/><Cell col="1" text="b"/></Band></Format>
<Format id="B"><Columns><Col size="60"/></Columns><Rows><Row size="21"/></Rows><Band id="body"><Cell text="B"/></Band></Format>
<Format id="C"><Band id="body"><Cell text="C"/></Band></Format>
</Formats></Grid>)");
    ASSERT_EQ(grid->set_formatid(Cy_Variant(Cy_XString("B"))), 0);
    const std::string first = Saved(*grid);
    EXPECT_TRUE(WellFormed(first)) << first;
    // B is written from the live format, A and C as they were stored.
    EXPECT_NE(first.find("<Cell text=\"bind:a\" displaytype=\"number\" mask=\"#,##0\"/>"), std::string::npos);
    EXPECT_NE(first.find("<Band id=\"body\">\n    <Cell text=\"C\"/>"), std::string::npos);

    ASSERT_EQ(grid->set_formats(Cy_Variant(Cy_XString(first.c_str()))), 0);
    ASSERT_EQ(grid->set_formatid(Cy_Variant(Cy_XString("B"))), 0);
    const std::string second = Saved(*grid);
    EXPECT_EQ(second, first);
    for (const char* id : {"A", "C"}) {
        ASSERT_EQ(grid->set_formatid(Cy_Variant(Cy_XString(id))), 0);
        const std::string shown = Saved(*grid);
        EXPECT_TRUE(WellFormed(shown)) << id;
        ASSERT_EQ(grid->set_formats(Cy_Variant(Cy_XString(shown.c_str()))), 0);
        ASSERT_EQ(grid->set_formatid(Cy_Variant(Cy_XString(id))), 0);
        EXPECT_EQ(Saved(*grid), shown) << id;
    }
    // The current format's column sizes survive the round trip.
    ASSERT_EQ(grid->set_formatid(Cy_Variant(Cy_XString("A"))), 0);
    ASSERT_EQ(grid->GetColSizeList()->Count(), 2);
}

TEST(CyGridFormatText, CreatedFormatEscapesColumnIds)
{
    Cy_ObjectPtrT<Cy_Grid> grid(new Cy_Grid);
    Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset);
    ASSERT_GE(dataset->AddColumn(Cy_XString("a\"<&#65;&"), CY_COLTYPE_STRING, 10, 0), 0);
    ASSERT_GE(dataset->AddRawConstColumn("k", Cy_Variant(Cy_XString("1"))), 0);
    ASSERT_GE(dataset->AddColumn(Cy_XString("b"), CY_COLTYPE_STRING, 10, 0), 0);
    grid->m_pBindDataset = dataset.Get();
    ASSERT_EQ(grid->CreateFormat(), 0);
    const std::string text = Str(grid->contents->GetText());
    EXPECT_TRUE(WellFormed(text)) << text;
    EXPECT_NE(text.find("text=\"a&quot;&lt;&amp;amp;#65;&amp;\""), std::string::npos) << text;
    EXPECT_NE(text.find("text=\"bind:a&quot;&lt;&amp;amp;#65;&amp;\""), std::string::npos) << text;
    // The constant column comes after the others.
    EXPECT_LT(text.find("text=\"bind:b\""), text.find("text=\"bind:k\"")) << text;
    EXPECT_EQ(grid_test::FirstBodyText(*grid), "bind:a\"<&#65;&");
    grid->m_pBindDataset = nullptr;
}
