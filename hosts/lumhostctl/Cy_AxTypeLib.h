// The control's type library, "LumetraAXLib", as the tables the COM layer
// builds type information from: the dual interface ILumetraAXCtrl, the
// event interface _ILumetraAXCtrlEvents and the coclass LumetraAXCtrl14.
// The indexes of its types are their HREFTYPEs.
#pragma once

#include "platform/com/TypeInfo.h"

namespace lumrt {

enum Cy_AxTypeIndex : HREFTYPE {
    kAxTypeInterface = 0,
    kAxTypeEvents = 1,
    kAxTypeClass = 2,
};

ComTypeLibTable CyAxTypeLibTable();
// Registers the library in the process (once; a second call changes
// nothing) and answers one of its types, counted; null when it fails.
ITypeInfo* CyAxLoadTypeInfo(HREFTYPE index);

}  // namespace lumrt
