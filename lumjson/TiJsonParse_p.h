// The two halves of CTiJsonObject that do not touch the file system, shared
// with the fuzz target: checking and parsing a document's bytes, and turning
// a value into the text GetValue gives.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>

namespace lumjson {

// Parses one JSON value from exactly size bytes (no terminator needed). A
// UTF-8 byte order mark in front is allowed. False, with out left null,
// when the bytes are more than CTiJsonObject::kMaxFileSize, nest deeper
// than kMaxDepth, are not one well-formed value (a zero byte anywhere makes
// them malformed), or memory runs out.
bool ParseJsonText(const char* data, size_t size, nlohmann::json& out);

// The text of a value as GetValue documents it. Never throws.
std::string JsonValueText(const nlohmann::json& value);

}  // namespace lumjson
