/*
 * Loads an inline error catalogue into an agent and checks how a numeric code becomes message
 * text. A lookup can be stopped by its category's filter, is served from the agent's cache when
 * the code was found or redefined before, and otherwise reads a language block of the catalogue.
 * Some overloads then format typed arguments into the text and may put a file and line prefix
 * before it. Cache and filters live in the agent, so the order of calls within a test matters.
 * Other tests cover the formatter alone, the type names of the catalogue objects, and the
 * ErrorInfo that wraps an earlier result.
 */
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Tests depend on the layout: Browser, Client, common and Engine take indexes 0 to 3, and korean
// is the first language block. Code 0x85000006 lies in none of the four category ranges yet has a
// text, while 0x81000002 is listed with an empty one. As a raw string, the literal keeps the \n of
// 0x81000003 as a backslash and an n.
const char kCatalogue[] = R"X(<?xml version="1.0" encoding="utf-8"?>
<ErrorDefine>
  <Info>
    <Category id="Browser" errorstart="0x80030000" errorend="0x80030100" warningstart="0x00030000" warningend="0x00030100"/>
    <Category id="Client" errorstart="" errorend="" warningstart="0x13000001" warningend="0x13000005"/>
    <Category id="common" errorstart="0x81000001" errorend="0x81000010" warningstart="0x00000000" warningend="0x00000002"/>
    <Category id="Engine" errorstart="0x80010001" errorend="0x80010200" warningstart="0x00010001" warningend="0x00010100"/>
    <Category id="Engine" errorstart="0x1" errorend="0x2" warningstart="0x3" warningend="0x4"/>
  </Info>
  <Data>
    <Language id="korean">
      <Errors>
        <Error id="0x80010013" msg="클래스 (%s) 를 찾을 수 없습니다." />
        <Error id="0x85000006" msg="구문 오류입니다. (행: %d)" />
        <Error id="0x81000001" msg="%s %d" />
        <Error id="0x81000002" msg="" />
        <Error id="0x81000003" msg="a\nb" />
      </Errors>
      <Warnings>
        <Warning id="0x00000000" msg="zero" />
        <Warning id="0x00010001" msg="부적합한 URL(%s)" />
        <Warning id="0X13000002" msg="upper" />
      </Warnings>
    </Language>
    <Language id="japan">
      <Errors><Error id="0x80010013" msg="JP %s" /></Errors>
      <Warnings />
    </Language>
  </Data>
  <Info><Category id="Late" errorstart="0x80000000" errorend="0xFFFFFFFF" warningstart="" warningend=""/></Info>
</ErrorDefine>)X";

// The length comes from strlen, so the buffer leaves out the terminating zero and the text must
// not contain one.
Cy_Buffer Bytes(const char* text)
{
    return Cy_Buffer(reinterpret_cast<const unsigned char*>(text), static_cast<int>(std::strlen(text)));
}

// Codes from 0x80000000 up do not fit in an int. The cast keeps the 32 bits, so 0x80010013 is
// passed as -2147418093.
int Code(uint32_t u) { return static_cast<int>(u); }

// The test framework builds a new fixture for each test, so cached messages and filters never
// carry over from one to the next. A failed ASSERT in SetUp skips the test body.
class CyErrorAgentTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(1, agent.Init(Cy_XString("err.xml"), Bytes(kCatalogue))); }
    Cy_ErrorAgent agent;
};

// A null text becomes "", because building a std::string from a null pointer is undefined. Null
// and empty texts therefore compare equal in these tests.
std::string S(const Cy_XString& x) { return x.GetString() ? x.GetString() : ""; }

} // namespace

