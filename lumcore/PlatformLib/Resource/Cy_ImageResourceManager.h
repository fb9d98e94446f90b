// Cy_ImageResourceManager: an application's images by URL. Every component
// that shows a URL at a sharing cache level gets the one decoded item of
// that URL; the bytes are loaded and decoded once.
//
// A load answers at once: 0 when the item was loaded already (the response
// has been told), 1 while the load runs (the response is told from the
// thread that ends it), negative on failure. A caller that must have the
// image before it goes on waits on the response's completion event itself.
#pragma once

#include "lumcore/PlatformLib/Resource/Cy_ImageResourceItem.h"
#include "lumcore/PlatformLib/Resource/Cy_ImageResourceResponse.h"
#include "lumcore/PlatformLib/Resource/Cy_ResourceManager2.h"

#include <cstdint>

class Cy_ImageResourceManager : public Cy_ResourceManager2 {
public:
    Cy_ImageResourceManager() = default;
    ~Cy_ImageResourceManager() override;

    Cy_ResourceItem2* CreateItem() override;

    // Loads url for the response (which takes the URL): the share flag asks
    // for a shared item even when the manager does not share; mode 0 loads
    // on the caller's thread where the road allows.
    int32_t LoadImage(const Cy_XString& url, const Cy_XString& originalUrl, int32_t cacheLevel,
                      const Cy_XString& version, Cy_Object* requester, int32_t share, int32_t mode,
                      Cy_ImageResourceResponse* response, const Cy_XString& referer);
};
