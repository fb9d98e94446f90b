// Position recovery: keepers that capture a component's position state
// before the designer moves, resizes or recomputes it, and restore it
// afterwards. The value keeper keeps the texts of the position forms; the
// unit keeper keeps the unit (pixels or percent) of every side of the
// second form. Keepers hold plain pointers into the component's position
// values: they must not outlive it.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstdint>
#include <utility>
#include <vector>

class Cy_Object;
class Cy_Position;
class Cy_Position2;

// A flag per side (non-zero: pixels, 0: percent), in this order.
struct _ST_POSITIONUNIT {
    int32_t left, top, width, height, right, bottom;
};

class CTiPositionRecoverBase {
public:
    CTiPositionRecoverBase() = default;
    explicit CTiPositionRecoverBase(Cy_Object* object);
    // Shares the other keeper's capture.
    explicit CTiPositionRecoverBase(const CTiPositionRecoverBase* other);
    virtual ~CTiPositionRecoverBase() = default;

    Cy_Object* GetObject() const { return m_object; }
    const Cy_XString& GetPositionType() const { return m_positionType; }

protected:
    // Captures the object's top super object's position forms; 1, or 0 when
    // there is none or it is no component.
    virtual int Initiaize(Cy_Object* object);

    Cy_Object* m_object = nullptr;
    Cy_XString m_positionType;
    Cy_Position* m_position = nullptr;
    Cy_Position2* m_position2 = nullptr;
};

class CTiPositionValueRecover : public CTiPositionRecoverBase {
public:
    explicit CTiPositionValueRecover(Cy_Object* object) : CTiPositionRecoverBase(object) {}
    explicit CTiPositionValueRecover(const CTiPositionRecoverBase* other) : CTiPositionRecoverBase(other) {}

    int Storage();
    // With setType the position type is written back first.
    int Recovery(int setType);

private:
    Cy_XString m_positionText;
    Cy_XString m_position2Text;
    Cy_XString m_anchorText;
};

class CTiPositionUnitRecover : public CTiPositionRecoverBase {
public:
    explicit CTiPositionUnitRecover(Cy_Object* object) : CTiPositionRecoverBase(object) {}
    explicit CTiPositionUnitRecover(const CTiPositionRecoverBase* other) : CTiPositionRecoverBase(other) {}

    int Storage();
    int Storage(const _ST_POSITIONUNIT& units);
    // Every side whose kept unit is not `skippedUnit` is converted back
    // into its kept unit.
    int Recovery(int skippedUnit);

    // Side name and unit index, in the order kept.
    const std::vector<std::pair<Cy_XString, int>>& GetUnits() const { return m_units; }

private:
    std::vector<std::pair<Cy_XString, int>> m_units;
};
