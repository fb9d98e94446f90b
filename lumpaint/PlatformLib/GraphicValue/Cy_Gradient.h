// Cy_Gradient: a gradient fill between a start and an end point with their
// colours, and colour stops (pegs) between them at fractions 0..1 of the way.
// The pegs stay sorted by position; pegs at one position keep the order in
// which they were added. A plain value class: the style system fills one from
// a gradation style and a brush of gradient style refers to one.
#pragma once

#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Colorref.h"

#include <cstdint>
#include <vector>

enum _Cy_GradientType : int32_t {
    CY_GT_NONE = 0,
    CY_GT_LINEAR = 1,
    CY_GT_RADIAL = 2,
    CY_GT_CONICAL = 3,
};

enum _Cy_GradientMode : int32_t {
    CY_GM_DEFAULT = 0,
};

struct Cy_GradientPeg {
    float position = 0;
    Cy_Colorref color;
};

class Cy_Gradient {
public:
    Cy_Gradient() = default;
    Cy_Gradient(const Cy_Point& start, const Cy_Point& end, const Cy_Colorref& startColor,
                const Cy_Colorref& endColor);
    Cy_Gradient(const Cy_Gradient&) = default;
    Cy_Gradient& operator=(const Cy_Gradient&) = default;

    Cy_Point GetStartPoint() const { return m_start; }
    Cy_Point GetEndPoint() const { return m_end; }
    Cy_Colorref GetStartColor() const { return m_startColor; }
    Cy_Colorref GetEndColor() const { return m_endColor; }
    _Cy_GradientType GetType() const { return m_type; }
    _Cy_GradientMode GetMode() const { return m_mode; }

    // Every setter answers the value it replaced.
    Cy_Point SetStartPoint(const Cy_Point& point);
    Cy_Point SetEndPoint(const Cy_Point& point);
    Cy_Colorref SetStartColor(const Cy_Colorref& color);
    Cy_Colorref SetEndColor(const Cy_Colorref& color);
    _Cy_GradientType SetType(const _Cy_GradientType& type);
    _Cy_GradientMode SetMode(const _Cy_GradientMode& mode);

    int GetPegCount() const { return int(m_pegs.size()); }
    // The peg at an index, or null outside the list.
    const Cy_GradientPeg* GetPeg(int index) const;
    // Inserts after every peg at or before position; answers its index.
    int AddPeg(float position, Cy_Colorref color);
    // Removes the first peg at exactly position: 1 when one went, else 0.
    int DelPeg(float position);
    // Removes every peg; answers how many there were.
    int DeleteAllPeg();

    // The colour half way from start to end.
    Cy_Colorref GetMidColor() const;

private:
    Cy_Point m_start;
    Cy_Point m_end;
    Cy_Colorref m_startColor = Cy_Colorref::FromValue(0xff000000);
    Cy_Colorref m_endColor = Cy_Colorref::FromValue(0xff000000);
    _Cy_GradientType m_type = CY_GT_LINEAR;
    _Cy_GradientMode m_mode = CY_GM_DEFAULT;
    std::vector<Cy_GradientPeg> m_pegs;
};
