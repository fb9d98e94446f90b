// The parameter stage's XML half: contents from a definition node and from
// script text, the parameter list the "Param" elements give (names of
// elements and attributes in any case, parameter names as written), the
// default contents text byte for byte and the String[] order the stub
// receives.
#include "lumjavahost/Control/Cy_AppletContents.h"

#include "lumbase/xml/Cy_XmlNode.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

Pairs ParamsOf(const Cy_AppletContents& params)
{
    Pairs pairs;
    for (int i = 0; i < params.GetParamCount(); ++i) {
        const Cy_Variable& entry = params.GetParams()->GetAt(i);
        EXPECT_EQ(int(entry.value.GetTag()), 21) << entry.name.GetString();
        pairs.emplace_back(entry.name.GetString(), entry.value.ToString().GetString());
    }
    return pairs;
}

struct ContentsCase {
    const char* text;
    Pairs params;
};

TEST(AppletParams, ContentsTextGivesParameters)
{
    const ContentsCase cases[] = {
        {"<Contents><Param Name=\"speed\" Value=\"10\"/><PARAM name=\"speed\" VALUE=\"20\"/></Contents>",
         {{"speed", "20"}}},
        {"<contents><param name=\"Speed\" value=\"1\"/><param name=\"speed\" value=\"2\"/></contents>",
         {{"Speed", "1"}, {"speed", "2"}}},
        {"<Contents><Param Value=\"x\"/></Contents>", {{"", "x"}}},
        {"<Contents><Param Name=\"a\"/><Other Name=\"b\" Value=\"1\"/><Param Name=\"c\" Value=\"3\" Extra=\"e\"/></Contents>",
         {{"a", ""}, {"c", "3"}}},
        {"<Contents><Param Name=\"a\" Value=\"1\" value=\"2\"/></Contents>", {{"a", "2"}}},
        {"<Contents><Param Name=\"t\" Value=\"&lt;&#xAC00;&amp;\"/></Contents>", {{"t", "<\xEA\xB0\x80&"}}},
        {"<Params><Param Name=\"a\" Value=\"1\"/></Params>", {}},
        {"<Contents><Param Name=\"a\" Value=\"1\">", {}},
        {"not xml at all", {}},
    };
    for (const ContentsCase& row : cases) {
        Cy_AppletContentsHolder paramsStore;
    Cy_AppletContents params = paramsStore.View();
        EXPECT_EQ(params.SetContents(Cy_XString(row.text)), 0) << row.text;
        EXPECT_EQ(ParamsOf(params), row.params) << row.text;
        EXPECT_STREQ(params.GetContentsText().GetString(), row.text);
    }
}

TEST(AppletParams, DefinitionNodeIsCopiedAndRead)
{
    Cy_XmlDoc form;
    const char* definition =
        "<Form><AppletComp id=\"applet\"><Contents><Param Name=\"speed\" Value=\"10\"/>"
        "<PARAM name=\"speed\" VALUE=\"20\"/><Param Name=\"color\" Value=\"red\"/></Contents></AppletComp></Form>";
    ASSERT_TRUE(form.LoadXML(definition, -1));
    Cy_XmlNode contents(Cy_XmlNode(Cy_XmlNode(form.GetRootNode()).GetFirstChild()).GetFirstChild());
    ASSERT_STREQ(contents.GetName(), "Contents");

    Cy_AppletContentsHolder paramsStore;
    Cy_AppletContents params = paramsStore.View();
    ASSERT_EQ(params.LoadContents(&contents), 0);
    EXPECT_EQ(ParamsOf(params), (Pairs{{"speed", "20"}, {"color", "red"}}));
    EXPECT_STREQ(params.GetContentsText().GetString(),
                 "<Contents><Param Name=\"speed\" Value=\"10\"/><PARAM name=\"speed\" VALUE=\"20\"/>"
                 "<Param Name=\"color\" Value=\"red\"/></Contents>\n");
    // The document's text ends with a line feed, the root element's does not.
    Cy_XString written("kept");
    ASSERT_EQ(params.GetContents(written), 0);
    EXPECT_EQ(written + "\n", params.GetContentsText());

    // The copy belongs to the control: the form's tree may go.
    form.FreeDoc();
    EXPECT_EQ(params.GetContents(written), 0);
    EXPECT_EQ(written + "\n", params.GetContentsText());

    // Another root element is kept as text but gives no parameters.
    Cy_XmlDoc other;
    ASSERT_TRUE(other.LoadXML("<Extra><Param Name=\"x\" Value=\"1\"/></Extra>", -1));
    Cy_XmlNode root(other.GetRootNode());
    Cy_AppletContentsHolder secondStore;
    Cy_AppletContents second = secondStore.View();
    EXPECT_EQ(second.LoadContents(&root), 0);
    EXPECT_EQ(second.GetParamCount(), 0);
    EXPECT_EQ(second.LoadContents(nullptr), -1);
}

