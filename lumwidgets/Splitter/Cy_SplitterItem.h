// Cy_SplitterItem: the script class "SplitterItem", one item of a
// splitter, a named content item. It holds the class object that made it,
// counted. The members that bind a component to the bar come with the
// splitter's behaviour.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumcore/PlatformLib/Component/Cy_ContentsItem_Interface.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_SplitterItem : public Cy_ContentsItem_Interface {
    CY_DECLARE_WIDGET_CLASS(Cy_SplitterItem, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_classObject.Get(); }
    // The same object keeps its count; another is counted, the old one let
    // go; null lets go.
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override
    {
        m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
    }

private:
    Cy_ObjectPtrT<Cy_ClassObjectBase> m_classObject;
};
