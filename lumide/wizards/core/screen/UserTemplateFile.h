// The user screen template file (UserTemplate/lumetra_usertemplate.xml in
// the data folder): the user's own screen templates, one `Screen` each in
// the root's first `ScreenTemplate`. Read into a screen table or the
// picker's group, and saved from a screen table in the saving dialog's
// attribute order. The folder is the user's own: two users of one machine
// keep their templates apart.
#pragma once

#include "lumide/wizards/core/screen/ScreenTable.h"

#include "lumbase/xml/Cy_XmlDoc.h"

#include <string>
#include <vector>

namespace lumide::wizards {

// Opens the file (the built-in default written first when it is missing):
// 1 with the document; 0 when the default cannot be written or the file
// cannot be read or parsed.
int OpenUserTemplateFile(const std::string& path, Cy_XmlDoc& document);

// The templates of an open file as table rows, in document order (none
// without a `ScreenTemplate`).
std::vector<ScreenRow> UserTemplateRows(const Cy_XmlDoc& document);

// Opens the file and appends its templates to the table; the number of
// rows appended, or -1 when the file could not be opened.
int LoadUserTemplates(const std::string& path, ScreenTable& table);

// The table written over an open file's templates, as a save writes them;
// 0 without a root.
int WriteUserTemplates(Cy_XmlDoc& document, const ScreenTable& table);

// Saves the table over the file's templates, the root's other children
// kept: one `Screen` per row with `name` and every non-empty cell in the
// order of the table's dialog. 1; 0 (nothing written) when the file cannot
// be opened, so the dialog stays open.
int SaveUserTemplates(const std::string& path, const ScreenTable& table);

}  // namespace lumide::wizards
