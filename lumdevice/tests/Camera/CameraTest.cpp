// The camera: its settings and their limits, the capture request and what
// it posts, and the capture lists a mobile host posts (the image bytes as
// a byte block, four or six values), bad ones included.
#include "tests/Support/DeviceEventLog.h"

#include "lumdevice/Camera/Cy_CameraUtil.h"
#include "lumdevice/Core/Cy_DeviceKeywordTables.h"
#include "lumdevice/EventInfo/Cy_CameraEventInfos.h"

#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"
#include "lumcore/PlatformLib/Style/Cy_Image.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using device_test::ResultOf;
using device_test::Invoke;
using device_test::Read;
using device_test::TextValue;

constexpr int32_t kTooMany = int32_t(0x85000030);

// A width × height PNG, every pixel opaque red.
Cy_Buffer MakePng(int width, int height)
{
    std::vector<unsigned char> pixels(size_t(width) * size_t(height) * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i + 2] = 0xFF;  // blue, green, red, alpha
        pixels[i + 3] = 0xFF;
    }
    Cy_Buffer png;
    Cy_ImageLoader::Startup();
    void* image = Cy_ImageLoader::LoadRawBitmapData(pixels.data(), width, height, 0);
    EXPECT_EQ(Cy_ImageLoader::ConvertImageToBuffer(&png, image, CY_IMAGETYPE_PNG, 0, 96, 96, 100), 0);
    (void)Cy_ImageLoader::UnLoadImage(image);
    Cy_ImageLoader::Shutdown();
    return png;
}