TEST(CyErrorAgentFormat, TypedPlaceholders)
{
    struct Case {
        const char* fmt;
        std::vector<Cy_FmtArg> args;
        const char* want;
    };
    // Each row gives a format, its arguments and the expected text. In the first row the argument
    // with all 32 bits set is -1 as an int, and %u prints it as 4294967295. In the last row the
    // star consumes the 4 as a width, so 7 is padded to four places. The unknown %q is copied
    // through unchanged.
    const Case cases[] = {
        {"%s/%d/%x/%u/%.2f", {"a", -5, 255, Code(0xFFFFFFFFu), 1.5}, "a/-5/ff/4294967295/1.50"},
        {"%ld %I64d %lld", {7, int64_t(1) << 40, int64_t(-1)}, "7 1099511627776 -1"},
        {"[%s][%d]", {}, "[][]"},                 // missing arguments print nothing
        {"%s and %d", {"only"}, "only and "},
        {"100%% %q", {1}, "100% %q"},
        {"%5d|%-3s|%08X", {42, "x", 0xBEEF}, "   42|x  |0000BEEF"},
        {"%s %d", {12, "text"}, "12 0"},         // kinds never reinterpret memory
        {"%c%c", {int32_t('o'), "k"}, "ok"},
        {"trailing %", {1}, "trailing %"}, // a lone % is kept as text
        {"%*d", {4, 7}, "   7"},
    };
    // The format is streamed into the failure message to tell which row failed.
    for (const Case& c : cases)
        EXPECT_EQ(c.want, CyFormatTyped(c.fmt, c.args)) << c.fmt;
    // A null format gives an empty text.
    EXPECT_EQ("", CyFormatTyped(nullptr, {}));
}

TEST_F(CyErrorAgentTest, CategoriesKeepFirstAndStopAtData)
{
    ASSERT_EQ(4, agent.GetCategoryCount()); // repeated Engine dropped, Info after Data unread
    const Cy_ErrorCategory* engine = agent.GetCategory(Cy_XString("Engine"));
    ASSERT_NE(nullptr, engine);
    // Lookup by name and by index must return the same object, hence the pointer comparison.
    EXPECT_EQ(engine, agent.GetCategory(3));
    EXPECT_EQ(0x80010001u, engine->errorstart); // read unsigned, no saturation
    EXPECT_EQ(0x80010200u, engine->errorend);
    EXPECT_EQ(0x00010001u, engine->warningstart);
    // Category names are matched with regard to case, unlike language names.
    EXPECT_EQ(nullptr, agent.GetCategory(Cy_XString("engine")));
    // With four categories the valid indexes are 0 to 3; the first index past the end and a
    // negative one both give null.
    EXPECT_EQ(nullptr, agent.GetCategory(4));
    EXPECT_EQ(nullptr, agent.GetCategory(-1));
    const Cy_ErrorCategory* client = agent.GetCategory(1);
    // Client has empty error bounds in the catalogue, and these are read as 0.
    EXPECT_EQ(0u, client->errorstart);
    EXPECT_EQ(0u, client->errorend);
    Cy_XString id;
    // Starting at -1 shows that the 0 expected below was really written by GetFilter.
    int filter = -1;
    EXPECT_EQ(1, agent.GetFilter(2, id, filter));
    EXPECT_EQ("common", S(id));
    EXPECT_EQ(0, filter);
    EXPECT_EQ(0, agent.GetFilter(9, id, filter));
    EXPECT_EQ("err.xml", S(agent.GetFilePath()));
}

