// The generator's templates: the fixed frames of every text file it writes
// (application, quick-view, form, script and style scripts, the HTML pages
// and the three start files), read once per run from the template
// documents into one table of eleven texts, then filled with placeholder
// values and written.
//
// A template document is XML: a root "BDT" holding "Contents" entries, each
// with an id, an enable flag, an optional build stamp ("packing") the
// generator must satisfy and a CDATA body. Per id the first enabled entry
// whose stamp is not above the generator's own wins.
#pragma once

#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace lumemit {

// Template numbers (the table's index) and their ids.
enum TemplateNumber : int {
    kTemplateJadl = 0,
    kTemplateJfdl = 1,
    kTemplateJjs = 2,
    kTemplateCss = 3,
    kTemplateLaunch = 4,
    kTemplateQuickJadl = 5,
    kTemplateQuickView = 6,
    kTemplatePopup = 7,
    kTemplateStartWin = 8,
    kTemplateStartAnd = 9,
    kTemplateStartIos = 10,
    kTemplateCount = 11,
};

// The generator's own build stamp: entries stamped later are passed over.
constexpr int32_t kGeneratorBuildStamp = 15022601;
// The resource ids of the template documents.
constexpr int kFirstTemplateResource = 105;
constexpr int kLastTemplateResource = 115;

// The number of an id ("JADL" ... "START_IOS", case matters), or -1.
int TemplateNumberOfId(std::string_view id);

// A template document's bytes by resource id; none when it is missing.
using TemplateSource = std::function<std::optional<std::string_view>(int resourceId)>;

// Reads the linked-in documents 105-115 into the table (logging
// "Analyzing Resource...\n"); 1, or 0 when one is missing or malformed.
int CreateTemplates();
// The same over any source of documents.
int CreateTemplatesFrom(const TemplateSource& source);
// Empties the table (tests).
void ClearTemplates();
// The chosen body of a number ("" when none was chosen), and the stamp of
// the entry it came from ("" when it had none).
const Cy_XString& TemplateText(int number);
const Cy_XString& TemplateStamp(int number);

// The template of a number filled with the pairs, whose names are whole
// placeholders ("#{KEY}"); -1 gives "".
Cy_XString FillTemplate(const Cy_NamedStrArrayObject* pairs, int number);
// Fills a given template text (FillTemplate's rule).
Cy_XString FillTemplateText(const Cy_XString& text, const Cy_NamedStrArrayObject* pairs);
// Every line of value shifted right by count blanks; blank lines stay empty.
Cy_XString IndentText(int count, const Cy_XString& value);
// Fills and writes the file as UTF-8 behind a byte-order mark, making its
// folders; 1, or 0 with "Failed Write File... : %s\n" logged.
int WriteTemplate(const Cy_NamedStrArrayObject* pairs, int number, const Cy_XString& path);

}  // namespace lumemit
