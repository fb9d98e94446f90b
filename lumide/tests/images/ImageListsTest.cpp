// The IDE's image lists: the eighteen lists with their sizes and image
// counts, the mask colour of list 0, the icon caches and the answers for
// lists and images outside them; the project's user icons (added once,
// paths compared without case, stored relative, a missing file keeping its
// place, a reopened project dropping the last one's); the tools' icons.
#include "lumide/images/CQDImageListArray.h"
#include "lumide/images/IconFile.h"

#include "lumide/frame/CMainFrame.h"
#include "lumide/resources/IdeResources.h"

#include "lummfc/resource/ResourceModule.h"
#include "platform/window/Icon.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace image_lists_test {

namespace fs = std::filesystem;

std::vector<uint8_t> IconPixelsOf(HICON icon)
{
    plat::IconPixels pixels;
    return icon && plat::GetIconPixels(icon, pixels) ? pixels.bgra : std::vector<uint8_t>();
}

std::vector<uint8_t> ImagePixels(CImageList* list, int image)
{
    const uint8_t* pixels = list ? list->GetImagePixels(image) : nullptr;
    return pixels ? std::vector<uint8_t>(pixels, pixels + size_t(list->GetWidth()) * list->GetHeight() * 4)
                  : std::vector<uint8_t>();
}

// An icon file with one entry: the PNG resource of that id.
void WriteIconFile(const fs::path& path, UINT pngId)
{
    lumide::RegisterIdeResources();
    const lummfc::ResourceBlock* png = lummfc::FindResourceBlockInModules(u"PNG", MAKEINTRESOURCEW(pngId));
    ASSERT_NE(nullptr, png);
    const auto size = static_cast<uint32_t>(png->size);
    std::vector<uint8_t> bytes = {0, 0, 1, 0, 1, 0, 16, 16, 0, 0, 1, 0, 32, 0};
    for (uint32_t value : {size, uint32_t(22)})
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(uint8_t(value >> shift));
    const auto* data = static_cast<const uint8_t*>(png->data);
    bytes.insert(bytes.end(), data, data + png->size);
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

class FakeProject : public CQDUserIconProject {
public:
    FakeProject() { Reopen(); }
    ~FakeProject() override { xmlFreeDoc(doc); }
    void Reopen()
    {
        if (doc)
            xmlFreeDoc(doc);
        doc = xmlNewDoc(BAD_CAST "1.0");
        xmlDocSetRootElement(doc, xmlNewNode(nullptr, BAD_CAST "Project"));
    }
    void AddStored(const std::string& path, const char* index)
    {
        xmlNode* root = xmlDocGetRootElement(doc);
        xmlNode* icons = root->children ? root->children : xmlNewChild(root, nullptr, BAD_CAST "UserIcons", nullptr);
        xmlNode* icon = xmlNewChild(icons, nullptr, BAD_CAST "UserIcon", nullptr);
        xmlNewProp(icon, BAD_CAST "orgFilePath", BAD_CAST path.c_str());
        xmlNewProp(icon, BAD_CAST "orgIconIdx", BAD_CAST index);
    }
    std::vector<std::pair<std::string, std::string>> Stored() const
    {
        std::vector<std::pair<std::string, std::string>> out;
        xmlNode* root = xmlDocGetRootElement(doc);
        for (xmlNode* icons = root->children; icons; icons = icons->next)
            for (xmlNode* icon = icons->children; icon; icon = icon->next) {
                xmlChar* path = xmlGetProp(icon, BAD_CAST "orgFilePath");
                xmlChar* index = xmlGetProp(icon, BAD_CAST "orgIconIdx");
                out.emplace_back(reinterpret_cast<char*>(path), reinterpret_cast<char*>(index));
                xmlFree(path);
                xmlFree(index);
            }
        return out;
    }

    _xmlNode* GetProjectRoot() override { return open ? xmlDocGetRootElement(doc) : nullptr; }
    Cy_XString GetProjectFolder() override { return Cy_XString(folder.c_str()); }
    bool SaveProjectFile() override { return ++saves > 0; }
    void AddOutputLine(int kind, const CString& text) override
    {
        lines.push_back(std::to_string(kind) + " " + text.ToUtf8());
    }

    xmlDoc* doc = nullptr;
    bool open = true;
    std::string folder;
    int saves = 0;
    std::vector<std::string> lines;
};

class IdeImageLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("lumide-images-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        project.folder = root.string() + "/";
        lists.SetProject(&project);
        ASSERT_TRUE(lists.BuildImageLists());
    }
    void TearDown() override
    {
        lists.RemoveAll();
        fs::remove_all(root);
    }
    int Count(int list) { return lists.GetImageList(list)->GetImageCount(); }

    fs::path root;
    FakeProject project;
    CQDImageListArray lists;
};

