// Cy_ItemStyleHolder: what the combo and the list box keep alike for their
// items. Both name an inner dataset ("innerdataset", by object, by a form
// dataset's name or as inline XML) with a code and a data column, and both
// hold the eight item style properties (color, font, background,
// gradation, border, border type, padding, accessibility) whose values may
// be bound to the inner dataset's columns or computed by expressions over
// its rows. The holder keeps that state, answers the component's bind and
// expression requests for the item properties, and rebuilds their binding
// when the dataset or a style changes.
//
// It sits between each class and its container base (Cy_ContainerComponent
// for the combo, Cy_ContainerNcComponent for the list box), so it is a
// template over that base, instantiated for the two in
// Cy_ItemStyleHolder.cpp; the bind and expression requests it answers
// through Cy_ItemBindExpr, which the radio group shares. The classes keep their names, tables and the
// rest of their behaviour.
#pragma once

#include "lumwidgets/Common/Cy_ItemBindExpr.h"
#include "lumwidgets/Framework/Cy_ContainerComponent.h"
#include "lumwidgets/Framework/Cy_ContainerNcComponent.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Style/Cy_BindExprProperty.h"

#include <cstdint>

class Cy_Dataset;
class Cy_EventObject;

template <class Base>
class Cy_ItemStyleHolder : public Cy_ItemBindExpr<Base> {
public:
    // --- binding of the item properties ---------------------------------------------------
    // Every item property takes its bind, then its expression, again.
    int InitBindExpr();
    // The bind and expression information made anew over the inner
    // dataset (none without one), then InitBindExpr.
    int ResetBindExprInfo();

    Cy_Dataset* GetInnerDataset() const { return m_innerDataset.Get(); }
    // The inner dataset's row count; 0 without one.
    int GetItemCount() const;

    // The combo writes these of its drop-down list directly.
    Cy_ObjectPtrT<Cy_Dataset> m_innerDataset;
    Cy_XString m_codeColumn;
    Cy_XString m_dataColumn;
    int32_t m_codeColumnIndex = -1;
    int32_t m_dataColumnIndex = -1;

protected:
    // The event object of one of the class's own event slots, made and
    // named when missing.
    static Cy_EventObject* MadeEventObject(Cy_ObjectPtrT<Cy_EventObject>& slot, const char* name);

    // The inner dataset stops telling this component of its changes and is
    // let go; no column is picked.
    void ReleaseInnerDataset();
    // Takes the dataset "innerdataset" names (the inner dataset must have
    // been released), with the columns picked: 1 when one was taken, 0 when
    // it names none, -1 when no XML document could be made for inline XML.
    int TakeInnerDataset();
    // The code and data columns in dataset; either stands in for the other
    // when it is missing there.
    void PickItemColumns(const Cy_Dataset& dataset);
    // 1 when both item columns were found; else neither counts.
    int ItemColumnsFound();
    // The code and data columns in dataset as they are named.
    void FindItemColumns(const Cy_Dataset& dataset);
    // The bind and expression information goes, with the inner dataset.
    void ReleaseItemBinding();
    void DestroyItemStyles();

    Cy_Variant m_innerSource;
    Cy_BindExprProperty m_itemcolor;
    Cy_BindExprProperty m_itemfont;
    Cy_BindExprProperty m_itembackground;
    Cy_BindExprProperty m_itemgradation;
    Cy_BindExprProperty m_itemborder;
    Cy_BindExprProperty m_itembordertype;
    Cy_BindExprProperty m_itempadding;
    Cy_BindExprProperty m_itemaccessibility;
};

extern template class Cy_ItemStyleHolder<Cy_ContainerComponent>;
extern template class Cy_ItemStyleHolder<Cy_ContainerNcComponent>;
