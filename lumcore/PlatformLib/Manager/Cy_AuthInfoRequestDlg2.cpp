// The process's credentials requester (answers Cancel for now).
#include "lumcore/PlatformLib/Manager/Cy_AuthInfoRequestDlg2.h"

CY_IMPLEMENT_TYPE(Cy_AuthInfoRequestDlg2, Cy_AuthInfoRequest, "AuthInfoRequestDlg")

const char* Cy_AuthInfoRequestDlg2::GetTypeName() const
{
    return _TypeName();
}

int32_t Cy_AuthInfoRequestDlg2::Request(Cy_XString&, Cy_XString&, const Cy_XString&, const Cy_XString&, int32_t)
{
    return 0;
}
