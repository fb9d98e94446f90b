// The folder listing of AsyncVFile's getFileList: the folder a script's
// path text names, and the sorted list of attribute records built from it.
//
// The listing reads the folder's own entries only: an entry that is a link
// is never followed to decide its kind (a link to a folder is no folder),
// and at most a fixed number of entries is read, so a folder of any size
// costs bounded time and memory.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumwidgets/VirtualFile/Cy_FileAttribute.h"

#include <cstddef>
#include <cstdint>
#include <string>

class Cy_PlatformGlobal;

namespace cy_async_file {

// The most entries one listing reads from a folder (kept or not).
inline constexpr size_t kMaxListedEntries = 100000;

// The option bits of a listing.
enum : int32_t { kListFolders = 1, kListFiles = 2, kListCaseless = 0x10 };

// The folder a listing of text names, in the engine's form, with no final
// separator: a relative text is taken in base (the documents folder), a
// text opening with a backslash counts from base too, and a rooted one
// stands for itself.
Cy_XString ListedFolder(const Cy_XString& text, const Cy_XString& base);

// Where the listing of text may read: the folder ListedFolder names in
// the documents folder, as a system path with its links resolved, when
// the access check lets global's application list that place (the user
// may be asked: call it on the script thread). Empty when refused.
std::string PermittedListingFolder(Cy_PlatformGlobal* global, const Cy_XString& text);

// The option a listing works with: both kinds when neither is asked for.
int32_t ListingOption(int32_t option);

// The records of folder's entries (folder a path the file system takes as
// it is) whose kind the option asks for and, unless expression is empty
// or "*", whose name matches it as a regular expression (ignoring case
// with kListCaseless), sorted by name byte for byte. An expression that
// does not compile lists nothing; an unreadable folder lists nothing. At
// most cap entries are read. Null only when memory ran out.
Cy_ObjectPtrT<Cy_FileAttributeArrayObject> BuildFileList(const Cy_XString& folder, const Cy_XString& expression,
                                                         int32_t option, size_t cap = kMaxListedEntries);

}  // namespace cy_async_file
