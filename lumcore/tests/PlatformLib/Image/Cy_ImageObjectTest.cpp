// The image object: the ID rules (quotes, bindings, expressions, object
// references), the written form, the reload of an unloaded item, bytes in
// and out, the clip rectangle, and its class object.
#include "lumpaint/PlatformLib/Image/Cy_ImageObject.h"

#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"
#include "lumcore/PlatformLib/Resource/Cy_ImageResourceItem.h"
#include "lumbase/text/Cy_Buffer.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// An image object whose loading is recorded and serves an item named
// after the ID, as the resource road does.
class RecordingImage : public Cy_ImageObject {
public:
    // With serve off the call is only recorded and no item appears. With it on, the ID must
    // already be stored, because both the record and the item name read it back through
    // GetImageID.
    int32_t LoadImageW() override
    {
        loads.push_back(GetImageID().GetString());
        if (serve) {
            auto* item = new Cy_ImageResourceItem;
            item->SetName((std::string("res/") + GetImageID().GetString()).c_str());
            item->SetImage(Cy_ImageLoader::LoadRawBitmapData(nullptr, 4, 2, 0));
            // Status 1 marks the item as loaded; left at 0, GetValue would ask for another load
            // instead of returning the image.
            item->SetStatus(1);
            SetImageItem(item);
        }
        return 0;
    }
    // The base version is not called, so when an item vanishes in these tests the caller dropped
    // it, not this method.
    int32_t UnLoadImage() override
    {
        ++unloads;
        return 0;
    }
    std::vector<std::string> loads;
    int unloads = 0;
    bool serve = false;
};

// Reads the whole file in binary mode, so no byte is translated. A file that can't be opened gives
// an empty buffer rather than an error here.
Cy_Buffer Fixture(const char* name)
{
    std::ifstream in(std::filesystem::path(LUM_IMAGE_TEST_DIR) / name, std::ios::binary);
    const std::vector<unsigned char> bytes(std::istreambuf_iterator<char>(in), {});
    return Cy_Buffer(bytes.data(), int(bytes.size()));
}

}  // namespace

TEST(Cy_ImageObjectTest, SetImageIdLoadsNamesAndSkipsBindings)
{
    Cy_ObjectPtrT<RecordingImage> image(new RecordingImage);
    image->serve = true;
    // Outer blanks go first, then the quotes, and LoadImageW already sees the bare logo.png.
    image->SetImageID(Cy_XString("  'logo.png'  "));
    EXPECT_STREQ(image->GetImageID().GetString(), "logo.png");
    EXPECT_EQ(image->loads, (std::vector<std::string>{"logo.png"}));
    EXPECT_STREQ(image->GetImageURL().GetString(), "res/logo.png");
    // The ID is compared in its stripped form, so setting the same name again loads nothing.
    image->SetImageID(Cy_XString("logo.png"));
    EXPECT_EQ(image->loads.size(), 1u);

    // A new ID gives the old image back first.
    for (const char* id : {"bind:item.img", "EXPR(a)", "[object Image]", "Bind(x)"}) {
        SCOPED_TRACE(id);
        // These forms are stored as written but not loaded, and the prefix matches in upper, lower
        // or mixed case.
        image->SetImageID(Cy_XString(id));
        EXPECT_STREQ(image->GetImageID().GetString(), id);
        EXPECT_EQ(image->GetImageItem(), nullptr);
    }
    EXPECT_EQ(image->loads.size(), 1u);
    // Only the first of the four finds an item to give back; the other three start without one.
    EXPECT_EQ(image->unloads, 1);
}

TEST(Cy_ImageObjectTest, LoadAndSaveTheWrittenForm)
{
    Cy_ObjectPtrT<RecordingImage> image(new RecordingImage);
    for (const char* text : {"URL('a.png')", "URL(\"a.png\")", "URL(a.png)", "a.png"}) {
        SCOPED_TRACE(text);
        // Clearing the ID makes each row set it anew; otherwise a.png from the row before would
        // satisfy the check.
        image->SetImageID(Cy_XString());
        EXPECT_EQ(image->Load(Cy_XString(text)), 0);
        EXPECT_STREQ(image->GetImageID().GetString(), "a.png");
    }
    Cy_XString saved;
    // Saving writes single quotes whichever form was read; the last one read here had none.
    EXPECT_EQ(image->Save(saved, Cy_XString()), 0);
    EXPECT_STREQ(saved.GetString(), "URL('a.png')");

    // An expression is accepted with 0 but leaves the ID alone.
    EXPECT_EQ(image->Load(Cy_XString("expr:foo")), 0);
    EXPECT_STREQ(image->GetImageID().GetString(), "a.png");
    // Empty text returns -1 and still resets the object to its default, as the next checks show.
    EXPECT_EQ(image->Load(Cy_XString()), -1);
    EXPECT_EQ(image->ChkDefault(), 1);
    // The string still holds the earlier URL, so Save has to empty it, not just skip writing.
    EXPECT_EQ(image->Save(saved, Cy_XString()), 0);
    EXPECT_STREQ(saved.GetString(), "");
}

