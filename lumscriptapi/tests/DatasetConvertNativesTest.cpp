// The dataset conversion natives: datasets and streams both ways through
// Base64, the text the binary-to-SSV direction writes read back by the
// other, and the empty text for what does not convert.
#include "LumetraFixture.h"

namespace lumrt {
namespace {

using DatasetConvertNativesTest = testapi::LumetraTest;

// A script string literal of SSV text with "|" for US and "~" for RS.
std::string Ssv(const std::string& text)
{
    std::string out = "'";
    for (char c : text)
        out += c == '|' ? "\\x1f" : c == '~' ? "\\x1e" : std::string(1, c);
    return out + "'";
}

TEST_F(DatasetConvertNativesTest, DatasetsGoThroughBase64AndBack)
{
    const std::string dataset = Ssv("Dataset:d~_RowType_|a:STRING(3)|b:INT(4)~n|x|5~u|y|6~o|x|5~~");
    const std::string bin = Js("lumetra.__convertDatasetSSVToBIN(" + dataset + ")");
    // FE 01 13 88, the head, three row records and the terminator.
    EXPECT_EQ(bin.substr(0, 6), "/gETiA");
    EXPECT_EQ("true", Js("lumetra.__convertDatasetBINToSSV(lumetra.__convertDatasetSSVToBIN(" + dataset +
                         ")) + '\\x1e' === " + dataset));
}

TEST_F(DatasetConvertNativesTest, StreamsComeBackAsTheyWereWritten)
{
    // "SSV" alone before RS, as the binary-to-SSV direction writes it, is
    // read as a stream header.
    const std::string stream = Ssv("SSV~v:INT=1~s:STRING=a b~Dataset:d~_Const_|k:INT=2~_RowType_|a:BLOB(0)~n|AAEC~~"
                                   "Dataset:e~_RowType_|c:BIGDECIMAL(9)~n|1.50~~");
    EXPECT_EQ("true", Js("lumetra.__convertStreamBINToSSV(lumetra.__convertStreamSSVToBIN(" + stream + ")) === " +
                         stream));
    // With an encoding name too.
    EXPECT_EQ(Js("lumetra.__convertStreamSSVToBIN(" + stream + ")"),
              Js("lumetra.__convertStreamSSVToBIN(" + stream + ".replace('SSV', 'SSV:utf-8'))"));
}

TEST_F(DatasetConvertNativesTest, WhatDoesNotConvertGivesTheEmptyText)
{
    for (const char* name : {"__convertDatasetSSVToBIN", "__convertDatasetBINToSSV", "__convertStreamSSVToBIN",
                             "__convertStreamBINToSSV"}) {
        const std::string call = std::string("JSON.stringify(lumetra.") + name;
        // Without an argument the text is "undefined", which is neither SSV
        // nor Base64.
        EXPECT_EQ("\"\"", Js(call + "())")) << name;
        EXPECT_EQ("\"\"", Js(call + "(''))")) << name;
        EXPECT_EQ("\"\"", Js(call + "('not base64 !'))")) << name;
    }
    // The text ends at its first NUL.
    EXPECT_EQ("\"\"", Js("JSON.stringify(lumetra.__convertDatasetSSVToBIN('\\0' + " +
                         Ssv("Dataset:d~_RowType_~~") + "))"));
    // Base64 of bytes that are no stream: the stream header alone.
    EXPECT_EQ("true", Js("lumetra.__convertStreamBINToSSV('AAEC') === 'SSV\\x1e'"));
}

}  // namespace
}  // namespace lumrt
