// CTiJsonObject over small files written into a fresh folder: what loads,
// what does not (missing, malformed, too large, too deep), and the text each
// kind of value gives, as the module loader reads a description's objInfo.
#include "lumjson/TiJsonObject.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

class TiJsonObjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char templ[] = "/tmp/lumjson.XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        root_ = templ;
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // Writes the file and gives its path in engine form: a drive letter and
    // backslashes, as the module loader builds it from the component folder.
    std::string Put(const std::string& name, const std::string& content) const
    {
        std::ofstream(root_ + "/" + name, std::ios::binary) << content;
        return Engine(name);
    }
    std::string Engine(const std::string& name) const
    {
        std::string s = "C:" + root_ + "/" + name;
        std::replace(s.begin(), s.end(), '/', '\\');
        return s;
    }

    std::string root_;
};

TEST_F(TiJsonObjectTest, ReadsTheObjectInfoListOfADescription)
{
    CTiJsonObject quoted(Put("Grid.json",
        "{\"name\": \"Grid\", \"objInfo\": \"\\\"Grid.info\\\",\\\"GridCell.info\\\"\"}").c_str());
    ASSERT_TRUE(quoted.IsLoaded());
    EXPECT_EQ(quoted.GetValue("objInfo"), "\"Grid.info\",\"GridCell.info\"");
    EXPECT_EQ(quoted.GetValue("name"), "Grid");

    // The same list as an array comes out in the same form, so the loader
    // splits and unquotes either alike.
    CTiJsonObject array(Put("Chart.json", "{\"objInfo\": [\"Grid.info\", \"a,b.info\"]}").c_str());
    ASSERT_TRUE(array.IsLoaded());
    EXPECT_EQ(array.GetValue("objInfo"), "\"Grid.info\",\"a,b.info\"");

    CTiJsonObject none(Put("Base.json", "{\"objInfo\": \"undefined\"}").c_str());
    ASSERT_TRUE(none.IsLoaded());
    EXPECT_EQ(none.GetValue("objInfo"), "undefined");
    EXPECT_EQ(none.GetValue("objinfo"), "undefined");
}

