// The converters of script, application and form definition files: each
// reads its document through the XML object model, migrates the
// definition's attributes and its script, and writes the migrated file,
// the module's map and the migration log.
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
        var doc = lumetra._parseXMLDocument(text);
        if (!doc._handle) {
            print("fail to parse : ", path);
            return null;
        }
        print(banner, path);
        doc._source_text = text;
        return doc;
    };
    // The first child element of that name, or null.
    lumetra._childElement = function (node, name) {
        for (var c = node ? node.firstChild : null; c; c = c.nextSibling)
            if (c.nodeType == 1 && c.nodeName == name)
                return c;
        return null;
    };
    // Every event handler a definition names, at any depth.
    lumetra._collectHandlers = function (migrator, element, out) {
        if (!element || element.nodeType != 1)
            return out;
        var own = migrator.getEventHandleList(element);
        for (var i = 0; i < own.length; i++)
            out.push(own[i]);
        for (var c = element.firstChild; c; c = c.nextSibling)
            lumetra._collectHandlers(migrator, c, out);
        return out;
    };
    // The map file of a context: its rows as indented JSON.
    lumetra._mapText = function (ctx) { return JSON.stringify(ctx._rows, null, "\t"); };
    lumetra._readMapFile = function (config, name, ctx) {
        var text = lumetra._readFile(config.mapPath + name);
        if (!text)
            return false;
        try {
            var rows = JSON.parse(text);
            for (var k in rows)
                ctx._rows[k] = rows[k];
        } catch (e) {
            return false;
        }
        return true;
    };

    // One definition: its Script element migrated into the migrate-mode
    // text, the definition's own attributes migrated, and the three files
    // written. what: { banner, root, element, rootError, elementError,
    // ctxName, mapName, fromVersion, toVersion }.
    lumetra._convertDefinition = function (config, file, parentCtx, userMap, what) {
        var doc = lumetra._loadDefinition(config, file, what.banner);
        if (!doc)
            return false;
        var root = doc.documentElement;
        if (!root || (what.root && root.nodeName != what.root)) {
            print(what.rootError, file);
            return false;
        }
        var element = what.element ? lumetra._childElement(root, what.element) : root;
        if (!element) {
            print(what.elementError, file);
            return false;
        }
        var migrator = new lumetra.JSMigrator(config.preferSetter);
        migrator.handlers = lumetra._collectHandlers(migrator, element, []);
        if (what.fromVersion && root.getAttribute("version") == what.fromVersion) {
            migrator.migrateDOMNode(element, 0, 0);
            root.setAttribute("version", what.toVersion);
        }
        var global = parentCtx || new lumetra.ContextMap(file, "global");
        if (!parentCtx && config.globalVars)
            global.appendMapFromGlobal(lumetra._parseXMLDocument(lumetra._readFile(config.srcPath + config.globalVars)));
        var ctx = global;
        if (what.ctxName == "this") {
            var app = new lumetra.ContextMap("jadl", "application");
            app.setParent(global);
            if (!lumetra._readMapFile(config, "jadl.map", app))
                print("OOOOOOOOOOOOOps!!", "adl map not found : ", config.mapPath + "jadl.map");
            ctx = new lumetra.ContextMap(file, "this");
            ctx.setParent(app);
            ctx.appendMapFromDOMNode(element, "");
        } else if (what.ctxName) {
            ctx = new lumetra.ContextMap(file, what.ctxName);
            ctx.setParent(global);
        }
        if (what.ctxName == "this") {
            migrator.setContext(ctx, userMap, null);
            migrator.migrateDOMExprProperties(element);
        }
        var script = lumetra._childElement(element, "Script");
        var code = script ? script.firstChild : null;
        if (script && code && script.getAttribute("type") != "vexlang5.0") {
            var module = lumetra.parseJSModule(file, String(code.nodeValue),
                                               migrator.getScriptStartXmlLine(doc._source_text), "vexlang");
            migrator.setContext(ctx, userMap, null);
            migrator.migrateJSModule(module);
            script.setAttribute("type", "vexlang5.0");
            code.nodeValue = module.generate(lumetra.JSGEN_MIGRATE, 0);
        }
        var name = what.mapName || lumetra._getFileName(file);
        lumetra._writeFile(config.mapPath + name + ".map", lumetra._mapText(ctx));
        lumetra._writeFile(config.logPath + name + ".log", migrator.getLogMsg());
        var out = config.targetPath + file;
        lumetra._writeFile(out, lumetra._documentToXml(doc));
        print("===> output:", out);
        return true;
    };
    lumetra.convertJJSModule = function (config, file, parentCtx, userMap) {
        return lumetra._convertDefinition(config, file, parentCtx, userMap, {
            banner: "start parse JJS : ", rootError: "Error : fail to find <Script> Tag : ", ctxName: ""
        });
    };
    lumetra.convertJADL = function (config, file, parentCtx, userMap) {
        return lumetra._convertDefinition(config, file, parentCtx, userMap, {
            banner: "start parse JADL : ", root: "ADL", element: "Application",
            rootError: "Error : fail to find <ADL> Tag : ", elementError: "Error : failt to find <Application> Tag : ",
            ctxName: "application", mapName: "jadl", fromVersion: "1.1", toVersion: "1.2"
        });
    };
    lumetra.convertJFDL = function (config, file, parentCtx, userMap) {
        return lumetra._convertDefinition(config, file, parentCtx, userMap, {
            banner: "start parse JFDL : ", root: "FDL", element: "Form",
            rootError: "Error : fail to find <FDL> Tag : ", elementError: "Error : fail to find <Form> Tag : ",
            ctxName: "this", fromVersion: "1.4", toVersion: "1.5"
        });
    };
}
