// The dataset-grid bindings: which grid shows which dataset, so that the
// decoding keeps the grid from repainting while it writes a record. A
// binding never reaches one that has gone: the grid is held through a
// component reference, which reads null once the component is deleted;
// the dataset's storage is held counted (a dataset has no such reference),
// and a dataset its form destroyed reads as none and is let go at once.
// Cy_DSFilter (a dataset with a filter text) exists as a class; nothing
// creates one.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumcore/PlatformLib/Component/Cy_ComponentRef.h"

class Cy_Component;

class Cy_BindDatasetGrid : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_BindDatasetGrid(Cy_Object* dataset, Cy_Component* grid);
    ~Cy_BindDatasetGrid() override;
    const char* GetTypeName() const override { return _TypeName(); }

    // Null once the object has gone.
    Cy_Object* GetDataset() const;
    Cy_Component* GetGrid() const;

private:
    mutable Cy_ObjectPtr m_dataset;
    Cy_ComponentRef m_grid;
};

class Cy_BindDatasetGridArrayObject : public Cy_ObjectArrayObject {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override { return _TypeName(); }
    Cy_BindDatasetGrid* GetBindingAt(int32_t index) const;
    // The grid of the first binding of a dataset, or null.
    Cy_Component* FindGrid(const Cy_Object* dataset) const;
};
using Cy_BindDatasetGridArrayObjectPtr = Cy_ObjectPtrT<Cy_BindDatasetGridArrayObject>;

class Cy_DSFilter : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override { return _TypeName(); }
    Cy_ObjectPtr dataset;
    Cy_XString filter;
};

class Cy_DSFilterArrayObject : public Cy_ObjectArrayObject {
    CY_DECLARE_TYPE()
public:
    const char* GetTypeName() const override { return _TypeName(); }
};