TEST_F(CyErrorAgentTest, RawLookupLevelsAndMisses)
{
    Cy_XString msg("untouched");
    int level = 0;
    EXPECT_EQ(0, agent.GetMsg(0, msg, level)); // 0x00000000 is listed, but code 0 has no text
    EXPECT_EQ("untouched", S(msg));

    EXPECT_EQ(1, agent.GetMsg(Code(0x80010013u), msg, level));
    EXPECT_EQ("클래스 (%s) 를 찾을 수 없습니다.", S(msg));
    // The level tells which list held the id: 1 for Errors, 2 for Warnings.
    EXPECT_EQ(1, level);
    EXPECT_EQ(1, agent.GetMsg(0x00010001, msg, level));
    EXPECT_EQ("부적합한 URL(%s)", S(msg));
    EXPECT_EQ(2, level);
    EXPECT_EQ(1, agent.GetMsg(0x13000002, msg, level)); // catalogue id in upper case
    EXPECT_EQ("upper", S(msg));
    EXPECT_EQ(1, agent.GetMsg(Code(0x81000003u), msg, level));
    EXPECT_EQ("a\\nb", S(msg));                          // backslash escapes stay two characters

    // The text is reset so that the miss below can show that a failed lookup leaves the output
    // alone.
    msg = "untouched";
    EXPECT_EQ(0, agent.GetMsg(Code(0x80010099u), msg, level));
    EXPECT_EQ("untouched", S(msg));
}

TEST_F(CyErrorAgentTest, LanguageChoiceAndSharedCache)
{
    Cy_XString msg("untouched");
    int level = 0;
    // An unknown language is a miss, without falling back to another block. The miss is not
    // remembered either, since the next call finds the same code.
    EXPECT_EQ(0, agent.GetMsg(Cy_XString("french"), Code(0x80010013u), msg, level));
    EXPECT_EQ("untouched", S(msg));
    // The catalogue spells this language in lower case, so the match ignores case.
    EXPECT_EQ(1, agent.GetMsg(Cy_XString("JAPAN"), Code(0x80010013u), msg, level));
    EXPECT_EQ("JP %s", S(msg));
    // the cache is keyed by code alone: the first language found serves all
    EXPECT_EQ(1, agent.GetMsg(Cy_XString("korean"), Code(0x80010013u), msg, level));
    EXPECT_EQ("JP %s", S(msg));
}

TEST_F(CyErrorAgentTest, FilePrefixByKind)
{
    Cy_XString out;
    int level = 0;
    const std::vector<Cy_FmtArg> args{"Grid"};
    struct Case {
        const char* file;
        const char* want;
    };
    // The rows show the prefix being left out for C and C++ extensions, in either case, and for
    // names with no extension. The last extension decides, so a.cpp.xfdl counts as xfdl and gets a
    // prefix. A dot in a directory does not count: ../lib.v2/Cy_Frame has no extension.
    const Case cases[] = {
        {"main.js", "[main.js][line:12] 클래스 (Grid) 를 찾을 수 없습니다."},
        {"form.cpp", "클래스 (Grid) 를 찾을 수 없습니다."},
        {"form.H", "클래스 (Grid) 를 찾을 수 없습니다."},
        {"noext", "클래스 (Grid) 를 찾을 수 없습니다."},
        {"a.cpp.xfdl", "[a.cpp.xfdl][line:12] 클래스 (Grid) 를 찾을 수 없습니다."},
        {"..\\PlatformLib\\Cy_FormBase", "클래스 (Grid) 를 찾을 수 없습니다."},
        {"../lib.v2/Cy_Frame", "클래스 (Grid) 를 찾을 수 없습니다."},
        {"src\\grid.C", "클래스 (Grid) 를 찾을 수 없습니다."},
        {"..\\forms\\main.js", "[..\\forms\\main.js][line:12] 클래스 (Grid) 를 찾을 수 없습니다."},
    };
    for (const Case& c : cases) {
        // The empty language name finds the korean text here.
        ASSERT_EQ(1, agent.GetMsg(Cy_XString(), Code(0x80010013u), c.file, 12, args, out, level)) << c.file;
        EXPECT_EQ(c.want, S(out)) << c.file;
    }
    // The script variant adds the prefix even for form.cpp, which gets none in the table above.
    ASSERT_EQ(1, agent.GetScriptMsg(Cy_XString(), Code(0x80010013u), "form.cpp", 3, args, out, level));
    EXPECT_EQ("[form.cpp][line:3] 클래스 (Grid) 를 찾을 수 없습니다.", S(out));
    // This overload takes an extra number before the file, the thread number. A message that has
    // text gets no prefix from it, even for main.js.
    ASSERT_EQ(1, agent.GetMsg(Cy_XString(), Code(0x80010013u), 9, "main.js", 3, args, out, level));
    EXPECT_EQ("클래스 (Grid) 를 찾을 수 없습니다.", S(out));
}

