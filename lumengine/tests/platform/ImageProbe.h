// What the image tests share: running a command, the Pillow fixture and
// probe script, temporary paths and whole-file reads.
#pragma once

#include "lumv8base/io/Cy_Buffer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace imagetest {

inline std::string RunCommand(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char chunk[512];
        size_t n;
        while ((n = fread(chunk, 1, sizeof chunk, pipe)) > 0)
            out.append(chunk, n);
        pclose(pipe);
    }
    return out;
}

inline std::string Probe(const std::string& arguments)
{
    return RunCommand(std::string("/usr/bin/python3 ") + LUMENGINE_ORACLES + "/image_probe.py " + arguments);
}

inline std::string TempPath(const char* name)
{
    return std::string(::testing::TempDir()) + "lumrt_image_" + std::to_string(getpid()) + "_" + name;
}

inline lumrt::Cy_Buffer ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return lumrt::Cy_Buffer(bytes.data(), int32_t(bytes.size()));
}

// An animated GIF of 4 × 3 frames, one per duration in milliseconds, as
// Pillow writes it.
inline lumrt::Cy_Buffer AnimatedGif(const std::string& durations)
{
    const std::string path = TempPath("animated.gif");
    Probe("gif " + path + " " + durations);
    lumrt::Cy_Buffer bytes = ReadBytes(path);
    std::remove(path.c_str());
    return bytes;
}

}  // namespace imagetest
