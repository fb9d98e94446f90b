// Running lumpage on a page for the plug-in's tests: a work folder with
// its own home (profile, cache), the page file written there, lumpage run
// on a back end with the folder for pictures, and its log read back.
#pragma once

#include "platform/image/ImageCodecs.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace lumrt::nptest {

struct PageOutcome {
    int status = -1;
    std::vector<std::string> lines;

    bool Has(const std::string& line) const
    {
        for (const std::string& l : lines)
            if (l == line)
                return true;
        return false;
    }
    // The first line starting with prefix, or empty.
    std::string Starting(const std::string& prefix) const
    {
        for (const std::string& l : lines)
            if (l.rfind(prefix, 0) == 0)
                return l;
        return {};
    }
    // Index of the first line starting with prefix; -1.
    int IndexOf(const std::string& prefix) const
    {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(prefix, 0) == 0)
                return static_cast<int>(i);
        return -1;
    }
    std::string Text() const
    {
        std::string all;
        for (const std::string& l : lines)
            all += l + "\n";
        return all;
    }
};

inline PageOutcome RunPage(const std::filesystem::path& folder, const std::string& page, const std::string& backend,
                           double seconds = 0)
{
    namespace fs = std::filesystem;
    fs::create_directories(folder / "home");
    const fs::path file = folder / "page.json";
    std::ofstream(file) << page;
    const std::string home = (folder / "home").string();
    // The script engine a plug-in starts lives as long as the browser's
    // process (NP_Shutdown leaves it), so the page host's exit is not
    // checked for leaks; the fuzz target checks the plug-in's own counts.
    const std::string command = "env ASAN_OPTIONS=detect_leaks=0 HOME=" + home + " XDG_CONFIG_HOME=" + home + "/.config XDG_CACHE_HOME=" + home +
                                "/.cache XDG_DATA_HOME=" + home + "/.local/share " + LUMPAGE_PROGRAM +
                                " --backend " + backend + " --seconds " + std::to_string(seconds) + " --png " +
                                folder.string() + " --page " + file.string() + " 2>&1";
    PageOutcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return outcome;
    std::string out;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    const int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    size_t start = 0;
    for (size_t end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
        outcome.lines.push_back(out.substr(start, end - start));
    return outcome;
}

// A PNG file's pixels (B, G, R, A, rows top down).
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bgra;
    // The grey level at a point (the mean of its three colours).
    int Grey(int x, int y) const
    {
        const uint8_t* p = &bgra[(static_cast<size_t>(y) * width + x) * 4];
        return (p[0] + p[1] + p[2]) / 3;
    }
};

inline bool ReadPng(const std::filesystem::path& path, Picture& out)
{
    struct Allocator : cy_image::FrameAllocator {
        bool Allocate(cy_image::Frame& frame) override
        {
            auto* pixels = new std::vector<uint8_t>(static_cast<size_t>(frame.size));
            frame.pixels = pixels->data();
            frame.owner = pixels;
            return true;
        }
        void Release(cy_image::Frame& frame) override { delete static_cast<std::vector<uint8_t>*>(frame.owner); }
    } allocator;
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    cy_image::FrameSink sink(allocator, int64_t(64) << 20);
    cy_image::DecodePng(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), sink);
    cy_image::Frame* frame = sink.At(0);
    if (!frame)
        return false;
    out.width = frame->width;
    out.height = frame->height;
    out.bgra.assign(frame->pixels, frame->pixels + frame->size);
    for (int i = 0; i < sink.Count(); ++i)
        allocator.Release(*sink.At(i));
    return true;
}

}  // namespace lumrt::nptest
