// The records the control's messages carry. CodeEditNotify is every
// WM_NOTIFY's: the header, then what the code carries. 2001 fills ch; 2008 position, modificationType, length and
// linesAdded; 20011 position, text (the qualifier before the word, empty
// for a whole dotted path) and the answer fields, which the owner fills and
// the control reads back when SendMessage returns.
#pragma once

#include "platform/window/WinControls.h"
#include "platform/window/WinDef.h"

#include <cstdint>

namespace codeedit {

// The longest tip text an owner can hand back; a longer one is cut.
inline constexpr int kNotifyAnswerChars = 512;
// Bits of modificationType.
inline constexpr int32_t kModInsertText = 0x1;
inline constexpr int32_t kModDeleteText = 0x2;
inline constexpr int32_t kModUndo = 0x20;
inline constexpr int32_t kModRedo = 0x40;

struct CodeEditNotify {
    NMHDR hdr{};
    int32_t position = 0;
    int32_t ch = 0;
    int32_t modificationType = 0;
    int32_t length = 0;
    int32_t linesAdded = 0;
    int32_t line = 0;
    // 20011: the qualifier, UTF-16, zero-terminated; null for none.
    const char16_t* text = nullptr;
    // 20011's answer: 0 not available, nonzero available; answerText a tip.
    int32_t answer = 1;
    char16_t answerText[kNotifyAnswerChars] = {};
};

// 2150's lParam: the text (UTF-8, zero-terminated) is looked for in
// [min, max), or backwards from min when max < min; the match comes back in
// foundStart and foundEnd, and the answer is foundStart or -1.
struct CodeEditFindText {
    int32_t min = 0;
    int32_t max = 0;
    const char* text = nullptr;
    int32_t foundStart = -1;
    int32_t foundEnd = -1;
};

// 2151's lParam: the text from first up to last (-1: the end) is laid out
// into rc of hdc (a page of rcPage); wParam nonzero draws, zero only
// measures. The answer is the position where the next page starts.
struct CodeEditRangeToFormat {
    HDC hdc = nullptr;
    HDC hdcTarget = nullptr;
    RECT rc{};
    RECT rcPage{};
    int32_t first = 0;
    int32_t last = -1;
};

}  // namespace codeedit
