// The picture value: one image tied to the component that shows it.
#include "lumcore/PlatformLib/Style/Cy_Picture.h"

#include "lumcore/PlatformLib/AppServices/Cy_ComponentLookup.h"
#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/value/Cy_Variant.h"

#include <array>
#include <span>

CY_IMPLEMENT_STYLE_VALUE(Cy_Picture, Cy_PropertyValue_Interface)

namespace {

constexpr auto kPictureMethods = std::to_array<_MAP_OBJMETHOD_INFO>({
    CyMethodRow<&Cy_Picture::method_getImage>("getImage", "getImage()"),
    CyMethodRow<&Cy_Picture::method_setImage>("setImage", "setImage(image)"),
});

constexpr std::span<const _MAP_OBJPROP_INFO> kNoProperties{};

// What an image is loaded for when it is shown by object.
Cy_Object* TargetOf(Cy_Object* object)
{
    const Cy_ComponentLookup& components = Cy_ComponentLookup::Get();
    return components.IsComponent(object) ? components.AsObject(components.OwnComponent(object)) : object;
}

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_Picture, Cy_PropertyValue_Interface, kNoProperties, kPictureMethods)

Cy_Picture::Cy_Picture(Cy_VisualObject* owner) : m_image(new Cy_Image)
{
    const Cy_ComponentLookup& components = Cy_ComponentLookup::Get();
    if (Cy_Component* component = components.ComponentOf(owner))
        m_runBase = components.AsObject(components.OwnComponent(components.AsObject(component)));
    if (m_image) {
        m_image->SetDefault();
        m_image->SetOwner(m_runBase);
    }
}

Cy_Picture::~Cy_Picture()
{
    if (m_image)
        m_image->SetOwner(nullptr);
}

void Cy_Picture::OnDestroy()
{
    if (m_image) {
        m_image->UnLoadImage();
        m_image->SetOwner(nullptr);
    }
    CyNoteStyleValueChange();
}

// The landed image object writes and loads by its ID, so emptying the
// picture empties the ID along with the loaded image and the URL.
void Cy_Picture::SetDefault()
{
    if (m_image)
        m_image->SetDefault();
    CyNoteStyleValueChange();
}

int Cy_Picture::ChkDefault() const
{
    if (!m_image)
        return 0;
    return m_image->GetImageID().IsEmpty() && m_image->GetImageURL().IsEmpty() ? 1 : 0;
}

int32_t Cy_Picture::Load(const Cy_XString& text, const Cy_XString& separator)
{
    if (!m_image)
        m_image = new Cy_Image;
    const int32_t result = m_image ? m_image->Load(text, separator) : -1;
    CyNoteStyleValueChange();
    return result;
}

int32_t Cy_Picture::Save(Cy_XString& out, const Cy_XString& separator) const
{
    out = "";
    if (m_image)
        m_image->Save(out, separator);
    return 0;
}

void Cy_Picture::SetRunBaseObject(Cy_Object* base)
{
    if (!m_runBase)
        m_runBase = base;
    if (m_image)
        m_image->SetRunBaseObject(base);
    CyNoteStyleValueChange();
}

void Cy_Picture::Init(const Cy_XString& text, Cy_Object* target)
{
    if (target)
        SetTargetComp(target);
    Load(text);
}

void Cy_Picture::SetTargetComp(Cy_Object* target)
{
    if (target && m_image) {
        m_image->SetOwner(TargetOf(target));
        CyNoteStyleValueChange();
    }
}

Cy_Component* Cy_Picture::GetTargetComp() const
{
    return Cy_ComponentLookup::Get().AsComponent(m_image ? m_image->GetOwner() : nullptr);
}

void Cy_Picture::SetImage(const Cy_ImagePtr& image)
{
    m_image = image;
    CyNoteStyleValueChange();
}

void Cy_Picture::SetImageObject(const Cy_ImagePtr& image)
{
    SetImage(image);
    const Cy_ComponentLookup& components = Cy_ComponentLookup::Get();
    components.Redraw(components.AsObject(GetTargetComp()), 4, false);
}

void Cy_Picture::SetImageURL(const Cy_XString& url)
{
    if (m_image)
        m_image->SetImageURL(url);
    CyNoteStyleValueChange();
}

// A new ID is a new image source (the image it loads at once is what
// drawing then reads).
Cy_ImageObjectPtr Cy_Picture::SetImageID(const Cy_XString& id)
{
    Cy_ImageObjectPtr image = m_image ? m_image->SetImageID(id) : Cy_ImageObjectPtr();
    CyNoteStyleValueChange();
    return image;
}

void Cy_Picture::SetSync(int flag)
{
    if (m_image)
        m_image->SetSync(flag);
    CyNoteStyleValueChange();
}

void Cy_Picture::SetRedraw(int flag)
{
    if (m_image)
        m_image->SetRedraw(flag);
    CyNoteStyleValueChange();
}

int32_t Cy_Picture::method_getImage(const Cy_Variant*, int, Cy_Variant& result)
{
    result.SetObject(m_image.Get(), 0);
    return 0;
}

int32_t Cy_Picture::method_setImage(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1 || !args)
        return CY_E_MORE_ARGUMENTS;
    Cy_Object* object = args[0].ToObject();
    if (!object || !object->IsInstanceOf(Cy_Image::_TypeCode())) {
        result.SetBoolean(0);
        return 0x05000001;
    }
    SetImageObject(Cy_ImagePtr(static_cast<Cy_Image*>(object)));
    result.SetBoolean(1);
    return 0;
}

CY_PUBLISH_CLASS(Style, 24, "Picture", Cy_Picture, 0, CY_CLASSGROUP_STYLEVALUE)
