// The converter beside the engine's own compile of the same text: one
// 5,000-line form script, made the same way every run from a corpus of the
// constructs forms use (typed declarations, functions with typed
// parameters, conditions with "<>", loops, object literals, switch, try,
// classes, comments), is converted with PrecompileScript (flag 1) and
// compiled with Cy_ScriptModule::ParseScript, alternately, round by round.
// Each side runs one pass per round; the results are checked every round
// (both succeed, the conversion gives the same text each time, with "<>"
// rewritten inside conditions and the classes replaced). Printed: min and
// median milliseconds per side and the converter's median over the
// compiler's.
//
//   lumscripttool_convert_bench [rounds]   (7 by default)
#include "Cy_BenchKit.h"

#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumscripttool/Compile/Cy_ScriptCompile.h"
#include "lumscripttool/Compile/Cy_ScriptCompileWalk.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kLines = 5000;

// The constructs, each a few lines; %d is replaced by the construct's number so
// that every name is its own.
const char* const kConstructs[] = {
    "var count%d : int = %d;\n",
    "var label%d = \"item \" + %d; // a comment\n",
    "function handler%d(obj : Object, e : lumetra.EventInfo) : Boolean {\n"
    "    if (e.value <> %d) { obj.text = \"changed\"; }\n"
    "    return true;\n"
    "}\n",
    "if (count%d <> label%d.length) {\n"
    "    count%d = count%d + 1;\n"
    "} else {\n"
    "    label%d = \"\";\n"
    "}\n",
    "for (var i%d : int = 0; i%d < 10; i%d++) { total%d = (total%d <> 0) ? total%d + i%d : i%d; }\n",
    "var options%d = {name: \"n%d\", size: [1, 2, 3], nested: {deep: true}};\n",
    "switch (count%d) {\ncase 1: label%d = \"one\"; break;\ndefault: label%d = \"other\";\n}\n",
    "try {\n    call%d(count%d, label%d);\n} catch (err%d) {\n    trace(err%d);\n}\n",
    "while (count%d <> 0) count%d--;\n",
    "/* block comment %d\n   over two lines */\n",
    "class Shape%d extends Base {\n    var sides = %d;\n    function area() { return sides * 2; }\n}\n",
    "var ds%d : lumetra.Dataset = getDataset(\"ds%d\");\n",
    "total%d = compute(a%d <> b%d, [c%d <> d%d], {k: %d});\n",
};

std::string Construct(const char* pattern, int number)
{
    std::string out;
    for (const char* p = pattern; *p; ++p) {
        if (p[0] == '%' && p[1] == 'd') {
            out += std::to_string(number);
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

std::string FormScript()
{
    std::string text;
    int lines = 0;
    for (int n = 0; lines < kLines; ++n) {
        const std::string construct = Construct(kConstructs[n % (sizeof kConstructs / sizeof kConstructs[0])], n);
        for (char c : construct)
            lines += c == '\n';
        text += construct;
    }
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const std::string text = FormScript();
    const Cy_XString name("C:\\forms\\Bench.jfdl");
    std::string first;
    cy_bench::Samples converted, compiled;
    for (int round = 0; round < rounds; ++round) {
        Cy_XString out;
        converted.values.push_back(cy_bench::Millis([&] {
            Cy_Object owner;
            Cy_ScriptCompileModule module;
            module.SetScriptInfo(name, text.data(), int(text.size()), 0, 0);
            if (module.PrecompileScript(&owner, out, 1) != 0)
                cy_bench::Fail("the conversion succeeds", round);
        }));
        compiled.values.push_back(cy_bench::Millis([&] {
            Cy_Object owner;
            Cy_ScriptModule module;
            module.SetScriptInfo(name, text.data(), int(text.size()), 0, 0);
            if (module.ParseScript(&owner) != 0)
                cy_bench::Fail("the compile succeeds", round);
        }));
        const std::string result(out.GetString(), size_t(out.GetLength()));
        if (round == 0) {
            if (result.find("if (count0 <> ") != std::string::npos || result.find("if (count3 != label3.length)") ==
                                                                            std::string::npos)
                cy_bench::Fail("\"<>\" is rewritten in conditions");
            if (result.find(kCyScriptClassRemoved) == std::string::npos || result.find("class Shape") != std::string::npos)
                cy_bench::Fail("classes are replaced");
            if (result.find("var count0 = 0;") == std::string::npos)
                cy_bench::Fail("annotations are removed");
            first = result;
        } else if (result != first) {
            cy_bench::Fail("every round converts to the same text", round);
        }
    }
    std::printf("\none form script of %d lines (%zu bytes), %d rounds, one pass each\n", kLines, text.size(), rounds);
    std::printf("  %-44s %10s %10s\n", "", "min ms", "median ms");
    std::printf("  %-44s %10.2f %10.2f\n", "PrecompileScript (flag 1)", converted.Min(), converted.Median());
    std::printf("  %-44s %10.2f %10.2f\n", "Cy_ScriptModule::ParseScript", compiled.Min(), compiled.Median());
    std::printf("  converter / compiler (medians): %.2f\n", converted.Median() / compiled.Median());
    return 0;
}
