// The resource agent: decoding images into the name table, and the counted
// look-ups and deletes over it.
#include "lumcore/PlatformLib/Resource/Cy_ResourceAgent.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"

#include <cstring>

// Keeps decoded images in a table by name, with a use count on each. Creating goes through
// CreateImage, which lists a fresh decode with one use; look-ups and added references raise the
// count, and DeleteResourceImage lowers it and unloads at the last use. One critical section
// guards the table, and the loader's process-wide lock is taken inside it while decoding.
CY_IMPLEMENT_TYPE(Cy_ResourceAgent, Cy_Object, "ResourceAgent")

namespace {

// Whether a name is that of an icon file, which decides how its bytes are
// decoded.
int IsIconName(const char* name)
{
    // A name shorter than the four characters of the suffix is refused before the pointer is moved
    // back from its end. For "a.ICO" the length is 5, so the comparison starts at index 1 and the
    // answer is 1.
    const size_t length = name ? std::strlen(name) : 0;
    return length >= 4 && cy_stricmp(name + length - 4, ".ico") == 0 ? 1 : 0;
}

// Brackets a decode with the loader's process-wide lock.
class LoaderSession {
public:
    LoaderSession() { Cy_ImageLoader::Startup(); }
    ~LoaderSession() { Cy_ImageLoader::Shutdown(); }
    LoaderSession(const LoaderSession&) = delete;
    LoaderSession& operator=(const LoaderSession&) = delete;
};

}  // namespace

Cy_ResourceAgent::~Cy_ResourceAgent()
{
    plat::CriticalSectionLock lock(m_lock);
    for (int i = m_images.GetCount() - 1; i >= 0; --i)
        m_images.ElementAt(i).image = Cy_ImageLoader::UnLoadImage(m_images.ElementAt(i).image);
    m_images.RemoveAll();
}

const char* Cy_ResourceAgent::GetTypeName() const
{
    return _TypeName();
}

// Both public overloads come here and differ only in decode. Creating a listed name adds no use:
// two creates followed by one delete unload the image, so a user that needs a use of its own takes
// it with GetResourceHandle or AddResourceRef.
template <class DECODE>
void* Cy_ResourceAgent::CreateImage(const char* name, DECODE&& decode)
{
    if (!name || !*name)
        return nullptr;
    plat::CriticalSectionLock lock(m_lock);
    if (const ImageEntry* listed = m_images.Lookup(name); listed && listed->image)
        return listed->image;

    int decoded = 0;
    void* image = nullptr;
    {
        // The inner block ends the loader session as soon as decoding is done, also when decode
        // throws.
        LoaderSession session;
        image = decode(decoded);
    }
    // The loader answers an empty image for what it cannot decode: nobody
    // would own it, so it goes at once and the caller sees the failure.
    if (!decoded || !image)
        return Cy_ImageLoader::UnLoadImage(image);
    const int at = m_images.FindOrAdd(name);
    // Without a table entry nothing would own the image, so it is freed here.
    if (at < 0)
        return Cy_ImageLoader::UnLoadImage(image);
    ImageEntry& entry = m_images.ElementAt(at);
    entry.image = image;
    entry.uses = 1;
    return image;
}

void* Cy_ResourceAgent::CreateResourceImage(const char* name)
{
    return CreateImage(name, [name](int& decoded) { return Cy_ImageLoader::LoadImageW(Cy_XString(name), decoded); });
}

void* Cy_ResourceAgent::CreateResourceImage(const char* name, const Cy_Buffer& bytes)
{
    return CreateImage(name, [name, &bytes](int& decoded) {
        return Cy_ImageLoader::LoadImageW(bytes, decoded, IsIconName(name));
    });
}

int32_t Cy_ResourceAgent::DeleteResourceImage(const char* name)
{
    if (!name || !*name)
        return -1;
    plat::CriticalSectionLock lock(m_lock);
    const int index = m_images.IndexOf(name);
    if (index < 0)
        return -1;
    ImageEntry& entry = m_images.ElementAt(index);
    // After one create and one GetResourceHandle the count is 2: the first delete returns 1, the
    // second finds 1 and unloads.
    if (entry.uses >= 2)
        return --entry.uses;
    // The handle is copied out first, since entry refers to table storage that RemoveAt gives up.
    void* image = entry.image;
    m_images.RemoveAt(index);
    Cy_ImageLoader::UnLoadImage(image);
    return 0;
}

void* Cy_ResourceAgent::GetResourceHandle(CY_RESOURCE_TYPE type, const char* name)
{
    if (type != CY_RESOURCE_TYPE_IMAGE)
        return nullptr;
    plat::CriticalSectionLock lock(m_lock);
    ImageEntry* entry = m_images.Lookup(name);
    if (!entry || !entry->image)
        return nullptr;
    // The count stops at INT32_MAX, as one more would overflow a signed integer.
    if (entry->uses < INT32_MAX)
        ++entry->uses;
    return entry->image;
}

int32_t Cy_ResourceAgent::AddResourceRef(CY_RESOURCE_TYPE type, const char* name)
{
    if (type != CY_RESOURCE_TYPE_IMAGE)
        return -1;
    plat::CriticalSectionLock lock(m_lock);
    ImageEntry* entry = m_images.Lookup(name);
    if (!entry)
        return -1;
    if (entry->uses < INT32_MAX)
        ++entry->uses;
    return entry->uses;
}

int32_t Cy_ResourceAgent::DelResourceRef(CY_RESOURCE_TYPE type, const char* name)
{
    return type == CY_RESOURCE_TYPE_IMAGE ? DeleteResourceImage(name) : -1;
}

void* Cy_ResourceAgent::CreateResource(CY_RESOURCE_TYPE type, const char* name)
{
    return type == CY_RESOURCE_TYPE_IMAGE ? CreateResourceImage(name) : nullptr;
}

int32_t Cy_ResourceAgent::DeleteResource(CY_RESOURCE_TYPE type, const char* name)
{
    return type == CY_RESOURCE_TYPE_IMAGE ? DeleteResourceImage(name) : -1;
}

Cy_XString Cy_ResourceAgent::GetResourceName(CY_RESOURCE_TYPE type, const void* image) const
{
    if (type != CY_RESOURCE_TYPE_IMAGE || !image)
        return Cy_XString();
    plat::CriticalSectionLock lock(m_lock);
    // The table is keyed by name, so finding a handle means walking the entries.
    for (int i = 0; i < m_images.GetCount(); ++i)
        if (m_images.GetAt(i).image == image)
            return m_images.GetAt(i).name;
    return Cy_XString();
}

int32_t Cy_ResourceAgent::GetImageCount() const
{
    plat::CriticalSectionLock lock(m_lock);
    return m_images.GetCount();
}
