// The bridge tests' control: a plain dispatch object whose type library
// ("AxBridgeLib") gives it members named like the component's own ("left",
// "visible"), an indexed "Item", a picture, a text the tests name a
// download, a read-only, a hidden and an unreadable property, a method and
// one event with a by-reference argument. It keeps what it is given by dispatch id and
// logs every Invoke.
#pragma once

#include "platform/com/OleAuto.h"
#include "platform/com/TypeInfo.h"

#include <map>
#include <string>
#include <vector>

namespace bridge_test {

enum : DISPID {
    kItemId = 0,
    kLeftId = 1,
    kVisibleId = 2,
    kCaptionId = 3,
    kTitleId = 4,
    kMovieId = 5,
    kPictureId = 6,
    kVersionId = 7,
    kSecretId = 8,
    // Its reads always fail.
    kBrokenId = 9,
    kPingId = 10,
    // The event, in the source interface.
    kChangedId = 1,
};

inline constexpr CLSID kBridgeClsid = {0xA7000031, 0x1111, 0x2222, {0x33, 0x33, 0x44, 0x44, 0x55, 0x55, 0x66, 0x66}};
inline constexpr const char* kBridgeProgId = "AxBridge.Control";

// Registers "AxBridgeLib" and the class "AxBridge.Control" in process.
void RegisterBridgeControl();
void RevokeBridgeControl();

class BridgeControl final : public IDispatch {
public:
    BridgeControl();
    ~BridgeControl();
    BridgeControl(const BridgeControl&) = delete;
    BridgeControl& operator=(const BridgeControl&) = delete;

    // The last one made (not counted).
    static BridgeControl* Last();

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override { return ++m_count; }
    ULONG Release() override;
    HRESULT GetTypeInfoCount(UINT* count) override;
    HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
    HRESULT Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* exception, UINT* argError) override;

    // The value held for a dispatch id as text ("" when none).
    std::u16string TextOf(DISPID id) const;
    void SetText(DISPID id, const std::u16string& text);
    std::u16string ItemText(int32_t index) const;
    void SetItem(int32_t index, const std::u16string& text);

    // (id, flags) of each Invoke, in order.
    std::vector<std::pair<DISPID, WORD>> calls;

private:
    ULONG m_count = 1;
    std::map<DISPID, VARIANT> m_values;
    std::map<int32_t, VARIANT> m_items;
};

}  // namespace bridge_test
