// The orders sample's test extension to the least framework: the names
// the sample's generated scripts call beyond it (the frame set, the
// components MaskEdit, CheckBox, Radio, Combo, Calendar, Tab, Tabpage,
// Grid and Chart, each a framed box on element handles; the dataset's
// rows, findRow and addRow; the form's transaction over the application's
// services; the style sheet's value classes and rules, whose plain-class
// and class-with-cssclass rows of the normal state colour the boxes), and
// a record of every call: each call on one of the framework's objects is
// traced as "<object>.<name>(<arguments>)", each component made as
// "new <Class> <name> <left>,<top>,<width>,<height> in <parent>". The
// first click handled ends the application. It stands in the place of
// one of the least framework's one-line scripts and runs after
// SystemBase.js.
var __ordersComponentFolder = './lumetra14lib/component/';

// --- the record ---------------------------------------------------------

// The underscore names the generated scripts call; every other name with
// a leading underscore is the framework's own and stays out of the record.
var __tracedInternals = {_setFormPosition: 1, _addService: 1, _addVariable: 1, _addDataset: 1, _setContents: 1,
                         _addPreloadList: 1};

function __labelOf(object) {
    if (object === null || object === undefined)
        return String(object);
    if (typeof object !== 'object')
        return String(object);
    if ('_label' in object && object._label)
        return object._label;
    if ('_is_form' in object && object._is_form)
        return object.name || 'form';
    return 'name' in object && typeof object.name === 'string' ? object.name : 'object';
}
function __argText(value) {
    if (typeof value === 'function')
        return 'function';
    if (typeof value === 'string') {
        var text = value.length > 48 ? value.substring(0, 48) + '...' : value;
        return JSON.stringify(text);
    }
    if (Array.isArray(value))
        return '[' + value.map(__argText).join(', ') + ']';
    if (value !== null && typeof value === 'object')
        return __labelOf(value);
    return String(value);
}
function __record(text) {
    trace(text);
}

// Every object the framework makes from here on answers through this: a
// name it lacks throws when called (as in the least framework), and each
// method it has is recorded when called.
__least = function (target, owner) {
    return new Proxy(target, {
        get: function (object, name, receiver) {
            if (typeof name !== 'string' || name === 'then' || name === 'toJSON')
                return Reflect.get(object, name, receiver);
            if (!(name in object))
                return __leastMissing(owner, name);
            var value = Reflect.get(object, name, receiver);
            if (typeof value !== 'function' || name === 'constructor' || name in Object.prototype ||
                (name.charAt(0) === '_' && !(name in __tracedInternals)))
                return value;
            return function () {
                var args = Array.prototype.slice.call(arguments);
                __record(__labelOf(receiver) + '.' + name + '(' + args.map(__argText).join(', ') + ')');
                return value.apply(this, args);
            };
        }
    });
};
// The application was made before the extension ran: it is recorded too.
var __leastLoad = application.load;
application._label = 'application';
application = __least(application, 'application');

// --- the look: the style sheet's rows -----------------------------------

var __styleRows = {};
['align', 'background', 'border', 'color', 'fillbrush', 'font', 'line', 'padding', 'strokepen', 'value']
    .forEach(function (type) {
        lumetra['Style_' + type] = function () {
            this._type = type;
            this._args = Array.prototype.slice.call(arguments);
            this._label = 'Style_' + type + '(' + this._args.map(__argText).join(', ') + ')';
        };
    });
