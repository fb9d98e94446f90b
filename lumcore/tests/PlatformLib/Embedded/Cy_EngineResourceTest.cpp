// The compiled-in resources: lookup by type, id and language with the
// fallback to the neutral variant; the three catalogue versions as the error
// agent reads them (same categories, same codes, same placeholders, the
// texts the engine quotes); every code the engine's sources name is in the
// catalogue; the theme sheet parses; the dialog forms hold what the box
// builders look up by name.
#include "lumcore/PlatformLib/Embedded/Cy_EngineResource.h"

#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"

#include <libxml/tree.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Checks that must hold for each variant loop over this list. A new catalogue variant has to be
// added here and also in CatalogueVersionsAgree, which reads its three by name.
constexpr int32_t kLanguages[] = {kCyResourceLanguageNeutral, kCyResourceLanguageKorean,
                                  kCyResourceLanguageJapanese};

// Copies by length, not up to a zero, so the terminator behind the span stays out and a zero
// inside the resource would be kept for the comparison to see.
std::string Text(std::span<const uint8_t> bytes)
{
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Hands the catalogue to the agent tests in the form Init takes. A failed lookup is not reported
// here: it arrives as a buffer built with length 0, and the caller's ASSERT on Init is the next
// check.
Cy_Buffer Catalogue(int32_t language)
{
    const auto bytes = CyFindEngineResource("DEFAULT_ERR", 21000, language);
    return Cy_Buffer(bytes.data(), static_cast<int>(bytes.size()));
}

// Each row is one lookup. A null holds means the lookup must find nothing; otherwise the text must
// occur in the bytes, and same, when set, also pins which variant was returned.
TEST(Cy_EngineResourceTest, LookupByTypeIdAndLanguage)
{
    // Both neutral spans are fetched before the table because its rows use their data pointers as
    // expected values. The ASSERTs end the test if either is empty, so no row compares against the
    // address of an empty result.
    const auto neutralErr = CyFindEngineResource("DEFAULT_ERR", 21000, kCyResourceLanguageNeutral);
    const auto neutralCss = CyFindEngineResource("DEFAULT_THEMECSS", 21008, kCyResourceLanguageNeutral);
    ASSERT_FALSE(neutralErr.empty());
    ASSERT_FALSE(neutralCss.empty());
    const struct {
        const char* type;
        int32_t id;
        int32_t language;
        const char* holds;     // a text the bytes must hold; null: nothing found
        const uint8_t* same;   // when set, the variant must be this one
    } rows[] = {
        {"DEFAULT_ERR", 21000, 0, "<Language id=\"korean\">", nullptr},
        {"DEFAULT_ERR", 21000, 1042, "<Language id=\"korean\">", nullptr},
        {"DEFAULT_ERR", 21000, 1041, "<Language id=\"japan\">", nullptr},
        {"default_err", 21000, 1041, "<Language id=\"japan\">", nullptr},
        // A language without a variant of its own gets the neutral one.
        {"DEFAULT_ERR", 21000, 1033, "<Language id=\"korean\">", neutralErr.data()},
        {"DEFAULT_THEMECSS", 21008, 1042, "Alert", neutralCss.data()},
        {"DEFAULT_THEMECSS", 21008, 1041, "Confirm", neutralCss.data()},
        {"DEFAULT_ALERT", 21001, 0, "__xalert__", nullptr},
        {"DEFAULT_CONFIRM", 21002, 1041, "__xconfirm__", nullptr},
        {"DEFAULT_USERCONFIRM", 21022, 1042, "__xuserconfirm__", nullptr},
        // The id and the type must both match.
        {"DEFAULT_ERR", 21001, 0, nullptr, nullptr},
        {"DEFAULT_ALERT", 21002, 0, nullptr, nullptr},
        {"DEFAULT_THEMECSS", 21000, 0, nullptr, nullptr},
        {"", 21000, 0, nullptr, nullptr},
        {nullptr, 21000, 0, nullptr, nullptr},
    };
    for (const auto& row : rows) {
        const auto bytes = CyFindEngineResource(row.type, row.id, row.language);
        // Building a std::string from a null pointer is undefined, so the row with the null type
        // is labelled "(null)".
        const std::string label = std::string(row.type ? row.type : "(null)") + " " + std::to_string(row.id) +
                                  " " + std::to_string(row.language);
        // Rows that expect nothing must leave here, because the checks below read the byte just
        // past the span, which an empty result does not have.
        if (!row.holds) {
            EXPECT_TRUE(bytes.empty()) << label;
            continue;
        }
        ASSERT_FALSE(bytes.empty()) << label;
        EXPECT_NE(Text(bytes).find(row.holds), std::string::npos) << label;
        // Compares addresses, not contents: the fallback has to return the neutral resource
        // itself. For example, language 1033 must give the same pointer as
        // kCyResourceLanguageNeutral.
        if (row.same) {
            EXPECT_EQ(bytes.data(), row.same) << label;
        }
        // Each resource is followed by a zero byte outside the span, so a
        // text resource reads as a C string.
        EXPECT_EQ(bytes.data()[bytes.size()], 0) << label;
        // A zero byte inside the resource would make strlen stop short of size(), and a reader
        // that takes the text as a C string would lose the rest.
        EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(bytes.data())), bytes.size()) << label;
    }
}

