// CountFormComponents (FormSize.h), over libxml2's
// streaming reader: memory stays that of the open elements' names,
// whatever the file's size.
#include "lumide/project/model/load/FormSize.h"

#include <libxml/xmlreader.h>

#include <sys/stat.h>

#include <vector>

namespace lumide::project {

namespace {

bool HoldsComponents(const std::string& name)
{
    return name == "Layout" || name == "Objects";
}

} // namespace

long CountFormComponents(const std::string& path, long stopAfter)
{
    xmlTextReaderPtr reader = xmlReaderForFile(path.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR |
                                                                          XML_PARSE_NOWARNING);
    if (!reader)
        return 0;
    // The names of the open elements, the outermost first.
    std::vector<std::string> open;
    long count = 0;
    while (count <= stopAfter && xmlTextReaderRead(reader) == 1) {
        const int type = xmlTextReaderNodeType(reader);
        if (type == XML_READER_TYPE_END_ELEMENT) {
            if (!open.empty())
                open.pop_back();
            continue;
        }
        if (type != XML_READER_TYPE_ELEMENT)
            continue;
        const auto* name = reinterpret_cast<const char*>(xmlTextReaderConstLocalName(reader));
        if (!open.empty() && HoldsComponents(open.back()))
            ++count;
        // An empty element has no end to pop it.
        if (!xmlTextReaderIsEmptyElement(reader))
            open.emplace_back(name ? name : "");
    }
    xmlFreeTextReader(reader);
    return count;
}

bool FormExceedsLimit(const std::string& path, long limit)
{
    // The shortest element, "<a/>", takes 4 bytes.
    constexpr long kShortestElement = 4;
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || status.st_size < kShortestElement * (limit + 1))
        return false;
    return CountFormComponents(path, limit) > limit;
}

} // namespace lumide::project