function __colorOf(text) {
    var hex = /^#([0-9a-fA-F]{6})([0-9a-fA-F]{2})?$/.exec(String(text || ''));
    return hex ? (parseInt(hex[1] + (hex[2] || 'ff'), 16) >>> 0) : -1;
}
// A font text "[antialias] [bold] SIZE FAMILY".
function __fontOf(text) {
    var words = String(text || '').split(/\s+/), bold = false, size = 0, family = [];
    words.forEach(function (word) {
        if (word === 'bold')
            bold = true;
        else if (/^[0-9]+$/.test(word) && !size)
            size = parseInt(word, 10);
        else if (word !== 'antialias' && word)
            family.push(word);
    });
    return size ? {size: size, bold: bold, family: family.join(' ') || 'DejaVu Sans'} : null;
}
// The normal-state style of a class, then of the class with its cssclass.
function __styleOf(kind, cssclass, property) {
    var rows = __styleRows[kind + '.' + cssclass] || {}, plain = __styleRows[kind] || {};
    return rows[property] || plain[property] || null;
}
function __applyStyle(component, kind, box, text) {
    // A form has no class of its own: a member it lacks is asked with in.
    var cssclass = 'cssclass' in component ? component.cssclass || '' : '';
    var background = __styleOf(kind, cssclass, 'background'), border = __styleOf(kind, cssclass, 'border');
    var color = __styleOf(kind, cssclass, 'color'), font = __styleOf(kind, cssclass, 'font');
    if (box && background && __colorOf(background._args[0]) >= 0)
        lumetra.__setElementHandleBackgroundColor(box, __colorOf(background._args[0]));
    if (box && border && border._args[1] === 'solid' && __colorOf(border._args[2]) >= 0)
        lumetra.__setElementHandleBorder(box, 'solid', __number(border._args[0]), __colorOf(border._args[2]));
    if (text && color && __colorOf(color._args[0]) >= 0)
        lumetra.__setElementHandleColor(text, __colorOf(color._args[0]));
    var face = font && __fontOf(font._args[0]);
    if (text && face)
        lumetra.__setElementHandleFont(text, face.family, face.size, face.bold);
}

// --- the application ----------------------------------------------------

__mix(application, {
    _cssRowCount: 0,
    // The sheet's script beside the sheet, run on the application: its
    // rules are kept by selector, property and state.
    loadCss: function (url) {
        var rules = __runScript(__resolve(this._url, url + '.js'));
        rules.call(this);
        __record('css ' + url + ': ' + this._cssRowCount + ' rules');
    },
    _addCss: function (selector, property, style, states) {
        this._cssRowCount++;
        if (states.indexOf('normal') < 0)
            return;
        var rows = __styleRows[selector] = __styleRows[selector] || {};
        rows[property] = style;
    },
    _addPreloadList: function () {},
    _images: {},
    _addImage: function (id, url) { this._images[id] = url; },
    // "Svc::orders_list": the service's url (a path from the origin or a
    // folder beside the application script) with the rest behind it.
    _serviceUrl: function (url) {
        var split = url.indexOf('::');
        var service = split < 0 ? null : this._services[url.substring(0, split)];
        if (!service)
            throw new Error('no service for ' + url);
        var path = service.url + url.substring(split + 2);
        if (path.charAt(0) === '/') {
            var at = this._url.indexOf('://');
            return this._url.substring(0, this._url.indexOf('/', at + 3)) + path;
        }
        return __resolve(this._url, path);
    }
});
// The component scripts are served with the application: they load from
// beside its script once the runtime names it.
application.load = function (key, url) {
    ['Static', 'Button', 'Edit', 'Div'].forEach(function (kind) {
        __runScript(__resolve(url, __ordersComponentFolder + kind + '.js'));
    });
    return __leastLoad.call(this, key, url);
};

// --- the main frame and its frame set -----------------------------------

__mix(MainFrame.prototype, {
    set_showtitlebar: function (value) { this.showtitlebar = String(value) === 'true'; },
    set_showstatusbar: function (value) { this.showstatusbar = String(value) === 'true'; },
    set_statustext: function (text) { this.statustext = String(text); }
});

// A frame set side by side: "352,*" gives the first frame 352 pixels and
// the next the rest.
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
    _open: function (window, width, height) {
        var sizes = this.separatesize.split(','), left = 0;
        for (var i = 0; i < this._frames.length; ++i) {
            var size = sizes[i] === undefined || sizes[i] === '*' ? width - left : __number(sizes[i]);
            this._frames[i]._openAt(window, left, 0, size, height);
            left += size;
        }
    }
});
ChildFrame.prototype._openAt = function (window, left, top, width, height) {
    var build = __runScript(application._formScriptUrl(this.formurl));
    var form = new Form();
    form._window = window;
    form._handle = lumetra.__createControlElementHandle(form, window, left, top, width, height);
    lumetra.__appendElementHandle(0, form._handle);
    lumetra.__setElementHandleBackgroundColor(form._handle, 0xF0F0F0FF);
    build.call(form);
    __applyStyle(form, 'Form', form._handle, 0);
    form.on_create();
    if (form.on_initEvent)
        form.on_initEvent();
    this.form = form;
    form.show();
    form._fire('onload', {eventid: 'onload', fromobject: form, fromreferenceobject: form});
};
ChildFrame.prototype._open = function (window, width, height) { this._openAt(window, 0, 0, width, height); };

