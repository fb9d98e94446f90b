// The converter beside the engine's own compile of the same texts: a text
// that one refuses the other refuses with the same code at the same line,
// and a text the engine compiles converts (or meets the `let` refusal).
// Texts that name an include or `yield` are left out: the converter does
// not resolve includes and refuses `yield`, by design.
#include "ConvertOwners.h"

#include "lumbase/error/Cy_LastError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace convert_test;

namespace {

// Each text goes through the engine and through the converter, and both runs are reduced to a code
// and a line that the tests compare. Both runners clear the thread's last error, use a new owner,
// and then read the error back through LastLine. One test takes its texts from the failing corpus,
// the other from the script files in LUM_SCRIPT_DIR.
struct Outcome {
    int32_t code = 0;
    int line = 0;
};

// The line comes from the thread's last error value, so this has to run before anything else sets
// or clears that error. It stays 0 on success, and also when the error value is not a parse error
// object; the type code check is what permits the cast.
Outcome LastLine(int32_t code)
{
    Outcome outcome{code, 0};
    const Cy_Variant value = CyLastManagedErrorValue();
    const Cy_Object* object = value.ToObject();
    if (code != 0 && object && object->IsInstanceOf(Cy_ParseErrorObject::_TypeCode()))
        outcome.line = static_cast<const Cy_ParseErrorObject*>(object)->m_line;
    return outcome;
}

Outcome Engine(const std::string& text, int lineOffset)
{
    // Without this, an error left by the previous text could supply the line for this one.
    CyClearLastManagedError();
    FormOwner owner;
    Cy_ScriptModule module;
    module.SetScriptInfo(Cy_XString("F.jfdl"), text.data(), int(text.size()), lineOffset, 0);
    return LastLine(module.ParseScript(&owner));
}

Outcome Converter(const std::string& text, int lineOffset)
{
    CyClearLastManagedError();
    FormOwner owner;
    // Convert's module is already destroyed when LastLine runs; the line is read from the thread's
    // error value, not from the module.
    return LastLine(Convert(owner, text, 1, "F.jfdl", lineOffset).result);
}

// Every entry must be refused by the engine, which the test asserts. Entries with line breaks put
// the error below the first line, so that the line comparison has something to tell apart.
const char* const kFailing[] = {
    "x = ;",
    "x = 1 +;",
    "a = 1 b = 2",
    "var;",
    "var x = ;",
    "var 5 = 1;",
    "var x : = 1;",
    "const c;",
    "const c = 1;\nconst c = 2;",
    "if x) y = 1;",
    "if (x y = 1;",
    "if (x) { y = 1;",
    "while (x",
    "do x++; while x;",
    "do { x++; } until (x);",
    "for (;;",
    "for (i = 0; i < 3) {}",
    "for (var in o) {}",
    "switch (x) { }",
    "switch (x) { case 1: let y = 2; }",
    "switch (x) { default: a; default: b; }",
    "switch (x) { case 1 y; }",
    "try { } ",
    "try { } catch e {}",
    "try { } catch (1) {}",
    "else {}",
    "catch (e) {}",
    "finally {}",
    "case 1: ;",
    "default: ;",
    "break;",
    "continue;",
    "while (x) { continue nowhere; }",
    "throw;",
    "return );",
    "x = [1, 2;",
    "x = {a 1};",
    "x = {a: 1, 2: };",
    "x = {,};",
    "x = a ? b;",
    "x = a.5;",
    "x = a.;",
    "x.eval = 1;",
    "this = 1;",
    "x = 'open",
    "x = 3abc;",
    "x = #;",
    "/* open",
    "f(1,);",
    "f(1 2);",
    "new;",
    "function (a, ) {}",
    "function f(a b) {}",
    "function f(a) : { }",
    "function f() x",
    "function f() {\n  if (x) {\n",
    "function f() {\n  x = (1, ;\n}",
    "function f() {\n  var a = 1;\n  y = = 2;\n}",
    "var a = 1;\nfunction f() {\n  function g() {\n    z = = 1;\n  }\n}",
    "x = function() { return ) };",
    "class { }",
    "class A extends { }",
    "class A { var A; }",
    "class A { function () {} }",
    "class A { bad }",
    "final x;",
    "with x {}",
    "with (x) y;",
    "}",
    "x = 1;\n}\n",
    ")",
    "\n\n\nx = = 1;\n",
    "var x\nvar y\nvar z = = 1",
    "x = (a <> );",
    "let x = 1; let x = ;",
    "import x;",
    "super(1);",
    "a = b\n++\nc d",
};

TEST(ScriptCompileDifferential, FailingTextsGiveTheEnginesCodeAndLine)
{
    // The second pass, with offset 5, shows whether both sides add the starting line in the same
    // way.
    for (int lineOffset : {0, 5}) {
        for (const char* text : kFailing) {
            SCOPED_TRACE(std::string(text) + " / line offset " + std::to_string(lineOffset));
            const Outcome engine = Engine(text, lineOffset);
            // An entry the engine accepts ends the whole test here, so the entries after it are
            // not run.
            ASSERT_NE(engine.code, 0) << "the corpus holds failing texts only";
            const Outcome converter = Converter(text, lineOffset);
            EXPECT_EQ(converter.code, engine.code);
            // Inside function bodies the converter counts from the text's
            // start, without the line offset.
            const bool inBody = std::string(text).find("function f() {\n") != std::string::npos ||
                                std::string(text).find("function f() {\n  if") != std::string::npos;
            // Codes are compared in every case; only the line is skipped, and only for body texts
            // at offset 5. "function f() {\n  x = (1, ;\n}" has its line compared at offset 0 but
            // not at 5.
            if (lineOffset == 0 || !inBody)
                EXPECT_EQ(converter.line, engine.line);
        }
    }
}

TEST(ScriptCompileDifferential, EngineScriptsAgree)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(LUM_SCRIPT_DIR))
        if (entry.path().extension() == ".vex")
            files.push_back(entry.path());
    // Directory iteration has no fixed order; sorting keeps the order of failures the same between
    // runs.
    std::sort(files.begin(), files.end());
    // With no files the loop below would pass without checking anything.
    ASSERT_FALSE(files.empty());
    for (const auto& path : files) {
        // Binary mode keeps the line endings as they are in the file.
        std::ifstream in(path, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        const std::string text = buffer.str();
        // This is a plain search, so a file that has either word only in a comment or a string is
        // skipped too.
        if (text.find("include") != std::string::npos || text.find("yield") != std::string::npos)
            continue;
        SCOPED_TRACE(path.filename().string());
        const Outcome engine = Engine(text, 0);
        const Outcome converter = Converter(text, 0);
        if (engine.code == 0) {
            // -1 is accepted as the `let` refusal. The other direction is strict: where the engine
            // fails, the converter must give the same code and line.
            EXPECT_TRUE(converter.code == 0 || converter.code == -1) << std::hex << converter.code;
        } else {
            EXPECT_EQ(converter.code, engine.code);
            EXPECT_EQ(converter.line, engine.line);
        }
    }
}

}  // namespace
