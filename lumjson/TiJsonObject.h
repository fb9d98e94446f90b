// A JSON document read from a file and asked for its values as text. The
// platform library opens module description files with it and reads their
// object-info list; the IDE and the generator read small settings files.
//
// Reading never throws and never trusts the file: a missing, unreadable,
// oversized, too deeply nested or malformed document simply leaves the
// object not loaded, and every value of it is then "undefined".
#pragma once

#include <memory>
#include <string>

class CTiJsonObject {
public:
    // path: engine path text in UTF-8 (a drive letter and backslashes are
    // fine; the platform file layer turns them into the system path).
    explicit CTiJsonObject(const char* path);
    ~CTiJsonObject();
    CTiJsonObject(const CTiJsonObject&) = delete;
    CTiJsonObject& operator=(const CTiJsonObject&) = delete;
    CTiJsonObject(CTiJsonObject&&) noexcept;
    CTiJsonObject& operator=(CTiJsonObject&&) noexcept;

    // True when the file was read and held one well-formed JSON value.
    bool IsLoaded() const;

    // The value under a key of the top-level object, as text, the way a
    // script would see it converted to a string:
    //  - a string: its content in UTF-8, escapes resolved, no quotes;
    //  - a number: its shortest exact text ("12", "-0.5", "1e+100");
    //  - true, false, null: "true", "false", "null";
    //  - an array: its elements' JSON texts joined by "," without the
    //    brackets, so strings keep their quotes ("\"a.json\",\"b.json\"")
    //    and a comma inside a name stays inside its quotes;
    //  - an object: its compact JSON text.
    // A key that is absent, a null key, a document whose top level is not
    // an object and an object that is not loaded give "undefined". Keys are
    // compared exactly; where a key repeats, its last value counts.
    std::string GetValue(const char* key) const;

    // The most bytes a file may have, and the deepest nesting of arrays and
    // objects a document may use; beyond either it is not loaded.
    static constexpr size_t kMaxFileSize = size_t(16) << 20;
    static constexpr int kMaxDepth = 256;

private:
    struct Document;
    std::unique_ptr<Document> doc_;
};
