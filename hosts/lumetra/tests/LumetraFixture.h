// What the program's unit tests share: one private data folder (the
// profile's home) and runtime folder for the whole test process, set
// before the engine first asks for them, a headless layer reset around
// each test, and the profile's text.
#pragma once

#include "Cy_WindowApp.h"
#include "RecordingEngine.h"

#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace lumrt::lumetratest {

namespace fs = std::filesystem;

inline fs::path TestHome()
{
    static const fs::path home = [] {
        fs::path root = fs::path(::testing::TempDir()) / ("lumetra-unit-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "data");
        fs::create_directories(root / "run");
        fs::permissions(root / "run", fs::perms::owner_all, fs::perm_options::replace);
        setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (root / "run").c_str(), 1);
        return root;
    }();
    return home;
}

inline fs::path ProfilePath()
{
    return TestHome() / "data" / "lumetra" / "14" / "lumetra.xml";
}

inline std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class LumetraTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        (void)TestHome();
        // The engine keeps its folders once made: only their files go.
        const fs::path settings = TestHome() / "data" / "lumetra" / "14";
        fs::remove(ProfilePath());
        if (fs::exists(settings / "Cache"))
            for (const auto& entry : fs::directory_iterator(settings / "Cache"))
                if (entry.is_regular_file())
                    fs::remove(entry.path());
        plat::headless::Reset();
        plat::headless::ResetServices();
        log = std::make_shared<EngineLog>();
    }
    void TearDown() override
    {
        plat::headless::ResetServices();
        plat::headless::Reset();
    }
    std::unique_ptr<Cy_WindowApp> App(EngineScript script = {})
    {
        return std::make_unique<Cy_WindowApp>(std::make_unique<RecordingEngine>(log, script));
    }

    std::shared_ptr<EngineLog> log;
};

}  // namespace lumrt::lumetratest
