// The image value: the ID and URL rules, the written form URL('name'), and
// the bridge to the image loader for bytes given to the object.
#include "lumpaint/PlatformLib/Image/Cy_ImageObject.h"

#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"
#include "lumbase/text/Cy_Buffer.h"

#include <algorithm>

// Keeps an image's ID, URL and resource item in step and gives out the decoded frames on demand. A
// written value goes through Load to SetImageID, which stores the cleaned name and calls the
// virtual LoadImageW; GetValue repeats that path when the held item is not in state 1. Bytes come
// in another way: SetImageBuffer decodes them and SetImageIdx puts the result in a new item.
CY_IMPLEMENT_CLASS_OBJECT(Cy_ImageObject, Cy_Object, 0)

namespace {

// Whether text starts with one of the five-character prefixes, compared
// without regard to case.
bool HasPrefix(const Cy_XString& text, std::initializer_list<const char*> prefixes)
{
    // The prefixes are five characters long, so a shorter text cannot match any of them.
    if (text.GetLength() < 5)
        return false;
    const Cy_XString head = text.Left(5);
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [&](const char* prefix) { return head.CompareNoCase(prefix) == 0; });
}

// Bindings and expressions name no image.
bool IsBindingOrExpression(const Cy_XString& text)
{
    return HasPrefix(text, {"bind:", "bind(", "expr:", "expr("});
}

// What the held item answers, through the access the Resource area
// registered (Cy_ImageItemRef.h); a hold on nothing answers state 0, no
// image and no name.
int32_t ItemStatus(const Cy_ImageItemRef& item)
{
    const Cy_ImageItemAccess* access = Cy_ImageItemAccess::Find();
    return item && access ? access->GetStatus(item.Get()) : 0;
}

void SetItemStatus(const Cy_ImageItemRef& item, int32_t status)
{
    if (const Cy_ImageItemAccess* access = Cy_ImageItemAccess::Find(); item && access)
        access->SetStatus(item.Get(), status);
}

// Does not look at the state: an item in state 0 gives its image too, so callers that need decoded
// frames ask ItemStatus first.
void* ItemImage(const Cy_ImageItemRef& item)
{
    const Cy_ImageItemAccess* access = Cy_ImageItemAccess::Find();
    return item && access ? access->GetImage(item.Get()) : nullptr;
}

const char* ItemName(const Cy_ImageItemRef& item)
{
    const Cy_ImageItemAccess* access = Cy_ImageItemAccess::Find();
    return item && access ? access->GetName(item.Get()) : nullptr;
}

}  // namespace

Cy_ImageObject::Cy_ImageObject() = default;
// Leaves the URL empty; SetImageItem is the call that also copies the item's name into m_url.
Cy_ImageObject::Cy_ImageObject(Cy_ImageResourceItem* item) : m_item(item) {}
Cy_ImageObject::~Cy_ImageObject() = default;

const char* Cy_ImageObject::GetTypeName() const
{
    return _TypeName();
}

Cy_ClassObjectBase* Cy_ImageObject::GetClassObjectBase() const
{
    return m_classObject.Get();
}

void Cy_ImageObject::SetClassObjectBase(const Cy_ClassObjectBase* classObject)
{
    m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
}

void Cy_ImageObject::SetDefault()
{
    if (m_item) {
        // Must come before Release: an override of UnLoadImage would find nothing in m_item
        // afterwards.
        UnLoadImage();
        m_item.Release();
    }
    m_id = Cy_XString();
    m_url = Cy_XString();
}

int Cy_ImageObject::ChkDefault() const
{
    return !m_item && m_id.GetLength() == 0 && m_url.GetLength() == 0 ? 1 : 0;
}

int32_t Cy_ImageObject::Load(const Cy_XString& text, const Cy_XString&)
{
    if (text.GetLength() == 0) {
        SetDefault();
        return -1;
    }
    if (IsBindingOrExpression(text))
        return 0;
    // The opening mark is sought as a single quote, then a double quote, then a bracket; the
    // closing mark in the same order from the end. URL('a') gives start 4 and end 6, so Mid(5, 1)
    // is the name a. A bare name has no marks: start stays -1, end becomes the length and the
    // whole text is taken.
    int start = text.Find(u'\'');
    if (start < 0)
        start = text.Find(u'"');
    if (start < 0)
        start = text.Find(u'(');
    int end = text.ReverseFind(u'\'');
    if (end < 0)
        end = text.ReverseFind(u'"');
    if (end < 0)
        end = text.ReverseFind(u')');
    if (end < 0)
        end = text.GetLength();
    const int first = start + 1;
    // URL('') makes first and end both 5, which sets an empty ID.
    SetImageID(end > first ? text.Mid(first, end - first) : Cy_XString());
    return 0;
}

int32_t Cy_ImageObject::Load(const Cy_XString& text)
{
    return Load(text, Cy_XString(" "));
}

int32_t Cy_ImageObject::Save(Cy_XString& out, const Cy_XString&) const
{
    if (m_id.GetLength() == 0) {
        out = Cy_XString();
        return 0;
    }
    Cy_XString text("URL('");
    text += m_id;
    text += "')";
    out = text;
    return 0;
}

int32_t Cy_ImageObject::LoadImageW()
{
    return 0;
}

