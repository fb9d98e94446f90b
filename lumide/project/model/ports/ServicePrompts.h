// The dialogs of the service commands as the project model asks them: the
// filter a business service's model list is fetched with, and the display
// text of its models, datasets or columns chosen over the columns a
// ColumnInfo element describes.
#pragma once

#include <string>

struct _xmlNode;

namespace lumide::project {

class ServicePrompts {
public:
    virtual ~ServicePrompts() = default;
    // False when the user cancelled; text holds the entered filter.
    virtual bool EnterFilter(std::string& text) = 0;
    // False when cancelled; text starts as the current display text.
    virtual bool ChooseDisplayText(_xmlNode* columnInfo, std::string& text) = 0;
};

} // namespace lumide::project
