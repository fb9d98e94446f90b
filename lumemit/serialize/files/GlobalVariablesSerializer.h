// The global-variables serialiser: the application-wide images, datasets
// and variables of a project's global-variables file as script lines for
// the application template. The dataset event lines are collected in the
// event text, which no template places; the other text stays empty.
#pragma once

#include "lumemit/serialize/base/CSerializeBaseObject.h"
#include "lumemit/serialize/sources/GlobalVariablesSource.h"

class Cy_PlatformGlobal;

namespace lumemit {

class CSerializeGlobalVariables : public CSerializeBaseObject<const GlobalVariablesSource> {
public:
    // global: the design-mode engine the dataset members come from.
    CSerializeGlobalVariables(const GlobalVariablesSource* unit, Cy_PlatformGlobal* global)
        : CSerializeBaseObject<const GlobalVariablesSource>(unit), m_global(global)
    {
    }

    // Images, then datasets and variables in document order; always 1.
    int Serialize() override;

    const Cy_XString& DatasetText() const { return m_datasets; }
    const Cy_XString& VariableText() const { return m_variables; }
    const Cy_XString& ImageText() const { return m_images; }
    const Cy_XString& OtherText() const { return m_other; }
    const Cy_XString& PreloadText() const { return m_preload; }

private:
    void WriteImages();
    void WriteDataset(const Cy_XmlNode& element);
    void WriteVariable(const Cy_XmlNode& element);

    Cy_PlatformGlobal* m_global;
    Cy_XString m_datasets;
    Cy_XString m_variables;
    Cy_XString m_images;
    Cy_XString m_other;
    Cy_XString m_preload;
};

}  // namespace lumemit
