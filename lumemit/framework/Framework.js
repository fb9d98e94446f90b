// The least framework: what the generated application, frame and form
// scripts call, on the script runtime's element natives, and nothing more.
// A full framework replaces it in the same folders. A class it does not
// have, made, and a name it does not have, asked of one of its objects,
// throw "not in the least framework: <class>" and "... <object>.<name>",
// which the runtime reports as a script error.
var obj = null;
var __global = this;

// What the framework lacks, as a value: calling it, making an object of it
// and reading a member of it ("p.grdOrders.move" of a component the form
// never got) all throw, naming what was missing.
function __leastMissing(owner, name) {
    var what = owner ? owner + '.' + name : name;
    var refuse = function () { throw new Error('not in the least framework: ' + what); };
    return new Proxy(function () {}, {
        apply: refuse,
        construct: refuse,
        get: function (target, member, receiver) {
            // Symbols and the promise probe ask without using the value.
            if (typeof member !== 'string' || member === 'then')
                return Reflect.get(target, member, receiver);
            return refuse();
        }
    });
}
// The object behind a proxy that answers a name it lacks with the value
// that throws when used.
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
// value that throws when used.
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

// A generated script's functions made members of the object it is
// registered with (the application or a form), so that "this.<name>"
// reaches each handler.
function __registerScript(name, script) {
    var text = String(script);
    var body = text.substring(text.indexOf('{') + 1, text.lastIndexOf('}'));
    // The script's own functions start at its first line's indentation
    // (the application's script is indented by its template).
    var indent = (/^([ \t]*)\S/m.exec(body) || ['', ''])[1];
    var names = [], found, declared = new RegExp('^' + indent + 'function\\s+([A-Za-z_$][\\w$]*)\\s*\\(', 'gm');
    while ((found = declared.exec(body)) !== null)
        names.push(found[1]);
    var exports = '\nreturn {' + names.map(function (n) { return n + ': ' + n; }).join(', ') + '};';
    // Compiled under the generated file's name with its lines where they
    // stand in that file, so that a debugger's breakpoints and stops on the
    // file are those of the code that runs. The name is a URL with its
    // spaces written %20 (a name with a blank is not taken).
    var caller = /\(?((?:file|https?):\/\/[^()]*):(\d+):\d+\)?$/.exec((new Error().stack || '').split('\n')[2] || '');
    var members;
    if (caller)
        members = (0, eval)(new Array(Number(caller[2])).join('\n') + '(function () {' + body + exports + '\n})\n//# sourceURL=' +
                            caller[1].replace(/ /g, '%20')).call(this);
    else
        members = new Function(body + exports).call(this);
    for (var i = 0; i < names.length; ++i)
        this[names[i]] = members[names[i]];
}