// --- the catalogue ---------------------------------------------------------------------

struct Entry {
    int level;  // 1 error, 2 warning
    std::string msg;
};

// One catalogue variant as read straight from its XML, without the error agent, so that ids,
// ranges and repeated codes can be checked in the form they are written.
struct Version {
    std::string language;
    // Index 0 is the id, 1 and 2 the first and last error code, 3 and 4 the first and last warning
    // code. They stay strings so that the spelling is compared too and a missing bound is simply
    // empty.
    std::vector<std::vector<std::string>> categories;  // id and the four bounds
    // Errors and warnings share one map, so a code may occur only once across both groups.
    std::map<uint32_t, Entry> entries;
};

// A missing attribute and an empty one both come back as "". Where the difference matters, as for
// the style of the dialog forms, the caller has to ask IsHaveAttr.
std::string Attr(xmlNode* node, const char* name)
{
    const char* value = Cy_XmlNode(node).GetAttrStr(name);
    return value ? value : "";
}

// Walks root, Info for the categories, then root, Data, its single language node and the Errors
// and Warnings lists below it. The checks are EXPECTs because the fatal ASSERT macros return
// without a value and cannot be used in a function that returns one; a failure is recorded against
// the calling test and reading goes on.
Version ReadVersion(int32_t language)
{
    Version v;
    const auto bytes = CyFindEngineResource("DEFAULT_ERR", 21000, language);
    Cy_XmlDoc doc;
    EXPECT_EQ(doc.LoadXML(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size())), 1);
    Cy_XmlNode root(doc.GetRootNode());
    Cy_XmlNode info(root.GetChild("Info", 0));
    for (int k = 0; k < info.GetChildCount(); ++k) {
        xmlNode* c = info.GetChild(k);
        v.categories.push_back({Attr(c, "id"), Attr(c, "errorstart"), Attr(c, "errorend"), Attr(c, "warningstart"),
                                Attr(c, "warningend")});
    }
    Cy_XmlNode data(root.GetChild("Data", 0));
    EXPECT_EQ(data.GetChildCount(), 1);
    Cy_XmlNode lang(data.GetChild(0));
    v.language = Attr(lang.GetNode(), "id");
    for (const char* group : {"Errors", "Warnings"}) {
        Cy_XmlNode list(lang.GetChild(group, 0));
        for (int k = 0; k < list.GetChildCount(); ++k) {
            xmlNode* e = list.GetChild(k);
            const std::string id = Attr(e, "id");
            // Eight digits are required so that the value fits uint32_t exactly and has the form
            // HexLiterals looks for in the sources. The conversion below accepts the 0x prefix in
            // base 16.
            EXPECT_TRUE(std::regex_match(id, std::regex("0x[0-9A-Fa-f]{8}"))) << id;
            const uint32_t code = static_cast<uint32_t>(std::stoul(id, nullptr, 16));
            // The level comes from the group the entry stands in, not from its code, so that
            // CatalogueVersionsAgree can check the two against each other.
            const int level = std::strcmp(group, "Errors") == 0 ? 1 : 2;
            // emplace leaves an existing entry alone and returns false in second, which is how a
            // repeated code is noticed. The first text is the one kept.
            EXPECT_TRUE(v.entries.emplace(code, Entry{level, Attr(e, "msg")}).second) << "repeated " << id;
        }
    }
    return v;
}

