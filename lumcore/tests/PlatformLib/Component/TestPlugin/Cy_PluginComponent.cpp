// A component class built as a module of its own, the way component
// libraries are: it derives from Cy_Component against the installed header,
// overrides a few operations of each of the three runs and exports a
// factory. The component tests load it and call through base pointers.
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumbase/value/Cy_Variant.h"

namespace {

class PluginButton : public Cy_Component {
public:
    // The object's own operations.
    const char* GetTypeName() const override { return "PluginButton"; }
    int GetTabOrder() const override { return 42; }
    // A style native of the visual object.
    int32_t get_color(Cy_Variant& out) override
    {
        out.Set(Cy_XString("plugin red"));
        return 0;
    }
    // Operations the component adds.
    int IsWindowed() override { return 1; }
    int OnLButtonDown(Cy_Canvas*, Cy_WinMsgEventInfo*) override { return ++presses; }
    int GetDefaultCursor() override { return 32649; }
    void GetInplaceEditorPropID(Cy_XString& out) override { out = "value"; }

    int presses = 0;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) Cy_Component* LumCreatePluginComponent()
{
    return new PluginButton();
}
