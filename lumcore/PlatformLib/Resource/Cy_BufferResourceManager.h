// Buffer resources: data files an application loads into memory, shared by
// URL between the requesters that ask for them at a shared cache level.
//
//   Cy_BufferResourceManager  keeps the items by URL (kind 5 loads)
//   Cy_BufferResourceItem     holds the loaded bytes in a buffered object,
//                             decoded when they came compressed
//   Cy_BufferResourceResponse one requester's view: the buffered object the
//                             data is delivered into, and the item
//
// A requester makes a response, gives it the platform global and the
// buffered object it wants the data in, and calls LoadBuffer. On 1 it waits
// on the response's completion event; then the response's buffered object
// holds the data (empty when the load failed). Once the item has data, the
// response shares the item's buffered object.
#pragma once

#include "lumbase/object/Cy_BufferedObject.h"
#include "lumcore/PlatformLib/Resource/Cy_ResourceItem2.h"
#include "lumcore/PlatformLib/Resource/Cy_ResourceManager2.h"
#include "lumcore/PlatformLib/Resource/Cy_ResourceResponse.h"

#include <cstdint>

class Cy_PlatformGlobal;

using Cy_BufferedObjectPtr = Cy_ObjectPtrT<Cy_BufferedObject>;

class Cy_BufferResourceItem : public Cy_ResourceItem2 {
    CY_DECLARE_TYPE()
public:
    Cy_BufferResourceItem();
    ~Cy_BufferResourceItem() override;
    const char* GetTypeName() const override { return _TypeName(); }

    // Keeps body (decoded first when it carries the engine's compression
    // header and decodes to something, at most Cy_Compress::GetBodyLimit()), then
    // marks the item loaded and tells the waiting responses.
    int32_t OnDataLoaded(Cy_ResourceManager2* manager, const Cy_Buffer& body) override;

    // Null until data arrived.
    Cy_BufferedObject* GetBufferedObject() const { return m_buffered.Get(); }

private:
    Cy_BufferedObjectPtr m_buffered;
};

using Cy_BufferResourceItemPtr = Cy_ObjectPtrT<Cy_BufferResourceItem>;

class Cy_BufferResourceResponse : public Cy_ResourceResponse {
    CY_DECLARE_TYPE()
public:
    Cy_BufferResourceResponse();
    ~Cy_BufferResourceResponse() override;
    const char* GetTypeName() const override { return _TypeName(); }

    // Takes item (a buffer item, else -1). Once the item has data, the
    // requester's buffered object receives a copy of it and the response
    // holds the item's own object from then on; a loaded item ends the
    // response, a failed one fails it. 0.
    int32_t AttachItem(Cy_ResourceItem2* item) override;
    Cy_BufferResourceItem* GetBufferItem() const { return static_cast<Cy_BufferResourceItem*>(GetItem()); }

    // The platform global and the buffered object the data is delivered
    // into; 0.
    using Cy_ResourceResponse::SetPlatformGlobal;
    int32_t SetPlatformGlobal(Cy_PlatformGlobal* global, Cy_BufferedObject* buffered);
    Cy_BufferedObject* GetBufferedObject() const;

private:
    mutable Cy_CriticalSection m_bufferLock;
    Cy_BufferedObjectPtr m_buffered;
};

using Cy_BufferResourceResponsePtr = Cy_ObjectPtrT<Cy_BufferResourceResponse>;

class Cy_BufferResourceManager : public Cy_ResourceManager2 {
public:
    Cy_BufferResourceManager();
    ~Cy_BufferResourceManager() override;

    Cy_ResourceItem2* CreateItem() override;

    // Loads url for response: levels none (0) and dynamic (4) make a private
    // item for every request, static (2) and session (3) share the item of
    // the URL. 1 when the load runs on (the response will be told), 0 when
    // the response was told already, negative on failure.
    [[nodiscard]] int32_t LoadBuffer(const Cy_XString& url, const Cy_XString& originalUrl, int32_t cacheLevel,
                                     Cy_XString version, Cy_Object* requester, int32_t share, int32_t mode,
                                     Cy_BufferResourceResponse* response, const Cy_XString& referer);
};