// Lists the printf placeholders in the order they occur, each with its flags, width and precision:
// "(id=%s,hr=%x)" gives "%s" and "%x". An escaped "%%" is listed as well, so two versions must
// also agree on those.
std::vector<std::string> Placeholders(const std::string& text)
{
    static const std::regex placeholder("%[-+ #0]*[0-9]*(\\.[0-9]+)?(l|ll|h|I64)?[diuxXoscfeEgG%]");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    return found;
}

TEST(Cy_EngineResourceTest, CatalogueVersionsAgree)
{
    // The order of the rows counts, since the whole list is compared with the children of Info as
    // they stand. Empty strings mark a category without an error or a warning block.
    const std::vector<std::vector<std::string>> categories = {
        {"Browser", "0x80030000", "0x80030100", "0x00030000", "0x00030100"},
        {"Client", "", "", "0x13000001", "0x13000005"},
        {"common", "0x81000001", "0x81000010", "0x00000000", "0x00000002"},
        {"component", "0x87000001", "0x87000100", "", ""},
        {"Engine", "0x80010001", "0x80010200", "0x00010001", "0x00010100"},
        {"Engine_Old", "0x82000001", "0x82000109", "", ""},
        {"network", "0x83000001", "0x83000100", "", ""},
        {"Script", "0x85000001", "0x85000200", "0x05000001", "0x05000200"},
        {"Server", "0x88A00001", "0x88A0FFFF", "0x17A00001", "0x17A0FFFF"},
    };
    const Version neutral = ReadVersion(kCyResourceLanguageNeutral);
    const Version korean = ReadVersion(kCyResourceLanguageKorean);
    const Version japanese = ReadVersion(kCyResourceLanguageJapanese);
    EXPECT_EQ(neutral.language, "korean");
    EXPECT_EQ(korean.language, "korean");
    EXPECT_EQ(japanese.language, "japan");
    // Codes the catalogue must define, at the edges of its blocks.
    const uint32_t required[] = {0x80010001, 0x80010004, 0x80010006, 0x80010061, 0x8100000D, 0x82000009,
                                 0x82000010, 0x82000099, 0x82000100, 0x82000109, 0x83000021, 0x85000048,
                                 0x8500012C, 0x87000033, 0x8700004D, 0x88A0004F, 0x00000000, 0x00010019,
                                 0x00010020, 0x05000007, 0x13000005, 0x17A00005};
    for (const Version* v : {&neutral, &korean, &japanese}) {
        SCOPED_TRACE(v->language);
        EXPECT_EQ(v->categories, categories);
        for (uint32_t code : required)
            EXPECT_EQ(v->entries.count(code), 1u) << std::hex << code;
        // Checks each entry against its own version's data, so a misplaced code is reported for
        // the variant that holds it.
        for (const auto& [code, entry] : v->entries) {
            // Errors in an error range, warnings in a warning range, and
            // the level the agent gives them matches the group.
            bool inRange = false;
            for (const auto& c : categories) {
                // Level 1 picks the bounds at 1 and 2, level 2 those at 3 and 4. The warning
                // 0x05000007, for instance, is tested against 0x05000001 to 0x05000200 of Script
                // and not against its error block.
                const std::string& lo = c[entry.level == 1 ? 1 : 3];
                const std::string& hi = c[entry.level == 1 ? 2 : 4];
                // The test for an empty bound must come first, because std::stoul throws on an
                // empty string. Both ends belong to the range.
                if (!lo.empty() && std::stoul(lo, nullptr, 16) <= code && code <= std::stoul(hi, nullptr, 16))
                    inRange = true;
            }
            EXPECT_TRUE(inRange) << std::hex << code;
            // The top bit of a code tells errors from warnings: 0x8100000D has it and must be
            // level 1, 0x00010019 has not and must be level 2.
            EXPECT_EQ(entry.level, (code & 0x80000000u) ? 1 : 2) << std::hex << code;
            EXPECT_FALSE(entry.msg.empty()) << std::hex << code;
        }
    }
    // With equal sizes, finding each neutral code in the other two maps below proves that all
    // three hold the same set; without this check, extra Korean or Japanese codes would go
    // unnoticed.
    ASSERT_EQ(korean.entries.size(), neutral.entries.size());
    ASSERT_EQ(japanese.entries.size(), neutral.entries.size());
    for (const auto& [code, entry] : neutral.entries) {
        // Neutral and Korean are the same catalogue; the Japanese texts
        // take the same arguments in the same order.
        ASSERT_EQ(korean.entries.count(code), 1u) << std::hex << code;
        // Has to be fatal, as at() further down throws for a code that is not in the map.
        ASSERT_EQ(japanese.entries.count(code), 1u) << std::hex << code;
        EXPECT_EQ(korean.entries.at(code).msg, entry.msg) << std::hex << code;
        // A caller passes one argument list whatever the language, so a translation that reorders
        // %s and %d would format an argument as the wrong type.
        EXPECT_EQ(Placeholders(japanese.entries.at(code).msg), Placeholders(entry.msg)) << std::hex << code;
    }
}