TEST_F(TiJsonObjectTest, GivesEachKindOfValueAsText)
{
    CTiJsonObject obj(Put("values.json", R"({
        "text": "line\nnext \"q\" \\ \/",
        "empty": "",
        "latin": "caf\u00e9",
        "pair": "\ud83d\ude00",
        "raw": "한글",
        "int": 42,
        "negative": -7,
        "big": 18446744073709551615,
        "real": -0.5,
        "exp": 1e100,
        "yes": true,
        "no": false,
        "nothing": null,
        "list": [1, "two", null, [3], {"k": "v"}],
        "emptyList": [],
        "object": {"b": 1, "a": [true]},
        "twice": 1,
        "twice": 2
    })").c_str());
    ASSERT_TRUE(obj.IsLoaded());

    const struct {
        const char* key;
        const char* text;
    } rows[] = {
        {"text", "line\nnext \"q\" \\ /"},
        {"empty", ""},
        {"latin", "caf\xC3\xA9"},
        {"pair", "\xF0\x9F\x98\x80"},
        {"raw", "한글"},
        {"int", "42"},
        {"negative", "-7"},
        {"big", "18446744073709551615"},
        {"real", "-0.5"},
        {"exp", "1e+100"},
        {"yes", "true"},
        {"no", "false"},
        {"nothing", "null"},
        {"list", "1,\"two\",null,[3],{\"k\":\"v\"}"},
        {"emptyList", ""},
        {"object", "{\"a\":[true],\"b\":1}"},
        {"twice", "2"},
        {"absent", "undefined"},
        {"", "undefined"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(obj.GetValue(row.key), row.text) << row.key;
    EXPECT_EQ(obj.GetValue(nullptr), "undefined");
}

TEST_F(TiJsonObjectTest, TopLevelThatIsNoObjectLoadsWithoutKeys)
{
    for (const char* text : {"[\"objInfo\"]", "\"objInfo\"", "7", "null"}) {
        CTiJsonObject obj(Put("top.json", text).c_str());
        EXPECT_TRUE(obj.IsLoaded()) << text;
        EXPECT_EQ(obj.GetValue("objInfo"), "undefined") << text;
    }
}

TEST_F(TiJsonObjectTest, ByteOrderMarkAndOddPathsAreAccepted)
{
    CTiJsonObject bom(Put("bom.json", "\xEF\xBB\xBF{\"objInfo\": \"a.info\"}").c_str());
    EXPECT_TRUE(bom.IsLoaded());
    EXPECT_EQ(bom.GetValue("objInfo"), "a.info");

    // A UTF-8 folder name, and a plain system path beside the engine form.
    ASSERT_TRUE(fs::create_directory(root_ + "/모듈 폴더"));
    Put("모듈 폴더/d.json", "{\"k\": 1}");
    EXPECT_TRUE(CTiJsonObject(Engine("모듈 폴더/d.json").c_str()).IsLoaded());
    EXPECT_TRUE(CTiJsonObject((root_ + "/모듈 폴더/d.json").c_str()).IsLoaded());
}

TEST_F(TiJsonObjectTest, MalformedOrUnreadableDocumentsDoNotLoad)
{
    const char* const documents[] = {
        "",
        "   \r\n",
        "{",
        "{\"a\": 1,}",
        "[1 2]",
        "{} {}",
        "{\"a\": 1} x",
        "{'a': 1}",
        "{a: 1}",
        "{\"a\": 01}",
        "{\"a\": NaN}",
        "{\"a\": 1e400}",
        "{\"a\": \"tab\there\"}",
        "{\"a\": \"\\x41\"}",
        "{\"a\": \"\\ud800\"}",
        "{\"a\": \"\xC3\"}",
        "{\"a\": \"\xFF\xFE\"}",
        "// note\n{\"a\": 1}",
        "{\"a\": 1 /* note */}",
        "{\"a\": \"unterminated}",
    };
    for (const char* text : documents) {
        CTiJsonObject obj(Put("bad.json", text).c_str());
        EXPECT_FALSE(obj.IsLoaded()) << text;
        EXPECT_EQ(obj.GetValue("a"), "undefined") << text;
    }

    EXPECT_FALSE(CTiJsonObject(Engine("missing.json").c_str()).IsLoaded());
    EXPECT_FALSE(CTiJsonObject(nullptr).IsLoaded());
    EXPECT_FALSE(CTiJsonObject("").IsLoaded());
    ASSERT_TRUE(fs::create_directory(root_ + "/folder.json"));
    EXPECT_FALSE(CTiJsonObject(Engine("folder.json").c_str()).IsLoaded());
    // A zero byte ends nothing early: the document is all the file's bytes.
    EXPECT_FALSE(CTiJsonObject(Put("zero.json", std::string("{}\0{}", 5)).c_str()).IsLoaded());
}

TEST_F(TiJsonObjectTest, NestingIsCappedAtTheLimit)
{
    const auto nested = [](int depth) {
        return "{\"a\": " + std::string(size_t(depth - 1), '[') + "\"[{\"" +
               std::string(size_t(depth - 1), ']') + "}";
    };
    CTiJsonObject deepest(Put("deep.json", nested(CTiJsonObject::kMaxDepth)).c_str());
    ASSERT_TRUE(deepest.IsLoaded());
    // Brackets inside strings do not count towards the depth.
    EXPECT_EQ(deepest.GetValue("a").substr(0, 3), "[[[");

    EXPECT_FALSE(CTiJsonObject(Put("deeper.json", nested(CTiJsonObject::kMaxDepth + 1)).c_str()).IsLoaded());
    // A flood of openers, far past the limit, is refused before parsing.
    EXPECT_FALSE(CTiJsonObject(Put("flood.json", std::string(1 << 20, '[')).c_str()).IsLoaded());
}

TEST_F(TiJsonObjectTest, FileSizeIsCappedAtTheLimit)
{
    // The value padded with blanks to exactly the limit, then one byte more.
    std::string text = "{\"objInfo\": \"a.info\"}";
    text.resize(CTiJsonObject::kMaxFileSize, ' ');
    CTiJsonObject atLimit(Put("limit.json", text).c_str());
    ASSERT_TRUE(atLimit.IsLoaded());
    EXPECT_EQ(atLimit.GetValue("objInfo"), "a.info");

    text += ' ';
    EXPECT_FALSE(CTiJsonObject(Put("over.json", text).c_str()).IsLoaded());
}

}  // namespace
