// Options, folder search and reports of lumminify. The command line is
// read as the IDE writes it (case-blind option names, a value in the next
// argument), checked before any file is touched, and every refusal shows
// the usage text.
#include "Cy_MinifyHost.h"

#include "lumv8base/io/Cy_Dir.h"
#include "lumv8base/text/Cy_XStrArray.h"
#include "lumv8base/text/Cy_XString.h"
#include "platform/file/File.h"
#include "platform/ipc/HostReport.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace lumrt {

namespace {

Cy_XString ToX(const std::u16string& text) { return Cy_XString(text.c_str(), int32_t(text.size())); }
std::u16string FromX(const Cy_XString& text) { return std::u16string(text.GetString(), size_t(text.GetLength())); }

bool SameNoCase(const std::u16string& a, const char16_t* b)
{
    size_t n = std::char_traits<char16_t>::length(b);
    if (a.size() != n)
        return false;
    for (size_t i = 0; i < n; i++) {
        char16_t x = a[i], y = b[i];
        if (x >= u'A' && x <= u'Z')
            x = char16_t(x + 32);
        if (y >= u'A' && y <= u'Z')
            y = char16_t(y + 32);
        if (x != y)
            return false;
    }
    return true;
}

// The base library's split with no quote character; empty parts go.
std::vector<std::u16string> SplitBy(const std::u16string& value, const char16_t* separator)
{
    Cy_XStrArray parts;
    parts.Parse(value.c_str(), int32_t(value.size()), separator, 0, 0, 0, 0, 1, 0);
    std::vector<std::u16string> out;
    for (int32_t i = 0; i < parts.GetSize(); i++)
        if (!parts.GetAt(i).IsEmpty())
            out.push_back(FromX(parts.GetAt(i)));
    return out;
}

std::vector<std::u16string> SplitList(const std::u16string& value)
{
    std::vector<std::u16string> out = SplitBy(value, u",");
    if (out.size() < 2)
        out = SplitBy(value, u";");
    return out;
}

std::string Utf8(const std::u16string& text) { return ToX(text).ToUtf8String(); }

bool EndsWithJsNoCase(const std::u16string& name)
{
    size_t dot = name.rfind(u'.');
    return dot != std::u16string::npos && SameNoCase(name.substr(dot + 1), u"js");
}

// A suffix goes into every output name: it must not lead out of the
// output folder.
bool SafeSuffix(const std::u16string& suffix)
{
    return suffix.find(u'/') == std::u16string::npos && suffix.find(u'\\') == std::u16string::npos &&
           suffix.find(u"..") == std::u16string::npos;
}

bool Search(const std::u16string& root, const std::u16string& relative, int depth, std::vector<std::u16string>& out)
{
    if (depth > Cy_MinifyHost::kMaxSearchDepth)
        return false;
    Cy_XStrArray names;
    if (Cy_Dir::GetList(ToX(root + relative), names) < 0)
        return true;
    for (int32_t i = 0; i < names.GetSize(); i++) {
        std::u16string name = FromX(names.GetAt(i));
        if (name == u"." || name == u"..")
            continue;
        std::u16string path = relative + u"/" + name;
        struct stat info{};
        if (::lstat(plat::SystemPath(Utf8(root + path).c_str()).c_str(), &info) != 0 || S_ISLNK(info.st_mode))
            continue;
        if (S_ISDIR(info.st_mode)) {
            if (!Search(root, path, depth + 1, out))
                return false;
        } else if (S_ISREG(info.st_mode) && EndsWithJsNoCase(name)) {
            if (out.size() >= Cy_MinifyHost::kMaxSearchFiles)
                return false;
            out.push_back(path);
        }
    }
    return true;
}

std::u16string StripSeparators(std::u16string path)
{
    while (path.size() > 1 && (path.back() == u'/' || path.back() == u'\\'))
        path.pop_back();
    return path;
}

}  // namespace

bool Cy_MinifyHost::ParseOptions(const std::vector<std::u16string>& args, Cy_MinifyJob& job)
{
    for (size_t i = 0; i < args.size(); i++) {
        const std::u16string& arg = args[i];
        auto value = [&]() -> std::u16string {
            if (i + 1 >= args.size())
                return {};
            return args[++i];
        };
        if (SameNoCase(arg, u"-F") || SameNoCase(arg, u"-P")) {
            if (!job.inputs.empty() || job.mode)
                return false;
            job.mode = SameNoCase(arg, u"-F") ? Cy_MinifyJob::modeFiles : Cy_MinifyJob::modeFolder;
            job.inputs = SplitList(value());
        } else if (SameNoCase(arg, u"-O")) {
            if (!job.outputs.empty())
                return false;
            job.outputs = SplitList(value());
        } else if (SameNoCase(arg, u"-S")) {
            std::u16string suffix = value();
            if (!SafeSuffix(suffix))
                return false;
            job.passThrough.push_back(arg);
            job.passThrough.push_back(suffix);
        } else if (SameNoCase(arg, u"-Shrink") || SameNoCase(arg, u"-IgnoreEval")) {
            bool& seen = SameNoCase(arg, u"-Shrink") ? job.shrinkSeen : job.ignoreEvalSeen;
            if (seen)
                return false;
            seen = true;
            job.passThrough.push_back(arg);
        } else if (SameNoCase(arg, u"-Q")) {
            if (job.windowSet)
                return false;
            job.windowSet = true;
            job.window = std::strtoll(Utf8(value()).c_str(), nullptr, 10);
        } else {
            return false;
        }
    }
    return true;
}

