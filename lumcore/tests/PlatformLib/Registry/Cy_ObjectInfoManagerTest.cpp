// Reading metadata documents: the root and its children in any case, each
// rejection with its exact text, later documents replacing an Object, and
// the enumeration and unit tables with their numbering.
#include "lumcore/PlatformLib/Registry/Cy_ObjectInfoManager.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "tests/PlatformLib/Registry/ObjectInfoTestSupport_p.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// gtest builds a new fixture for each test, so each one works on its own MetaGlobal and recorded
// messages do not carry over. TearDown also runs after the test that calls Close itself, so Close
// has to accept a second call.
class ObjectInfoManagerTest : public ::testing::Test {
protected:
    Cy_ObjectPtrT<MetaGlobal> global = new MetaGlobal();

    void SetUp() override { ASSERT_EQ(global->InitClassRegistry(), 0); }
    void TearDown() override { global->Close(); }
    Cy_ObjectInfoManager& Manager() { return global->GetObjectInfoManager(); }
};

// Has an id, a group and a csstypename without a dot, so it passes the checks that the rejected
// Object rows below fail one at a time.
constexpr const char* kGoodObject =
    R"(<Object id="Good"><ObjectInfo group="UIComponent" csstypename="Good"/></Object>)";

TEST_F(ObjectInfoManagerTest, RootIsMetaInfoInAnyCase)
{
    // LoadMeta returns how many Objects it registered, here one; the lower-case root shows that
    // the tag is compared without case.
    EXPECT_EQ(global->LoadMeta(std::string("<metainfo>") + kGoodObject + "</metainfo>"), 1);
    EXPECT_NE(Manager().FindObject("Good"), nullptr);
    EXPECT_TRUE(global->fired.empty());

    EXPECT_EQ(global->LoadMeta(R"(<Meta><Object id="Other"><ObjectInfo group="g" csstypename="O"/></Object></Meta>)",
                           "other.xml"),
              0);
    EXPECT_EQ(Manager().FindObject("Other"), nullptr);
    EXPECT_EQ(global->fired, (Texts{"1,1:0x80010023: MetaInfo (at other.xml)"}));
}

TEST_F(ObjectInfoManagerTest, TextThatDoesNotParseIsReportedWithTheParserMessage)
{
    EXPECT_EQ(global->LoadMeta("<MetaInfo><Object", "broken.xml"), 0);
    ASSERT_EQ(global->reported.size(), 1u);
    // rfind with start position 0 can match only at the very beginning, which makes it a prefix
    // test. What follows is the parser's own text, so the next check asks only for more than the
    // prefix's 20 characters.
    EXPECT_EQ(global->reported[0].rfind("80010026|broken.xml|", 0), 0u) << global->reported[0];
    EXPECT_GT(global->reported[0].size(), std::string("80010026|broken.xml|").size());
    EXPECT_TRUE(global->fired.empty());
    EXPECT_EQ(global->LoadMeta(""), 0);
}

TEST_F(ObjectInfoManagerTest, RejectedChildrenAreReportedAndLoadingGoesOn)
{
    // Each row pairs one bad child with the full message it must cause. A missing id wraps the
    // inner code and attribute name in an outer code with the tag; a missing required child is
    // named first, then its parent's tag and id. A missing csstypename prints as an empty value,
    // hence the two spaces after the comma.
    struct Row {
        const char* child;
        const char* fired;
    } const rows[] = {
        {R"(<Object><ObjectInfo group="g" csstypename="c"/></Object>)",
         "1,1:0x80010018: Object: 0x80010017: id (at m.xml)"},
        {R"(<Object id="A"><PropertyInfo/></Object>)", "1,1:0x80010012: ObjectInfo (Object id=A) (at m.xml)"},
        {R"(<Object id="B"><ObjectInfo group="" csstypename="c"/></Object>)", "1,1:0x80010017: group (at m.xml)"},
        {R"(<Object id="C"><ObjectInfo group="g"/></Object>)", "1,1:0x8001000A: csstypename,  (at m.xml)"},
        {R"(<Object id="D"><ObjectInfo group="g" csstypename="a.b"/></Object>)",
         "1,1:0x8001000A: csstypename, a.b (at m.xml)"},
        {R"(<Object id="E"><ObjectInfo group="g" csstypename="c" csscontrolname="x.y"/></Object>)",
         "1,1:0x8001000A: csscontrolname, x.y (at m.xml)"},
        {R"(<EnumInfo><Enum name="a"/></EnumInfo>)", "1,1:0x80010018: EnumInfo: 0x80010017: id (at m.xml)"},
        {R"(<UnitInfo><Unit symbol="px"/></UnitInfo>)", "1,1:0x80010018: UnitInfo: 0x80010017: id (at m.xml)"},
        {R"(<EnumInfo id="NoEntries"><Other/></EnumInfo>)", "1,1:0x80010012: Enum (EnumInfo id=NoEntries) (at m.xml)"},
        {R"(<UnitInfo id="NoUnits"/>)", "1,1:0x80010012: Unit (UnitInfo id=NoUnits) (at m.xml)"},
    };
    for (const Row& row : rows) {
        // Messages pile up in fired, so it is emptied for each row; comparing the whole vector
        // then proves exactly one message per row.
        global->fired.clear();
        // A good Object after the rejected child is still registered.
        const std::string text = std::string("<MetaInfo>") + row.child + kGoodObject + "</MetaInfo>";
        EXPECT_EQ(global->LoadMeta(text, "m.xml"), 1) << row.child;
        EXPECT_EQ(global->fired, Texts{row.fired}) << row.child;
    }
    // Each of the ten rows loaded Good again under the same id, so one record remains, and ids A
    // to E left nothing behind.
    EXPECT_EQ(Manager().GetObjectCount(), 1);
    EXPECT_EQ(global->FindEnumInfo("NoEntries"), nullptr);
    EXPECT_EQ(global->FindUnitInfo("NoUnits"), nullptr);
    // An empty control name is allowed.
    EXPECT_EQ(global->LoadMeta(R"(<MetaInfo><Object id="F"><ObjectInfo group="g" csstypename="c" csscontrolname=""/></Object></MetaInfo>)"),
              1);
}

