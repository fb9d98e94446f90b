// Cy_PivotDataset: a thin view of a source dataset. It reads rows and
// values through the source like the filtered view and keeps its own index
// for its own key and filter, but it does not follow the source: its
// handlers on the source's events do nothing, so its index is built when it
// binds and when its own settings are applied, and is left as it is when
// the source's rows change. The pivoting of columns and rows is not done
// here. Native code makes it; scripts cannot create it by name.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumdata/Cy_DatasetView.h"

#include <cstdint>

class Cy_PivotDataset : public Cy_DatasetView {
    CY_DECLARE_CLASS_OBJECT(Cy_PivotDataset)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_PivotDataset();
    ~Cy_PivotDataset() override;

    const char* GetTypeName() const override;

    // --- binding ------------------------------------------------------------------
    // Binds, rebinds or (src null) unbinds; 0, -1 for a source that shows
    // this view. followPosition non-zero also listens to the source's
    // position.
    int BindDataset(Cy_Dataset* src, int followPosition);
    // Binds the source named or given before creation; -1 without a parent.
    int32_t OnCreated() override;

    // --- clearing: the index only; the rows are the source's ------------------------
    int ClearData(int fire) override;
    int ClearLayout(int fire) override;
    void Clear() override;

    // Constants are not shown through a pivot view.
    int SetRawConstColumn(int pos, const Cy_Variant& value, Cy_Variant& oldValue) override;
    const Cy_VariableArray& GetConsts() const override;

    // --- the source's own operations over its stored rows --------------------------------
    // Unbound: 0 for GetColumnNF, -1 for SetColumnNF; the aggregates are
    // the view's.
    int GetColumnNF(int raw, int col, Cy_Variant& out, int pivot) const override;
    int SetColumnNF(int raw, int col, const Cy_Variant& value, int pivot) override;

    // --- whole view ---------------------------------------------------------------------
    // Takes another pivot view's id (when this one has none), its key and
    // filter settings and its source; the row count afterwards, 0 for
    // anything but a pivot view.
    int Copy(const Cy_Dataset* src, int ignored);
    void FromObject(const Cy_Object* other) override;

    // --- script property ----------------------------------------------------------------
    int32_t get_binddataset(Cy_Variant& out) const;
    int32_t set_binddataset(const Cy_Variant& value);

    // The handler registered on each source event: the view does not follow.
    int32_t OnSourceEvent(const Cy_Object* sender, Cy_Object* info);

private:
    // Takes the handler off the source and lets it go.
    void Unbind();
    // The dataset a name stands for: a variable of the nearest parent.
    Cy_ObjectPtr ResolveSourceName(const Cy_XString& name) const;
    // The index gone and the position settled; the common part of the two
    // clears. The number of index entries before.
    int DropRows(int fire, int alwaysResetPosition);
};

using Cy_PivotDatasetClassObject = Cy_PivotDataset::Cy_PivotDatasetClassObject;
