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
        // Relinks the cached list after a change the native accepted.
        var relink = function (parent, list) {
            for (var i = 0; i < list.length; i++) {
                list[i]._parent_node = parent;
                list[i]._previous_sibling = i ? list[i - 1] : null;
                list[i]._next_sibling = i + 1 < list.length ? list[i + 1] : null;
            }
        };
        P.insertBefore = function (node, ref) {
            if (!ref)
                return this.appendChild(node);
            if (!this._handle || lumetra._xmlNative("__xmlInsertBefore", [this._handle, node._handle, ref._handle]) === null)
                return null;
            var list = this.get_childeNodes(), at = Array.prototype.indexOf.call(list, ref);
            Array.prototype.splice.call(list, at < 0 ? list.length : at, 0, node);
            relink(this, list);
            return node;
        };
        P.replaceChild = function (node, old) {
            if (!this._handle || lumetra._xmlNative("__xmlReplaceChild", [this._handle, node._handle, old._handle]) === null)
                return null;
            var list = this.get_childeNodes(), at = Array.prototype.indexOf.call(list, old);
            if (at >= 0)
                list[at] = node;
            relink(this, list);
            old._parent_node = old._previous_sibling = old._next_sibling = null;
            return old;
        };
        P.cloneNode = function (deep) {
            return this._handle ? wrap(this._owner_document, lumetra._xmlNative("__xmlCloneNode", [this._handle, !!deep])) : null;
        };
        P.hasAttributes = function () { return this._handle ? !!lumetra._xmlNative("__xmlHasAttributes", [this._handle]) : false; };
        P.lookupNamespaceURI = function (prefix) {
            return this._handle ? lumetra._xmlNative("__xmlLookupNamespaceURI", [this._handle, prefix]) : null;
        };
        P.lookupPrefix = function (uri) {
            return this._handle ? lumetra._xmlNative("__xmlLookupPrefix", [this._handle, uri]) : null;
        };
        P.get_namespaceURI = function () {
            return this._handle ? lumetra._xmlNative("__xmlGetNamespaceURI", [this._handle]) : null;
        };
        P.set_namespaceURI = function (v) {
            if (this._handle && lumetra._xmlNative("__xmlSetNamespaceURI", [this._handle, v]) !== null)
                this._namespace_uri = v;
        };
        P.get_prefix = function () { return this._handle ? lumetra._xmlNative("__xmlGetPrefix", [this._handle]) : null; };
        P.set_prefix = function (v) {
            if (this._handle && lumetra._xmlNative("__xmlSetPrefix", [this._handle, v]) !== null)
                this._prefix = v;
        };
        var props = ["nodeType", "nodeName", "nodeValue", "firstChild", "lastChild", "parentNode",
                     "nextSibling", "previousSibling", "ownerDocument", "namespaceURI", "prefix"];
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
    // The namespace forms pass the URI after the name, as the natives
    // read them.
    lumetra.XmlElement.prototype.getAttributeNS = function (uri, name) {
        return this._handle ? lumetra._xmlNative("__xmlGetAttribute", [this._handle, name, uri]) : null;
    };
    lumetra.XmlElement.prototype.hasAttributeNS = function (uri, name) {
        return this._handle ? !!lumetra._xmlNative("__xmlHasAttribute", [this._handle, name, uri]) : false;
    };
    lumetra.XmlElement.prototype.setAttributeNS = function (uri, name, value) {
        return this._handle ? lumetra._xmlNative("__xmlSetAttribute", [this._handle, name, value, uri]) : null;
    };
    lumetra.XmlElement.prototype.removeAttributeNS = function (uri, name) {
        return this._handle ? lumetra._xmlNative("__xmlRemoveAttribute", [this._handle, name, uri]) : null;
    };
    lumetra.XmlElement.prototype.getAttributeNode = function (name) {
        var map = this.get_attributes();
        return map ? map.getNamedItem(name) : null;
    };
    lumetra.XmlElement.prototype.setAttributeNode = function (attr) {
        return this._handle && lumetra._xmlNative("__xmlSetAttributeNode", [this._handle, attr._handle]) !== null ? attr : null;
    };
    lumetra.XmlElement.prototype.removeAttributeNode = function (attr) {
        return this._handle && lumetra._xmlNative("__xmlRemoveAttributeNode", [this._handle, attr._handle]) !== null ? attr : null;
    };
    // The attributes are read anew each time: setAttribute and its
    // siblings change them behind any cache.
    lumetra.XmlElement.prototype.get_attributes = function () {
        if (!this._handle)
            return null;
        var map = new lumetra.XmlNamedNodeMap(this);
        var pairs = lumetra._xmlNative("__xmlGetAttributes", [this._handle]) || [];
        for (var i = 0; i < pairs.length; i++) {
            var node = lumetra.__createNodeObjectByType(pairs[i][1], this._owner_document);
            node._parent_node = this;
            map._names.push(pairs[i][0]);
            map._nodes.push(node);
        }
        map.length = map._nodes.length;
        return map;
    };
    Object.defineProperty(lumetra.XmlElement.prototype, "attributes", { get: function () { return this.get_attributes(); } });
    Object.defineProperty(lumetra.XmlElement.prototype, "baseURI", {
        get: function () { return this._owner_document ? this._owner_document.documentURI : null; }
    });
    var byTagName = function (node, name, uri) {
        var list = new lumetra.XmlNodeList();
        if (!node._handle)
            return list;
        var args = uri === undefined ? [node._handle, name] : [node._handle, name, uri];
        var hs = lumetra._xmlNative("__xmlGetElementsByTagName", args) || [];
        for (var i = 0; i < hs.length; i++)
            list[list.length++] = lumetra.__createNodeObjectByType(hs[i], node._owner_document || node);
        return list;
    };
    lumetra.XmlElement.prototype.getElementsByTagName = function (name) { return byTagName(this, name); };
    lumetra.XmlElement.prototype.getElementsByTagNameNS = function (uri, name) { return byTagName(this, name, uri); };
    lumetra.XmlNamedNodeMap = function (owner) {
        this._owner = owner;
        this._names = [];
        this._nodes = [];
        this.length = 0;
    };
    lumetra.XmlNamedNodeMap.prototype.item = function (i) { return i >= 0 && i < this.length ? this._nodes[i] : null; };
    lumetra.XmlNamedNodeMap.prototype.getNamedItem = function (name) {
        var i = this._names.indexOf(name);
        return i < 0 ? null : this._nodes[i];
    };
    lumetra.XmlNamedNodeMap.prototype.removeNamedItem = function (name) {
        var i = this._names.indexOf(name);
        if (i < 0 || !this._owner.removeAttributeNode(this._nodes[i]))
            return null;
        this._names.splice(i, 1);
        this.length--;
        return this._nodes.splice(i, 1)[0];
    };
    lumetra.XmlAttribute = function (h) { lumetra.XmlNode.call(this, h, 2); };
    lumetra.XmlAttribute.prototype = lumetra._createPrototype(lumetra.XmlNode);
    Object.defineProperty(lumetra.XmlAttribute.prototype, "name", { get: function () { return this.get_nodeName(); } });
    Object.defineProperty(lumetra.XmlAttribute.prototype, "value", {
        get: function () { return this.get_nodeValue(); }, set: function (v) { this.set_nodeValue(v); }
    });
    lumetra.XmlText = function (h, type) { lumetra.XmlNode.call(this, h, type || 3); };
    lumetra.XmlText.prototype = lumetra._createPrototype(lumetra.XmlNode);
    (function (T) {
        var edit = function (name, args) {
            return function () {
                if (!this._handle)
                    return null;
                var list = [this._handle];
                for (var i = 0; i < args; i++)
                    list.push(arguments[i]);
                return lumetra._xmlNative(name, list);
            };
        };
        T.appendData = edit("__xmlAppendContentsData", 1);
        T.deleteData = edit("__xmlDeleteContentsData", 2);
        T.insertData = edit("__xmlInsertContentsData", 2);
        T.replaceData = edit("__xmlReplaceContentsData", 3);
        T.splitText = function (offset) {
            if (!this._handle)
                return null;
            var h = lumetra._xmlNative("__xmlSplitContentsText", [this._handle, offset]);
            if (!h)
                return null;
            var node = lumetra.__createNodeObjectByType(h, this._owner_document);
            if (this._parent_node)
                this._parent_node._child_nodes = null;
            return node;
        };
        Object.defineProperty(T, "data", {
            get: function () { return this.get_nodeValue(); }, set: function (v) { this.set_nodeValue(v); }
        });
        Object.defineProperty(T, "length", {
            get: function () { return this._handle ? lumetra._xmlNative("__xmlGetContentsLength", [this._handle]) : 0; }
        });
    })(lumetra.XmlText.prototype);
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
    (function (D) {
        var make = function (name) {
            return function (text) {
                return this._handle ? lumetra.__createNodeObjectByType(lumetra._xmlNative(name, [this._handle, text]), this) : null;
            };
        };
        D.createAttribute = make("__xmlCreateAttribute");
        D.createCDATASection = make("__xmlCreateCDATASection");
        D.createComment = make("__xmlCreateComment");
        D.createElement = make("__xmlCreateElement");
        D.createTextNode = make("__xmlCreateTextNode");
        // No native makes a fragment: a plain node of that kind.
        D.createDocumentFragment = function () { var n = new lumetra.XmlNode(null, 11); n._owner_document = this; return n; };
        D.getElementsByTagName = function (name) { return byTagName(this, name); };
        D.getElementsByTagNameNS = function (uri, name) { return byTagName(this, name, uri); };
        Object.defineProperty(D, "docType", {
            get: function () {
                return this._handle ? lumetra.__createNodeObjectByType(lumetra._xmlNative("__xmlGetDocType", [this._handle]), this) : null;
            }
        });
        Object.defineProperty(D, "documentURI", {
            get: function () { return this._handle ? lumetra._xmlNative("__xmlGetDocumentURI", [this._handle]) : null; }
        });
    })(lumetra.XmlDocument.prototype);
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
