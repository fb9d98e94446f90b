// "Run SourceSafe" (39010): the explorer beside the machine's server,
// started whatever the state, by its path alone.
#include "VssAdaptorFixture.h"

#include "core/VssCommands.h"

#include "TempRegistryStore.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <thread>

using namespace lumvss;

namespace {

constexpr char16_t kExplorerServerKey[] = u"Software\\Microsoft\\SourceSafe";

class VssExplorer : public VssAdaptorFixture {
protected:
    void SetServerPath(const std::string& path)
    {
        // Each byte becomes one UTF-16 unit, which is right for ASCII paths only. A failed ASSERT
        // here leaves just this helper; the test goes on.
        ASSERT_TRUE(m_registry.SetSystemText(plat::HKEY_LOCAL_MACHINE, kExplorerServerKey, u"SCCServerPath",
                                             std::u16string(path.begin(), path.end())));
    }
    plat_test::TempRegistryStore m_registry;
};

TEST_F(VssExplorer, StartsBesideTheServer)
{
    ASSERT_TRUE(m_registry.Ready());
    CStringArray none;
    // No server registered.
    EXPECT_EQ(Adaptor().Execute(kCmdRunExplorer, none), 0);
    // A server path without a folder names no explorer.
    SetServerPath("ssapi.so");
    EXPECT_EQ(Adaptor().Execute(kCmdRunExplorer, none), 0);

    const std::string folder = store.Path("server");
    std::filesystem::create_directories(folder);
    const std::string ran = folder + "/ran";
    {
        // The block closes the stream, so the script's text is complete before the file is made
        // executable and started.
        std::ofstream script(folder + "/ssexp");
        // The script writes its argument count, so "0" shows that it was started by its path
        // alone.
        script << "#!/bin/sh\necho \"$#\" > '" << ran << "'\n";
    }
    ::chmod((folder + "/ssexp").c_str(), 0700);
    SetServerPath(folder + "/ssapi.so");
    // Before any login, and unwaited.
    EXPECT_EQ(Adaptor().Execute(kCmdRunExplorer, none), 1);
    EXPECT_EQ(Adaptor().ExplorerPath().ToUtf8(), folder + "/ssexp");
    // Execute does not wait for the script, so poll for its file: 100 turns of 50 ms, about five
    // seconds at most.
    for (int i = 0; i < 100 && !std::filesystem::exists(ran); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The shell creates the file before echo fills it; this pause lets the count arrive.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(ran);
    std::string arguments;
    std::getline(in, arguments);
    EXPECT_EQ(arguments, "0");
    EXPECT_EQ(dialogs, 0);
}

}  // namespace
