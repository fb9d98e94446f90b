// The steps of a library's load-time work and the runner that takes them:
// what a library builds when it loads and undoes when it unloads, in one
// ordered list of its own. Every component library keeps its list this
// way (lumwidgets' in Registration/Cy_LoadTimeInit.cpp).
//
// 1. A class object is built with one reference, which its slot holds; a
//    class object that cannot be allocated leaves its slot empty, and its
//    class is then not registered.
// 2. Unload runs the list backwards: each slot is emptied before its
//    reference is dropped, so the class table answers null afterwards,
//    never a freed object. A class object another holder keeps (a
//    registry) lives on until that holder lets go.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"

#include <span>

// Friend of every class's slot (CY_DECLARE_WIDGET_CLASS).
struct Cy_WidgetLoadTime {
    template <class Class>
    static void BuildClassObject()
    {
        // Objects allocate through their own operator new: null when memory
        // runs out, never a throw.
        auto* made = new typename Class::WidgetClassObject;
        if (made)
            made->AddRef();
        Class::s_classObjectSlot = made;
    }
    template <class Class>
    static void ReleaseClassObject()
    {
        auto* held = Class::s_classObjectSlot;
        Class::s_classObjectSlot = nullptr;
        if (held)
            held->Release();
    }
};

// One step of the list: what it does at load, and what undoes it at unload
// (either may be null).
struct Cy_WidgetLoadStep {
    void (*load)();
    void (*unload)();
};

// The step that builds Class's class object at load and releases it at
// unload: the entry a list holds for each of its classes.
template <class Class>
constexpr Cy_WidgetLoadStep CyClassObjectStep()
{
    return {&Cy_WidgetLoadTime::BuildClassObject<Class>, &Cy_WidgetLoadTime::ReleaseClassObject<Class>};
}

// Runs a library's list once: forward at load (nothing when loaded is
// already set), backward at unload (nothing when it is clear). Every
// library with a load-time list runs it through these, with a flag of its
// own.
void CyRunLoadSteps(std::span<const Cy_WidgetLoadStep> steps, bool& loaded);
void CyUndoLoadSteps(std::span<const Cy_WidgetLoadStep> steps, bool& loaded);