TEST_F(ObjectInfoManagerTest, OnlyTablesOrUnknownChildrenRegisterNothing)
{
    // Only Objects add to the returned count: table E is registered although the result is 0, and
    // the unknown child is skipped without a message.
    EXPECT_EQ(global->LoadMeta(R"(<MetaInfo><Other id="x"/><EnumInfo id="E"><Enum name="a"/></EnumInfo></MetaInfo>)"), 0);
    EXPECT_NE(global->FindEnumInfo("E"), nullptr);
    EXPECT_TRUE(global->fired.empty());
}

TEST_F(ObjectInfoManagerTest, ALaterDocumentReplacesTheObjectAndKeepsItsDocumentAlive)
{
    ASSERT_EQ(global->LoadMeta(R"(<MetaInfo><Object id="X"><ObjectInfo group="g" csstypename="First"/></Object></MetaInfo>)"), 1);
    ASSERT_EQ(global->LoadMeta(R"(<MetaInfo><Object id="X"><ObjectInfo group="g" csstypename="Second"/></Object></MetaInfo>)"), 1);
    ASSERT_EQ(Manager().GetObjectCount(), 1);
    const Cy_ObjectInfoRecord* record = Manager().FindObject("X");
    ASSERT_NE(record, nullptr);
    // Reading the element after LoadMeta has returned works only while the parsed document it
    // belongs to is still held.
    const Cy_XmlNode info(Cy_XmlNode(record->GetElement()).GetFirstChild());
    EXPECT_STREQ(info.GetAttrStr("csstypename"), "Second");
    EXPECT_EQ(Manager().FindObject("x"), nullptr);  // ids are exact
}

TEST_F(ObjectInfoManagerTest, EnumValuesCountEveryEntryAndTheFirstOfANameStays)
{
    // The entries of E take the numbers a=0, b=1, a=2, c=3. The second a is dropped but uses up
    // its number, so the count is 3 and c converts to 3, not 2.
    ASSERT_EQ(global->LoadMeta(R"(<MetaInfo>
        <EnumInfo id="E"><Enum name="a"/><Enum name="b"/><Enum name="a"/><enum name="c"/><Other/></EnumInfo>
        <UnitInfo id="U">
          <Unit symbol="px" minlimit="-5" maxlimit="100.5" transrate="2"/>
          <Unit symbol="pt" maxlimit="10"/>
          <Unit symbol="px" minlimit="7"/>
        </UnitInfo></MetaInfo>)"),
              0);
    const Cy_EnumInfo* enums = global->FindEnumInfo("E")->GetEnumInfo();
    ASSERT_NE(enums, nullptr);
    EXPECT_EQ(enums->GetCount(), 3);
    EXPECT_EQ(enums->ConvToValue("a", -1), 0);
    EXPECT_EQ(enums->ConvToValue("b", -1), 1);
    EXPECT_EQ(enums->ConvToValue("c", -1), 3);

    const Cy_UnitInfo* units = global->FindUnitInfo("U")->GetUnitInfo();
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(units->GetCount(), 2);
    // The fallback 99 differs from each stored value, so a failed lookup would show. The second px
    // is ignored, which keeps its minimum at -5 instead of 7, and pt without a minlimit answers 0,
    // not the fallback.
    EXPECT_FLOAT_EQ(units->ConvToValue("px", Cy_UnitInfo::MinLimit, 99), -5);
    EXPECT_FLOAT_EQ(units->ConvToValue("px", Cy_UnitInfo::MaxLimit, 99), 100.5);
    EXPECT_FLOAT_EQ(units->ConvToValue("px", Cy_UnitInfo::TransRate, 99), 2);
    EXPECT_FLOAT_EQ(units->ConvToValue("pt", Cy_UnitInfo::MinLimit, 99), 0);

    // A table of the same id replaces the earlier one.
    ASSERT_EQ(global->LoadMeta(R"(<MetaInfo><EnumInfo id="E"><Enum name="z"/></EnumInfo></MetaInfo>)"), 0);
    EXPECT_EQ(global->FindEnumInfo("E")->GetEnumInfo()->ConvToValue("a", -1), -1);
}

TEST_F(ObjectInfoManagerTest, CloseDropsRecordsTablesAndTheOwner)
{
    ASSERT_EQ(global->LoadMeta(std::string("<MetaInfo>") + kGoodObject +
                           R"(<EnumInfo id="E"><Enum name="a"/></EnumInfo></MetaInfo>)"),
              1);
    global->Close();
    EXPECT_EQ(Manager().GetObjectCount(), 0);
    EXPECT_EQ(Manager().GetOwner(), nullptr);
    EXPECT_EQ(global->FindEnumInfo("E"), nullptr);
    // Without an owner nothing is reported and nothing crashes.
    EXPECT_EQ(global->LoadMeta("<Meta/>"), 0);
    // The same wrong root fires a message in the first test; here the owner is gone, so the
    // rejection stays silent.
    EXPECT_TRUE(global->fired.empty());
}

}  // namespace