// Reads the same resources through Cy_ErrorAgent, the path that delivers messages at run time,
// where CatalogueVersionsAgree looks at the XML alone.
TEST(Cy_EngineResourceTest, AgentReadsEveryVersion)
{
    // The texts the engine quotes from the Korean catalogue, byte for byte.
    const struct {
        uint32_t code;
        // Compared exactly, so double blanks, blanks at the end and the single quote in 0x8500012B
        // belong to the expected text and must not be tidied up.
        const char* text;
    } quoted[] = {
        {0x80010014, "이미지 정보 (%s) 을 찾을 수 없습니다."},
        {0x80010016, "URL 변환에 실패하였습니다. (%s)"},
        {0x8001001B, "URL (%s) 을 로딩하는데 다음과같은 http 또는  socket 에러코드 %d로 실패하였습니다."},
        {0x80010037, "경로를 변경하는데 오류가 발생하였습니다. (%s)"},
        {0x8001003A, "TypeDefinition에 (%s) 서비스 그룹이 존재하지 않습니다. "},
        {0x80010040, "요청 오류입니다. "},
        {0x80010041, "서버 에러입니다."},
        {0x85000002, "내부 오류입니다. (행: %d)"},
        {0x85000116, "throw를 통한 예외가 처리되지 않았습니다. (행: %d)"},
        {0x8500011F, "스택 오버플로우가 발생했습니다. (행: %d)"},
        {0x8500012B, "%s' 함수는 더 많은 인자가 필요합니다.(행 : %d)"},
        {0x80010013, "클래스 (%s) 를 찾을 수 없습니다."},
        {0x85000006, "구문 오류입니다. (행: %d)"},
        {0x00010001, "부적합한 URL(%s)"},
        {0x00010007, "(%s) 포인터가 NULL 입니다."},
        {0x05000001, "입력 파라미터의 데이터 형식이 일치하지 않습니다. (행: %d)"},
        {0x05000002, "입력 파라미터가 유효 범위를 벗어났습니다. (행: %d)"},
        {0x80010008, "부적합한 ResponseItem(id=%s,hr=%x)"},
        {0x80010028, "(%s.%s)에 (%s)Type인 (%s)는 추가할 수 없습니다. "},
        {0x80010030, "PlatformGlobal이 존재하지 않습니다. "},
        {0x8100000D, "'%s' Column이 존재하지 않습니다. (Dataset : %s)"},
        {0x8001005B, "( %s ) 컴포넌트 리소스에 접근하지 못하여 업데이트진행을 중단합니다."},
        {0x00010011, "프로그램 개선에 따라 폴더/도메인 접근 경고창에서 기존에 설정 하였던 허용 여부를 재설정 하여야만 "
                     "합니다. 고객님의 많은 양해 부탁드립니다."},
        {0x0001000E, "실행중인 Process(%s) 가 있어서 Update가 실패하였습니다. 실행중인 Process를 자동 종료하려면 Yes, "
                     "실행중인 Process를 직접 종료하고 난 후에 계속 진행하려면 Retry,  Restart 후에 Update를 적용하려면 "
                     "Cancel를 선택합니다. "},
    };
    for (int32_t language : kLanguages) {
        SCOPED_TRACE(language);
        // A new agent for each language, so no message of the previous catalogue can answer for
        // one missing from the next.
        Cy_ErrorAgent agent;
        ASSERT_EQ(agent.Init(Cy_XString("DEFAULT_ERR"), Catalogue(language)), 1);
        EXPECT_EQ(agent.GetCategoryCount(), 9);
        for (const auto& row : quoted) {
            Cy_XString msg;
            int level = 0;
            // Codes with the top bit set turn negative as int. The bits are unchanged, so
            // 0x80010014 still names the same entry.
            ASSERT_EQ(agent.GetMsg(static_cast<int>(row.code), msg, level), 1) << std::hex << row.code;
            EXPECT_EQ(level, (row.code & 0x80000000u) ? 1 : 2) << std::hex << row.code;
            // The quoted texts are Korean and the neutral variant is the same catalogue. For
            // Japanese only the presence of the message and its level are checked.
            if (language != kCyResourceLanguageJapanese) {
                EXPECT_STREQ(msg.GetString(), row.text) << std::hex << row.code;
            }
        }
        // A code outside every block the catalogue defines has no message.
        Cy_XString msg;
        int level = 0;
        // Both codes lie inside the error ranges of their categories, Engine and Script, yet have
        // no entry. Being in a range is therefore not enough for GetMsg to succeed; it must return
        // 0.
        EXPECT_EQ(agent.GetMsg(static_cast<int>(0x80010005u), msg, level), 0);
        EXPECT_EQ(agent.GetMsg(static_cast<int>(0x85000200u), msg, level), 0);
    }
}

