// The image resource item: an item that frees its image with the loader.
#include "lumcore/PlatformLib/Manager/Cy_ImageResourceItem.h"

#include "lumcore/PlatformLib/Graphic/Cy_ImageLoader.h"

CY_IMPLEMENT_TYPE(Cy_ImageResourceItem, Cy_ResourceItem, "ImageResourceItem")

Cy_ImageResourceItem::~Cy_ImageResourceItem()
{
    m_image = Cy_ImageLoader::UnLoadImage(m_image);
}

const char* Cy_ImageResourceItem::GetTypeName() const
{
    return _TypeName();
}

void Cy_ImageResourceItem::SetImage(void* image)
{
    if (image == m_image)
        return;
    Cy_ImageLoader::UnLoadImage(m_image);
    m_image = image;
}
