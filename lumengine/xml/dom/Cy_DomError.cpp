// The error copy's one operation.
#include "lumengine/xml/dom/Cy_DomError.h"

#include "xml/Cy_XmlText_p.h"

#include <libxml/xmlerror.h>

namespace lumrt {

void Cy_DomError::Set(const _xmlError* error)
{
    if (!error)
        return;
    m_line = error->line;
    // The parser keeps the column in the second integer field.
    m_column = error->int2;
    m_file = xmltext::FromUtf8(error->file);
    m_message = xmltext::FromUtf8(error->message);
}

}  // namespace lumrt