// Covers the GetMsg overload that fills the placeholders, with string and integer arguments and in
// two languages.
TEST(Cy_EngineResourceTest, TemplatesFillWithTypedArguments)
{
    Cy_ErrorAgent korean;
    ASSERT_EQ(korean.Init(Cy_XString("DEFAULT_ERR"), Catalogue(kCyResourceLanguageKorean)), 1);
    Cy_ErrorAgent japanese;
    ASSERT_EQ(japanese.Init(Cy_XString("DEFAULT_ERR"), Catalogue(kCyResourceLanguageJapanese)), 1);
    const struct {
        Cy_ErrorAgent* agent;
        uint32_t code;
        const char* file;
        // The element types matter as well as the values. The result code 0x80004005 goes in as a
        // negative int32_t, and %x must print it as 80004005 without widening it to 64 bits.
        std::vector<Cy_FmtArg> args;
        const char* expected;
    } rows[] = {
        {&korean, 0x80010014, "frmMain.jfdl", {"logo.png"}, "[frmMain.jfdl][line:12] 이미지 정보 (logo.png) 을 찾을 수 없습니다."},
        {&korean, 0x8001001B, "Cy_LoadManager.CPP", {"http://h/a.xml", 404},
         "URL (http://h/a.xml) 을 로딩하는데 다음과같은 http 또는  socket 에러코드 404로 실패하였습니다."},
        {&korean, 0x8500012B, "Cy_Script.cpp", {"alert", 7}, "alert' 함수는 더 많은 인자가 필요합니다.(행 : 7)"},
        {&korean, 0x80010008, "Cy_ContextObject", {"u", static_cast<int32_t>(0x80004005u)},
         "부적합한 ResponseItem(id=u,hr=80004005)"},
        {&japanese, 0x8500011F, "Cy_Script.cpp", {3}, "スタックオーバーフローが発生しました。(行: 3)"},
        {&japanese, 0x80010016, "frmMain.jfdl", {"Base::a.jfdl"}, "[frmMain.jfdl][line:12] URLの変換に失敗しました。(Base::a.jfdl)"},
    };
    for (const auto& row : rows) {
        Cy_XString out;
        int level = 0;
        ASSERT_EQ(row.agent->GetMsg(Cy_XString(), static_cast<int>(row.code), row.file, 12,
                                    std::span<const Cy_FmtArg>(row.args), out, level),
                  1)
            << std::hex << row.code;
        EXPECT_STREQ(out.GetString(), row.expected) << std::hex << row.code;
    }
}

