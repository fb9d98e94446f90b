// Cy_GraphicPathSegment: one command of a graphic path (script class
// "GraphicPathSegment"): its command letter, whether its coordinates are
// relative to the current point, and the numbers the letter uses (end point,
// control points, arc radii, rotation and flags).
//
// Every number is stored rounded to single precision, whoever writes it, so
// a path read from text, edited from a script or built natively writes back
// the same text.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"

#include <cstdint>

class Cy_GraphicPathSegment : public Cy_Object {
    CY_DECLARE_CLASS_OBJECT(Cy_GraphicPathSegment)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_GraphicPathSegment() = default;
    ~Cy_GraphicPathSegment() override;

    const char* GetTypeName() const override;
    Cy_ClassObjectBase* GetClassObjectBase() const override;
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override;

    // Every field but the class object back to 0.
    void Clear();

    // 1 for one of the eighteen letters "mMzZlLhHvVcCsSqQaA" the "type"
    // property accepts (the path text also knows "T" and "t").
    static int IsSegmentTypeName(const char* name);
    // The single-precision value every number is kept as.
    static double Single(double value) { return double(float(value)); }

    char GetType() const { return m_type; }
    int32_t GetRelative() const { return m_relative; }
    double GetX() const { return m_x; }
    double GetY() const { return m_y; }
    double GetCx1() const { return m_cx1; }
    double GetCy1() const { return m_cy1; }
    double GetCx2() const { return m_cx2; }
    double GetCy2() const { return m_cy2; }
    double GetRx() const { return m_rx; }
    double GetRy() const { return m_ry; }
    double GetAngle() const { return m_angle; }
    int32_t GetLargeArcFlag() const { return m_largeArcFlag; }
    int32_t GetSweepFlag() const { return m_sweepFlag; }

    void SetType(char type) { m_type = type; }
    void SetRelative(int32_t relative) { m_relative = relative; }
    void SetX(double v) { m_x = Single(v); }
    void SetY(double v) { m_y = Single(v); }
    void SetCx1(double v) { m_cx1 = Single(v); }
    void SetCy1(double v) { m_cy1 = Single(v); }
    void SetCx2(double v) { m_cx2 = Single(v); }
    void SetCy2(double v) { m_cy2 = Single(v); }
    void SetRx(double v) { m_rx = Single(v); }
    void SetRy(double v) { m_ry = Single(v); }
    void SetAngle(double v) { m_angle = Single(v); }
    void SetLargeArcFlag(int32_t flag) { m_largeArcFlag = flag; }
    void SetSweepFlag(int32_t flag) { m_sweepFlag = flag; }

    // Script properties.
    int32_t get_type(Cy_Variant& out) const;
    int32_t set_type(const Cy_Variant& value);
    template <double Cy_GraphicPathSegment::*Field>
    int32_t GetNumber(Cy_Variant& out) const;
    template <double Cy_GraphicPathSegment::*Field>
    int32_t SetNumber(const Cy_Variant& value);
    template <int32_t Cy_GraphicPathSegment::*Field>
    int32_t GetFlag(Cy_Variant& out) const;
    template <int32_t Cy_GraphicPathSegment::*Field>
    int32_t SetFlag(const Cy_Variant& value);

private:
    friend struct Cy_GraphicPathSegmentRows;

    Cy_ObjectPtrT<Cy_ClassObjectBase> m_classObject;
    char m_type = 0;
    int32_t m_relative = 0;
    double m_x = 0;
    double m_y = 0;
    double m_cx1 = 0;
    double m_cy1 = 0;
    double m_cx2 = 0;
    double m_cy2 = 0;
    double m_rx = 0;
    double m_ry = 0;
    double m_angle = 0;
    int32_t m_largeArcFlag = 0;
    int32_t m_sweepFlag = 0;
};

using Cy_GraphicPathSegmentPtr = Cy_ObjectPtrT<Cy_GraphicPathSegment>;
