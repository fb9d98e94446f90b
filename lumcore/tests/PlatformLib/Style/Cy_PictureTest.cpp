// Image and picture values: the written image form, loading through the
// application's image cache, the script members and the image list.
#include "lumcore/PlatformLib/Style/Cy_Picture.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One recorded call to RequestImage. The pointers are kept for identity checks and own nothing, so
// they are valid only while the test holds the objects.
struct ImageRequest {
    std::string url;
    Cy_Component* component;
    Cy_ImageObject* image;
    int flag;
    int redraw;
};

// An application whose image cache records what it is asked.
class CacheGlobal : public Cy_PlatformGlobal {
public:
    int32_t DelImage(const Cy_XString& key, const Cy_XString&) override
    {
        deleted.emplace_back(key.GetString());
        return 0;
    }
    // Stands in for the real request: it records the arguments, loads nothing and returns the
    // answer the test has set. The mode argument is stored as flag.
    int32_t RequestImage(const Cy_XString& url, const Cy_XString&, Cy_Component* component, Cy_ImageObject* image,
                         int32_t, int32_t mode, int32_t redraw) override
    {
        requests.push_back({url.GetString(), component, image, mode, redraw});
        return answer;
    }
    std::vector<ImageRequest> requests;
    std::vector<std::string> deleted;
    // Result of each RequestImage call. A test sets it to a failure code to see what GetImage
    // makes of it.
    int32_t answer = 0;
};

class RedrawComponent : public Cy_Component {
public:
    void Redraw(int kind) override { redraws.push_back(kind); }
    std::vector<int> redraws;
};

class PictureTest : public ::testing::Test {
protected:
    // Connects the component to the recording application before a test body runs. Values find the
    // image cache through their component, so a load made without this link would not be recorded.
    void SetUp() override
    {
        global = new CacheGlobal;
        component = new RedrawComponent;
        component->SetPlatformGlobal(global.Get());
    }
    // Declared before the component because members are destroyed in reverse order: the component
    // lets go first, while the application is still held here.
    Cy_ObjectPtrT<CacheGlobal> global;
    Cy_ObjectPtrT<RedrawComponent> component;
};

std::string SaveOf(const Cy_Object& value)
{
    // Starts with a text that no row expects, so a Save that returns 0 without writing its output
    // is noticed. A null text pointer is turned into "", since std::string cannot be built from
    // null.
    Cy_XString out("stale");
    EXPECT_EQ(value.Save(out, Cy_XString(" ")), 0);
    return out.GetString() ? out.GetString() : "";
}

TEST_F(PictureTest, TextsReadAndWriteBack)
{
    struct Row {
        const char* text;
        int32_t result;
        const char* saved;
    };
    // Quotes of either kind, or none, are written back as single quotes. Bindings and expressions
    // load with 0 but hold no image address, so they save as "" and count as default. An empty
    // text is answered with -1.
    const Row rows[] = {
        {"URL('a/b.png')", 0, "URL('a/b.png')"},
        {"url(\"img/x y.png\")", 0, "URL('img/x y.png')"},
        {"URL(plain.png)", 0, "URL('plain.png')"},
        {"bind:column", 0, ""},
        {"EXPR(a+b)", 0, ""},
        {"", -1, ""},
    };
    for (const Row& row : rows) {
        Cy_ObjectPtrT<Cy_Picture> picture(new Cy_Picture(component.Get()));
        EXPECT_EQ(picture->Load(Cy_XString(row.text)), row.result) << row.text;
        EXPECT_EQ(SaveOf(*picture), row.saved) << row.text;
        // Tests the first character of the expected text: an empty one starts with the terminating
        // zero, so the value must then report itself as default.
        EXPECT_EQ(picture->ChkDefault(), *row.saved ? 0 : 1) << row.text;
    }
    Cy_ObjectPtrT<Cy_Picture> fresh(new Cy_Picture);
    EXPECT_EQ(fresh->ChkDefault(), 1);
    EXPECT_EQ(SaveOf(*fresh), "");
}

TEST_F(PictureTest, LoadingAsksTheCacheOfTheComponentsApplication)
{
    Cy_ObjectPtrT<Cy_Picture> picture(new Cy_Picture(component.Get()));
    EXPECT_EQ(picture->GetTargetComp(), component.Get());
    ASSERT_EQ(picture->Load(Cy_XString("URL('img/a.png')")), 0);
    ASSERT_EQ(global->requests.size(), 1u);
    const ImageRequest& request = global->requests[0];
    EXPECT_EQ(request.url, "img/a.png");
    EXPECT_EQ(request.component, component.Get());
    // The request carries the picture's own image object, not a temporary one.
    EXPECT_EQ(request.image, picture->GetImageObject().Get());
    EXPECT_EQ(request.flag, 0);
    EXPECT_EQ(request.redraw, 1);

    // Dropping the picture gives the image back to the cache.
    picture->Destroy();
    // The key given back is the address that was requested, without the URL('') around it. Destroy
    // also clears the target component, as the next check shows.
    EXPECT_EQ(global->deleted, std::vector<std::string>{"img/a.png"});
    EXPECT_EQ(picture->GetTargetComp(), nullptr);
}

