// Forms and components for focus, tab-order and key tests: a form that is
// its own base and holds a platform global, components whose canvases take
// the focus and that record what the form and the focus code ask of them,
// a frame whose main form the test sets, and an application layer whose
// tooltip popup records its calls.
#pragma once

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/AppServices/Cy_PlatformWndHost.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"

#include "lumbase/text/Cy_XString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class Cy_TestFocusComponent : public Cy_Component {
public:
    const char* GetTypeName() const override { return typeName.c_str(); }
    int GetDlgCode() override { return dlgCode; }
    int CanHaveContainerOnlyFocus() const override { return containerOnly; }
    void SetContainerOnlyFocus(int on) override { containerOnlyFocusSet.push_back(on); }
    int32_t ResetScrollPos(const Cy_Component* component) override
    {
        scrollRequests.push_back(component);
        return Cy_Component::ResetScrollPos(component);
    }
    int CheckRegion(Cy_Canvas*, int, int, int) override { return inRegion; }
    int OnHotKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo* info) override
    {
        ++hotKeyDowns;
        return info ? 1 : 0;
    }

    std::string typeName = "Component";
    int dlgCode = 0;
    int containerOnly = 0;
    int inRegion = 1;
    int hotKeyDowns = 0;
    std::vector<int> containerOnlyFocusSet;
    std::vector<const Cy_Component*> scrollRequests;
};

class Cy_TestTabForm : public Cy_FormBase {
public:
    int IsValidBase() const override { return 1; }
    int32_t ClickDefaultButton() override
    {
        ++defaultClicks;
        return defaultAnswer;
    }
    int32_t ResetScrollPos(const Cy_Component* component) override
    {
        scrollRequests.push_back(component);
        return Cy_FormBase::ResetScrollPos(component);
    }

    int defaultClicks = 0;
    int32_t defaultAnswer = 1;
    std::vector<const Cy_Component*> scrollRequests;
};

class Cy_TestTabFrame : public Cy_FrameBase {
public:
    int IsValidBase() const override { return 1; }
    Cy_FormBase* GetMainForm() override { return mainForm; }
    Cy_FormBase* mainForm = nullptr;  // not counted
};

// The application layer: an application object whose tooltip popup shows
// whatever it is given and remembers it.
class Cy_TestTooltipHost : public Cy_PlatformWndHost {
public:
    struct Shown {
        Cy_Object* component;
        int x, y, type;
        std::string text;
    };
    int HasApplicationObject() override { return 1; }
    int ShowTooltipPopup(Cy_Object* component, int x, int y, int type, const Cy_XString& text) override
    {
        shown.push_back({component, x, y, type, text.GetString()});
        showing = 1;
        return 1;
    }
    int HideTooltipPopup() override
    {
        ++hides;
        showing = 0;
        return 1;
    }
    int IsShowTooltipPopup() override { return showing; }
    int GetUseContextmenuValue() override { return 3; }

    std::vector<Shown> shown;
    int hides = 0;
    int showing = 0;
};

// A canvas for component at rect inside parent, taking the focus, made with
// the component's own creation flags plus extra.
inline void CyTestMakeCanvas(Cy_Component& component, Cy_Canvas* parent, const Cy_Rect& rect, int extra = 0)
{
    EXPECT_EQ(component.CreateCanvas(nullptr, parent, nullptr, rect, 0,
                                     component.GetCanvasCreateFlag() | CY_CANVAS_FOCUSACCEPT | extra),
              0);
}

// A component of form under id with a tab order and a canvas in the form's
// canvas; the form's list holds it.
template <class T = Cy_TestFocusComponent>
T* CyTestAddComponent(Cy_FormBase& form, const char* id, int tabOrder, int extraFlags = 0)
{
    Cy_ObjectPtrT<T> component(new T);
    (void)form.AddChild(id, component.Get());
    component->SetParentObject(&form);
    component->tabOrder = tabOrder;
    const int index = form.GetComponentObjectCount();
    CyTestMakeCanvas(*component, form.GetComponentCanvas(), Cy_Rect(index * 10, 0, index * 10 + 10, 10), extraFlags);
    return component.Get();
}

// Takes the canvases of a form's components (and of nested forms'
// components) down, then the form's own, so nothing is left for the leak
// check.
inline void CyTestTearDownForm(Cy_FormBase& form, int depth = 0)
{
    for (int i = form.GetComponentObjectCount() - 1; i >= 0; --i) {
        Cy_Object* child = form.GetComponentObject(i);
        if (!child || !child->IsInstanceOf(Cy_Component::_TypeCode()))
            continue;
        if (child->IsInstanceOf(Cy_FormBase::_TypeCode()) && child != &form && depth < 8)
            CyTestTearDownForm(*static_cast<Cy_FormBase*>(child), depth + 1);
        static_cast<Cy_Component*>(child)->DestroyComponentCanvas(child);
        static_cast<Cy_Component*>(child)->SetParentObject(nullptr);
    }
    form.DestroyComponentCanvas(&form);
}
