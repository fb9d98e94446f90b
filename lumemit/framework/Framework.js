// The least framework: what the generated application, frame and form
// scripts call, on the script runtime's element natives, and nothing more.
// A full framework replaces it in the same folders. A name it does not
// have, asked of one of its objects, throws "not in the least framework:
// <name>", which the runtime reports as a script error.
var obj = null;

function __leastMissing(owner, name) {
    return function () { throw new Error('not in the least framework: ' + owner + '.' + name); };
}
// The object behind a proxy that answers a name it lacks with a function
// that throws when called.
function __least(target, owner) {
    return new Proxy(target, {
        get: function (object, name, receiver) {
            if (typeof name !== 'string' || name in object || name === 'then' || name === 'toJSON')
                return Reflect.get(object, name, receiver);
            return __leastMissing(owner, name);
        }
    });
}
function __number(value) {
    var parsed = parseInt(value, 10);
    return isNaN(parsed) ? 0 : parsed;
}

function trace(text) {
    lumetra.__trace(String(text));
}

// A text fetched synchronously.
function __loadText(url) {
    var source = null, failed = 0;
    lumetra.__startLoad(url, function (status, text) {
        failed = status;
        source = text;
    }, 'text', 'default', false);
    if (failed !== 0 || source === null)
        throw new Error('cannot load ' + url + ' (' + failed + ')');
    return String(source);
}
// A script fetched synchronously and run: the value of its last
// expression (a generated script's function).
function __runScript(url) {
    return lumetra.__executeScript(__loadText(url), url);
}
// An address relative to the folder of base.
function __resolve(base, relative) {
    if (/^[a-z]+:\/\//.test(relative))
        return relative;
    var at = base.indexOf('://');
    var origin = at < 0 ? '' : base.substring(0, base.indexOf('/', at + 3));
    var parts = base.substring(origin.length, base.lastIndexOf('/')).split('/');
    relative.split('/').forEach(function (part) {
        if (part === '..')
            parts.pop();
        else if (part !== '.' && part !== '')
            parts.push(part);
    });
    return origin + parts.join('/');
}

// Events: a handler list per event name, each with its owner. Whether an
// object has a member is asked with "in": reading a missing one gives the
// function that throws.
var __EventTarget = {
    addEventHandler: function (name, handler, owner) {
        (this._events[name] = this._events[name] || []).push({fn: handler, owner: owner || this});
    },
    _fire: function (name, info) {
        var list = this._events[name] || [];
        for (var i = 0; i < list.length; ++i)
            list[i].fn.call(list[i].owner, this, info);
    }
};
function __mix(prototype, members) {
    for (var name in members)
        prototype[name] = members[name];
}

// The application: services, variables, datasets, the main frame.
var application = __least({
    _services: {},
    _variables: {},
    _datasets: {},
    _url: '',
    _key: '',
    mainframe: null,
    _mainWindow: 0,

    load: function (key, url) {
        this._key = key;
        this._url = url;
        if ('_arg_compurl' in this)
            _arg_compurl = this._arg_compurl;
        var build = __runScript(url);
        build.call(this);
        this.on_loadGlobalVariables();
        this.on_initApplication();
        this.on_initEvent();
        this._showMainFrame();
    },
    _addService: function (from, prefix, type, url) {
        this._services[prefix] = {type: type, url: url};
    },
    _addVariable: function (name, value) {
        this._variables[name] = value;
        this[name] = value;
    },
    _addDataset: function (name, dataset) {
        this._datasets[name] = dataset;
        this[name] = dataset;
    },
    // The theme's script is the full framework's: the least one draws its
    // own default look.
    loadTheme: function () {},
    loadIncludeScript: function () {},
    createMainFrame: function (name, position, left, top, width, height, right, bottom, parent) {
        this.mainframe = new MainFrame(name, position, left, top, width, height, right, bottom, parent);
        return this.mainframe;
    },
    // "Base::main.jfdl": the form service's folder beside the application
    // script, the form's generated script in it.
    _formScriptUrl: function (formurl) {
        var split = formurl.indexOf('::');
        var service = split < 0 ? null : this._services[formurl.substring(0, split)];
        var path = split < 0 ? formurl : (service ? service.url : '') + formurl.substring(split + 2);
        return __resolve(this._url, path + '.js');
    },
    _showMainFrame: function () {
        var frame = this.mainframe;
        if (!frame)
            throw new Error('not in the least framework: an application without a main frame');
        var w = lumetra.__createWindowHandle(0, {name: frame.name}, 0, frame._left, frame._top, frame._width,
                                             frame._height, 0, false, true, true);
        this._mainWindow = w;
        frame._window = w;
        lumetra.__observeSysEvent(w, 0, 'onclick', function (win, element) {
            if (element && typeof element === 'object' && '_onclickElement' in element)
                element._onclickElement();
        });
        if (frame.on_createBodyFrame)
            frame.on_createBodyFrame();
        if (frame.frame)
            frame.frame._open(w, frame._width, frame._height);
        lumetra.__refreshDirtyRect(w);
        lumetra.__initApplication();
    },
    exit: function () {
        if (this._mainWindow)
            lumetra.__closeWindowHandle(this._mainWindow);
        this._mainWindow = 0;
    }
}, 'application');

// The main frame and its one child frame are one window holding the form.
function MainFrame(name, position, left, top, width, height, right, bottom, parent) {
    this.name = name;
    this._left = __number(left);
    this._top = __number(top);
    this._width = __number(width);
    this._height = __number(height);
    this._window = 0;
    this.titletext = '';
    this.frame = null;
    this.on_createBodyFrame = null;
    return __least(this, 'MainFrame');
}
__mix(MainFrame.prototype, {
    set_titletext: function (text) { this.titletext = text; },
    addChild: function (name, child) { this[name] = child; }
});

function ChildFrame(name, position, left, top, width, height, right, bottom, formurl, parent) {
    this.name = name;
    this.formurl = formurl || '';
    this.titletext = '';
    this.showtitlebar = true;
    this.form = null;
    return __least(this, 'ChildFrame');
}
__mix(ChildFrame.prototype, {
    set_formurl: function (url) { this.formurl = url; },
    set_titletext: function (text) { this.titletext = text; },
    set_showtitlebar: function (value) { this.showtitlebar = String(value) === 'true'; },
    _open: function (window, width, height) {
        var build = __runScript(application._formScriptUrl(this.formurl));
        var form = new Form();
        form._window = window;
        form._handle = lumetra.__createControlElementHandle(form, window, 0, 0, width, height);
        lumetra.__appendElementHandle(0, form._handle);
        lumetra.__setElementHandleBackgroundColor(form._handle, 0xF0F0F0FF);
        build.call(form);
        form.on_create();
        if (form.on_initEvent)
            form.on_initEvent();
        this.form = form;
        form.show();
    }
});

// The form: its children, layouts, bind items and the user script's
// functions as its members.
function Form() {
    this._is_form = true;
    this.name = '';
    this.titletext = '';
    this._window = 0;
    this._handle = 0;
    this._events = {};
    this._layouts = {};
    this._binds = [];
    this.on_create = null;
    this.on_initEvent = null;
    return __least(this, 'Form');
}
__mix(Form.prototype, __EventTarget);
__mix(Form.prototype, {
    set_name: function (name) { this.name = name; },
    set_titletext: function (text) { this.titletext = text; },
    _setFormPosition: function (left, top, width, height) {
        if (this._handle && width !== null && height !== null)
            lumetra.__setElementHandleSize(this._handle, __number(width), __number(height));
    },
    addChild: function (name, child) {
        this[name] = child;
        if ('_attach' in child)
            child._attach(this);
    },
    addLayout: function (name, layout) {
        this._layouts[name] = layout;
        if (layout.fn)
            layout.fn.call(this, this);
    },
    // The script's top-level functions become the form's members.
    registerScript: function (name, script) {
        var text = String(script);
        var body = text.substring(text.indexOf('{') + 1, text.lastIndexOf('}'));
        var names = [], found, declared = /^function\s+([A-Za-z_$][\w$]*)\s*\(/gm;
        while ((found = declared.exec(body)) !== null)
            names.push(found[1]);
        var members = new Function(body + '\nreturn {' + names.map(function (n) { return n + ': ' + n; }).join(', ') +
                                   '};').call(this);
        for (var i = 0; i < names.length; ++i)
            this[names[i]] = members[names[i]];
    },
    loadIncludeScript: function () {},
    show: function () {
        if (this._window)
            lumetra.__refreshDirtyRect(this._window);
    }
});

function Layout(name, screen, width, height, owner, fn) {
    this.name = name;
    this.fn = fn || null;
    return __least(this, 'Layout');
}

// A dataset: columns and rows read from its contents text.
function Dataset(name, parent) {
    this.name = name;
    this.colinfo = [];
    this.rows = [];
    this.rowposition = 0;
    this._binds = [];
    return __least(this, 'Dataset');
}
__mix(Dataset.prototype, {
    _setContents: function (xml) {
        var column = /<Column\s+id="([^"]*)"/g, row = /<Row>([\s\S]*?)<\/Row>/g, cell = /<Col\s+id="([^"]*)">([^<]*)<\/Col>/g;
        var found;
        while ((found = column.exec(xml)) !== null)
            this.colinfo.push(found[1]);
        while ((found = row.exec(xml)) !== null) {
            var values = {}, value;
            while ((value = cell.exec(found[1])) !== null)
                values[value[1]] = value[2].replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"')
                                           .replace(/&amp;/g, '&');
            this.rows.push(values);
        }
    },
    getRowCount: function () { return this.rows.length; },
    getColumn: function (row, column) {
        var values = this.rows[row];
        return values && Object.prototype.hasOwnProperty.call(values, column) ? values[column] : undefined;
    },
    setColumn: function (row, column, value) {
        if (!this.rows[row])
            return false;
        this.rows[row][column] = value;
        return true;
    }
});

// A bind item: the component's property shows the dataset's column of its
// current row and writes it back.
function BindItem(name, compid, propid, datasetid, columnid) {
    this.name = name;
    this.compid = compid;
    this.propid = propid;
    this.datasetid = datasetid;
    this.columnid = columnid;
    this._form = null;
    return __least(this, 'BindItem');
}
__mix(BindItem.prototype, {
    _attach: function (form) { this._form = form; },
    bind: function () {
        var dataset = application._datasets[this.datasetid];
        var component = this._form && this._form[this.compid];
        if (!dataset || !component || !('_bindTo' in component))
            throw new Error('not in the least framework: bind of ' + this.compid + ' to ' + this.datasetid);
        component._bindTo(dataset, this.columnid);
    }
});

// The base of the components: a position in its form, the element handles
// made when the form adds it, and the setters the generated forms call.
// Each kind gives _build(form) (its handles) and may take clicks.
function __Component(self, kind, name, position, left, top, width, height) {
    self._kind = kind;
    self.name = name;
    self.text = '';
    self._window = 0;
    self._input = 0;
    self._value = '';
    self._dataset = null;
    self._column = '';
    self._left = __number(left);
    self._top = __number(top);
    self._width = __number(width);
    self._height = __number(height);
    self._handle = 0;
    self._textHandle = 0;
    self._form = null;
    self._events = {};
    return __least(self, kind);
}
var __ComponentMembers = {
    _attach: function (form) {
        this._form = form;
        this._build(form);
        lumetra.__appendElementHandle(form._handle, this._handle);
        this._showText();
    },
    _showText: function () {
        if (this._textHandle)
            lumetra.__setElementHandleText(this._textHandle, String(this.text));
    },
    set_text: function (text) {
        this.text = text === null || text === undefined ? '' : String(text);
        this._showText();
    },
    move: function (left, top, width, height) {
        this._left = __number(left);
        this._top = __number(top);
        this._width = __number(width);
        this._height = __number(height);
        if (this._handle) {
            lumetra.__setElementHandlePosition(this._handle, this._left, this._top);
            lumetra.__setElementHandleSize(this._handle, this._width, this._height);
        }
        if (this._textHandle && this._textHandle !== this._handle)
            lumetra.__setElementHandleSize(this._textHandle, this._width, this._height);
    },
    _onclickElement: function () {
        this._fire('onclick', {eventid: 'onclick', fromobject: this, fromreferenceobject: this});
    }
};
function __defineComponent(kind, build, members) {
    var component = function (name, position, left, top, width, height, right, bottom, parent) {
        return __Component(this, kind, name, position, left, top, width, height);
    };
    __mix(component.prototype, __EventTarget);
    __mix(component.prototype, __ComponentMembers);
    component.prototype._build = build;
    __mix(component.prototype, members || {});
    lumetra[kind] = component;
    return component;
}

// The component classes the type definition registers: the runtime has
// already run their scripts (the start file's component list).
lumetra._addClasses = function (classes) {};
