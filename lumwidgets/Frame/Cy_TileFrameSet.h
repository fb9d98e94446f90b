// Cy_TileFrameSet: the script class "TileFrameSet", a frame set that lays
// its children out in lines of "separatecount" children each, rows
// ("separatetype" "horizontal") or columns ("vertical"), the sizes along a
// line from "separatesize". Minimised children go to a bar along the edge
// "minimizedchildposition" names; a maximised child covers the whole set
// (fullframemaximize) or the room beside the bar, the others minimised.
#pragma once

#include "lumwidgets/Frame/Cy_FrameSet.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

class Cy_TileFrameSet : public Cy_FrameSet {
    CY_DECLARE_WIDGET_CLASS(Cy_TileFrameSet, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    // "separatetype"
    enum SeparateType : int32_t { kRows = 0, kColumns = 1 };

    Cy_TileFrameSet();

    int GetObjPseudoMapCount() const override;
    _MAP_OBJPSEUDO_INFO* GetObjPseudoMap() const override;
    _MAP_OBJPSEUDO_INFO* FindObjPseudoInfo(const char* name) const override;
    int IsAutoRecalcFrame() override { return 1; }
    int CanDragChangeChildIdx() override { return GetMaximizedChild() ? 0 : 1; }
    void OnChildOpenStatusChanged(Cy_FrameBase* child) override;
    int MoveSeparateSizeIndex(int from, int to) override;
    int IsHiddenChildMinimize() override { return m_fullframemaximize; }
    int32_t OnRecalcFrameLayout() override;

    int32_t get_separatetype(Cy_Variant& out) const;
    int32_t set_separatetype(const Cy_Variant& value);
    int32_t get_separatecount(Cy_Variant& out) const;
    int32_t set_separatecount(const Cy_Variant& value);
    int32_t get_fullframemaximize(Cy_Variant& out) const;
    int32_t set_fullframemaximize(const Cy_Variant& value);

protected:
    int32_t LayoutChildren(int frameMode) override;

private:
    // The bar of minimised children: its side and size.
    struct Bar {
        bool horizontal = true;
        int width = 0;
        int height = 0;
    };
    Bar MeasureBar(const std::vector<Cy_FrameBase*>& visible);
    void LayoutGrid(const Cy_Rect& client, const Bar& bar, const std::vector<Cy_FrameBase*>& visible, int frameMode);
    void LayoutBar(const Cy_Rect& client, const Bar& bar, const std::vector<Cy_FrameBase*>& visible, int frameMode);
    void RelayoutAfterChange();

    int32_t m_separatetype = kRows;
    int32_t m_separatecount = 1;
    int32_t m_fullframemaximize = 1;
};
