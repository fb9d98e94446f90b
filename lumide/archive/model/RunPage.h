// RunPage: the run template of one application, an HTML page that loads
// the framework and component scripts from "./lumetra14lib/" beside it
// and starts the application from the project URL, delivered as
// "<output>/Run.zip" holding the single entry "Run.html".
//
// The page is written in a scratch folder and zipped from there, so the
// output folder never holds a half-made or left-over Run.html. The texts
// typed by the user go into script strings escaped for a JavaScript
// string inside HTML: they can end neither the string nor the script.
#pragma once

#include "lumide/archive/model/ArchiveBuild.h"

#include <functional>
#include <string>
#include <vector>

namespace lumide::archive {

inline constexpr int kResRunPageTemplate = 531;  // RT_HTML, UTF-8 with a mark
inline constexpr const char* kRunTemplateFileName = "qd_hybrid_runtempl1.html";
inline constexpr const char* kRunPageName = "Run.html";
// The URL edit's grey default and the value it falls back to.
inline constexpr const char* kDefaultProjectUrl = "http://localhost:8080/";

// "\n\t<script type=\"text/javascript\" src=\"<src>\"></script>", the
// source escaped for a double-quoted attribute.
std::string ScriptTag(const std::string& source);
// The framework's script tags, the merged set or the single files.
std::string FrameworkTags(bool merge);

// The component tags of the type definition's modules, in order. An entry
// is tested (and, for JSON, read) at its path made absolute against the
// component folder; the tag keeps the entry as written. A JSON module
// gives one tag of its merged ".js", or without merging one tag per name
// of its "scripts" list; one that is missing or unreadable is reported and
// gives none.
std::string ComponentTags(const std::vector<std::string>& modules, const std::string& componentFolder, bool merge,
                          ArchiveReporter& reporter);

// One component tag per name of a module's "scripts" value (names split
// at commas, quotes dropped, blanks between them ignored).
std::string ScriptListTags(const std::string& scripts);

// Text for a double-quoted JavaScript string inside an HTML script block.
std::string JavaScriptStringText(const std::string& text);

struct RunPageFields {
    std::string framework;
    std::string components;
    std::string applicationName;  // the application file's name without extension
    std::string projectUrl;
};
// The template with its placeholders replaced wherever they occur.
std::string RunPageText(const std::string& templateText, const RunPageFields& fields);
// The template: "<install>/qd_hybrid_runtempl1.html" when present, else
// the IDE's built-in one; "" when neither can be read.
std::string RunPageTemplate(const std::string& installFolder);

struct RunTemplateRequest {
    std::string installFolder;
    std::string application;  // the checked application's full path
    std::string output;
    std::string projectUrl;
    bool merge = true;
    std::vector<std::string> modules;  // none without a type definition
    std::string componentFolder;
    // The generator writing the start files into the output folder; true
    // when it reported success.
    std::function<bool()> generateStartFiles;
};
// OK of the run template dialog: the start files, the old archive removed,
// the page made and zipped. The archive's path on success, "" otherwise
// (reported; the dialog stays open).
std::string MakeRunTemplate(const RunTemplateRequest& request, ArchiveReporter& reporter);
// "<output>/Run.zip".
std::string RunArchivePath(const std::string& output);

}  // namespace lumide::archive