TEST_F(IdeImageLists, BuildsTheEighteenListsWithTheirSizesAndCounts)
{
    const struct {
        int size;
        int count;
    } expected[] = {{16, 63}, {16, 63}, {16, 93}, {16, 19}, {16, 19}, {16, 3}, {16, 16}, {32, 10}, {16, 23},
                    {16, 16}, {16, 2},  {32, 2},  {16, 12}, {11, 3},  {16, 1}, {16, 5},  {16, 1},  {16, 53}};
    ASSERT_EQ(18, lists.GetSize());
    for (int k = 0; k < 18; ++k) {
        SCOPED_TRACE("list " + std::to_string(k));
        CImageList* list = lists.GetImageList(k);
        ASSERT_NE(nullptr, list);
        EXPECT_EQ(expected[k].size, list->GetWidth());
        EXPECT_EQ(expected[k].size, list->GetHeight());
        EXPECT_EQ(expected[k].count, list->GetImageCount());
        // The cache holds every image, the last one included.
        EXPECT_EQ(ImagePixels(list, expected[k].count - 1), IconPixelsOf(lists.GetImageIndex(k, expected[k].count - 1)));
        EXPECT_EQ(nullptr, lists.GetImageIndex(k, expected[k].count));
    }
    EXPECT_EQ(UINT(ILC_COLOR24 | ILC_MASK), lists.GetImageList(0)->GetFlags() & (ILC_COLOR32 | ILC_COLOR24 | ILC_MASK));
    EXPECT_EQ(UINT(ILC_COLOR32), lists.GetImageList(1)->GetFlags() & (ILC_COLOR32 | ILC_COLOR24 | ILC_MASK));
    // The corner of list 0's first icon is the mask colour: transparent,
    // as the same corner of list 1 is by its alpha.
    EXPECT_EQ(0, ImagePixels(lists.GetImageList(0), 0)[3]);
    EXPECT_EQ(0, ImagePixels(lists.GetImageList(1), 0)[3]);
    EXPECT_EQ(ImagePixels(lists.GetImageList(0), 5), ImagePixels(lists.GetImageList(1), 5));
    // A second build starts again.
    ASSERT_TRUE(lists.BuildImageLists());
    EXPECT_EQ(18, lists.GetSize());
}

TEST_F(IdeImageLists, AnswersNothingOutsideTheArray)
{
    EXPECT_EQ(nullptr, lists.GetImageList(18));
    EXPECT_EQ(nullptr, lists.GetImageList(-1));
    EXPECT_EQ(nullptr, lists.GetImageIndex(18, 0));
    EXPECT_EQ(nullptr, lists.GetImageIndex(0, 63));
    EXPECT_EQ(nullptr, lists.GetImageIndex(0, -1));
    lists.RemoveAll();
    EXPECT_EQ(0, lists.GetSize());
    EXPECT_EQ(nullptr, lists.GetImageList(0));
}

TEST_F(IdeImageLists, AddsAUserIconOnceAndStoresItRelative)
{
    const fs::path icon = root / "icons" / "Pal.ico";
    WriteIconFile(icon, 495);
    EXPECT_EQ(63, lists.AddUserIcon(Cy_XString(icon.c_str()), 0));
    EXPECT_EQ(1, project.saves);
    EXPECT_EQ(64, Count(0));
    EXPECT_EQ(64, Count(1));
    ASSERT_EQ(1u, project.Stored().size());
    EXPECT_EQ("0", project.Stored()[0].second);
    const std::string stored = project.Stored()[0].first;
    EXPECT_NE(std::string::npos, stored.find("icons/Pal.ico")) << stored;
    EXPECT_NE('/', stored[0]) << "kept relative to the project folder: " << stored;
    // The picture is the icon file's, in both lists.
    EXPECT_EQ(ImagePixels(lists.GetImageList(14), 0), ImagePixels(lists.GetImageList(1), 63));

    // The same file in another case and the same index: the same image.
    std::string upper = icon.string();
    upper.replace(upper.find("Pal.ico"), 7, "PAL.ICO");
    EXPECT_EQ(63, lists.AddUserIcon(Cy_XString(upper.c_str()), 0));
    EXPECT_EQ(64, Count(0));
    EXPECT_EQ(1, project.saves);
    // Another index is another icon.
    EXPECT_EQ(64, lists.AddUserIcon(Cy_XString(icon.c_str()), 1));
    EXPECT_EQ(2u, project.Stored().size());
    EXPECT_EQ(65, Count(0));
    EXPECT_EQ(65, Count(1));
}

