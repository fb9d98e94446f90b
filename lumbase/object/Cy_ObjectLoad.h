// Dotted property paths evaluated in a script scope, as form definitions
// name datasets and other objects ("form.ds_main").
#pragma once

#include "lumbase/object/Cy_ExprObject.h"
#include "lumbase/value/Cy_Variant.h"

// Resolves identifier(.identifier)* from scope through member access into
// result: 0; -1 for a null scope; the script syntax error for any other
// text (recorded as the last managed error). Nothing is ever run as code.
int32_t GetDecendantProperty(Cy_ExprObject* scope, const Cy_XString& expression, Cy_Variant& result);
