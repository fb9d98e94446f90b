// The grid's format store: choosing the stored format to show, reading it
// into the live bands and lists, writing the set back, the generated
// default format and the format properties.
#include "GridFixture_p.h"

#include "lumsheet/EventInfo/Cy_GridEventInfos.h"
#include "lumsheet/Format/Cy_CellSize.h"
#include "lumsheet/Format/Cy_GridFormatXml.h"

#include "lumcore/PlatformLib/Style/Cy_Contents.h"

#include "lumdata/Cy_Dataset.h"

#include <gtest/gtest.h>

#include <string>

using grid_test::FirstBodyText;
using grid_test::GridFrom;
using grid_test::Str;

namespace {

const std::string kTwoFormats = R"(<Grid id="g"><Formats>
<Format id="a"><Columns><Col size="50"/></Columns><Rows><Row size="20"/></Rows>
<Band id="body"><Cell text="A"/></Band></Format>
<Format id="b"><Columns><Col size="60"/></Columns><Rows><Row size="21"/></Rows>
<Band id="body"><Cell text="B"/></Band></Format>
</Formats></Grid>)";

}  // namespace

TEST(CyGridFormatStore, ContentsWithoutFormatsLeaveAnEmptyGrid)
{
    Cy_ObjectPtrT<Cy_Grid> grid = GridFrom(R"(<Grid id="g"><Other/></Grid>)");
    EXPECT_EQ(grid->GetFormatCount(), 0);
    EXPECT_EQ(grid->GetFormatIndexByID(Cy_XString("a")), -1);
    EXPECT_EQ(grid->GetBodyBand()->Count(), 0);
    EXPECT_EQ(grid->GetColSizeList()->Count(), 0);
    Cy_XmlNode none;
    EXPECT_EQ(grid->LoadContents(none), -2);

    // The element is found in another letter case.
    Cy_ObjectPtrT<Cy_Grid> lower = GridFrom(R"(<Grid><formats><Format id="x"><Band id="body"><Cell text="X"/>
        </Band></Format></formats></Grid>)");
    EXPECT_EQ(lower->GetFormatCount(), 1);
    EXPECT_EQ(FirstBodyText(*lower), "X");
}

TEST(CyGridFormatStore, ChoosingTheFormatToShow)
{
    Cy_ObjectPtrT<Cy_Grid> grid = GridFrom(kTwoFormats);
    // No format is called "default": position 0 shows.
    EXPECT_EQ(FirstBodyText(*grid), "A");
    EXPECT_EQ(grid->GetFormatIndexByID(Cy_XString("B")), 1);
    EXPECT_EQ(grid->GetFormatIndexByID(Cy_XString("zz")), 2);

    EXPECT_EQ(grid->set_formatid(Cy_Variant(Cy_XString("B"))), 0);
    EXPECT_EQ(FirstBodyText(*grid), "B");
    EXPECT_EQ(grid->GetColSizeList()->Get(0)->GetSize(), 60);

    // An id no format has shows nothing, with no fallback.
    EXPECT_EQ(grid->set_formatid(Cy_Variant(Cy_XString("zz"))), 0);
    EXPECT_EQ(grid->GetBodyBand()->Count(), 0);
    EXPECT_EQ(grid->GetColSizeList()->Count(), 0);
}

