// The rasterdump scene, one cell per rasteriser and colour source, drawn
// by each span set and by the rasterdump program itself, compared byte for
// byte with scenes/rasterdump.png.
// LUMENGINE_RASTERDUMP_SAVE=<file> writes the scene out to look at it.
#include "rasterdump/RasterDumpScene.h"

#include "lumengine/graphics/span/CyCPUFeature.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace lumrt {
namespace {

// A file that cannot be opened reads as an empty string, not as an error, which is why the first
// test asserts that the reference has bytes before it draws.
std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

std::string Reference() { return ReadFile(std::string(LUMENGINE_RENDER_SCENES) + "/rasterdump.png"); }

TEST(RasterDumpScene, EverySpanSetDrawsTheKeptScene)
{
    const std::string expected = Reference();
    ASSERT_FALSE(expected.empty());
    // Flags are positional: none set, then the first two, then the first three.
    const Cy_CPUFeatures sets[] = {{}, {1, 1, 0, 0, 0}, {1, 1, 1, 0, 0}};
    for (const Cy_CPUFeatures& set : sets) {
        CyOverrideCPUFeatures(&set);
        const std::vector<uint32_t> pixels = DrawRasterDumpScene();
        ASSERT_FALSE(pixels.empty()) << "a set-up of the scene was refused";
        const std::string png = EncodeRasterDumpScene(pixels);
        // Each pass truncates the file, so it ends up holding the last set's drawing.
        if (const char* save = std::getenv("LUMENGINE_RASTERDUMP_SAVE"))
            std::ofstream(save, std::ios::binary | std::ios::trunc) << png;
        if (png != expected) {
            std::ofstream("rasterdump-actual.png", std::ios::binary | std::ios::trunc) << png;
            // This does not leave the loop, so the remaining sets are still drawn and compared.
            ADD_FAILURE() << "the scene differs at level " << CyCPUFeatureLevelOf(set)
                          << "; what was drawn is in rasterdump-actual.png";
        }
    }
    CyOverrideCPUFeatures(nullptr);
}

TEST(RasterDumpScene, TheProgramWritesTheKeptScene)
{
    // The process id keeps test processes running side by side from sharing an output file.
    const std::string out = ::testing::TempDir() + "rasterdump-" + std::to_string(getpid()) + ".png";
    std::string program = LUMENGINE_RASTERDUMP;
    char* argv[] = {program.data(), const_cast<char*>(out.c_str()), nullptr};
    pid_t pid = 0;
    // The result is an error number, zero on success, and argv[0] is taken as a path without a
    // PATH search.
    ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ), 0) << program;
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // The exit code below has meaning only after a normal exit; death by a signal stops the test
    // here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Comparing inside EXPECT_TRUE keeps the PNG bytes out of the failure message.
    EXPECT_TRUE(ReadFile(out) == Reference()) << out << " differs from the kept scene";
    std::remove(out.c_str());
}

}  // namespace
}  // namespace lumrt
