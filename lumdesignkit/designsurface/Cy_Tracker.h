// Cy_Tracker: a selection mark of the design surface. Each selected
// component, object or the form itself has one in the surface's tracker
// list; the last is the main selection. A mark knows what it stands for and
// the rectangle it frames (base space); drawing, hit tests and the resize
// handles build on this.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumcore/PlatformLib/Geometry/Cy_Rect.h"

class Cy_PIDFormBase;
class Cy_PIDLayout;

class Cy_Tracker : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    // What a mark stands for (the values of _CYTRCKTYPE).
    static constexpr int kComponent = 0;
    static constexpr int kObject = 1;
    static constexpr int kForm = 2;

    Cy_Tracker() = default;
    const char* GetTypeName() const override { return _TypeName(); }

    // A mark of the type for the component (null for the form's mark), in
    // the overlay that asked for it (null: the surface). Reads the rectangle.
    void InitTracker(Cy_PIDFormBase* surface, int type, Cy_PIDLayout* layout, Cy_Object* component);
    // Re-reads the rectangle: the component's root rectangle, or the form's.
    void UpdatePosition();

    int GetTrackerType() const { return m_nType; }
    Cy_Object* GetComponent() const { return m_pComponent; }
    Cy_PIDLayout* GetLayout() const { return m_pLayout; }
    Cy_PIDFormBase* GetPIDFormBase() const { return m_pSurface; }
    const Cy_Rect& GetTrackerRect() const { return m_rcTracker; }

private:
    Cy_PIDFormBase* m_pSurface = nullptr;  // the surface owns its marks
    Cy_PIDLayout* m_pLayout = nullptr;      // not counted
    Cy_Object* m_pComponent = nullptr;      // not counted: the form holds it
    int m_nType = kComponent;
    Cy_Rect m_rcTracker;
};

// The mark the transform overlay puts on a component it transforms.
class Cy_TransformTracker : public Cy_Tracker {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override { return _TypeName(); }
};

// The mark of a component whose graphic path is being edited.
class Cy_GraphicPathTracker : public Cy_Tracker {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override { return _TypeName(); }
};