// Strips comments, so that codes named in prose are not taken for codes the
// engine reports; string and character literals are kept as they are.
std::string WithoutComments(const std::string& src)
{
    std::string out;
    out.reserve(src.size());
    for (size_t i = 0; i < src.size();) {
        // Near the end of the text compare sees fewer than two characters and reports a
        // difference, so the last character needs no bounds check of its own.
        if (src.compare(i, 2, "//") == 0) {
            // Stops in front of the newline, which the next round copies, so the following line is
            // not joined to this one.
            while (i < src.size() && src[i] != '\n')
                ++i;
        } else if (src.compare(i, 2, "/*") == 0) {
            const size_t end = src.find("*/", i + 2);
            // A block comment that is never closed swallows the rest of the text.
            i = end == std::string::npos ? src.size() : end + 2;
            out += ' ';
        } else if (src[i] == '"' || src[i] == '\'') {
            const char quote = src[i];
            out += src[i++];
            while (i < src.size() && src[i] != quote && src[i] != '\n') {
                // Copies the backslash together with the character after it, so an escaped quote
                // does not end the literal. The bounds test leaves a valid character for the next
                // line to copy.
                if (src[i] == '\\' && i + 1 < src.size())
                    out += src[i++];
                out += src[i++];
            }
            // Copies the closing quote, or the newline that ended the scan. At the end of the text
            // there is neither.
            if (i < src.size())
                out += src[i++];
        } else {
            out += src[i++];
        }
    }
    return out;
}

// The values of the literals written "0x" and exactly eight hexadecimal
// digits (a suffix such as u allowed), the form every catalogue code takes.
std::vector<uint32_t> HexLiterals(const std::string& code)
{
    std::vector<uint32_t> found;
    // The search goes on just after each "0x", also when the loop body leaves early with continue.
    for (size_t i = code.find("0x"); i != std::string::npos; i = code.find("0x", i + 2)) {
        // A letter, digit or underscore in front means that "0x" is the tail of a longer word and
        // not the start of a number.
        if (i > 0 && (std::isalnum(static_cast<unsigned char>(code[i - 1])) || code[i - 1] == '_'))
            continue;
        size_t n = 0;
        // The cast is needed because the character functions are undefined for negative char
        // values, which bytes of UTF-8 text can have.
        while (i + 2 + n < code.size() && std::isxdigit(static_cast<unsigned char>(code[i + 2 + n])))
            ++n;
        // "0x8500012Bu" counts eight digits, as u is not one of them, and is taken. "0x1F" with
        // two digits and a 64-bit constant with sixteen are passed over.
        if (n == 8)
            found.push_back(static_cast<uint32_t>(std::stoul(code.substr(i + 2, 8), nullptr, 16)));
    }
    return found;
}

