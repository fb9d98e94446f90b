// Cy_ImageResourceItem: one decoded image shared by URL. The image manager
// lists it while components show its URL; image objects hold it counted, so
// the image lives as long as the last of them. It owns one image of the
// image loader (a Cy_ImageLoadInfoList) and gives it back when it goes or is
// reset.
//
// An image object that already holds decoded frames wraps them in an item
// of its own (SetImage, then status 1), outside any manager.
#pragma once

#include "lumcore/PlatformLib/Resource/Cy_ResourceItem2.h"

#include <atomic>

class Cy_ImageResourceItem : public Cy_ResourceItem2 {
    CY_DECLARE_TYPE()
public:
    Cy_ImageResourceItem() = default;
    ~Cy_ImageResourceItem() override;

    const char* GetTypeName() const override;

    // The image (a Cy_ImageLoadInfoList), null until decoded.
    void* GetImage() const { return m_image.load(); }
    // Takes image over; an image held before is freed.
    void SetImage(void* image);

    // Decodes the loaded bytes (an engine-compressed body first inflated);
    // an image makes the item loaded and tells the waiting responses (0),
    // bytes that are no image make it failed and tell them of the error
    // (-1).
    int32_t OnDataLoaded(Cy_ResourceManager2* manager, const Cy_Buffer& body) override;
    // Lets the waiting responses go and frees the image.
    void OnDestroy() override;

private:
    std::atomic<void*> m_image{nullptr};
};

using Cy_ImageResourceItemPtr = Cy_ObjectPtrT<Cy_ImageResourceItem>;
