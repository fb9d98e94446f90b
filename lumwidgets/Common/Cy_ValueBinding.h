// What the components bound by their "value" answer alike to the column
// they are bound to: the cell a column change hands over, and the enable a
// "value" bind forces (a bind of any other property forces nothing).
#pragma once

#include "lumbase/value/Cy_Variant.h"

class Cy_Component;
class Cy_Object;

namespace cy_value_binding {

// The cell at row and column of dataset; empty when dataset is no dataset.
Cy_Variant BoundCell(Cy_Object* dataset, int row, int column);

// A "value" bind forces enable: the gate takes force, and the component
// is enabled with it where its parents are.
void ForceEnable(Cy_Component& component, int force, const Cy_XString& propertyName);

}  // namespace cy_value_binding
