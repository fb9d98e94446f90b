// Text escapes on engine strings: quoting and unquoting, XML entities, URL
// percent-encoding, and Base64 text to bytes.
//
// Each function works on the UTF-8 bytes of the string (lengths in bytes).
// A function that finds nothing to change returns the source string itself,
// sharing its block.
#pragma once

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_XString.h"

// quote + text + quote; every quote character and backslash of the text gets
// a backslash. The quote is ' when quote is ', else ".
Cy_XString CyQuoteStr(const Cy_XString& text, char quote);
// The same choice of quote; quote characters of the text are doubled and
// backslashes left alone.
Cy_XString CySingleQuoteStr(const Cy_XString& text, char quote);
// Removes the quotes and decodes the C-style escapes of a text that begins
// with ' or "; any other text is returned unchanged. A missing closing quote
// gives the empty string.
Cy_XString CyUnQuoteStr(const Cy_XString& text);

// Writes < > & " ' tab, line feed, carriage return and space as entities and
// drops the other control bytes 0x00-0x1F.
Cy_XString CyEncodeXml(const Cy_XString& text);
// Decodes entities; a text without an ampersand is returned unchanged.
Cy_XString CyDecodeXml(const Cy_XString& text);
// Replaces target with the decoded text. Returns 1 when every ampersand began
// one of the five named entities, else 0 (numeric references are decoded all
// the same). A length below 1 leaves target empty and returns 0.
int CyDecodeXml(Cy_XString& target, const char* text, int length);
// Writes "&amp;" for each ampersand that CyDecodeXml would take as the start
// of a reference, so that CyDecodeXml gives the text back; every other byte
// is kept. A text without such an ampersand is returned unchanged.
Cy_XString CyProtectXmlReferences(const Cy_XString& text);

// Percent-encoding; component 0 keeps the reserved bytes $ & + , / : ; = ? @
// and #, any other value encodes them.
Cy_XString CyEncodeUrl(const Cy_XString& text, int component);
// Escape form: letters, digits and @ * + - . / _ stay; other one-byte
// characters become %XX, multi-byte characters %uXXXX (UTF-16 value).
Cy_XString CyEscapeUrl(const Cy_XString& text);
// Decodes %uXXXX and %XX; every other byte, + included, is copied. flag is
// not used.
Cy_XString CyDecodeUrl(const Cy_XString& text, int flag);
// Replaces target with the decoded text, cut at its first zero byte. Returns
// 1, or 0 at the first % without valid digits; target then holds the text
// decoded before it.
int CyDecodeUrl(Cy_XString& target, const char* text, int length, int flag);

// The bytes of Base64 text; an empty buffer for an empty string.
Cy_Buffer CyDecodeBase64(const Cy_XString& text);
