// The effect editor's dialogs and controls: the editor 456 "Effect" and its
// pages 1770 (Move), 453 (Transition), 1769 (Property) and 1771 (Syntax).
#pragma once

namespace lumide::animation {

inline constexpr int kIdEffectDialog = 456;
inline constexpr int kIdMovePage = 1770;
inline constexpr int kIdTransitionPage = 453;
inline constexpr int kIdPropertyPage = 1769;
inline constexpr int kIdSyntaxPage = 1771;

// The editor.
inline constexpr int kIdEffectList = 1294;
inline constexpr int kIdAddEffect = 1231;
inline constexpr int kIdRemoveEffect = 1238;
inline constexpr int kIdEffectUp = 1833;
inline constexpr int kIdEffectDown = 1834;
inline constexpr int kIdNoSelection = 2000;
inline constexpr int kIdCheckSyntax = 3;

// The attribute pages.
inline constexpr int kIdDuration = 1990;
inline constexpr int kIdDurationSpin = 1947;
inline constexpr int kIdStartTime = 1876;
inline constexpr int kIdStartTimeSpin = 1988;
inline constexpr int kIdRepeatCount = 1877;
inline constexpr int kIdRepeatCountSpin = 1993;
inline constexpr int kIdReverseRepeat = 2001;
inline constexpr int kIdInterpolation = 1836;
inline constexpr int kIdGraph = 1991;
inline constexpr int kIdTargetProp = 2002;
inline constexpr int kIdFromValue = 2003;
inline constexpr int kIdToValue = 2004;
inline constexpr int kIdByValue = 1880;
inline constexpr int kIdEndingMode = 1837;
inline constexpr int kIdTransitionType = 1837;
inline constexpr int kIdDirection = 1838;
inline constexpr int kIdChangeProps = 1992;
inline constexpr int kIdAddChangeProp = 1998;
inline constexpr int kIdRemoveChangeProp = 1999;
// The labels drawn bold where their attribute is required.
inline constexpr int kIdDurationLabel = 2101;
inline constexpr int kIdInterpolationLabel = 2102;
inline constexpr int kIdTargetPropLabel = 2103;
inline constexpr int kIdFromValueLabel = 2104;
inline constexpr int kIdToValueLabel = 2105;
inline constexpr int kIdByValueLabel = 2106;
inline constexpr int kIdTransitionTypeLabel = 2107;

// The Syntax page.
inline constexpr int kIdSyntaxEditor = 1968;
inline constexpr int kIdSyntaxResult = 1913;

// The numeric fields' bounds.
inline constexpr int kNumberMax = 999999;
inline constexpr int kNumberChars = 6;

}  // namespace lumide::animation
