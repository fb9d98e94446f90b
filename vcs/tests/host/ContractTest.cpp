// The interface's contract over the test adaptor and its variants: the
// export table, the library-name rule, the contract table every adaptor
// runs, the export guard and the binding of libraries that lack exports.
#include "ScratchModules.h"
#include "VcsContractCheck.h"
#include "VcsTestLoader.h"

#include "vcs/api/VcsPluginApi.h"

#include "lummfc/frame/CToolBar.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/debug/DebugOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>

namespace {

// Checks the adaptor interface first as tables (export names, library names) and then on a test
// adaptor loaded as a library. ScratchModules takes the name of a variant and hands back the
// record the adaptor wrote of its calls, while VcsTestLoader loads the library, binds its exports
// and logs its own steps. Comparing the record with the log shows both what the host did and what
// the adaptor saw. Load has to come before Bind, and Bind before a command is executed.
TEST(VcsInterface, TheExportMapNamesTheFamilyAlone)
{
    std::ifstream in(LUMVCS_EXPORT_MAP);
    std::set<std::string> mapped;
    // Only an indented line of letters ended by a semicolon counts, such as "  ProjectOpen;";
    // braces, labels and "*;" do not match.
    const std::regex entry(R"(^\s+([A-Za-z]+);$)");
    for (std::string line; std::getline(in, line);) {
        std::smatch found;
        if (std::regex_match(line, found, entry))
            mapped.insert(found[1]);
    }
    std::set<std::string> family;
    for (const lumvcs::ExportRow& row : lumvcs::kExports)
        family.insert(row.name);
    EXPECT_EQ(mapped, family);
    // A name listed twice would vanish in the set, so the table's own count is checked too. A new
    // export therefore needs a change in the table, the map and this number.
    EXPECT_EQ(lumvcs::kExportCount, 35u);
}

TEST(VcsInterface, LibraryNamesOfAdaptors)
{
    struct Row {
        const char* file;
        const char* module;  // "" when it is no adaptor library
    };
    // The "lib" prefix and the ".so" ending must be exact, "lumvcs" may be in either case, and
    // something must follow it. The case is carried over, so the module name leads back to the
    // same file.
    const Row rows[] = {
        {"liblumvcssvn.so", "lumvcssvn.dll"},
        {"libLUMVCSTest.so", "LUMVCSTest.dll"},
        {"libLumVcsCvs.so", "LumVcsCvs.dll"},
        {"liblumvcs.so", ""},
        {"liblumvcscommon.a", ""},
        {"lumvcssvn.so", ""},
        {"libother.so", ""},
        {"liblumvcssvn.so.1", ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(lumvcs::AdaptorModuleName(row.file), row.module) << row.file;
        if (*row.module)
            EXPECT_EQ(lumvcs::AdaptorLibraryFile(row.module), row.file) << row.file;
    }
}

TEST(VcsContract, TheTestAdaptorKeepsTheContract)
{
    ScratchModules modules("full");
    VcsContractSubject subject;
    subject.folder = modules.Folder();
    subject.module = "LUMVCSTest.dll";
    subject.toolName = u"LUMVCSTest";
    // String resources are stored in blocks of 16, numbered from 1: string 21067 lies in block
    // 21067 / 16 + 1 = 1317.
    subject.resources = {{RT_MENU, 21071}, {RT_TOOLBAR, 21072}, {RT_STRING, 21067 / 16 + 1}};
    // The record is read anew at each call, and answers of null do not end in "-> adaptor", so
    // only objects really made are counted.
    subject.createdObjects = [&] {
        const std::vector<std::string> lines = modules.Record();
        return int(std::count_if(lines.begin(), lines.end(),
                                 [](const std::string& line) { return line.ends_with("-> adaptor"); }));
    };
    CheckVcsContract(subject);
    // The tool name is matched without regard to case, and a second object is refused until the
    // first is deleted. The list is compared whole, so a call added to the shared check has to be
    // added here as well.
    EXPECT_EQ(modules.Record(), (std::vector<std::string>{
                                    "IsQdSCMAdaptor() fills \"LUMVCSTest\" -> 1",
                                    "CreateAdaptor(\"x\") -> null (not this tool)",
                                    "CreateAdaptor(\"lumvcstest\") -> adaptor",
                                    "CreateAdaptor(\"LUMVCSTest\") -> null (one lives)",
                                    "DeleteAdaptor(null) ignored",
                                    "DeleteAdaptor(adaptor)",
                                    "CreateAdaptor(\"LUMVCSTest\") -> adaptor",
                                    "DeleteAdaptor(adaptor)",
                                }));
}

TEST(VcsContract, NoExceptionLeavesAnExport)
{
    ScratchModules modules("full");
    VcsTestLoader loader;
    ASSERT_TRUE(loader.Load(modules.Folder(), "LUMVCSTest.dll"));
    ASSERT_TRUE(loader.Bind(u"LUMVCSTest"));
    std::vector<std::string> notes;
    // The sink writes into the local notes, so the previous one has to be back in place before
    // this test ends.
    const plat::DebugSink previous = plat::SetDebugSink([&](std::string_view text) { notes.emplace_back(text); });
    const HINSTANCE before = AfxGetResourceHandle();
    CStringArray paths;
    paths.Add(u"/p/a.jfdl");
    // A login read past the end raises the framework's invalid-argument
    // error; another command throws. The guard answers 0 for both, puts
    // the resource module back and notes one line each.
    EXPECT_EQ(loader.Execute(39019, &paths), 0);
    EXPECT_EQ(loader.Execute(39020, &paths), 0);
    EXPECT_EQ(AfxGetResourceHandle(), before);
    // An ordinary command still works after the two failures and adds no note.
    EXPECT_EQ(loader.Execute(39002, &paths), 1);
    plat::SetDebugSink(previous);
    EXPECT_EQ(notes, (std::vector<std::string>{"lumvcs: Execute failed: invalid argument\n",
                                               "lumvcs: Execute failed: a command that fails on purpose\n"}));
}

TEST(VcsContract, BindingNeedsEveryRequiredExportAndOneClose)
{
    struct Row {
        const char* variant;
        bool offered;  // IsQdSCMAdaptor present, answering 1 and a name
        bool binds;
        std::vector<std::string> absent;
    };
    // The two close exports stand in for each other: without ProjectClose the library binds,
    // without both it does not. A missing IsQdSCMAdaptor is accepted, but one that gives an empty
    // name is not.
    const Row rows[] = {
        {"full", true, true, {}},
        {"noprobe", false, true, {"IsQdSCMAdaptor"}},
        {"emptyname", false, false, {}},
        {"closewithlist", true, true, {"ProjectClose"}},
        {"noclose", true, false, {"ProjectClose", "ProjectCloseWithList"}},
        {"noserviceui", true, true, {"UpdateServiceCommandUI"}},
    };
    for (const Row& row : rows) {
        // Both objects are made anew for each row, and the loader, declared last, is destroyed
        // first.
        ScratchModules modules(row.variant);
        VcsTestLoader loader;
        ASSERT_TRUE(loader.Load(modules.Folder(), "LUMVCSTest.dll")) << row.variant;
        for (const lumvcs::ExportRow& exported : lumvcs::kExports) {
            const bool missing = std::find(row.absent.begin(), row.absent.end(), exported.name) != row.absent.end();
            // Comparing the two flags catches an export that should be absent as well as one that
            // is missing unexpectedly.
            EXPECT_EQ(loader.Find(exported.name) == nullptr, missing) << row.variant << " " << exported.name;
        }
        CString name;
        // The pointer is tested first because it is null in the "noprobe" variant.
        const bool offered = loader.IsQdSCMAdaptor && loader.IsQdSCMAdaptor(&name) && !name.IsEmpty();
        EXPECT_EQ(offered, row.offered) << row.variant;
        EXPECT_EQ(loader.Bind(u"LUMVCSTest"), row.binds) << row.variant;
        // A failed Bind also lets go of the library that Load had opened.
        EXPECT_EQ(loader.IsLoaded(), row.binds) << row.variant;
        const std::vector<std::string>& log = loader.Log();
        if (std::string_view(row.variant) == "noclose") {
            // The library went away after CreateAdaptor without DeleteAdaptor.
            EXPECT_EQ(log.back(), "bind RefreshServiceStatus");
            const std::vector<std::string> record = modules.Record();
            ASSERT_FALSE(record.empty());
            EXPECT_EQ(record.back(), "CreateAdaptor(\"LUMVCSTest\") -> adaptor");
        }
    }
}

}  // namespace
