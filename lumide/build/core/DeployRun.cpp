// The deploy run: collect, generate, copy, merge, compress, count.
#include "lumide/build/core/DeployRun.h"

#include "lumide/build/core/BuildFiles.h"
#include "lumide/build/core/CQDGenerateManager.h"
#include "lumjson/TiJsonObject.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <system_error>
#include <unistd.h>

namespace lumide::build {

namespace {

std::vector<std::string> SplitList(const std::string& text)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos)
            end = text.size();
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

bool IsJson(const std::string& path)
{
    return EqualsNoCase(ExtensionOf(path), "json");
}

constexpr const char* kStageName = ".deploying";

std::string Normal(const std::string& path)
{
    std::string normal = std::filesystem::path(path).lexically_normal().generic_string();
    while (normal.size() > 1 && normal.back() == '/')
        normal.pop_back();
    return normal;
}

// The path below the folder ("" for the folder itself), or nothing when it
// lies outside.
bool Below(const std::string& folder, const std::string& path, std::string& relative)
{
    const std::string base = Normal(folder), normal = Normal(path);
    if (normal == base) {
        relative.clear();
        return true;
    }
    if (base.empty() || normal.size() <= base.size() + 1 || normal.compare(0, base.size(), base) != 0 ||
        normal[base.size()] != '/')
        return false;
    relative = normal.substr(base.size() + 1);
    return true;
}

const char* TrueFalse(bool value)
{
    return value ? "true" : "false";
}

// A UTF-16 text (after its byte-order mark) as UTF-8; a lone surrogate
// becomes U+FFFD.
std::string Utf16ToUtf8(const std::string& bytes, bool bigEndian)
{
    std::string out;
    auto unit = [&](size_t i) {
        const unsigned a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (a << 8) | b : (b << 8) | a;
    };
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        unsigned code = unit(i);
        if (code >= 0xD800 && code < 0xDC00 && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) < 0xE000) {
            code = 0x10000 + ((code - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            i += 2;
        } else if (code >= 0xD800 && code < 0xE000) {
            code = 0xFFFD;
        }
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

// A script's bytes as UTF-8 text, its byte-order mark read.
std::string ScriptText(const std::string& bytes)
{
    if (bytes.compare(0, 2, "\xFF\xFE") == 0)
        return Utf16ToUtf8(bytes.substr(2), false);
    if (bytes.compare(0, 2, "\xFE\xFF") == 0)
        return Utf16ToUtf8(bytes.substr(2), true);
    return WithoutBom(bytes);
}

}  // namespace

DeployRun::DeployRun(BuildHost& host, CQDGenerateManager& generator, DeployRequest request)
    : m_host(host), m_generator(generator), m_request(std::move(request))
{
}

DeployRun::~DeployRun() = default;

bool DeployRun::ReadScriptList(const std::string& jsonPath, std::vector<std::string>& scripts)
{
    scripts.clear();
    CTiJsonObject json(jsonPath.c_str());
    if (!json.IsLoaded())
        return false;
    const std::string value = json.GetValue("scripts");
    // A list without the member names no script (never a file "undefined").
    if (value == "undefined" || value == "null")
        return true;
    for (std::string entry : SplitList(value)) {
        entry.erase(0, entry.find_first_not_of(" \t"));
        entry.erase(entry.find_last_not_of(" \t") + 1);
        // An array's elements keep their quotes.
        if (entry.size() >= 2 && entry.front() == '"' && entry.back() == '"')
            entry = entry.substr(1, entry.size() - 2);
        if (!entry.empty())
            scripts.push_back(AbsoluteAgainst(FolderOf(jsonPath), entry));
    }
    return true;
}

void DeployRun::Run()
{
    if (Begin())
        Complete();
}

bool DeployRun::Begin()
{
    m_running = true;
    m_host.SetProjectOption("deploypath", m_request.folder);
    m_host.SetProjectOption("deploymerge", TrueFalse(m_request.merge));
    m_host.SetProjectOption("deploycompress", TrueFalse(m_request.compress));
    m_host.SetProjectOption("deployshrink", TrueFalse(m_request.shrink));
    m_host.SetProjectOption("deployevalignore", TrueFalse(m_request.ignoreEval));
    const std::string library = m_host.ProjectLibraryPath();
    if (m_request.kind == DeployKind::Application && m_host.SaveModified(1, 0, 1, 0) == 2) {
        Finish();
        return false;
    }
    if (!PrepareStage()) {
        Finish();
        return false;
    }
    switch (m_request.kind) {
    case DeployKind::Application:
        CollectFolder(library + "framework/", true);
        CollectModules(m_host.ModuleList());
        CollectFolder(library + "resources/", false);
        break;
    case DeployKind::Modules:
        if (m_request.framework)
            CollectFolder(library + "framework/", true);
        CollectModules(SplitList(m_request.modules));
        break;
    default:
        break;
    }
    if (m_request.kind == DeployKind::Application || !m_request.applications.empty() ||
        !m_request.themes.empty() || !m_request.files.empty()) {
        m_generator.GenerateForDeploy(m_stage, m_request.applications, m_request.themes, m_request.files,
                                      m_request.merge, m_request.kind == DeployKind::Files);
        m_generator.WaitForGenerator();
    }
    return m_running;
}

void DeployRun::Complete()
{
    if (!m_running)
        return;
    CopyCollected();
    if (m_request.compress && !m_compress.empty()) {
        const bool shrink = m_request.shrink;
        const bool ignoreEval = shrink && m_request.ignoreEval;
        auto running = [](void* self) { return static_cast<DeployRun*>(self)->m_running; };
        // A compressor that cannot start leaves the run open until Cancel.
        if (!RunCompressorBatches(m_host, m_compress, shrink, ignoreEval, m_compressorId, running, this))
            return;
    }
    if (m_running)
        Finish();
}

void DeployRun::CollectFolder(const std::string& folder, bool required)
{
    std::vector<std::string> listed;
    std::error_code error;
    // The framework missing from the library is a failed deploy, not an
    // empty part of a successful one; the resources are optional.
    if (!std::filesystem::is_directory(folder, error)) {
        if (!required)
            return;
        m_lines.push_back("Cannot find folder : \"" + folder + "\"");
        ++m_fail;
        return;
    }
    // Depth first, each folder's entries in name order.
    std::function<void(const std::filesystem::path&)> list = [&](const std::filesystem::path& at) {
        std::vector<std::filesystem::directory_entry> entries;
        for (const auto& entry : std::filesystem::directory_iterator(at, error))
            entries.push_back(entry);
        std::sort(entries.begin(), entries.end(),
                  [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
        for (const auto& entry : entries) {
            if (entry.is_symlink(error))
                continue;  // a link could lead out of the library
            if (entry.is_directory(error))
                list(entry.path());
            else if (entry.is_regular_file(error))
                listed.push_back(entry.path().string());
        }
    };
    list(folder);
    if (m_request.merge) {
        std::vector<std::string> lists;
        for (auto it = listed.rbegin(); it != listed.rend(); ++it) {
            if (!IsJson(*it))
                continue;
            if (!IsFile(*it)) {
                m_host.MessageBox(BoxKind::Error, "Error", "JSON File is not exist.\n\"" + *it + "\"");
                continue;
            }
            lists.push_back(*it);
        }
        for (const std::string& json : lists) {
            std::vector<std::string> scripts;
            if (!ReadScriptList(json, scripts)) {
                m_host.MessageBox(BoxKind::Error, "Error", "Fail to read file.\n\"" + json + "\"");
                continue;
            }
            for (const std::string& script : scripts) {
                auto found = std::find_if(listed.begin(), listed.end(),
                                          [&](const std::string& file) { return EqualsNoCase(file, script); });
                if (found != listed.end())
                    listed.erase(found);
            }
        }
    }
    m_deployFiles.insert(m_deployFiles.end(), listed.begin(), listed.end());
}

void DeployRun::CollectModules(const std::vector<std::string>& modules)
{
    const std::string component = m_host.ProjectLibraryPath() + "component/";
    for (const std::string& module : modules) {
        if (module.empty())
            continue;
        const std::string path = AbsoluteAgainst(component, module);
        if (!IsJson(path) || m_request.merge) {
            m_deployFiles.push_back(path);
            continue;
        }
        if (!IsFile(path)) {
            m_host.MessageBox(BoxKind::Error, "Error", "JSON File is not exist.\n\"" + path + "\"");
            continue;
        }
        std::vector<std::string> scripts;
        if (!ReadScriptList(path, scripts)) {
            m_host.MessageBox(BoxKind::Error, "Error", "Fail to read file.\n\"" + path + "\"");
            continue;
        }
        m_deployFiles.insert(m_deployFiles.end(), scripts.begin(), scripts.end());
    }
}

void DeployRun::CopyCollected()
{
    const std::string base = m_host.ProjectLibraryPath();
    const std::string root = m_stage + "/lumetra14lib/";
    for (const std::string& path : m_deployFiles) {
        if (!IsFile(path)) {
            m_host.MessageBox(BoxKind::Error, "Error", "File is not exist.\n\"" + path + "\"");
            continue;
        }
        if (base.empty() || path.compare(0, base.size(), base) != 0)
            continue;
        const std::string relative =
            std::filesystem::path(path.substr(base.size())).lexically_normal().generic_string();
        if (relative.empty() || relative.compare(0, 2, "..") == 0 || relative[0] == '/')
            continue;
        std::string target = root + relative;
        std::error_code error;
        std::filesystem::create_directories(FolderOf(target), error);
        if (m_request.compress && EqualsNoCase(ExtensionOf(path), "js")) {
            m_compress.emplace_back(path, target);
        } else if (!IsJson(path)) {
            if (Exists(target))
                std::filesystem::permissions(target, std::filesystem::perms::owner_write,
                                             std::filesystem::perm_options::add, error);
            std::filesystem::copy_file(path, target, std::filesystem::copy_options::overwrite_existing, error);
            if (error) {
                m_host.AddOutputLine(kLineError, "Fail to copy file : \"" + path + "\"");
                m_stageFailed = true;
            }
        } else {
            target = target.substr(0, target.rfind('.')) + ".js";
            MergeJson(path, target);
        }
        AddResultLine(target, kCodeGenerator);
    }
}

void DeployRun::MergeJson(const std::string& json, const std::string& target)
{
    std::vector<std::string> scripts;
    if (!ReadScriptList(json, scripts))
        return;
    std::string text;
    for (const std::string& script : scripts) {
        std::string bytes;
        if (!ReadWholeFile(script, bytes) || bytes.empty())
            continue;
        const std::string part = ScriptText(bytes);
        // A merged script is bounded like any text the IDE builds; past
        // the ceiling nothing is written.
        if (text.size() + part.size() + 2 > kMaxReadBytes) {
            m_host.AddOutputLine(kLineError, "Fail to merge file : \"" + json + "\" (over 256 MiB of scripts)");
            return;
        }
        text += part + "\r\n";
    }
    if (WriteWholeFile(target, text) && m_request.compress)
        m_compress.emplace_back(target, target);
}

bool DeployRun::InsideDeployFolder(const std::string& path) const
{
    std::string relative;
    return !m_stage.empty() && Below(m_stage, path, relative) && !relative.empty();
}

std::string DeployRun::Placed(const std::string& text) const
{
    if (m_stage.empty())
        return text;
    const size_t at = text.find(m_stage);
    if (at == std::string::npos)
        return text;
    const size_t after = at + m_stage.size();
    if (after < text.size() && text[after] != '/' && text[after] != '"')
        return text;
    return text.substr(0, at) + Normal(m_request.folder) + text.substr(after);
}

bool DeployRun::PrepareStage()
{
    const std::string folder = Normal(m_request.folder);
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(folder, error) || ::access(folder.c_str(), W_OK) != 0) {
        m_lines.push_back("Cannot write to folder : \"" + folder + "\"");
        m_host.AddOutputLine(kLineError, m_lines.back());
        ++m_fail;
        return false;
    }
    m_stage = folder + "/" + kStageName;
    // Left by a run that ended before its files were moved: it is taken
    // away, and this run writes every file anew.
    const bool stale =
        std::filesystem::symlink_status(m_stage, error).type() != std::filesystem::file_type::not_found;
    error.clear();
    if (stale) {
        std::filesystem::remove_all(m_stage, error);
        m_lines.push_back("Removed the unfinished deploy of an earlier run : \"" + m_stage + "\"");
    }
    if (error || !std::filesystem::create_directory(m_stage, error)) {
        m_lines.push_back("Cannot write to folder : \"" + m_stage + "\"");
        m_host.AddOutputLine(kLineError, m_lines.back());
        ++m_fail;
        m_stage.clear();
        return false;
    }
    return true;
}

void DeployRun::RemoveStage()
{
    if (m_stage.empty())
        return;
    std::error_code error;
    std::filesystem::remove_all(m_stage, error);
}

void DeployRun::Publish()
{
    if (m_stage.empty())
        return;
    namespace fs = std::filesystem;
    const fs::path folder = Normal(m_request.folder);
    std::vector<std::pair<fs::path, fs::path>> moves;  // staged, placed
    std::vector<std::string> blocked;
    std::error_code error;
    for (fs::recursive_directory_iterator it(m_stage, error), end; !error && it != end; it.increment(error)) {
        if (it->is_directory(error) || it->is_symlink(error))
            continue;
        const fs::path relative = it->path().lexically_relative(m_stage);
        const fs::path placed = folder / relative;
        // Every folder on the way must be one (or not be there yet) and be
        // writable where it stands; the file's place must not be a folder.
        std::string cause;
        fs::path at = folder;
        for (auto part = relative.begin(); cause.empty() && part != relative.end(); ++part) {
            const bool last = std::next(part) == relative.end();
            const fs::file_status status = fs::symlink_status(at / *part, error);
            error.clear();
            if (status.type() == fs::file_type::not_found) {
                if (::access(at.c_str(), W_OK) != 0)
                    cause = at.generic_string();
                break;
            }
            if (last ? status.type() == fs::file_type::directory : status.type() != fs::file_type::directory)
                cause = (at / *part).generic_string();
            else if (last && ::access(at.c_str(), W_OK) != 0)
                cause = (at / *part).generic_string();
            at /= *part;
        }
        if (!cause.empty()) {
            if (std::find(blocked.begin(), blocked.end(), cause) == blocked.end())
                blocked.push_back(cause);
            continue;
        }
        moves.emplace_back(it->path(), placed);
    }
    if (error) {
        blocked.push_back(m_stage);
        error.clear();
    }
    if (m_stageFailed || !blocked.empty()) {
        for (const std::string& path : blocked) {
            m_lines.push_back("Cannot write file : \"" + path + "\"");
            m_host.AddOutputLine(kLineError, m_lines.back());
            ++m_fail;
        }
        m_lines.push_back("Nothing was written to \"" + folder.generic_string() + "\"");
        m_host.AddOutputLine(kLineError, m_lines.back());
        // What was made for it never arrived.
        m_success = 0;
        RemoveStage();
        return;
    }
    for (const auto& [staged, placed] : moves) {
        fs::create_directories(placed.parent_path(), error);
        if (fs::is_regular_file(placed, error))
            fs::permissions(placed, fs::perms::owner_write, fs::perm_options::add, error);
        error.clear();
        fs::rename(staged, placed, error);
        if (error) {
            m_lines.push_back("Cannot write file : \"" + placed.generic_string() + "\"");
            m_host.AddOutputLine(kLineError, m_lines.back());
            ++m_fail;
            error.clear();
        }
    }
    RemoveStage();
}

void DeployRun::OnProcessMessage(const std::string& text, int code)
{
    if (text.empty() || IsFolder(text))
        return;
    if (m_request.compress && ExtensionOf(text) == "js" && InsideDeployFolder(text))
        m_compress.emplace_back(text, text);
    AddResultLine(text, code);
}

void DeployRun::AddResultLine(const std::string& text, int code)
{
    if (code == kCodeCompressor) {
        if (text.find("Compress completed :") != std::string::npos) {
            m_lines.push_back(Placed(text));
        } else if (text.find("Compress fail :") != std::string::npos) {
            m_lines.push_back(Placed(text));
            --m_success;
            ++m_fail;
        }
        return;
    }
    if (code == kCodeGenerator) {
        m_lines.push_back("Generate completed : " + Placed(text));
        ++m_success;
        return;
    }
    m_lines.push_back(Placed(text));
}

void DeployRun::EndCompressor(plat::ProcessId id)
{
    if (id == -1 || id != m_compressorId)
        return;
    m_compressorId = -1;
    plat::EndProcess(id, 200);
    plat::ReleaseProcess(id);
}

void DeployRun::Cancel()
{
    if (!m_running)
        return;
    m_running = false;
    if (m_generator.GetGeneratorProcessId() != -1)
        m_generator.EndGeneration();
    if (m_compressorId != -1)
        EndCompressor(m_compressorId);
    m_compress.clear();
    m_deployFiles.clear();
    RemoveStage();
    m_host.MessageBox(BoxKind::Information, "Information", "Deploy has been canceled.");
}

void DeployRun::Finish()
{
    Publish();
    m_lines.push_back("==== Deploy : Success " + std::to_string(m_success) + ", Fail " + std::to_string(m_fail) +
                      " =====\n");
    m_running = false;
    m_finished = true;
}

}  // namespace lumide::build
