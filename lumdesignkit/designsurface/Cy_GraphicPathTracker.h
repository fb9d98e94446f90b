// Cy_GraphicPathTracker: one command of a graphic path while its points
// are edited on the design surface, or one control handle of the current
// curve. It keeps the command's kind, its end point (absolute, in the
// path component's own pixels) and its control values (offsets from the
// segment's start), is built from the engine's parsed segment or from
// values, knows its hit box, paints its marker and prints its fragment of
// the path text.
//
// Numbers are kept as the engine reads them (single precision), so a path
// with fractional coordinates keeps them; whole numbers print as integers.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"

#include <string>

class Cy_GraphicPathLayout;
class Cy_GraphicPathSegment;
class Cy_PIDFormBase;
class Cy_Painter;

// The command a tracker stands for.
enum _CYGPTRCKTYPE : int {
    CYGPTRCK_ORIGIN = 0,      // the first tracker of every edit, at (0, 0); prints nothing
    CYGPTRCK_MOVETO = 1,      // M m
    CYGPTRCK_LINETO = 2,      // L l
    CYGPTRCK_HLINETO = 3,     // H h (x only)
    CYGPTRCK_VLINETO = 4,     // V v (y only)
    CYGPTRCK_CURVETO = 5,     // C c
    CYGPTRCK_HANDLE = 6,      // a handle, treated as 7 and 8
    CYGPTRCK_HANDLE1 = 7,     // the first control value of its parent
    CYGPTRCK_HANDLE2 = 8,     // the second control value of its parent
    CYGPTRCK_SMOOTHCURVE = 9, // S s
    CYGPTRCK_QUADRATIC = 10,  // Q q
    CYGPTRCK_SMOOTHQUAD = 11, // T t
    CYGPTRCK_ARC = 12,        // A a
    CYGPTRCK_UNKNOWN = 13,    // any other letter; prints nothing
    CYGPTRCK_CLOSE = 14,      // Z z
};

class Cy_GraphicPathTracker : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    explicit Cy_GraphicPathTracker(Cy_GraphicPathLayout* layout = nullptr);
    ~Cy_GraphicPathTracker() override;

    const char* GetTypeName() const override;

    // The kind of a command letter; 13 for a letter outside the table.
    static int KindOfLetter(char letter);

    // A tracker from values. The end point: as given for handles, the
    // previous point plus (8, -8) for a close, else the given form point
    // (already in the component's own pixels). Relative.
    int InitFromValues(int kind, double x, double y, double c1x, double c1y, double c2x, double c2y,
                       const Cy_GraphicPathTracker* previous);
    // With kind -1 the tracker reads the engine's segment (0 without one);
    // any other kind is only stored.
    int InitFromSegment(int kind, const Cy_GraphicPathSegment* segment, const Cy_GraphicPathTracker* previous);
    // A new handle (which 0: kind 7, 1: kind 8) of this segment whose start
    // is the start tracker. Counted; the caller takes the reference.
    Cy_GraphicPathTracker* MakeHandleFor(int which, const Cy_GraphicPathTracker* start);
    // Moves the point; a handle moves its parent's control value too, and
    // a line whose handle moves becomes a curve.
    void OffsetTracker(double dx, double dy);
    // This tracker's fragment of the path text; previous is the tracker
    // before it in the array, or null.
    std::string ToPathText(const Cy_GraphicPathTracker* previous) const;
    // 1 when the window point lies in the tracker's box on the surface,
    // the component's corner being at corner (form coordinates).
    int HitTrackerBox(Cy_PIDFormBase* surface, Cy_Point corner, int x, int y) const;
    // The marker: selected chooses the darker pair of pen and brush.
    void DrawTrackerMarker(Cy_Painter& painter, Cy_PIDFormBase* surface, Cy_Point corner, int selected) const;

    int IsHandle() const { return m_nKind == CYGPTRCK_HANDLE1 || m_nKind == CYGPTRCK_HANDLE2; }
    // The tracker whose point a relative command counts from: this one, or
    // the one before a run of closes.
    const Cy_GraphicPathTracker* ReferenceTracker() const;

    int GetKind() const { return m_nKind; }
    void SetKind(int kind) { m_nKind = kind; }
    int IsRelative() const { return m_bRelative; }
    double GetX() const { return m_x; }
    double GetY() const { return m_y; }
    double GetC1X() const { return m_c1x; }
    double GetC1Y() const { return m_c1y; }
    double GetC2X() const { return m_c2x; }
    double GetC2Y() const { return m_c2y; }
    void SetControl(int which, double x, double y);
    double GetRotation() const { return m_dRotation; }
    void SetArc(double rx, double ry, double rotation, int large, int sweep);
    double GetRadiusX() const { return m_rx; }
    double GetRadiusY() const { return m_ry; }
    int IsLargeArc() const { return m_bLargeArc; }
    int IsSweep() const { return m_bSweep; }
    Cy_GraphicPathTracker* GetParent() const { return m_pParent; }
    // The tracker before this one in the array, which the overlay keeps
    // (not counted).
    const Cy_GraphicPathTracker* GetPrevious() const { return m_pPrevious; }
    void SetPrevious(const Cy_GraphicPathTracker* previous) { m_pPrevious = previous; }

private:
    Cy_GraphicPathLayout* m_pLayout = nullptr;       // not counted: the overlay owns the tracker
    Cy_GraphicPathTracker* m_pParent = nullptr;      // not counted
    const Cy_GraphicPathTracker* m_pPrevious = nullptr;
    int m_nKind = CYGPTRCK_ORIGIN;
    int m_bRelative = 0;
    double m_x = 0, m_y = 0;
    double m_c1x = 0, m_c1y = 0, m_c2x = 0, m_c2y = 0;
    double m_rx = 0, m_ry = 0;
    double m_dRotation = 0;
    int m_bLargeArc = 0;
    int m_bSweep = 0;
};
