// The converters of script, application and form definition files. They
// read documents through the XML object model; where the document natives
// are missing a definition cannot be opened and the converter says so.
if (!lumetra.Init_ScriptConv) {
    lumetra.Init_ScriptConv = true;

    lumetra.parseJSModule = function (srcPath, text, xline, scriptType) {
        var tokens = new lumetra.JSTokenArray();
        tokens.parseToTokens(srcPath, text, xline);
        var module = new lumetra.JSOp(lumetra.JSOpCode_MODULE, srcPath);
        new lumetra.JSParser(scriptType).parseScript(tokens, module);
        return module;
    };
    lumetra._loadDefinition = function (config, file, banner) {
        var path = config.srcPath + file;
        var text = lumetra._readFile(path);
        if (!text) {
            print("Error : fail to load source file : ", path);
            return null;
        }
        print(banner, path);
        var doc = lumetra._parseXMLDocument(text);
        if (!doc._handle) {
            print("fail to parse : ", path);
            return null;
        }
        return doc;
    };
    lumetra.convertJJSModule = function (config, file) {
        return !!lumetra._loadDefinition(config, file, "start parse JJS : ");
    };
    lumetra.convertJADL = function (config, file) {
        var doc = lumetra._loadDefinition(config, file, "start parse JADL : ");
        if (doc && !doc.documentElement)
            print("Error : fail to find <ADL> Tag : ", file);
        return false;
    };
    lumetra.convertJFDL = function (config, file) {
        var doc = lumetra._loadDefinition(config, file, "start parse JFDL : ");
        if (doc && !doc.documentElement)
            print("Error : fail to find <FDL> Tag : ", file);
        return false;
    };
}
