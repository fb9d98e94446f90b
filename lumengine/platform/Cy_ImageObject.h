// Cy_ImageObject: the counted object through which the runtime holds one
// decoded picture (the image cache, the splash window, the scene's image
// commands and the script natives). It owns its frame list from loading
// until it goes.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumv8base/core/Cy_Object.h"
#include "platform/window/WinDef.h"

#include <cstdint>

namespace lumrt {

class Cy_Buffer;

class LUMRT_API Cy_ImageObject : public Cy_Object {
public:
    Cy_ImageObject() = default;
    ~Cy_ImageObject() override;

    // The source text: the picture's identifier or URL.
    Cy_XString GetName() const override { return m_source; }
    void SetName(const Cy_XString& name) override { m_source = name; }

    // Loads the picture once, right after the object is made: 0 when frames
    // were decoded (or wrapped), else -1 and no frames.
    int LoadFromBytes(const Cy_Buffer& bytes);
    int LoadFromPixels(const unsigned char* pixels, int width, int height, int flag);

    // The first frame's sides, 0 without frames.
    int32_t GetWidth() const;
    int32_t GetHeight() const;
    // The frame list (the painter's image handle), null when nothing loaded.
    void* GetImage() const { return m_image; }
    // A new icon from the first frame (the caller destroys it), or null.
    HICON GetIconHandle() const;

private:
    void Unload();

    Cy_XString m_source;
    void* m_image = nullptr;
};

}  // namespace lumrt
