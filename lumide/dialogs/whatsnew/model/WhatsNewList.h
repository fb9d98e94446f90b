// The what's-new pages: the list file (lumetra_whats_new.xml, written from
// the program's own document 524 when it is missing or older than version
// 1), the list for the IDE's language, each page's address, which
// addresses may be handed to the desktop, the page counter and the Next
// order. No windows: CDlgWhatsNew and the application's command 35018 use
// these.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumide::dialogs {

inline constexpr const char* kWhatsNewFileName = "lumetra_whats_new.xml";
inline constexpr int kWhatsNewDocumentId = 524;
// A list file longer than this is not read (a list holds a few pages).
inline constexpr size_t kWhatsNewMaxBytes = 1u << 20;

// One entry per child of the language's list, in order: the "url" of a
// WhatsNew child, "" for any other child or one without a url (such a page
// counts but shows nothing).
struct WhatsNewList {
    std::vector<std::string> urls;
};

// The list element's name for a country calling code: "82" WhatsNews_KOR,
// "81" WhatsNews_JPN, else null (no pages for other languages).
const char* WhatsNewListName(std::string_view countryCode);

// The program's own document (524) as text; "" when it is not linked in.
std::string EmbeddedWhatsNewDocument();

// Parses text and picks the language's list. nullopt when the text does not
// parse or holds no such list. stale (when given) is set when the root's
// "version", read as a number, is below 1 (absent or not a number counts as
// 0): such a file is replaced by the program's document.
std::optional<WhatsNewList> ReadWhatsNewList(std::string_view text, std::string_view countryCode,
                                             bool* stale = nullptr);

// The list from the file at path: written from the program's document
// (folders made) when missing, and written over with it when stale.
// nullopt on any failure to write, read or parse, for a file longer than
// kWhatsNewMaxBytes, or with no list for the language; an empty list has no pages either, which callers test.
std::optional<WhatsNewList> LoadWhatsNewList(const std::string& path, std::string_view countryCode);

// The address shown for a page's url: an address with "http" anywhere is
// taken unchanged; anything else is a path relative to installFolder
// (back slashes read as separators), made absolute and normalised.
std::string WhatsNewPageAddress(const std::string& url, const std::string& installFolder);

// Whether address may be opened by the desktop or loaded by the page
// window: an http:// or https:// address (any case), or a file, given as
// a path or a file:// address, that lies after normalising inside the
// help folder of installFolder (its "help" folder, in any case). Nothing
// else is ever handed on: the list file is data, not a program.
bool IsWhatsNewOpenable(const std::string& address, const std::string& installFolder);

// The text of an HTML page's <title> (any case), blanks squeezed; "" when
// there is none.
std::string HtmlTitleOf(std::string_view html);

// "%d of %d" with index + 1 and count.
std::string WhatsNewCounter(int index, int count);
// The page after current, from the last back to the first.
int NextWhatsNewPage(int current, int count);

}  // namespace lumide::dialogs
