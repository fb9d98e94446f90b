// The compress driver: main(argc, argv) as the host calls it once per
// input and output pair, and the two steps of one file (read, parse,
// generate, write).
if (!lumetra.Init_main) {
lumetra.Init_main = true;

lumetra.compressJS = function (config, srcPath, mode, outPath) {
    var text = lumetra._readFile(srcPath);
    if (!text) {
        print("Error : fail to load source file : ", srcPath);
        return false;
    }
    new lumetra.JSMigrator(config ? config.preferSetter : undefined);
    var module = lumetra.parseJS(srcPath, text, 0, "vexlang5.0");
    if (!module)
        return false;
    var out = module.generate(mode, 0);
    // What cannot be read back is not written: a token the dialect has no
    // rule for must fail the file, never leave broken code behind.
    if (out && !lumetra.parseJS(outPath, out, 0, "vexlang5.0"))
        return false;
    // A write that failed is a failed file, not a completed one.
    return lumetra._writeFile(outPath, out) >= 0;
};

lumetra.parseJS = function (srcPath, text, xline, scriptType) {
    if (!text)
        return null;
    try {
        var tokens = new lumetra.JSTokenArray();
        tokens.parseToTokens(srcPath, text, xline);
        var parser = new lumetra.JSParser(scriptType);
        var module = new lumetra.JSOp(lumetra.JSOpCode_MODULE, srcPath);
        parser.parseScript(tokens, module);
        lumetra._markEvalScopes(module);
        return module;
    } catch (e) {
        if (e && typeof e == "object" && e.type_name) {
            print("Script Error:", e.msg);
            print("\tat : " + [e.url, "[" + e.line + "(" + (e.line + e.xline) + ")" + ":" + e.col + "]"].join(" "));
        } else {
            print(e);
        }
        return null;
    }
};

// Splits an option value at ";" (a leading ";" stays in its entry).
lumetra._splitPathList = function (value) {
    var list = [], rest = String(value);
    for (;;) {
        var i = rest.indexOf(";");
        if (i <= 0)
            break;
        list.push(rest.substring(0, i));
        rest = rest.substring(i + 1);
    }
    list.push(rest);
    return list;
};

// A path with no folder part at all; a slash counts as a separator as
// much as a backslash does, since either may come from the command line.
lumetra._isBareName = function (path) { return path.indexOf("\\") < 0 && path.indexOf("/") < 0; };

main = function (argc, argv) {
    lumetra.IsCompressor = true;
    Shrink = null;
    __config = { TabSize: 4, newlineBlock: true };
    var folder = argv[0] === undefined ? "" : String(argv[0]);
    var inputs = [], outputs = null, suffix = "", evalOp = lumetra.EvalOp_SKIP;
    var mode = lumetra.JSGEN_COMPRESS, ok = true;
    for (var i = 1; i < argc; i++) {
        var arg = argv[i];
        if (arg == "-F" && i + 1 < argc && argv[i + 1] !== undefined) {
            inputs = lumetra._splitPathList(argv[++i]);
            if (outputs && outputs.length != inputs.length)
                outputs = null;
        }
        if (argv[i] == "-Shrink")
            Shrink = new lumetra.JSShrink();
        if (argv[i] == "-IgnoreEval")
            evalOp = lumetra.EvalOp_IGNORE;
        if (argv[i] == "-S" && i + 1 < argc && argv[i + 1] !== undefined)
            suffix = String(argv[++i]);
        if (argv[i] == "-O" && i + 1 < argc && argv[i + 1] !== undefined) {
            outputs = lumetra._splitPathList(argv[++i]);
            if (outputs.length != inputs.length)
                outputs = null;
        }
    }
    if (Shrink)
        Shrink.set_eval_op(evalOp);
    var outPath = "", handled = false;
    for (var n = 0; n < inputs.length; n++) {
        var src = inputs[n];
        if (src.substring(src.length - 3).toLowerCase() != ".js") {
            print("Error!! ", "unknown file type!!", src);
            continue;
        }
        outPath = outputs ? outputs[n] : src;
        if (suffix)
            outPath = outPath.substring(0, outPath.length - 3) + suffix + ".js";
        if (lumetra._isBareName(src))
            src = folder + src;
        if (lumetra._isBareName(outPath))
            outPath = folder + outPath;
        handled = true;
        try {
            if (!lumetra.compressJS(__config, src, mode, outPath))
                ok = false;
        } catch (e) {
            print(e);
            ok = false;
        }
    }
    if (!handled)
        return "Compress completed : (no script file)";
    return (ok ? "Compress completed : " : "Compress fail : ") + outPath;
};
}
