// The stored form of the command bars' state, our own and versioned. All
// numbers little-endian; a text is a u32 count of UTF-16 units and the
// units.
//
//   "LXCB"  u16 version (1)  u16 0
//   u32 bars, each:
//       u32 bar id   u8 kind (0 toolbar, 1 menu bar)   u8 position   u8 visible
//       properties   controls
//   u32 FNV-1a of every byte before it
//
//   properties: u32 count, each: text name, u8 kind (0 number, 1 text),
//               i32 number or text
//   controls:   u32 count, each: text class name, properties,
//               u8 has drop-down (1: controls follow, at most 8 deep)
//
// Reading is outside input: every count and length is checked against the
// bytes there and the limits below before anything is made, the check sum
// must match, and nothing is applied unless the whole value reads.
#pragma once

#include "lumuikit/commandbars/CXTPPropExchange.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CXTPCommandBar;

namespace lumuikit::commandbars_state {

inline constexpr uint16_t kVersion = 1;
inline constexpr size_t kMaxBytes = 4u << 20;
inline constexpr uint32_t kMaxBars = 256;
inline constexpr uint32_t kMaxControlsPerList = 4096;
inline constexpr uint32_t kMaxControlsTotal = 65536;
inline constexpr uint32_t kMaxProperties = 64;
inline constexpr uint32_t kMaxTextUnits = 4096;
inline constexpr int kMaxDepth = 8;

struct Control {
    std::u16string className;
    std::vector<CXTPPropExchange::Property> properties;
    bool hasDropDown = false;
    std::vector<Control> children;
};

struct Bar {
    uint32_t id = 0;
    uint8_t kind = 0;
    uint8_t position = 0;
    bool visible = true;
    std::vector<CXTPPropExchange::Property> properties;
    std::vector<Control> controls;
};

// The check sum of a value's bytes before its last four (FNV-1a).
uint32_t CheckSum(const uint8_t* data, size_t size);
std::vector<uint8_t> Write(const std::vector<Bar>& bars);
// The bar's controls in the stored form, each with its DoPropExchange
// values and its drop-down's controls (temporary controls left out).
std::vector<Control> StoreControls(CXTPCommandBar* bar);
// The bar's controls replaced by the stored ones, each made by its class
// name; names of no control class are left out.
void RestoreControls(CXTPCommandBar* bar, const std::vector<Control>& controls);
// The bars of a whole, sound value; nothing for any damage.
std::optional<std::vector<Bar>> Read(const uint8_t* data, size_t size);

}  // namespace lumuikit::commandbars_state
