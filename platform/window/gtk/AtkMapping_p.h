// How the accessible roles and states windows answer (ROLE_SYSTEM_* and
// STATE_SYSTEM_* numbers) read as ATK's roles and states, for the GTK back
// end's screen-reader bridge.
#pragma once

#include <atk/atk.h>

#include <cstdint>

namespace plat_gtk {

// The ROLE_SYSTEM_* numbers the mapping knows by name.
inline constexpr int32_t kRolePushButton = 43;
inline constexpr int32_t kRoleText = 42;

// The STATE_SYSTEM_* bits the mapping reads.
inline constexpr uint32_t kStateUnavailable = 0x1;
inline constexpr uint32_t kStateSelected = 0x2;
inline constexpr uint32_t kStateFocused = 0x4;
inline constexpr uint32_t kStatePressed = 0x8;
inline constexpr uint32_t kStateChecked = 0x10;
inline constexpr uint32_t kStateMixed = 0x20;
inline constexpr uint32_t kStateReadOnly = 0x40;
inline constexpr uint32_t kStateDefault = 0x100;
inline constexpr uint32_t kStateExpanded = 0x200;
inline constexpr uint32_t kStateCollapsed = 0x400;
inline constexpr uint32_t kStateBusy = 0x800;
inline constexpr uint32_t kStateAnimated = 0x4000;
inline constexpr uint32_t kStateInvisible = 0x8000;
inline constexpr uint32_t kStateOffscreen = 0x10000;
inline constexpr uint32_t kStateSizeable = 0x20000;
inline constexpr uint32_t kStateFocusable = 0x100000;
inline constexpr uint32_t kStateSelectable = 0x200000;
inline constexpr uint32_t kStateTraversed = 0x800000;
inline constexpr uint32_t kStateMultiSelectable = 0x1000000;
inline constexpr uint32_t kStateExtSelectable = 0x2000000;
inline constexpr uint32_t kStateProtected = 0x20000000;
inline constexpr uint32_t kStateHasPopup = 0x40000000;

// The ATK role of an element; a protected text field is a password field.
// Roles without an ATK counterpart are ATK_ROLE_UNKNOWN.
AtkRole AtkRoleOf(int32_t role, uint32_t state);

// The ATK states of an element of the ATK role given, one bit per
// AtkStateType (1 << ATK_STATE_...).
uint64_t AtkStatesOf(AtkRole role, uint32_t state);

inline constexpr uint64_t AtkStateBit(AtkStateType type)
{
    return uint64_t(1) << unsigned(type);
}

}  // namespace plat_gtk
