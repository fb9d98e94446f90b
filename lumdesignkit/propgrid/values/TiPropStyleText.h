// The window-free rules of a component's style text and of the Boolean
// row's text: splitting the text into the normal declarations and the
// pseudo blocks, finding the block of one pseudo state, composing the text
// again, scanning declarations into row names and values, and reading a
// text given to a Boolean row.
//
// A style text is "name:value;" declarations for the normal state, then one
// ":state {declarations}" block per pseudo state, separated by one blank.
// Style texts come from form files, so every reader here bounds the length
// and the number of blocks it accepts and walks the text without recursion;
// past the bounds the answer is empty.
#pragma once

#include "lumstrings/strings/CString.h"

#include <vector>

// The longest style text (in UTF-16 units) and the most pseudo blocks the
// readers accept.
inline constexpr int TI_STYLE_TEXT_MAX = 1 << 20;
inline constexpr int TI_STYLE_BLOCKS_MAX = 256;

// Splits a style text into its normal declarations and its pseudo blocks
// (the blank that separates them dropped). A text without "{" is all
// normal; one starting with "{" gives the first braced body as normal and
// the rest as pseudo; one starting with ":" is all pseudo. False (both
// parts empty) for a text past the length bound.
bool TiDivideStyleText(const CString& style, CString& normal, CString& pseudo);
// Finds the block of the pseudo state named (without regard to case) in a
// text of pseudo blocks and gives its declarations, trimmed; false when no
// block matches, when the first "{" opens the text, or past the bounds.
bool TiFindPseudoBlock(const CString& pseudoPart, CString& declarations, const CString& pseudoName);
// The normal declarations and the pseudo blocks joined again: one blank
// between them when both are there.
CString TiJoinStyleText(const CString& normal, const CString& pseudo);
// Appends one state's declarations to a style text being composed: a blank
// when the text is not empty, and for any state but the normal one the
// declarations wrapped as ":name {...}". Empty declarations add nothing.
void TiAppendStyleBlock(CString& style, bool normalState, const CString& pseudoName, const CString& declarations);
// "name:value;".
CString TiStyleDeclaration(const CString& name, const CString& value);
// A colour the engine prints with an opaque alpha ("#ff0000ff") as a
// designer writes it ("#ff0000"); any other text unchanged.
CString TiStyleValueText(const CString& value);
// The row name of a declared property: every hyphen removed and the
// character after it upper-cased ("background-color" -> "backgroundColor").
CString TiStyleNameToRowName(const CString& name);
// Reads "name:value;" declarations from the start of a text until the
// first thing that is not one (a pseudo block ends the normal part), the
// names through TiStyleNameToRowName, the values trimmed; a value runs up
// to ";" or "}" or the end. Answers the number read.
int TiScanStyleDeclarations(const CString& text, std::vector<CString>& names, std::vector<CString>& values);

// What a text given to a Boolean row means.
enum class TiBoolText {
    Empty,  // no state
    True,
    False,
    Other,  // stored as given (lower-cased), the state kept
};
// "1" and "0" stand for the true and the false text; then the text, lower
// cased, is a Boolean when it is "true" or "false", true exactly when it
// equals the row's true text. `stored` receives the lower-cased text for
// Other.
TiBoolText TiReadBoolText(const CString& text, const CString& trueText, const CString& falseText, CString& stored);

// The declarations a layout's style attribute holds for one pseudo state,
// as row names and values: for the normal state (named like normalName,
// without regard to case) those from the start of the text, else those of
// the state's block (none without one). Answers the number read.
int TiLayoutStyleDeclarations(const CString& style, const CString& pseudoName, const CString& normalName,
                              std::vector<CString>& names, std::vector<CString>& values);
