// The declarations read from a parse's records against the variable scan of
// the same text: over a table of the forms a declaration takes and over
// every script of the engine's corpus, the oracle forms and the project
// fixture, the top level of the two trees must be the same node for node
// (classes whole, functions with their parameters).
#include "lumscripttool/Compile/Cy_ScriptCompileModule.h"
#include "lumbase/ScriptLib/Cy_ExprOp.h"
#include "lumscripttool/Variables/Cy_ScriptVariableNode.h"
#include "lumscripttool/Variables/Cy_ScriptVariableScan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Dump(const Cy_ScriptVariableNode& node, bool whole);

std::string Head(const Cy_ScriptVariableNode& node)
{
    std::string out = std::to_string(node.m_kind) + "@" + std::to_string(node.m_position);
    if (!node.m_name.IsEmpty())
        out += std::string(" ") + node.m_name.GetString();
    if (!node.m_type.IsEmpty())
        out += std::string(":") + node.m_type.GetString();
    return out;
}

// A top-level node as both trees must hold it: a class with all it holds,
// a function with its parameters, a block without what is in it (the scan
// of the text reads an anonymous function's body into one).
std::string TopLevel(const Cy_ScriptVariableNode& node)
{
    std::string out = Head(node);
    const bool function = node.m_kind == CY_SCRIPTVAR_FUNCTION || node.m_kind == CY_SCRIPTVAR_GETTER ||
                          node.m_kind == CY_SCRIPTVAR_SETTER;
    if (node.m_kind == CY_SCRIPTVAR_BLOCK)
        return out;
    std::string children;
    for (int i = 0; i < node.GetChildNodeCount(); ++i) {
        const Cy_ScriptVariableNode& child = *node.GetChildNode(i);
        if (function && child.m_kind != CY_SCRIPTVAR_PARAMETER)
            continue;
        children += (children.empty() ? "" : ", ") + Dump(child, node.m_kind == CY_SCRIPTVAR_CLASS);
    }
    return children.empty() ? out : out + "(" + children + ")";
}

std::string Dump(const Cy_ScriptVariableNode& node, bool whole)
{
    if (!whole)
        return Head(node);
    std::string out = Head(node);
    std::string children;
    for (int i = 0; i < node.GetChildNodeCount(); ++i)
        children += (children.empty() ? "" : ", ") + Dump(*node.GetChildNode(i), true);
    return children.empty() ? out : out + "(" + children + ")";
}

std::string TopLevels(const Cy_ScriptVariableNode& root)
{
    std::string out;
    for (int i = 0; i < root.GetChildNodeCount(); ++i)
        out += (out.empty() ? "" : "; ") + TopLevel(*root.GetChildNode(i));
    return out;
}

struct Both {
    int32_t check = 0;
    std::string scanned;   // from the text
    std::string recorded;  // from the records
    std::string quick;     // from the records of the parse that leaves bodies unread
};

// The top level from the records of the declarations-only parse, or its
// failure code.
std::string QuickTopLevels(const std::string& text, int32_t* code = nullptr)
{
    Cy_ObjectPtrT<Cy_ScriptCompileModule> module(new Cy_ScriptCompileModule);
    module->SetScriptInfo(Cy_XString("Form1.jfdl"), text.c_str(), int(text.size()), 0, 0);
    const int32_t result = module->CheckDeclarations(Cy_ScriptCompileModule::kStripTypes);
    if (code)
        *code = result;
    if (result != 0)
        return "failed";
    Cy_ScriptVariableNodePtr root(new Cy_ScriptVariableNode);
    EXPECT_EQ(CyScriptParseDeclarations(*module, root), 0);
    return TopLevels(*root);
}

// The text scan guesses where a "/" starts a regular expression, and a
// wrong guess ("f(a, /}/)") reads the rest of the text askew; the parse
// knows. For the comparison each literal the parse recorded is written as
// a string of the same length, which the scan cannot misread.
std::string WithoutRegExps(std::string text, const Cy_ScriptTokenList& records)
{
    for (int i = 0; i < records.GetCount(); ++i)
        if (records[i].kind == CYEXPR_OP_REGEXP && records[i].length >= 2) {
            text.replace(size_t(records[i].start), size_t(records[i].length), size_t(records[i].length), ' ');
            text[size_t(records[i].start)] = '\'';
            text[size_t(records[i].End() - 1)] = '\'';
        }
    return text;
}

