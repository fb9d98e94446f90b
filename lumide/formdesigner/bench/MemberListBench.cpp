// One completion on the script page beside the script tool's variable scan
// of the same text, in the same run.
//
//   completion  BuildMemberList with an empty qualifier, the caret inside
//               a handler halfway down: the editor's text parsed into the
//               form's module, the names visible there and those of
//               "this" merged, sorted and handed over, as one Ctrl+Space
//   scan        a fresh root filled by the variable scan alone
//
// The text is the scan bench's form script of 5,000 lines (top-level
// variables, typed handlers, loops, a regular expression, functions stored
// into members, a class), made the same way. Before any time counts, and
// after every round, both results are checked: the list holds the
// script's top-level names and "this", the tree every declaration. The
// sides run interleaved, round by round. Printed: min and median of each
// and their ratio; the goal for the completion is within 1.5x of the scan.
//
//   lumide_memberlist_bench [rounds]
#include "lumide/formdesigner/script/CQDPlatformScriptModule.h"
#include "lumide/formdesigner/script/MemberList.h"

#include "Cy_BenchKit.h"
#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumscripttool/Variables/Cy_ScriptVariableNode.h"
#include "lumscripttool/Variables/Cy_ScriptVariableScan.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace lumide::formscript;

constexpr int kLines = 5000;

struct FormScript {
    std::string text;
    int variables = 0;
    int functions = 0;
    int members = 0;
    int caret = 0;  // inside a handler halfway down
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
        if (form.caret == 0 && lines > kLines / 2)
            form.caret = int(t.size()) + 4;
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

class Editor : public MemberListEditor {
public:
    explicit Editor(const FormScript& form) : m_form(form), m_text(form.text.c_str()) {}
    void ClearMemberString() override { names.clear(); }
    int GetCurrentPos() override { return m_form.caret; }
    Cy_XString GetText() override { return m_text; }
    bool GetAutoCompleteWord(int, Cy_XString& word, Cy_XString& qualifier) override
    {
        word = Cy_XString("s");
        qualifier = Cy_XString();
        return true;
    }
    void AddMemberString(const std::u16string& n, const std::u16string&, int) override { names = n; }

    std::u16string names;

private:
    const FormScript& m_form;
    Cy_XString m_text;
};

class PlainObject : public Cy_Object {};

class Port : public MemberListPort {
public:
    CQDPlatformScriptModule* ScriptModule() override { return module.Get(); }
    Cy_Object* DesignForm() override { return form.Get(); }
    Cy_Object* ApplicationObject() override { return form.Get(); }
    Cy_XString DocumentPath() override { return Cy_XString("Form1.jfdl"); }

    Cy_ObjectPtrT<CQDPlatformScriptModule> module;
    Cy_ObjectPtrT<PlainObject> form;
};

void Complete(const FormScript& form, Port& port)
{
    Editor editor(form);
    if (BuildMemberList(editor, port) != 1)
        cy_bench::Fail("the completion hands a list over");
    for (const char16_t* name : {u"total0?", u"onClick_0?", u"this?"})
        if (editor.names.find(name) == std::u16string::npos)
            cy_bench::Fail("the list holds the script's names");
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
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 11;
    if (rounds < 1)
        cy_bench::Fail("a positive number of rounds");
    Cy_ScriptObjectTracker tracker;
    tracker.Install();
    {
        const FormScript form = MakeFormScript();
        Port port;
        port.module = new CQDPlatformScriptModule;
        port.module->SetScriptInfo(Cy_XString("Form1.jfdl"), Cy_XString(), 0);
        port.form = new PlainObject;
        std::printf("form script: %d lines, %zu bytes, caret at %d\n", kLines, form.text.size(), form.caret);

        Complete(form, port);
        Scan(form);
        cy_bench::Samples completion, scan;
        for (int round = 0; round < rounds; ++round) {
            scan.values.push_back(cy_bench::Millis([&] { Scan(form); }));
            completion.values.push_back(cy_bench::Millis([&] { Complete(form, port); }));
        }
        std::printf("%-11s %10s %10s\n", "", "min ms", "median ms");
        std::printf("%-11s %10.3f %10.3f\n", "completion", completion.Min(), completion.Median());
        std::printf("%-11s %10.3f %10.3f\n", "scan", scan.Min(), scan.Median());
        std::printf("completion / scan: %.3fx (median), %.3fx (min); goal within 1.5x\n",
                    completion.Median() / scan.Median(), completion.Min() / scan.Min());
    }
    tracker.DestroyAll();
    tracker.Uninstall();
    return 0;
}
