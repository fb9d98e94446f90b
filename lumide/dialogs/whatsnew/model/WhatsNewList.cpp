// The what's-new list file and its pages (WhatsNewList.h).
#include "lumide/dialogs/whatsnew/model/WhatsNewList.h"

#include "lumbase/object/Cy_Object.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/resources/TiResources.h"
#include "lumide/resources/ModelResources.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace lumide::dialogs {

namespace {

namespace fs = std::filesystem;

// Turns the what's-new list file into page addresses and decides which of them may be opened.
// LoadWhatsNewList makes sure a current file exists, reads it under a size limit and has
// ReadWhatsNewList pick the entries for the country code. Each url then goes through
// WhatsNewPageAddress to become an address and through IsWhatsNewOpenable before it is loaded or
// handed on. The functions keep no state between calls; what lasts is the list file on disk.
bool StartsWithNoCase(std::string_view text, std::string_view start)
{
    if (text.size() < start.size())
        return false;
    for (size_t i = 0; i < start.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(start[i])))
            return false;
    return true;
}

// Reads at most kWhatsNewMaxBytes; a longer file (or a device that never
// ends) is a failure, not a list read in part.
bool ReadText(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    // Asks for one byte more than allowed, so a file of exactly 1048576 bytes passes while a
    // longer one fills 1048577 and is refused.
    text.resize(kWhatsNewMaxBytes + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    // Reaching the end of a short file sets eof and fail, which is normal here; only bad() means a
    // read error.
    return !in.bad() && text.size() <= kWhatsNewMaxBytes;
}

bool WriteText(const std::string& path, const std::string& text)
{
    std::error_code error;
    const fs::path parent = fs::path(path).parent_path();
    // The error is not tested, because opening the file below fails anyway when the folder could
    // not be made.
    if (!parent.empty())
        fs::create_directories(parent, error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffer, so a full disk shows up in fail() and not after the result is
    // returned.
    out.close();
    return !out.fail();
}

}  // namespace

const char* WhatsNewListName(std::string_view countryCode)
{
    if (countryCode == "81")
        return "WhatsNews_JPN";
    if (countryCode == "82")
        return "WhatsNews_KOR";
    return nullptr;
}

std::string EmbeddedWhatsNewDocument()
{
    const TiResource* text = FindModelResource(kTiResourceHtml, kWhatsNewDocumentId);
    if (text == nullptr || text->size == 0)
        return {};
    return std::string(reinterpret_cast<const char*>(text->data), text->size);
}

std::optional<WhatsNewList> ReadWhatsNewList(std::string_view text, std::string_view countryCode, bool* stale)
{
    // Cleared first, so text that is empty or does not parse is reported as not stale.
    if (stale != nullptr)
        *stale = false;
    if (text.empty())
        return std::nullopt;
    // Owns the tree that the nodes below point into; the urls are copied into strings before it
    // goes.
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc);
    if (!doc->LoadXML(text.data(), static_cast<int>(text.size())) || doc->GetRootNode() == nullptr)
        return std::nullopt;
    const Cy_XmlNode root(doc->GetRootNode());
    const char* version = root.GetAttrStr("version");
    // Set before the language is looked up, so an old file is recognised even for a language
    // without pages. "0.9" is stale, "1.0" is not, and a missing version counts as 0.
    if (stale != nullptr)
        *stale = (version != nullptr ? std::strtod(version, nullptr) : 0.0) < 1.0;
    const char* name = WhatsNewListName(countryCode);
    if (name == nullptr)
        return std::nullopt;
    _xmlNode* list = root.GetChild(name, 0);
    if (list == nullptr)
        return std::nullopt;
    WhatsNewList pages;
    for (_xmlNode* child = Cy_XmlNode(list).GetFirstChild(); child != nullptr; child = Cy_XmlNode(child).GetNext()) {
        const Cy_XmlNode page(child);
        const char* url = page.GetName() != nullptr && std::string_view(page.GetName()) == "WhatsNew"
                              ? page.GetAttrStr("url")
                              : nullptr;
        // An entry is added even without a url, so that the page count matches the children of the
        // list.
        pages.urls.emplace_back(url != nullptr ? url : "");
    }
    return pages;
}

