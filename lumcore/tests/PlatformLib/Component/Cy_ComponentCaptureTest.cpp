// A component's picture: captured with its children from a painted window,
// saved in the type the script names (decoded back by Pillow, when python3
// has it, to the captured pixels), read options, the file place rules (the
// documents folder resolved through its links, the application's trust,
// the user's answer), the image object, and printing with its alignment
// words, the children's printing mark and the PDF sink.
#include "lumcore/PlatformLib/Component/Cy_ComponentCapture.h"

#include "lumcore/PlatformLib/AppServices/Cy_PlatformWndHost.h"
#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"
#include "lumpaint/PlatformLib/Image/Cy_ImageObject.h"
#include "lumpaint/PlatformLib/Raster/Cy_CanvasOwnBitmap.h"
#include "lumcore/PlatformLib/Window/Cy_WindowUtil.h"
#include "tests/PlatformLib/Window/Cy_PaintScene.h"

#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

using cy_paint_test::PaintComponent;
using cy_paint_test::PaintScene;

namespace {

namespace fs = std::filesystem;

constexpr uint32_t kBlue = 0xFF0000FFu;
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kGreen = 0xFF00FF00u;

// The application layer: it answers the question about a file place as the
// test says and notes each question.
class ConfirmHost : public Cy_PlatformWndHost {
public:
    int HasApplicationObject() override { return application; }
    int CallUserConfirm(const Cy_XString& url, int kind) override
    {
        asked.push_back(std::string(url.GetString()) + " " + std::to_string(kind));
        return answer;
    }
    int application = 1;
    int answer = 0;
    std::vector<std::string> asked;
};

// A platform global whose user trusted the folders the test names.
class TrustingGlobal : public Cy_PlatformGlobal {
public:
    std::vector<Cy_XString> GetSBTrustPathList() const override { return trusted; }
    std::vector<Cy_XString> trusted;
};

// A printer that notes what it is given, and what the components on the
// printed canvas said about printing at that moment.
class RecordingSink : public Cy_PrintSink {
public:
    int Print(const Cy_PrintPage& page) override
    {
        pages.push_back(page);
        printingMarks.clear();
        for (Cy_Component* component : watched)
            printingMarks.push_back((component->statusFlags & CY_COMPONENT_PRINTING) != 0);
        return answer;
    }
    std::vector<Cy_PrintPage> pages;
    std::vector<Cy_Component*> watched;
    std::vector<bool> printingMarks;
    int answer = 1;
};

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string RunCommand(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, n);
        if (pclose(pipe) != 0)
            out = "failed: " + out;
    }
    return out;
}

bool HavePillow()
{
    static const bool have = std::system("/usr/bin/python3 -c 'import PIL' >/dev/null 2>&1") == 0;
    return have;
}

// Pillow's reading of an image file: "width height dpi" and then each pixel
// as RRGGBBAA, a line per row.
std::string PillowPixels(const fs::path& file)
{
    const std::string script =
        "import sys\n"
        "from PIL import Image\n"
        "im = Image.open(sys.argv[1])\n"
        "dpi = im.info.get('dpi', (0, 0))\n"
        "print(im.width, im.height, round(dpi[0]))\n"
        "px = im.convert('RGBA').load()\n"
        "for y in range(im.height):\n"
        "    print(' '.join('%02x%02x%02x%02x' % px[x, y] for x in range(im.width)))\n";
    const fs::path scriptFile = file.parent_path() / "decode.py";
    std::ofstream(scriptFile) << script;
    return RunCommand("/usr/bin/python3 '" + scriptFile.string() + "' '" + file.string() + "' 2>&1");
}

// The same text for 0xAARRGGBB pixels, as the capture holds them.
std::string ExpectedPixels(const std::vector<uint32_t>& pixels, int width, int height, int dpi)
{
    std::ostringstream out;
    out << width << " " << height << " " << dpi << "\n";
    char cell[16];
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t p = pixels[size_t(y) * width + x];
            std::snprintf(cell, sizeof cell, "%02x%02x%02x%02x", (p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF,
                          p >> 24);
            out << (x ? " " : "") << cell;
        }
        out << "\n";
    }
    return out.str();
}

Cy_Variant Text(const std::string& text)
{
    return Cy_Variant(Cy_XString(text.c_str()));
}

}  // namespace