// The application: services, variables, datasets, the main frame.
var application = __least({
    _events: {},
    addEventHandler: __EventTarget.addEventHandler,
    _fire: __EventTarget._fire,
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
        __loadComponents(url);
        var build = __runScript(url);
        build.call(this);
        this.on_loadGlobalVariables();
        this.on_initApplication();
        this.on_initEvent();
        this._showMainFrame();
        this._fire('onload', {eventid: 'onload', fromobject: this, fromreferenceobject: this, url: url});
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
    // So are style sheets: their addresses are kept, their rules unread.
    _css: [],
    loadCss: function (url) { this._css.push(String(url)); },
    registerScript: __registerScript,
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
        var top = frame._titlebar ? __bar(w, 0, frame._width, 28, frame.titletext, 0x2F5F8FFF, 0xFFFFFFFF, true) : 0;
        var bottom = frame._statusbar ? 24 : 0;
        if (bottom)
            __bar(w, frame._height - bottom, frame._width, bottom, frame._statustext, 0xDDE3EAFF, 0x202020FF, false);
        if (frame.frame && (top || bottom))
            frame.frame._openAt(w, 0, top, frame._width, frame._height - top - bottom);
        else if (frame.frame)
            frame.frame._open(w, frame._width, frame._height);
        lumetra.__refreshDirtyRect(w);
        lumetra.__initApplication();
        // The shown main frame is the active window.
        frame._fire('onactivate', {eventid: 'onactivate', fromobject: frame, fromreferenceobject: frame});
    },
    exit: function () {
        this._fire('onexit', {eventid: 'onexit', fromobject: this, fromreferenceobject: this});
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
    this._titlebar = false;
    this._statusbar = false;
    this._statustext = '';
    this._events = {};
    return __least(this, 'MainFrame');
}
__mix(MainFrame.prototype, {
    addEventHandler: __EventTarget.addEventHandler,
    _fire: __EventTarget._fire,
    set_titletext: function (text) { this.titletext = text; },
    // The title and status bars are drawn only when asked for.
    set_showtitlebar: function (value) { this._titlebar = String(value) === 'true'; },
    set_showstatusbar: function (value) { this._statusbar = String(value) === 'true'; },
    set_statustext: function (text) { this._statustext = text === null || text === undefined ? '' : String(text); },
    addChild: function (name, child) { this[name] = child; }
});
// A bar across the main window: its colour and one line of text.
function __bar(window, top, width, height, text, background, color, bold) {
    var bar = lumetra.__createControlElementHandle(null, window, 0, top, width, height);
    lumetra.__appendElementHandle(0, bar);
    lumetra.__setElementHandleBackgroundColor(bar, background);
    var line = lumetra.__createTextElementHandle(null, window, 8, 0, width - 16, height);
    lumetra.__appendElementHandle(bar, line);
    lumetra.__setElementHandleFont(line, 'DejaVu Sans', 10, bold);
    lumetra.__setElementHandleColor(line, color);
    lumetra.__setElementHandleAlign(line, 'left', 'middle');
    lumetra.__setElementHandleText(line, text === null || text === undefined ? '' : String(text));
    return height;
}

// Frames side by side: "352,*" gives the first frame 352 pixels and the
// next the rest of the width.
function HFrameSet(name, position, left, top, width, height, right, bottom, parent) {
    this.name = name;
    this.separatesize = '';
    this._frames = [];
    return __least(this, 'HFrameSet');
}
__mix(HFrameSet.prototype, {
    set_separatesize: function (sizes) { this.separatesize = String(sizes); },
    addChild: function (name, frame) {
        this[name] = frame;
        this._frames.push(frame);
    },
    _open: function (window, width, height) { this._openAt(window, 0, 0, width, height); },
    _openAt: function (window, left, top, width, height) {
        var sizes = this.separatesize.split(','), at = 0;
        for (var i = 0; i < this._frames.length; ++i) {
            var last = i === this._frames.length - 1;
            var size = sizes[i] === undefined || sizes[i] === '*' || last ? width - at : __number(sizes[i]);
            this._frames[i]._openAt(window, left + at, top, Math.max(size, 0), height);
            at += size;
        }
    }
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
    _open: function (window, width, height) { this._openAt(window, 0, 0, width, height); },
    _openAt: function (window, left, top, width, height) {
        // A frame without a form shows the main frame's own ground.
        if (!this.formurl)
            return;
        var build = __runScript(application._formScriptUrl(this.formurl));
        var form = new Form();
        form._window = window;
        form._handle = lumetra.__createControlElementHandle(form, window, left, top, width, height);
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
    registerScript: __registerScript,
    loadIncludeScript: function () {},
    // The forms it opens later are the full framework's business.
    _addPreloadList: function () {},
    getSetter: function (name) { return __setter(this, name); },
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
    set_useclientlayout: function (value) { this.useclientlayout = String(value) === 'true'; },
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
    // "divOrder.edtCustomer": a component inside a container of the form.
    bind: function () {
        var dataset = application._datasets[this.datasetid];
        var component = this._form;
        this.compid.split('.').forEach(function (part) {
            component = component && part in component ? component[part] : null;
        });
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
    self._parts = [];
    // A name an object lacks reads as a value that throws: the values
    // the plain setters keep read as empty until set.
    __plainSetters.forEach(function (name) { self[name] = ''; });
    return __least(self, kind);
}
var __ComponentMembers = {
    _attach: function (form) {
        this._form = form;
        this._build(form);
        lumetra.__appendElementHandle(form._handle, this._handle);
        this._showText();
        this._render();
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

// The setters the generated forms call that only keep their value; a
// component that draws it renders anew.
var __plainSetters = ['align', 'binddataset', 'codecolumn', 'columncount', 'cssclass', 'datacolumn', 'dateformat',
                     'editformat', 'falsevalue', 'innerdataset', 'inputfilter', 'locale', 'mask', 'maxlength',
                     'readonly', 'tabindex', 'taborder', 'tabstop', 'truevalue', 'type', 'url', 'viewcount'];
__plainSetters.forEach(function (name) {
    __ComponentMembers['set_' + name] = function (value) {
        this[name] = value === null || value === undefined ? '' : String(value);
        this._render();
    };
});
// getSetter(name).set(value): the setter of that name, or the position.
function __setter(object, name) {
    return {
        set: function (value) {
            if (('set_' + name) in object)
                return object['set_' + name](value);
            object[name] = value;
            if (name === 'left' || name === 'top' || name === 'width' || name === 'height')
                object.move(name === 'left' ? value : object._left, name === 'top' ? value : object._top,
                            name === 'width' ? value : object._width, name === 'height' ? value : object._height);
        }
    };
}
__mix(__ComponentMembers, {
    getSetter: function (name) { return __setter(this, name); },
    addLayout: function (name, layout) {
        if (layout.fn)
            layout.fn.call(this, this);
    },
    // Drawn anew from the component's values; the plain ones draw once.
    _render: function () {}
});

// The component classes of the least framework, each in its script of the
// component folder. The start file's component list may have run some
// already; the rest load before the application's script runs.
var __leastComponents = ['Static', 'Button', 'Edit', 'Div', 'Combo', 'MaskEdit', 'Calendar', 'Radio', 'CheckBox',
                         'Tab', 'Grid', 'Chart'];
function __loadComponents(url) {
    var folder = typeof _arg_compurl !== 'undefined' && _arg_compurl ? String(_arg_compurl)
                                                                       : __resolve(url, './lumetra14lib/component/');
    if (folder.charAt(0) === '/')
        folder = 'file://' + folder;
    if (folder.charAt(folder.length - 1) !== '/')
        folder += '/';
    __leastComponents.forEach(function (kind) {
        if (!(kind in lumetra))
            lumetra.__executeScript(__loadText(folder + kind + '.js'), folder + kind + '.js');
    });
}

// The parts the components draw with: a box with a border, a line of
// text, a component's parts made anew at each rendering.
var __lineColor = 0x7A8796FF;
function __drawBox(owner, window, parent, left, top, width, height, background, border) {
    var handle = lumetra.__createControlElementHandle(owner, window, left, top, width, height);
    lumetra.__appendElementHandle(parent, handle);
    if (background !== undefined && background !== null)
        lumetra.__setElementHandleBackgroundColor(handle, background);
    if (border !== undefined && border !== null)
        lumetra.__setElementHandleBorder(handle, 'solid', 1, border);
    return handle;
}
function __drawText(owner, window, parent, left, top, width, height, text, align, color, bold) {
    var handle = lumetra.__createTextElementHandle(owner, window, left, top, width, height);
    lumetra.__appendElementHandle(parent, handle);
    lumetra.__setElementHandleFont(handle, 'DejaVu Sans', 10, !!bold);
    lumetra.__setElementHandleColor(handle, color === undefined || color === null ? 0x202020FF : color);
    lumetra.__setElementHandleAlign(handle, align || 'left', 'middle');
    lumetra.__setElementHandleText(handle, text === null || text === undefined ? '' : String(text));
    return handle;
}
// The handles a component drew at its last rendering go; a new one is
// kept to go at the next.
function __dropParts(component) {
    (component._parts || []).forEach(function (part) {
        lumetra.__unlinkElementHandle(part.parent, part.handle);
        lumetra.__destroyElementHandle(part.parent, part.handle);
    });
    component._parts = [];
}
function __keepPart(component, parent, handle) {
    component._parts.push({parent: parent, handle: handle});
    return handle;
}
// The white field with a border the value components share.
function __buildField(form) {
    this._window = form._window;
    this._handle = lumetra.__createControlElementHandle(this, form._window, this._left, this._top, this._width,
                                                        this._height);
    lumetra.__setElementHandleBackgroundColor(this._handle, 0xFFFFFFFF);
    lumetra.__setElementHandleBorder(this._handle, 'solid', 1, __lineColor);
}
// The form a component is in (through its containers).
function __formOf(component) {
    var form = component;
    while (form && !('_is_form' in form && form._is_form))
        form = form._form;
    return form || null;
}
// A dataset by name: the component's form's first, then the application's.
function __findDataset(component, name) {
    var form = __formOf(component);
    if (form && name && name in form && '_setContents' in form[name] && 'rows' in form[name])
        return form[name];
    return (name && application._datasets[name]) || null;
}
// The inner dataset's data text for a code.
function __codeText(component, code) {
    var dataset = __findDataset(component, component.innerdataset);
    if (!dataset)
        return String(code);
    for (var row = 0; row < dataset.rows.length; ++row)
        if (String(dataset.rows[row][component.codecolumn]) === String(code))
            return dataset.rows[row][component.datacolumn];
    return '';
}
// A component bound to a dataset column: it shows the column of the
// current row (empty with none), and its value set writes it.
var __bound = {
    _bindTo: function (dataset, column) {
        this._dataset = dataset;
        this._column = column;
        var value = dataset.getColumn(dataset.rowposition, column);
        this._value = value === null || value === undefined ? '' : String(value);
        this._render();
    },
    set_value: function (value) {
        this._value = value === null || value === undefined ? '' : String(value);
        if (this._dataset)
            this._dataset.setColumn(this._dataset.rowposition, this._column, this._value);
        this._render();
    }
};
// "#,##0" and "#,##0.00": grouped digits and as many decimals.
function __numberText(value, mask) {
    if (value === '' || isNaN(parseFloat(value)))
        return String(value);
    var point = String(mask || '').indexOf('.'), decimals = point < 0 ? 0 : mask.length - point - 1;
    var parts = parseFloat(value).toFixed(decimals).split('.');
    parts[0] = parts[0].replace(/\B(?=(\d{3})+(?!\d))/g, ',');
    return parts.join('.');
}
// "20261231" as "2026-12-31" ("yyyy-MM-dd", the one format drawn).
function __dateText(value) {
    return String(value).replace(/^(\d{4})(\d{2})(\d{2})$/, '$1-$2-$3');
}
// A field's text and, for a drop-down, its button at the right.
function __drawField(textOf, drop) {
    return function () {
        if (!this._handle)
            return;
        __dropParts(this);
        var button = drop ? this._height : 0;
        var right = /^right/.test(this.align || '');
        __keepPart(this, this._handle, __drawText(this, this._window, this._handle, 4, 0, this._width - 8 - button,
                                           this._height, textOf.call(this, this._value), right ? 'right' : 'left'));
        if (drop) {
            var box = __keepPart(this, this._handle, __drawBox(this, this._window, this._handle, this._width - button, 0,
                                                       button, this._height, 0xDDE3EAFF, __lineColor));
            __drawText(this, this._window, box, 0, 0, button, this._height, '\u25BE', 'center');
        }
    };
}
function __mixed(first, second) {
    var both = {};
    __mix(both, first);
    __mix(both, second);
    return both;
}

// The classes a type definition may register: the platform's components
// and frames. The launch script hands this list to _addClasses.
lumetra._registerclass = [
    'Div', 'Button', 'PopupDiv', 'Combo', 'CheckBox', 'ListBox', 'Edit', 'MaskEdit', 'TextArea', 'Menu', 'Tab',
    'Tabpage', 'ImageViewer', 'Radio', 'Shape', 'DatePicker', 'Calendar', 'Static', 'GridInfo', 'Grid', 'Spin',
    'PopupMenu', 'Splitter', 'GroupBox', 'ProgressBar', 'ActiveX', 'Dataset', 'FilteredDataset', 'FileDialog',
    'GraphicPath', 'VirtualFile', 'AppletComp', 'Chart', 'ChartInfo', 'Camera', 'Vibrator', 'AudioPlayer', 'Sms',
    'Geolocation', 'Acceleration', 'Network', 'AudioRecorder', 'ContactSet', 'ImagePicker', 'ExternalAPI', 'Map',
    'MapMarker', 'MapPolygon', 'MapPolyline', 'HttpObject', 'FileDownload', 'FileUpload', 'FlashPlayer', 'Step',
    'WebBrowser', 'BindItem', 'LiteDBConnection', 'LiteDBStatement', 'LiteDBParameter', 'Tyrse', 'ExcelExportObject',
    'ExcelImportObject', 'Plugin', 'MainFrame', 'ChildFrame', 'FrameSet', 'HFrameSet', 'VFrameSet', 'TileFrameSet',
    'Form'
].map(function (name) { return {id: name, classname: name}; });
// The classes of the list: the runtime has already run the scripts of
// those the framework has (the start file's component list, then the
// component folder); each other one becomes a class that throws when made.
lumetra._addClasses = function (classes) {
    (classes || []).forEach(function (entry) {
        var name = String(entry.classname || entry.id || '').replace(/^lumetra\./, '');
        if (/^[A-Za-z_$][\w$]*$/.test(name) && !(name in __global))
            __global[name] = __leastMissing('', name);
    });
};
