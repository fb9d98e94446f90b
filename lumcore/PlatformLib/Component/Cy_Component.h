// The least of the component that the style system works against: the
// super object (the composite component that contains this one), the state
// word that shows "enabled" as "readonly", and the repaint hooks a style
// change calls.
#pragma once

#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"

#include <cstdint>

class Cy_Component : public Cy_VisualObject {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override { return _TypeName(); }
    // The composite component that contains this one, or null.
    Cy_Object* GetSuperObject() const override { return m_super; }
    void SetSuperObject(const Cy_Object* super) override { m_super = const_cast<Cy_Object*>(super); }
    // The state word in which "enabled" is shown as "readonly".
    int CanApplyReadonlyPseudo() const override { return m_state == 132 ? 1 : 0; }
    void SetStateWord(uint16_t state) { m_state = state; }
    virtual void Redraw(int) {}
    virtual void ApplyCanvasStyleAll() {}

private:
    Cy_Object* m_super = nullptr;
    uint16_t m_state = 0;
};
