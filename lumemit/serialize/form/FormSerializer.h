// The serialiser of one form file: from the unit's view of the file it
// builds the texts the form template is filled with (the invisible
// objects, the form's own attributes, the components, the style-sheet
// loads, the preload list, the converted script, the layout functions of
// the form and its containers, the bind items and the event lines). It
// writes no file; the unit reads the texts afterwards.
//
// The form is at once a whole-file serialiser (its unit), a component (its
// tag, id and member list, its attributes) and a layout manager (its
// default and named layouts).
#pragma once

#include "lumemit/driver/GenerationContext.h"
#include "lumemit/serialize/base/CSerializeBaseComponent.h"
#include "lumemit/serialize/base/CSerializeBaseObject.h"
#include "lumemit/serialize/layout/CSerializeLayoutManager.h"
#include "lumemit/serialize/sources/DefinitionSources.h"
#include "lumemit/serialize/style/StyleSheetReference.h"

namespace lumemit {

class CSerializeForm : public CSerializeBaseObject<const FormSource>,
                       public CSerializeBaseComponent,
                       public CSerializeLayoutManager {
public:
    // Without a style-sheet unit the run's units generate the sheets.
    CSerializeForm(const FormSource* unit, GenerationContext& context, StyleSheetUnit* styleSheets = nullptr);

    // Every step; 0 when the file has no Form element (nothing written).
    int Serialize() override;
    using CSerializeBaseComponent::Serialize;
    // The form's own attributes, merged over its init values, into the
    // attribute text.
    void SerializeAttributes() override;
    // The form is created by the template, not by a line of its own.
    void SerializeCreate() override {}
    void SerializeAddChild() override {}
    void SerializeContents() override {}

    const Cy_XString& ObjectInitText() const { return m_objectInit; }
    const Cy_XString& AttributeText() const { return m_attributes; }
    const Cy_XString& UiInitText() const { return m_uiInit; }
    const Cy_XString& CssText() const { return m_css; }
    const Cy_XString& PreloadText() const { return m_preload; }
    const Cy_XString& CompiledScript() const { return m_compiled; }
    const Cy_XString& LayoutFunctionsText() const { return m_layoutFunctions; }
    const Cy_XString& BindItemText() const { return m_bindItems; }
    // The form's bounds, set only when it has layouts.
    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Right() const { return m_right; }
    int Bottom() const { return m_bottom; }

private:
    void SerializeInvisibleObjects();
    void SerializeComponents();
    void SerializeCss();
    void SerializeBindItems();
    // One attribute of the merged list into the property or style text.
    void WriteFormAttribute(const Cy_XString& name, const Cy_XString& value, Cy_XString& properties,
                            Cy_XString& style, Cy_XString (&position)[4]);

    GenerationContext& m_context;
    StyleSheetUnit* m_styleSheets;
    Cy_XString m_objectInit;
    Cy_XString m_attributes;
    Cy_XString m_uiInit;
    Cy_XString m_css;
    Cy_XString m_preload;
    Cy_XString m_compiled;
    Cy_XString m_layoutFunctions;
    Cy_XString m_bindItems;
    int m_left = 0;
    int m_top = 0;
    int m_right = 0;
    int m_bottom = 0;
};

// A value of the form's position call: null when absent or empty, a plain
// number as it stands, any other text as an escaped script string.
Cy_XString FormPositionArgument(const Cy_XString& value);

}  // namespace lumemit
