// Touch: Cy_TouchEventInfo, the argument of "ontouchstart", "ontouchmove"
// and "ontouchend", with its list of touch points, and Cy_TouchInputInfo,
// one touch point of a touch message (a plain object, not an event info).
//
// A point keeps its screen position in whole pixels, its id, its kind
// (0 down, 1 move, 2 up), whether it is the primary touch and its time; its
// canvas and client positions are worked out from the touch record's
// canvas each time a script asks, and every position reads -1 while the
// point has no record with a canvas. AddTouchInputs turns the points of a
// touch message into point objects on an info.
//
// The record lives only while its dispatch runs, yet a script may keep the
// info, its list or a single point. When the firing code is done with an
// info (Cy_KeptAfterFiring), KeepMessageRecord() has every point work out
// once what its positions answer and let go of the record; from then on
// the points answer those values, whatever happens to the record.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "platform/window/Touch.h"

#include <array>
#include <cstdint>
#include <optional>

// The touch points of an info: an object array with the array's script
// interface.
using Cy_TouchInputInfos = Cy_ObjectArrayObject;

class Cy_TouchInputInfo : public Cy_Object {
    CY_DECLARE_CLASS_OBJECT(Cy_TouchInputInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_TouchInputInfo() = default;
    ~Cy_TouchInputInfo() override;

    const char* GetTypeName() const override;
    Cy_ClassObjectBase* GetClassObjectBase() const override;
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override;

    // A point from one system touch input of the message record: position
    // in pixels (the input counts hundredths, cut towards zero), kind from
    // the down, move and up flags in that order of precedence, the primary
    // flag, and the input's time stamp as a local date-time.
    void FromTouchInput(CY_WINDOW_MESSAGE_ARGUMENT* record, const TOUCHINPUT& input);

    CY_WINDOW_MESSAGE_ARGUMENT* GetMessageArgument() const { return m_messageArgument; }
    void SetMessageArgument(CY_WINDOW_MESSAGE_ARGUMENT* record)
    {
        m_messageArgument = record;
        m_keptCoordinates.reset();
    }
    int32_t GetScreenX() const { return m_screenX; }
    int32_t GetScreenY() const { return m_screenY; }
    int32_t GetTouchId() const { return m_touchId; }
    int32_t GetType() const { return m_type; }
    int32_t GetPrimary() const { return m_primary; }

    int32_t get_isfirst(Cy_Variant& out) const;
    int32_t get_time(Cy_Variant& out) const;

    // Keeps the positions the point answers and drops the record; without
    // a record, or once kept, nothing changes.
    void KeepMessageRecord();

private:
    enum class Space { Screen, Canvas, Client };
    int32_t Coordinate(Space space, bool vertical) const;
    int32_t ReadCoordinate(Space space, bool vertical) const;

    Cy_ClassObjectBasePtr m_classObject;
    CY_WINDOW_MESSAGE_ARGUMENT* m_messageArgument = nullptr;
    int32_t m_screenX = 0;
    int32_t m_screenY = 0;
    int32_t m_touchId = 0;
    int32_t m_type = 0;
    int32_t m_primary = 0;
    Cy_Variant m_time;
    // What a kept point answers: x then y for each space in Space's order.
    std::optional<std::array<int32_t, 6>> m_keptCoordinates;
};

class Cy_TouchEventInfo : public Cy_WinMsgEventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_TouchEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_TouchEventInfo() = default;
    explicit Cy_TouchEventInfo(CY_WINDOW_MESSAGE_ARGUMENT* record) : Cy_WinMsgEventInfo(record) {}
    ~Cy_TouchEventInfo() override;

    const char* GetTypeName() const override;

    // The points, or null before the first one is added.
    Cy_TouchInputInfos* GetTouchInputInfos() const { return m_touchInputInfos.Get(); }
    // Appends a point, making the list on first use: 0, or -1 for no point
    // or when memory runs out.
    [[nodiscard]] int32_t AddTouchInputInfo(Cy_TouchInputInfo* point);
    // Appends a point for each of count inputs of the message record: the
    // number of points added.
    int32_t AddTouchInputs(CY_WINDOW_MESSAGE_ARGUMENT* record, const TOUCHINPUT* inputs, int count);

    int32_t get_touchinputinfos(Cy_Variant& out) const;

    // Every point keeps what it answers (above) and the info drops the
    // record.
    void KeepMessageRecord();
    // Whether someone besides this info holds its list or one of its
    // points, so they outlive the firing even when the info does not.
    bool PartsHeldElsewhere() const;

private:
    Cy_ObjectPtrT<Cy_TouchInputInfos> m_touchInputInfos;
};
