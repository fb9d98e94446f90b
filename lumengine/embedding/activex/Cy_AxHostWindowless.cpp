// The windowless host: the control draws into the runtime window through
// its site, which keeps its rectangle in that window's coordinates.
#include "lumengine/embedding/activex/Cy_AxHost.h"

namespace lumrt {

void Cy_AxHost::SetPositionWindowless(int x, int y)
{
    if (!m_site)
        return;
    // The left and top move; the right and bottom edges stay where they
    // were.
    RECT moved = m_site->GetRect();
    moved.left = x;
    moved.top = y;
    m_site->SetRect(moved);
}

void Cy_AxHost::UpdatePositionWindowless()
{
    m_site->SetRect(rect);
}

}  // namespace lumrt