Cy_Buffer BytesOf(const std::string& text)
{
    return Cy_Buffer(reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
}

TEST(CameraSettings, SettersKeepTheirLimits)
{
    struct Row {
        const char* property;
        Cy_Variant value;
        const char* expected;
    };
    const Row rows[] = {
        {"imagequality", Cy_Variant(int32_t(150)), "100"},
        {"imagequality", Cy_Variant(int32_t(-5)), "0"},
        {"imagequality", Cy_Variant(int32_t(55)), "55"},
        {"imagewidth", Cy_Variant(int32_t(-1)), "100"},
        {"imagewidth", Cy_Variant(int32_t(0)), "0"},
        {"imagewidth", Cy_Variant(int32_t(640)), "640"},
        {"imageheight", Cy_Variant(int32_t(-480)), "100"},
        {"imageheight", Cy_Variant(int32_t(480)), "480"},
        {"encodingtype", TextValue("PNG"), "PNG"},
        {"encodingtype", TextValue("GIF"), "JPEG"},
        {"encodingtype", Cy_Variant(int32_t(1)), "JPEG"},  // a number is no keyword
        {"gettype", TextValue("imagedata"), "imagedata"},
        {"gettype", TextValue("file"), "url"},
    };
    for (const Row& row : rows) {
        Cy_ObjectPtrT<Cy_CameraUtil> camera = new Cy_CameraUtil;
        EXPECT_EQ(camera->SetProperty(Cy_XString(row.property), row.value), 0) << row.property;
        EXPECT_EQ(Read(*camera, row.property), row.expected) << row.property << " " << ResultOf(row.value);
    }
}

TEST(CameraSettings, StartAsTheirDefaults)
{
    Cy_ObjectPtrT<Cy_CameraUtil> camera = new Cy_CameraUtil;
    EXPECT_EQ(Read(*camera, "imagequality"), "100");
    EXPECT_EQ(Read(*camera, "imagewidth"), "0");
    EXPECT_EQ(Read(*camera, "imageheight"), "0");
    EXPECT_EQ(Read(*camera, "encodingtype"), "JPEG");
    EXPECT_EQ(Read(*camera, "gettype"), "url");
}

TEST(CameraSettings, RowsDescribeTheSettingsEventsAndMessages)
{
    Cy_ObjectPtrT<Cy_CameraUtil> camera = new Cy_CameraUtil;
    const device_test::PropRowExpected rows[] = {
        {"imagequality", 0, "Camera ImageQuality Property", "100", &g_Unit_Quality, 0, 2, true},
        {"imagewidth", 0, "Camera ImageWidth Property", "0", nullptr, 0, 2, true},
        {"imageheight", 0, "Camera ImageHeight Property", "0", nullptr, 0, 2, true},
        {"encodingtype", 1, "Camera EncodingType Property", "JPEG", &g_Enum_EncodingType, 0x1, 8, true},
        {"gettype", 1, "Camera GetType Property", "url", &g_Enum_GetType, 0x1, 8, true},
        device_test::EventRowExpected("oncapture", "oncapture(obj:Object, e:lumetra.CameraEventInfo)"),
        device_test::EventRowExpected("onerror", "onerror(obj:Object, e:lumetra.CameraErrorEventInfo)"),
    };
    device_test::ExpectPropRows(*camera, rows);
    const device_test::MethodRowExpected methods[] = {{"takePicture", 0, "takePicture()"}};
    device_test::ExpectMethodRows(*camera, methods);
    EXPECT_EQ(device_test::MessageEvent(*camera, 3891), "oncapture");
    EXPECT_EQ(device_test::MessageEvent(*camera, 3892), "onerror");
    EXPECT_EQ(device_test::MessageEvent(*camera, 3881), "");
}

class CameraRequest : public ::testing::Test {
protected:
    bool Start()
    {
        if (!device_test::StartOrSkip(app))
            return false;
        camera = device_test::BuildOne<Cy_CameraUtil>(app, "Camera");
        return camera != nullptr;
    }

    device_test::DeviceApplication app;
    device_test::EventLog probe;
    Cy_CameraUtil* camera = nullptr;
};

TEST_F(CameraRequest, TakePictureFiresOnceAfterTheCallWithAnEmptyUrl)
{
    if (!Start())
        return;
    ASSERT_TRUE(probe.Listen(*camera, "oncapture"));
    Cy_Variant result;
    EXPECT_EQ(Invoke(*camera, "takePicture", {}, &result), 0);
    EXPECT_EQ(ResultOf(result), "unset");
    EXPECT_EQ(probe.Names(), "");  // posted: nothing before the call returns
    app.PumpPending();
    ASSERT_EQ(probe.Names(), "oncapture");
    const auto* info = probe.Last<Cy_CameraEventInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(device_test::Text(info->url), "");
    EXPECT_EQ(info->reason, 0);
    EXPECT_TRUE(info->imagedata.IsEmpty());
    app.PumpPending();
    EXPECT_EQ(probe.events.size(), 1u);
}

TEST_F(CameraRequest, AnArgumentIsTooManyAndPostsNothing)
{
    if (!Start())
        return;
    ASSERT_TRUE(probe.Listen(*camera, "oncapture"));
    EXPECT_EQ(Invoke(*camera, "takePicture", {Cy_Variant(int32_t(1))}), kTooMany);
    app.PumpPending();
    EXPECT_EQ(probe.Names(), "");
}

TEST_F(CameraRequest, OnlyAnErrorHandlerPostsNothingAndALaterHandlerHearsNothing)
{
    if (!Start())
        return;
    ASSERT_TRUE(probe.Listen(*camera, "onerror"));
    EXPECT_EQ(Invoke(*camera, "takePicture", {}), 0);
    ASSERT_TRUE(probe.Listen(*camera, "oncapture"));
    app.PumpPending();
    EXPECT_EQ(probe.Names(), "");
}

TEST_F(CameraRequest, ScriptHandlersSeeTheCaptureAfterTheScriptReturns)
{
    if (!device_test::StartOrSkip(app))
        return;
    const char* script = R"(
var log = "";
function on_capture(obj, e) { log += "oncapture;"; }
function take() { d.addEventHandler("oncapture", on_capture, this); d.takePicture(); return log; }
function read() { return log; }
)";
    camera = device_test::BuildOne<Cy_CameraUtil>(app, "Camera", script);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(app.Call("take"), "");
    app.PumpPending();
    EXPECT_EQ(app.Call("read"), "oncapture;");
}