// A literal counts by its value alone, whatever it is used for: 0x00000001 written with eight
// digits falls in the block from 0x00000000 to 0x00000002 and must then be in the catalogue. The
// blocks repeat the bounds in CatalogueVersionsAgree as numbers and have to change with them.
TEST(Cy_EngineResourceTest, EveryCodeTheEngineNamesIsInTheCatalogue)
{
    // The code blocks of the catalogue's categories, errors and warnings.
    const std::pair<uint32_t, uint32_t> blocks[] = {
        {0x80030000, 0x80030100}, {0x00030000, 0x00030100}, {0x13000001, 0x13000005}, {0x81000001, 0x81000010},
        {0x00000000, 0x00000002}, {0x87000001, 0x87000100}, {0x80010001, 0x80010200}, {0x00010001, 0x00010100},
        {0x82000001, 0x82000109}, {0x83000001, 0x83000100}, {0x85000001, 0x85000200}, {0x05000001, 0x05000200},
        {0x88A00001, 0x88A0FFFF}, {0x17A00001, 0x17A0FFFF},
    };
    // The build supplies this path; it must be the directory that holds both lumbase and lumcore.
    const std::filesystem::path root(LUM_ENGINE_SOURCE_DIR);
    // Directory order is unspecified, so when several files name a code, the one shown in a
    // failure may differ between systems.
    std::map<uint32_t, std::string> named;  // code -> first file naming it
    int files = 0;
    for (const char* library : {"lumbase", "lumcore"}) {
        const auto top = root / library;
        // Checked first because the directory iterator throws when the directory does not exist.
        ASSERT_TRUE(std::filesystem::is_directory(top)) << top;
        for (auto it = std::filesystem::recursive_directory_iterator(top);
             it != std::filesystem::recursive_directory_iterator(); ++it) {
            const auto name = it->path().filename().string();
            // Turning off the recursion affects the entry the iterator stands on, so it has to
            // happen before the loop advances. The directory is then stepped over with all that
            // lies below it.
            if (it->is_directory()) {
                // Tests, fuzz targets and benchmarks make up codes of their own.
                if (name == "tests" || name == "fuzz" || name == "bench")
                    it.disable_recursion_pending();
                continue;
            }
            // The comparison is case-sensitive, and codes in files with other extensions are not
            // looked at.
            const auto ext = it->path().extension().string();
            if (ext != ".cpp" && ext != ".h")
                continue;
            ++files;
            std::ifstream in(it->path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            const std::string code = WithoutComments(text.str());
            for (uint32_t value : HexLiterals(code))
                for (const auto& [lo, hi] : blocks)
                    if (lo <= value && value <= hi)
                        named.emplace(value, it->path().lexically_relative(root).string());
        }
    }
    ASSERT_GT(files, 0);
    // The wrong-argument code of script methods is named in many places; if
    // the scan missed it, it read nothing useful.
    ASSERT_EQ(named.count(0x8500012Bu), 1u);
    // The sources are scanned once and the result is held against each variant, so a code left out
    // of a single translation is reported with its language.
    for (int32_t language : kLanguages) {
        const Version v = ReadVersion(language);
        for (const auto& [code, file] : named)
            EXPECT_EQ(v.entries.count(code), 1u)
                << "0x" << std::hex << code << " (" << file << ") missing for language " << std::dec << language;
    }
}

// --- the theme sheet and the dialog forms -----------------------------------------------

TEST(Cy_EngineResourceTest, ThemeSheetStylesTheBoxes)
{
    const auto bytes = CyFindEngineResource("DEFAULT_THEMECSS", 21008, kCyResourceLanguageNeutral);
    Cy_CSSObject css;
    // Only a pointer is passed, so the parser depends on the zero byte behind the resource, which
    // LookupByTypeIdAndLanguage checks. Success is 0 here, unlike LoadXML, which returns 1.
    ASSERT_EQ(css.ParseStyleSheet(reinterpret_cast<const char*>(bytes.data())), 0);
    // Fatal, because the two rules are fetched by index and used as pointers right after. Their
    // order in the sheet matters too: Alert first, then the rule for the confirm boxes.
    ASSERT_EQ(css.GetRuleCount(), 2);
    const Cy_StyleSheetItem* alert = css.GetRule(0);
    const Cy_StyleSheetItem* confirm = css.GetRule(1);
    EXPECT_EQ(alert->selectors.size(), 1u);
    EXPECT_EQ(confirm->selectors.size(), 2u);  // Confirm and UserConfirm alike
    const struct {
        const Cy_StyleSheetItem* rule;
        const char* name;
        const char* value;
    } rows[] = {
        {alert, "background", "white"},        {alert, "border", "1 solid red"},
        {alert, "font", "Dotum,9"},            {alert, "color", "red"},
        {alert, "titleheight", "21"},          {alert, "titlecolor", "red"},
        {alert, "titlefont", "Dotum,9"},       {alert, "titletext", "lumetra platform"},
        {alert, "text", "Alert"},              {alert, "okbuttontext", "OK"},
        {alert, "buttonwidth", "60"},          {alert, "buttonheight", "20"},
        {confirm, "titleheight", "21"},        {confirm, "titlefont", "Dotum,10"},
        {confirm, "titletext", "lumetra platform"}, {confirm, "text", "Confirm"},
        {confirm, "okbuttontext", "Yes"},      {confirm, "cancelbuttontext", "No"},
    };
    for (const auto& row : rows)
        EXPECT_STREQ(row.rule->declarations.GetValue(row.name).GetString(), row.value) << row.name;
    // The confirm boxes keep the default button size.
    EXPECT_EQ(confirm->declarations.Lookup("buttonwidth"), nullptr);
}

// Follows each form from its root down to the box and the script, and checks that the names they
// use for one another agree.
TEST(Cy_EngineResourceTest, DialogFormsHoldTheirBox)
{
    const struct {
        const char* type;
        int32_t id;
        const char* cls;
        const char* component;
        const char* style;  // null: no style attribute
    } rows[] = {
        {"DEFAULT_ALERT", 21001, "Alert", "__xalert__", nullptr},
        {"DEFAULT_CONFIRM", 21002, "Confirm", "__xconfirm__", "border:0;padding:0 0 0 0;background:#ffffff00"},
        {"DEFAULT_USERCONFIRM", 21022, "UserConfirm", "__xuserconfirm__",
         "border:0;padding:0 0 0 0;background:#ffffff00"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        const auto bytes = CyFindEngineResource(row.type, row.id, kCyResourceLanguageNeutral);
        Cy_XmlDoc doc;
        ASSERT_EQ(doc.LoadXML(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size())), 1);
        Cy_XmlNode root(doc.GetRootNode());
        EXPECT_STREQ(root.GetName(), "FDL");
        EXPECT_EQ(Attr(root.GetNode(), "version"), "1.0");
        // The structural checks are fatal since the nodes below are read from what they found.
        ASSERT_EQ(root.GetChildCount(), 1);
        Cy_XmlNode form(root.GetChild("Form", 0));
        ASSERT_FALSE(form.IsNull());
        EXPECT_EQ(Attr(form.GetNode(), "id"), "form");
        EXPECT_EQ(Attr(form.GetNode(), "position"), "absolute 0 0 800 600");
        EXPECT_EQ(Attr(form.GetNode(), "Title"), "lumetra");
        EXPECT_EQ(Attr(form.GetNode(), "scrollbars"), "none");
        EXPECT_EQ(Attr(form.GetNode(), "onload"), "form_load");
        // Attr cannot tell a missing style from an empty one, so presence is checked by itself
        // before the value.
        EXPECT_EQ(form.IsHaveAttr("style") != 0, row.style != nullptr);
        if (row.style) {
            EXPECT_EQ(Attr(form.GetNode(), "style"), row.style);
        }
        Cy_XmlNode layout(form.GetChild("Layout", 0));
        ASSERT_EQ(layout.GetChildCount(), 1);
        Cy_XmlNode box(layout.GetChild(0));
        EXPECT_STREQ(box.GetName(), row.cls);
        // The same name has to appear as the id of the box and in the setFocus call checked below,
        // or the script would address a component that the form does not have.
        EXPECT_EQ(Attr(box.GetNode(), "id"), row.component);
        EXPECT_EQ(Attr(box.GetNode(), "position"), "absolute 0 0 160 80");
        Cy_XmlNode script(form.GetChild("Script", 0));
        ASSERT_FALSE(script.IsNull());
        // libxml2 returns a newly allocated string that the caller must release with xmlFree. It
        // is copied into body first, and a null result becomes an empty body that fails the
        // searches below.
        xmlChar* content = xmlNodeGetContent(script.GetNode());
        const std::string body = content ? reinterpret_cast<const char*>(content) : "";
        xmlFree(content);
        // The onload attribute checked above names form_load, so the script has to define a
        // function of that name.
        EXPECT_NE(body.find("function form_load("), std::string::npos);
        EXPECT_NE(body.find(std::string(row.component) + ".setFocus();"), std::string::npos);
        // The engine's own compiler takes the script.
        Cy_ObjectPtrT<Cy_ScriptModule> module(new Cy_ScriptModule);
        module->SetScriptInfo(Cy_XString(row.type), body.c_str(), -1, 0, 0);
        // A result of 0 is success. The script is only parsed here, not run, so the setFocus call
        // is checked as text alone.
        EXPECT_EQ(module->ParseScript(nullptr), 0);
    }
}

} // namespace
