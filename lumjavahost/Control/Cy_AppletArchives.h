// The archives the library carries, by resource id: the stub archives
// 11009 and 11011 and netscape.jar (11014), built from java/ and linked in
// as byte arrays (java/EmbedArchives.cmake writes the definition).
#pragma once

#include <span>

// The bytes of a resource, empty for an id the library does not carry.
std::span<const unsigned char> CyAppletArchive(int id);
