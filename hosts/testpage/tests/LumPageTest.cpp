// lumpage as a program: its command line, the page it shows and the
// library it refuses to load.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string out;
};

Outcome RunLumPage(const std::string& arguments)
{
    Outcome run;
    const std::string command = std::string(LUMPAGE_PROGRAM) + " " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.out.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class LumPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() / ("lumpage-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    std::string Page(const std::string& text)
    {
        const fs::path path = folder_ / "page.json";
        std::ofstream(path) << text;
        return path.string();
    }
    fs::path folder_;
};

TEST_F(LumPage, CommandLineAndPageErrors)
{
    EXPECT_EQ(RunLumPage("").status, 64);
    EXPECT_EQ(RunLumPage("--backend x11 --page p.json").status, 64);
    EXPECT_EQ(RunLumPage("--page " + (folder_ / "none.json").string()).status, 65);
    EXPECT_EQ(RunLumPage("--page " + Page("{\"elements\": 1}")).status, 65);
}

TEST_F(LumPage, ShowsTheBlankPageAndWritesItsPicture)
{
    const Outcome run = RunLumPage("--backend headless --seconds 0 --png " + folder_.string() + " --page " +
                               Page(R"({"width": 64, "height": 32})"));
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("backend: headless\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("result: ok\n"), std::string::npos) << run.out;
    const fs::path png = folder_ / "lumpage-headless.png";
    ASSERT_TRUE(fs::exists(png)) << run.out;
    std::ifstream file(png, std::ios::binary);
    std::string head(24, '\0');
    file.read(head.data(), 24);
    EXPECT_EQ(head.substr(1, 3), "PNG");
    // Width and height, big-endian, in the header chunk.
    EXPECT_EQ(static_cast<unsigned char>(head[19]), 64);
    EXPECT_EQ(static_cast<unsigned char>(head[23]), 32);
}

TEST_F(LumPage, NeverLoadsALibraryFromElsewhere)
{
    std::ofstream(folder_ / "libnplumhost.so") << "not a module";
    const std::string library = (folder_ / "libnplumhost.so").string();
    const Outcome run = RunLumPage("--backend headless --seconds 0 --page " +
                               Page(R"({"elements": [{"id": "p1", "kind": "npapi", "library": ")" + library +
                                    R"("}], "steps": [{"create": "p1"}]})"));
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(run.out.find("step: create p1 failed\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("result: failed\n"), std::string::npos) << run.out;
}

}  // namespace
