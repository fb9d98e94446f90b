// Tests of the splitter's formats: loading the definition's, choosing one
// by id, the format-changed event, the written texts (exact, checked by
// xmllint, and stable through write, read, write) and texts that do not
// parse.
#include "SplitterScene.h"

#include "lumwidgets/Splitter/Cy_SplitterFormatChangedEventInfo.h"

#include "lumbase/xml/Cy_XmlDoc.h"

#include <gtest/gtest.h>

using namespace lum_splitter_test;

namespace {

// Notes what each format-changed event carried.
class FormatListener : public Cy_Object {
public:
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        const auto* changed = dynamic_cast<Cy_SplitterFormatChangedEventInfo*>(info);
        if (changed)
            heard.push_back(std::to_string(changed->reason) + " " + changed->oldvalue.ToString().GetString() + "|" +
                            changed->newvalue.ToString().GetString());
        return 0;
    }
    std::vector<std::string> heard;
};

class SplitterFormatsTest : public SplitterScene {
protected:
    void BuildTwoFormats(const std::string& attributes = "")
    {
        BuildSplitter(R"(left="200" top="0" width="5" height="200" )" + attributes,
                      Format("default", Item("i1", "a", "resize", "leftortop", 2)) +
                          Format("Wide", Item("w1", "a", "move", "leftortop", 10) +
                                             Item("w2", "b", "resize", "rightorbottom", 0)),
                      R"(<Button id="a" left="10" top="0" width="50" height="30"/>)"
                      R"(<Button id="b" left="300" top="40" width="50" height="30"/>)");
        Cy_Variant event;
        ASSERT_EQ(splitter->GetProperty(Cy_XString("onformatchanged"), event), 0);
        auto* target = dynamic_cast<Cy_EventObject*>(event.Deref().ToObject());
        ASSERT_NE(target, nullptr);
        target->AddHandler(m_listener.Get(), CyEventHandler(&FormatListener::Handle));
    }
    std::vector<std::string>& Heard() { return m_listener->heard; }

private:
    Cy_ObjectPtrT<FormatListener> m_listener = new FormatListener();
};

TEST_F(SplitterFormatsTest, TheDefaultFormatLoadsAndAnIdSwitchesIt)
{
    BuildTwoFormats();
    ASSERT_EQ(splitter->Count(), 1);
    EXPECT_EQ(RectOf("a"), Cy_Rect(10, 0, 198, 30));
    Cy_Variant result;
    // Ids compare without regard to case.
    ASSERT_EQ(Call("setFormat", {Cy_Variant(Cy_XString("wide"))}, result), 0);
    EXPECT_TRUE(result.ToBoolean());
    ASSERT_EQ(splitter->Count(), 2);
    EXPECT_EQ(RectOf("a"), Cy_Rect(2, 0, 190, 30)) << "moved, keeping the width it had";
    EXPECT_EQ(RectOf("b"), Cy_Rect(205, 40, 350, 70));
    // The same id again changes nothing and fires nothing.
    ASSERT_EQ(Call("setFormat", {Cy_Variant(Cy_XString("wide"))}, result), 0);
    EXPECT_FALSE(result.ToBoolean());
    ASSERT_EQ(splitter->SetProperty(Cy_XString("formatid"), Cy_Variant(Cy_XString("wide"))), 0);
    // An id no format has leaves no items.
    ASSERT_EQ(Call("setFormat", {Cy_Variant(Cy_XString("none"))}, result), 0);
    EXPECT_FALSE(result.ToBoolean());
    EXPECT_EQ(splitter->Count(), 0);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"10 |wide", "10 wide|none"}));
}