// --- the form -----------------------------------------------------------

__mix(Form.prototype, {
    // The script's functions see the form's members and the application's
    // (its datasets) by their plain names, as the sample's script uses them.
    registerScript: function (name, script) {
        var text = String(script);
        var body = text.substring(text.indexOf('{') + 1, text.lastIndexOf('}'));
        var names = [], found, declared = /^\s*function\s+([A-Za-z_$][\w$]*)\s*\(/gm;
        while ((found = declared.exec(body)) !== null)
            names.push(found[1]);
        var members = new Function('application', 'with (application) { with (this) {\n' + body + '\nreturn {' +
                                   names.map(function (n) { return n + ': ' + n; }).join(', ') + '};\n} }')
                          .call(this, application);
        for (var i = 0; i < names.length; ++i)
            this[names[i]] = members[names[i]];
    },
    // A service call: the inputs are not sent (the sample's list needs
    // none); the answer's datasets fill the outputs it names, then the
    // callback of the form runs with the answer's code and message.
    transaction: function (id, url, inputs, outputs, args, callback) {
        var answer = __parseSsv(__loadText(application._serviceUrl(url)));
        String(outputs).split(/\s+/).forEach(function (pair) {
            var sides = pair.split('=');
            if (sides.length !== 2)
                return;
            var target = sides[0] in this && '_fillFrom' in this[sides[0]] ? this[sides[0]] : application._datasets[sides[0]];
            if (target && answer.datasets[sides[1]])
                target._fillFrom(answer.datasets[sides[1]]);
        }, this);
        if (callback && callback in this)
            this[callback](id, answer.code, answer.message);
    },
    getSetter: function (name) { return __setterOf(this, name); },
    _addPreloadList: function () {}
});

// The service's answer: "SSV:utf-8", the code and message, then each
// dataset's columns and rows (records end with RS, units split by US).
function __parseSsv(text) {
    var records = text.split('\x1e'), answer = {code: -1, message: '', datasets: {}}, dataset = null;
    function unit(value) {
        if (value.length > 1 && value.charAt(0) === '"')
            return value.substring(1, value.length - 1).replace(/\\(.)/g, '$1');
        return value;
    }
    for (var i = 1; i < records.length; ++i) {
        var units = records[i].split('\x1f');
        if (i === 1) {
            units.forEach(function (part) {
                var at = part.indexOf('=');
                var key = part.substring(0, part.indexOf(':'));
                if (key === 'ErrorCode')
                    answer.code = __number(part.substring(at + 1));
                else if (key === 'ErrorMsg')
                    answer.message = unit(part.substring(at + 1));
            });
        } else if (records[i].indexOf('Dataset:') === 0) {
            dataset = answer.datasets[records[i].substring(8)] = {columns: [], rows: []};
        } else if (dataset && units[0] === '_RowType_') {
            dataset.columns = units.slice(1).map(function (column) { return column.substring(0, column.indexOf(':')); });
        } else if (dataset && units[0] !== '') {
            var row = {};
            for (var c = 0; c < dataset.columns.length; ++c)
                row[dataset.columns[c]] = unit(units[c + 1] || '');
            dataset.rows.push(row);
        } else {
            dataset = null;
        }
    }
    return answer;
}

// --- the dataset and the bind items -------------------------------------

__mix(Dataset.prototype, {
    set_useclientlayout: function (value) { this.useclientlayout = String(value) === 'true'; },
    _fillFrom: function (answer) {
        this.rows = answer.rows.map(function (row) {
            var values = {};
            for (var name in row)
                values[name] = row[name];
            return values;
        });
        this.rowposition = this.rows.length ? 0 : -1;
        this._refresh();
    },
    _refresh: function () {
        for (var i = 0; i < this._binds.length; ++i)
            this._binds[i]._bindTo(this, this._binds[i]._column);
        if ('_viewers' in this)
            for (var name in this._viewers)
                this._viewers[name]._render();
    },
    setColumn: function (row, column, value) {
        if (!this.rows[row])
            return false;
        this.rows[row][column] = value;
        if ('_viewers' in this)
            for (var name in this._viewers)
                this._viewers[name]._render();
        return true;
    },
    findRow: function (column, value) {
        for (var row = 0; row < this.rows.length; ++row)
            if (String(this.rows[row][column]) === String(value))
                return row;
        return -1;
    },
    addRow: function () {
        var values = {};
        this.colinfo.forEach(function (column) { values[column] = ''; });
        this.rows.push(values);
        return this.rows.length - 1;
    },
    getSum: function (column) {
        var sum = 0;
        this.rows.forEach(function (row) { sum += parseFloat(row[column]) || 0; });
        return sum;
    }
});
// A dataset by name: the form's (or its container's form) first, then the
// application's.
function __datasetOf(component, name) {
    var form = component;
    while (form && !('_is_form' in form && form._is_form))
        form = form._form;
    if (form && name in form && '_fillFrom' in form[name])
        return form[name];
    return application._datasets[name] || null;
}
function __viewDataset(component, name) {
    var dataset = __datasetOf(component, name);
    if (dataset) {
        if (!('_viewers' in dataset))
            dataset._viewers = {};
        dataset._viewers[component._label] = component;
    }
    return dataset;
}
// "divOrder.edtCustomer": the component below the form.
BindItem.prototype.bind = function () {
    var dataset = application._datasets[this.datasetid];
    var component = this._form;
    this.compid.split('.').forEach(function (part) {
        component = component && part in component ? component[part] : null;
    });
    if (!dataset || !component || !('_bindTo' in component))
        throw new Error('not in the test extension: bind of ' + this.compid + ' to ' + this.datasetid);
    component._column = this.columnid;
    dataset._binds.push(component);
    component._bindTo(dataset, this.columnid);
};

// --- the components -----------------------------------------------------

// The setters the sample's forms call that only keep their value.
var __keptSetters = ['align', 'binddataset', 'codecolumn', 'columncount', 'cssclass', 'datacolumn', 'dateformat',
                     'editformat', 'falsevalue', 'innerdataset', 'inputfilter', 'locale', 'mask', 'maxlength',
                     'readonly', 'tabindex', 'taborder', 'tabstop', 'truevalue', 'type', 'url', 'viewcount'];
function __setterOf(object, name) {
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
var __sharedMembers = {
    getSetter: function (name) { return __setterOf(this, name); },
    setFocus: function () {
        var handle = this._input || this._handle;
        if (handle)
            lumetra.__setElementHandleFocus(handle);
        return true;
    },
    addLayout: function (name, layout) {
        if (layout.fn)
            layout.fn.call(this, this);
    },
    // The first click handled ends the application.
    _onclickElement: function () {
        this._fire('onclick', {eventid: 'onclick', fromobject: this, fromreferenceobject: this});
        application.exit();
    },
    _render: function () {}
};
__keptSetters.forEach(function (name) {
    __sharedMembers['set_' + name] = function (value) {
        this[name] = value;
        if (this._handle)
            this._render();
    };
});

// What a component reads before it is given: a name missing from one of
// the framework's objects reads as a value that throws.
function __initialise(component) {
    __keptSetters.forEach(function (kept) { component[kept] = ''; });
    component._parts = [];
    component._pages = [];
    component._formats = '';
}

// Each component: the least framework's base, its path and parent
// recorded, the shared members, its style applied once it is built.
__defineComponent = function (kind, build, members) {
    var component = function (name, position, left, top, width, height, right, bottom, parent) {
        var self = __Component(this, kind, name, position, left, top, width, height);
        __initialise(self);
        var parentLabel = __labelOf(parent);
        self._label = parent && '_is_form' in parent && parent._is_form ? name : parentLabel + '.' + name;
        __record('new ' + kind + ' ' + self._label + ' ' + [self._left, self._top, self._width, self._height].join(',') +
                 ' in ' + (parent === application ? 'application' : parentLabel));
        return self;
    };
    __mix(component.prototype, __EventTarget);
    __mix(component.prototype, __ComponentMembers);
    __mix(component.prototype, __sharedMembers);
    component.prototype._build = function (form) {
        build.call(this, form);
        __applyStyle(this, kind, this._handle, this._textHandle || this._input);
        this._render();
    };
    __mix(component.prototype, members || {});
    lumetra[kind] = component;
    return component;
};

// The pieces the boxes are made of.
function __box(owner, parent, left, top, width, height, background, border) {
    var handle = lumetra.__createControlElementHandle(owner, owner._window || parent._window, left, top, width,
                                                      height);
    if (background !== undefined)
        lumetra.__setElementHandleBackgroundColor(handle, background);
    if (border !== undefined)
        lumetra.__setElementHandleBorder(handle, 'solid', 1, border);
    return handle;
}
function __label(owner, window, parentHandle, left, top, width, height, text, align, color, bold) {
    var handle = lumetra.__createTextElementHandle(owner, window, left, top, width, height);
    lumetra.__appendElementHandle(parentHandle, handle);
    lumetra.__setElementHandleFont(handle, 'DejaVu Sans', 9, !!bold);
    lumetra.__setElementHandleColor(handle, color === undefined ? 0x202020FF : color);
    lumetra.__setElementHandleAlign(handle, align || 'left', 'middle');
    lumetra.__setElementHandleText(handle, String(text));
    return handle;
}
// The children a box draws anew each time it renders.
function __clearParts(component) {
    component._parts.forEach(function (part) {
        lumetra.__unlinkElementHandle(part.parent, part.handle);
        lumetra.__destroyElementHandle(part.parent, part.handle);
    });
    component._parts = [];
}
// A handle drawn inside the component's own box (appended there when it
// is not yet), removed at its next rendering.
function __part(component, handle, appended) {
    if (!appended)
        lumetra.__appendElementHandle(component._handle, handle);
    component._parts.push({parent: component._handle, handle: handle});
    return handle;
}
function __drawnPart(component, handle) { return __part(component, handle, true); }
function __frameBuild(form) {
    this._window = form._window;
    this._handle = __box(this, form, this._left, this._top, this._width, this._height, 0xFFFFFFFF, 0x7A8796FF);
}
var __grey = 0x7A8796FF;
// The inner dataset's text for a code.
function __innerText(component, code) {
    var dataset = component.innerdataset ? __datasetOf(component, component.innerdataset) : null;
    if (!dataset)
        return String(code);
    for (var row = 0; row < dataset.rows.length; ++row)
        if (String(dataset.rows[row][component.codecolumn]) === String(code))
            return dataset.rows[row][component.datacolumn];
    return '';
}
// A field that shows its bound column's value as the component formats it.
var __boundMembers = {
    _bindTo: function (dataset, column) {
        this._dataset = dataset;
        this._column = column;
        var value = dataset.rows[dataset.rowposition];
        this._value = value && value[column] !== undefined ? String(value[column]) : '';
        this._render();
    },
    set_value: function (value) {
        this._value = value === null || value === undefined ? '' : String(value);
        if (this._dataset && this._dataset.rows[this._dataset.rowposition])
            this._dataset.rows[this._dataset.rowposition][this._column] = this._value;
        this._render();
    }
};
function __fieldRender(textOf, button) {
    return function () {
        if (!this._handle)
            return;
        __clearParts(this);
        var right = button ? this._height : 0;
        __drawnPart(this, __label(this, this._window, this._handle, 4, 0, this._width - 8 - right, this._height,
                             textOf.call(this, this._value), this.align && /^right/.test(this.align) ? 'right' : 'left'));
        if (button) {
            var drop = __part(this, __box(this, this, this._width - right, 0, right, this._height, 0xDDE3EAFF, __grey));
            __label(this, this._window, drop, 0, 0, right, this._height, 'v', 'center');
        }
    };
}
// "#,##0" and "#,##0.00": grouped digits and as many decimals.
function __formatNumber(value, mask) {
    if (value === '' || isNaN(parseFloat(value)))
        return '';
    var point = String(mask || '').indexOf('.'), decimals = point < 0 ? 0 : mask.length - point - 1;
    var parts = parseFloat(value).toFixed(decimals).split('.');
    parts[0] = parts[0].replace(/\B(?=(\d{3})+(?!\d))/g, ',');
    return parts.join('.');
}

var MaskEdit = __defineComponent('MaskEdit', __frameBuild, __mix2(__boundMembers, {
    _render: __fieldRender(function (value) { return this.type === 'number' ? __formatNumber(value, this.mask) : value; })
}));
var Calendar = __defineComponent('Calendar', __frameBuild, __mix2(__boundMembers, {
    _render: __fieldRender(function (value) {
        var day = /^(\d{4})(\d{2})(\d{2})$/.exec(String(value));
        return day ? day[1] + '-' + day[2] + '-' + day[3] : value;
    }, true)
}));
var Combo = __defineComponent('Combo', __frameBuild, __mix2(__boundMembers, {
    _render: __fieldRender(function (value) { return __innerText(this, value); }, true)
}));
// The inner dataset's items in columns, the bound code's item marked.
var Radio = __defineComponent('Radio', function (form) {
    this._window = form._window;
    this._handle = __box(this, form, this._left, this._top, this._width, this._height);
}, __mix2(__boundMembers, {
    _render: function () {
        if (!this._handle)
            return;
        __clearParts(this);
        var dataset = this.innerdataset ? __datasetOf(this, this.innerdataset) : null;
        var columns = __number(this.columncount) || 1, width = Math.floor(this._width / columns);
        for (var row = 0; dataset && row < dataset.rows.length; ++row) {
            var left = (row % columns) * width, code = dataset.rows[row][this.codecolumn];
            var mark = __part(this, __box(this, this, left + 2, 6, 12, 12, String(code) === this._value ? 0x2F5F8FFF :
                                                                           0xFFFFFFFF, __grey));
            __drawnPart(this, __label(this, this._window, this._handle, left + 18, 0, width - 18, this._height,
                                 dataset.rows[row][this.datacolumn]));
        }
    }
}));
var CheckBox = __defineComponent('CheckBox', function (form) {
    this._window = form._window;
    this._handle = __box(this, form, this._left, this._top, this._width, this._height);
}, __mix2(__boundMembers, {
    _showText: function () { this._render(); },
    _render: function () {
        if (!this._handle)
            return;
        __clearParts(this);
        var checked = this._value !== '' && this._value === String(this.truevalue);
        var mark = __part(this, __box(this, this, 2, 6, 12, 12, checked ? 0x2F5F8FFF : 0xFFFFFFFF, __grey));
        __drawnPart(this, __label(this, this._window, this._handle, 18, 0, this._width - 18, this._height, this.text));
    }
}));

// The tab: a strip of its pages' titles over the shown page.
var Tab = __defineComponent('Tab', __frameBuild, {
    addChild: function (name, page) {
        this[name] = page;
        this._pages.push(page);
        page._attach(this);
        this._render();
    },
    _render: function () {
        if (!this._handle)
            return;
        __clearParts(this);
        var pages = this._pages, left = 0, shown = __number(this.tabindex);
        for (var i = 0; i < pages.length; ++i) {
            var width = 12 + 7 * String(pages[i].text).length;
            var button = __part(this, __box(this, this, left, 0, width, 24, i === shown ? 0xFFFFFFFF : 0xDDE3EAFF, __grey));
            __label(this, this._window, button, 0, 0, width, 24, pages[i].text, 'center', 0x202020FF, i === shown);
            lumetra.__setElementHandleVisible(pages[i]._handle, i === shown);
            left += width;
        }
    }
});
function Tabpage(name, parent) {
    var self = __Component(this, 'Tabpage', name, 'absolute', 0, 0, 0, 0);
    __initialise(self);
    self._label = __labelOf(parent) + '.' + name;
    __record('new Tabpage ' + self._label + ' in ' + __labelOf(parent));
    return self;
}
__mix(Tabpage.prototype, __EventTarget);
__mix(Tabpage.prototype, __ComponentMembers);
__mix(Tabpage.prototype, __sharedMembers);
__mix(Tabpage.prototype, {
    _build: function (tab) {
        this._window = tab._window;
        this._width = tab._width - 2;
        this._height = tab._height - 26;
        this._handle = __box(this, tab, 1, 25, this._width, this._height);
    },
    _showText: function () {
        if (this._form)
            this._form._render();
    },
    addChild: function (name, child) {
        this[name] = child;
        child._attach(this);
    }
});
lumetra.Tabpage = Tabpage;

// The grid: its format's head texts, then a line per row of its bound
// dataset (the "bind:" cells), as many as fit.
var Grid = __defineComponent('Grid', __frameBuild, {
    _setContents: function (formats) { this._formats = String(formats); },
    _render: function () {
        if (!this._handle || !this._formats)
            return;
        __clearParts(this);
        var sizes = [], heads = [], binds = [], found;
        var column = /<Column size="(\d+)"\/>/g, cell = /<Cell col="(\d+)"(?: colspan="\d+")? text="([^"]*)"([^>]*)\/>/g;
        while ((found = column.exec(this._formats)) !== null)
            sizes.push(__number(found[1]));
        var head = /<Band id="head">([\s\S]*?)<\/Band>/.exec(this._formats);
        var body = /<Band id="body">([\s\S]*?)<\/Band>/.exec(this._formats);
        while (head && (found = cell.exec(head[1])) !== null)
            heads[__number(found[1])] = found[2];
        while (body && (found = cell.exec(body[1])) !== null)
            binds[__number(found[1])] = {column: found[2].replace(/^bind:/, ''), attributes: found[3]};
        var dataset = this.binddataset ? __viewDataset(this, this.binddataset) : null;
        var rows = dataset ? Math.min(dataset.rows.length, Math.floor((this._height - 26) / 22)) : 0;
        for (var line = -1; line < rows; ++line) {
            var left = 0, top = line < 0 ? 0 : 24 + line * 22;
            var strip = __part(this, __box(this, this, 1, top + 1, this._width - 2, line < 0 ? 24 : 22,
                                           line < 0 ? 0xDDE3EAFF : (line % 2 ? 0xF5F7FAFF : 0xFFFFFFFF)));
            for (var c = 0; c < sizes.length; ++c) {
                var text = line < 0 ? heads[c] || '' : this._cellText(dataset, line, binds[c]);
                var right = line >= 0 && binds[c] && /align="right/.test(binds[c].attributes);
                __label(this, this._window, strip, left + 4, 0, sizes[c] - 8, line < 0 ? 24 : 22, text,
                        right ? 'right' : 'left', 0x202020FF, line < 0);
                left += sizes[c];
            }
        }
    },
    _cellText: function (dataset, row, bind) {
        if (!bind)
            return '';
        var value = dataset.rows[row][bind.column];
        value = value === undefined ? '' : String(value);
        if (/displaytype="number"/.test(bind.attributes))
            return __formatNumber(value, (/mask="([^"]*)"/.exec(bind.attributes) || [])[1]);
        if (/displaytype="date"/.test(bind.attributes))
            return value.replace(/^(\d{4})(\d{2})(\d{2})$/, '$1-$2-$3');
        if (/displaytype="checkbox"/.test(bind.attributes))
            return value === '1' ? 'yes' : '';
        return value;
    }
});