Both ScanBothWays(const std::string& text)
{
    Both both;
    Cy_ObjectPtrT<Cy_ScriptCompileModule> module(new Cy_ScriptCompileModule);
    module->SetScriptInfo(Cy_XString("Form1.jfdl"), text.c_str(), int(text.size()), 0, 0);
    both.check = module->CheckSyntax(Cy_ScriptCompileModule::kStripTypes);
    if (both.check != 0)
        return both;
    Cy_ScriptVariableNodePtr recorded(new Cy_ScriptVariableNode);
    EXPECT_EQ(CyScriptParseDeclarations(*module, recorded), 0);
    both.recorded = TopLevels(*recorded);
    both.quick = QuickTopLevels(text);
    const std::string plain = WithoutRegExps(text, module->GetTokenList());
    Cy_ObjectPtrT<Cy_ScriptCompileModule> scan(new Cy_ScriptCompileModule);
    scan->SetScriptInfo(Cy_XString("Form1.jfdl"), plain.c_str(), int(plain.size()), 0, 0);
    Cy_ScriptVariableNodePtr scanned(new Cy_ScriptVariableNode);
    EXPECT_EQ(scan->ParseScriptVariables(scanned), 0);
    both.scanned = TopLevels(*scanned);
    return both;
}

TEST(ScriptDeclarationScan, EveryFormOfDeclarationReadsAsTheTextScanReadsIt)
{
    const char* texts[] = {
        "",
        "function f(a, b) { var x = 1; return x; }\nfunction g() {}",
        "var n : Number = 1, m : int, k = f(1)(2);\nlet y = q;",
        "function f(a : x.Y, b : int) : double { var inner; }",
        "this.fn = function(a) {}; obj.fn = function() {}; f = function g(p) {};",
        "var f = function(a) { var hidden; };",
        "(function named() { var a; })();\n(function() { function inner() {} })();",
        "class C extends B { var v = 1; function m(a) { var w; } }\nfunction after() {}",
        "final class D {}\nvar tail;",
        "r = /a{[(/g; f(a, /}/); function f() {}\nvar s = '{';",
        "x = a / b / c; function g() {}",
        "o = {get x() { return 1; }, get: 2, f: function(p) { var q; }};\nfunction h() {}",
        "if (a) { function inBlock() {} } else { var v; }\nfor (k in o) {}\nfunction last() {}",
        "var arr = [function() {}, {a: 1}];\nfunction z(arguments) { return arguments; }",
        "function get v() {} function set v(x) {}",
        "include \"lib::util.jjs\";\nfunction usesLib() {}",
        "var a = 1;\n{\n  let b = 2;\n}\nfunction c() { let d = 3; }",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const Both both = ScanBothWays(text);
        ASSERT_EQ(both.check, 0) << std::hex << both.check;
        EXPECT_EQ(both.recorded, both.scanned);
        EXPECT_EQ(both.quick, both.recorded);
    }
}

TEST(ScriptDeclarationScan, ARegularExpressionReadsAsTheParseReadsIt)
{
    // Where the text scan takes "/}/" for two divisions around a closer and
    // loses what follows, the records hold the literal the parse read.
    Cy_ObjectPtrT<Cy_ScriptCompileModule> module(new Cy_ScriptCompileModule);
    const std::string text = "f(a, /}/);\nfunction g() {}\nvar s;";
    module->SetScriptInfo(Cy_XString("Form1.jfdl"), text.c_str(), int(text.size()), 0, 0);
    ASSERT_EQ(module->CheckSyntax(Cy_ScriptCompileModule::kStripTypes), 0);
    Cy_ScriptVariableNodePtr root(new Cy_ScriptVariableNode);
    ASSERT_EQ(CyScriptParseDeclarations(*module, root), 0);
    EXPECT_EQ(TopLevels(*root), "-1@0; -1@0; 3@20 g; 1@31 s");
}

TEST(ScriptDeclarationScan, ABodysDeclarationsStayOutOfTheFunction)
{
    Cy_ObjectPtrT<Cy_ScriptCompileModule> module(new Cy_ScriptCompileModule);
    const std::string text = "function f(a) { var x; function inner() {} }";
    module->SetScriptInfo(Cy_XString("Form1.jfdl"), text.c_str(), int(text.size()), 0, 0);
    ASSERT_EQ(module->CheckSyntax(Cy_ScriptCompileModule::kStripTypes), 0);
    Cy_ScriptVariableNodePtr root(new Cy_ScriptVariableNode);
    ASSERT_EQ(CyScriptParseDeclarations(*module, root), 0);
    EXPECT_EQ(Dump(*root, true), "0@0(-1@0, 3@9 f(6@11 a, -1@0))");
    EXPECT_EQ(CyScriptParseDeclarations(*module, nullptr), -1);
}

