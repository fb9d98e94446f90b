// Cy_ContainerComponent: the base of the components that own child
// components (the scroll bar, the dialogs, the drop-down and spin
// components). It gives the component a container canvas of its own that
// the children's canvases go into, a padding that keeps them off the
// edges, and a layout pass in three stages: the client area, the
// non-client part, then the child controls (OnRecalcControls, the one
// operation this class adds after those of Cy_Component).
#pragma once

#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumbase/object/Cy_ObjectMap.h"

#include <cstdint>

class Cy_ContainerComponent : public Cy_Component {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ContainerComponent() = default;
    ~Cy_ContainerComponent() override = default;

    const char* GetTypeName() const override;

    // The component's own container canvas, made inside parentContainer for
    // owner (the object it is a sub-control of, or null); a canvas it had
    // before is destroyed first. The canvas's Create result, 0 when none
    // could be made.
    [[nodiscard]] int32_t CreateCanvas(Cy_Object* object, Cy_Canvas* parentContainer, Cy_Object* owner,
                                       const Cy_Rect& rect, int position, int flags) override;
    int32_t DestroyCanvas() override;
    int32_t OnCreateSubCanvas(Cy_Object* canvas, Cy_Object* parent) override;
    int32_t OnDestroySubCanvas(Cy_Object* canvas) override;

    // Client, non-client, then the controls.
    int32_t OnRecalcLayout() override;
    int32_t OnRecalcClient() override;
    int32_t OnRecalcNC() override;

    // The padding value, made on first read unless the caller's variant
    // asks only for what is there (tag 66); a change of it moves the
    // client area, so the value asks for a layout pass.
    int32_t get_padding(Cy_Variant& out) override;
    // NULL drops the value; anything else is loaded into it. Lays out again.
    int32_t set_padding(const Cy_Variant& value) override;

    int GetObjStatusMapCount() const override;
    _MAP_OBJSTATUS_INFO* GetObjStatusMap() const override;
    _MAP_OBJSTATUS_INFO* FindObjStatusInfo(const char* name) const override;

    // --- the operation this class adds ------------------------------------------
    // Places the child controls after the client and non-client parts are
    // known; nothing here.
    virtual int32_t OnRecalcControls();
};