TEST_F(PictureTest, WithoutATargetNothingIsRequested)
{
    Cy_ObjectPtrT<Cy_Picture> picture(new Cy_Picture);
    // Having no target is no error: the load answers 0 and the address is kept for saving, but no
    // component leads to a cache.
    EXPECT_EQ(picture->Load(Cy_XString("URL('a.png')")), 0);
    EXPECT_EQ(SaveOf(*picture), "URL('a.png')");
    EXPECT_TRUE(global->requests.empty());

    // Setting the target does not request the address loaded earlier. The single request comes
    // from Init, which is why its address is b.png and not a.png.
    picture->SetTargetComp(component.Get());
    picture->Init(Cy_XString("URL('b.png')"), nullptr);
    ASSERT_EQ(global->requests.size(), 1u);
    EXPECT_EQ(global->requests[0].url, "b.png");
}

TEST_F(PictureTest, CacheAnswersEmptyUrlsWithoutARequest)
{
    Cy_ObjectPtrT<Cy_Image> image(new Cy_Image);
    EXPECT_EQ(global->GetImage(Cy_XString(""), Cy_XString(""), nullptr, image.Get(), 0, 1), 0);
    // A text of just two double quotes counts as empty too, and both forms answer 0.
    EXPECT_EQ(global->GetImage(Cy_XString("\"\""), Cy_XString(""), nullptr, image.Get(), 0, 1), 0);
    EXPECT_TRUE(global->requests.empty());
    // GetImage does not pass the request's own code on: -7 comes out as -1.
    global->answer = -7;
    EXPECT_EQ(global->GetImage(Cy_XString("gone.png"), Cy_XString(""), nullptr, image.Get(), 0, 1), -1);
    // An address that cannot be resolved is no request.
    Cy_ObjectPtrT<Cy_PlatformGlobal> bare(new Cy_PlatformGlobal);
    EXPECT_EQ(bare->GetImage(Cy_XString("a.png"), Cy_XString(""), nullptr, image.Get(), 0, 1), -1);
}

TEST_F(PictureTest, LoadImageMethodTakesUrlAndRedrawFlag)
{
    Cy_ObjectPtrT<Cy_Image> image(new Cy_Image);
    // An image has no target of its own here. The run base object gives it the component through
    // which the application is found.
    image->SetRunBaseObject(component.Get());
    Cy_Variant result;
    // A call without arguments is answered with this code and must not reach the cache.
    EXPECT_EQ(image->CallMethod(Cy_XString("loadImage"), nullptr, 0, result), 0x7FFFFFFF);
    EXPECT_TRUE(global->requests.empty());

    Cy_Variant args[2];
    args[0].Set(Cy_XString("URL('one.png')"));
    args[1].SetBoolean(1);
    EXPECT_EQ(image->CallMethod(Cy_XString("loadImage"), args, 2, result), 0);
    EXPECT_EQ(image->CallMethod(Cy_XString("loadImage"), args, 1, result), 0);
    // The address may also come without URL(). The three calls with arguments ask for one.png,
    // one.png and two.png, which makes two requests. The last passes no second argument, so its
    // redraw flag is 0.
    args[0].Set(Cy_XString("two.png"));
    EXPECT_EQ(image->CallMethod(Cy_XString("loadImage"), args, 1, result), 0);
    ASSERT_EQ(global->requests.size(), 2u);  // the same ID again loads nothing
    EXPECT_EQ(global->requests[0].url, "one.png");
    EXPECT_EQ(global->requests[0].redraw, 1);
    EXPECT_EQ(global->requests[1].url, "two.png");
    EXPECT_EQ(global->requests[1].redraw, 0);
}

// setBinary takes a byte block, directly or through a reference, and
// answers whether it decoded as 1 or 0; anything else is an argument that
// does not fit, with the image and the result left as they were.
TEST_F(PictureTest, SetBinaryTakesOnlyAByteBlock)
{
    // A 1x1 24-bit BMP: file header, info header, one padded pixel row.
    const unsigned char bmp[] = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 1, 0, 0, 0, 1,
                                 0,   0,   0,  1, 0, 24, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0x13, 0x0b, 0, 0, 0x13, 0x0b,
                                 0,   0,   0,  0, 0, 0, 0, 0, 0, 0, 0x20, 0x40, 0x60, 0};
    Cy_ObjectPtrT<Cy_Image> image(new Cy_Image);
    // Holds a 7 that setBinary never answers, so the checks below can tell an untouched result
    // from a written 0 or 1.
    Cy_Variant result(int32_t(7));
    // The code does not fit a signed 32-bit number as written, so it is given as unsigned and
    // converted. The comparisons then have the same signed type on both sides.
    constexpr int32_t kArgumentMismatch = int32_t(0x81000006u);
    EXPECT_EQ(image->CallMethod(Cy_XString("setBinary"), nullptr, 0, result), kArgumentMismatch);
    Cy_Variant text(Cy_XString("x"));
    EXPECT_EQ(image->CallMethod(Cy_XString("setBinary"), &text, 1, result), kArgumentMismatch);
    EXPECT_EQ(result.GetTag(), CY_VT_INT32);
    EXPECT_EQ(result.GetInt32Raw(), 7);
    EXPECT_EQ(image->GetLoadedImage(), nullptr);

    Cy_Variant block;
    block.SetBinary(bmp, int(sizeof bmp));
    Cy_Variant reference;
    // The reference points at block and does not replace it, so block must stay alive during the
    // call and setBinary has to follow the reference to reach the bytes.
    reference.SetReference(&block);
    EXPECT_EQ(image->CallMethod(Cy_XString("setBinary"), &reference, 1, result), 0);
    EXPECT_EQ(result.GetTag(), CY_VT_INT32);
    EXPECT_EQ(result.GetInt32Raw(), 1);
    EXPECT_NE(image->GetLoadedImage(), nullptr);

    block.SetBinary(bmp, 10);  // cut short: no frame
    // The call still returns 0, because the argument is of the right kind. The failed decoding
    // shows in the result alone.
    EXPECT_EQ(image->CallMethod(Cy_XString("setBinary"), &block, 1, result), 0);
    EXPECT_EQ(result.GetInt32Raw(), 0);
}

