// The image value: loading through the application's image cache, its
// script members, and the image list an application declares.
#include "lumcore/PlatformLib/Style/Cy_Image.h"

#include "lumcore/PlatformLib/AppServices/Cy_AppImages.h"
#include "lumcore/PlatformLib/AppServices/Cy_ComponentLookup.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformGlobalRef.h"
#include "lumpaint/PlatformLib/Raster/Cy_RawImage.h"
#include "lumcore/PlatformLib/Resource/Cy_ImageResourceItem.h"
#include "lumbase/core/Cy_CString.h"
#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <array>

CY_IMPLEMENT_CLASS_OBJECT(Cy_Image, Cy_ImageObject, 0)
CY_IMPLEMENT_ARRAY_TYPE(Cy_ImageArrayObject, "ImageArray")

namespace {

// The class object carries its script name from the start, so that the
// image type's name and code are one and the same for the whole process:
// registering the "Image" row into an application's registry finds the
// name there already and changes nothing that other applications see.
// The row publishes this very text, so a registry offered the platform
// table again knows its own row (no second library's "Image").
constexpr char kScriptName[] = "Image";

[[maybe_unused]] const bool g_imageClassNamed = [] {
    if (Cy_ClassObjectBase* classObject = Cy_Image::GetClassObject())
        classObject->SetClassName(kScriptName);
    return true;
}();

template <auto Getter, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO ImageRow(const char* name, int32_t typeCode, int32_t designFlag, uint32_t flags)
{
    _MAP_OBJPROP_INFO row = CyPropRow<Getter, Setter>(name, -1, flags, name, "", 8);
    row.info.designFlag = designFlag;
    row.info.typeCode = typeCode;
    return row;
}

constexpr auto kImageMethods = std::to_array<_MAP_OBJMETHOD_INFO>({
    CyMethodRow<&Cy_Image::method_loadImage>("loadImage", "loadImage(strUrl[,bRedraw])\nloadImage(strImageID[,bRedraw])"),
    CyMethodRow<&Cy_Image::method_setBinary>("setBinary", "setBinary(varBinary)"),
    CyMethodRow<&Cy_Image::method_getBinary>("getBinary", "getBinary()"),
});

const Cy_ImageLoadInfo* FirstFrame(const Cy_ImageResourceItem* item)
{
    const auto* list = item ? static_cast<const Cy_ImageLoadInfoList*>(item->GetImage()) : nullptr;
    return list ? list->GetImageLoadInfo(0) : nullptr;
}

}  // namespace

template <>
struct Cy_ScriptTable<Cy_Image> {
    static const _MAP_OBJPROP_INFO properties[4];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Image>::properties[4] = {
    ImageRow<&Cy_Image::get_name, &Cy_Image::set_name>("name", 1, 0, 0x20),
    ImageRow<CyReadMember<&Cy_Image::m_urlText>, &Cy_Image::set_url>("url", 11, 0, 0),
    ImageRow<&Cy_Image::get_width>("width", 3, 1, 0x40),
    ImageRow<&Cy_Image::get_height>("height", 3, 1, 0x40),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_Image, Cy_Object, Cy_ScriptTable<Cy_Image>::properties, kImageMethods)

Cy_Image::Cy_Image() = default;

Cy_Image::Cy_Image(Cy_ImageResourceItem* item) : Cy_ImageObject(item) {}

Cy_Image::~Cy_Image()
{
    UnLoadImage();
}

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
    m_urlText = node->GetAttrStr("url");
    return m_name.IsEmpty() ? -1 : 0;
}

void Cy_Image::SetRunBaseObject(Cy_Object* base)
{
    m_sync = 1;
    m_redraw = 1;
    m_runBase = base;
    SetOwner(base);
}

int32_t Cy_Image::Request(Cy_PlatformGlobal* global, const Cy_XString& url, const Cy_XString& base,
                          Cy_Component* component, int flag)
{
    Cy_AppImages* images = Cy_AppImagesOf(global);
    if (!images)
        return -1;
    m_global = global;
    return images->GetImage(url, base, component, this, flag, m_redraw);
}

// The image is asked for by its ID, the name a style or script gave it;
// the cache answers with the item whose name becomes the URL text.
int32_t Cy_Image::LoadImageW()
{
    return RequestOwn(0);
}

int32_t Cy_Image::LoadImageNow()
{
    if (GetLoadedImage())
        return 0;
    const int32_t result = RequestOwn(m_sync ? Cy_AppImages::kWaitOnAnyThread : 0);
    return result < 0 ? result : GetLoadedImage() ? 0 : 1;
}

