// The dataset-grid bindings and the filter class.
#include "Tyrse/Binding/Cy_BindDatasetGrid.h"

CY_IMPLEMENT_TYPE(Cy_BindDatasetGrid, Cy_Object, "BindDatasetGrid")
CY_IMPLEMENT_TYPE(Cy_BindDatasetGridArrayObject, Cy_ObjectArrayObject, "BindDatasetGridArray")
CY_IMPLEMENT_TYPE(Cy_DSFilter, Cy_Object, "DSFilter")
CY_IMPLEMENT_TYPE(Cy_DSFilterArrayObject, Cy_ObjectArrayObject, "DSFilterArray")

Cy_BindDatasetGrid::Cy_BindDatasetGrid(Cy_Object* dataset, Cy_Component* grid) {}

Cy_BindDatasetGrid::~Cy_BindDatasetGrid() = default;

Cy_Object* Cy_BindDatasetGrid::GetDataset() const
{
    return nullptr;
}

Cy_Component* Cy_BindDatasetGrid::GetGrid() const
{
    return nullptr;
}

Cy_BindDatasetGrid* Cy_BindDatasetGridArrayObject::GetBindingAt(int32_t index) const
{
    return nullptr;
}

Cy_Component* Cy_BindDatasetGridArrayObject::FindGrid(const Cy_Object* dataset) const
{
    return nullptr;
}
