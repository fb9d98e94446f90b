// What the row loops of a dataset share: one module compiled from an
// expression text and one context object whose row is moved from row to
// row, so the text is compiled once and the operations run once per row.
#pragma once

#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_ExprDataset.h"

#include <cstdint>

namespace lumdata {

// A new module holding text (no file name, line base 0); null when memory
// runs out.
Cy_ObjectPtrT<Cy_ScriptModule> NewExprModule(const Cy_XString& text);

class ExprRowLoop {
public:
    // The context (dataset, -1, -1, pivot, no comp, visibleIndex), whose
    // parent is the dataset's parent.
    ExprRowLoop(const Cy_Dataset& dataset, int pivot, int visibleIndex);

    // Compiles text: 0, or the compile result (the module is dropped).
    int32_t Compile(const Cy_XString& text);
    // Runs the compiled text for row (currow and rowidx): the execution
    // result, the expression's value in value (emptied first).
    int32_t Run(int row, Cy_Variant& value);
    // The same with a module compiled elsewhere.
    int32_t Run(Cy_ScriptModule& module, int row, Cy_Variant& value);
    bool IsReady() const { return m_module && m_context; }

private:
    Cy_ObjectPtrT<Cy_ScriptModule> m_module;
    Cy_ObjectPtrT<Cy_ExprDataset> m_context;
};

}  // namespace lumdata