int32_t Cy_Image::RequestOwn(int mode)
{
    const Cy_XString url = m_id.IsEmpty() ? m_url : m_id;
    if (url.IsEmpty())
        return -1;
    Cy_Object* target = GetOwner();
    if (!target)
        return -1;
    const Cy_ComponentLookup& components = Cy_ComponentLookup::Get();
    if (components.IsComponent(target)) {
        Cy_Component* component = components.OwnComponent(target);
        if (!component)
            return -1;
        return Request(components.PlatformGlobalOf(component), url, m_baseLocation, component, mode);
    }
    if (components.IsVisualObject(target))
        return -1;
    // Any other target belongs to an application: the global itself, or
    // the first object above it that is one.
    for (Cy_Object* object = target; object; object = object->GetParentObject())
        if (Cy_PlatformGlobal* global = Cy_PlatformGlobalCast::FromObject(object))
            return Request(global, url, m_baseLocation, nullptr, mode);
    return -1;
}

int32_t Cy_Image::UnLoadImage()
{
    Cy_AppImages* images = Cy_AppImagesOf(m_global);
    if (!images)
        return 0;
    const Cy_XString key = m_url.IsEmpty() ? m_id : m_url;
    if (!key.IsEmpty()) {
        images->DelImage(key, m_baseLocation);
        m_item.Release();
    }
    return 0;
}

int Cy_Image::Width() const
{
    const Cy_ImageLoadInfo* frame = FirstFrame(GetImageItem());
    return frame ? frame->width : 0;
}

int Cy_Image::Height() const
{
    const Cy_ImageLoadInfo* frame = FirstFrame(GetImageItem());
    return frame ? frame->height : 0;
}

int32_t Cy_Image::get_name(Cy_Variant& out) const
{
    out.Set(Cy_XString(GetName()));
    return 0;
}

int32_t Cy_Image::set_name(const Cy_Variant& value)
{
    Cy_XString text;
    value.ToString(text);
    m_name = text;
    return 0;
}

int32_t Cy_Image::set_url(const Cy_Variant& value)
{
    Cy_XString text;
    value.ToString(text);
    m_urlText = text;
    return 0;
}

int32_t Cy_Image::get_width(Cy_Variant& out) const
{
    out.Set(int32_t(Width()));
    return 0;
}

int32_t Cy_Image::get_height(Cy_Variant& out) const
{
    out.Set(int32_t(Height()));
    return 0;
}

int32_t Cy_Image::method_loadImage(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    SetRedraw(argc >= 2 && args ? args[1].ToBoolean() : 0);
    if (argc < 1 || !args)
        return 0x7FFFFFFF;
    Cy_XString text;
    args[0].ToString(text);
    const int32_t loaded = Load(text);
    result.Set(loaded);
    return loaded;
}

int32_t Cy_Image::method_setBinary(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // An argument that does not fit, missing or not a byte block, changes
    // neither the image nor the result.
    constexpr int32_t kArgumentMismatch = int32_t(0x81000006u);
    if (argc < 1 || !args)
        return kArgumentMismatch;
    const Cy_Variant& given = args[0].Deref();
    if (given.GetTag() != CY_VT_BLOB)
        return kArgumentMismatch;
    result.Set(int32_t(SetImageBuffer(given.GetBlobRaw()) ? 1 : 0));
    return 0;
}

int32_t Cy_Image::method_getBinary(const Cy_Variant*, int, Cy_Variant& result)
{
    Cy_Buffer bytes;
    GetImageBuffer(&bytes);
    result.SetBinary(bytes);
    return 0;
}

// --- the image list ------------------------------------------------------------------

int32_t Cy_ImageUrl::LoadImageUrl(const Cy_XmlNode& node)
{
    for (Cy_XmlNode child(node.GetFirstChild()); !child.IsNull(); child.SetNode(child.GetNext())) {
        if (cy_stricmp(child.GetName(), "Image") != 0)
            continue;
        Cy_ImagePtr image = new Cy_Image();
        if (!image || image->OnCreate(nullptr, &child, nullptr, 0) < 0)
            break;
        if (Cy_ImageArrayObject* list = Create())
            (void)list->SetAt(image->GetName(), image.Get());
    }
    return 0;
}

int Cy_ImageUrl::Add(const char* name, Cy_Image* image)
{
    Cy_ImageArrayObject* list = image ? Create() : nullptr;
    return list ? list->Add(name ? name : "", image) : -2;
}

CY_PUBLISH_CLASS(Platform, 2, kScriptName, Cy_Image, 0, CY_CLASSGROUP_GRAPHICS)