// The chart: its title and a bar per row of its bound dataset.
var Chart = __defineComponent('Chart', __frameBuild, {
    _setContents: function (formats) { this._formats = String(formats); },
    _render: function () {
        if (!this._handle || !this._formats)
            return;
        __clearParts(this);
        var title = (/<ChartTitle [^>]*text="([^"]*)"/.exec(this._formats) || [])[1] || '';
        var data = ((/<ChartSeries [^>]*data="bind:([^"]*)"/.exec(this._formats) || [])[1]) || '';
        var label = ((/<ChartAxis id="xaxis" label="bind:([^"]*)"/.exec(this._formats) || [])[1]) || '';
        __drawnPart(this, __label(this, this._window, this._handle, 8, 4, this._width - 16, 22, title, 'center',
                             0x2F5F8FFF, true));
        var dataset = this.binddataset ? __viewDataset(this, this.binddataset) : null;
        var rows = dataset ? dataset.rows : [], top = 32, height = this._height - top - 28, most = 0;
        rows.forEach(function (row) { most = Math.max(most, parseFloat(row[data]) || 0); });
        var width = rows.length ? Math.floor((this._width - 40) / rows.length) : 0;
        for (var i = 0; i < rows.length; ++i) {
            var size = most > 0 ? Math.round(height * (parseFloat(rows[i][data]) || 0) / most) : 0;
            var bar = __part(this, __box(this, this, 20 + i * width + width / 4, top + height - size, width / 2, size,
                                         0x3A6D9FFF));
            __drawnPart(this, __label(this, this._window, this._handle, 20 + i * width, top + height + 4, width, 20,
                                 rows[i][label] || '', 'center'));
        }
    }
});

function __mix2(first, second) {
    var both = {};
    __mix(both, first);
    __mix(both, second);
    return both;
}
