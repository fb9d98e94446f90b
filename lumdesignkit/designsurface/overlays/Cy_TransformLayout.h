// Cy_TransformLayout: the transform overlay: rotation, skew, scale and flip handles on one
// selected component. It answers the base's type name.
//
// While it transforms it claims every point, writes the component's
// "transformation" after every change and keeps each finished step in an
// undo list that lives for the one edit. Enter completes, Esc restores the
// text the component had at the start.
#pragma once

#include "lumbase/value/Cy_ArrayObject.h"
#include "lumdesignkit/designsurface/Cy_PIDLayout.h"
#include "lumdesignkit/designsurface/Cy_PIDTransformText.h"

#include <vector>

class Cy_TransformLayout : public Cy_PIDLayout {
public:
    Cy_TransformLayout();
    ~Cy_TransformLayout() override;

    void DrawBack(Cy_Painter& painter) override;

    // --- the edit -------------------------------------------------------------
    // The rectangle stays empty: the overlay covers whatever it claims.
    void InitLayout(Cy_Rect& rect) override;
    void ResizeLayout(Cy_Size size) override;
    void DrawFront(Cy_Painter& painter) override;
    int ValidPosOn(Cy_Point& point) override;
    void OnMouseMove(Cy_Point point) override;
    void OnLButtonDown(Cy_Point point) override;
    void OnLButtonUp(Cy_Point point) override;
    void OnRButtonDown(Cy_Point& point) override;
    void OnKeyDown(unsigned int& key) override;

    // Starts on the one selected component; nothing with another count.
    void StartTransform();
    void EndCompleteTransform();
    void EndCancelTransform();
    int IsTransforming() const { return m_bTransforming; }
    Cy_Object* GetComponent() const { return m_pComponent; }
    Cy_XString GetCurrentTransformValue() const;
    const Cy_TransformValues& GetValues() const { return m_values; }
    void GetFlip(int& vertical, int& horizontal) const;
    void SetFlip(int vertical, int horizontal);
    void SetCenterOrigin();
    void SetRotate_Relative(int degrees);
    void SetScale_Relative(double x, double y);
    void ResetAll(int apply, int record);
    int CanUndo(int redo) const;
    int doUndo(int redo);

    // Degrees from a towards b: 0 towards +x, 90 towards +y; 0 for equal
    // points.
    static double GetAngle(Cy_Point a, Cy_Point b);
    static double GetDistance(Cy_Point a, Cy_Point b);
    // The grid sector a direction points into (the angle offset by half a
    // sector): 5 right, 8, 7 down, 6, 3 left, 0, 1 up, 2; -1 past 360.
    static int GetSector(double angle);
    // The cursor of a handle kind for its sector (scale, rotate) or
    // position (skew): the hook OnChangeCursor's values.
    static int GetCursorValue(int kind, int sector, int position);

    // The handles: kind (0 origin, 1 scale, 2 rotate, 3 skew, 4 move) and
    // position in the 3 x 3 grid of the component.
    struct Handle {
        int kind;
        int position;
    };
    const std::vector<Handle>& GetHandles() const { return m_handles; }
    // The handle's rectangle in window pixels.
    Cy_Rect GetHandleRect(const Handle& handle) const;
    // The first handle (in creation order) holding the window point, or
    // null.
    const Handle* HitTestTracker(Cy_Point point) const;

private:
    void ReadTransform(int save);
    void ApplyTransform(const Cy_XString* text = nullptr);
    void AddToUndo();
    void CreateTrackers();
    // After a command: apply, repaint and record.
    void Changed();
    void EndTransform(int complete);
    void UpdateCursor(Cy_Point point);
    // The component's rectangle in window pixels, moved by the translation
    // (withTranslate) or not.
    Cy_Rect ComponentWindowRect(int withTranslate) const;
    // The origin in window pixels.
    Cy_Point OriginWindowPoint() const;
    // A window point as a point of the unzoomed window.
    Cy_Point Scaled(Cy_Point point) const;
    // A base point of a canvas's plain space mapped onto the surface as the
    // canvas's transformations draw it (inverse 0), or a surface point
    // back into that plain space (inverse 1). Null maps nothing.
    Cy_Point MapPoint(Cy_Point base, Cy_Canvas* canvas, int inverse) const;
    Cy_Canvas* OwnCanvas() const;
    Cy_Canvas* ParentCanvas() const;

    std::vector<Handle> m_handles;
    Cy_Point m_ptPress;
    Cy_Point m_ptLast;
    const Handle* m_pDragged = nullptr;
    int m_bTransforming = 0;
    Cy_XString m_strOldValue;
    Cy_Object* m_pComponent = nullptr;  // not counted: the form holds it
    Cy_TransformValues m_values;
    int m_nUndoPos = -1;
    std::vector<Cy_XString> m_undo;
};