// A 40 x 30 window painted blue, and on it the captured component: a red
// 20 x 10 box at (5, 5) holding a green 4 x 4 box at (2, 2). The documents
// folder is a folder of the test's own.
class Cy_ComponentCaptureTest : public PaintScene {
protected:
    void SetUp() override
    {
        PaintScene::SetUp();
        if (IsSkipped())
            return;
        m_global->Release();
        m_trusting = new TrustingGlobal;
        m_global = m_trusting;
        m_global->AddRef();
        m_global->SetPlatformWndHost(&host);

        m_root = fs::temp_directory_path() / ("capture_" + std::to_string(::getpid()));
        fs::remove_all(m_root);
        fs::create_directories(m_root / "docs");
        fs::create_directories(m_root / "elsewhere");
        m_savedDocs = std::getenv("XDG_DOCUMENTS_DIR") ? std::getenv("XDG_DOCUMENTS_DIR") : "";
        setenv("XDG_DOCUMENTS_DIR", Docs().c_str(), 1);

        Cy_ContainerCanvas* root = MakeWindow(40, 30, kBlue);
        m_boxCanvas = Container(root, Cy_Rect(5, 5, 25, 15), kRed);
        m_innerCanvas = Container(m_boxCanvas, Cy_Rect(2, 2, 6, 6), kGreen);
        box = Of(m_boxCanvas);
        box->canvas = m_boxCanvas;
        inner = Of(m_innerCanvas);
        PaintAll();
    }

    void TearDown() override
    {
        if (m_global) {
            if (box)
                box->canvas = nullptr;
            m_global->SetPlatformWndHost(nullptr);
            if (m_savedDocs.empty())
                unsetenv("XDG_DOCUMENTS_DIR");
            else
                setenv("XDG_DOCUMENTS_DIR", m_savedDocs.c_str(), 1);
            fs::remove_all(m_root);
        }
        PaintScene::TearDown();
    }

    std::string Docs() const { return (m_root / "docs").string(); }
    std::string Elsewhere() const { return (m_root / "elsewhere").string(); }

    // saveToImage with the arguments; the result's truth.
    bool Save(const std::vector<Cy_Variant>& args, int32_t expectedAnswer = 0)
    {
        Cy_Variant result;
        EXPECT_EQ(box->CallMethod(Cy_XString("saveToImage"), args.data(), int(args.size()), result),
                  expectedAnswer);
        return result.ToBoolean() != 0;
    }

    // The captured pixels of the box as 0xAARRGGBB.
    std::vector<uint32_t> Captured()
    {
        std::unique_ptr<Cy_CanvasOwnBitmap> bitmap = Cy_WindowUtil::CaptureCanvas(m_boxCanvas, 20, 10);
        EXPECT_NE(bitmap, nullptr);
        std::vector<uint32_t> pixels;
        if (bitmap)
            pixels.assign(reinterpret_cast<const uint32_t*>(bitmap->pixels),
                          reinterpret_cast<const uint32_t*>(bitmap->pixels) + 200);
        return pixels;
    }

    ConfirmHost host;
    TrustingGlobal* m_trusting = nullptr;
    PaintComponent* box = nullptr;
    PaintComponent* inner = nullptr;
    Cy_Canvas* m_boxCanvas = nullptr;
    Cy_Canvas* m_innerCanvas = nullptr;
    fs::path m_root;
    std::string m_savedDocs;
};

TEST_F(Cy_ComponentCaptureTest, TheCaptureHoldsTheComponentAndItsChildren)
{
    const std::vector<uint32_t> pixels = Captured();
    ASSERT_EQ(pixels.size(), 200u);
    EXPECT_EQ(pixels[0], kRed);
    EXPECT_EQ(pixels[2 * 20 + 2], kGreen);
    EXPECT_EQ(pixels[5 * 20 + 5], kGreen);
    EXPECT_EQ(pixels[6 * 20 + 6], kRed);
    EXPECT_EQ(pixels[9 * 20 + 19], kRed);
    // Sizes with no area, or beyond the bounds, capture nothing.
    EXPECT_EQ(Cy_WindowUtil::CaptureCanvas(m_boxCanvas, 0, 10), nullptr);
    EXPECT_EQ(Cy_WindowUtil::CaptureCanvas(m_boxCanvas, 20, -1), nullptr);
    EXPECT_EQ(Cy_WindowUtil::CaptureCanvas(m_boxCanvas, Cy_WindowUtil::kMaxCaptureSide + 1, 1), nullptr);
    EXPECT_EQ(Cy_WindowUtil::CaptureCanvas(m_boxCanvas, 16000, 16000), nullptr);
    EXPECT_EQ(Cy_WindowUtil::CaptureCanvas(nullptr, 20, 10), nullptr);
}

