// The resource agent: images a platform global decodes from a file or from
// bytes, kept by name with a use count, so that every user of a name shares
// one decoded image handle.
//
// An entry's use count starts at 1 when the image is decoded. Looking a
// handle up (GetResourceHandle) or adding a reference raises it; deleting
// the image lowers it, and the delete that finds it below 2 unloads the
// image. Decoding a name that is listed already hands out the listed handle
// without counting. The agent owns the handles: users never unload them.
//
// Every operation holds the agent's critical section, decoding included, so
// two users of one new name decode it once.
#pragma once

#include "lumbase/core/Cy_Array.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "platform/sync/CriticalSection.h"
#include "platform/sync/ThreadSafety.h"

#include <cstdint>

class Cy_Buffer;

// Kinds of resource an agent may keep; this agent keeps images only.
using CY_RESOURCE_TYPE = int32_t;
enum : CY_RESOURCE_TYPE {
    CY_RESOURCE_TYPE_IMAGE = 16,
};

class Cy_ResourceAgent : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_ResourceAgent() = default;
    // Unloads every listed image, the last listed first.
    ~Cy_ResourceAgent() override;
    Cy_ResourceAgent(const Cy_ResourceAgent&) = delete;
    Cy_ResourceAgent& operator=(const Cy_ResourceAgent&) = delete;

    const char* GetTypeName() const override;

    // The image of a name: the listed handle, or the image file at the path
    // name decoded and listed with one use. Null for an empty name or a file
    // that does not decode.
    void* CreateResourceImage(const char* name);
    // The same, decoding bytes instead of the file.
    void* CreateResourceImage(const char* name, const Cy_Buffer& bytes);
    // One use less: 0 when the image was unloaded (its last use), else the
    // uses left; -1 for an empty name or one that is not listed.
    int32_t DeleteResourceImage(const char* name);

    // For images: the listed handle with one more use; null otherwise.
    void* GetResourceHandle(CY_RESOURCE_TYPE type, const char* name);
    // For images: one more use, answering the new count; -1 for another type
    // or a name that is not listed.
    int32_t AddResourceRef(CY_RESOURCE_TYPE type, const char* name);
    // For images DeleteResourceImage; -1 for another type.
    int32_t DelResourceRef(CY_RESOURCE_TYPE type, const char* name);
    // For images CreateResourceImage (name); null for another type.
    void* CreateResource(CY_RESOURCE_TYPE type, const char* name);
    // For images DeleteResourceImage; -1 for another type.
    int32_t DeleteResource(CY_RESOURCE_TYPE type, const char* name);
    // The name the handle is listed under (the first listed when several
    // are); the empty text for another type or a handle that is not listed.
    Cy_XString GetResourceName(CY_RESOURCE_TYPE type, const void* image) const;

    // The number of listed images.
    int32_t GetImageCount() const;

private:
    struct ImageEntry {
        Cy_XString name;
        void* image = nullptr;  // a Cy_ImageLoader image, owned
        int32_t uses = 0;
    };

    // CreateResourceImage's common road; decode(decoded) runs the loader.
    template <class DECODE>
    void* CreateImage(const char* name, DECODE&& decode);

    mutable plat::CriticalSection m_lock;
    Cy_HashArrayT<ImageEntry> m_images LUM_GUARDED_BY(m_lock);
};

using Cy_ResourceAgentPtr = Cy_ObjectPtrT<Cy_ResourceAgent>;
