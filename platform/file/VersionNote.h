// The version a file states about itself without being loaded: the text
// after the first "lumetra-file-version:" note in its bytes that has one
// (digits, "." and ","), which the build puts into the modules and
// programs it makes. A note with nothing after it is the text of a
// program that reads notes, and is passed over.
#pragma once

#include <string>

namespace plat {

// The note's version of the file at path (a POSIX path) into version: 1
// read (version empty when the file has no note), 0 no such file, -1 not
// readable. The first 256 MiB are searched; a version is at most 32
// characters.
int ReadVersionNote(const std::string& path, std::string& version);

// The same for another note of the same form: the text after the first
// note (such as "lumetra-product-version:") that has a version after it.
int ReadVersionNote(const std::string& path, const std::string& note, std::string& version);

}  // namespace plat
