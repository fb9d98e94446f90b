// The host core's codebase handling: the codebase split into address and
// version, the installed version of a control, the class-wide download list
// and the script methods over them. No control code is ever fetched or
// installed: only classes registered in this process are ever created.
#include "lumolehost/Host/Cy_AxHost.h"

int32_t Cy_AxHost::get_codebase(Cy_Variant& out) const
{
    out.Set(m_strCodebase);
    return 0;
}
int32_t Cy_AxHost::set_codebase(const Cy_Variant& value)
{
    m_strCodebase = value.Deref().ToString();
    return 0;
}
int32_t Cy_AxHost::SplitCodebase(Cy_XString&, Cy_XString&) const { return -1; }
Cy_XString Cy_AxHost::GetCabVersionFromReg(const Cy_WString&) { return Cy_XString(); }
int Cy_AxHost::CompareCabVersion(Cy_XString&, Cy_XString&) { return 0; }
long Cy_AxHost::DownloadAxClass() { return 0; }
void Cy_AxHost::LeaveDownloadList() {}
int32_t Cy_AxHost::method_getclassobjfromurl(const Cy_Variant*, int, Cy_Variant&) { return 0; }
int32_t Cy_AxHost::method_reload(const Cy_Variant*, int, Cy_Variant&) { return 0; }
int32_t Cy_AxHost::method_isInstalled(const Cy_Variant*, int, Cy_Variant&) { return 0; }
int32_t Cy_AxHost::method_install(const Cy_Variant*, int, Cy_Variant&) { return 0; }
