// Opening a generated project beside the parsers of the same files, in
// interleaved rounds over a series of sizes (by default N = 100, 500 and
// 2,000 forms; the arguments name others, 10000 among them) under 4 form
// services, each form 50 components in its default layout (beside two
// named layouts), 10 binds and a 20-function script, with a type
// definition, global variables and a 30-frame application. Ours is the
// project pane's whole open (tree, item objects on the design-time
// engines, progress); the peers parse the same files as their users would:
// one `xmllint --noout` over all of them and one Python process parsing
// each with lxml. Each round checks that every form loaded with its
// components. Reported: ms per form of each, ours/xmllint at each size
// (goal: within 3x, the same at every size), how ours per form grows from
// one size to the next (1.0 is linear), and the heap the open tree holds
// per form.
#include "lumide/project/model/engines/DesignEngines.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "lumide/tests/project/doubles/RecordingPorts.h"

#include "lumdesignmodel/project/CTiFDLItem.h"

#include "Cy_BenchKit.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using cy_bench::Samples;

constexpr int kServices = 4;
constexpr int kComponents = 50;
constexpr int kBinds = 10;
constexpr int kFunctions = 20;
constexpr int kFrames = 30;
constexpr int kRounds = 5;

void WriteFile(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

std::string FormText(int form)
{
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<FDL version=\"1.5\">\n"
                       "  <TypeDefinition url=\"../td.xml\"/>\n  <GlobalVariables url=\"../globals.xml\"/>\n"
                       "  <Form id=\"f" + std::to_string(form) + "\">\n    <Layouts>\n      <Layout>\n";
    for (int i = 0; i < kComponents; ++i)
        text += "        <" + std::string(i % 2 ? "Edit" : "Button") + " id=\"c" + std::to_string(i) + "\" left=\"" +
                std::to_string(i % 10 * 80) + "\" top=\"" + std::to_string(i / 10 * 30) +
                "\" width=\"80\" height=\"24\"/>\n";
    text += "      </Layout>\n      <Layout name=\"wide\"/>\n      <Layout name=\"narrow\"/>\n    </Layouts>\n"
            "    <Bind>\n";
    for (int i = 0; i < kBinds; ++i)
        text += "      <BindItem id=\"b" + std::to_string(i) + "\" compid=\"c" + std::to_string(i) +
                "\" propid=\"value\" datasetid=\"ds\" columnid=\"col\"/>\n";
    text += "    </Bind>\n    <Script><![CDATA[\n";
    for (int i = 0; i < kFunctions; ++i)
        text += "function fn" + std::to_string(i) + "(obj, e) { var x = " + std::to_string(i) + "; return x; }\n";
    return text + "]]></Script>\n  </Form>\n</FDL>\n";
}

// The project of n forms; the list of every file written.
std::vector<std::string> WriteProject(const fs::path& folder, int forms)
{
    fs::remove_all(folder);
    std::vector<std::string> files;
    auto add = [&](const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        WriteFile(path, text);
        files.push_back(path.string());
    };
    std::string services;
    for (int s = 0; s < kServices; ++s)
        services += "<Service prefixid=\"S" + std::to_string(s) + "\" type=\"form\" url=\"./S" + std::to_string(s) +
                    "/\"/>";
    add(folder / "td.xml", "<TypeDefinition version=\"1.1\"><Components>"
                           "<Component id=\"Button\" classname=\"Button\" type=\"BIN\" module=\"lumwidgets\"/>"
                           "<Component id=\"Edit\" classname=\"Edit\" type=\"BIN\" module=\"lumwidgets\"/>"
                           "</Components><Services>" + services + "</Services></TypeDefinition>");
    add(folder / "globals.xml", "<GlobalVariables><Dataset id=\"ds\"><ColumnInfo><Column id=\"col\"/></ColumnInfo>"
                                "</Dataset></GlobalVariables>");
    std::string frames;
    for (int i = 0; i < kFrames; ++i)
        frames += "<ChildFrame id=\"cf" + std::to_string(i) + "\" formurl=\"S0::f0.jfdl\"/>";
    add(folder / "a.jadl", "<ADL version=\"1.2\"><TypeDefinition url=\"td.xml\"/><GlobalVariables url=\"globals.xml\"/>"
                           "<Application id=\"a\"><Layout><MainFrame id=\"MainFrame\"><FrameSet id=\"fs\"><Frames>" +
                               frames + "</Frames></FrameSet></MainFrame></Layout></Application></ADL>");
    add(folder / "p.jprj", "<Project active_adl=\"a\" version=\"1.3\"><ADL id=\"a\" url=\"a.jadl\" useajax=\"false\"/>"
                           "<TypeDefinition url=\"td.xml\"/><GlobalVariables url=\"globals.xml\"/></Project>");
    for (int f = 0; f < forms; ++f) {
        std::string service = "S", name = "f";
        service += std::to_string(f % kServices);
        name += std::to_string(f) + ".jfdl";
        add(folder / service / name, FormText(f));
    }
    return files;
}

size_t HeapInUse()
{
    struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

struct BenchFrame : project_doubles::RecordingFrame {
    void SetStatusText(const char*) override {}  // no record of every file
};

double OursRound(const fs::path& folder, int forms, size_t& heapPerForm)
{
    lumide::project::DesignEngines engines;
    BenchFrame frame;
    lumide::project::CBarProjectModel model;
    model.SetFrame(&frame);
    model.SetDesignTools(&engines);
    const size_t before = HeapInUse();
    const double ms = cy_bench::Millis([&] {
        if (model.OpenProject((folder / "p.jprj").string().c_str()) != 1)
            cy_bench::Fail("open");
    });
    heapPerForm = (HeapInUse() - before) / size_t(forms);
    auto& tree = model.GetTree();
    int loaded = 0;
    int functions = 0;
    for (HTREEITEM item = tree.GetRootItem(); item; item = tree.GetNextItem(item, FALSE)) {
        functions += tree.GetItemType(item) == 44;
        auto* form = tree.GetItemType(item) == 38 ? dynamic_cast<CTiFDLItem*>(tree.GetItemData(item)) : nullptr;
        if (!form)
            continue;
        HTREEITEM layout = tree.GetChildItem(item);
        if (!form->GetLoadFlag() || tree.GetItemCount(layout) != kComponents)
            cy_bench::Fail("a form without its components", loaded);
        ++loaded;
    }
    if (loaded != forms || frame.progressSum != 500000)
        cy_bench::Fail("forms loaded", loaded);
    if (functions != forms * kFunctions)
        cy_bench::Fail("script functions listed", functions);
    model.CloseProject(false);
    return ms;
}

// Spawned rather than forked: a fork copies the page tables of this
// process, whose heap the larger opens have grown, and would charge the
// peer for our size.
double RunPeer(std::vector<std::string> argv)
{
    return cy_bench::Millis([&] {
        std::vector<char*> args;
        for (std::string& arg : argv)
            args.push_back(arg.data());
        args.push_back(nullptr);
        pid_t child = 0;
        if (::posix_spawnp(&child, args[0], nullptr, nullptr, args.data(), environ) != 0)
            cy_bench::Fail(args[0]);
        int status = 0;
        if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            cy_bench::Fail(args[0]);
    });
}

struct Size {
    int forms;
    fs::path folder;
    std::vector<std::string> files;
    Samples ours, xmllint, lxml;
    size_t heapPerForm = 0;
};

} // namespace

int main(int argc, char** argv)
{
    const fs::path base = fs::temp_directory_path() / ("lumideopenbench-" + std::to_string(::getpid()));
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i)
        if (const int forms = std::atoi(argv[i]); forms > 0)
            counts.push_back(forms);
        else
            cy_bench::Fail("a size is a number of forms", i);
    if (counts.empty())
        counts = {100, 500, 2000};
    std::vector<Size> sizes;
    for (int forms : counts)
        sizes.push_back({forms, base / ("n" + std::to_string(forms)), {}, {}, {}, {}, 0});
    for (Size& size : sizes)
        size.files = WriteProject(size.folder, size.forms);
    const bool haveLxml = std::system("python3 -c 'import lxml' 2>/dev/null") == 0;
    for (int round = 0; round < kRounds; ++round) {
        for (size_t k = 0; k < sizes.size(); ++k) {
            Size& size = sizes[(size_t(round) + k) % sizes.size()];
            size.ours.values.push_back(OursRound(size.folder, size.forms, size.heapPerForm));
            std::vector<std::string> lint = {"xmllint", "--noout"};
            lint.insert(lint.end(), size.files.begin(), size.files.end());
            size.xmllint.values.push_back(RunPeer(lint));
            if (haveLxml) {
                std::vector<std::string> py = {"python3", "-c",
                                               "import sys\nfrom lxml import etree\nfor f in sys.argv[1:]: etree.parse(f)\n"};
                py.insert(py.end(), size.files.begin(), size.files.end());
                size.lxml.values.push_back(RunPeer(py));
            }
        }
    }
    std::printf("project open, %d services, %d components, %d binds, %d functions a form, %d frames; %d rounds\n",
                kServices, kComponents, kBinds, kFunctions, kFrames, kRounds);
    for (const Size& size : sizes) {
        std::printf("  N=%d  ours %.3f ms/form (min %.3f), heap %zu bytes/form; xmllint %.3f ms/form", size.forms,
                    size.ours.Median() / size.forms, size.ours.Min() / size.forms, size.heapPerForm,
                    size.xmllint.Median() / size.forms);
        if (haveLxml)
            std::printf("; lxml %.3f ms/form", size.lxml.Median() / size.forms);
        std::printf("; ours/xmllint %.2fx\n", size.ours.Median() / size.xmllint.Median());
    }
    for (size_t k = 1; k < sizes.size(); ++k)
        std::printf("  %d -> %d: ours %.2fx the time a form (1.0 linear)\n", sizes[k - 1].forms, sizes[k].forms,
                    sizes[k].ours.Median() / sizes[k].forms / (sizes[k - 1].ours.Median() / sizes[k - 1].forms));
    fs::remove_all(base);
    return 0;
}
