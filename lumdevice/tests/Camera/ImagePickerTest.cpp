// The image picker: open's argument rules, and what a mobile host's
// success and error lists give the infos (values left out keep their
// defaults; the image bytes only as a byte block).
#include "tests/Support/DeviceEventLog.h"

#include "lumdevice/Camera/Cy_ImagePicker.h"
#include "lumdevice/EventInfo/Cy_ImagePickerEventInfos.h"

#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"
#include "lumcore/PlatformLib/Style/Cy_Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using device_test::ResultOf;
using device_test::Invoke;
using device_test::TextValue;

constexpr int32_t kTooMany = int32_t(0x85000030);
constexpr int32_t kTooFew = int32_t(0x8500012b);

// Bytes of a 1 × 1 image in the BMP form the image object writes.
Cy_Buffer MakeImageBytes()
{
    Cy_ObjectPtrT<Cy_Image> image = new Cy_Image;
    const unsigned char pixel[4] = {0, 0xFF, 0, 0xFF};
    Cy_ImageLoader::Startup();
    image->SetLoadedImage(Cy_ImageLoader::LoadRawBitmapData(pixel, 1, 1, 0));
    Cy_ImageLoader::Shutdown();
    Cy_Buffer bytes;
    EXPECT_EQ(image->GetImageBuffer(&bytes), 1);
    return bytes;
}

TEST(ImagePickerRows, EventsMethodAndMessages)
{
    Cy_ObjectPtrT<Cy_ImagePicker> picker = new Cy_ImagePicker;
    const device_test::PropRowExpected rows[] = {
        device_test::EventRowExpected("onsuccess", "onsuccess(obj:Object, e:lumetra.ImagePickerEventInfo)"),
        device_test::EventRowExpected("onerror", "onerror(obj:Object, e:lumetra.ImagePickerErrorEventInfo)"),
    };
    device_test::ExpectPropRows(*picker, rows);
    const device_test::MethodRowExpected methods[] = {{"open", 1, "open(strGetType[, strGetImageType])"}};
    device_test::ExpectMethodRows(*picker, methods);
    EXPECT_EQ(device_test::MessageEvent(*picker, 3881), "onsuccess");
    EXPECT_EQ(device_test::MessageEvent(*picker, 3882), "onerror");
    EXPECT_EQ(device_test::MessageEvent(*picker, 3891), "");
}

class ImagePickerTest : public ::testing::Test {
protected:
    bool Start()
    {
        if (!device_test::StartOrSkip(app))
            return false;
        picker = device_test::BuildOne<Cy_ImagePicker>(app, "ImagePicker");
        return picker != nullptr;
    }

    device_test::DeviceApplication app;
    device_test::EventLog probe;
    Cy_ImagePicker* picker = nullptr;
};

TEST_F(ImagePickerTest, OpenTakesOneOrTwoChoicesOfZeroOrOne)
{
    if (!Start())
        return;
    ASSERT_TRUE(probe.Listen(*picker, "onsuccess"));
    struct Row {
        const char* name;
        std::vector<Cy_Variant> args;
        int32_t code;
        const char* result;
        const char* fired;
    };
    const Row rows[] = {
        {"0", {Cy_Variant(int32_t(0))}, 0, "true", "onsuccess"},
        {"1, 0", {Cy_Variant(int32_t(1)), Cy_Variant(int32_t(0))}, 0, "true", "onsuccess"},
        {"2", {Cy_Variant(int32_t(2))}, 0, "false", ""},
        {"a text", {TextValue("0")}, 0, "false", ""},
        {"0, 5", {Cy_Variant(int32_t(0)), Cy_Variant(int32_t(5))}, 0, "false", ""},
        {"-1", {Cy_Variant(int32_t(-1))}, 0, "false", ""},
        {"0.5", {Cy_Variant(0.5)}, 0, "false", ""},
        {"none", {}, kTooFew, "false", ""},
        {"three", {Cy_Variant(int32_t(0)), Cy_Variant(int32_t(0)), Cy_Variant(int32_t(0))}, kTooMany, "false", ""},
    };
    for (const Row& row : rows) {
        probe.events.clear();
        Cy_Variant result;
        EXPECT_EQ(Invoke(*picker, "open", row.args, &result), row.code) << row.name;
        EXPECT_EQ(ResultOf(result), row.result) << row.name;
        app.PumpPending();
        EXPECT_EQ(probe.Names(), row.fired) << row.name;
    }
}

TEST_F(ImagePickerTest, WithoutASuccessHandlerOpenPostsNothing)
{
    if (!Start())
        return;
    ASSERT_TRUE(probe.Listen(*picker, "onerror"));
    Cy_Variant result;
    EXPECT_EQ(Invoke(*picker, "open", {Cy_Variant(int32_t(0))}, &result), 0);
    EXPECT_EQ(ResultOf(result), "unset");
    app.PumpPending();
    EXPECT_EQ(probe.Names(), "");
}