TEST(ScriptDeclarationScan, TheCheckFailsWithTheConvertersCode)
{
    const char* texts[] = {"function f( {", "var = ;", "a b"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Cy_ObjectPtrT<Cy_ScriptCompileModule> checked(new Cy_ScriptCompileModule);
        checked->SetScriptInfo(Cy_XString("Form1.jfdl"), text, int(std::strlen(text)), 0, 0);
        Cy_ObjectPtrT<Cy_ScriptCompileModule> converted(new Cy_ScriptCompileModule);
        converted->SetScriptInfo(Cy_XString("Form1.jfdl"), text, int(std::strlen(text)), 0, 0);
        Cy_ObjectPtrT<Cy_XStrArrayObject> owner(new Cy_XStrArrayObject);
        Cy_XString out;
        const int32_t expected = converted->PrecompileScript(owner.Get(), out, 1);
        ASSERT_NE(expected, 0);
        EXPECT_EQ(checked->CheckSyntax(Cy_ScriptCompileModule::kStripTypes), expected);
    }
    // The conversion alone refuses a `let` at block level.
    Cy_ObjectPtrT<Cy_ScriptCompileModule> module(new Cy_ScriptCompileModule);
    const std::string text = "if (a) { let b = 1; }";
    module->SetScriptInfo(Cy_XString("Form1.jfdl"), text.c_str(), int(text.size()), 0, 0);
    EXPECT_EQ(module->CheckSyntax(Cy_ScriptCompileModule::kStripTypes), 0);
}

TEST(ScriptDeclarationScan, ABodyLeftUnreadEndsAtItsOwnBrace)
{
    // What inside a body could pass for its closer: the function after it
    // is declared only when the body ended at its own "}".
    const char* bodies[] = {
        "f(a, /}/);",
        "return /{/.test(s);",
        "x = a / b / c; y = a /= 2; z = (a) / 2 / (b);",
        "s = '}' + \"{\" + '\\'';",
        "// }\n/* } { */",
        "if (a) { o = {p: [1, {}]}; }",
        "var n = function() { return 1 / 2; };",
    };
    for (const char* body : bodies) {
        const std::string text = std::string("function f() { ") + body + " }\nfunction h() {}";
        SCOPED_TRACE(text);
        EXPECT_EQ(QuickTopLevels(text), "-1@0; 3@9 f; 3@" + std::to_string(text.rfind("h()")) + " h");
    }
}

TEST(ScriptDeclarationScan, ABodyLeftUnreadFailsOnlyOnItsBrackets)
{
    struct Case {
        const char* text;
        bool passesUnread;  // else it fails with the full check's code
    } cases[] = {
        {"function f() { a b; }\nfunction g() {}", true},
        {"function f() { var = ; }", true},
        {"class C { function m() { a b; } }", true},
        {"function f() { g(1]; }", false},
        {"function f() { x = (1; }", false},
        {"function f() { s = 'open; }", false},
        {"function f() {", false},
        {"function f() {} a b", false},
        {"var = ;\nfunction f() {}", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Cy_ObjectPtrT<Cy_ScriptCompileModule> full(new Cy_ScriptCompileModule);
        full->SetScriptInfo(Cy_XString("Form1.jfdl"), c.text, int(std::strlen(c.text)), 0, 0);
        const int32_t checked = full->CheckSyntax(Cy_ScriptCompileModule::kStripTypes);
        ASSERT_NE(checked, 0);
        int32_t unread = 0;
        (void)QuickTopLevels(c.text, &unread);
        EXPECT_EQ(unread, c.passesUnread ? 0 : checked) << std::hex << unread << " " << checked;
    }
}

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// A script file as it stands; a form's script from inside its CDATA.
std::string ScriptOf(const std::filesystem::path& path)
{
    std::string text = ReadAll(path);
    if (path.extension() != ".jfdl" && path.extension() != ".jadl")
        return text;
    const size_t script = text.find("<Script");
    const size_t open = script == std::string::npos ? script : text.find("<![CDATA[", script);
    const size_t close = open == std::string::npos ? open : text.find("]]>", open);
    return close == std::string::npos ? std::string() : text.substr(open + 9, close - open - 9);
}

TEST(ScriptDeclarationScan, TheCorpusReadsAlikeBothWays)
{
    std::vector<std::filesystem::path> files;
    for (const char* folder : {LUM_SCRIPT_DIR, LUM_ORACLE_DIR, LUM_SCRIPT_PROJECT_DIR, LUM_SAMPLES_DIR})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    int compared = 0;
    for (const auto& path : files) {
        const std::string ext = path.extension().string();
        if (ext != ".vex" && ext != ".js" && ext != ".jjs" && ext != ".jfdl" && ext != ".jadl")
            continue;
        const std::string text = ScriptOf(path);
        SCOPED_TRACE(path.string());
        const Both both = ScanBothWays(text);
        if (both.check != 0)
            continue;
        EXPECT_EQ(both.recorded, both.scanned);
        EXPECT_EQ(both.quick, both.recorded);
        ++compared;
    }
    EXPECT_GT(compared, 150);
}

}  // namespace