TEST_F(PictureTest, ImageScriptProperties)
{
    Cy_ObjectPtrT<Cy_Image> image(new Cy_Image);
    EXPECT_EQ(image->SetProperty(Cy_XString("name"), Cy_Variant(Cy_XString("logo"))), 0);
    EXPECT_EQ(image->SetProperty(Cy_XString("url"), Cy_Variant(Cy_XString("theme::logo.png"))), 0);
    Cy_Variant out;
    ASSERT_EQ(image->GetProperty(Cy_XString("name"), out), 0);
    EXPECT_EQ(out.ToString(), Cy_XString("logo"));
    ASSERT_EQ(image->GetProperty(Cy_XString("width"), out), 0);
    // With no picture loaded the width reads as 0 and is not an error.
    EXPECT_EQ(out.ToInt32(), 0);
    EXPECT_TRUE(global->requests.empty());  // setting "url" loads nothing

    const _MAP_OBJPROP_INFO* width = image->FindObjPropInfo("width");
    ASSERT_NE(width, nullptr);
    // No setter in the row makes the property read-only. The last check sees the same for height
    // from the script side, where setting it must not return 0.
    EXPECT_EQ(width->info.setter.byValue, nullptr);
    EXPECT_EQ(width->info.typeCode, 3);
    EXPECT_NE(image->SetProperty(Cy_XString("height"), Cy_Variant(int32_t(5))), 0);
}

TEST_F(PictureTest, SetImageChecksItsArgument)
{
    Cy_ObjectPtrT<Cy_Picture> picture(new Cy_Picture(component.Get()));
    Cy_Variant result;
    // A missing argument and an argument of the wrong class give different codes, so the two cases
    // are checked apart.
    EXPECT_EQ(picture->CallMethod(Cy_XString("setImage"), nullptr, 0, result), int32_t(0x8500012B));

    Cy_Variant notImage;
    // A picture is an object but not an image, so it is refused and the result is set to false.
    notImage.SetObject(picture.Get(), 0);
    EXPECT_EQ(picture->CallMethod(Cy_XString("setImage"), &notImage, 1, result), 0x05000001);
    EXPECT_FALSE(result.ToBoolean());

    Cy_ObjectPtrT<Cy_Image> image(new Cy_Image);
    image->SetOwner(component.Get());
    Cy_Variant given;
    given.SetObject(image.Get(), 0);
    EXPECT_EQ(picture->CallMethod(Cy_XString("setImage"), &given, 1, result), 0);
    EXPECT_TRUE(result.ToBoolean());
    // The picture's target and the image's owner are the same component here, and it is asked to
    // redraw exactly once, with kind 4.
    EXPECT_EQ(component->redraws, std::vector<int>{4});

    Cy_Variant held;
    EXPECT_EQ(picture->CallMethod(Cy_XString("getImage"), nullptr, 0, held), 0);
    // getImage hands back the very object that was set, so picture and script share it.
    EXPECT_EQ(held.ToObject(), image.Get());
}

TEST(ImageUrlTest, ALaterImageOfTheSameNameReplacesTheEarlier)
{
    const char xml[] = "<Images><Image id='a' url='first.png'/><Image id='a' url='second.png'/>"
                       "<Image id='b' url='b.png'/></Images>";
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc);
    // The size of the array includes the terminating zero, which is not part of the document, so
    // one is taken off.
    ASSERT_EQ(doc->LoadXML(xml, int(sizeof(xml) - 1)), 1);
    Cy_XmlNode root(doc->GetRootNode());
    Cy_ImageUrl list;
    EXPECT_EQ(list.LoadImageUrl(root), 0);
    // Three nodes give two entries, because the second 'a' takes the place of the first.
    EXPECT_EQ(list.GetCount(), 2);
    ASSERT_NE(list.Find("a"), nullptr);
    EXPECT_EQ(std::string(list.Find("a")->GetUrl().GetString()), "second.png");
}

}  // namespace
