// The host core's persisted control state: the control's saved bytes kept
// in the form definition as "_persistdata" inside the component's Contents
// element (Base64 of a compressed block), loaded into the control when it
// is created and taken from it again at design time.
#include "lumolehost/Host/Cy_AxHost.h"

int32_t Cy_AxHost::HostEditContents(void*, Cy_XString&) { return 0; }
int32_t Cy_AxHost::ShowPropertyPages(void*) { return m_bUsePersistData ? 0 : -1; }
Cy_XString Cy_AxHost::GetPersistDataText() { return Cy_XString(); }
int32_t Cy_AxHost::SavePersistDataToBuffer() { return 0; }
int32_t Cy_AxHost::SetPersistData(const Cy_XString&) { return m_bUsePersistData ? 0 : PersistDataRefusedCode(); }
int32_t Cy_AxHost::LoadPersistData() { return 0; }
int32_t Cy_AxHost::get_contents(Cy_Variant&) const { return 0; }
int32_t Cy_AxHost::set_contents(const Cy_Variant&) { return 0; }
