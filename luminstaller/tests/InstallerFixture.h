// An installer run in a temporary world: the user's folders (HOME, XDG),
// the registry store, the temporary and runtime folders and a prefix, the
// headless window back end reset, the dialog's waits shortened, and the
// test payload (a stand-in lumetra that records how it was started, a
// stand-in control library, the real uninstaller) read from the build.
#pragma once

#include "CQJEngineInstallerDlg.h"
#include "Cy_InstallRegistration.h"
#include "Cy_InstallerApp.h"
#include "Cy_InstallerChecks.h"
#include "Cy_Text.h"
#include "LauncherFixture.h"
#include "TempRegistryStore.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

class InstallerRun : public LauncherTree {
public:
    void SetUp() override
    {
        LauncherTree::SetUp();
        ASSERT_TRUE(store.Ready());
        plat::headless::Reset();
        plat::headless::ResetServices();
        for (const char* name : {"TMPDIR", "XDG_RUNTIME_DIR", "LUM_FAKE_LUMETRA_RECORD", "LC_ALL"}) {
            const char* value = std::getenv(name);
            saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        prefix = root + "/prefix";
        folder = Cy_InstallRegistration::InstallFolder(prefix);
        record = root + "/record";
        for (const std::string& made : {prefix + "/lib", root + "/tmp", root + "/run", record})
            std::filesystem::create_directories(made);
        setenv("TMPDIR", (root + "/tmp").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (root + "/run").c_str(), 1);
        setenv("LUM_FAKE_LUMETRA_RECORD", record.c_str(), 1);
        setenv("LC_ALL", "C", 1);
        payload = ReadAll(LUM_TEST_PAYLOAD);
        ASSERT_FALSE(payload.empty());
        CQJEngineInstallerDlg::DefaultTiming() = {0, 0, 0, 5, 20, 50};
        Cy_InstallerChecks::SetFreeSpaceReader([](const std::string&, uint64_t& bytes) {
            bytes = uint64_t(100) << 20;
            return true;
        });
    }
    void TearDown() override
    {
        Cy_InstallerChecks::SetFreeSpaceReader(nullptr);
        CQJEngineInstallerDlg::DefaultTiming() = {};
        plat::headless::Reset();
        plat::headless::ResetServices();
        LauncherTree::TearDown();
    }

    int Install(std::vector<std::string> arguments = {})
    {
        arguments.insert(arguments.begin(), {"--prefix", prefix});
        return Cy_InstallerApp::Run(arguments, payload);
    }
    // The texts of the message boxes shown so far.
    static std::vector<std::string> Boxes()
    {
        std::vector<std::string> out;
        for (const auto& box : plat::headless::MessageBoxesShown())
            out.push_back(Cy_ToUtf8(box.text));
        return out;
    }
    // Every file below folder, by its path there, with its bytes (a folder
    // as "<dir>").
    static std::map<std::string, std::string> Tree(const std::string& top)
    {
        std::map<std::string, std::string> out;
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(top, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            const std::string path = it->path().string().substr(top.size());
            out[path] = it->is_directory() ? "<dir>" : ReadAll(it->path().string());
        }
        return out;
    }
    static bool WaitFor(const std::string& path)
    {
        for (int i = 0; i < 1000 && !std::filesystem::exists(path); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return std::filesystem::exists(path);
    }

    plat_test::TempRegistryStore store;
    std::string prefix, folder, record, payload;
};
