// What the row loops of a dataset share: one module compiled from an
// expression text and one context object whose row is moved from row to
// row, so the text is compiled once and the operations run once per row.
#pragma once

#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_ExprDataset.h"

#include <cstdint>
#include <vector>

namespace lumdata {

// An expression of column ids, number literals, the signs and the
// arithmetic (+ - * / %), comparison (== != < <= > >=) and logical (&& ||)
// operators, worked out on the cells of a row directly instead of by a
// script run per row. It follows the compiled operations of the text and
// gives each operator the operands and conversions a run gives it (a column
// id is a column object: `+` and the comparisons take its cell, the other
// arithmetic the cell as a DOUBLE), so a value comes out with the tag and
// contents a run would give. A row whose cells it cannot take on (a cell
// that is not an INT32 or a DOUBLE, an operand that is not a number) is left
// to the script run.
class ExprRowProgram {
public:
    // Takes the operations of module for dataset; false (nothing kept) when
    // they hold anything else than the above, a column id where its object
    // would be seen as an object (both sides of a comparison, a truth test,
    // the result) or an identifier that is not a column id.
    bool Build(const Cy_ScriptModule& module, const Cy_Dataset& dataset);
    bool IsReady() const { return !m_steps.empty(); }
    // The value for row (read through the visible index, or the stored rows
    // with visibleIndex 0); false when the row is left to a script run.
    bool Run(const Cy_Dataset& dataset, int row, int pivot, int visibleIndex, Cy_Variant& value);

private:
    enum class Kind : uint8_t { Column, Literal, Binary, Sign, SkipUnlessTrue, SkipIfTrue, TakeRight };
    struct Step {
        Kind kind = Kind::Literal;
        uint16_t code = 0;
        // Binary: which operands are column objects; whether the right one
        // is the literal folded into the operator.
        bool leftColumn = false;
        bool rightColumn = false;
        bool immediate = false;
        int column = -1;
        // Column: the column holds stored cells, so a number cell can be
        // read from the row's record where it lies.
        bool stored = false;
        // SkipUnlessTrue, SkipIfTrue: the step the skip lands on.
        int target = 0;
        Cy_Variant literal;
    };
    bool Binary(const Step& step, Cy_Variant* stack, int& depth);
    // The record a row's stored cells lie in, when the dataset keeps its own
    // records and the row shows one; null sends the row's reads through the
    // dataset.
    const Cy_RecordObject* RecordOf(const Cy_Dataset& dataset, int row, int visibleIndex) const;

    std::vector<Step> m_steps;
    // The records of a plain dataset (null for any other dataset).
    const Cy_Recordset* m_records = nullptr;
    int m_depth = 0;
    // The value stack of one row, as deep as the operations go.
    std::vector<Cy_Variant> m_stack;
};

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
    // Whether the last module compiled or run is worked out without a script
    // run where its rows allow (for the tests).
    bool UsesProgram() const { return m_program.IsReady(); }

private:
    // Builds the program for module once; a thread whose runs have a step
    // budget or a debugger keeps every row on the script run.
    void PrepareProgram(const Cy_ScriptModule& module);

    const Cy_Dataset& m_dataset;
    int m_pivot;
    int m_visibleIndex;
    Cy_ObjectPtrT<Cy_ScriptModule> m_module;
    Cy_ObjectPtrT<Cy_ExprDataset> m_context;
    ExprRowProgram m_program;
    const Cy_ScriptModule* m_programModule = nullptr;
    // A script run clears the thread's last error as it starts; the first
    // row worked out directly does the same.
    bool m_errorCleared = false;
};

}  // namespace lumdata
