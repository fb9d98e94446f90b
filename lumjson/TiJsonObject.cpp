// Reading a JSON document from a file for CTiJsonObject, and the text
// conversion of its values.
//
// Nothing the file holds may crash the reader or exhaust the process:
//  1. the file is read only up to kMaxFileSize bytes, through the platform
//     file layer so that engine paths work as everywhere else;
//  2. the nesting of arrays and objects is measured before parsing, so no
//     document deeper than kMaxDepth is built or later dumped recursively;
//  3. the parser runs with exceptions off, and what it may still throw
//     (memory) is caught here and means "not loaded".
#include "lumjson/TiJsonObject.h"
#include "TiJsonParse_p.h"

#include "platform/file/File.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

struct CTiJsonObject::Document {
    nlohmann::json root;
};

namespace lumjson {

namespace {

// The deepest nesting of arrays and objects in the bytes, counting brackets
// outside strings; it stops counting once max is passed. Exact for every
// well-formed document; for a malformed one any answer will do, as the
// parser refuses it anyway.
int NestingDepth(const char* data, size_t size, int max)
{
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < size; ++i) {
        const char c = data[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > max)
                return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

bool ParseJsonText(const char* data, size_t size, nlohmann::json& out)
{
    out = nullptr;
    if (size == 0 || data == nullptr || size > CTiJsonObject::kMaxFileSize)
        return false;
    // No zero byte is valid anywhere in JSON, but the parser takes one as
    // the end of its input and would accept what comes before it.
    if (std::memchr(data, 0, size) != nullptr)
        return false;
    if (NestingDepth(data, size, CTiJsonObject::kMaxDepth) > CTiJsonObject::kMaxDepth)
        return false;
    try {
        nlohmann::json parsed = nlohmann::json::parse(data, data + size, nullptr,
                                                      /*allow_exceptions=*/false);
        if (parsed.is_discarded())
            return false;
        out = std::move(parsed);
        return true;
    } catch (...) {
        out = nullptr;
        return false;
    }
}

std::string JsonValueText(const nlohmann::json& value)
{
    using nlohmann::json;
    try {
        switch (value.type()) {
        case json::value_t::string:
            return value.get_ref<const std::string&>();
        case json::value_t::array: {
            std::string text;
            bool first = true;
            for (const json& element : value) {
                if (!first)
                    text += ',';
                first = false;
                text += element.dump(-1, ' ', false, json::error_handler_t::replace);
            }
            return text;
        }
        case json::value_t::discarded:
            return "undefined";
        default:
            return value.dump(-1, ' ', false, json::error_handler_t::replace);
        }
    } catch (...) {
        return std::string();
    }
}

}  // namespace lumjson

namespace {

// The whole file, or false when it cannot be opened or read, or is larger
// than the limit (also when it grew past it while being read).
bool ReadWholeFile(const char* path, std::string& bytes)
{
    plat::File file;
    if (path == nullptr || !file.Open(path, plat::GENERIC_READ, plat::OPEN_EXISTING))
        return false;
    plat::FileInfo info;
    if (!file.GetInfo(info) || info.size > CTiJsonObject::kMaxFileSize)
        return false;
    // One byte more than the limit allows tells a file that grew from one
    // that ends where it should.
    bytes.resize(size_t(info.size) + 1);
    size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (bytes.size() > CTiJsonObject::kMaxFileSize)
                return false;
            bytes.resize(std::min(bytes.size() * 2, CTiJsonObject::kMaxFileSize + 1));
        }
        const int64_t got = file.Read(bytes.data() + filled, bytes.size() - filled);
        if (got < 0)
            return false;
        if (got == 0)
            break;
        filled += size_t(got);
    }
    bytes.resize(filled);
    return true;
}

}  // namespace

CTiJsonObject::CTiJsonObject(const char* path)
{
    try {
        std::string bytes;
        if (!ReadWholeFile(path, bytes))
            return;
        auto doc = std::make_unique<Document>();
        if (lumjson::ParseJsonText(bytes.data(), bytes.size(), doc->root))
            doc_ = std::move(doc);
    } catch (...) {
        doc_.reset();
    }
}

CTiJsonObject::~CTiJsonObject() = default;
CTiJsonObject::CTiJsonObject(CTiJsonObject&&) noexcept = default;
CTiJsonObject& CTiJsonObject::operator=(CTiJsonObject&&) noexcept = default;

bool CTiJsonObject::IsLoaded() const
{
    return doc_ != nullptr;
}

std::string CTiJsonObject::GetValue(const char* key) const
{
    if (!doc_ || key == nullptr || !doc_->root.is_object())
        return "undefined";
    const auto found = doc_->root.find(std::string(key));
    if (found == doc_->root.end())
        return "undefined";
    return lumjson::JsonValueText(*found);
}
