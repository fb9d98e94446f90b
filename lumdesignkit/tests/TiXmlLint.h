// Runs libxml2's xmllint over a file the tests wrote: the oracle that every
// document we write is well-formed XML.
#pragma once

#include <string>

// xmllint's exit status (0: accepted), or -1 when it could not be run.
int TiXmlLint(const std::string& path);
// Writes the text to a scratch file and lints it.
int TiXmlLintText(const std::string& text);