TEST(Cy_ImageObjectTest, AnUnloadedItemIsReloadedOrDropped)
{
    Cy_ObjectPtrT<RecordingImage> image(new RecordingImage);
    void* raw = Cy_ImageLoader::LoadRawBitmapData(nullptr, 2, 2, 0);
    image->SetImageIdx(raw);
    // State 0 under an empty ID: GetValue drops the image.
    EXPECT_EQ(image->GetValue(), nullptr);
    EXPECT_EQ(image->GetImageItem(), nullptr);

    // A new frame list is needed because the first one went with the dropped item.
    raw = Cy_ImageLoader::LoadRawBitmapData(nullptr, 2, 2, 0);
    image->SetImageIdx(raw);
    image->GetImageItem()->SetStatus(1);
    EXPECT_EQ(image->GetValue(), raw);

    // An item that is not loaded under an ID loads the ID again.
    image->serve = true;
    image->SetImageID(Cy_XString("b.png"));
    // Setting the status back to 0 makes GetValue, not a plain getter, call LoadImageW a second
    // time; serve must be on for it to return an image.
    image->GetImageItem()->SetStatus(0);
    EXPECT_NE(image->GetValue(), nullptr);
    EXPECT_EQ(image->loads, (std::vector<std::string>{"b.png", "b.png"}));

    // The URL it already has keeps the item; another drops it.
    Cy_ImageResourceItem* item = image->GetImageItem();
    // The URL is compared with the item's name, which is res/ plus the ID.
    image->SetImageURL(Cy_XString("res/b.png"));
    EXPECT_EQ(image->GetImageItem(), item);
    image->SetImageURL(Cy_XString("other"));
    EXPECT_EQ(image->GetImageItem(), nullptr);
}

TEST(Cy_ImageObjectTest, BytesInAndOut)
{
    Cy_ObjectPtrT<Cy_ImageObject> image(new Cy_ImageObject);
    Cy_Buffer out;
    EXPECT_EQ(image->GetImageBuffer(&out), 0);
    // Bytes that can't be decoded return 0 and leave the object without an image.
    EXPECT_EQ(image->SetImageBuffer(Cy_Buffer(reinterpret_cast<const unsigned char*>("junk"), 4)), 0);
    EXPECT_EQ(image->GetValue(), nullptr);

    ASSERT_EQ(image->SetImageBuffer(Fixture("rgba.png")), 1);
    EXPECT_EQ(image->GetImageItem()->GetStatus(), 1);
    // An item made from bytes has no name, so the URL is empty.
    EXPECT_STREQ(image->GetImageURL().GetString(), "");
    ASSERT_EQ(image->GetImageBuffer(&out), 1);
    // A 32-bit BMP at 96 dpi of the 3 × 2 frame.
    ASSERT_EQ(out.GetLength(), 54 + 24);
    EXPECT_EQ(out.GetAt(0), 'B');
    EXPECT_EQ(out.GetAt(28), 32);
    // Bytes 38 and 39 are the low half of the horizontal pixels per metre, little-endian: 96 /
    // 0.0254 rounds to 3780.
    EXPECT_EQ(out.GetAt(38) | (out.GetAt(39) << 8), 3780);
}

TEST(Cy_ImageObjectTest, ClipRectStaysInsideTheFirstFrame)
{
    Cy_ObjectPtrT<Cy_ImageObject> image(new Cy_ImageObject);
    image->SetClipRect(Cy_Rect(0, 0, 1, 1));  // no image: nothing happens
    image->SetImageIdx(Cy_ImageLoader::LoadRawBitmapData(nullptr, 100, 50, 0));
    // SetImageIdx leaves the status at 0, and with an empty ID GetValue below would then drop the
    // image.
    image->GetImageItem()->SetStatus(1);
    // The rectangle reaches past the 100 × 50 frame on all sides and is cut back to it.
    image->SetClipRect(Cy_Rect(-10, -10, 500, 500));
    auto* frame = static_cast<Cy_ImageLoadInfoList*>(image->GetValue())->GetImageLoadInfo(0);
    ASSERT_NE(frame->clipRect, nullptr);
    EXPECT_EQ(*frame->clipRect, Cy_Rect(0, 0, 100, 50));
    EXPECT_EQ(frame->FrameRect(), Cy_Rect(0, 0, 100, 50));
    image->SetClipRect(Cy_Rect(10, 5, 20, 15));
    EXPECT_EQ(*frame->clipRect, Cy_Rect(10, 5, 20, 15));
    // Clearing leaves a null pointer, not a rectangle of the full frame, so code reading clipRect
    // must test it first.
    image->ClearClipRect();
    EXPECT_EQ(frame->clipRect, nullptr);
}

TEST(Cy_ImageObjectTest, ClassObjectMakesInstances)
{
    Cy_ImageObject::Cy_ImageObjectClassObject* classObject = Cy_ImageObject::GetClassObject();
    ASSERT_NE(classObject, nullptr);
    EXPECT_STREQ(classObject->GetTypeName(), "Cy_ImageObjectClassObject");
    Cy_ObjectPtr instance(classObject->CreateInstanceObject());
    ASSERT_NE(instance, nullptr);
    EXPECT_STREQ(instance->GetTypeName(), "Cy_ImageObject");
    // The instance leads back to the very class object that made it, not to a copy.
    EXPECT_EQ(instance->GetClassObjectBase(), classObject);
    EXPECT_EQ(instance->IsInstanceOf("Cy_ImageObject"), 1);
    EXPECT_EQ(instance->IsInstanceOf(Cy_Object::_TypeCode()), 1);
    EXPECT_EQ(instance->IsInstanceOf("Cy_Window"), 0);
    Cy_ObjectPtrT<Cy_ClassObjectBase> clone(classObject->GetCloneObj());
    EXPECT_STREQ(clone->GetTypeName(), "Cy_ImageObjectClassObject");

    Cy_ObjectPtrT<Cy_ImageResourceItem> item(new Cy_ImageResourceItem);
    EXPECT_STREQ(item->GetTypeName(), "ImageResourceItem");
    // A new item starts unloaded and without an image, which is why the tests above set status 1
    // themselves.
    EXPECT_EQ(item->GetStatus(), 0);
    EXPECT_EQ(item->GetImage(), nullptr);
}