TEST(CyGridFormatStore, ReadingBandsAndDefaultRows)
{
    // Capitals load; a fourth Band is never looked at, even as the only body.
    Cy_ObjectPtrT<Cy_Grid> grid = GridFrom(R"(<Grid><Formats><Format id="default">
        <BAND id="HEAD"><Cell text="h"/><Cell row="1" text="h2"/></BAND>
        <Band id="x"/><Band id="SUMMARY"><Cell text="s"/></Band>
        <Band id="body"><Cell text="late"/></Band>
        </Format></Formats></Grid>)");
    EXPECT_EQ(grid->GetHeadBand()->Count(), 2);
    EXPECT_EQ(grid->GetSummBand()->Count(), 1);
    EXPECT_EQ(grid->GetBodyBand()->Count(), 0);
    // No Rows element: one 24-pixel row per band row (2 head, 1 summary).
    const Cy_CellSizeList* rows = grid->GetRowSizeList();
    ASSERT_EQ(rows->Count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(rows->Get(i)->GetSize(), 24) << i;
    EXPECT_EQ(rows->Get(0)->IsHeadBand(), 1);
    EXPECT_EQ(rows->Get(2)->IsSummBand(), 1);
}

TEST(CyGridFormatStore, CurrentFormatAndWholeSetWrittenExactly)
{
    Cy_ObjectPtrT<Cy_Grid> grid = GridFrom(kTwoFormats);
    Cy_Variant current;
    EXPECT_EQ(grid->method_getCurFormatString(nullptr, 0, current), 0);
    EXPECT_EQ(Str(current.ToString()).rfind("\t<Format id=\"default\">\n", 0), 0u);

    EXPECT_EQ(grid->set_formatid(Cy_Variant(Cy_XString("a"))), 0);
    const std::string formatB = "<Format id=\"b\">\n  <Columns>\n    <Col size=\"60\"/>\n  </Columns>\n"
                                "  <Rows>\n    <Row size=\"21\"/>\n  </Rows>\n"
                                "  <Band id=\"body\">\n    <Cell text=\"B\"/>\n  </Band>\n</Format>";
    Cy_XString saved;
    EXPECT_EQ(grid->SaveContents(saved), 0);
    EXPECT_EQ(Str(saved), "<Formats>\n\t<Format id=\"a\">\n  <Columns>\n    <Column size=\"50\" />\n  </Columns>\n"
                          "  <Rows>\n    <Row size=\"20\" />\n  </Rows>\n"
                          "  <Band id=\"body\">\n    <Cell text=\"A\"/>\n  </Band>\n\t</Format>" +
                              formatB + "</Formats>\n");

    // With no stored format current, every one is kept as it was stored.
    EXPECT_EQ(grid->set_formatid(Cy_Variant(Cy_XString("zz"))), 0);
    EXPECT_EQ(grid->SaveContents(saved), 0);
    const std::string text = Str(saved);
    EXPECT_NE(text.find("<Format id=\"a\">"), std::string::npos);
    EXPECT_EQ(text.rfind("<Formats>\n<Format id=\"a\">", 0), 0u);
    EXPECT_NE(text.find(formatB + "</Formats>\n"), std::string::npos);
}

TEST(CyGridFormatStore, GeneratedDefaultFormat)
{
    Cy_ObjectPtrT<Cy_Grid> grid(new Cy_Grid);
    EXPECT_EQ(grid->CreateFormat(), 0);
    EXPECT_EQ(Str(grid->contents->GetText()), "<Formats>\n<Format id=\"default\">\n</Format>\n</Formats>\n");

    Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset);
    ASSERT_GE(dataset->AddColumn(Cy_XString("a"), 1, 10, 0), 0);
    ASSERT_GE(dataset->AddColumn(Cy_XString("b"), 1, 10, 0), 0);
    grid->m_pBindDataset = dataset.Get();
    Cy_Variant result(7);
    EXPECT_EQ(grid->method_createFormat(nullptr, 0, result), 0);
    EXPECT_EQ(result.ToInt32(), 7);
    EXPECT_EQ(Str(grid->contents->GetText()),
              "<Formats>\n<Format id=\"default\">\n<Columns>\n<Col size=\"80\"/>\n<Col size=\"80\"/>\n</Columns>\n"
              "<Rows>\n<Row band=\"head\" size=\"24\"/>\n<Row band=\"body\" size=\"24\"/>\n</Rows>\n"
              "<Band id=\"head\">\n<Cell col=\"0\" disptype=\"normal\" text=\"a\"/>\n"
              "<Cell col=\"1\" disptype=\"normal\" text=\"b\"/>\n</Band>\n"
              "<Band id=\"body\">\n<Cell col=\"0\" disptype=\"normal\" text=\"bind:a\"/>\n"
              "<Cell col=\"1\" disptype=\"normal\" text=\"bind:b\"/>\n</Band>\n</Format>\n</Formats>\n");
    EXPECT_EQ(grid->GetBodyBand()->Count(), 2);
    EXPECT_EQ(FirstBodyText(*grid), "bind:a");
    EXPECT_EQ(grid->GetColSizeList()->Count(), 2);
    grid->m_pBindDataset = nullptr;
}

// A format change cannot be refused: a handler that answers false (as the
// log does) leaves the later handlers their turn.
TEST(CyGridFormatStore, EveryFormatHandlerHearsTheChange)
{
    Cy_ObjectPtrT<Cy_Grid> grid = GridFrom(kTwoFormats);
    grid->enableEvent = 1;
    Cy_ObjectPtrT<grid_test::InfoLog> first(new grid_test::InfoLog);
    Cy_ObjectPtrT<grid_test::InfoLog> second(new grid_test::InfoLog);
    first->Listen(*grid, "onformatchanged");
    second->Listen(*grid, "onformatchanged");
    EXPECT_EQ(grid->FireFormatEvent(10, 1, Cy_Variant(Cy_XString("a")), Cy_Variant(Cy_XString("b"))), 0);
    EXPECT_EQ(first->infos.size(), 1u);
    EXPECT_EQ(second->infos.size(), 1u);
}