bool Cy_MinifyHost::CheckAndExpand(Cy_MinifyJob& job)
{
    if (job.mode != Cy_MinifyJob::modeFiles && job.mode != Cy_MinifyJob::modeFolder)
        return false;
    if (job.mode == Cy_MinifyJob::modeFiles) {
        if (job.inputs.empty() || job.inputs.size() != job.outputs.size())
            return false;
    } else {
        if (job.inputs.size() != 1 || job.outputs.size() != 1 || !Cy_Dir::IsExist(ToX(job.inputs[0])))
            return false;
        std::u16string in = StripSeparators(job.inputs[0]), out = StripSeparators(job.outputs[0]);
        std::vector<std::u16string> found;
        if (!Search(in, u"", 0, found))
            return false;
        job.inputs.clear();
        job.outputs.clear();
        for (const std::u16string& relative : found) {
            job.inputs.push_back(in + relative);
            job.outputs.push_back(out + relative);
        }
    }
    if (job.inputs.size() != job.outputs.size())
        return false;
    for (const std::u16string& output : job.outputs) {
        Cy_XString folder = Cy_Path::GetPurePath(ToX(output));
        if (!folder.IsEmpty() && !Cy_Dir::IsExist(folder))
            Cy_Dir::MakeDir(folder);
    }
    return true;
}

bool Cy_MinifyHost::SearchFolder(const std::u16string& folder, std::vector<std::u16string>& out)
{
    return Search(StripSeparators(folder), u"", 0, out);
}

std::string Cy_MinifyHost::SocketPath(long long window)
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime)
        return {};
    return std::string(runtime) + "/lumetra/host-" + std::to_string(window) + ".sock";
}

void MinifyWriteConsole(const std::string& utf8)
{
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fflush(stdout);
}

void Cy_MinifyHost::PrintUsage() const { MinifyWriteConsole(Utf8(UsageText(m_country))); }

namespace {

// One record of data word 102: a long text is cut, never split.
plat::HostRecord MakeRecord(const std::u16string& text, int level)
{
    std::u16string part = text;
    if (!part.empty() && part.back() == u'\n')
        part.pop_back();
    if (part.size() > Cy_MinifyHost::kMaxReportUnits)
        part.resize(Cy_MinifyHost::kMaxReportUnits);
    return plat::MakeHostRecord(plat::kHostDataText, uint32_t(::getpid()), 997, u"lumminify", part,
                                uint32_t(part.size() + 1), level);
}

}  // namespace

std::vector<uint8_t> Cy_MinifyHost::MakeRecordBytes(const std::u16string& text, int level)
{
    plat::HostRecord record = MakeRecord(text, level);
    return std::vector<uint8_t>(record.bytes.begin(), record.bytes.end());
}

void Cy_MinifyHost::Send(const std::u16string& text, int level)
{
    plat::HostRecord record = MakeRecord(text, level);
    plat::HostRefusal refusal = plat::HostRefusal::None;
    plat::SendHostRecords(SocketPath(m_window), {record}, plat::kHostAnswerTimeoutMs, &refusal);
    if (refusal == plat::HostRefusal::None)
        return;
    const char* why = refusal == plat::HostRefusal::UnsafeFolder ? "its folder is not private to this user"
                      : refusal == plat::HostRefusal::ForeignPeer ? "its peer runs as another user"
                      : refusal == plat::HostRefusal::BadName     ? "it has no usable name"
                                                                  : "nothing answers there";
    MinifyWriteConsole("lumminify: reports stay on the console: the IDE socket was refused (" + std::string(why) +
                       ")\n");
    m_window = 0;
    if (level != 255)
        MinifyWriteConsole(Utf8(text));
}

void Cy_MinifyHost::Report(const std::u16string& text)
{
    if (m_window)
        Send(text, 3);
    else
        MinifyWriteConsole(Utf8(text));
}

void Cy_MinifyHost::EndProcess()
{
    if (m_window)
        Send(u"EndProcess", 255);
}

}  // namespace lumrt