// The type text picks the encoding without regard to case; every other
// text, "jpeg" among them, writes BMP.
TEST_F(Cy_ComponentCaptureTest, TheTypeTextPicksTheEncoding)
{
    struct Case {
        const char* type;
        std::string magic;
        bool lossless;
    };
    const Case cases[] = {
        {"png_32", "\x89PNG", true},      {"PNG", "\x89PNG", true},  {"jpeg", "BM", true},
        {"", "BM", true},                 {"BMP_MONO", "BM", false}, {"Jpg", std::string("\xFF\xD8", 2), false},
        {"TIF", std::string("II*\0", 4), true}, {"tif_24", std::string("II*\0", 4), false},
        {"GIF", "GIF8", false},
    };
    const std::vector<uint32_t> pixels = Captured();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const fs::path file = fs::path(Docs()) / (std::string("picture_") + c.type + ".img");
        EXPECT_TRUE(Save({Text(file.string()), Text(c.type)}));
        const std::string bytes = ReadFile(file);
        ASSERT_GE(bytes.size(), c.magic.size());
        EXPECT_EQ(bytes.substr(0, c.magic.size()), c.magic);
        if (c.lossless && HavePillow()) {
            EXPECT_EQ(PillowPixels(file), ExpectedPixels(pixels, 20, 10, 96));
        }
    }
    // No type at all is BMP too.
    const fs::path plain = fs::path(Docs()) / "plain.bmp";
    EXPECT_TRUE(Save({Text(plain.string())}));
    EXPECT_EQ(ReadFile(plain).substr(0, 2), "BM");
    if (!HavePillow())
        GTEST_SKIP() << "python3 with Pillow not found; the files were not decoded";
}

