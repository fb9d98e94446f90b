// Cy_ItemBindExpr: the bind and expression plumbing of a component whose
// item style properties may be bound to the columns of an inner dataset or
// computed by expressions over its rows (the combo, the list box and the
// radio group). It keeps the bind information, the expression dataset over
// the inner dataset and the expression information, and answers the
// component's bind and expression requests from them; each class keeps its
// own inner dataset, its item properties and what it does once the binding
// is made again.
//
// The requests are virtual in the component base, so the piece sits
// between each class and its base: a template over that base.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumcore/PlatformLib/Component/Cy_BindInfo.h"
#include "lumcore/PlatformLib/Component/Cy_ExprInfo.h"
#include "lumdata/Cy_ExprDataset.h"

class Cy_BindExprProperty;
class Cy_Dataset;

template <class Base>
class Cy_ItemBindExpr : public Base {
public:
    using Base::Base;

    int SetBindPropInfo(Cy_BindExprProperty* holder, const Cy_XString& text) override
    {
        return m_itemBindInfo.SetBindPropInfo(holder, text);
    }
    int SetBindPropValue(Cy_BindExprProperty* holder, const Cy_Variant& value, int row, int column) override
    {
        return m_itemBindInfo.SetBindPropValue(holder, value, row, column);
    }
    Cy_BindItem* GetBindPropInfo(Cy_BindExprProperty* holder) override
    {
        return m_itemBindInfo.GetBindPropInfo(holder);
    }
    int GetBindPropValue(Cy_BindExprProperty* holder, Cy_Variant& out, int row, int column) override
    {
        return m_itemBindInfo.GetBindPropValue(holder, out, row, column);
    }
    int SetExprPropInfo(Cy_BindExprProperty* holder, const Cy_XString& text) override
    {
        return m_itemExprInfo.SetExprPropInfo(holder, text);
    }
    int SetExprPropValue(Cy_BindExprProperty* holder, const Cy_Variant& value, int row, int column) override
    {
        return m_itemExprInfo.SetExprPropValue(holder, value, row, column);
    }
    Cy_ExprItem* GetExprPropInfo(Cy_BindExprProperty* holder) override
    {
        return m_itemExprInfo.GetExprPropInfo(holder);
    }
    int GetExprPropValue(Cy_BindExprProperty* holder, Cy_Variant& out, int row, int column) override
    {
        return m_itemExprInfo.GetExprPropValue(holder, out, row, column);
    }

protected:
    // The bind and expression information goes.
    void ClearItemBinding()
    {
        (void)m_itemBindInfo.ClearBindInfo();
        (void)m_itemExprInfo.ClearExprInfo();
        m_itemExprDataset.Release();
    }
    // The binding made anew over dataset, the expressions evaluated in the
    // base form: true then, and the class takes its item values again;
    // false without a dataset, when the binding is only let go.
    bool RebindItems(Cy_Dataset* dataset)
    {
        ClearItemBinding();
        if (!dataset)
            return false;
        m_itemExprDataset = new Cy_ExprDataset(dataset, -1, -1, -1, this, 1);
        if (m_itemExprDataset)
            m_itemExprDataset->SetParentObject(this->GetBaseForm());
        (void)m_itemBindInfo.SetBindInfo(this, Cy_BindInfo::kDataset, dataset);
        if (m_itemExprDataset)
            (void)m_itemExprInfo.SetExprInfo(this, Cy_ExprInfo::kExprDataset, m_itemExprDataset.Get(), this);
        return true;
    }

private:
    Cy_BindInfo m_itemBindInfo;
    Cy_ObjectPtrT<Cy_ExprDataset> m_itemExprDataset;
    Cy_ExprInfo m_itemExprInfo;
};