TEST_F(CyErrorAgentTest, EmptyMessageFormsAndMissingArguments)
{
    Cy_XString out;
    int level = 0;
    const std::vector<Cy_FmtArg> none;
    // An entry with an empty msg still counts as found: the call returns 1 and puts a fixed text
    // in its place.
    ASSERT_EQ(1, agent.GetMsg(Cy_XString(), Code(0x81000002u), "main.js", 4, none, out, level));
    EXPECT_EQ("[main.js][line:4] ErrorMsg is not found", S(out));
    ASSERT_EQ(1, agent.GetMsg(Cy_XString(), Code(0x81000002u), 6, "m.js", 4, none, out, level));
    EXPECT_EQ("[m.js][line:4][thread:6 ErrorMsg is not found", S(out));
    ASSERT_EQ(1, agent.GetScriptMsg(Cy_XString(), Code(0x81000001u), "s.js", 2, none, out, level));
    EXPECT_EQ("[s.js][line:2]  ", S(out)); // "%s %d" without arguments leaves its one space
}

TEST_F(CyErrorAgentTest, ValueArrayArguments)
{
    // The same two values serve both lookups below: the text goes to %s and the 42 to %d in the
    // first, while the second format has only a %d, which meets the text.
    Cy_VariantArray args;
    EXPECT_GE(args.Add(Cy_Variant(Cy_XString("name"))), 0);
    EXPECT_GE(args.Add(Cy_Variant(int32_t(42))), 0);
    Cy_XString out;
    int level = 0;
    ASSERT_EQ(1, agent.GetMsg(Cy_XString(), Code(0x81000001u), "main.js", 1, args, out, level));
    EXPECT_EQ("name 42", S(out)); // value arrays get no prefix
    // a text given to %d prints 0, never its address
    ASSERT_EQ(1, agent.GetScriptMsg(Cy_XString(), Code(0x85000006u), "a.js", 5, args, out, level));
    EXPECT_EQ("[a.js][line:5] 구문 오류입니다. (행: 0)", S(out));
    Cy_Variant target(2.5);
    Cy_VariantArray byRef;
    EXPECT_GE(byRef.Add(Cy_Variant(Cy_XString("r"))), 0);
    EXPECT_GE(byRef.Add(Cy_Variant(int32_t(-3))), 0);
    ASSERT_EQ(1, agent.GetMsg(Cy_XString(), Code(0x81000001u), "x.cpp", 1, byRef, out, level));
    EXPECT_EQ("r -3", S(out));
}

TEST_F(CyErrorAgentTest, FilterWarningsAndNegativeErrors)
{
    // A category starts with filter 0, which lets its codes through.
    EXPECT_EQ(0, agent.IsFilteredCode(0x00010001));
    // Index 3 is Engine, whose warnings run from 0x00010001 to 0x00010100. Both ends are included,
    // so 0x00010101 is the first code outside.
    ASSERT_EQ(1, agent.SetFilter(3, 1));
    EXPECT_EQ(1, agent.IsFilteredCode(0x00010001));
    EXPECT_EQ(1, agent.IsFilteredCode(0x00010100));
    EXPECT_EQ(0, agent.IsFilteredCode(0x00010101));
    // error bounds are read unsigned, so negative codes fall in their category
    EXPECT_EQ(1, agent.IsFilteredCode(Code(0x80010013u)));
    // The last Engine error is 0x80010200, so this code is one past the range.
    EXPECT_EQ(0, agent.IsFilteredCode(Code(0x80010201u)));
    // Code 0 falls in the warning range of common, whose filter is still 0.
    EXPECT_EQ(0, agent.IsFilteredCode(0));
    Cy_XString msg("kept");
    int level = 0;
    // One filter covers both the warnings and the errors of its category. A filtered code is
    // reported as a miss, with the output text unchanged.
    EXPECT_EQ(0, agent.GetMsg(0x00010001, msg, level));
    EXPECT_EQ(0, agent.GetMsg(Code(0x80010013u), msg, level));
    EXPECT_EQ("kept", S(msg));
    int filter = 0;
    ASSERT_EQ(1, agent.SetFilter(Cy_XString("Client"), 7));
    EXPECT_EQ(1, agent.GetFilter(Cy_XString("Client"), filter));
    EXPECT_EQ(7, filter);
    // The result is the category's filter value itself, here 7, and not just 0 or 1. The code is
    // the last warning of Client.
    EXPECT_EQ(7, agent.IsFilteredCode(0x13000005));
    EXPECT_EQ(0, agent.SetFilter(Cy_XString("nope"), 1));
    EXPECT_EQ(0, agent.SetFilter(99, 1));
}

