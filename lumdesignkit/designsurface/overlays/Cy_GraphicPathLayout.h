// Cy_GraphicPathLayout: the graphic-path overlay: editing the points of one component's path.
// It answers the base's type name.
//
// While it edits, every command of the path and the two control handles
// of the current segment are trackers (handles first, then the origin,
// then the commands in path order). Every change writes the whole path
// text into the component's "data", so the component repaints live, and
// (but for a drag without change) adds an entry to the edit's undo list.
#pragma once

#include "lumdesignkit/designsurface/Cy_PIDLayout.h"
#include "lumdesignkit/designsurface/Cy_PIDPathText.h"

#include <vector>

class Cy_GraphicPathLayout : public Cy_PIDLayout {
public:
    Cy_GraphicPathLayout();
    ~Cy_GraphicPathLayout() override;

    void DrawBack(Cy_Painter& painter) override;

    // --- the edit -------------------------------------------------------------
    void DrawFront(Cy_Painter& painter) override;
    int ValidPosOn(Cy_Point& point) override;
    void OnMouseMove(Cy_Point point) override;
    void OnLButtonDown(Cy_Point point) override;
    void OnLButtonUp(Cy_Point point) override;
    void OnLButtonDblClk(Cy_Point& point) override;
    void OnRButtonDown(Cy_Point& point) override;
    void OnKeyDown(unsigned int& key) override;

    // Starts on the surface's first selected component when the host
    // takes it for a graphic path.
    void StartEdit();
    void EndCompleteEdit();
    void EndCancelEdit();
    int IsEditing() const { return m_bEditing; }
    Cy_Object* GetComponent() const { return m_pComponent; }
    // The commands the host's menu adds at the point of the last right
    // press.
    void AddMoveTo();
    void AddLineTo();
    void AddCurveTo();
    void AddArc(int rx, int ry, int rotation, int large, int sweep);
    // The current arc's x and y radius, rotation, large-arc and sweep
    // flags: 1, or 0 when the current command is no arc.
    int GetArcProperties(int* values) const;
    // Gives the current arc those values; nothing when it is no arc.
    void SetArcProperties(int rx, int ry, int rotation, int large, int sweep);
    void AddClose();
    void RemoveCurrent();
    void RemoveAll();
    void ResetControlPoint(int which);
    int GetCurrentTrackerType() const;
    int IsControlPointAvailable() const;
    int CanUndo(int redo) const;
    int doUndo(int redo);

    const Cy_GraphicPathTrackerList& GetTrackers() const { return m_trackers; }
    Cy_GraphicPathTracker* GetCurrentTracker() const { return m_pCurrent; }
    const Cy_XString& GetPathValue() const { return m_strCurrent; }

private:
    int IndexOf(const Cy_GraphicPathTracker* tracker) const;
    // The command before or after the tracker among the non-handles,
    // stepping over closes when asked; null past the ends.
    Cy_GraphicPathTracker* Previous(const Cy_GraphicPathTracker* tracker, int skipClose) const;
    Cy_GraphicPathTracker* Next(const Cy_GraphicPathTracker* tracker, int skipClose) const;
    // Gives every command the command before it as its previous.
    void Relink();
    void LoadTrackers();
    void RemoveHandles();
    void UpdateHandles(Cy_GraphicPathTracker* from, Cy_GraphicPathTracker* to);
    void RebuildPathText();
    void AddToUndo();
    // Appends a command after the last tracker and makes it current.
    Cy_GraphicPathTracker* Append(int kind, Cy_Point at, Cy_Point c1, Cy_Point c2);
    void MoveTracker(Cy_GraphicPathTracker* tracker, double dx, double dy);
    void RemoveTracker(Cy_GraphicPathTracker* tracker);
    Cy_GraphicPathTracker* HitTest(Cy_Point point, int handlesFirst) const;
    // The component's corner (form coordinates) and a window point in the
    // component's own pixels.
    Cy_Point Corner() const;
    Cy_Point ToComponent(Cy_Point window) const;
    void Finish(int complete);

    Cy_Object* m_pComponent = nullptr;  // not counted: the form holds it
    Cy_XString m_strStart;
    Cy_Point m_ptLast;
    int m_bDrag = 0;
    Cy_Point m_ptMenu;
    Cy_GraphicPathTrackerList m_trackers;
    Cy_GraphicPathTracker* m_pDragged = nullptr;
    Cy_GraphicPathTracker* m_pCurrent = nullptr;
    Cy_XString m_strSavedTransform;
    int m_nUndoPos = -1;
    Cy_XString m_strCurrent;
    Cy_XString m_strBeforeDrag;
    std::vector<Cy_XString> m_undo;
    int m_bEditing = 0;
};
