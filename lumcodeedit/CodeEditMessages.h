// The numbers the editor control answers to and sends: its window
// messages, the notification codes it raises, the messages it sends its
// owner, the style numbers, lexer numbers, marker numbers and search
// flags. The IDE's editors send and compare these exact values, so every
// one of them is fixed here once and the rest of the library names them.
// One section a concern; a number the owner never sees has no place here.
#pragma once

#include <cstdint>

namespace codeedit {

// Raw messages (wParam, lParam as noted).
enum Message : uint32_t {
    kMsgGetLength = 2006,            // -> document length in bytes
    kMsgGetCharAt = 2007,            // wParam position -> byte there (signed char), 0 outside
    kMsgGetStyleAt = 2010,           // wParam position -> style number there
    kMsgMarkerGet = 2043,            // wParam line -> marker mask of the line
    kMsgStyleResetDefault = 2058,    // style 32 back to the built-in default
    kMsgSetSelectionFore = 2067,     // wParam colour, lParam 0
    kMsgSetCaretFore = 2069,         // wParam colour
    kMsgAutoCompleteIgnoreCase = 2115, // wParam 1 or 0
    kMsgSetIndentationGuides = 2132, // wParam 0 or 1
    kMsgFindInRange = 2150,          // wParam flags, lParam range record; backwards when reversed
    kMsgFormatRange = 2151,          // wParam draw flag, lParam range-to-format record
    kMsgLineFromPosition = 2166,     // wParam position -> line (0-based)
    kMsgSetCaretWidth = 2188,        // wParam width in pixels
    kMsgBraceMatch = 2353,           // wParam position -> matching brace or -1
    kMsgSetSelectionMode = 2422,     // wParam 0 stream, 2 whole lines
    kMsgGetLexer = 4002,             // -> current lexer number; changes nothing
    kMsgSetKeywords = 4005,          // wParam list number, lParam UTF-8 words split by blanks and tabs
    // The control's own.
    kMsgSetAutoIndentFlag = 20003,   // wParam 0 or 1
    kMsgStylesApplied = 20006,       // re-lexes and repaints
    kMsgAvailabilityOptions = 20010, // wParam bit 1: availability marks on
};

// Selection modes of kMsgSetSelectionMode.
enum SelectionMode : int32_t {
    kSelectStream = 0,
    kSelectLines = 2,
};

// Notification codes, sent to the owner as WM_NOTIFY and first offered to
// NotifyProc.
enum Notification : uint32_t {
    kNotifyCharAdded = 2001,         // the typed character
    kNotifyUpdateUi = 2007,          // caret, selection or display changed
    kNotifyModified = 2008,          // the position of the change
    kNotifyBraceFollowUp = 20008,    // passed back by the owner: brace highlight
    kNotifyAvailabilityQuery = 20011, // the owner answers in the notification's answer field
};
// The codes NotifyProc calls its own: 2001-2008 and 20008-20011.
inline constexpr bool IsOwnNotification(uint32_t code)
{
    return (code >= 2001 && code <= 2008) || (code >= 20008 && code <= 20011);
}

// Messages sent to the owner window.
enum OwnerMessage : uint32_t {
    kOwnerBookmarksChanged = 4026,
    kOwnerBreakpointLine = 4027,     // lParam the line
    kOwnerToggleBreakpoint = 4028,   // toggle the breakpoint at the caret
};

// WM_COMMAND codes the control handles.
enum Command : uint32_t {
    kCommandShowMemberList = 98451,
    kCommandListMembers = 32915,     // with notification code 1
};

// Search flags.
enum SearchFlag : uint32_t {
    kFindWholeWord = 2,
    kFindMatchCase = 4,
};

// Lexer numbers.
enum LexerNumber : int32_t {
    kLexerNone = 1,                  // plain text, every byte style 0
    kLexerScript = 3,
    kLexerXml = 5,
    kLexerSql = 7,
    kLexerCss = 38,
};

// Styles every lexer shares. Styles 0-31 belong to the lexer, 32 and up to
// the control.
enum CommonStyle : uint8_t {
    kStyleDefault = 32,
    kStyleLineNumber = 33,
    kStyleBraceLight = 34,
    kStyleBraceBad = 35,
    kStyleIndentGuide = 37,
    kStyleCount = 40,                // styles 0..39 are kept per control
};
// Style 20 draws a name the owner answered unavailable; style 22's back
// colour marks a brace mismatch. No lexer produces either.
inline constexpr uint8_t kStyleUnavailable = 20;
inline constexpr uint8_t kStyleBraceMismatch = 22;

// Script lexer (3) styles.
enum ScriptStyle : uint8_t {
    kScriptDefault = 0,              // blanks
    kScriptComment = 1,              // block comment
    kScriptLineComment = 2,
    kScriptDocComment = 3,           // "/**"
    kScriptNumber = 4,
    kScriptKeyword = 5,              // keyword list 0
    kScriptString = 6,               // double-quoted
    kScriptCharacter = 7,            // single-quoted
    kScriptPreprocessor = 9,         // a line starting "#"
    kScriptOperator = 10,
    kScriptIdentifier = 11,
    kScriptStringEol = 12,           // string unclosed at the line end
    kScriptRegex = 14,
    kScriptLineDoc = 15,             // "///"
    kScriptKeyword2 = 16,            // keyword list 1
};

// XML lexer (5) styles.
enum XmlStyle : uint8_t {
    kXmlText = 0,
    kXmlTag = 1,
    kXmlTagUnknown = 2,
    kXmlAttribute = 3,
    kXmlAttributeUnknown = 4,
    kXmlDoubleString = 6,
    kXmlSingleString = 7,
    kXmlTagOther = 8,
    kXmlComment = 9,
    kXmlEntity = 10,
    kXmlTagEnd = 11,
    kXmlPiStart = 12,                // "<?"
    kXmlPiEnd = 13,                  // "?>"
    kXmlCdata = 17,
    kXmlValue = 19,                  // unquoted value
};

// CSS lexer (38) styles.
enum CssStyle : uint8_t {
    kCssDefault = 0,
    kCssTag = 1,                     // element selector
    kCssClass = 2,
    kCssPseudoClass = 3,
    kCssPseudoUnknown = 4,
    kCssOperator = 5,
    kCssProperty = 6,
    kCssPropertyUnknown = 7,
    kCssValue = 8,
    kCssComment = 9,
    kCssId = 10,
    kCssImportant = 11,
    kCssDirective = 12,              // "@" rules
    kCssDoubleString = 13,
    kCssSingleString = 14,
    kCssProperty2 = 15,              // second property list
    kCssAttribute = 16,              // attribute selector
};

// SQL lexer (7) styles, numbered as the script lexer's where they mean
// the same, so one set of editor colours serves both.
enum SqlStyle : uint8_t {
    kSqlDefault = 0,
    kSqlComment = 1,                 // "/* */"
    kSqlLineComment = 2,             // "--"
    kSqlNumber = 4,
    kSqlKeyword = 5,                 // keyword list 0
    kSqlString = 6,                  // '...'
    kSqlQuotedName = 7,              // "..." and [...]
    kSqlOperator = 10,
    kSqlIdentifier = 11,
};

// Marker numbers; a line's marker mask has bit n set for marker n.
enum Marker : int32_t {
    kMarkerBreakpoint = 0,
    kMarkerBreakpointDisabled = 1,
    kMarkerCurrentLine = 2,          // mask 4
    kMarkerFrame = 3,                // mask 8
    kMarkerErrorLine = 4,
    kMarkerBookmark = 5,
    kMarkerCount = 32,
};
inline constexpr uint32_t MarkerMask(int32_t marker) { return 1u << marker; }
inline constexpr uint32_t kBreakpointMask =
    MarkerMask(kMarkerBreakpoint) | MarkerMask(kMarkerBreakpointDisabled);

} // namespace codeedit
