// Cy_TabBase: the tab strip a tab frame lays over its client area. It is
// the tab control core whose pages are the frame's pages: its selection
// changes are reported to the owning frame through three native event
// hooks ("canchange", "onchanged", "onextrabuttonclick") rather than
// script handlers, its page frame border comes from the frame's
// "tabborder" and "tabbordertype" styles, and it carries two more
// sub-buttons, "minbutton" and "maxbutton", that relay their clicks to the
// frame's minimise and maximise. It has no script name of its own and
// answers the tab control's member maps.
//
// A selection change (ChangeTabIndex) runs:
//   1. "canchange" (old, new): a false answer keeps the selection, the
//      frame re-applies its title and the change ends with 0;
//   2. the core's page switch;
//   3. the zoom selector of the first frame up with a status bar and a
//      window is refreshed;
//   4. "onchanged" (old, new);
//   5. accessibility: selection then focus for child index + 1;
//   6. the frame re-applies its title.
#pragma once

#include "lumwidgets/Tab/Cy_TabComponent.h"

#include "lumbase/object/Cy_EventObject.h"

#include <cstdint>

class Cy_Component;
class Cy_FrameBase;

class Cy_TabBase : public Cy_TabComponent {
    CY_DECLARE_TYPE()
public:
    // The min and max buttons are this square; they sit this far from the
    // strip's far edge.
    static constexpr int kFrameButtonSize = 23;
    // Accessibility events of a selection change.
    static constexpr uint32_t kEventSelection = 32774;
    static constexpr uint32_t kEventFocus = 32773;

    Cy_TabBase();
    ~Cy_TabBase() override;

    const char* GetTypeName() const override { return _TypeName(); }
    Cy_XString GetCSSObjTypeName() const override;
    uintptr_t GetCSSObjTypeCode() const override { return 3; }

    int32_t OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc) override;
    int32_t OnCreated() override;
    void OnDestroy() override;
    int32_t OnCreateCanvas(Cy_Object* canvas, Cy_Object* parent) override;
    int32_t OnCreateSubCanvas(Cy_Object* canvas, Cy_Object* parent) override;
    int32_t OnDestroyCanvas(Cy_Object* canvas) override;
    int32_t OnDestroySubCanvas(Cy_Object* canvas) override;
    int32_t OnRecalcLayout() override;
    int32_t OnExtraButtonClick(int index, Cy_WinMsgEventInfo* info) override;
    Cy_XString GetTabPageTitle(int index) override;
    Cy_Border* GetRealBorderPtr(int pseudo) override;
    Cy_BorderType* GetRealBorderTypePtr(int pseudo) override;
    int32_t ChangeTabIndex(int index) override;

    // The frame that owns the strip, or null when its parent was no frame.
    using Cy_FormBase::GetOwnerFrame;
    virtual Cy_FrameBase* GetOwnerFrame() const { return ownerFrame; }

    // The page list: the pages under their names in button order. Null
    // only when memory runs out.
    Cy_ObjectHashArrayObject* Pages();

    // The click relays of the two frame buttons.
    int32_t OnMinButtonClick(const Cy_Object* sender, Cy_Object* info);
    int32_t OnMaxButtonClick(const Cy_Object* sender, Cy_Object* info);

    // --- fields ----------------------------------------------------------------------------
    Cy_ObjectPtrT<Cy_Component> minButton;
    Cy_ObjectPtrT<Cy_Component> maxButton;
    Cy_ObjectPtrT<Cy_EventObject> changeCheckEvent;
    Cy_ObjectPtrT<Cy_EventObject> changedEvent;
    Cy_ObjectPtrT<Cy_EventObject> extraClickEvent;
    // Borrowed: the frame holds the strip and clears this when it lets go.
    Cy_FrameBase* ownerFrame = nullptr;

private:
    // The "Button" made by class name, named and given its canvas; null
    // when the class or its instance is missing.
    Cy_Component* MakeFrameButton(const char* name);
    void InstallFrameButtonHandlers(bool install);
    void ReapplyOwnerTitle();
    void RefreshZoomCombo();
    // Fires a change event with the two indexes; its answer.
    int32_t FireChange(const Cy_ObjectPtrT<Cy_EventObject>& event, int before, int after, int cancel);
};
