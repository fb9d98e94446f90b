// Invoke of the control's dual interface: a call through IDispatch, its
// arguments converted to the member's declared types, handed to the
// interface's own member, the result back in the caller's VARIANT.
//
// Arguments arrive last first, as Invoke gives them; by-reference
// arguments are read through. A boolean argument that already is VT_BOOL
// keeps its value as given, so a property's own check of VARIANT_TRUE and
// VARIANT_FALSE sees what the caller sent. Wrong counts, named arguments
// on methods and unconvertible values are refused before the member runs.
#pragma once

#include "ILumetraAXCtrl.h"

namespace lumrt {

HRESULT CyAxInvoke(ILumetraAXCtrl* control, DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result,
                   UINT* argError);

// The argument conversions, each into a value the caller owns.
HRESULT CyAxArgText(const VARIANT& argument, BSTR* text);
HRESULT CyAxArgInt32(const VARIANT& argument, LONG* number);
HRESULT CyAxArgBool(const VARIANT& argument, VARIANT_BOOL* flag);

}  // namespace lumrt
