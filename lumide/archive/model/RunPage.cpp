// RunPage: see RunPage.h.
#include "lumide/archive/model/RunPage.h"

#include "lumbase/text/Cy_XStrArray.h"
#include "lumide/build/core/CQdZipWriter.h"
#include "lumide/resources/ModelResources.h"
#include "lumjson/TiJsonObject.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <strings.h>

namespace lumide::archive {

namespace fs = std::filesystem;

namespace {

// Both prefixes end in a slash because script names are appended to them directly.
constexpr const char* kFrameworkFolder = "./lumetra14lib/framework/";
constexpr const char* kComponentFolder = "./lumetra14lib/component/";

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not expanded again. The searched text must not be empty: an empty one matches at every position
// and the loop would not end.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

// Each input character is looked at once, so the ampersand that starts an escape is not escaped a
// second time. Apostrophes pass unchanged, which suits only an attribute in double quotes, as
// ScriptTag writes it.
std::string AttributeText(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '"': out += "&quot;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace

// The leading line break and tab let callers join tags without a separator, and no tags at all
// give an empty string.
std::string ScriptTag(const std::string& source)
{
    return "\n\t<script type=\"text/javascript\" src=\"" + AttributeText(source) + "\"></script>";
}

// The tags carry neither async nor defer, so a browser runs the scripts in the order listed here.
// Reordering the names changes the load order of the framework.
std::string FrameworkTags(bool merge)
{
    // The two Device scripts are loaded singly in both modes and stay last.
    static const char* const kMerged[] = {"Framework.js", "Device.js", "Device_iOS.js"};
    static const char* const kSingle[] = {"SystemBase.js", "SystemBase_HTML5.js", "BasicObjs.js",
                                          "Platform_HTML5.js", "Platform.js", "CssObjs.js",
                                          "ErrorDefine.js", "Device.js", "Device_iOS.js"};
    std::string tags;
    if (merge)
        for (const char* name : kMerged)
            tags += ScriptTag(std::string(kFrameworkFolder) + name);
    else
        for (const char* name : kSingle)
            tags += ScriptTag(std::string(kFrameworkFolder) + name);
    return tags;
}

std::string ComponentTags(const std::vector<std::string>& modules, const std::string& componentFolder, bool merge,
                          ArchiveReporter& reporter)
{
    std::string tags;
    for (const std::string& entry : modules) {
        const std::string extension = FileExtension(entry);
        // An entry that is not JSON is itself a script: it gets its tag in both modes, without a
        // look at the disk.
        if (strcasecmp(extension.c_str(), "json") != 0) {
            tags += ScriptTag(kComponentFolder + entry);
            continue;
        }
        if (merge) {
            // Only the extension is cut, so the dot stays: "Grid.json" keeps its first five
            // characters, "Grid.", and becomes "Grid.js". The name alone gives this tag; the
            // module file is not opened.
            tags += ScriptTag(kComponentFolder + entry.substr(0, entry.size() - extension.size()) + "js");
            continue;
        }
        const std::string path = AbsolutePath(entry, componentFolder);
        // With an error code the test returns false instead of throwing, so a path that cannot be
        // examined is reported like a missing one. A bad module loses only its own tags; the loop
        // goes on with the next.
        std::error_code error;
        if (!fs::is_regular_file(path, error)) {
            reporter.Box(BoxIcon::Error, "Error", MissingFolderMessage("JSON File", path));
            continue;
        }
        CTiJsonObject json(path.c_str());
        if (!json.IsLoaded()) {
            reporter.Box(BoxIcon::Error, "Error", "Fail to read file.\n\"" + path + "\"");
            continue;
        }
        const std::string scripts = json.GetValue("scripts");
        // A module without a script list names no script.
        if (scripts == "undefined")
            continue;
        tags += ScriptListTags(scripts);
    }
    return tags;
}

std::string ScriptListTags(const std::string& scripts)
{
    Cy_XStrArrayBase names;
    // When memory runs out the names split so far are all the tags there are.
    (void)names.Parse(scripts.c_str(), static_cast<int>(scripts.size()), ",", 0, 1, 1, 1, 1, 0);
    std::string tags;
    // Empty names are skipped, since a tag for one would point at the bare component folder.
    for (int i = 0; i < names.GetCount(); ++i)
        if (names.GetAt(i).GetLength() > 0)
            tags += ScriptTag(kComponentFolder + std::string(names.GetAt(i).GetString()));
    return tags;
}

// Works on the bytes of UTF-8 text. Multi-byte characters are copied unchanged, apart from the two
// line separators handled first.
std::string JavaScriptStringText(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Unsigned, so that bytes from 0x80 up do not count as control characters in the
        // comparison with 0x20 below.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // U+2028 and U+2029 end a line in older script engines.
        if (c == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
            (static_cast<unsigned char>(text[i + 2]) == 0xA8 || static_cast<unsigned char>(text[i + 2]) == 0xA9)) {
            out += static_cast<unsigned char>(text[i + 2]) == 0xA8 ? "\\u2028" : "\\u2029";
            // Steps over the two continuation bytes; the loop's own increment passes the lead
            // byte.
            i += 2;
            continue;
        }
        if (c == '\\' || c == '"') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '<' || c == '>' || c == '&' || c < 0x20 || c == 0x7F) {
            // Only values up to 0x7F get here, so four hex digits are enough: backslash, "u", the
            // digits and the terminator take seven of the eight bytes. A less-than sign, 0x3C,
            // comes out with the digits 003C.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string RunPageText(const std::string& templateText, const RunPageFields& fields)
{
    // Escaped once and used for two placeholders: application "Shop" gives "Shop.jadl" and "Shop".
    const std::string name = JavaScriptStringText(fields.applicationName);
    std::string page = ReplaceAll(templateText, "#{FRAMEWORK}", fields.framework);
    page = ReplaceAll(page, "#{COMPONENTS}", fields.components);
    page = ReplaceAll(page, "#{ADL_FILENAME}", name + ".jadl");
    page = ReplaceAll(page, "#{ADL_NAME}", name);
    // The URL goes in last, so no later pass searches it and placeholder text typed into it stays
    // as typed.
    return ReplaceAll(page, "#{PROJECT_URL}", JavaScriptStringText(fields.projectUrl));
}

std::string RunPageTemplate(const std::string& installFolder)
{
    if (!installFolder.empty()) {
        std::ifstream in(WithSlash(installFolder) + kRunTemplateFileName, std::ios::binary);
        if (in) {
            std::ostringstream text;
            text << in.rdbuf();
            // An empty file counts as absent and leads to the built-in template.
            if (!text.str().empty())
                return text.str();
        }
    }
    const TiResource* resource = FindModelResource("HTML", kResRunPageTemplate);
    // The length comes from the resource entry, so the data needs no terminator.
    return resource ? std::string(reinterpret_cast<const char*>(resource->data), resource->size) : std::string();
}

std::string RunArchivePath(const std::string& output)
{
    return WithSlash(output) + "Run.zip";
}

std::string MakeRunTemplate(const RunTemplateRequest& request, ArchiveReporter& reporter)
{
    const std::string output = WithSlash(request.output);
    const std::string archive = RunArchivePath(request.output);
    // Checked before the generator runs or the old archive is removed, so a refused output folder
    // leaves everything as it was.
    if (!IsValidOutputFolder(request.output)) {
        reporter.Box(BoxIcon::Error, "Error", kInvalidOutputPath);
        return {};
    }
    // Calling an empty std::function throws, hence the first test. A generator that reports
    // failure does not stop the run; only the two lines are left out.
    if (request.generateStartFiles && request.generateStartFiles()) {
        reporter.OutputLine(kOutputInformation, CreatedMessage(output + "start_android.json"));
        reporter.OutputLine(kOutputInformation, CreatedMessage(output + "start_ios.json"));
    }
    std::error_code error;
    // symlink_status looks at the link itself, so a link with a missing target is found and
    // removed too. Removing the archive this early means a later failure cannot leave the previous
    // run's archive to be taken for the new one.
    if (fs::exists(fs::symlink_status(archive, error)) && !fs::remove(archive, error)) {
        reporter.Box(BoxIcon::Error, "Error", WriteFailedMessage(archive));
        return {};
    }
    std::string templateText = RunPageTemplate(request.installFolder);
    RunPageFields fields;
    fields.framework = FrameworkTags(request.merge);
    fields.components = ComponentTags(request.modules, request.componentFolder, request.merge, reporter);
    std::string name = FileNameOf(request.application);
    // Only the last extension goes: "Shop.v2.jadl" gives "Shop.v2", and a name without a dot is
    // kept whole.
    if (const size_t dot = name.rfind('.'); dot != std::string::npos)
        name.erase(dot);
    fields.applicationName = name;
    fields.projectUrl = request.projectUrl;

    std::string staging = (fs::temp_directory_path() / "lumrunpageXXXXXX").string();
    // mkdtemp writes the final name into the string's own buffer. An empty template stops the test
    // first, so no scratch folder is created and the failure is reported at the end.
    bool made = !templateText.empty() && mkdtemp(staging.data());
    if (made) {
        const std::string page = staging + "/" + kRunPageName;
        std::string text = RunPageText(templateText, fields);
        // The mark is added only when the template did not bring one, so the page never starts
        // with two.
        if (text.compare(0, 3, "\xEF\xBB\xBF") != 0)
            text.insert(0, "\xEF\xBB\xBF");
        fs::create_directories(output, error);
        build::CQdZipWriter writer;
        // The steps stop at the first failure, and the result of Close counts as well: an archive
        // that was not finished is not reported as created.
        made = WriteFileBytes(page, text) && writer.AddFiles({page}, staging, archive, 1) && writer.Close();
        // Runs after success and failure alike; its own outcome does not change the result.
        fs::remove_all(staging, error);
    }
    if (!made) {
        reporter.Box(BoxIcon::Error, "Error", WriteFailedMessage(archive));
        return {};
    }
    reporter.OutputLine(kOutputInformation, CreatedMessage(archive));
    return archive;
}

}  // namespace lumide::archive