TEST_F(CyErrorAgentTest, RedefinitionsWinOnlyBeforeLookup)
{
    // This overload accepts the root Any and the block L, so it does not insist on the names used
    // in the catalogue. The ids are matched even when the 0X prefix is in upper case.
    const char redefine[] = R"(<Any><Data><L id="ignored"><Errors>
        <Error id="0X80010013" msg="new %s"/><Error id="0x85000006" msg="late"/>
      </Errors><Warnings><Warning id="0x00010001" msg="w"/></Warnings></L></Data></Any>)";
    Cy_XString msg;
    int level = 0;
    ASSERT_EQ(1, agent.GetMsg(Code(0x85000006u), msg, level)); // cached from the catalogue first
    ASSERT_EQ(1, agent.LoadRedefinedErrors(Cy_XString("re.xml"), Cy_XString(), Bytes(redefine)));
    // Loading redefinitions also replaces the stored file path.
    EXPECT_EQ("re.xml", S(agent.GetFilePath()));
    // This code was not looked up before the load, so the redefined text is found ahead of the
    // catalogue's.
    ASSERT_EQ(1, agent.GetMsg(Code(0x80010013u), msg, level));
    EXPECT_EQ("new %s", S(msg));
    // The earlier lookup had already cached this code, so the redefinition "late" is not used.
    ASSERT_EQ(1, agent.GetMsg(Code(0x85000006u), msg, level));
    EXPECT_EQ("구문 오류입니다. (행: %d)", S(msg));
    ASSERT_EQ(1, agent.GetMsg(0x00010001, msg, level));
    EXPECT_EQ("w", S(msg));
    EXPECT_EQ(0, agent.LoadRedefinedErrors(Cy_XString("bad"), Cy_XString(), Bytes("<unclosed")));
}

TEST(CyErrorAgentLoad, FailuresAndClear)
{
    Cy_ErrorAgent agent;
    Cy_XString msg("x");
    int level = 0;
    EXPECT_EQ(0, agent.GetMsg(Code(0x80010013u), msg, level)); // not initialised
    // A wrong root element and text that is not XML both make Init return 0 and leave no
    // categories behind. The same agent can still be initialised afterwards.
    EXPECT_EQ(0, agent.Init(Cy_XString("a"), Bytes("<Wrong/>")));
    EXPECT_EQ(0, agent.Init(Cy_XString("a"), Bytes("not xml")));
    EXPECT_EQ(0, agent.GetCategoryCount());
    ASSERT_EQ(1, agent.Init(Cy_XString("b"), Bytes(kCatalogue)));
    // This lookup puts the code in the cache, so the miss after Clear shows that the cache is
    // emptied along with the categories and the path.
    EXPECT_EQ(1, agent.GetMsg(Code(0x80010013u), msg, level));
    agent.Clear();
    EXPECT_EQ(0, agent.GetCategoryCount());
    EXPECT_EQ("", S(agent.GetFilePath()));
    EXPECT_EQ(0, agent.GetMsg(Code(0x80010013u), msg, level));
    EXPECT_EQ(0, agent.InitRedefineErrors(Cy_XString(), Cy_XString()));
    EXPECT_EQ(0, agent.InitRedefineErrors(Cy_XString("/nonexistent/re.xml"), Cy_XString()));
}

