// The texts one generation of an application places, gathered from its
// three serialisers before any file is written (the application unit's
// own sources only).
#pragma once

#include "lumemit/serialize/files/GlobalVariablesSerializer.h"
#include "lumemit/serialize/files/TypeDefinitionSerializer.h"
#include "lumemit/units/CObjectApplication.h"

namespace lumemit {

// The text as a double-quoted script (and JSON) string.
Cy_XString QuotedScriptText(const Cy_XString& text);

struct CObjectApplication::Fragments {
    ApplicationTexts application;
    // The type definition's.
    Cy_XString services;
    Cy_XString componentBasePath;
    Cy_XString registerClass;
    Cy_XString componentPaths;
    Cy_XString componentTags;
    Cy_XString resources;
    Cy_XString archiveResources;
    // The global variables'.
    Cy_XString variables;
    Cy_XString images;
    Cy_XString datasets;
    Cy_XString other;
    Cy_XString preload;

    void TakeTypeDefinition(const CSerializeTypeDefinition& serializer)
    {
        services = serializer.ServiceText();
        componentBasePath = serializer.ComponentBasePath();
        registerClass = serializer.RegisterClassText();
        componentPaths = serializer.ComponentPathList();
        componentTags = serializer.ScriptTagList();
        resources = serializer.UpdateDescription();
        archiveResources = serializer.ArchiveUpdateDescription();
    }
    void TakeGlobals(const CSerializeGlobalVariables& serializer)
    {
        variables = serializer.VariableText();
        images = serializer.ImageText();
        datasets = serializer.DatasetText();
        other = serializer.OtherText();
        preload = serializer.PreloadText();
    }
    // The eight leading placeholders both application scripts share.
    void AddDefinitionTexts(PlaceholderTable& table, const Cy_XString& globalsUrl) const
    {
        AddPlaceholder(table, "#{ADL_GLOBALVAR_URL}", globalsUrl);
        AddPlaceholder(table, "#{TYPEDEFINITION_SERVICE}", services);
        AddPlaceholder(table, "#{TYPEDEF_DEFAULTPATH}", QuotedScriptText(componentBasePath));
        AddPlaceholder(table, "#{TYPEDEFINITION_COMPONENT}", registerClass);
        AddPlaceholder(table, "#{GLOBALVARIABLES_VARIABLE}", variables);
        AddPlaceholder(table, "#{GLOBALVARIABLES_IMAGE}", images);
        AddPlaceholder(table, "#{GLOBALVARIABLES_DATASET}", datasets);
        AddPlaceholder(table, "#{GLOBALVARIABLES_ETC}", other);
    }
};

}  // namespace lumemit
