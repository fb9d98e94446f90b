// Type code of the least frame class, and the wait-cursor state its forms
// read.
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"

#include "lumcore/WindowLib/Cy_Window.h"

CY_IMPLEMENT_TYPE(Cy_FrameBase, Cy_FormBase, "FrameBase")

Cy_FrameBase::~Cy_FrameBase() = default;

Cy_FrameBase* Cy_FrameBase::GetRootFrameHasWindow()
{
    // Owner links are set by the frames themselves; a bounded climb keeps a
    // frame that was made its own owner from looping.
    Cy_FrameBase* frame = this;
    for (int depth = 0; frame && depth < kMaxDefinitionDepth; ++depth) {
        if (frame->GetFormWindow() || frame->GetWindow())
            return frame;
        Cy_FrameBase* owner = frame->GetOwnerFrameField();
        if (owner == frame)
            break;
        frame = owner;
    }
    return nullptr;
}

Cy_Window* Cy_FrameBase::GetAuxWindow() const
{
    return m_auxWindow.Get();
}

void Cy_FrameBase::SetAuxWindow(Cy_Window* window)
{
    m_auxWindow = window;
}
