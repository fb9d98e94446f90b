// One form of a small project and the script file it includes, read as the
// generator reads them: converted as the generator converts them and run on
// Node.js in the order the runtime loads them, then scanned into one
// variable tree for the completion lists the IDE's editor shows.
#include "../Compile/ConvertOwners.h"
#include "../oracles/NodeOracle.h"

#include "lumscripttool/Compile/Cy_ScriptCompileModule.h"
#include "lumscripttool/Variables/Cy_ScriptVariableNode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace convert_test;

namespace {

// The names the generator gives the modules: the files' paths.
const char kFormPath[] = "C:\\p\\Form1.jfdl";
const char kUtilPath[] = "C:\\p\\lib\\util.jjs";

std::filesystem::path Here()
{
    return std::filesystem::path(LUM_ORACLE_DIR).parent_path() / "EndToEnd";
}

std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// The text of a definition's Script element, its CDATA section as written.
std::string ScriptOf(const char* relative)
{
    const std::string definition = ReadText(Here() / "project" / relative);
    const size_t element = definition.find("<Script");
    const size_t start = definition.find("<![CDATA[", element);
    const size_t end = definition.find("]]>", start);
    if (element == std::string::npos || start == std::string::npos || end == std::string::npos)
        return {};
    return definition.substr(start + 9, end - start - 9);
}

struct Generated {
    int32_t result = 0;
    std::string out;
    Cy_Variant error;
};

// A conversion as the generator makes it: the file's path as the module's
// name at base line 0, the four-argument call, and one line feed after
// whatever the converter wrote.
Generated Generate(Cy_Object& owner, const char* path, const std::string& script, int flags)
{
    Cy_ScriptCompileModule module;
    module.SetScriptInfo(Cy_XString(path), script.data(), int(script.size()), 0, 0);
    Cy_XString out;
    Generated generated;
    generated.result = module.PrecompileScript(&owner, out, generated.error, flags);
    generated.out.assign(out.GetString(), size_t(out.GetLength()));
    generated.out += "\n";
    return generated;
}

// Runs the scripts in order under this folder's harness, then the calls on
// the form; the printed lines, or a failure in ok and log.
std::vector<std::string> RunOnNode(const std::vector<std::string>& scripts, const std::vector<std::string>& calls,
                                   bool& ok, std::string& log)
{
    std::vector<std::string> printed;
    ok = false;
    char pattern[] = "/tmp/lumscripttool_endtoend_XXXXXX";
    if (!mkdtemp(pattern)) {
        log = "no temporary folder";
        return printed;
    }
    const std::filesystem::path folder(pattern);
    std::vector<std::string> argv = {node_oracle::kNode, (Here() / "harness.js").string(),
                                     (folder / "results.txt").string(), (folder / "calls.txt").string()};
    {
        std::ofstream callsOut(folder / "calls.txt", std::ios::binary);
        for (const std::string& call : calls)
            callsOut << call << "\n";
    }
    for (size_t i = 0; i < scripts.size(); ++i) {
        const std::filesystem::path file = folder / ("script" + std::to_string(i) + ".js");
        std::ofstream(file, std::ios::binary) << scripts[i];
        argv.push_back(file.string());
    }
    const int status = node_oracle::RunProgram(argv, log, 60000);
    if (status == 0) {
        std::ifstream in(folder / "results.txt");
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("| ", 0) == 0)
                printed.push_back(node_oracle::PercentDecoded(line.substr(2)));
            else if (line == "= ok")
                ok = true;
            else
                log += line;
        }
    } else {
        log += "\nnode ended with status " + std::to_string(status);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return printed;
}

