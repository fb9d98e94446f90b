// The compressor's base module: console and file wrappers over the host's
// natives, small value helpers, and the XML object model's script side.
// The XML model reaches the document natives through lumetra._xmlNative
// alone, so a host without them still loads every other helper.
if (!lumetra.Init_migrator_api) {
    lumetra.Init_migrator_api = true;

    lumetra._print = function () {
        var parts = [];
        for (var i = 0; i < arguments.length; i++)
            parts.push(String(arguments[i]));
        lumetra.__print(parts.join(" "));
    };
    lumetra._alert = function (text) { lumetra.__alert(String(text)); };
    lumetra._readFile = function (path) { return lumetra.__readFile(path); };
    lumetra._writeFile = function (path, text) { return lumetra.__writeFile(path, text); };
    print = lumetra._print;
    alert = lumetra._alert;

    lumetra._emptyFn = function () {};
    lumetra._emptyFnExistReturn = function () { return null; };
    lumetra._echoFn = function (v) { return v; };
    lumetra._isNumber = function (v) { return typeof v == "number"; };
    lumetra._isString = function (v) { return typeof v == "string"; };
    lumetra._isFunction = function (v) { return typeof v == "function"; };
    lumetra._isObject = function (v) { return typeof v == "object"; };
    lumetra._isInt = function (v) { return typeof v == "number" && v == Math.floor(v); };
    lumetra._isUndefined = function (v) { return v === undefined; };
    lumetra._isNull = function (v) { return v === undefined || v === null; };
    lumetra._isArray = function (v) { return v !== undefined && v !== null && v.constructor == Array; };
    lumetra._nvl = function (v, def) { return (v === null || v === undefined || v === "") ? def : v; };
    lumetra._parseInt = function (v, def) {
        if (v === null || v === undefined)
            return def;
        var n = parseInt(v, 10);
        return isFinite(n) ? n : def;
    };
    lumetra._toBoolean = function (v) {
        if (typeof v == "string") {
            var low = v.toLowerCase();
            if (low == "false" || low == "infinity" || low == "-infinity")
                return false;
            return parseInt(v, 10) !== 0;
        }
        return v == true;
    };
    lumetra._wrapQuote = function (v) {
        if (arguments.length == 0)
            return '""';
        return '"' + String(v).replace(/"/g, '\\"') + '"';
    };
    lumetra._stripQuote = function (v) {
        if (typeof v != "string" || v.length <= 2)
            return v;
        var q = v.charAt(0);
        if ((q == '"' || q == "'") && v.charAt(v.length - 1) == q)
            return v.substring(1, v.length - 1);
        return v;
    };
    lumetra._trim = function (v) { return String(v).replace(/^\s+|\s+$/g, ""); };
    lumetra._trimLeft = function (v) { return String(v).replace(/^\s+/, ""); };
    lumetra._trimRight = function (v) { return String(v).replace(/\s+$/, ""); };
    lumetra._createPrototype = function (base) {
        if (typeof base != "function")
            return {};
        var F = function () {};
        F.prototype = base.prototype;
        return new F();
    };
    lumetra._getFileName = function (path) {
        var i = path.lastIndexOf("\\");
        if (i < 0)
            i = path.lastIndexOf("/");
        return i < 0 ? path : path.substring(i + 1);
    };

    // The one door to the document natives: a missing native reads as a
    // failed operation (null), never as a thrown TypeError.
    lumetra._xmlNative = function (name, args) {
        var fn = lumetra[name];
        if (typeof fn != "function")
            return null;
        return fn.apply(lumetra, args);
    };
    lumetra._encodeXml = function (text) {
        if (!/[&<>"'\r\n]/.test(text))
            return text;
        return lumetra._xmlNative("__encodeXml", [text]);
    };
    lumetra._decodeXml = function (text) {
        if (String(text).indexOf("&") < 0)
            return text;
        return lumetra._xmlNative("__decodeXml", [text]);
    };

    lumetra.XmlNode = function (handle, type) {
        this._handle = handle;
        this._node_type = type;
        this._owner_document = null;
        this._parent_node = null;
        this._first_child = null;
        this._last_child = null;
        this._previous_sibling = null;
        this._next_sibling = null;
        this._child_nodes = null;
        this._node_name = null;
        this._node_value = null;
        this._namespace_uri = null;
        this._prefix = null;
    };
    lumetra.XmlNodeList = function () { this.length = 0; };
    lumetra.XmlNodeList.prototype = [];
    lumetra.XmlNodeList.prototype.item = function (i) { return this[i] === undefined ? null : this[i]; };

    (function (P) {
        var wrap = function (owner, h) { return h ? lumetra.__createNodeObjectByType(h, owner) : null; };
        P.get_nodeType = function () {
            if (this._node_type === undefined || this._node_type === null)
                this._node_type = this._handle ? lumetra._xmlNative("__xmlGetNodeType", [this._handle]) : null;
            return this._node_type;
        };
        P.get_nodeName = function () {
            if (this._node_name === null && this._handle)
                this._node_name = lumetra._xmlNative("__xmlGetNodeName", [this._handle]);
            return this._node_name;
        };
        P.get_nodeValue = function () {
            return this._handle ? lumetra._xmlNative("__xmlGetNodeValue", [this._handle]) : null;
        };
        P.set_nodeValue = function (v) {
            if (this._handle && lumetra._xmlNative("__xmlSetNodeValue", [this._handle, v]) !== null)
                this._node_value = v;
        };
        P.get_childeNodes = function () {
            if (!this._handle)
                return null;
            if (!this._child_nodes) {
                var list = new lumetra.XmlNodeList();
                var hs = lumetra._xmlNative("__xmlGetChildNodes", [this._handle]) || [];
                var prev = null;
                for (var i = 0; i < hs.length; i++) {
                    var n = wrap(this._owner_document || this, hs[i]);
                    n._parent_node = this;
                    n._previous_sibling = prev;
                    if (prev)
                        prev._next_sibling = n;
                    list[list.length++] = n;
                    prev = n;
                }
                this._child_nodes = list;
                this._first_child = list.length ? list[0] : null;
                this._last_child = prev;
            }
            return this._child_nodes;
        };
        P.get_firstChild = function () { var l = this.get_childeNodes(); return l && l.length ? l[0] : null; };
        P.get_lastChild = function () { var l = this.get_childeNodes(); return l && l.length ? l[l.length - 1] : null; };
        P.get_parentNode = function () {
            if (!this._parent_node && this._handle)
                this._parent_node = wrap(this._owner_document, lumetra._xmlNative("__xmlGetParentNode", [this._handle]));
            return this._parent_node;
        };
        P.get_nextSibling = function () { return this._handle ? this._next_sibling : null; };
        P.get_previousSibling = function () { return this._handle ? this._previous_sibling : null; };
        P.get_ownerDocument = function () { return this._owner_document; };
        P.hasChildNodes = function () { var l = this.get_childeNodes(); return !!(l && l.length); };
        P.appendChild = function (node) {
            if (!this._handle || lumetra._xmlNative("__xmlAppendChild", [this._handle, node._handle]) === null)
                return null;
            var list = this.get_childeNodes();
            var last = list.length ? list[list.length - 1] : null;
            node._parent_node = this;
            node._previous_sibling = last;
            node._next_sibling = null;
            if (last)
                last._next_sibling = node;
            list[list.length++] = node;
            return node;
        };
        P.removeChild = function (node) {
            if (!this._handle || lumetra._xmlNative("__xmlRemoveChild", [this._handle, node._handle]) === null)
                return null;
            var list = this.get_childeNodes();
            for (var i = 0; i < list.length; i++) {
                if (list[i] === node) {
                    Array.prototype.splice.call(list, i, 1);
                    if (node._previous_sibling)
                        node._previous_sibling._next_sibling = node._next_sibling;
                    if (node._next_sibling)
                        node._next_sibling._previous_sibling = node._previous_sibling;
                    node._parent_node = node._previous_sibling = node._next_sibling = null;
                    break;
                }
            }
            return node;
        };
        var props = ["nodeType", "nodeName", "nodeValue", "firstChild", "lastChild", "parentNode",
                     "nextSibling", "previousSibling", "ownerDocument"];
        for (var i = 0; i < props.length; i++) {
            (function (name) {
                var desc = { get: function () { return this["get_" + name](); } };
                if (P["set_" + name])
                    desc.set = function (v) { this["set_" + name](v); };
                Object.defineProperty(P, name, desc);
            })(props[i]);
        }
        Object.defineProperty(P, "childNodes", { get: function () { return this.get_childeNodes(); } });
    })(lumetra.XmlNode.prototype);

    lumetra.XmlElement = function (h) { lumetra.XmlNode.call(this, h, 1); };
    lumetra.XmlElement.prototype = lumetra._createPrototype(lumetra.XmlNode);
    lumetra.XmlElement.prototype.getAttribute = function (name) {
        return this._handle ? lumetra._xmlNative("__xmlGetAttribute", [this._handle, name]) : null;
    };
    lumetra.XmlElement.prototype.hasAttribute = function (name) {
        return this._handle ? !!lumetra._xmlNative("__xmlHasAttribute", [this._handle, name]) : false;
    };
    lumetra.XmlElement.prototype.setAttribute = function (name, value) {
        return this._handle ? lumetra._xmlNative("__xmlSetAttribute", [this._handle, name, value]) : null;
    };
    lumetra.XmlElement.prototype.removeAttribute = function (name) {
        return this._handle ? lumetra._xmlNative("__xmlRemoveAttribute", [this._handle, name]) : null;
    };
    Object.defineProperty(lumetra.XmlElement.prototype, "tagName", { get: function () { return this.get_nodeName(); } });
    lumetra.XmlAttribute = function (h) { lumetra.XmlNode.call(this, h, 2); };
    lumetra.XmlAttribute.prototype = lumetra._createPrototype(lumetra.XmlNode);
    lumetra.XmlText = function (h, type) { lumetra.XmlNode.call(this, h, type || 3); };
    lumetra.XmlText.prototype = lumetra._createPrototype(lumetra.XmlNode);
    lumetra.XmlCDATASection = function (h) { lumetra.XmlText.call(this, h, 4); };
    lumetra.XmlCDATASection.prototype = lumetra._createPrototype(lumetra.XmlText);
    lumetra.XmlComment = function (h) { lumetra.XmlText.call(this, h, 8); };
    lumetra.XmlComment.prototype = lumetra._createPrototype(lumetra.XmlText);
    lumetra.XmlDocument = function (h) { lumetra.XmlNode.call(this, h, 9); };
    lumetra.XmlDocument.prototype = lumetra._createPrototype(lumetra.XmlNode);
    lumetra.XmlDocument.prototype.get_documentElement = function () {
        return this._handle ? lumetra.__createNodeObjectByType(
            lumetra._xmlNative("__xmlGetDocumentElement", [this._handle]), this) : null;
    };
    Object.defineProperty(lumetra.XmlDocument.prototype, "documentElement",
                          { get: function () { return this.get_documentElement(); } });
    lumetra.XmlDocumentType = function (h) { lumetra.XmlNode.call(this, h, 10); };
    lumetra.XmlDocumentType.prototype = lumetra._createPrototype(lumetra.XmlNode);

    lumetra.__createNodeObjectByType = function (handle, owner) {
        if (!handle)
            return null;
        var type = lumetra._xmlNative("__xmlGetNodeType", [handle]);
        var node;
        switch (type) {
        case 1: node = new lumetra.XmlElement(handle); break;
        case 2: node = new lumetra.XmlAttribute(handle); break;
        case 3: node = new lumetra.XmlText(handle); break;
        case 4: node = new lumetra.XmlCDATASection(handle); break;
        case 8: node = new lumetra.XmlComment(handle); break;
        case 9: node = new lumetra.XmlDocument(handle); break;
        case 10: node = new lumetra.XmlDocumentType(handle); break;
        default: node = new lumetra.XmlNode(handle, type); break;
        }
        node._owner_document = owner || null;
        return node;
    };
    lumetra._parseXMLDocument = function (text) {
        return new lumetra.XmlDocument(lumetra._xmlNative("__parseXMLDocument", [text]));
    };
    lumetra._documentToXml = function (doc) {
        if (!doc || !doc._handle)
            return "";
        return lumetra._xmlNative("__documentToXml", [doc._handle]);
    };
}