int32_t Cy_ImageObject::UnLoadImage()
{
    return 0;
}

void* Cy_ImageObject::GetValue()
{
    if (!m_item)
        return nullptr;
    if (ItemStatus(m_item) == 1)
        return ItemImage(m_item);
    // Not loaded yet: load the ID afresh (an empty ID empties the object).
    const Cy_XString id = m_id;
    // SetImageID returns early when the name equals m_id, so without this clearing the reload
    // would stop there and load nothing.
    m_id = Cy_XString();
    Load(id);
    return ItemImage(m_item);
}

void* Cy_ImageObject::GetLoadedImage() const
{
    return ItemStatus(m_item) == 1 ? ItemImage(m_item) : nullptr;
}

// Swaps the item without calling UnLoadImage and leaves the ID alone; a null item also leaves the
// old URL in place.
void Cy_ImageObject::SetImageItem(Cy_ImageResourceItem* item)
{
    m_item = item;
    if (m_item)
        m_url = Cy_XString(ItemName(m_item));
}

void Cy_ImageObject::SetImageIdx(void* image)
{
    m_item.Release();
    const Cy_ImageItemAccess* access = Cy_ImageItemAccess::Find();
    Cy_ImageResourceItem* item = access ? access->MakeItem() : nullptr;
    // The image belongs to this object from the call on: with no item to hold it, it is freed
    // here, so the caller must not free it again.
    if (!item) {
        Cy_ImageLoader::UnLoadImage(image);
        return;
    }
    m_item = item;
    access->SetImage(item, image);
}

void Cy_ImageObject::SetLoadedImage(void* image)
{
    SetImageIdx(image);
    if (image && m_item)
        SetItemStatus(m_item, 1);
}

void Cy_ImageObject::SetImageURL(const Cy_XString& url)
{
    if (url == m_url)
        return;
    // SetDefault empties the URL and the ID as well, so the new URL has to be stored after it.
    if (m_item)
        SetDefault();
    m_url = url;
}

Cy_ImageObjectPtr Cy_ImageObject::SetImageID(const Cy_XString& id)
{
    // The copy matters: id may refer to m_id itself, as GetImageID returns a reference, and
    // SetDefault below empties m_id.
    Cy_XString name = id;
    name.Remove(u'\'');
    name.Remove(u'"');
    name.Trim();
    if (name == m_id)
        return Cy_ImageObjectPtr(this);
    if (m_item)
        SetDefault();
    m_id = name;
    // These names are stored but not loaded; "[obje" has five characters because HasPrefix
    // compares just that many.
    if (HasPrefix(m_id, {"bind:", "bind(", "expr:", "expr(", "[obje"}))
        return Cy_ImageObjectPtr(this);
    if (m_id.GetLength() > 0) {
        LoadImageW();
        // The base LoadImageW sets no item, so the URL follows the ID only when an override has
        // filled m_item.
        if (m_item)
            m_url = Cy_XString(ItemName(m_item));
    }
    return Cy_ImageObjectPtr(this);
}

int Cy_ImageObject::GetImageBuffer(Cy_Buffer* out)
{
    void* image = GetValue();
    if (!image)
        return 0;
    Cy_ImageLoader::Startup();
    // The answer tells only whether there is an image; a failed encoder
    // leaves out as it was.
    (void)Cy_ImageLoader::ConvertImageToBuffer(out, image, CY_IMAGETYPE_BMP, 0, -1, -1, 100);
    Cy_ImageLoader::Shutdown();
    return 1;
}

int Cy_ImageObject::SetImageBuffer(const Cy_Buffer& data)
{
    if (m_item)
        SetDefault();
    m_url = Cy_XString();
    // The loader leaves decoded untouched on failure, so it must start at 0. The item then stays
    // in state 0, and the next GetValue goes back to loading by ID.
    int decoded = 0;
    Cy_ImageLoader::Startup();
    void* image = Cy_ImageLoader::LoadImageW(data, decoded, 0);
    Cy_ImageLoader::Shutdown();
    SetImageIdx(image);
    if (decoded && m_item)
        SetItemStatus(m_item, 1);
    return decoded;
}

void Cy_ImageObject::SetClipRect(const Cy_Rect& r)
{
    auto* list = static_cast<Cy_ImageLoadInfoList*>(GetValue());
    Cy_ImageLoadInfo* frame = list ? list->GetImageLoadInfo(0) : nullptr;
    if (!frame)
        return;
    // The min and max keep left <= right and top <= bottom even for a negative size. For a 100 x
    // 50 frame, a request of (80, -10, 130, 30) is cut to (80, 0, 100, 30).
    const Cy_Rect bounds(std::min(0, frame->width), std::min(0, frame->height), std::max(0, frame->width),
                         std::max(0, frame->height));
    Cy_Rect clip = r;
    clip.Intersect(bounds);
    // The clip lives in the frame, not in this object, so it goes away with the image.
    if (!frame->clipRect)
        frame->clipRect = std::make_unique<Cy_Rect>();
    *frame->clipRect = clip;
}

void Cy_ImageObject::ClearClipRect()
{
    auto* list = static_cast<Cy_ImageLoadInfoList*>(GetValue());
    Cy_ImageLoadInfo* frame = list ? list->GetImageLoadInfo(0) : nullptr;
    if (frame)
        frame->clipRect.reset();
}
