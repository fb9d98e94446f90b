// The least CheckBox: a small box, ticked when its value is its true
// value, and its text beside it.
var CheckBox = __defineComponent('CheckBox', function (form) {
    this._window = form._window;
    this._handle = lumetra.__createContainerElementHandle(this, form._window, this._left, this._top, this._width,
                                                          this._height);
}, __mixed(__bound, {
    _showText: function () { this._render(); },
    _render: function () {
        if (!this._handle)
            return;
        __dropParts(this);
        var top = Math.floor((this._height - 14) / 2);
        var box = __keepPart(this, this._handle, __drawBox(this, this._window, this._handle, 1, top, 14, 14,
                                                           0xFFFFFFFF, __lineColor));
        if (this._value !== '' && this._value === String(this.truevalue))
            __drawText(this, this._window, box, 0, 0, 14, 14, '\u2713', 'center', 0x2F5F8FFF, true);
        __keepPart(this, this._handle, __drawText(this, this._window, this._handle, 20, 0, this._width - 20,
                                                  this._height, this.text));
    }
}));
