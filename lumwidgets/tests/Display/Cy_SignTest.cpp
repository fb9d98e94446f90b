// The sign pad on the headless window layer: its rows and modes, strokes
// from injected pointer moves with their thinning, onsigned with its point
// list, committing, clearing and saving to a file (the mono BMP checked bit
// for bit), and the pad as painted, compared with scenes/signs.png.
#include "lumwidgets/Display/Cy_Sign.h"

#include "lumwidgets/Display/Cy_SignMouseMoveEventInfo.h"
#include "tests/Button/ButtonScene.h"

#include "lumpaint/PlatformLib/Geometry/Cy_PainterPath.h"
#include "lumpaint/PlatformLib/Image/Cy_ImageObject.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumdata/Cy_Dataset.h"
#include "platform/image/PngWrite.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace lum_button_test;

namespace {

std::string ReadText(Cy_Component* sign, const char* name)
{
    Cy_Variant value;
    EXPECT_EQ(sign->GetProperty(Cy_XString(name), value), 0) << name;
    return value.Deref().ToString().GetString();
}

TEST(SignRows, RowsMethodsAndModes)
{
    Cy_ObjectPtr made(Cy_Sign::GetClassObject()->CreateInstanceObject());
    auto* sign = dynamic_cast<Cy_Sign*>(made.Get());
    ASSERT_NE(sign, nullptr);
    const std::vector<std::string> properties = {
        "background",      "gradation",   "border",        "color",       "strokepen",   "strokejoin",
        "strokecap",       "miterjoinlimit", "value",      "displaynulltext", "displaysignedtext",
        "displaysigneddata", "imageformat", "jpegquality", "updatebindingvalue", "onsetfocus", "onkillfocus",
        "onlbuttondown",   "onlbuttonup", "onmousemove",   "onsigned"};
    for (size_t i = 0; i < properties.size(); ++i) {
        const _MAP_OBJPROP_INFO* row = sign->GetObjPropInfo(int(i));
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->item.name, properties[i]) << i;
    }
    EXPECT_STREQ(sign->FindObjPropInfo("onsigned")->info.helpText, "onsigned(obj:Object,e:lumetra.EventInfo)");
    EXPECT_EQ(sign->GetObjStatusMapCount(), 4);
    EXPECT_EQ(sign->GetObjPseudoMapCount(), 4);

    // Modes and their fallbacks.
    const std::pair<const char*, const char*> cases[][2] = {
        {{"imageformat", "PNG"}, {"imageformat", "PNG"}},
        {{"imageformat", "JPEG"}, {"imageformat", "BMP,Mono"}},
        {{"displaysigneddata", "text"}, {"displaysigneddata", "text"}},
        {{"displaysigneddata", "both"}, {"displaysigneddata", "image"}},
        {{"updatebindingvalue", "afterkillfocus"}, {"updatebindingvalue", "afterkillfocus"}},
        {{"updatebindingvalue", "never"}, {"updatebindingvalue", "valuechange"}},
        {{"jpegquality", "250"}, {"jpegquality", "250"}},
    };
    for (const auto& [given, read] : cases) {
        ASSERT_EQ(sign->SetProperty(Cy_XString(given.first), Cy_Variant(Cy_XString(given.second))), 0);
        EXPECT_EQ(ReadText(sign, read.first), read.second) << given.second;
    }
    // The event object is the pad's own, named on first read.
    Cy_Variant signedEvent, again;
    ASSERT_EQ(sign->GetProperty(Cy_XString("onsigned"), signedEvent), 0);
    ASSERT_EQ(sign->GetProperty(Cy_XString("onsigned"), again), 0);
    ASSERT_NE(signedEvent.Deref().ToObject(), nullptr);
    EXPECT_EQ(signedEvent.Deref().ToObject(), again.Deref().ToObject());
    EXPECT_STREQ(signedEvent.Deref().ToObject()->GetName(), "onsigned");
    // saveSignToFile needs its path.
    Cy_Variant result;
    EXPECT_EQ(sign->CallMethod(Cy_XString("saveSignToFile"), nullptr, 0, result),
              static_cast<int32_t>(0x8500012b));
}

constexpr uint32_t kWhite = 0xFFFFFFFF;

