// The image manager: its item class and its load.
#include "lumcore/PlatformLib/Resource/Cy_ImageResourceManager.h"

#include "lumcore/PlatformLib/Load/Cy_LoadManager2.h"

// Adapts the common resource manager to images: it creates the items that decode their own bodies
// and passes each load to the base class marked as an image load.
Cy_ImageResourceManager::~Cy_ImageResourceManager() = default;

Cy_ResourceItem2* Cy_ImageResourceManager::CreateItem()
{
    // The new item holds no image yet; its OnDataLoaded decodes one.
    return new Cy_ImageResourceItem();
}

int32_t Cy_ImageResourceManager::LoadImage(const Cy_XString& url, const Cy_XString& originalUrl, int32_t cacheLevel,
                                           const Cy_XString& version, Cy_Object* requester, int32_t share,
                                           int32_t mode, Cy_ImageResourceResponse* response, const Cy_XString& referer)
{
    return LoadResource(CY_LOAD_IMAGE, url, originalUrl, cacheLevel, version, requester, share, mode, response,
                        referer);
}
