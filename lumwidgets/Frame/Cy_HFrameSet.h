// Cy_HFrameSet: the script class "HFrameSet", a frame set that puts its
// children side by side from left to right whenever it is resized or a
// child changes open status. The widths come from "separatesize"; a child
// dragged over another trades places with it and takes its size entry
// along (keepseparatesizewhenswap is on).
#pragma once

#include "lumwidgets/Frame/Cy_FrameSet.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_HFrameSet : public Cy_FrameSet {
    CY_DECLARE_WIDGET_CLASS(Cy_HFrameSet, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_HFrameSet();

    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;
    int IsAutoRecalcFrame() override { return 1; }
    int CanDragChangeChildIdx() override { return GetMaximizedChild() ? 0 : 1; }
    void OnChildOpenStatusChanged(Cy_FrameBase* child) override;
    Cy_FrameBase* GetSwappableFrame(Cy_FrameBase* frame) override;
    int32_t OnRecalcFrameLayout() override { return LayoutChildren(1); }

protected:
    int32_t LayoutChildren(int frameMode) override { return LayoutInLine(frameMode, false); }
};
