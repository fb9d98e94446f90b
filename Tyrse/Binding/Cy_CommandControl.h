// The command controls: one per registration a script's "command" made (a
// message type and keys bound to a form, a dataset and a callback). The
// list lives in the transport; the script reads it as "commandlist".
#pragma once

#include "lumbase/value/Cy_ArrayObject.h"

class Cy_CommandControlArrayObject : public Cy_ObjectArrayObject {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override { return _TypeName(); }
};
using Cy_CommandControlArrayObjectPtr = Cy_ObjectPtrT<Cy_CommandControlArrayObject>;
