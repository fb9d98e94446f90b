// Cy_TabOrderLayout: the tab-order overlay: numbered badges on the components while the
// user sets their tab order by clicking. While it has the focus every child
// of one container carries a mark with its number; a click gives the next
// number to the clicked component and shifts the neighbouring run so that
// all numbers stay distinct; the numbers reach the components' "taborder"
// as texts when the edit completes (Enter or any loss of focus).
#pragma once

#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumdesignkit/designsurface/Cy_PIDLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_EditContainer.h"

#include <vector>

class Cy_ImageLoadInfoList;

// One component during an edit.
struct Cy_TabOrderEntry {
    int number;
    Cy_Rect rect;           // base space, taken when the edit starts
    Cy_Object* component;   // not counted: the form holds it
};

class Cy_TabOrderLayout : public Cy_PIDLayout {
    CY_DECLARE_TYPE()
public:
    // The host's pictures: the info label and the digit strips of the
    // normal, current and info marks.
    static constexpr int kInfoLabelPicture = 19913;
    static constexpr int kNormalDigitsPicture = 19914;
    static constexpr int kCurrentDigitsPicture = 19915;
    static constexpr int kInfoDigitsPicture = 19916;

    Cy_TabOrderLayout();
    ~Cy_TabOrderLayout() override;

    const char* GetTypeName() const override;

    void DrawBack(Cy_Painter& painter) override;
    void DrawLayout(Cy_Painter& painter) override;
    void DrawFront(Cy_Painter& painter) override;
    int ValidPosOn(Cy_Point& point) override;
    void OnMouseMove(Cy_Point point) override;
    void OnLButtonDown(Cy_Point point) override;
    void OnRButtonDown(Cy_Point& point) override;
    void OnKeyDown(unsigned int& key) override;
    void InvalidateLayout(int back, int layout, int front, int repaint) override;
    void SetLayoutFocus(int focused) override;

    // 1 when the edit started on the container of component (null: the form).
    int StartEdit(Cy_Object* component);
    void EndCompleteEdit();
    void EndCancelEdit();
    // x10 (at most twice until compaction) and back to 0, 1, 2, ...
    void SpreadNumbers();
    void CompactNumbers();

    const std::vector<Cy_TabOrderEntry>& GetEntries() const { return m_entries; }
    int GetNextNumber() const { return m_nNext; }
    void SetNextNumber(int next) { m_nNext = next; }
    int GetHotIndex() const { return m_nHot; }
    int GetNumberingFactor() const { return m_nFactor; }
    // The entry at a base point: the marks first, then the rectangles,
    // each from the last entry; -1 for none.
    int HitTestEntry(Cy_Point point) const;
    // A number mark of kind 0 (normal), 1 (info) or 2 (current) at a
    // window point.
    void DrawNumberMark(Cy_Painter& painter, int x, int y, int number, int kind);

private:
    void SortEntries();
    void ResolveDuplicateNumbers();
    void Click(int index);
    void Repaint() { InvalidateLayout(1, 1, 1, 1); }
    // A base rectangle in window pixels.
    Cy_Rect Window(const Cy_Rect& rect) const { return editcontainer::ToWindow(m_pPIDFormBase, rect); }
    Cy_ImageLoadInfoList* Picture(int index);
    int EntryHasCanvas(int index) const;
    void DrawInfoBox(Cy_Painter& painter);
    void Invalidate(Cy_Rect& stored, const Cy_Rect& now);

    int m_nFactor = 1;
    Cy_ImageLoadInfoList* m_pictures[4] = {nullptr, nullptr, nullptr, nullptr};  // the host's
    int m_bPicturesAsked = 0;
    Cy_Pen m_penInfoBox;
    Cy_Brush m_brushInfoBox;
    Cy_Pen m_penNormal;
    Cy_Brush m_brushNormal;
    Cy_Pen m_penInfoMark;
    Cy_Brush m_brushInfoMark;
    Cy_Pen m_penCurrent;
    Cy_Brush m_brushCurrent;
    Cy_Point m_ptMouse;
    Cy_Point m_ptClick;
    int m_nNext = 0;
    int m_nHot = -1;
    std::vector<Cy_TabOrderEntry> m_entries;
    Cy_Rect m_rcMarks;
    Cy_Rect m_rcHot;
    Cy_Rect m_rcInfo;
};
