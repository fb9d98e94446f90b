// RenameFileScan: the search of a closed file's bytes for a rename's
// patterns, with the line numbers the form designer shows.
//
// The bytes are split at line feeds (a carriage return stays in the line's
// text; a last line without a line feed is a line too). Three counters run
// over the lines: line = 1, script line = 1, in-script = false. Per line:
//   1. an empty line only advances the counters (item 5);
//   2. only in a form file: a line holding "<![CDATA[" starts the script
//      (script line = 1, in-script), a line holding "]]>" while in the
//      script ends it (line -= script line, out of the script), and a line
//      outside a script holding "<Script></Script>" that no script end
//      removed already takes itself out (line -= 1): no line is taken out
//      twice, and none inside a script that its end takes out again;
//   3. a line holding an occurrence is listed with line, and with the
//      script line while in-script;
//   4. (the tag scan) a line still in the script after item 2 is never
//      listed;
//   5. line += 1, and script line += 1 while in-script.
// So outside its script a form's lines count the file's lines without the
// script element (the source page's numbering), and inside it the second
// number counts from the "<![CDATA[" line as 1. A line is listed once,
// however often its pattern occurs in it; its numbers never fall below 0
// nor pass the file's line count.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <functional>
#include <string>
#include <string_view>

namespace lumide::rename {

struct RenameFileHit {
    int line = 0;
    int scriptLine = -1;  // -1: not in a form's script
    int tagForm = -1;     // the tag scan's 0 opening, 1 closing pattern
    std::string_view text;
};

using RenameHitSink = std::function<void(const RenameFileHit& hit)>;

// By extension, ASCII case ignored.
bool IsFormFile(const char* path);
bool TakesPrefixRenames(const char* path);  // xml, jadl, jfdl, css, jjs
bool TakesTagRenames(const char* path);     // xml, jadl, jfdl

// The scans over bytes; form: track the script element (form files only).
void ScanPrefix(std::string_view bytes, bool form, const Cy_XString& oldId, const RenameHitSink& sink);
void ScanTags(std::string_view bytes, bool form, const Cy_XString& oldId, const RenameHitSink& sink);
// The number of lines before the first one that opens a script ("<![CDATA["
// or "<Script></Script>"), empty lines included; every line when none does.
int CountLinesBeforeScript(std::string_view bytes);

// Reads the whole file, for reading only (the IDE's write locks never stop
// a reader); false when it cannot be read or is larger than the cap.
bool ReadRenameFile(const char* path, std::string& bytes);
inline constexpr size_t kRenameFileCap = size_t(256) << 20;

} // namespace lumide::rename
