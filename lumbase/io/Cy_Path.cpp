// Cy_Path: path texts in the engine's own form.
#include "lumbase/io/Cy_Path.h"

#include "lumbase/io/Cy_Folder.h"

#include <string>

namespace {

bool IsSep(char c)
{
    return c == '\\' || c == '/';
}

Cy_XString FromStd(const std::string& s)
{
    return Cy_XString(s.data(), static_cast<int>(s.size()));
}

// "\", "\\", "C:" or "C:\": nothing above these to remove.
bool IsRoot(const std::string& out)
{
    if (out == "\\" || out == "\\\\")
        return true;
    if ((out.size() == 2 || out.size() == 3) && out[1] == ':')
        return out.size() == 2 || out[2] == '\\';
    return false;
}

// Removes the last part of the output for a ".." part. skipSep is set when
// the output became empty, so that the separator after ".." does not turn
// the rest into a rooted path.
void PopPart(std::string& out, bool& skipSep)
{
    if (IsRoot(out))
        return;
    if (!out.empty() && out.back() == '\\')
        out.pop_back();
    if (out.empty()) {
        out = "..";
        return;
    }
    size_t k = out.rfind('\\');
    std::string last = k == std::string::npos ? out : out.substr(k + 1);
    if (last == "..") {
        out += "\\..";
        return;
    }
    if (k == std::string::npos) {
        if (last.back() == ':') { // "C:" with a relative rest
            out += '\\';
            return;
        }
        out.clear();
        skipSep = true;
        return;
    }
    if (k == 0)
        out.resize(1); // keep the root of "\a"
    else if (k == 1 && out[0] == '\\')
        out.resize(2); // keep "\\" of a network path
    else if (out[k - 1] == ':')
        out.resize(k + 1); // keep "C:\"
    else
        out.resize(k);
}

} // namespace

void Cy_Path::Clear()
{
    m_strDrive = Cy_XString();
    m_strDir = Cy_XString();
    m_strName = Cy_XString();
    m_strExt = Cy_XString();
    m_strFullPath = Cy_XString();
}

void Cy_Path::Set(const char* path)
{
    Clear();
    if (!path || !*path)
        return;
    std::string text(path);
    std::string rest = text;
    size_t colon = text.find(':');
    if (colon != std::string::npos) {
        m_strDrive = FromStd(text.substr(0, colon));
        rest = text.substr(colon + 1);
    }
    size_t bs = rest.rfind('\\');
    if (bs == std::string::npos) {
        m_strDir = FromStd(rest);
    } else {
        m_strDir = FromStd(rest.substr(0, bs));
        std::string file = rest.substr(bs + 1);
        size_t dot = file.rfind('.');
        if (dot == std::string::npos) {
            m_strName = FromStd(file);
        } else {
            m_strName = FromStd(file.substr(0, dot));
            if (dot + 1 < file.size())
                m_strExt = FromStd(file.substr(dot + 1));
        }
    }
    SetFullPath();
}

void Cy_Path::SetDrive(const char* drive)
{
    if (!drive || !*drive)
        return;
    m_strDrive = drive;
    SetFullPath();
}

void Cy_Path::SetPath(const char* path)
{
    if (!path || !*path)
        return;
    std::string text(path);
    size_t colon = text.find(':');
    if (colon == std::string::npos) {
        m_strDrive = Cy_XString();
        m_strDir = FromStd(text);
    } else {
        m_strDrive = FromStd(text.substr(0, colon));
        m_strDir = FromStd(text.substr(colon + 1));
    }
    SetFullPath();
}

void Cy_Path::SetFileName(const char* fileName)
{
    if (!fileName || !*fileName)
        return;
    std::string file(fileName);
    size_t dot = file.rfind('.');
    if (dot == std::string::npos) {
        m_strName = FromStd(file);
    } else {
        m_strName = FromStd(file.substr(0, dot));
        m_strExt = FromStd(file.substr(dot + 1));
    }
    SetFullPath();
}

void Cy_Path::SetFileExt(const char* ext)
{
    if (!ext || !*ext)
        return;
    m_strExt = ext;
    SetFullPath();
}

Cy_XString Cy_Path::GetPurePath() const
{
    if (m_strDrive.IsEmpty())
        return m_strDir;
    std::string out = m_strDrive.GetString();
    out += ':';
    if (m_strDir.GetString()[0] != '\\')
        out += '\\';
    out += m_strDir.GetString();
    return FromStd(out);
}

void Cy_Path::SetFullPath()
{
    std::string out;
    if (!m_strDrive.IsEmpty()) {
        out += m_strDrive.GetString();
        out += ':';
        if (m_strDir.GetString()[0] != '\\')
            out += '\\';
    }
    out += m_strDir.GetString();
    if (!m_strName.IsEmpty()) {
        if (out.empty() || out.back() != '\\')
            out += '\\';
        out += m_strName.GetString();
    }
    if (!m_strExt.IsEmpty()) {
        out += '.';
        out += m_strExt.GetString();
    }
    m_strFullPath = FromStd(out);
}

Cy_XString Cy_Path::NormalizePath(const char* path)
{
    if (!path || !*path)
        return Cy_XString();
    const std::string in(path);
    const size_t n = in.size();
    std::string out;
    out.reserve(n + 2);
    bool skipSep = false;
    size_t i = 0;
    while (i < n) {
        char c = in[i];
        if (c == '.' && i > 0 && IsSep(in[i - 1])) {
            bool dotdot = i + 1 < n && in[i + 1] == '.' && (i + 2 == n || IsSep(in[i + 2]));
            bool dot = i + 1 == n || IsSep(in[i + 1]);
            if (dotdot) {
                PopPart(out, skipSep);
                i += 2;
                continue;
            }
            if (dot) {
                if (!out.empty() && out.back() == '\\' && !IsRoot(out))
                    out.pop_back();
                ++i;
                continue;
            }
        }
        if (IsSep(c)) {
            if (skipSep) {
                skipSep = false;
            } else if (out.empty()) {
                out += '\\';
                if (i == 0 && n > 1 && IsSep(in[1])) {
                    out += '\\';
                    i += 2;
                    continue;
                }
            } else if (out.back() != '\\') {
                out += '\\';
            }
            ++i;
            continue;
        }
        skipSep = false;
        out += c;
        ++i;
    }
    const bool rootedWithoutDrive = IsSep(in[0]) && !(n > 1 && IsSep(in[1]));
    if (rootedWithoutDrive) {
        Cy_XString root = Cy_Dir::GetSystemRootDir();
        out.insert(0, std::string(root.GetString(), root.GetLength() < 2 ? root.GetLength() : 2));
    }
    return FromStd(out);
}

int Cy_Path::IsInsideFolder(const char* folder, const char* path)
{
    if (!folder || !*folder || !path)
        return 0;
    std::string base = NormalizePath(folder).GetString();
    std::string candidate;
    if (Cy_Dir::IsAbsolutePath(path)) {
        candidate = NormalizePath(path).GetString();
    } else {
        std::string joined = folder;
        joined += '\\';
        joined += path;
        candidate = NormalizePath(joined.c_str()).GetString();
    }
    while (base.size() > 1 && base.back() == '\\' && !IsRoot(base))
        base.pop_back();
    if (candidate == base)
        return 1;
    std::string prefix = base;
    if (prefix.empty() || prefix.back() != '\\')
        prefix += '\\';
    if (base == ".." || base.rfind("..\\", 0) == 0)
        return 0;
    return candidate.compare(0, prefix.size(), prefix) == 0 ? 1 : 0;
}
