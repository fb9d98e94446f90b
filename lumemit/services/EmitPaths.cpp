// Lexical path pieces: nothing here touches the file system.
#include "lumemit/services/EmitPaths.h"

#include <filesystem>
#include <string>

namespace lumemit {

namespace {

// Both separators count on every platform. The -1 for none lets FileNameOf start at 0 and keep the
// whole path.
int LastSeparator(const Cy_XString& path)
{
    for (int i = path.GetLength() - 1; i >= 0; --i)
        if (path.GetAt(i) == '/' || path.GetAt(i) == '\\')
            return i;
    return -1;
}

}  // namespace

Cy_XString FileNameOf(const Cy_XString& path) { return path.Mid(LastSeparator(path) + 1); }

Cy_XString FileTitleOf(const Cy_XString& path)
{
    const Cy_XString name = FileNameOf(path);
    // Searched in the name alone, so the dot in "v1.2/readme" is not taken. "a.b.css" gives "a.b",
    // and ".css" gives an empty title.
    const int dot = name.ReverseFind(u'.');
    return dot < 0 ? name : name.Left(dot);
}

Cy_XString ExtensionOf(const Cy_XString& path)
{
    const Cy_XString name = FileNameOf(path);
    const int dot = name.ReverseFind(u'.');
    return dot < 0 ? Cy_XString() : name.Mid(dot + 1);
}

Cy_XString FolderOf(const Cy_XString& path)
{
    const int at = LastSeparator(path);
    return at < 0 ? Cy_XString() : path.Left(at);
}

bool EndsWithSeparator(const Cy_XString& path)
{
    const int length = path.GetLength();
    return length > 0 && (path.GetAt(length - 1) == '/' || path.GetAt(length - 1) == '\\');
}

Cy_XString NormalPath(const Cy_XString& path)
{
    std::string text(path.GetString(), size_t(path.GetLength()));
    // Done before normalising, since a backslash is no separator to std::filesystem outside
    // Windows. "a\b\..\c" becomes "a/c".
    for (char& c : text)
        if (c == '\\')
            c = '/';
    const std::string normal = std::filesystem::path(text).lexically_normal().generic_string();
    return Cy_XString(normal.c_str(), int(normal.size()));
}

bool IsBelowFolder(const Cy_XString& folder, const Cy_XString& path)
{
    Cy_XString base = NormalPath(folder);
    // The closing slash keeps "/app" from matching "/apple/x".
    if (!EndsWithSeparator(base))
        base += "/";
    const Cy_XString normal = NormalPath(path);
    // The length test excludes the folder itself; both sides are normalised first, so ".." steps
    // cannot fake the prefix.
    return normal.GetLength() > base.GetLength() && normal.Find(base) == 0;
}

}  // namespace lumemit
