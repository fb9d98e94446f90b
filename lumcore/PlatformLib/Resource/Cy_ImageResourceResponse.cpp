// The image response: putting a loaded image into a component's image
// object and redrawing the component.
#include "lumcore/PlatformLib/Resource/Cy_ImageResourceResponse.h"

#include "lumcore/PlatformLib/AppServices/Cy_ErrorReporter.h"
#include "lumcore/PlatformLib/AppServices/Cy_ComponentLookup.h"

// Delivers a loaded image to the component that asked for it. Set stores the targets and must come
// before the item is attached, because attaching an item that is already loaded applies the image
// at once. OnEndResponse then fills the image object, redraws if asked and hands over to the base
// class.
CY_IMPLEMENT_TYPE(Cy_ImageResourceResponse, Cy_ResourceResponse, "ImageResourceResponse")

namespace {

constexpr const char* kUnit = "..\\PlatformLib\\Manager\\Cy_ImageResourceResponse";
constexpr int32_t kResourceCreationFailed = int32_t(0x8001000Fu);

}  // namespace

Cy_ImageResourceResponse::~Cy_ImageResourceResponse() = default;

const char* Cy_ImageResourceResponse::GetTypeName() const
{
    return _TypeName();
}

int32_t Cy_ImageResourceResponse::Set(Cy_PlatformGlobal* global, Cy_Object* component, Cy_ImageObject* image,
                                      int32_t redraw)
{
    SetPlatformGlobal(global);
    m_component = component;
    m_image = image;
    m_redraw = redraw;
    return 0;
}

int32_t Cy_ImageResourceResponse::OnEndResponse(Cy_ResponseItem* item)
{
    Cy_ErrorReporter* reporter = Cy_ErrorReporterOf(GetPlatformGlobal());
    if (m_image && reporter) {
        // Attach took image items only.
        auto* image = static_cast<Cy_ImageResourceItem*>(GetItem());
        if (image && image->GetImage()) {
            m_image->SetImageItem(image);
            if (m_redraw == 1)
                Cy_ComponentLookup::Get().Redraw(m_component.Get(), 4, false);
        } else {
            const Cy_FmtArg args[] = {Cy_FmtArg(GetUrl())};
            reporter->OnSystemError(0, kResourceCreationFailed, m_component.Get(), kUnit, __LINE__, args);
        }
    }
    // The base call sets the completion event, so it comes last: a waiter woken by it must find
    // the image in place already.
    return Cy_ResourceResponse::OnEndResponse(item);
}

int32_t Cy_ImageResourceResponse::AttachItem(Cy_ResourceItem2* item)
{
    // The text must equal the type name registered for Cy_ImageResourceItem; the static_cast in
    // OnEndResponse relies on this check.
    return AttachTyped(item, "ImageResourceItem");
}
