// Image cells by the item's image mode, through the shared report grid
// with its name cell showing a 30 x 40 PNG file: the address, an embedded
// link, or the picture as a VML shape centred in its 120-px cell with the
// two line breaks its 40 px need; in the file with the image element
// beside the shape.
#include "WriterFixture_p.h"

#include "../Support/ExportGridScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using writer_test::CellsByRow;
using writer_test::Walk;

// A 30 x 40 red PNG.
constexpr unsigned char kPicture[] =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x1e\x00\x00\x00\x28\x08\x02\x00"
    "\x00\x00\x66\x71\xdd\x45\x00\x00\x00\x29\x49\x44\x41\x54\x78\x9c\xed\xcc\x31\x0d\x00\x00\x0c\x03\xa0\xfa\x37"
    "\xbd\xa9\x68\x2f\x12\x6e\x72\x49\x49\xeb\x55\xab\xd5\x6a\xb5\x5a\xad\x56\xab\xd5\x6a\xf5\xb0\x7e\x98\x90\xab"
    "\x8d\x69\x00\x08\xe5\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";

constexpr int32_t kNoHeadNoSumm = 3;

class ExportHtmlPicture : public export_test::ExportGridScene {
protected:
    void SetUp() override
    {
        ExportGridScene::SetUp();
        char pattern[] = "/tmp/lum-picture-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        std::ofstream(folder / "x.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(kPicture), sizeof kPicture - 1);
        url = "file://" + (folder / "x.png").string();
        // The picture is the application's own: it lies in its folder.
        m_global->SetADLUrl(Cy_XString(("file://" + (folder / "app.jadl").string()).c_str()));
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        ExportGridScene::TearDown();
    }
    // The name cell of the only record, written with the image mode.
    std::string ImageCell(int32_t image, int32_t fileMode, uint32_t except = 0)
    {
        // The scene is built once per test.
        Cy_Grid* grid = Grid() ? Grid() : Build({.records = 1});
        if (!grid)
            return "";
        Cy_Cell* name = grid->GetBodyBand()->Get(2);
        EXPECT_EQ(name->SetProperty(Cy_XString("displaytype"), Cy_Variant(Cy_XString("image"))), 0);
        EXPECT_EQ(name->SetProperty(Cy_XString("text"), Cy_Variant(Cy_XString(("URL('" + url + "')").c_str()))), 0);
        Walk walk(fileMode);
        Cy_ExportWriterProbe::SetPlatformGlobal(*walk.exporter, m_global);
        const auto rows = CellsByRow(walk.Rows(grid, {.head = kNoHeadNoSumm, .image = image, .exceptStyle = except}));
        return rows.size() == 1 && rows[0].size() == 3 ? rows[0][2] : "";
    }
    // What follows the cell's opening tag.
    static std::string Content(const std::string& cell) { return cell.substr(cell.find('>') + 1); }

    fs::path folder;
    std::string url;
};

TEST_F(ExportHtmlPicture, ThePictureIsAShapeCentredInItsCellWithALineBreakPerLine)
{
    const std::string shape = "<v:shape id='s' type='#_x0000_t75' style='margin-left:45px;margin-top:0px;width:30px;"
                              "height:40px;'><v:imagedata src='" + url + "'/></v:shape>";
    EXPECT_EQ(Content(ImageCell(2, 0)), shape + "<br><br></td>");
}

TEST_F(ExportHtmlPicture, TheFileCarriesTheImageElementBesideTheShape)
{
    const std::string cell = Content(ImageCell(2, 1));
    EXPECT_EQ(cell.rfind("<![if vml]><v:shape id='s'", 0), 0u) << cell;
    const std::string tail = "<![endif]><![if !vml]><img src='" + url + "'><![endif]><br><br></td>";
    EXPECT_EQ(cell.substr(cell.size() - tail.size()), tail) << cell;
}

TEST_F(ExportHtmlPicture, TheOtherModesWriteTheAddressALinkOrNothing)
{
    const struct {
        int32_t image;
        std::string content;
    } rows[] = {{1, url + "</td>"}, {3, "<IMG src='" + url + "'></td>"}, {0, "</td>"}};
    for (const auto& row : rows)
        EXPECT_EQ(Content(ImageCell(row.image, 0)), row.content) << row.image;
}

}  // namespace
