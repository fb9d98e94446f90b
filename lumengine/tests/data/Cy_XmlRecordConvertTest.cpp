// The record text of XML transaction responses: a whole response, the
// attribute and content rules, malformed elements, and the same text from
// a response that arrives in blocks cut where a load cuts them.
#include "lumengine/data/Cy_XmlRecordConvert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace lumrt {
namespace {

// Record text with "|" for US and "~" for RS.
std::u16string Rec(std::u16string text)
{
    for (char16_t& c : text)
        c = c == u'|' ? char16_t(0x1F) : c == u'~' ? char16_t(0x1E) : c;
    return text;
}

// The three steps in the order a response item runs them, over text that
// arrives in blocks ending at the given offsets.
std::u16string Records(const std::u16string& xml, const std::vector<size_t>& arrivals)
{
    Cy_SsvTextSink out;
    int state = 0;
    size_t at = 0;
    for (size_t arrived : arrivals) {
        std::unique_ptr<char16_t[]> text(new char16_t[arrived ? arrived : 1]);
        std::copy(xml.begin(), xml.begin() + ptrdiff_t(arrived), text.get());
        const char16_t* const end = text.get() + arrived;
        const char16_t* pos = text.get() + at;
        const char16_t* resume = pos;
        for (bool wait = false; !wait && pos < end;) {
            int r = 0;
            if (state == 0) {
                r = CyXmlParametersToRecords(pos, end, out);
            } else if (state == 1) {
                r = CyXmlDatasetHeadToRecords(pos, end, out);
            } else {
                r = CyXmlDatasetRowsToRecords(pos, resume, end, out);
                if (r != 1)
                    pos = resume;
            }
            if (r == 1)
                state = state == 2 ? 1 : state + 1;
            else
                wait = true;
        }
        at = size_t(pos - text.get());
    }
    return std::u16string(out.GetData(), size_t(out.GetLength()));
}

std::u16string Records(const std::u16string& xml) { return Records(xml, {xml.size()}); }

const std::u16string kResponse =
    u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    u"<Root xmlns=\"http://www.example.com/platform\">\n"
    u"  <Parameters>\n"
    u"    <Parameter id=\"ErrorCode\" type=\"int\">0</Parameter>\n"
    u"    <Parameter id=\"ErrorMsg\" type=\"string\"> &lt;&#10; </Parameter>\n"
    u"  </Parameters>\n"
    u"  <Dataset id=\"ds\">\n"
    u"    <ColumnInfo>\n"
    u"      <ConstColumn id=\"k\" type=\"STRING\" value=\"v\"/>\n"
    u"      <Column id=\"a\" type=\"STRING\" size=\"10\"/>\n"
    u"      <Column id=\"b\" type=\"INT\" size=\"4\" prop=\"SUM\" sumtext=\"t\"/>\n"
    u"    </ColumnInfo>\n"
    u"    <Rows>\n"
    u"      <Row><Col id=\"a\">x</Col><Col id=\"b\">1</Col></Row>\n"
    u"      <Row type=\"update\"><Col id=\"a\">y &amp; z</Col><Col id=\"b\">2</Col></Row>\n"
    u"      <Row type=\"Insert\">\n<Col id=\"a\"/><Col id=\"b\">3</Col></Row>\n"
    u"    </Rows>\n"
    u"  </Dataset>\n"
    u"</Root>\n";

const std::u16string kResponseRecords =
    Rec(u"PPX~P|ErrorCode|0~P|ErrorMsg|<\n~D|ds~V|k|STRING|v~C|a|STRING|10||~C|b|INT|4|SUM|t~"
        u"n|a|x|b|1~u|a|y & z|b|2~i|a||b|3~");

TEST(Cy_XmlRecordConvertTest, ResponseGivesItsRecords)
{
    EXPECT_EQ(Records(kResponse), kResponseRecords);
}

TEST(Cy_XmlRecordConvertTest, BlocksGiveTheWholeText)
{
    // A load hands the text on cut after the end of its last whole record.
    std::vector<size_t> cuts = {0};
    for (const char16_t* tag : {u"</Row>", u"</Rows>", u"</Dataset>", u"</ColumnInfo>", u"</Parameters>"})
        for (size_t at = kResponse.find(tag); at != std::u16string::npos; at = kResponse.find(tag, at + 1))
            cuts.push_back(at + std::u16string(tag).size());
    std::sort(cuts.begin(), cuts.end());
    cuts.push_back(kResponse.size());
    EXPECT_EQ(Records(kResponse, cuts), kResponseRecords);
    for (size_t cut : cuts)
        EXPECT_EQ(Records(kResponse, {cut, kResponse.size()}), kResponseRecords) << cut;
}

TEST(Cy_XmlRecordConvertTest, ParameterForms)
{
    struct Case {
        const char16_t* parameters;
        const char16_t* records;
    };
    const Case cases[] = {
        // Without an id nothing is written, and the next one still is.
        {u"<Parameter type=\"x\">lost</Parameter><Parameter id=\"b\">2</Parameter>", u"PPX~P|b|2~"},
        {u"<Parameter id=\"a\"/>", u"PPX~P|a|~"},
        {u"<Parameter id=\"a\" />", u"PPX~P|a|~"},
        // A space before "=" hides the attribute.
        {u"<Parameter id =\"a\">1</Parameter><Parameter id=\"b\">2</Parameter>", u"PPX~P|b|2~"},
        // The name may match inside a longer one.
        {u"<Parameter xid=\"a\">1</Parameter>", u"PPX~P|a|1~"},
        {u"<Parameter id=\"a\">&#1;x&#x41;&#65;&gt;&apos;&quot;&nope;</Parameter>", u"PPX~P|a|xAA>'\"~"},
        // Hex references follow the decimal rule, and codes past 16 bits
        // become a surrogate pair.
        {u"<Parameter id=\"a\">&#x1;&#x9;&#x1F600;&#128512;</Parameter>", u"PPX~P|a|\t\U0001F600\U0001F600~"},
        // A reference without ";" is the last thing copied.
        {u"<Parameter id=\"a\">x &lt y</Parameter>", u"PPX~P|a|x <~"},
    };
    for (const Case& c : cases) {
        const std::u16string xml = std::u16string(u"<Root><Parameters>") + c.parameters + u"</Parameters></Root>";
        EXPECT_EQ(Records(xml), Rec(c.records)) << std::u16string(c.parameters).size();
    }
}

TEST(Cy_XmlRecordConvertTest, ColumnsRowsAndCells)
{
    const std::u16string xml =
        u"<Root><Parameters/><Dataset id=\"d\"><ColumnInfo>"
        u"<Column type=\"INT\">x</Column>"
        u"<Column id=\"a\" type =\"INT\" size=\"2\"></Column>"
        u"<ConstColumn id=\"k\" value=\"1\"></ConstColumn>"
        u"<Column id=\"b\"/>"
        u"</ColumnInfo><Rows>"
        u"<Row type=\"U\"><Col id=\"a\">1</Col><Col>lost</Col><Col id=\"b\"> 2 </Col></Row>"
        u"<Row type=\"Deleted\"/>"
        u"<Row type=\"original\"><Col id=\"a\">1</Col></Row>"
        u"<Row type=\"x\"></Row>"
        u"<Row ></Row>"
        u"</Rows></Dataset></Root>";
    EXPECT_EQ(Records(xml), Rec(u"PPX~D|d~C|a||2||~V|k||1~C|b||||~u|a|1|b|2~d~o|a|1~n~n~"));
}

TEST(Cy_XmlRecordConvertTest, StepResults)
{
    Cy_SsvTextSink out;
    const std::u16string empty;
    const char16_t* pos = empty.data();
    EXPECT_EQ(CyXmlParametersToRecords(pos, pos, out), 0);
    EXPECT_EQ(out.GetLength(), 0);

    const std::u16string none = u"no markup";
    pos = none.data();
    EXPECT_EQ(CyXmlParametersToRecords(pos, none.data() + none.size(), out), -1);

    // A parameter whose content runs into another element is malformed;
    // what came before stays.
    Cy_SsvTextSink bad;
    const std::u16string nested = u"<Parameters><Parameter id=\"a\">1</Parameter><Parameter id=\"b\">x<y/></Parameter>";
    pos = nested.data();
    EXPECT_EQ(CyXmlParametersToRecords(pos, nested.data() + nested.size(), bad), 0);
    EXPECT_EQ(std::u16string(bad.GetData(), size_t(bad.GetLength())), Rec(u"PPX~P|a|1~P|b|"));

    // A dataset without an id, and one whose first child is no column list.
    for (const char16_t* head : {u"<Dataset><ColumnInfo></ColumnInfo>", u"<Dataset id=\"d\"><Rows>"}) {
        Cy_SsvTextSink records;
        const std::u16string text = head;
        pos = text.data();
        EXPECT_EQ(CyXmlDatasetHeadToRecords(pos, text.data() + text.size(), records), 0);
    }
    // A row holding something other than cells.
    Cy_SsvTextSink rows;
    const std::u16string text = u"<Rows><Row><Col id=\"a\">1</Col><X/></Row></Rows>";
    pos = text.data();
    const char16_t* resume = pos;
    EXPECT_EQ(CyXmlDatasetRowsToRecords(pos, resume, text.data() + text.size(), rows), 0);
    EXPECT_EQ(std::u16string(rows.GetData(), size_t(rows.GetLength())), Rec(u"n|a|1"));
}

}  // namespace
}  // namespace lumrt
