// Cy_ExprInfo: a component's expressions for its bindable properties,
// evaluated over the rows of one expression dataset, with Cy_ExprItem, the
// compiled expression of one property, and the item array.
//
// A property whose text is an expression text registers with the record;
// the expression is compiled once, then run again for the row and column of
// every read, over the expression dataset positioned on that row (so it
// sees the row it is asked for, not the dataset's current row). Each run
// spends at most kStepBudget operations, taken from the budget of the run
// that caused the read where there is one: a runaway expression ends and
// reads as no value, and a budgeted run that paints a thousand of them
// pays for them all.
//
// The expression dataset is held counted. The owner and the context are
// plain pointers: the record lives inside its owner, and the context is the
// owner or an object (its form) whose life encloses the owner's. Once the
// dataset under the expression dataset is destroyed the record lets the
// expression dataset go at its next use.
#pragma once

#include "lumcore/PlatformLib/Component/Cy_BindInfo.h"

#include "lumbase/core/Cy_Array.h"
#include "lumbase/object/Cy_ArrayObjectBase.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

class Cy_BindExprProperty;
class Cy_ExprDataset;

struct Cy_ExprItem {
    Cy_XString text;
    Cy_ObjectPtrT<Cy_ScriptModule> module;
    // The holder that registered the item: compared, never followed.
    const Cy_BindExprProperty* holder = nullptr;

    static const Cy_ExprItem _CyNullExprItem;
};

template <>
struct Cy_TraitT<Cy_ExprItem> {
    static const Cy_ExprItem& Null() { return Cy_ExprItem::_CyNullExprItem; }
};

class Cy_ExprItemArrayObject : public Cy_ArrayObjectT<Cy_ExprItem> {
    CY_DECLARE_ARRAY_TYPE()
};

class Cy_ExprInfo {
public:
    enum : int32_t {
        kNone = 0,
        kExprDataset = 1,
        // Accepted without an expression dataset: registers, evaluates nothing.
        kNoDataset = 2,
    };
    // The operations one evaluation may spend.
    static constexpr int64_t kStepBudget = 1000000;

    Cy_ExprInfo();
    ~Cy_ExprInfo();
    Cy_ExprInfo(const Cy_ExprInfo&) = delete;
    Cy_ExprInfo& operator=(const Cy_ExprInfo&) = delete;

    // Stores the four values and drops every item; 1 for kind 1 with an
    // expression dataset, or kind 2.
    [[nodiscard]] int SetExprInfo(Cy_Object* owner, int32_t kind, Cy_ExprDataset* exprDataset, Cy_Object* context);
    // Compiles holder's expression text into its item; 1 when the holder
    // has an item.
    [[nodiscard]] int SetExprPropInfo(Cy_BindExprProperty* holder, const Cy_XString& text);
    Cy_ExprItem* GetExprPropInfo(Cy_BindExprProperty* holder);
    // Runs the holder's expression for (row, column) into out; 1 when it
    // ran (or, for kind 2, when it would have), 0 when there is nothing to
    // run or the run failed.
    [[nodiscard]] int GetExprPropValue(Cy_BindExprProperty* holder, Cy_Variant& out, int row, int column);
    // An expression cannot be written back: 1 without effect, 0 when the
    // holder has no expression here.
    int SetExprPropValue(Cy_BindExprProperty* holder, const Cy_Variant& value, int row, int column);

    int InitExprInfo();
    int ClearExprInfo() { return InitExprInfo(); }
    int InitExprPropInfo();

    int32_t GetExprKind() const { return exprKind; }
    // The expression dataset; null once its dataset was destroyed.
    Cy_ExprDataset* GetExprDataset();
    Cy_Object* GetOwner() const { return owner; }
    Cy_Object* GetContext() const { return context; }
    int GetItemCount() const { return items ? items->GetCount() : 0; }

private:
    int32_t exprKind = kNone;
    Cy_ObjectPtrT<Cy_ExprDataset> exprDataset;
    Cy_Object* owner = nullptr;
    Cy_Object* context = nullptr;
    Cy_ObjectPtrT<Cy_ExprItemArrayObject> items;
};