TEST(CyGridFormatStore, FormatPropertiesAndTheirEvents)
{
    Cy_ObjectPtrT<Cy_Grid> grid = GridFrom(kTwoFormats);
    grid->enableEvent = 1;
    Cy_ObjectPtrT<grid_test::InfoLog> log(new grid_test::InfoLog);
    log->Listen(*grid, "onformatchanged");

    // The same id again changes nothing and tells nobody.
    EXPECT_EQ(grid->set_formatid(Cy_Variant(Cy_XString(""))), 0);
    EXPECT_TRUE(log->infos.empty());
    EXPECT_EQ(grid->set_formatid(Cy_Variant(Cy_XString("b"))), 0);
    ASSERT_EQ(log->infos.size(), 1u);
    auto* info = dynamic_cast<Cy_GridFormatChangedEventInfo*>(log->infos[0].Get());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetField(Cy_GridFormatChangedEventInfo::kReason).ToInt32(), 10);
    EXPECT_EQ(info->GetField(Cy_GridFormatChangedEventInfo::kIndex).ToInt32(), 1);
    EXPECT_EQ(Str(info->GetField(Cy_GridFormatChangedEventInfo::kNewvalue).ToString()), "b");

    // A text that does not parse is refused: formats, shown format and
    // listeners stay as they were.
    Cy_Variant before;
    EXPECT_EQ(grid->get_formats(before), 0);
    EXPECT_EQ(grid->set_formats(Cy_Variant(Cy_XString("<Formats><Format id="))), 0x05000003);
    Cy_Variant after;
    EXPECT_EQ(grid->get_formats(after), 0);
    EXPECT_EQ(Str(after.ToString()), Str(before.ToString()));
    EXPECT_EQ(FirstBodyText(*grid), "B");
    EXPECT_EQ(log->infos.size(), 1u);

    EXPECT_EQ(grid->set_formats(Cy_Variant(Cy_XString(R"(<Formats><Format id="b"><Band id="body"><Cell text="new"/>
        </Band></Format></Formats>)"))), 0);
    EXPECT_EQ(FirstBodyText(*grid), "new");
    ASSERT_EQ(log->infos.size(), 2u);
    info = dynamic_cast<Cy_GridFormatChangedEventInfo*>(log->infos[1].Get());
    EXPECT_EQ(info->GetField(Cy_GridFormatChangedEventInfo::kReason).ToInt32(), 11);
    EXPECT_EQ(info->GetField(Cy_GridFormatChangedEventInfo::kIndex).ToInt32(), -1);
    EXPECT_NE(Str(info->GetField(Cy_GridFormatChangedEventInfo::kOldvalue).ToString()).find("\"a\""),
              std::string::npos);

    // setFormat answers whether the new id was shown.
    Cy_Variant shown;
    EXPECT_EQ(grid->method_setFormat(nullptr, 0, shown), static_cast<int32_t>(0x8500012b));
    const Cy_Variant unknown(Cy_XString("nope"));
    EXPECT_EQ(grid->method_setFormat(&unknown, 1, shown), 0);
    EXPECT_FALSE(shown.ToBoolean());
    EXPECT_EQ(log->infos.size(), 3u);
}

TEST(CyGridFormatStore, CreationReadsAttributesThenTheContents)
{
    // formatid is applied before the contents are read, so "b" shows first.
    const std::string xml = R"(<Grid id="g1" formatid="B" wheelscrollrow="5"><Formats>
<Format id="a"><Band id="body"><Cell text="A"/></Band></Format>
<Format id="b"><Band id="body"><Cell text="B"/></Band></Format>
</Formats></Grid>)";
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc);
    ASSERT_NE(doc->LoadXML(xml.c_str(), static_cast<int>(xml.size())), 0);
    Cy_XmlNode root(doc->GetRootNode());
    Cy_ObjectPtrT<Cy_Grid> grid(new Cy_Grid);
    EXPECT_EQ(grid->OnCreate(nullptr, &root, nullptr, 0), 0);
    EXPECT_STREQ(grid->GetName(), "g1");
    EXPECT_EQ(grid->m_nWheelScrollRow, 5);
    EXPECT_EQ(FirstBodyText(*grid), "B");
    EXPECT_TRUE(grid->statusFlags & CY_COMPONENT_LOADED);
}

// A format past the limits reaches the grid as an error: the contents
// answer it with the grid shown empty, and a script's new formats are
// refused whole, the old ones kept.
TEST(CyGridFormatStore, FormatsPastTheLimitsAnswerTheirError)
{
    Cy_GridFormatXml::SetLimits({.columns = 2});
    const std::string wide = R"(<Formats><Format id="default"><Columns><Col/><Col/><Col/></Columns>
        <Band id="body"><Cell text="W"/></Band></Format></Formats>)";
    Cy_ObjectPtrT<Cy_Grid> grid(new Cy_Grid);
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc);
    const std::string element = "<Grid>" + wide + "</Grid>";
    ASSERT_NE(doc->LoadXML(element.c_str(), static_cast<int>(element.size())), 0);
    Cy_XmlNode root(doc->GetRootNode());
    EXPECT_EQ(grid->LoadContents(root), CY_GRID_E_FORMAT_TOO_LARGE);
    EXPECT_EQ(grid->GetColSizeList()->Count(), 0);
    EXPECT_EQ(grid->GetBodyBand()->Count(), 0);
    EXPECT_EQ(grid->GetFormatCount(), 0);  // not kept either

    Cy_ObjectPtrT<Cy_Grid> kept = GridFrom(kTwoFormats);
    EXPECT_EQ(kept->set_formats(Cy_Variant(Cy_XString(wide.c_str()))), CY_GRID_E_FORMAT_TOO_LARGE);
    EXPECT_EQ(FirstBodyText(*kept), "A");
    EXPECT_EQ(kept->GetFormatCount(), 2);
    Cy_GridFormatXml::SetLimits({});
}