TEST_F(IdeImageLists, RefusesUserIconsWithoutAProjectOrPath)
{
    const fs::path icon = root / "a.ico";
    WriteIconFile(icon, 495);
    EXPECT_EQ(-1, lists.AddUserIcon(Cy_XString(""), 0));
    project.open = false;
    EXPECT_EQ(-1, lists.AddUserIcon(Cy_XString(icon.c_str()), 0));
    lists.LoadUserIcons();
    EXPECT_EQ(63, Count(0));
    EXPECT_EQ(0, project.saves);
    EXPECT_TRUE(project.Stored().empty());
}

TEST_F(IdeImageLists, LoadsTheProjectsIconsAndAMissingOneKeepsItsPlace)
{
    WriteIconFile(root / "icons" / "b.ico", 495);
    const std::string missing = (root / "gone.ico").string();
    project.AddStored(missing, "0");
    project.AddStored("./icons/b.ico", "0");
    lists.LoadUserIcons();
    ASSERT_EQ(65, Count(0));
    ASSERT_EQ(65, Count(1));
    EXPECT_EQ((std::vector<std::string>{"0 Icon file is not exist : \"" + missing + "\""}), project.lines);
    // The relative path was found below the project folder: image 64 is
    // its icon; the placeholder stands at 63.
    EXPECT_EQ(ImagePixels(lists.GetImageList(14), 0), ImagePixels(lists.GetImageList(0), 64));
    EXPECT_NE(ImagePixels(lists.GetImageList(0), 63), ImagePixels(lists.GetImageList(0), 64));
    // The icon caches keep the built-in icons only.
    EXPECT_EQ(nullptr, lists.GetImageIndex(0, 63));

    // Another project without icons: the lists hold the built-in ones.
    project.Reopen();
    lists.LoadUserIcons();
    EXPECT_EQ(63, Count(0));
    EXPECT_EQ(63, Count(1));
}

// The toolbox, the trees and the panes keep the lists they were given: a
// project's icons are loaded into the same lists, never into new ones
// (the toolbox painted from a freed list once a project opened).
TEST_F(IdeImageLists, UserIconsGoIntoTheListsTheWindowsAlreadyHold)
{
    CImageList* held[2] = {lists.GetImageList(0), lists.GetImageList(1)};
    const std::vector<uint8_t> first = ImagePixels(held[0], 0);
    WriteIconFile(root / "icons" / "b.ico", 495);
    project.AddStored("./icons/b.ico", "0");
    lists.LoadUserIcons();
    ASSERT_EQ(held[0], lists.GetImageList(0));
    ASSERT_EQ(held[1], lists.GetImageList(1));
    EXPECT_EQ(64, held[0]->GetImageCount());
    EXPECT_EQ(64, held[1]->GetImageCount());
    EXPECT_EQ(ImagePixels(lists.GetImageList(14), 0), ImagePixels(held[0], 63));
    EXPECT_EQ(first, ImagePixels(held[0], 0)) << "the built-in images as they were";
    ASSERT_NE(nullptr, lists.GetImageIndex(0, 0)) << "the icon cache built again";

    project.Reopen();
    lists.LoadUserIcons();
    EXPECT_EQ(held[0], lists.GetImageList(0));
    EXPECT_EQ(63, held[0]->GetImageCount());
}

TEST_F(IdeImageLists, GivesToolsTheirFilesIconOrTheDefaultOne)
{
    GetImageListArray()->BuildImageLists();
    const fs::path icon = root / "tool.ico";
    WriteIconFile(icon, 495);
    const fs::path program = root / "tool.sh";
    std::ofstream(program) << "#!/bin/sh\n";
    EXPECT_EQ(1, CountFileIcons(icon.c_str()));
    EXPECT_EQ(0, CountFileIcons(program.c_str()));
    EXPECT_EQ(0, CountFileIcons((root / "none").c_str()));
    EXPECT_EQ(nullptr, ExtractFileIcon(icon.c_str(), 1, 16));

    const struct {
        fs::path path;
        int list;
    } rows[] = {{icon, 14}, {program, 16}, {root / "none", 16}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path.string());
        HICON tool = CMainFrame::GetToolIcon(CString::FromUtf8(row.path.string()));
        ASSERT_NE(nullptr, tool);
        EXPECT_EQ(ImagePixels(GetImageListArray()->GetImageList(row.list), 0), IconPixelsOf(tool));
        ::DestroyIcon(tool);
    }
}

}  // namespace image_lists_test
