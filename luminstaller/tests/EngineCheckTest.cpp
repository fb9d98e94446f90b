// The running-engine check against real processes started and ended here:
// copies of a waiting program named lumetra, and a host that maps files as
// a browser maps a plug-in.
#include "Cy_EngineCheck.h"
#include "platform/process/Process.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <thread>
#include <fcntl.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class EngineCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/luminst.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        folder = root + "/prefix/lib/lumetra/14";
        fs::create_directories(folder);
        setenv("LC_ALL", "C", 1);
    }
    void TearDown() override
    {
        for (plat::ProcessId id : started) {
            kill(id, SIGKILL);
            int32_t code = 0;
            (void)plat::WaitProcess(id, code);
        }
        unsetenv("LUM_HOST_READY");
        unsetenv("LUM_HOST_STUBBORN");
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // A waiting program under the name lumetra in the folder.
    plat::ProcessId StartEngine(const std::string& where)
    {
        fs::create_directories(where);
        const std::string program = where + "/lumetra";
        fs::copy_file("/bin/sleep", program, fs::copy_options::overwrite_existing);
        plat::ProcessId id = 0;
        EXPECT_TRUE(plat::StartProcess(program, {"600"}, nullptr, id));
        started.push_back(id);
        return id;
    }
    // The host, mapping the files and waiting until they are mapped.
    plat::ProcessId StartHost(const std::vector<std::string>& files, bool stubborn = false)
    {
        for (const std::string& file : files) {
            fs::create_directories(fs::path(file).parent_path());
            std::ofstream(file) << "library bytes";
        }
        const std::string ready = root + "/ready" + std::to_string(started.size());
        setenv("LUM_HOST_READY", ready.c_str(), 1);
        if (stubborn)
            setenv("LUM_HOST_STUBBORN", "1", 1);
        else
            unsetenv("LUM_HOST_STUBBORN");
        plat::ProcessId id = 0;
        EXPECT_TRUE(plat::StartProcess(LUM_MAP_HOST, files, nullptr, id));
        started.push_back(id);
        for (int i = 0; i < 500 && !fs::exists(ready); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(fs::exists(ready));
        return id;
    }
    static bool Alive(plat::ProcessId id)
    {
        std::ifstream in("/proc/" + std::to_string(id) + "/stat");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t close = text.rfind(')');
        return close != std::string::npos && close + 2 < text.size() && text[close + 2] != 'Z';
    }

    std::string root, folder;
    std::vector<plat::ProcessId> started;
};

TEST_F(EngineCheck, ListsOnlyWhatUsesTheFolder)
{
    const plat::ProcessId engine = StartEngine(folder);
    (void)StartEngine(root + "/copy/lib/lumetra/14");
    const plat::ProcessId host = StartHost({folder + "/libnplumhost.so"});
    (void)StartHost({root + "/prefix/lib/lumetra/14-old/libnplumhost.so", root + "/elsewhere/lumetra/14/liblumengine.so",
                     folder + "/notpayload.so"});
    // This process maps a payload file from the folder too.
    std::ofstream(folder + "/liblumengine.so") << "x";
    const int fd = open((folder + "/liblumengine.so").c_str(), O_RDONLY);
    void* mapped = mmap(nullptr, 1, PROT_READ, MAP_PRIVATE, fd, 0);
    ASSERT_NE(mapped, MAP_FAILED);

    const Cy_EngineCheck::Found found = Cy_EngineCheck::Scan(folder + "/");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found.at(engine).name, "lumetra");
    EXPECT_EQ(found.at(host).name, "luminstaller_maphost");
    const auto [low, high] = std::minmax(engine, host);
    EXPECT_EQ(Cy_EngineCheck::ProcessLines(found),
              "\t* " + found.at(low).name + " ( PID: " + std::to_string(low) + " )\n\t* " + found.at(high).name +
                  " ( PID: " + std::to_string(high) + " )\n");
    munmap(mapped, 1);
    close(fd);
}

TEST_F(EngineCheck, NoLeavesEverythingRunningYesEndsThem)
{
    const plat::ProcessId engine = StartEngine(folder);
    const plat::ProcessId stubborn = StartHost({folder + "/liblumhostctl.so"}, true);
    std::string asked;
    EXPECT_FALSE(Cy_EngineCheck::Run(folder, [&](const std::string& question) {
        asked = question;
        return false;
    }));
    EXPECT_EQ(asked.rfind("The file is used by the following process. To continue installation, please choose \"Yes\" "
                          "after closing the process. Running process will be ended.\n\n\t* ",
                          0),
              0u)
        << asked;
    EXPECT_TRUE(Alive(engine));
    EXPECT_TRUE(Alive(stubborn));

    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(Cy_EngineCheck::Run(folder, [](const std::string&) { return true; }, 300));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    int32_t code = 0;
    ASSERT_TRUE(plat::WaitProcess(engine, code));
    EXPECT_EQ(uint32_t(code), 0xC0000000u + SIGTERM);
    ASSERT_TRUE(plat::WaitProcess(stubborn, code));
    EXPECT_EQ(uint32_t(code), 0xC0000000u + SIGKILL) << "killed once the grace time passed";
    started.clear();
    bool called = false;
    EXPECT_TRUE(Cy_EngineCheck::Run(folder, [&](const std::string&) { return called = true; }));
    EXPECT_FALSE(called) << "nothing left to ask about";
}

TEST_F(EngineCheck, AReusedNumberIsNeverSignalled)
{
    const plat::ProcessId engine = StartEngine(folder);
    Cy_EngineCheck::Found found = Cy_EngineCheck::Scan(folder);
    ASSERT_EQ(found.count(engine), 1u);
    plat::RunningProcess earlier = found.at(engine);
    earlier.startTime -= 1;
    EXPECT_EQ(plat::EndRunningProcess(engine, earlier, 300), 1) << "the process scanned has ended";
    EXPECT_TRUE(Alive(engine));
    EXPECT_EQ(plat::EndRunningProcess(engine, found.at(engine), 300), 1);
    EXPECT_EQ(plat::EndRunningProcess(999999999, found.at(engine), 300), 1) << "gone";
}

}  // namespace