TEST_F(CyErrorAgentTest, InitRedefineErrorsFromFile)
{
    // The path is joined by literal concatenation, so the build has to define LUM_TEST_DATA_DIR as
    // a string literal.
    const Cy_XString path(LUM_TEST_DATA_DIR "/errors/redefine.xml");
    // The language block is chosen without regard to case; only Error and
    // Warning children count, and ids are cached in lower case.
    ASSERT_EQ(1, agent.InitRedefineErrors(path, Cy_XString("KOREAN")));
    EXPECT_EQ(S(path), S(agent.GetFilePath()));
    Cy_XString msg;
    int level = 0;
    ASSERT_EQ(1, agent.GetMsg(Code(0x80010013u), msg, level));
    EXPECT_EQ("클래스 %s 없음", S(msg));
    EXPECT_EQ(1, level);
    ASSERT_EQ(1, agent.GetMsg(0x00010001, msg, level));
    EXPECT_EQ("URL 재정의 (%s)", S(msg));
    EXPECT_EQ(2, level);
    ASSERT_EQ(1, agent.GetMsg(Code(0x81000001u), msg, level));
    EXPECT_EQ("%s %d", S(msg)); // from the catalogue

    // A second load does not replace what is cached; an empty language takes
    // the block without an id.
    ASSERT_EQ(1, agent.InitRedefineErrors(path, Cy_XString("japan")));
    ASSERT_EQ(1, agent.GetMsg(Code(0x80010013u), msg, level));
    EXPECT_EQ("클래스 %s 없음", S(msg));
    ASSERT_EQ(1, agent.InitRedefineErrors(path, Cy_XString()));
    // This code has not been looked up or loaded earlier in the test, so the text from the block
    // without an id can still enter the cache.
    ASSERT_EQ(1, agent.GetMsg(Code(0x85000006u), msg, level));
    EXPECT_EQ("no language %d", S(msg));
    // A language without a block in the file makes the load return 0.
    EXPECT_EQ(0, agent.InitRedefineErrors(path, Cy_XString("english")));
}

TEST(CyErrorAgentLoad, RedefineNeedsInitAndItsRoot)
{
    const Cy_XString path(LUM_TEST_DATA_DIR "/errors/redefine.xml");
    Cy_ErrorAgent agent;
    EXPECT_EQ(0, agent.InitRedefineErrors(path, Cy_XString("japan"))); // not initialised
    ASSERT_EQ(1, agent.Init(Cy_XString("c"), Bytes(kCatalogue)));
    // The catalogue itself is not an ErrorReDefine document.
    Cy_XmlDoc doc;
    ASSERT_TRUE(doc.LoadXML(kCatalogue, static_cast<int>(std::strlen(kCatalogue))));
    Cy_XmlNode root(doc.GetRootNode());
    EXPECT_EQ(0, agent.LoadRedefinedErrors(Cy_XString("japan"), &root));
    // A null root is refused with 0 as well.
    EXPECT_EQ(0, agent.LoadRedefinedErrors(Cy_XString("japan"), nullptr));
}

