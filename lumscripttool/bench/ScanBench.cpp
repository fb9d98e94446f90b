// The variable scan of a form script beside the script engine's compile of
// the same text, in the same run.
//
//   scan      a fresh root filled by the variable scan, as the IDE does on
//             every change of the editor's text
//   compile   a fresh module compiled for a plain owner (every function
//             body compiled too), as the engine does before it runs it
//
// The text is one form script of 5,000 lines, made the same way every run:
// top-level variables (some typed, some from calls), event handlers with
// typed parameters, loops, conditions, a regular expression, functions
// stored into members, and a class. Before any time counts, and after every
// round, both results are checked: the compile succeeded and declared what
// the text declares, and the tree holds every declaration. The sides run
// interleaved, round by round. Printed: min and median of each and their
// ratio; the goal for the scan is within 0.5x of the compile.
//
//   lumscripttool_scan_bench [rounds]
#include "lumscripttool/Variables/Cy_ScriptVariableNode.h"
#include "lumscripttool/Variables/Cy_ScriptVariableScan.h"

#include "Cy_BenchKit.h"
#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kLines = 5000;

struct FormScript {
    std::string text;
    int variables = 0;  // top-level `var` declarators
    int functions = 0;  // top-level function declarations
    int members = 0;    // functions stored into members of this
};

FormScript MakeFormScript()
{
    FormScript form;
    std::string& t = form.text;
    int lines = 0;
    const auto line = [&](const std::string& text) {
        t += text;
        t += "\n";
        ++lines;
    };
    line("// form script");
    line("class Row extends Base {");
    line("    var cells;");
    line("    function count() { return this.cells.length; }");
    line("}");
    constexpr int kLinesPerRound = 17;
    for (int i = 0; lines + kLinesPerRound <= kLines; ++i) {
        const std::string n = std::to_string(i);
        line("var total" + n + " : Number = " + n + ";");
        line("var form" + n + " = getForm(" + n + ");");
        form.variables += 2;
        line("function onClick_" + n + "(obj : Button, e : MouseEventInfo) : Boolean {");
        line("    var sum = 0, label = \"item\";");
        line("    for (var k = 0; k < 10; k++) {");
        line("        sum += k * " + n + ";");
        line("    }");
        line("    if (sum > 5 && /ab+c/i.test(label)) {");
        line("        total" + n + " = total" + n + " + sum;");
        line("    } else {");
        line("        sum = [sum, (sum - 1) / 2][0];");
        line("    }");
        line("    return sum > 0;");
        line("}");
        ++form.functions;
        line("this.onKey_" + n + " = function(obj, e) {");
        line("    var key = e.keycode;");
        line("    return key == " + n + " ? obj : null;");
        line("};");
        ++form.members;
    }
    while (lines < kLines)
        line("// end of form script");
    return form;
}

// A plain owner the compile declares on.
Cy_ObjectPtrT<Cy_JObjectObject> g_owner;

void Compile(const FormScript& form)
{
    Cy_ObjectPtrT<Cy_ScriptModule> module(new Cy_ScriptModule);
    module->SetScriptInfo(Cy_XString("Form1.jfdl"), form.text.c_str(), int(form.text.size()), 0, 0);
    if (module->ParseScript(g_owner) != 0)
        cy_bench::Fail("the form script compiles");
    // The class, every variable and every function are declared.
    if (module->GetLocalVariableCount() < form.variables + form.functions + 1)
        cy_bench::Fail("the compile declares the form's names");
    module->ClearLocalVariables();
}

void Scan(const FormScript& form)
{
    Cy_ObjectPtrT<Cy_ScriptModule> module(new Cy_ScriptModule);
    module->SetScriptInfo(Cy_XString("Form1.jfdl"), form.text.c_str(), int(form.text.size()), 0, 0);
    Cy_ScriptVariableNodePtr root(new Cy_ScriptVariableNode);
    if (CyScriptParseVariables(*module, root) != 0)
        cy_bench::Fail("the scan runs");
    int variables = 0, functions = 0, classes = 0;
    for (int i = 0; i < root->GetChildNodeCount(); ++i) {
        const Cy_ScriptVariableNode* node = root->GetChildNode(i);
        variables += node->m_kind == CY_SCRIPTVAR_VAR;
        functions += node->m_kind == CY_SCRIPTVAR_FUNCTION;
        classes += node->m_kind == CY_SCRIPTVAR_CLASS;
    }
    if (variables != form.variables || functions != form.functions + form.members || classes != 1)
        cy_bench::Fail("the tree holds every declaration");
    const Cy_ScriptVariableNode* handler = root->GetChildNode(root->GetChildNodeCount() - 1);
    if (handler->m_name.IsEmpty() || handler->GetChildNodeCount() != 4)
        cy_bench::Fail("the last handler has its parameters and body");
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 7;
    if (rounds < 1)
        cy_bench::Fail("a positive number of rounds");
    Cy_ScriptObjectTracker tracker;
    tracker.Install();
    g_owner = new Cy_JObjectObject;
    const FormScript form = MakeFormScript();
    std::printf("form script: %d lines, %zu bytes\n", kLines, form.text.size());

    // Warm both roads once (and check them) before anything counts.
    Compile(form);
    Scan(form);
    cy_bench::Samples scan, compile;
    for (int round = 0; round < rounds; ++round) {
        compile.values.push_back(cy_bench::Millis([&] { Compile(form); }));
        scan.values.push_back(cy_bench::Millis([&] { Scan(form); }));
    }
    std::printf("%-8s %10s %10s\n", "", "min ms", "median ms");
    std::printf("%-8s %10.3f %10.3f\n", "scan", scan.Min(), scan.Median());
    std::printf("%-8s %10.3f %10.3f\n", "compile", compile.Min(), compile.Median());
    std::printf("scan / compile: %.3fx (median), %.3fx (min); goal within 0.5x\n",
                scan.Median() / compile.Median(), scan.Min() / compile.Min());

    g_owner->Destroy();
    g_owner.Release();
    tracker.DestroyAll();
    tracker.Uninstall();
    return 0;
}
