// Cy_VFrameSet: the script class "VFrameSet", a frame set that stacks its
// children from top to bottom whenever it is resized or a child changes
// open status; the heights come from "separatesize", and a child dragged
// over another trades places and size entries with it.
#pragma once

#include "lumwidgets/Frame/Cy_FrameSet.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_VFrameSet : public Cy_FrameSet {
    CY_DECLARE_WIDGET_CLASS(Cy_VFrameSet, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_VFrameSet();

    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;
    int IsAutoRecalcFrame() override { return 1; }
    int CanDragChangeChildIdx() override { return GetMaximizedChild() ? 0 : 1; }
    void OnChildOpenStatusChanged(Cy_FrameBase* child) override;
    Cy_FrameBase* GetSwappableFrame(Cy_FrameBase* frame) override;
    int32_t OnRecalcFrameLayout() override { return LayoutChildren(1); }

protected:
    int32_t LayoutChildren(int frameMode) override { return LayoutInLine(frameMode, true); }
};
