// Cy_ImageResourceResponse: one component's request for a shared image.
// When the image item it is attached to is loaded, the response puts the
// item into the component's image object and redraws the component; a
// failure only releases whoever waits on the response.
//
// The response is told on the thread that ended the load (a load handler
// for queued loads), or at once when the item was loaded already.
#pragma once

#include "lumpaint/PlatformLib/Image/Cy_ImageObject.h"
#include "lumcore/PlatformLib/Resource/Cy_ImageResourceItem.h"
#include "lumcore/PlatformLib/Resource/Cy_ResourceResponse.h"

#include <cstdint>

class Cy_PlatformGlobal;

class Cy_ImageResourceResponse : public Cy_ResourceResponse {
    CY_DECLARE_TYPE()
public:
    Cy_ImageResourceResponse() = default;
    ~Cy_ImageResourceResponse() override;

    const char* GetTypeName() const override;

    // Where the image goes: the application, the component to redraw (any
    // object; only components are redrawn), its image object, and whether
    // to redraw (1) once the image is in place; 0.
    int32_t Set(Cy_PlatformGlobal* global, Cy_Object* component, Cy_ImageObject* image, int32_t redraw);

    // Applies the image (or reports that the item holds none), then sets
    // the completion event; 0. Every other end only sets the event.
    int32_t OnEndResponse(Cy_ResponseItem* item) override;

    // Only an image item is taken (-1 otherwise); a loaded item is applied
    // at once, a failed one ends the response with an error; 0.
    int32_t AttachItem(Cy_ResourceItem2* item) override;

    Cy_Object* GetComponent() const { return m_component.Get(); }
    Cy_ImageObject* GetImageObject() const { return m_image.Get(); }
    int32_t GetRedraw() const { return m_redraw; }

private:
    Cy_ObjectPtr m_component;
    Cy_ImageObjectPtr m_image;
    int32_t m_redraw = 1;
};

using Cy_ImageResourceResponsePtr = Cy_ObjectPtrT<Cy_ImageResourceResponse>;
