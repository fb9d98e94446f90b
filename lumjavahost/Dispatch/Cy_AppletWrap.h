// Cy_AppletWrap: the dispatch object of a Java object, the applet's own
// (embedded in its component) or one an applet method returned. A
// returned object's wrapper keeps a global reference to it for the
// wrapper's lifetime and reflects its class into its own type record; its
// calls still go to the owner component's controller, which looks every
// method up in the applet's records.
#pragma once

#include "lumjavahost/Dispatch/Cy_AppletDispatch.h"

#include <cstdint>

class Cy_AppletWrap : public Cy_AppletDispatch {
public:
    Cy_AppletWrap() = default;
    ~Cy_AppletWrap() override;

    void SetComponent(Cy_AppletOwner* owner) { SetOwner(owner); }
    // Keeps a global reference to the object (null keeps none) and
    // reflects it through the owner's controller.
    void SetJavaObject(jobject object);
    // Two values nothing reads.
    void SetReserved(int32_t first, int32_t second)
    {
        m_nReserved1 = first;
        m_nReserved2 = second;
    }

private:
    jobject m_jOwned = nullptr;
    int32_t m_nReserved1 = 0;
    int32_t m_nReserved2 = 0;
};