// A camera that shows what reaches it: its capture message goes to
// MessageProc, which keeps the values, instead of to the message row.
class PostWatchingCamera : public Cy_CameraUtil {
public:
    _MAP_OBJMESSAGE_INFO* FindObjMessageInfo(int32_t) const override { return nullptr; }
    int32_t MessageProc(int32_t number, const Cy_Variant* values, int count, Cy_Variant&) override
    {
        numbers.push_back(number);
        for (int i = 0; i < count; ++i)
            posted.push_back(values[i].Deref().ToInt32());
        return 0;
    }

    std::vector<int32_t> numbers;
    std::vector<int32_t> posted;
};

TEST_F(CameraRequest, ThePostCarriesTheSettings)
{
    if (!Start())
        return;
    struct Row {
        std::vector<std::pair<const char*, Cy_Variant>> settings;
        std::vector<int32_t> posted;  // after the camera itself
    };
    const Row rows[] = {
        {{}, {100, 0, 0, 0, 0}},
        {{{"imagequality", Cy_Variant(int32_t(80))},
          {"imagewidth", Cy_Variant(int32_t(640))},
          {"imageheight", Cy_Variant(int32_t(480))},
          {"encodingtype", TextValue("PNG")},
          {"gettype", TextValue("imagedata")}},
         {80, 640, 480, 1, 1}},
    };
    for (const Row& row : rows) {
        Cy_ObjectPtrT<PostWatchingCamera> watched = new PostWatchingCamera;
        watched->SetParentObject(app.form.Get());
        ASSERT_TRUE(probe.Listen(*watched, "oncapture"));
        for (const auto& [name, value] : row.settings)
            ASSERT_EQ(watched->SetProperty(Cy_XString(name), value), 0);
        const int32_t held = watched->GetRefCount();
        EXPECT_EQ(Invoke(*watched, "takePicture", {}), 0);
        EXPECT_GT(watched->GetRefCount(), held);  // the message holds the camera
        app.PumpPending();
        EXPECT_EQ(watched->numbers, std::vector<int32_t>{3891});
        EXPECT_EQ(watched->posted, row.posted);
        EXPECT_EQ(watched->GetRefCount(), held);
        watched->OnDestroy();
    }
}

// What a capture info holds, for comparing with a table row.
struct Capture {
    int32_t reason;
    std::string url;
    int imageWidth;  // of the decoded image; -1 without one
    int imageHeight;
    int32_t imagewidth;
    int32_t imageheight;

