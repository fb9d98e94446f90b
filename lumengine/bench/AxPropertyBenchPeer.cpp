// lumwidgets' landed class wrap reading a control's property by name.
#include "bench/AxPropertyBenchPeer.h"

#include "lumwidgets/ActiveX/Cy_AxClassWrap.h"

namespace axbench {

namespace {
// PeerRead and PeerClose use this without a null check, so PeerOpen has to run first.
Cy_AxClassWrap* g_wrap = nullptr;
}

bool PeerOpen(const char* progId, IDispatch* dispatch)
{
    g_wrap = new Cy_AxClassWrap;
    g_wrap->AddRef();
    if (g_wrap->GetClassInfoFromProgID(progId) < 0)
        return false;
    // Taken on top of the caller's own reference, which main still releases itself after
    // PeerClose.
    dispatch->AddRef();
    return g_wrap->AttachObject(nullptr, dispatch, 0) == 0;
}

int PeerRead(const char* name)
{
    Cy_Variant value;
    // -1 can't equal a text length, so the bench's comparison stops on it.
    if (g_wrap->GetPropertyByName(name, nullptr, 0, value) < 0)
        return -1;
    return value.ToString().GetLength();
}

void PeerClose()
{
    g_wrap->DetachObject();
    g_wrap->Release();
    g_wrap = nullptr;
}

}  // namespace axbench
