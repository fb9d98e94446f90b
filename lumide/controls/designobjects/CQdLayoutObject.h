// CQdLayoutObject: the form base of the form designer's design-time form.
// It is the design surface extended by the properties of one form layout
// (its name, the screens it serves, its step count and index, a
// description), the form's "onzoom" event row and two hidden scroll bars,
// which live between the creation and the destruction of the sub-canvas.
#pragma once

#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class Cy_Component;

class CQdLayoutObject : public Cy_PIDFormBase {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    CQdLayoutObject() = default;
    ~CQdLayoutObject() override;

    const char* GetTypeName() const override { return _TypeName(); }
    int32_t OnCreated() override;
    int32_t OnCreateSubCanvas(Cy_Object* parent, Cy_Object* owner) override;
    int32_t OnDestroySubCanvas(Cy_Object* owner) override;

    virtual const char* GetLayoutName() const { return Text(m_layoutName); }
    virtual void SetLayoutName(const char* text) { m_layoutName = text ? text : ""; }
    virtual const char* GetScreenId() const { return Text(m_screenId); }
    virtual void SetScreenId(const char* text) { m_screenId = text ? text : ""; }
    virtual int GetStepCount() const { return m_stepCount; }
    virtual void SetStepCount(int count) { m_stepCount = count; }
    virtual int GetStepIndex() const { return m_stepIndex; }
    virtual void SetStepIndex(int index) { m_stepIndex = index; }
    virtual const char* GetDescription() const { return Text(m_description); }
    virtual void SetDescription(const char* text) { m_description = text ? text : ""; }

    Cy_Component* GetHScrollBar() const { return m_hScrollBar.Get(); }
    Cy_Component* GetVScrollBar() const { return m_vScrollBar.Get(); }

private:
    friend struct Cy_ScriptTable<CQdLayoutObject>;

    static const char* Text(const Cy_XString& text) { return text.GetString() ? text.GetString() : ""; }
    Cy_Component* MakeScrollBar(const char* name);
    void DropScrollBar(Cy_ObjectPtrT<Cy_Component>& bar);

    int32_t ReadOnZoom(Cy_Variant& out);
    int32_t ReadHScrollBar(Cy_Variant& out) const;
    int32_t ReadVScrollBar(Cy_Variant& out) const;

    Cy_XString m_layoutName;
    Cy_XString m_screenId;
    int32_t m_stepCount = 0;
    int32_t m_stepIndex = 0;
    Cy_XString m_description;
    Cy_ObjectPtrT<Cy_Component> m_hScrollBar;
    Cy_ObjectPtrT<Cy_Component> m_vScrollBar;
};
