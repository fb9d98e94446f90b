// One generation run: the start-up, the chosen mode and the totals, the
// per-file dispatch with the copy of plain files, and the file list of a
// service. Every operation answers 1 done, 0 failed.
#pragma once

#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumemit/driver/GenerationContext.h"

namespace lumemit {

// Start-up, mode, "Total Time" line; 0 when the start-up failed or the
// mode stopped before its totals (an unknown service prefix aside).
int RunGeneration(GenerationContext& context);
// Templates, the three project files and the engine steps, in order; the
// first that fails logs its level-3 line.
int InitializeGeneration(GenerationContext& context);
// Runs one mode (0-5) on a started context.
int RunMode(GenerationContext& context, int mode);
// Generates, copies or passes over one file by its extension.
int GenerateOneFile(GenerationContext& context, const Cy_XString& path);
// Copies a plain file below the root into the output folder.
int CopyPlainFile(GenerationContext& context, const Cy_XString& path);
// The files of one "Service" element of the type definition.
int GatherServiceFiles(GenerationContext& context, const Cy_XmlNode& service, Cy_XStrArray& list);

}  // namespace lumemit
