// The expression record of components and its items.
#include "lumcore/PlatformLib/Component/Cy_ExprInfo.h"

#include "lumcore/PlatformLib/Style/Cy_BindExprProperty.h"

#include "lumbase/ScriptLib/Cy_ScriptBudget.h"
#include "lumbase/ScriptLib/Cy_ScriptErrors.h"

#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_ExprDataset.h"

#include <strings.h>

CY_IMPLEMENT_ARRAY_TYPE(Cy_ExprItemArrayObject, "ExprItemArray")

const Cy_ExprItem Cy_ExprItem::_CyNullExprItem{};

namespace {

// The expression of an expression text: after "expr:", inside "EXPR(...)"
// up to the last ")", or the text itself; trimmed.
Cy_XString ExprSource(Cy_XString text)
{
    text.Trim();
    Cy_XString source = text;
    if (text.GetLength() >= 5 && strncasecmp(text.GetString(), "expr:", 5) == 0) {
        source = text.Mid(5);
    } else if (text.GetLength() >= 5 && strncasecmp(text.GetString(), "EXPR(", 5) == 0) {
        const int close = text.ReverseFind(")");
        source = close > 5 ? text.Mid(5, close - 5) : text.Mid(5);
    }
    source.Trim();
    return source;
}

}  // namespace

Cy_ExprInfo::Cy_ExprInfo() : items(new Cy_ExprItemArrayObject) {}

Cy_ExprInfo::~Cy_ExprInfo() = default;

Cy_ExprDataset* Cy_ExprInfo::GetExprDataset()
{
    if (exprDataset) {
        const Cy_Dataset* dataset = exprDataset->GetDataset();
        if (!dataset || dataset->GetCreationState() == 3)
            exprDataset.Release();
    }
    return exprDataset.Get();
}

int Cy_ExprInfo::SetExprInfo(Cy_Object* newOwner, int32_t kind, Cy_ExprDataset* newDataset, Cy_Object* newContext)
{
    exprKind = kind;
    exprDataset = newDataset;
    owner = newOwner;
    context = newContext;
    InitExprPropInfo();
    return (kind == kExprDataset && exprDataset) || kind == kNoDataset ? 1 : 0;
}

int Cy_ExprInfo::SetExprPropInfo(Cy_BindExprProperty* holder, const Cy_XString& text)
{
    if (!holder || !items)
        return 0;
    const int at = holder->GetExprColIdx();
    // A holder that registers again compiles its new text into its own
    // item; a slot another holder has taken keeps that holder's module.
    Cy_ExprItem item;
    if (const Cy_ExprItem* own = at >= 0 ? items->GetPtrAt(at) : nullptr; own && own->holder == holder)
        item = *own;
    item.holder = holder;
    item.text = ExprSource(text);
    if (!item.module)
        item.module = new Cy_ScriptModule;
    if (item.module) {
        item.module->SetScriptInfo(Cy_XString(), item.text.GetString(), item.text.GetLength(), 0, 0);
        // A failed compile leaves the module without code, which reads as no
        // value; the engine keeps the error as the thread's last error.
        item.module->ParseScript(nullptr);
    }
    const int index = CyStoreHolderItem(*items, at, item);
    if (index < 0)
        return 0;
    holder->SetExprColIdx(index);
    return 1;
}

Cy_ExprItem* Cy_ExprInfo::GetExprPropInfo(Cy_BindExprProperty* holder)
{
    if (Cy_ExprItem* item = holder && items ? items->GetPtrAt(holder->GetExprColIdx()) : nullptr)
        return item;
    return const_cast<Cy_ExprItem*>(&Cy_ExprItem::_CyNullExprItem);
}

int Cy_ExprInfo::GetExprPropValue(Cy_BindExprProperty* holder, Cy_Variant& out, int row, int column)
{
    if (exprKind == kNone || !holder || holder->GetExprColIdx() < 0 || !items)
        return 0;
    const Cy_ExprItem* item = items->GetPtrAt(holder->GetExprColIdx());
    if (exprKind == kExprDataset) {
        Cy_ExprDataset* rows = GetExprDataset();
        if (!rows || !item)
            return 0;
        if (!item->module || !item->module->IsCompiled())
            return 0;
        rows->SetCurRow(row);
        rows->SetRowIdx(row);
        rows->SetPivotIdx(column);
        // The run may release the last outside reference to either.
        const Cy_ObjectPtrT<Cy_ExprDataset> keepRows(rows);
        const Cy_ObjectPtrT<Cy_ScriptModule> keepModule(item->module);
        Cy_Variant result;
        int32_t code;
        {
            const CyScriptStepScope budget(kStepBudget);
            code = keepModule->ExecuteScript(rows, context, nullptr, nullptr, 0, result, CYEXPR_EXEC_NORMAL);
        }
        if (code < 0 || code == CY_SCRIPT_STOP)
            return 0;
        out = result;
        return 1;
    }
    return exprKind == kNoDataset && owner && item ? 1 : 0;
}

int Cy_ExprInfo::SetExprPropValue(Cy_BindExprProperty* holder, const Cy_Variant&, int, int)
{
    return exprKind != kNone && holder && holder->GetExprColIdx() >= 0 ? 1 : 0;
}

int Cy_ExprInfo::InitExprInfo()
{
    exprKind = kNone;
    exprDataset.Release();
    owner = nullptr;
    InitExprPropInfo();
    return 1;
}

int Cy_ExprInfo::InitExprPropInfo()
{
    if (items)
        items->RemoveAll();
    return 1;
}
