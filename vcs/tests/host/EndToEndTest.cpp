// The IDE's road over an adaptor, headless: the test adaptor loaded from a
// scratch module folder, bound in the interface's order, given a copy of
// the orders sample as its project, one command, a bulk status refresh of
// every file and the status icons drawn into a memory DC; its record must
// equal the committed one line for line.
#include "ScratchModules.h"
#include "VcsTestLoader.h"

#include "lummfc/gdi/CBitmap.h"
#include "lummfc/gdi/CDC.h"
#include "platform/image/PngWrite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

std::vector<std::string> ReadLines(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
}

TEST(VcsEndToEnd, TheIdesRoadOverTheTestAdaptor)
{
    ScratchModules modules("full");
    const std::string project = modules.Folder() + "/project";
    std::filesystem::copy(LUMVCS_SAMPLE_APP, project, std::filesystem::copy_options::recursive);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(project))
        if (entry.is_regular_file())
            files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty());

    VcsTestLoader loader;
    ASSERT_TRUE(loader.Load(modules.Folder(), "LUMVCSTest.dll"));
    CString tool;
    ASSERT_EQ(loader.IsQdSCMAdaptor(&tool), 1);
    ASSERT_TRUE(loader.Bind(tool));
    const CString folder = CString::FromUtf8(project);
    EXPECT_EQ(loader.SetProjectInfo(u"/opt/lumetra", u"start", folder), 1);
    EXPECT_EQ(loader.ProjectOpen(), 1);
    EXPECT_EQ(loader.IsUnderSourceControl(folder), 1);

    CStringArray paths;
    paths.Add(CString::FromUtf8(files.front()));
    if (!loader.IsRenameCommand(39002) && loader.Execute(39002, &paths) && loader.IsNeedRefreshCommand(39002))
        EXPECT_EQ(loader.IsNeedReloadCommand(39002), 0);

    ASSERT_NE(loader.RefreshStatusAll, nullptr);
    EXPECT_EQ(loader.RefreshStatusAll(), 1);
    std::vector<int> statuses;
    for (const std::string& file : files) {
        int status = 0;
        EXPECT_EQ(loader.RefreshStatus(CString::FromUtf8(file), &status, 1), 1) << file;
        statuses.push_back(status);
    }

    // Two rows of the tree: a form (changed) and the start file (up to
    // date), each label's rectangle moved 20 pixels left for the icon.
    CDC screen;
    ASSERT_TRUE(screen.CreateCompatibleDC(nullptr));
    CBitmap picture;
    ASSERT_TRUE(picture.CreateCompatibleBitmap(&screen, 120, 40));
    CBitmap* old = screen.SelectObject(&picture);
    screen.FillSolidRect(0, 0, 120, 40, RGB(255, 255, 255));
    const auto form = std::find_if(files.begin(), files.end(), [](const std::string& f) { return f.ends_with(".jfdl"); });
    const auto start = std::find_if(files.begin(), files.end(), [](const std::string& f) { return f.ends_with(".jadl"); });
    ASSERT_NE(form, files.end());
    ASSERT_NE(start, files.end());
    const int labelLeft = 40;
    EXPECT_EQ(loader.DrawStatusIcon(statuses[form - files.begin()], &screen, labelLeft - 20, 2, 100, 18), 1);
    EXPECT_EQ(loader.DrawStatusIcon(statuses[start - files.begin()], &screen, labelLeft - 20, 22, 100, 38), 1);
    EXPECT_EQ(screen.GetPixel(20, 2), RGB(200, 0, 0));
    EXPECT_EQ(screen.GetPixel(35, 17), RGB(200, 0, 0));
    EXPECT_EQ(screen.GetPixel(36, 17), RGB(255, 255, 255));
    EXPECT_EQ(screen.GetPixel(20, 22), RGB(0, 160, 0));
    EXPECT_EQ(screen.GetPixel(19, 30), RGB(255, 255, 255));
    if (const char* out = std::getenv("LUMVCS_PICTURES")) {
        const std::string png = plat::EncodePng(picture.GetPixels(), 120, 40, 120 * 4, plat::PixelOrder::BGRA, false);
        std::ofstream(std::string(out) + "/vcs-status-icons.png", std::ios::binary) << png;
    }
    screen.SelectObject(old);

    CStringArray all;
    for (const std::string& file : files)
        all.Add(CString::FromUtf8(file));
    EXPECT_EQ(loader.ProjectCloseWithList(&all), 1);
    const std::vector<std::string> bound = loader.Log();
    loader.Unload();

    // What the loader bound, in order, then what the adaptor was called with.
    std::vector<std::string> record;
    for (const std::string& step : bound)
        if (step.starts_with("bind "))
            record.push_back("loader: " + step);
    const std::vector<std::string> calls = modules.Record();
    record.insert(record.end(), calls.begin(), calls.end());
    for (std::string& line : record)
        ReplaceAll(line, project, "<project>");
    const std::vector<std::string> expected = ReadLines(std::string(LUMVCS_REFERENCE) + "/endtoend.record");
    EXPECT_EQ(record, expected);
    if (record != expected) {
        for (const std::string& line : record)
            std::printf("%s\n", line.c_str());
    }
}

}  // namespace
