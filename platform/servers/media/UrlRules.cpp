// The scheme and path rules of the player control's addresses.
#include "UrlRules_p.h"

#include <gst/gst.h>

#include <cstring>

namespace plat::media {

namespace {

bool StartsWithNoCase(const std::string& text, const char* prefix)
{
    return g_ascii_strncasecmp(text.c_str(), prefix, strlen(prefix)) == 0;
}

// A file path as GStreamer's file URI, or "" for a path that is not
// absolute.
std::string FileUri(const std::string& path)
{
    if (path.empty() || path[0] != '/')
        return {};
    gchar* uri = gst_filename_to_uri(path.c_str(), nullptr);
    std::string out = uri ? uri : "";
    g_free(uri);
    return out;
}

// UTF-8 of the text; "" for one with a lone surrogate.
std::string Utf8Of(const std::u16string& text)
{
    gchar* utf8 = g_utf16_to_utf8(reinterpret_cast<const gunichar2*>(text.data()), glong(text.size()), nullptr,
                                  nullptr, nullptr);
    std::string out = utf8 ? utf8 : "";
    g_free(utf8);
    return out;
}

}  // namespace

std::string PlayableUri(const std::u16string& url)
{
    for (char16_t unit : url)
        if (unit < 0x20 || unit == 0x7F)
            return {};
    const std::string text = Utf8Of(url);
    if (text.empty())
        return {};
    if (StartsWithNoCase(text, "http://") || StartsWithNoCase(text, "https://"))
        return gst_uri_is_valid(text.c_str()) ? text : std::string();
    if (StartsWithNoCase(text, "file:")) {
        // Only this machine's files: a file URL naming another host is
        // refused, not read from the local disk.
        gchar* host = nullptr;
        gchar* path = g_filename_from_uri(text.c_str(), &host, nullptr);
        const bool local = !host || g_ascii_strcasecmp(host, "localhost") == 0;
        const std::string uri = path && local ? FileUri(path) : std::string();
        g_free(path);
        g_free(host);
        return uri;
    }
    return FileUri(text);
}

}  // namespace plat::media