TEST_F(ImagePickerTest, ADesktopSuccessCarriesTheDefaults)
{
    if (!Start())
        return;
    ASSERT_TRUE(probe.Listen(*picker, "onsuccess"));
    ASSERT_EQ(Invoke(*picker, "open", {Cy_Variant(int32_t(1))}), 0);
    app.PumpPending();
    const auto* info = probe.Last<Cy_ImagePickerEventInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(device_test::Text(info->imageurl), "");
    EXPECT_TRUE(info->imagedata.IsEmpty());
    EXPECT_TRUE(info->imagefile.IsEmpty());
}

TEST_F(ImagePickerTest, MobileSuccessListsFillWhatTheyCarry)
{
    if (!Start())
        return;
    device_test::MobileMode mobile;
    ASSERT_TRUE(probe.Listen(*picker, "onsuccess"));
    const Cy_Buffer bytes = MakeImageBytes();
    const int32_t size = bytes.GetLength();
    const Cy_Buffer junk(reinterpret_cast<const unsigned char*>("\x89PNG...."), 8);
    const Cy_Variant url = TextValue("content://picked/7");
    struct Row {
        const char* name;
        std::vector<Cy_Variant> values;
        const char* imageurl;
        bool image;
    };
    const Row rows[] = {
        {"url, length and bytes", {url, Cy_Variant(size), Cy_Variant(bytes)}, "content://picked/7", true},
        {"the url alone", {url}, "content://picked/7", false},
        {"url and length", {url, Cy_Variant(size)}, "content://picked/7", false},
        {"bytes that do not decode", {url, Cy_Variant(int32_t(8)), Cy_Variant(junk)}, "content://picked/7", false},
        {"an address for the bytes", {url, Cy_Variant(size), Cy_Variant(int32_t(4096))}, "", false},
        {"a number for the url", {Cy_Variant(int32_t(7))}, "", false},
        {"four values", {url, Cy_Variant(size), Cy_Variant(bytes), url}, "", false},
        {"nothing", {}, "", false},
    };
    for (const Row& row : rows) {
        probe.events.clear();
        ASSERT_EQ(device_test::PostListToObject(app, picker, 3881, row.values), 0);
        app.PumpPending();
        ASSERT_EQ(probe.Names(), "onsuccess") << row.name;
        const auto* info = probe.Last<Cy_ImagePickerEventInfo>();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(device_test::Text(info->imageurl), row.imageurl) << row.name;
        const auto* image = dynamic_cast<Cy_Image*>(info->imagedata.Deref().GetObjectRaw());
        EXPECT_EQ(image != nullptr, row.image) << row.name;
        if (image) {
            EXPECT_EQ(image->Width(), 1);
            EXPECT_EQ(image->Height(), 1);
        }
        EXPECT_TRUE(info->imagefile.IsEmpty());
    }
}

TEST_F(ImagePickerTest, MobileErrorListsKeepWhatIsLeftOut)
{
    if (!Start())
        return;
    device_test::MobileMode mobile;
    ASSERT_TRUE(probe.Listen(*picker, "onerror"));
    struct Row {
        std::vector<Cy_Variant> values;
        int32_t statuscode;
        const char* errormsg;
    };
    const Row rows[] = {
        {{Cy_Variant(int32_t(1101)), TextValue("text")}, 1101, "text"},
        {{Cy_Variant(int32_t(7))}, 7, ""},
        {{TextValue("7")}, 0, ""},
        {{Cy_Variant(int32_t(1101)), TextValue("text"), TextValue("more")}, 0, ""},
    };
    for (const Row& row : rows) {
        const auto* info = device_test::PostForInfo<Cy_ImagePickerErrorEventInfo>(
            app, probe, picker, 3882, row.values, "onerror");
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->statuscode, row.statuscode);
        EXPECT_EQ(device_test::Text(info->errormsg), row.errormsg);
    }
}

TEST_F(ImagePickerTest, MobileModeAnswersNothingAndPostsNothing)
{
    if (!Start())
        return;
    device_test::MobileMode mobile;
    ASSERT_TRUE(probe.Listen(*picker, "onsuccess"));
    Cy_Variant result;
    EXPECT_EQ(Invoke(*picker, "open", {Cy_Variant(int32_t(0))}, &result), 0);
    EXPECT_EQ(ResultOf(result), "unset");
    app.PumpPending();
    EXPECT_EQ(probe.Names(), "");
}

TEST_F(ImagePickerTest, AnAbsentArgumentListIsTooMany)
{
    if (!Start())
        return;
    ASSERT_TRUE(probe.Listen(*picker, "onsuccess"));
    Cy_Variant result;
    EXPECT_EQ(picker->method_open(nullptr, 1, result), kTooMany);
    EXPECT_EQ(ResultOf(result), "false");
    app.PumpPending();
    EXPECT_EQ(probe.Names(), "");
}

}  // namespace
