// Cy_ImageResourceItem: the resource manager's item for a decoded image.
// Besides the item's name (the URL the manager keeps it under) and state
// (1 once its image is loaded), it owns one image of the image loader and
// gives it back when the item goes.
#pragma once

#include "lumcore/PlatformLib/Manager/Cy_ResourceManager.h"

class Cy_ImageResourceItem : public Cy_ResourceItem {
    CY_DECLARE_TYPE()
public:
    Cy_ImageResourceItem() = default;
    ~Cy_ImageResourceItem() override;

    const char* GetTypeName() const override;

    // The image (a Cy_ImageLoadInfoList), null in a new item.
    void* GetImage() const { return m_image; }
    // Takes image over; an image held before is freed.
    void SetImage(void* image);

private:
    void* m_image = nullptr;
};

using Cy_ImageResourceItemPtr = Cy_ObjectPtrT<Cy_ImageResourceItem>;
