// The host core's drawing: the component's client and frame, the snapshot
// of a windowed control while bitmap drawing is active, and the design-time
// placeholder of a control that is not there.
#include "lumolehost/Host/Cy_AxHost.h"

int32_t Cy_AxHost::HostOnDrawClient(Cy_Object* painter) { return Owner().Cy_Component::OnDrawClient(painter); }
int32_t Cy_AxHost::HostOnDrawNC(Cy_Object* painter)
{
    (void)Owner().Cy_Component::OnDrawNC(painter);
    return 0;
}
int32_t Cy_AxHost::method_refreshBitmap(const Cy_Variant*, int, Cy_Variant&) { return 0; }
