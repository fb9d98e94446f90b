// The edit model's side of the input method: what a new value, the
// password flag and the read-only flag mean for a running composition and
// the IME settings.
#include "lumengine/text/Cy_InputContext.h"

namespace lumrt {

void Cy_InputContext::FinishComposition()
{
    if (!m_composition.composing)
        return;
    m_composition.Reset();
    UpdateDrawInfo(kInputDrawComposition);
}

void Cy_InputContext::OnPasswordChanged() {}

void Cy_InputContext::OnReadOnlyChanged() {}

}  // namespace lumrt
