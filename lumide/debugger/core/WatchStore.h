// The project's watch expressions in the line-marker store, below its
// "Watches" element:
//
//   <Watches>
//     <Project Filename="/w/prj/">         note the capital F, kept as the
//       <watchNode Value="a.b + 1"/>        store has always written it
//     </Project>
//   </Watches>
#pragma once

#include <string>
#include <vector>

struct _xmlNode;

namespace lumide::debugger {

// The expressions of the project (non-empty ones, in document order).
std::vector<std::string> LoadWatches(_xmlNode* watchesRoot, const std::string& projectFolder);
// Replaces the project's expressions by the non-empty ones given.
void SaveWatches(_xmlNode* watchesRoot, const std::string& projectFolder, const std::vector<std::string>& expressions);
// A dropped text as an expression: its first line.
std::string DroppedExpression(const std::string& text);

} // namespace lumide::debugger
