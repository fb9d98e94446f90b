// The named image, its list and the list's loader.
#include "lumcore/PlatformLib/Style/Cy_Image.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/xml/Cy_XmlNode.h"

CY_IMPLEMENT_TYPE(Cy_Image, Cy_Object, "Image")
CY_IMPLEMENT_ARRAY_TYPE(Cy_ImageArrayObject, "ImageArray")

Cy_Image::~Cy_Image() = default;

const char* Cy_Image::GetTypeName() const
{
    return _TypeName();
}

int32_t Cy_Image::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant*, int)
{
    SetParentObject(parent);
    if (!node || node->IsNull())
        return -1;
    m_name = node->GetAttrStr("id");
    m_url = node->GetAttrStr("url");
    return m_name.IsEmpty() ? -1 : 0;
}

int32_t Cy_ImageUrl::LoadImageUrl(const Cy_XmlNode& node)
{
    for (Cy_XmlNode child(node.GetFirstChild()); !child.IsNull(); child.SetNode(child.GetNext())) {
        if (cy_stricmp(child.GetName(), "Image") != 0)
            continue;
        Cy_ObjectPtrT<Cy_Image> image = new Cy_Image();
        if (!image || image->OnCreate(nullptr, &child, nullptr, 0) < 0)
            break;
        (void)Add(image->GetName(), image.Get());
    }
    return 0;
}

int Cy_ImageUrl::Add(const char* name, Cy_Image* image)
{
    Cy_ImageArrayObject* list = image ? Create() : nullptr;
    return list ? list->Add(name ? name : "", image) : -2;
}
