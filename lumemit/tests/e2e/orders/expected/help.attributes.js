if (Form == this.constructor) {
    this.set_name("help");
    this.set_titletext("Help");
    this._setFormPosition(null,null,null,null);
}