    bool operator==(const Capture&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Capture& c)
{
    return out << "{" << c.reason << ", '" << c.url << "', image " << c.imageWidth << "x" << c.imageHeight << ", "
               << c.imagewidth << ", " << c.imageheight << "}";
}

Capture CaptureOf(const Cy_CameraEventInfo& info)
{
    const auto* image = dynamic_cast<Cy_Image*>(info.imagedata.Deref().GetObjectRaw());
    return {info.reason,
            device_test::Text(info.url),
            image ? image->Width() : -1,
            image ? image->Height() : -1,
            info.imagewidth,
            info.imageheight};
}

TEST_F(CameraRequest, MobileCaptureListsFillTheInfoOnlyInTheirTwoShapes)
{
    if (!Start())
        return;
    device_test::MobileMode mobile;
    ASSERT_TRUE(probe.Listen(*camera, "oncapture"));

    const Cy_Buffer png = MakePng(3, 2);
    ASSERT_GT(png.GetLength(), 8);
    const int32_t size = png.GetLength();
    const Cy_Variant url = TextValue("file:///photo.png");
    Cy_Variant nested;
    {
        Cy_ObjectPtrT<Cy_VariantArrayObject> array = new Cy_VariantArrayObject;
        nested.SetObject(array.Get(), 0);
    }
    const Capture none{0, "", -1, -1, 0, 0};
    struct Row {
        const char* name;
        std::vector<Cy_Variant> values;
        Capture expected;
    };
    const Row rows[] = {
        {"four values decode the bytes",
         {Cy_Variant(int32_t(0)), url, Cy_Variant(size), Cy_Variant(png)},
         {0, "file:///photo.png", 3, 2, 0, 0}},
        {"six values add the size",
         {Cy_Variant(int32_t(0)), url, Cy_Variant(size), Cy_Variant(png), Cy_Variant(int32_t(640)),
          Cy_Variant(int32_t(480))},
         {0, "file:///photo.png", 3, 2, 640, 480}},
        {"a reason other than 0 decodes nothing",
         {Cy_Variant(int32_t(2)), url, Cy_Variant(size), Cy_Variant(png)},
         {2, "file:///photo.png", -1, -1, 0, 0}},
        {"bytes that are no image",
         {Cy_Variant(int32_t(0)), url, Cy_Variant(int32_t(9)), Cy_Variant(BytesOf("not a png"))},
         {0, "file:///photo.png", -1, -1, 0, 0}},
        {"a cut image",
         {Cy_Variant(int32_t(0)), url, Cy_Variant(size / 2), Cy_Variant(png)},
         {0, "file:///photo.png", -1, -1, 0, 0}},
        {"length 0",
         {Cy_Variant(int32_t(0)), url, Cy_Variant(int32_t(0)), Cy_Variant(png)},
         {0, "file:///photo.png", -1, -1, 0, 0}},
        {"a length past the bytes",
         {Cy_Variant(int32_t(0)), url, Cy_Variant(size + 1), Cy_Variant(png)},
         {0, "file:///photo.png", -1, -1, 0, 0}},
        {"an address in place of the bytes",
         {Cy_Variant(int32_t(0)), url, Cy_Variant(size), Cy_Variant(int32_t(0x10000))},
         none},
        {"five values", {Cy_Variant(int32_t(0)), url, Cy_Variant(size), Cy_Variant(png), Cy_Variant(int32_t(1))}, none},
        {"three values", {Cy_Variant(int32_t(0)), url, Cy_Variant(size)}, none},
        {"an array in place of the url", {Cy_Variant(int32_t(0)), nested, Cy_Variant(size), Cy_Variant(png)}, none},
        {"a text in place of the reason", {TextValue("0"), url, Cy_Variant(size), Cy_Variant(png)}, none},
        {"nothing", {}, none},
    };
    for (const Row& row : rows) {
        probe.events.clear();
        ASSERT_EQ(device_test::PostListToObject(app, camera, 3891, row.values), 0);
        app.PumpPending();
        ASSERT_EQ(probe.Names(), "oncapture") << row.name;
        const auto* info = probe.Last<Cy_CameraEventInfo>();
        ASSERT_NE(info, nullptr) << row.name;
        EXPECT_EQ(CaptureOf(*info), row.expected) << row.name;
    }
}

TEST_F(CameraRequest, MobileModePostsNothing)
{
    if (!Start())
        return;
    device_test::MobileMode mobile;
    ASSERT_TRUE(probe.Listen(*camera, "oncapture"));
    EXPECT_EQ(Invoke(*camera, "takePicture", {}), 0);
    app.PumpPending();
    EXPECT_EQ(probe.Names(), "");
}

TEST_F(CameraRequest, ErrorListsNeedBothValues)
{
    if (!Start())
        return;
    ASSERT_TRUE(probe.Listen(*camera, "onerror"));
    const device_test::ErrorRow rows[] = {
        {true, {Cy_Variant(int32_t(1101)), TextValue("text")}, 1101, "text"},
        {true, {Cy_Variant(int32_t(1101))}, 0, ""},
        {true, {Cy_Variant(int32_t(1101)), TextValue("text"), TextValue("more")}, 0, ""},
        {false, {Cy_Variant(int32_t(1101)), TextValue("text")}, 0, ""},  // a desktop copies nothing
    };
    device_test::ExpectErrorRows<Cy_CameraErrorEventInfo>(app, probe, camera, 3892, "onerror", rows);
}

}  // namespace