TEST_F(CyErrorAgentTest, CatalogueObjectsAndTheirTypes)
{
    const Cy_ErrorCategory* engine = agent.GetCategory(Cy_XString("Engine"));
    ASSERT_NE(nullptr, engine);
    EXPECT_STREQ("Engine", engine->GetName());
    EXPECT_STREQ("ErrorCategory", engine->GetTypeName());
    EXPECT_EQ(1, engine->IsInstanceOf(Cy_ErrorCategory::_TypeCode()));

    Cy_ErrorCategory unnamed;
    // EXPECT_STREQ tells a null pointer from "", so an unnamed category must return an empty text
    // and not null.
    EXPECT_STREQ("", unnamed.GetName());

    // One row per object: its own type name, and a base type name it must also answer to, or null
    // where none is checked.
    struct Row {
        const Cy_Object* object;
        const char* own;
        const char* also;
    };
    Cy_ErrMsg msg;
    Cy_ErrorInfo info;
    Cy_ErrorCategoryArrayObject categories;
    Cy_ErrMsgArrayObject messages;
    const Row rows[] = {{&msg, "ErrMsg", nullptr},
                        {&info, "ErrorInfo", nullptr},
                        {&categories, "ErrorCategoryArray", "ArrayBase"},
                        {&messages, "ErrMsgArray", "ArrayBase"}};
    for (const Row& r : rows) {
        EXPECT_STREQ(r.own, r.object->GetTypeName());
        EXPECT_EQ(1, r.object->IsInstanceOf(r.own)) << r.own;
        if (r.also) {
            EXPECT_EQ(1, r.object->IsInstanceOf(r.also)) << r.own;
        }
        // ErrorCategoryArray begins with the name asked for here and must still answer 0, so a
        // matching start is not enough.
        EXPECT_EQ(0, r.object->IsInstanceOf("ErrorCategory")) << r.own;
    }
    // Both arrays answer to ArrayBase but must keep distinct type codes.
    EXPECT_NE(Cy_ErrorCategoryArrayObject::_TypeCode(), Cy_ErrMsgArrayObject::_TypeCode());
}

TEST(CyReturnErrorInfo, KeepsOldResultAndArguments)
{
    Cy_Variant result(int32_t(5));
    // The helper returns the code it was given and replaces result with an ErrorInfo. The former
    // value 5 moves into the value field, and the further arguments go into the arguments array.
    EXPECT_EQ(Code(0x85000001u), CyReturnErrorInfo(result, Code(0x85000001u), "a"));
    ASSERT_EQ(CY_VT_OBJECT, result.GetTag());
    // The cast gives null for an object of another type, and the ASSERT then stops the test before
    // info is used.
    auto* info = dynamic_cast<Cy_ErrorInfo*>(result.GetObjectRaw());
    ASSERT_NE(nullptr, info);
    EXPECT_FALSE(result.OwnsObject());
    EXPECT_EQ(Code(0x85000001u), info->code);
    ASSERT_EQ(CY_VT_INT32, info->value.GetTag());
    EXPECT_EQ(5, info->value.GetInt32Raw());
    ASSERT_EQ(1, info->arguments.GetCount());
    EXPECT_EQ(CY_VT_STRING, info->arguments.GetAt(0).GetTag());  // a C text stays a text
    EXPECT_EQ("a", S(info->arguments.GetAt(0).ToString()));

    // Ten arguments, in order; the earlier ErrorInfo becomes the new value.
    Cy_Variant again = result;
    CyReturnErrorInfo(again, -1, int32_t(0), int32_t(1), int32_t(2), int32_t(3), int32_t(4), int32_t(5), int32_t(6),
                      int32_t(7), int32_t(8), 9.5);
    auto* second = dynamic_cast<Cy_ErrorInfo*>(again.GetObjectRaw());
    ASSERT_NE(nullptr, second);
    // The value field points to the first ErrorInfo itself, so repeated calls form a chain from
    // the newest error back to the oldest.
    EXPECT_EQ(info, second->value.GetObjectRaw());
    ASSERT_EQ(10, second->arguments.GetCount());
    // The first nine arguments equal their index; the tenth is a double and is checked apart to
    // show that it keeps its type.
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(k, second->arguments.GetAt(k).GetInt32Raw());
    EXPECT_EQ(9.5, second->arguments.GetAt(9).GetDoubleRaw());
}
