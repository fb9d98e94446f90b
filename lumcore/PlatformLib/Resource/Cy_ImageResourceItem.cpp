// The image item: decoding a loaded body once for every component that
// shows its URL, and freeing the image with the loader.
#include "lumcore/PlatformLib/Resource/Cy_ImageResourceItem.h"

#include "lumbase/io/Cy_Compress.h"
#include "lumpaint/PlatformLib/Image/Cy_ImageItemRef.h"
#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"

CY_IMPLEMENT_TYPE(Cy_ImageResourceItem, Cy_ResourceItem2, "ImageResourceItem")

namespace {

// The image of body, or null when it holds none. An engine-compressed body
// is inflated first, within the limit every resource body has.
void* DecodeImage(const Cy_Buffer& body, const char* name)
{
    Cy_Buffer inflated;
    const Cy_Buffer* bytes = &body;
    if (Cy_Compress::GetCompHeadSize(body) > 0) {
        Cy_Compress codec;
        codec.SetOutputLimit(Cy_Compress::GetBodyLimit());
        if (codec.Decode(body, inflated) != 0)
            return nullptr;
        bytes = &inflated;
    }
    int decoded = 0;
    void* image = Cy_ImageLoader::LoadImageW(*bytes, decoded, Cy_SystemUtil::IsIconFile(Cy_XString(name)));
    // What the loader could not decode comes back as an empty image that
    // nobody would own.
    return decoded ? image : Cy_ImageLoader::UnLoadImage(image);
}

// What the image objects of the Image area, which see the item only
// declared, ask of it (Image/Cy_ImageItemRef.h).
class ImageItemAccess final : public Cy_ImageItemAccess {
public:
    Cy_Object* AsObject(Cy_ImageResourceItem* item) const override { return item; }
    Cy_ImageResourceItem* MakeItem() const override { return new Cy_ImageResourceItem; }
    void* GetImage(const Cy_ImageResourceItem* item) const override { return item->GetImage(); }
    void SetImage(Cy_ImageResourceItem* item, void* image) const override { item->SetImage(image); }
    int32_t GetStatus(const Cy_ImageResourceItem* item) const override { return item->GetStatus(); }
    void SetStatus(Cy_ImageResourceItem* item, int32_t status) const override { item->SetStatus(status); }
    const char* GetName(const Cy_ImageResourceItem* item) const override { return item->GetName(); }
};

const ImageItemAccess g_imageItemAccess;
[[maybe_unused]] const bool g_imageItemAccessRegistered = (Cy_ImageItemAccess::Register(&g_imageItemAccess), true);

}  // namespace

Cy_ImageResourceItem::~Cy_ImageResourceItem()
{
    Cy_ImageLoader::UnLoadImage(m_image.exchange(nullptr));
}

const char* Cy_ImageResourceItem::GetTypeName() const
{
    return _TypeName();
}

void Cy_ImageResourceItem::SetImage(void* image)
{
    void* old = m_image.exchange(image);
    if (old != image)
        Cy_ImageLoader::UnLoadImage(old);
}

int32_t Cy_ImageResourceItem::OnDataLoaded(Cy_ResourceManager2* manager, const Cy_Buffer& body)
{
    if (!body.IsEmpty()) {
        // Decoding is serialised process-wide.
        Cy_ImageLoader::Startup();
        void* image = DecodeImage(body, GetName());
        Cy_ImageLoader::Shutdown();
        SetImage(image);
    }
    if (GetImage())
        return Cy_ResourceItem2::OnDataLoaded(manager, body);
    FailParse(manager);
    return -1;
}

void Cy_ImageResourceItem::OnDestroy()
{
    Cy_ResourceItem2::OnDestroy();
    SetImage(nullptr);
}
