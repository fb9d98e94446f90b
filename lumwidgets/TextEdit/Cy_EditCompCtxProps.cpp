// The edit component context's input filters and property hooks.
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"

int Cy_EditCompCtx::Assist_PropSetInputMode(const Cy_XString& in, Cy_XString& out) { out = in; return 0; }
int Cy_EditCompCtx::Assist_PropSetInputFilter(const Cy_XString& in, Cy_XString& out) { out = in; return 0; }
int Cy_EditCompCtx::Assist_PropSetInputType(const Cy_XString& in, Cy_XString& out) { out = in; return 0; }
int Cy_EditCompCtx::PropSetPassWord(int) { return 0; }
int Cy_EditCompCtx::PropSetWordWrap(int) { return 0; }
int Cy_EditCompCtx::PropSetIme(int) { return 0; }
int Cy_EditCompCtx::PropSetType(int, int) { return 0; }
int Cy_EditCompCtx::PropSetDisplayComma(int) { return 0; }
int Cy_EditCompCtx::PropSetInputMode(int) { return 0; }
int Cy_EditCompCtx::PropSetInputFilter(int) { return 0; }
int Cy_EditCompCtx::PropSetInputType(int) { return 0; }
int Cy_EditCompCtx::PropSetLengthUnit(int) { return 0; }
int Cy_EditCompCtx::PropSetMaxLength(int) { return 0; }
int Cy_EditCompCtx::PropSetMask(int) { return 0; }
int Cy_EditCompCtx::PropSetMaskChar(int) { return 0; }
int Cy_EditCompCtx::PropSetClipMode(int) { return 0; }
int Cy_EditCompCtx::PropSetTrimType(int) { return 0; }
int Cy_EditCompCtx::PropSetLimitByMask(int) { return 0; }
int Cy_EditCompCtx::PropSetLocale(int) { return 0; }