TEST(ScriptProjectEndToEnd, FormAndIncludedScriptFileRunOnNodeAsGenerated)
{
    const std::string util = ScriptOf("lib/util.jjs");
    const std::string formScript = ScriptOf("Form1.jfdl");
    ASSERT_FALSE(util.empty());
    ASSERT_FALSE(formScript.empty());

    // The script file goes against the engine's global object, the form
    // against the form; only the form asks for _init_form_method.
    FormOwner global;
    FormOwner form;
    const Generated utilJs = Generate(global, kUtilPath, util, 1);
    const Generated formJs = Generate(form, kFormPath, formScript, 3);
    ASSERT_EQ(utilJs.result, 0) << utilJs.out;
    ASSERT_EQ(formJs.result, 0) << formJs.out;
    EXPECT_TRUE(utilJs.error.IsEmpty());
    EXPECT_TRUE(formJs.error.IsEmpty());
    EXPECT_TRUE(global.reports.empty());
    EXPECT_TRUE(form.reports.empty());

    // What the runtime reads around the bodies.
    EXPECT_EQ(utilJs.out.rfind("this.registerScript(\"util.jjs\", function() {\r\n", 0), 0u) << utilJs.out;
    EXPECT_EQ(formJs.out.rfind("this.addIncludeScript(\"Form1.jfdl\", \"lib::util.jjs\");\r\n"
                               "this.registerScript(\"Form1.jfdl\", function() {\r\n"
                               "//include \"lib::util.jjs\";\n",
                               0),
              0u)
        << formJs.out;
    const std::string initFormMethod = "\r\n});\r\n"
                                       "\r\nfunction _init_form_method() {\r\n"
                                       "\tthis._addVariable(\"taxRate\", taxRate);\r\n"
                                       "\tthis._addVariable(\"title\", title);\r\n"
                                       "\tthis._addVariable(\"ready\", ready);\r\n"
                                       "\tthis._addFunction(\"total\", total);\r\n"
                                       "\tthis._addFunction(\"label\", label);\r\n"
                                       "\tthis._addFunction(\"btnTotal_onclick\", btnTotal_onclick);\r\n"
                                       "}\r\n\n";
    ASSERT_GE(formJs.out.size(), initFormMethod.size());
    EXPECT_EQ(formJs.out.substr(formJs.out.size() - initFormMethod.size()), initFormMethod) << formJs.out;
    EXPECT_EQ(utilJs.out.substr(utilJs.out.size() - 8), "\r\n});\r\n\n") << utilJs.out;

    // Every declaration reached its owner with flags 3.
    std::string declared;
    for (const FormOwner* owner : {&global, &form})
        for (const Declared& entry : owner->declared)
            declared += entry.name + ":" + std::to_string(entry.flags) + " ";
    EXPECT_EQ(declared, "fill:3 addAll:3 percentOf:3 pad:3 taxRate:3 title:3 ready:3 total:3 label:3 "
                        "btnTotal_onclick:3 ");

    if (!node_oracle::NodeAvailable())
        GTEST_SKIP() << "no " << node_oracle::kNode;
    bool ok = false;
    std::string log;
    const std::vector<std::string> printed =
        RunOnNode({utilJs.out, formJs.out},
                  {"form.total(8, 4)", "form.label(7)", "form.btnTotal_onclick(null, null)", "form.ready",
                   "form.taxRate", "fill"},
                  ok, log);
    EXPECT_TRUE(ok) << log << "\n" << utilJs.out << formJs.out;
    const std::vector<std::string> expected = {
        "[include Form1.jfdl lib::util.jjs]",
        "[_addVariable taxRate number]",
        "[_addVariable title string]",
        "[_addVariable ready boolean]",
        "[_addFunction total function]",
        "[_addFunction label function]",
        "[_addFunction btnTotal_onclick function]",
        "form.total(8, 4) = 15",
        "form.label(7) = Order #0007",
        "form.btnTotal_onclick(null, null) = Order #0015",
        "form.ready = true",
        "form.taxRate = 25",
        "fill = 0",
    };
    EXPECT_EQ(printed, expected) << log << "\n" << utilJs.out << formJs.out;
}

// "kind name" of each listed node, joined by ", ".
std::string Names(const Cy_ScriptVariableNodeArray& list)
{
    std::string out;
    for (int i = 0; i < list.GetCount(); ++i) {
        const Cy_ScriptVariableNode* node = list.GetAt(i);
        out += (i ? ", " : "") + std::to_string(node->m_kind);
        if (!node->m_name.IsEmpty())
            out += std::string(" ") + node->m_name.GetString();
    }
    return out;
}

TEST(ScriptProjectEndToEnd, OneTreeOfBothTextsGivesTheEditorsLists)
{
    const std::string util = ScriptOf("lib/util.jjs");
    const std::string formScript = ScriptOf("Form1.jfdl");
    ASSERT_FALSE(util.empty());
    ASSERT_FALSE(formScript.empty());
    Cy_ScriptVariableNodePtr root = new Cy_ScriptVariableNode;
    for (const auto& [path, text] : {std::pair{kUtilPath, util}, std::pair{kFormPath, formScript}}) {
        Cy_ObjectPtrT<Cy_ScriptCompileModule> module(new Cy_ScriptCompileModule);
        module->SetScriptInfo(Cy_XString(path), text.data(), int(text.size()), 0, 0);
        ASSERT_EQ(module->ParseScriptVariables(root), 0);
    }

    FormOwner form;
    const auto list = [&](const char* file, int position) {
        return Names(root->GetAccessibleList(&form, Cy_XString(""), Cy_XString(file), position));
    };
    // At the top level: both texts' declarations, the last declared first.
    const std::string topLevel = "3 btnTotal_onclick, 3 label, 3 total, 1 ready, 1 title, 1 taxRate, -1, "
                                 "3 pad, 3 percentOf, 3 addAll, 1 fill, -1";
    EXPECT_EQ(list(kFormPath, 0), topLevel);
    EXPECT_EQ(list(kFormPath, int(formScript.find("function total"))), topLevel);
    // Inside label's body: its declaration, its parameter, then the top level.
    EXPECT_EQ(list(kFormPath, int(formScript.find("return title"))), "1 digits, -1, 6 n, " + topLevel);
    // Past the last function's end its scope is left: the top level only.
    EXPECT_EQ(list(kFormPath, int(formScript.size())), topLevel);
    // Inside the script file's pad, past its loop's condition: the same tree
    // seen from the other text.
    EXPECT_EQ(list(kUtilPath, int(util.find("return text"))), "-1, 1 text, -1, 6 width, 6 n, " + topLevel);
}

}  // namespace
