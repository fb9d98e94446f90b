// The least Static: its text, dark on the form, vertically centred.
var Static = __defineComponent('Static', function (form) {
    this._handle = lumetra.__createTextElementHandle(this, form._window, this._left, this._top, this._width,
                                                     this._height);
    this._textHandle = this._handle;
    lumetra.__setElementHandleFont(this._handle, 'DejaVu Sans', 11, false);
    lumetra.__setElementHandleColor(this._handle, 0x202020FF);
    lumetra.__setElementHandleAlign(this._handle, 'left', 'middle');
});