std::optional<WhatsNewList> LoadWhatsNewList(const std::string& path, std::string_view countryCode)
{
    std::error_code error;
    if (path.empty())
        return std::nullopt;
    if (!fs::exists(path, error)) {
        const std::string embedded = EmbeddedWhatsNewDocument();
        // After writing, the new file is read back through the same steps as one that was already
        // there.
        if (embedded.empty() || !WriteText(path, embedded))
            return std::nullopt;
    }
    std::string text;
    if (!ReadText(path, text))
        return std::nullopt;
    bool stale = false;
    std::optional<WhatsNewList> pages = ReadWhatsNewList(text, countryCode, &stale);
    if (!stale) {
        // A file that does not parse has no version either: it is not
        // replaced, it is "no list" until the user mends or removes it.
        return pages;
    }
    const std::string embedded = EmbeddedWhatsNewDocument();
    // Read from the embedded text and not from the file, so the pages do not depend on the write
    // below. Without an embedded document the result is nullopt and the old file stays.
    pages = ReadWhatsNewList(embedded, countryCode);
    if (!embedded.empty())
        WriteText(path, embedded);
    return pages;
}

// With "/opt/ide" as the folder, "help\new\..\a.htm" becomes "/opt/ide/help/a.htm". An empty url
// stays empty, which ShowPage takes as nothing to load.
std::string WhatsNewPageAddress(const std::string& url, const std::string& installFolder)
{
    if (url.empty() || url.find("http") != std::string::npos)
        return url;
    std::string relative = url;
    std::replace(relative.begin(), relative.end(), '\\', '/');
    const fs::path joined = fs::path(relative).is_absolute() ? fs::path(relative) : fs::path(installFolder) / relative;
    return joined.lexically_normal().generic_string();
}

bool IsWhatsNewOpenable(const std::string& address, const std::string& installFolder)
{
    if (StartsWithNoCase(address, "http://") || StartsWithNoCase(address, "https://"))
        return address.find_first_of(" \t\r\n") == std::string::npos;
    std::string path = address;
    if (StartsWithNoCase(path, "file://"))
        path.erase(0, 7);
    // A "://" still in the text means some other scheme, which is refused.
    if (path.empty() || installFolder.empty() || path.find("://") != std::string::npos)
        return false;
    const fs::path file = fs::path(path);
    if (!file.is_absolute())
        return false;
    // Works on the text of the paths; the file need not exist. Under "/opt/ide",
    // "/opt/ide/help/x/../b.htm" gives "help/b.htm", while "/opt/ide/help/../b.htm" gives "b.htm"
    // and fails the test below.
    const fs::path relative =
        file.lexically_normal().lexically_relative(fs::path(installFolder).lexically_normal());
    auto part = relative.begin();
    // The prefix test together with the length of four amounts to equality in any case: "Help"
    // passes, "helper" does not.
    if (relative.empty() || part == relative.end() || !StartsWithNoCase(part->string(), "help") ||
        part->string().size() != 4)
        return false;
    ++part;
    if (part == relative.end())
        return false;  // the folder itself
    for (; part != relative.end(); ++part)
        if (part->string() == "..")
            return false;
    return true;
}

std::string HtmlTitleOf(std::string_view html)
{
    // Lowering changes no lengths, so positions found in the copy hold for the original text, from
    // which the title is taken.
    std::string lower(html);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Searched without the ">", so a title tag with attributes is found as well.
    const size_t open = lower.find("<title");
    if (open == std::string::npos)
        return {};
    const size_t start = lower.find('>', open);
    if (start == std::string::npos)
        return {};
    const size_t end = lower.find("</title", start);
    if (end == std::string::npos)
        return {};
    std::string title;
    bool blank = false;
    for (char c : html.substr(start + 1, end - start - 1)) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            // A run of blanks is only remembered here and written as one space before the next
            // character. Blanks at either end thus vanish: " What's \n New " gives "What's New".
            blank = !title.empty();
            continue;
        }
        if (blank)
            title += ' ';
        blank = false;
        title += c;
    }
    return title;
}

std::string WhatsNewCounter(int index, int count)
{
    // Two ints of at most 11 characters, " of " and the terminator need 27, so 32 is enough.
    char text[32];
    std::snprintf(text, sizeof text, "%d of %d", index + 1, count);
    return text;
}

int NextWhatsNewPage(int current, int count)
{
    if (count <= 0)
        return -1;
    // With 3 pages, -1 gives 0, 0 gives 1 and 2 gives 0 again. With no pages the result is -1,
    // which ShowPage ignores.
    return current < 0 || current + 1 >= count ? 0 : current + 1;
}

}  // namespace lumide::dialogs