TEST(Cy_ComponentCaptureOptionsTest, OptionsSetResolutionQualityAndCompression)
{
    struct Case {
        const char* text;
        bool accepted;
        int32_t quality, compression, resolutionX, resolutionY;
    };
    const Case cases[] = {
        {"ResolutionX=300;ResolutionY=300", true, 50, 0, 300, 300},
        {"120", false, 120, 0, -1, -1},
        {"Compress=CCITT4", true, 50, 2, -1, -1},
        {"Compress=80", true, 80, 0, -1, -1},
        {"compress=none", true, 50, 3, -1, -1},
        {"80", true, 80, 0, -1, -1},
        // Only the first item that counts is taken; one out of range is
        // replaced by a later one.
        {"80;30", true, 80, 0, -1, -1},
        {"120;30", true, 30, 0, -1, -1},
        {"Compress=CCITT3;70", true, 50, 1, -1, -1},
        {"resolutiony=72;120", true, 120, 0, -1, 72},
        {"-5", false, -5, 0, -1, -1},
        {";", true, 0, 0, -1, -1},
        // A backslash keeps the separator inside its item.
        {"ResolutionX=200\\;ResolutionY=100", true, 50, 0, 200, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Cy_ImageSaveOptions options;
        EXPECT_EQ(CyParseImageSaveOptions(Cy_XString(c.text), options), c.accepted);
        EXPECT_EQ(options.quality, c.quality);
        EXPECT_EQ(options.compression, c.compression);
        EXPECT_EQ(options.resolutionX, c.resolutionX);
        EXPECT_EQ(options.resolutionY, c.resolutionY);
    }
    Cy_ImageSaveOptions untouched;
    EXPECT_FALSE(CyParseImageSaveOptions(Cy_XString(""), untouched));

    EXPECT_EQ(CyImageTypeFromText(Cy_XString("tif_mono")), CY_IMAGETYPE_TIFF_MONO);
    EXPECT_EQ(CyImageTypeFromText(Cy_XString("JPG_32")), CY_IMAGETYPE_JPEG);
    EXPECT_EQ(CyImageTypeFromText(Cy_XString("PNG_64")), CY_IMAGETYPE_BMP);
}

TEST_F(Cy_ComponentCaptureTest, OptionsThatHoldNothingValidWriteNothing)
{
    const fs::path rejected = fs::path(Docs()) / "rejected.png";
    EXPECT_FALSE(Save({Text(rejected.string()), Text("PNG"), Text("120")}));
    EXPECT_FALSE(fs::exists(rejected));

    const fs::path sharp = fs::path(Docs()) / "sharp.png";
    EXPECT_TRUE(Save({Text(sharp.string()), Text("PNG"), Text("ResolutionX=300;ResolutionY=300")}));
    if (HavePillow()) {
        EXPECT_EQ(PillowPixels(sharp).substr(0, 10), "20 10 300\n");
    }
    // An empty options text is no options at all.
    EXPECT_TRUE(Save({Text((fs::path(Docs()) / "empty.png").string()), Text("PNG"), Text("")}));
}

TEST_F(Cy_ComponentCaptureTest, WrongCountsAndMissingCanvasesSaveNothing)
{
    EXPECT_FALSE(Save({}, CY_COMPONENT_E_ARGCOUNT));
    Cy_ObjectPtrT<Cy_Component> bare(new Cy_Component);
    const Cy_Variant args[] = {Text((fs::path(Docs()) / "bare.png").string()), Text("PNG")};
    Cy_Variant result(int32_t(7));
    EXPECT_EQ(bare->CallMethod(Cy_XString("saveToImage"), args, 2, result), 0);
    EXPECT_FALSE(result.ToBoolean());
    EXPECT_FALSE(fs::exists(fs::path(Docs()) / "bare.png"));
    // A path that names no file, or a folder that is not there.
    EXPECT_FALSE(Save({Text(Docs() + "/"), Text("PNG")}));
    EXPECT_FALSE(Save({Text(Docs() + "/missing/x.png"), Text("PNG")}));
    EXPECT_FALSE(Save({Text("http://example.com/x.png"), Text("PNG")}));
    EXPECT_TRUE(host.asked.empty());
}

// A place outside the documents folder is written only when the
// application trusts it or the user agrees; without an application it is
// not written at all.
TEST_F(Cy_ComponentCaptureTest, PlacesOutsideTheDocumentsNeedTrustOrTheUsersYes)
{
    const fs::path file = fs::path(Elsewhere()) / "x.png";
    host.answer = 0;
    EXPECT_FALSE(Save({Text(file.string()), Text("PNG")}));
    EXPECT_FALSE(fs::exists(file));
    ASSERT_EQ(host.asked.size(), 1u);
    EXPECT_EQ(host.asked[0], file.string() + " 0");

    host.answer = 1;
    EXPECT_TRUE(Save({Text(file.string()), Text("PNG")}));
    EXPECT_EQ(ReadFile(file).substr(0, 4), "\x89PNG");
    EXPECT_EQ(host.asked.size(), 2u);

    // A trusted folder is not asked about.
    host.answer = 0;
    m_trusting->trusted = {Cy_XString(Elsewhere().c_str())};
    EXPECT_TRUE(Save({Text((fs::path(Elsewhere()) / "y.png").string()), Text("PNG")}));
    EXPECT_EQ(host.asked.size(), 2u);

    host.application = 0;
    EXPECT_FALSE(Save({Text((fs::path(Elsewhere()) / "z.png").string()), Text("PNG")}));
    EXPECT_FALSE(fs::exists(fs::path(Elsewhere()) / "z.png"));
    // The documents folder needs nobody.
    EXPECT_TRUE(Save({Text((fs::path(Docs()) / "mine.png").string()), Text("PNG")}));
    // Engine names with backslashes and "." or ".." are folded first.
    std::string engine = Docs() + "/sub/../mine2.png";
    for (char& c : engine)
        if (c == '/')
            c = '\\';
    EXPECT_TRUE(Save({Text(engine), Text("PNG")}));
    EXPECT_TRUE(fs::exists(fs::path(Docs()) / "mine2.png"));
    EXPECT_EQ(host.asked.size(), 2u);
}

// Links inside the documents folder: one to a folder elsewhere leads out
// of it and is treated as elsewhere; one at the file's name is replaced by
// the new file, and what it pointed at is left alone.
TEST_F(Cy_ComponentCaptureTest, LinksInTheDocumentsFolderDoNotLeadOut)
{
    fs::create_directory_symlink(Elsewhere(), fs::path(Docs()) / "out");
    const fs::path target = fs::path(Elsewhere()) / "victim.txt";
    std::ofstream(target) << "keep";
    fs::create_symlink(target, fs::path(Docs()) / "picture.png");

    host.answer = 0;
    EXPECT_FALSE(Save({Text(Docs() + "/out/x.png"), Text("PNG")}));
    EXPECT_FALSE(fs::exists(fs::path(Elsewhere()) / "x.png"));
    ASSERT_EQ(host.asked.size(), 1u);
    // The user is asked about where the file would really go.
    EXPECT_EQ(host.asked[0], (fs::path(Elsewhere()) / "x.png").string() + " 0");

    EXPECT_TRUE(Save({Text(Docs() + "/picture.png"), Text("PNG")}));
    EXPECT_FALSE(fs::is_symlink(fs::path(Docs()) / "picture.png"));
    EXPECT_EQ(ReadFile(fs::path(Docs()) / "picture.png").substr(0, 4), "\x89PNG");
    EXPECT_EQ(ReadFile(target), "keep");
    // Nothing but the written files is left in the folder.
    int entries = 0;
    for (const auto& entry : fs::directory_iterator(Docs()))
        entries += entry.path().filename().string()[0] == '.' ? 100 : 1;
    EXPECT_EQ(entries, 2);
    EXPECT_EQ(host.asked.size(), 1u);
}

TEST_F(Cy_ComponentCaptureTest, SaveCanvasToImageAnswersTheWritingResult)
{
    Cy_Variant result;
    EXPECT_EQ(box->SaveCanvasToImage(nullptr, CY_IMAGETYPE_PNG, 50, Cy_XString("x"), result), -1);
    EXPECT_FALSE(result.ToBoolean());
    const fs::path file = fs::path(Docs()) / "canvas.jpg";
    EXPECT_EQ(box->SaveCanvasToImage(m_boxCanvas, CY_IMAGETYPE_JPEG, 90,
                                     Cy_XString(file.string().c_str()), result),
              0);
    EXPECT_TRUE(result.ToBoolean());
    EXPECT_EQ(ReadFile(file).substr(0, 2), std::string("\xFF\xD8", 2));
    // A refused place answers -1.
    host.answer = 0;
    EXPECT_EQ(box->SaveCanvasToImage(m_boxCanvas, CY_IMAGETYPE_PNG, 50,
                                     Cy_XString((fs::path(Elsewhere()) / "no.png").string().c_str()), result),
              -1);
    EXPECT_FALSE(result.ToBoolean());
}

TEST_F(Cy_ComponentCaptureTest, SaveToImageObjectHandsOverTheCapturedImage)
{
    Cy_Variant result;
    EXPECT_EQ(box->CallMethod(Cy_XString("saveToImageObject"), nullptr, 0, result), 0);
    Cy_Object* object = result.ToObject();
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(object->IsInstanceOf(Cy_ImageObject::_TypeCode()));
    auto* image = static_cast<Cy_ImageObject*>(object);
    ASSERT_NE(image->GetImageItem(), nullptr);
    EXPECT_EQ(image->GetImageItem()->GetStatus(), 1);
    int width = 0, height = 0;
    EXPECT_EQ(Cy_ImageLoader::GetImageSize(image->GetValue(), &width, &height, 0), 0);
    EXPECT_EQ(width, 20);
    EXPECT_EQ(height, 10);

    // Without a canvas the result is left as it was.
    Cy_ObjectPtrT<Cy_Component> bare(new Cy_Component);
    Cy_Variant untouched(int32_t(7));
    EXPECT_EQ(bare->CallMethod(Cy_XString("saveToImageObject"), nullptr, 0, untouched), 0);
    EXPECT_EQ(untouched.ToInt32(), 7);
}

// The alignment words, the children's printing mark while the page is
// printed, and the answer of the printer.
TEST_F(Cy_ComponentCaptureTest, PrintPassesTheAlignmentAndMarksTheChildren)
{
    RecordingSink sink;
    sink.watched = {inner};
    Cy_PrintSink* before = Cy_WindowUtil::SetPrintSink(&sink);
    struct Case {
        std::vector<Cy_Variant> args;
        int printDefault, vAlign, hAlign;
    };
    Cy_Variant no;
    no.SetBoolean(false);
    const std::vector<Case> cases = {
        {{}, 1, 0, 0},
        {{no, Text("Bottom"), Text("RIGHT")}, 0, 2, 2},
        {{Cy_Variant(int32_t(1)), Text("top"), Text("left")}, 1, 1, 1},
        {{no, Text("middle")}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Cy_Variant result;
        EXPECT_EQ(box->CallMethod(Cy_XString("print"), c.args.data(), int(c.args.size()), result), 0);
        EXPECT_TRUE(result.ToBoolean());
        ASSERT_FALSE(sink.pages.empty());
        const Cy_PrintPage& page = sink.pages.back();
        EXPECT_EQ(page.printDefault, c.printDefault);
        EXPECT_EQ(page.vAlign, c.vAlign);
        EXPECT_EQ(page.hAlign, c.hAlign);
        EXPECT_EQ(page.width, 20);
        EXPECT_EQ(page.height, 10);
        EXPECT_EQ(sink.printingMarks, std::vector<bool>{true});
        EXPECT_EQ(inner->statusFlags & CY_COMPONENT_PRINTING, 0u);
    }
    // A printer that fails: result false.
    sink.answer = 0;
    Cy_Variant result;
    EXPECT_EQ(box->CallMethod(Cy_XString("print"), nullptr, 0, result), 0);
    EXPECT_FALSE(result.ToBoolean());
    // No printer at all: nothing printed.
    Cy_WindowUtil::SetPrintSink(nullptr);
    EXPECT_EQ(box->CallMethod(Cy_XString("print"), nullptr, 0, result), 0);
    EXPECT_FALSE(result.ToBoolean());
    // Without a canvas there is nothing to print, which counts as done.
    Cy_ObjectPtrT<Cy_Component> bare(new Cy_Component);
    EXPECT_EQ(bare->CallMethod(Cy_XString("print"), nullptr, 0, result), 0);
    EXPECT_TRUE(result.ToBoolean());
    Cy_WindowUtil::SetPrintSink(before);
}

// The PDF sink writes one page of its default printer (A4 at 600 dpi, text
// 100 pixels high); poppler's pdftoppm, when present, renders it back and
// finds the red box where the alignment put it.
TEST_F(Cy_ComponentCaptureTest, ThePdfSinkWritesThePage)
{
    if (!Cy_PdfPrintSink::IsAvailable())
        GTEST_SKIP() << "built without cairo";
    const fs::path pdf = m_root / "page.pdf";
    Cy_PdfPrintSink sink(pdf.string());
    Cy_PrintSink* before = Cy_WindowUtil::SetPrintSink(&sink);
    const Cy_Variant args[] = {Cy_Variant(int32_t(1)), Text("top"), Text("left")};
    Cy_Variant result;
    EXPECT_EQ(box->CallMethod(Cy_XString("print"), args, 3, result), 0);
    Cy_WindowUtil::SetPrintSink(before);
    EXPECT_TRUE(result.ToBoolean());
    const std::string bytes = ReadFile(pdf);
    ASSERT_GE(bytes.size(), 5u);
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");

    if (std::system("command -v pdftoppm >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftoppm not found; the page was not rendered";
    // At 96 dots per inch the page's pixels are the picture's: the box
    // starts at the left edge, four text heights (400 printer pixels, 64
    // here) from the top.
    const fs::path ppm = m_root / "page";
    ASSERT_EQ(RunCommand("pdftoppm -r 96 -singlefile '" + pdf.string() + "' '" + ppm.string() + "' 2>&1"), "");
    const std::string image = ReadFile(ppm.string() + ".ppm");
    std::istringstream header(image);
    std::string magic;
    int width = 0, height = 0, maximum = 0;
    header >> magic >> width >> height >> maximum;
    ASSERT_EQ(magic, "P6");
    const size_t start = size_t(header.tellg()) + 1;
    auto at = [&](int x, int y) {
        const size_t i = start + (size_t(y) * width + x) * 3;
        char text[8];
        std::snprintf(text, sizeof text, "%02x%02x%02x", uint8_t(image[i]), uint8_t(image[i + 1]),
                      uint8_t(image[i + 2]));
        return std::string(text);
    };
    EXPECT_EQ(at(10, 64 + 8), "ff0000");
    EXPECT_EQ(at(3, 64 + 3), "00ff00");
    EXPECT_EQ(at(10, 60), "ffffff");
    EXPECT_EQ(at(30, 64 + 5), "ffffff");
}
