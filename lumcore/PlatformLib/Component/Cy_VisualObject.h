// The least of the visual object that the style values rely on: type
// identity ("VisualObject"), the repaint hook a value calls when one of its
// parts changes, and the process-wide design-mode switch some values print
// by. Components build on this class; until they exist it stands alone.
#pragma once

#include "lumbase/object/Cy_Object.h"

#include <cstdint>

class Cy_VisualObject : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_VisualObject() = default;
    ~Cy_VisualObject() override;

    const char* GetTypeName() const override;

    // Called by an owned value after a script changed one of its parts; a
    // plain visual object has nothing to redraw. Components act on the kind.
    virtual int32_t SubPropertyRedraw(int kind);
};

// Whether the process runs in design mode (the IDE). Off unless the
// application sets it.
int IsDesign();
void CySetDesignMode(int design);
