// The dataset-grid bindings and the filter class.
#include "Tyrse/Binding/Cy_BindDatasetGrid.h"

#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumdata/Cy_Dataset.h"

CY_IMPLEMENT_TYPE(Cy_BindDatasetGrid, Cy_Object, "BindDatasetGrid")
CY_IMPLEMENT_TYPE(Cy_BindDatasetGridArrayObject, Cy_ObjectArrayObject, "BindDatasetGridArray")
CY_IMPLEMENT_TYPE(Cy_DSFilter, Cy_Object, "DSFilter")
CY_IMPLEMENT_TYPE(Cy_DSFilterArrayObject, Cy_ObjectArrayObject, "DSFilterArray")

namespace {

// The creation state a dataset takes in OnDestroy.
constexpr int kDatasetDestroyed = 3;

bool IsDestroyedDataset(const Cy_Object* object)
{
    return object && object->IsInstanceOf(Cy_Dataset::_TypeCode()) &&
           static_cast<const Cy_Dataset*>(object)->GetCreationState() == kDatasetDestroyed;
}

}  // namespace

Cy_BindDatasetGrid::Cy_BindDatasetGrid(Cy_Object* dataset, Cy_Component* grid) : m_dataset(dataset), m_grid(grid) {}

Cy_BindDatasetGrid::~Cy_BindDatasetGrid() = default;

Cy_Object* Cy_BindDatasetGrid::GetDataset() const
{
    if (IsDestroyedDataset(m_dataset.Get()))
        m_dataset.Release();
    return m_dataset.Get();
}

Cy_Component* Cy_BindDatasetGrid::GetGrid() const
{
    return m_grid.Get();
}

Cy_BindDatasetGrid* Cy_BindDatasetGridArrayObject::GetBindingAt(int32_t index) const
{
    return static_cast<Cy_BindDatasetGrid*>(GetObjectAt(index));
}

Cy_Component* Cy_BindDatasetGridArrayObject::FindGrid(const Cy_Object* dataset) const
{
    if (!dataset)
        return nullptr;
    for (int b = 0; b < GetCount(); ++b) {
        const Cy_BindDatasetGrid* binding = GetBindingAt(b);
        if (binding && binding->GetDataset() == dataset)
            return binding->GetGrid();
    }
    return nullptr;
}
