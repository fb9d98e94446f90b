// The project file collector on a small project: service references,
// images by id, files listed twice, scanned and unscanned kinds, a file
// referring back to the start file and the depth-first order.
#include "BuildTestHost.h"

#include "lumide/build/core/CQdProjectFileCollector.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace lumide::build::test {
namespace {

const std::string kFolder = std::string(LUM_BUILD_FIXTURES) + "/collect";

std::vector<std::string> Relative(const std::vector<std::string>& paths)
{
    std::vector<std::string> out;
    for (const std::string& path : paths)
        out.push_back(path.compare(0, kFolder.size() + 1, kFolder + "/") == 0 ? path.substr(kFolder.size() + 1)
                                                                              : path);
    return out;
}

TEST(ProjectFileCollectorTest, CollectsEveryReferenceDepthFirst)
{
    CQdProjectFileCollector collector;
    std::vector<std::string> result;
    ASSERT_EQ(collector.Collect(kFolder + "/app.jadl", result), 1);
    // URL('Base::img/a.png') is the Base service's file; url('...') in
    // lower case and URL('a.png') of a missing file give nothing;
    // URL('logo') is the image of that id; "Nope::" names no service;
    // data.xml is scanned (its URL(' without an end); FORM.JFDL is listed
    // unread; f.jfdl refers back to the start file, which is listed and
    // not read again.
    EXPECT_EQ(Relative(result), (std::vector<std::string>{"typedef.xml", "globals.xml", "img/logo.png", "f.jfdl",
                                                           "img/btn.png", "app.jadl", "svc/img/a.png", "data.xml",
                                                           "img/d.png", "FORM.JFDL"}));
    // The form listed twice is read once; images are never opened.
    EXPECT_EQ(Relative(collector.ScannedFiles()),
              (std::vector<std::string>{"app.jadl", "typedef.xml", "globals.xml", "f.jfdl", "data.xml"}));
}

TEST(ProjectFileCollectorTest, OneResultListGathersSeveralStartsOnce)
{
    std::vector<std::string> result;
    {
        CQdProjectFileCollector collector;
        EXPECT_EQ(collector.Collect(kFolder + "/f.jfdl", result), 1);
    }
    const size_t first = result.size();
    {
        CQdProjectFileCollector collector;
        EXPECT_EQ(collector.Collect(kFolder + "/app.jadl", result), 1);
    }
    // f.jfdl's own references (without the services it never loads) come
    // first; the application's add only what is new, f.jfdl among them.
    EXPECT_EQ(Relative(std::vector<std::string>(result.begin(), result.begin() + first)).front(), "img/btn.png");
    std::vector<std::string> sorted = result;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_EQ(result.size(), 10u);
}

TEST(ProjectFileCollectorTest, FilesThatCannotBeScannedGiveNothing)
{
    ScratchFolder scratch;
    const std::string broken = scratch.Write("broken.jfdl", "<FDL><Form url=");
    const std::string image = scratch.Write("a.png", "x");
    const struct {
        std::string path;
        int result;
    } rows[] = {{broken, 0}, {image, 0}, {scratch.Path() + "/missing.jadl", 0}, {kFolder + "/FORM.JFDL", 0},
                {scratch.Path() + "/noextension", 0}};
    for (const auto& row : rows) {
        CQdProjectFileCollector collector;
        std::vector<std::string> result;
        EXPECT_EQ(collector.Collect(row.path, result), row.result) << row.path;
        EXPECT_TRUE(result.empty()) << row.path;
    }
}

}  // namespace
}  // namespace lumide::build::test