// Pads drawn on; the whole scene is compared with scenes/signs.png on the
// headless back end and, with LUM_WINDOW_BACKEND=gtk on an X display, on
// the screen (scenes/signs-gtk.png is such a screenshot, taken under
// Xvfb); a scene that differs writes what the window showed to
// signs-actual.png in the working folder.
class SignPaint : public ButtonScene {
protected:
    void SetUp() override
    {
        ButtonScene::SetUp();
        if (IsSkipped())
            return;
        Build(280, 80,
              R"(<Sign id="sign" left="10" top="10" width="120" height="60" background="#ffffff" strokepen="2 solid #0000ff"/>)"
              R"(<Sign id="mono" left="150" top="10" width="120" height="60" background="#00ff00" strokepen="6 solid #ff0000"/>)");
        sign = Get<Cy_Sign>("sign");
        mono = Get<Cy_Sign>("mono");
        ASSERT_NE(sign, nullptr);
        ASSERT_NE(mono, nullptr);
        Listen(sign, {"onsigned"});
        Listen(mono, {"onsigned"});
    }

    // A stroke through window points: pressed at the first, moved through
    // the others with the button down, released at the last.
    void Stroke(std::initializer_list<Cy_Point> points)
    {
        plat::headless::AdvanceClock(1000);
        const Cy_Point* first = points.begin();
        plat::headless::MouseMove(first->x, first->y);
        plat::headless::MouseDown(first->x, first->y);
        Pump();
        for (const Cy_Point& at : points) {
            if (&at == first)
                continue;
            plat::headless::MouseMove(at.x, at.y);
            Pump();
        }
        const Cy_Point& last = *(points.end() - 1);
        plat::headless::MouseUp(last.x, last.y);
        Pump();
    }

    static int StrokeCount(const Cy_Sign* pad)
    {
        return pad->GetStrokes().Get() ? pad->GetStrokes().Get()->GetCount() : 0;
    }
    static const Cy_PainterPath* StrokeAt(const Cy_Sign* pad, int index)
    {
        return dynamic_cast<const Cy_PainterPath*>(pad->GetStrokes().GetAt(index));
    }

    int32_t Call(Cy_Sign* pad, const char* method, std::vector<Cy_Variant> args, Cy_Variant& result)
    {
        return pad->CallMethod(Cy_XString(method), args.empty() ? nullptr : args.data(), int(args.size()), result);
    }

    Cy_Sign* sign = nullptr;
    Cy_Sign* mono = nullptr;
};

TEST_F(SignPaint, StrokesFollowThePointerThinned)
{
    // A click without movement is a stroke of its one point.
    Stroke({{20, 20}});
    ASSERT_EQ(StrokeCount(sign), 1);
    EXPECT_EQ(StrokeAt(sign, 0)->GetCount(), 1);
    EXPECT_EQ(StrokeAt(sign, 0)->GetPoint(0).x, 10);
    EXPECT_EQ(StrokeAt(sign, 0)->GetPoint(0).y, 10);
    // 3 right and 3 down stays within the box around the last point; 5
    // right leaves it.
    Stroke({{30, 40}, {33, 43}, {35, 40}, {70, 20}, {100, 50}, {120, 30}});
    ASSERT_EQ(StrokeCount(sign), 2);
    const Cy_PainterPath* second = StrokeAt(sign, 1);
    ASSERT_EQ(second->GetCount(), 5);
    EXPECT_EQ(second->GetPoint(1).x, 25);
    EXPECT_EQ(second->GetPoint(1).y, 30);
    // Moves without the button add nothing.
    plat::headless::MouseMove(60, 60);
    Pump();
    EXPECT_EQ(second->GetCount(), 5);
    PaintAll();
    // The stroke is drawn in the pad's pen from (20, 30) to (60, 10) in
    // the pad: its middle lies on the window's (50, 30).
    const uint32_t onStroke = PixelAt(50, 30);
    EXPECT_EQ(onStroke & 0xFF, 0xFFu);
    EXPECT_LT(onStroke >> 16 & 0xFF, 0x40u);
    EXPECT_EQ(PixelAt(20, 60), kWhite);
    Stroke({{160, 20}, {200, 60}, {260, 20}});
    PaintAll();

    const plat::WindowPixels shown = Presented();
    const std::string png =
        plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4, plat::PixelOrder::BGRA, true);
    const std::string reference = std::string(LUM_ENGINE_SOURCE_DIR) + "lumwidgets/tests/Display/scenes/signs.png";
    if (const char* save = std::getenv("LUM_SIGN_SCENE_SAVE"))
        std::ofstream(save, std::ios::binary | std::ios::trunc) << png;
    std::ifstream file(reference, std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (png != expected) {
        std::ofstream("signs-actual.png", std::ios::binary | std::ios::trunc) << png;
        ADD_FAILURE() << "the window differs from " << reference << "; what it showed is in signs-actual.png";
    }
}

// Notes the strokes onsigned hands over.
class StrokeListener : public Cy_Object {
public:
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        auto* signedInfo = dynamic_cast<Cy_SignMouseMoveEventInfo*>(info);
        Cy_Variant list;
        if (signedInfo && signedInfo->GetProperty(Cy_XString("pointlist"), list) == 0)
            if (auto* array = dynamic_cast<Cy_ObjectArrayObject*>(list.Deref().ToObject()))
                counts.push_back(array->GetCount());
        return 0;
    }
    std::vector<int> counts;
};

