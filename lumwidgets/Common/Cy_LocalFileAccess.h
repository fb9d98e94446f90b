// The local-file access check of the library's script objects: whether a
// script may use a path that it named. Paths inside the user's documents
// folder are allowed; any other path only when the application allows
// folders beyond the private ones and the folder is one the user trusts or
// the user agrees now.
//
// The decision is taken on where the path really leads: the path is
// normalised, and every link on the part of it that exists is followed,
// so neither "..", a folder named like the documents folder ("Documents-
// evil") nor a link placed inside it can lead outside unasked. A path that
// holds a zero byte, or whose links cannot be resolved, counts as outside.
// No check touches the file it is asked about.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <string>

class Cy_Object;
class Cy_PlatformGlobal;

namespace cy_local_file {

// What the path is used for.
enum class Use {
    kFile,    // open, write, delete, create or rename: may ask the user
    kExist,   // an existence test: never asks and trusts no folder
    kListing, // a folder listing: the folder itself is trusted or asked about
};

// The platform global an object belongs to: that of its parent, or else of
// its run-base object, when that is a component (a form), an application
// object or a platform global; null otherwise.
Cy_PlatformGlobal* FindPlatformGlobal(const Cy_Object* parent, const Cy_Object* runBase);

// 1 when the path (in the engine's form, as MakeFileName makes it) may be
// used, else 0.
int CheckAccess(Cy_PlatformGlobal* global, const Cy_XString& path, Use use);

// 1 when the path, with its links followed, is the documents folder or
// lies below it.
int IsInsideDocuments(const Cy_XString& path);

// 1 for a path text that can be handed to the file system as it is: not
// empty and without a zero byte.
int IsPlainPath(const Cy_XString& path);

// The absolute system path the engine path leads to: normalised, with the
// links of its existing part followed and the rest appended. Empty when
// the path holds a zero byte or a link on the way cannot be followed.
std::string ResolvedSystemPath(const Cy_XString& path);

// The system path of a file the application may load its own resources
// from: location, resolved against the application's base, must be a
// local file (a plain path or a "file://" address) inside the
// application's folder or one the user trusts, both as written and with
// its links followed. Empty otherwise (another scheme, no application, a
// refused folder).
std::string PermittedApplicationFile(Cy_PlatformGlobal* global, const Cy_XString& location);

}  // namespace cy_local_file
