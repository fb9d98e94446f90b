// The edit component context's typed characters and IME messages, and the
// previews the text-change events show.
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"

int32_t Cy_EditCompCtx::OnCharChange(CY_WINMSG_CHARCHANGE_ARG*) { return -1; }
int Cy_EditCompCtx::OnChar(Cy_XString&, int&) { return 0; }
int Cy_EditCompCtx::OnCharChangeEnd(CY_WINMSG_CHARCHANGE_END_ARG*) { return 1; }
Cy_XString Cy_EditCompCtx::PreviewImeText(const Cy_XString&, const Cy_XString&) { return Cy_XString(); }
Cy_XString Cy_EditCompCtx::PreviewDeleteChar(int) { return Cy_XString(); }
Cy_XString Cy_EditCompCtx::PreviewCharInput(const Cy_XString&) { return Cy_XString(); }
Cy_XString Cy_EditCompCtx::PreviewPasteText(const Cy_XString&) { return Cy_XString(); }