TEST_F(SignPaint, CommittingOnceClearingAndTheValue)
{
    Cy_ObjectPtrT<StrokeListener> strokes(new StrokeListener);
    Cy_Variant event;
    ASSERT_EQ(sign->GetProperty(Cy_XString("onsigned"), event), 0);
    static_cast<Cy_EventObject*>(event.Deref().ToObject())
        ->AddHandler(strokes.Get(), CyEventHandler(&StrokeListener::Handle));
    Stroke({{20, 20}, {60, 50}});
    Stroke({{80, 20}});
    Cy_Variant result;
    ASSERT_EQ(Call(sign, "saveSign", {}, result), 0);
    EXPECT_TRUE(result.IsEmpty());
    // onsigned had both strokes; the pad now holds the image, no strokes.
    ASSERT_EQ(Events(), (std::vector<std::string>{"onsigned"}));
    EXPECT_EQ(strokes->counts, (std::vector<int>{2}));
    EXPECT_TRUE(sign->IsSigned());
    ASSERT_NE(sign->GetValueImage(), nullptr);
    EXPECT_NE(sign->GetValueImage()->GetValue(), nullptr);
    EXPECT_EQ(StrokeCount(sign), 0);
    Cy_ImageObject* image = sign->GetValueImage();
    // A second commit finds nothing to sign; a press takes no stroke.
    ASSERT_EQ(Call(sign, "saveSign", {}, result), 0);
    EXPECT_EQ(Events().size(), 1u);
    EXPECT_EQ(sign->GetValueImage(), image);
    Stroke({{40, 40}});
    EXPECT_EQ(StrokeCount(sign), 0);
    // clear() keeps the image and still refuses strokes; clear(true) empties.
    ASSERT_EQ(Call(sign, "clear", {}, result), 0);
    EXPECT_FALSE(sign->IsSigned());
    EXPECT_EQ(sign->GetValueImage(), image);
    Stroke({{40, 40}});
    EXPECT_EQ(StrokeCount(sign), 0);
    ASSERT_EQ(Call(sign, "clear", {Cy_Variant(true)}, result), 0);
    EXPECT_EQ(sign->GetValueImage(), nullptr);
    Stroke({{40, 40}});
    EXPECT_EQ(StrokeCount(sign), 1);
    // An unbound pad's push succeeds.
    ASSERT_EQ(Call(sign, "updateToDataset", {}, result), 0);
    EXPECT_TRUE(result.ToBoolean());
}

TEST_F(SignPaint, BindingFocusAndTouch)
{
    Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset);
    ASSERT_GE(dataset->AddColumn(Cy_XString("sign"), CY_COLTYPE_BLOB, 0, 0), 0);
    ASSERT_GE(dataset->AddColumn(Cy_XString("note"), CY_COLTYPE_STRING, 10, 0), 0);
    ASSERT_GE(dataset->AppendRow(0), 0);
    // A pad without a value image is not changed by its binding.
    EXPECT_EQ(sign->NotifyBindColumn(Cy_XString("value"), dataset.Get(), 0, 0, -1), -1);
    // Touch scrolling is taken from the page while the pad is not signed.
    CY_WINMSG_MOUSE_ARG record;
    record.size = sizeof record;
    Cy_ObjectPtrT<Cy_MouseEventInfo> info(new Cy_MouseEventInfo(&record));
    EXPECT_EQ(sign->OnVTouchScroll(nullptr, info.Get()), 1);
    EXPECT_EQ(sign->OnKineticScroll(nullptr, info.Get()), 1);
    EXPECT_EQ(sign->OnKineticScroll(nullptr, nullptr), 0);

    // In "afterkillfocus" mode the pad commits when the focus leaves.
    ASSERT_EQ(sign->SetProperty(Cy_XString("updatebindingvalue"), Cy_Variant(Cy_XString("afterkillfocus"))), 0);
    Stroke({{20, 20}, {60, 50}});
    EXPECT_FALSE(sign->IsSigned());
    Stroke({{200, 40}});
    EXPECT_TRUE(sign->IsSigned());
    ASSERT_NE(sign->GetValueImage(), nullptr);
    EXPECT_EQ(sign->OnHTouchScroll(nullptr, info.Get()), 0);

    // A bound block of image bytes is loaded; other cells and properties
    // are refused.
    Cy_Buffer bytes;
    ASSERT_EQ(mono->GetValueImage(), nullptr);
    ASSERT_EQ(sign->GetValueImage()->GetImageBuffer(&bytes), 1);
    Cy_Variant block;
    block.SetBinary(bytes);
    ASSERT_GE(dataset->SetColumn(0, 0, block), 0);
    ASSERT_GE(dataset->SetColumn(0, 1, Cy_Variant(Cy_XString("x"))), 0);
    EXPECT_EQ(sign->NotifyBindColumn(Cy_XString("value"), dataset.Get(), 0, 0, -1), 0);
    EXPECT_EQ(sign->NotifyBindColumn(Cy_XString("value"), dataset.Get(), 0, 1, -1), -1);
    EXPECT_EQ(sign->NotifyBindColumn(Cy_XString("text"), dataset.Get(), 0, 0, -1), -1);
    // The value row takes image bytes too; bytes of no image change
    // nothing, a null value empties the pad.
    ASSERT_EQ(mono->SetProperty(Cy_XString("value"), block), 0);
    ASSERT_NE(mono->GetValueImage(), nullptr);
    EXPECT_NE(mono->GetValueImage()->GetValue(), nullptr);
    Cy_ImageObject* held = mono->GetValueImage();
    Cy_Variant junk;
    junk.SetBinary(reinterpret_cast<const unsigned char*>("not an image"), 12);
    ASSERT_EQ(mono->SetProperty(Cy_XString("value"), junk), 0);
    EXPECT_EQ(mono->GetValueImage(), held);
    Cy_Variant none;
    none.SetNULL();
    ASSERT_EQ(mono->SetProperty(Cy_XString("value"), none), 0);
    EXPECT_EQ(mono->GetValueImage(), nullptr);
    EXPECT_EQ(sign->OnHotKeyDown(nullptr, info.Get()), 1);
}