TEST_F(SplitterFormatsTest, TheCurrentFormatIsWrittenExactly)
{
    BuildTwoFormats();
    Cy_Variant result;
    ASSERT_EQ(Call("getCurFormatString", {}, result), 0);
    EXPECT_STREQ(result.ToString().GetString(),
                 "\t<Format id=\"default\">\n"
                 "\t\t<SplitterItems id=\"items\">\n"
                 "\t\t\t<SplitterItem id=\"i1\" componentid=\"a\" bindtype=\"resize\" position=\"leftortop\" "
                 "offset=\"2\"/>\n"
                 "\t\t</SplitterItems>\n"
                 "\t</Format>");
    // Ids that XML would misread are written as references.
    ASSERT_EQ(splitter->SetProperty(Cy_XString("formatid"), Cy_Variant(Cy_XString("a\"b<c&d"))), 0);
    ASSERT_EQ(Call("addItem", {Cy_Variant(Cy_XString("x\"y")), Cy_Variant(Cy_XString("b"))}, result), 0);
    ASSERT_EQ(Call("getCurFormatString", {}, result), 0);
    EXPECT_STREQ(result.ToString().GetString(),
                 "\t<Format id=\"a&quot;b&lt;c&amp;d\">\n"
                 "\t\t<SplitterItems id=\"items\">\n"
                 "\t\t\t<SplitterItem id=\"x&quot;y\" componentid=\"b\" bindtype=\"move\" position=\"leftortop\" "
                 "offset=\"0\"/>\n"
                 "\t\t</SplitterItems>\n"
                 "\t</Format>");
    if (!HaveXmlLint())
        GTEST_SKIP() << "xmllint is not installed";
    EXPECT_EQ(XmlLint(result.ToString().GetString()), 0);
}

// The stored formats read back as they were written: the formats text
// fed back through "formats" selects the same format, and writing it
// again gives the same bytes; xmllint takes every text written.
TEST_F(SplitterFormatsTest, WriteReadWriteIsByteIdentical)
{
    BuildTwoFormats(R"(formatid="Wide")");
    ASSERT_EQ(splitter->Count(), 2);
    const std::string stored = splitter->GetFormatString().GetString();
    const std::string contents = splitter->SaveContents().GetString();
    ASSERT_NE(stored.find("<Format id=\"Wide\">"), std::string::npos);
    EXPECT_EQ(contents.rfind("<Formats>\n", 0), 0u);
    EXPECT_NE(contents.find(splitter->SaveFormatCurrent().GetString()), std::string::npos);

    ASSERT_EQ(splitter->SetProperty(Cy_XString("formats"), Cy_Variant(Cy_XString(stored.c_str()))), 0);
    EXPECT_EQ(splitter->Count(), 2);
    EXPECT_EQ(splitter->GetFormatString().GetString(), stored);
    EXPECT_EQ(splitter->SaveContents().GetString(), contents);
    ASSERT_EQ(Heard().size(), 1u);
    EXPECT_EQ(Heard()[0].rfind("11 ", 0), 0u);

    // The written contents read as formats again, and write the same.
    ASSERT_EQ(splitter->SetProperty(Cy_XString("formats"), Cy_Variant(Cy_XString(contents.c_str()))), 0);
    EXPECT_EQ(splitter->Count(), 2);
    EXPECT_EQ(splitter->SaveContents().GetString(), contents);

    // The definition's form of the contents: the formats under a node.
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
    ASSERT_TRUE(doc->CreateLibXml2());
    Cy_XmlNode root(doc->GetRootNode());
    Cy_XmlNode formats(root.AppendChild("Formats"));
    ASSERT_EQ(splitter->SerializeXML_Contents(&formats), 0);
    EXPECT_EQ(splitter->SerializeXML_Contents(nullptr), -1);
    ASSERT_EQ(splitter->LoadContents(root), 0);
    EXPECT_EQ(splitter->SaveContents().GetString(), contents);

    if (!HaveXmlLint())
        GTEST_SKIP() << "xmllint is not installed";
    EXPECT_EQ(XmlLint(stored), 0);
    EXPECT_EQ(XmlLint(contents), 0);
}

TEST_F(SplitterFormatsTest, TextsThatDoNotParseStoreNothing)
{
    BuildTwoFormats();
    for (const char* text : {"<Formats><Format id=\"x\">", "not xml", "<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><a>&e;</a>"}) {
        ASSERT_EQ(splitter->SetProperty(Cy_XString("formats"), Cy_Variant(Cy_XString(text))), 0) << text;
        EXPECT_EQ(splitter->Count(), 0) << text;
        EXPECT_EQ(splitter->GetFormatString().Find("passwd"), -1) << text;
        EXPECT_EQ(splitter->GetFormatString().Find("root:"), -1) << text;
    }
    // An empty formats text stores nothing either.
    ASSERT_EQ(splitter->SetProperty(Cy_XString("formats"), Cy_Variant(Cy_XString(""))), 0);
    EXPECT_EQ(splitter->GetFormatRoot(), nullptr);
    EXPECT_EQ(splitter->GetFormatIndexByID(Cy_XString("default")), -1);
    EXPECT_STREQ(splitter->SaveContents().GetString(), "<Formats>\n</Formats>\n");
}

}  // namespace
