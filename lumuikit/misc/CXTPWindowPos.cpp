// A frame's placement in the profile.
#include "lumuikit/misc/CXTPWindowPos.h"

CXTPWindowPos::CXTPWindowPos() : WINDOWPLACEMENT{} { length = sizeof(WINDOWPLACEMENT); }
BOOL CXTPWindowPos::LoadWindowPos(LPCWSTR, LPCWSTR) { return FALSE; }
BOOL CXTPWindowPos::LoadWindowPos(CWnd*, LPCWSTR, LPCWSTR) { return FALSE; }
BOOL CXTPWindowPos::SaveWindowPos(LPCWSTR, LPCWSTR) { return FALSE; }
BOOL CXTPWindowPos::SaveWindowPos(CWnd*, LPCWSTR, LPCWSTR) { return FALSE; }