// Reads a whole file; empty when there is none.
std::string Slurp(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

uint32_t Le32(const std::string& bytes, size_t at)
{
    return uint32_t(uint8_t(bytes[at])) | uint32_t(uint8_t(bytes[at + 1])) << 8 |
           uint32_t(uint8_t(bytes[at + 2])) << 16 | uint32_t(uint8_t(bytes[at + 3])) << 24;
}

TEST_F(SignPaint, AMonoBmpTurnsGreenWhiteAndRedBlack)
{
    Stroke({{170, 40}, {250, 40}});
    // A documents folder of the test's own.
    char folder[] = "/tmp/lum-sign-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string root = folder, documents = root + "/docs/";
    ASSERT_EQ(::mkdir(documents.c_str(), 0700), 0);
    setenv("XDG_DOCUMENTS_DIR", documents.c_str(), 1);
    ASSERT_EQ(std::string(Cy_SystemUtil::GetMyDocumentPath().GetString()), documents);
    // "JPEG" is no keyword: the default 1-bit BMP stays. A relative name
    // goes into the documents folder; one that climbs out of it is
    // elsewhere, refused without trust rules or a user to ask.
    ASSERT_EQ(mono->SetProperty(Cy_XString("imageformat"), Cy_Variant(Cy_XString("JPEG"))), 0);
    Cy_Variant result, outside;
    ASSERT_EQ(Call(mono, "saveSignToFile", {Cy_Variant(Cy_XString("sign.bmp"))}, result), 0);
    EXPECT_TRUE(result.ToBoolean());
    ASSERT_EQ(Call(mono, "saveSignToFile", {Cy_Variant(Cy_XString("../escape.bmp"))}, outside), 0);
    EXPECT_FALSE(outside.ToBoolean());
    unsetenv("XDG_DOCUMENTS_DIR");
    EXPECT_TRUE(Slurp(root + "/escape.bmp").empty());
    const std::string bmp = Slurp(documents + "sign.bmp");
    std::remove((documents + "sign.bmp").c_str());
    ::rmdir(documents.c_str());
    ::rmdir(root.c_str());
    ASSERT_GT(bmp.size(), 62u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    const uint32_t offset = Le32(bmp, 10), width = Le32(bmp, 18), height = Le32(bmp, 22);
    EXPECT_EQ(uint8_t(bmp[28]), 1);  // bits per pixel
    EXPECT_EQ(width, 120u);
    EXPECT_EQ(height, 60u);
    const size_t stride = ((width + 31) / 32) * 4;
    ASSERT_GE(bmp.size(), offset + stride * height);
    // Rows bottom up, most significant bit first; each index names a
    // palette entry (blue, green, red, reserved).
    auto colourAt = [&](int x, int y) {
        const size_t row = offset + stride * (height - 1 - y);
        const int index = (uint8_t(bmp[row + x / 8]) >> (7 - x % 8)) & 1;
        return Le32(bmp, 54 + index * 4) & 0xFFFFFF;
    };
    EXPECT_EQ(colourAt(5, 5), 0xFFFFFFu);    // green, luminance 149
    EXPECT_EQ(colourAt(60, 30), 0x000000u);  // red, luminance 76
    // The strokes stay: saving is no commit.
    EXPECT_EQ(StrokeCount(mono), 1);
    EXPECT_FALSE(mono->IsSigned());
    EXPECT_EQ(Events(), (std::vector<std::string>{"onsigned", "onsigned"}));
}

}  // namespace
