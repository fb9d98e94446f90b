// The platform global's hidden message window.
#include "lumcore/PlatformLib/App/Cy_PlatformWnd.h"

CY_IMPLEMENT_TYPE(Cy_PlatformWnd, Cy_Window, "PlatformWnd")

const char* Cy_PlatformWnd::GetTypeName() const { return _TypeName(); }

long Cy_PlatformWnd::OnPaint(Cy_Painter&) { return 0; }
