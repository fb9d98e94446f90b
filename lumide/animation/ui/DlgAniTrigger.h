// CDlgAniTrigger: the question the form designer asks when an animation is
// dropped onto a component (dialog 377 "Select Animation Trigger"): which
// of the component's effect properties (its property-map rows of value
// kind 111) the animation is to serve. OK is enabled once one is chosen;
// a component without effect properties closes the dialog at once.
#pragma once

#include "lumide/wizards/base/QDResizeDialog.h"

#include "lumbase/text/Cy_XString.h"
#include "lummfc/gdi/GdiTypes.h"

#include <vector>

class Cy_Object;

namespace lumide::animation {

inline constexpr int kIdTriggerDialog = 377;
inline constexpr int kIdTriggerList = 1506;
inline constexpr int kIdTriggerQuestion = 1452;
inline constexpr COLORREF kTriggerQuestionColour = RGB(252, 176, 64);
inline constexpr int kEffectValueKind = 111;

// The names of the object's effect properties, in map order.
std::vector<Cy_XString> EffectPropertiesOf(const Cy_Object* object);

class CDlgAniTrigger : public CQDResizeDialog {
    LUM_DECLARE_DYNAMIC(CDlgAniTrigger)

public:
    explicit CDlgAniTrigger(CWnd* parent);

    void SetComponent(Cy_Object* component);
    void SetAnimation(Cy_Object* animation);
    const Cy_XString& GetTrigger() const { return m_trigger; }

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    LUM_DECLARE_MESSAGE_MAP()

private:
    Cy_Object* m_component = nullptr;
    Cy_XString m_componentName;
    Cy_XString m_animationName;
    Cy_XString m_trigger;
};

// Asks for the trigger modally over the parent: true on OK with a choice.
bool AskAnimationTrigger(CWnd* parent, Cy_Object* component, Cy_Object* animation, Cy_XString& trigger);

}  // namespace lumide::animation