TEST(AppletParams, DefaultContentsTextAndItsRestoration)
{
    EXPECT_STREQ(Cy_AppletContents::MakeDefaultContents({}).GetString(), "");
    const Cy_XString made = Cy_AppletContents::MakeDefaultContents({Cy_XString("speed"), Cy_XString("color")});
    EXPECT_STREQ(made.GetString(),
                 "<Contents>\n<Param name=\"speed\"></Param>\n<Param name=\"color\"></Param>\n</Contents>");
    // A name that would break the attribute is written as its entities and
    // reads back as itself.
    Cy_AppletContentsHolder quotedStore;
    Cy_AppletContents quoted = quotedStore.View();
    (void)quoted.SetContents(Cy_AppletContents::MakeDefaultContents({Cy_XString("a\"b&c")}));
    EXPECT_EQ(ParamsOf(quoted), (Pairs{{"a\"b&c", ""}}));

    // The empty text and an empty Contents element in any case stand for
    // the default contents.
    for (const char* standIn : {"", "<Contents></Contents>", "<CONTENTS></CONTENTS>"}) {
        Cy_AppletContentsHolder store;
        store.defaultText = made;
        Cy_AppletContents contents = store.View();
        (void)contents.SetContents(Cy_XString("<Contents><Param Name=\"x\" Value=\"1\"/></Contents>"));
        EXPECT_EQ(contents.SetContents(Cy_XString(standIn)), 0);
        EXPECT_EQ(contents.GetContentsText(), made) << standIn;
        EXPECT_EQ(ParamsOf(contents), (Pairs{{"speed", ""}, {"color", ""}})) << standIn;
    }

    // Without default contents an empty text parses to nothing.
    Cy_AppletContentsHolder paramsStore;
    Cy_AppletContents params = paramsStore.View();
    EXPECT_EQ(params.SetContents(Cy_XString("")), 0);
    EXPECT_EQ(params.GetParamCount(), 0);
    Cy_XString out("unchanged");
    EXPECT_EQ(params.GetContents(out), 0);
    EXPECT_STREQ(out.GetString(), "unchanged");
}

TEST(AppletParams, StubArrayHoldsPropertiesThenParameters)
{
    Cy_AppletContentsHolder paramsStore;
    Cy_AppletContents params = paramsStore.View();
    const std::vector<Cy_AppletParamPair> properties = {{Cy_XString("width"), Cy_XString("200")},
                                                        {Cy_XString("label"), Cy_XString()}};
    EXPECT_TRUE(params.ParameterArray(properties).empty());

    (void)params.SetContents(Cy_XString("<Contents><Param Name=\"speed\" Value=\"10\"/>"
                                        "<Param Name=\"color\" Value=\"red\"/></Contents>"));
    std::vector<std::string> texts;
    for (const Cy_XString& text : params.ParameterArray(properties))
        texts.emplace_back(text.GetString());
    EXPECT_EQ(texts, (std::vector<std::string>{"width", "200", "label", "", "speed", "10", "color", "red"}));

    params.ReleaseParams();
    EXPECT_TRUE(params.ParameterArray(properties).empty());
}

}  // namespace
