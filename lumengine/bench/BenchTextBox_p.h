// The native engine's text box the form benches build their forms of: a
// component drawing its "text" in DejaVu Sans 10 pixels over its client
// area, the class object that makes it, and a colour as a definition's
// "#rrggbb".
#pragma once

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumcore/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace lum_bench {

class TextBox : public Cy_Component
{
public:
    int32_t OnDrawClient(Cy_Object* object) override
    {
        const int32_t drawn = Cy_Component::OnDrawClient(object);
        if (drawn != 0)
            return drawn;
        Cy_Rect client;
        GetClientCoord(client, CY_COORD_CLIENT);
        Cy_Variant text;
        if (GetVariable(Cy_XString("text"), text, 0) == 0)
            static_cast<Cy_Painter*>(object)->CyDrawText(Cy_VGFontInfo{"DejaVu Sans", -10, 16},
                                                          Cy_Colorref::FromValue(0xFF1A202C), client,
                                                          text.Deref().ToString(), 0, 0, 0);
        return 0;
    }
};

class TextBoxClass : public Cy_ClassObject
{
public:
    TextBoxClass() { SetClassName("TextBox"); }
    Cy_Object* CreateInstanceObject() const override
    {
        auto* made = new TextBox();
        made->SetClassObjectBase(this);
        return made;
    }
    Cy_ClassObjectBase* GetCloneObj() override
    {
        auto* clone = new TextBoxClass();
        clone->FromObject(this);
        return clone;
    }
};

inline std::string Hex(uint32_t argb)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", argb & 0xFFFFFF);
    return text;
}

}  // namespace lum_bench
