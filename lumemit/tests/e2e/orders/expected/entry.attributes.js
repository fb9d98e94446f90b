if (Form == this.constructor) {
    this.set_name("entry");
    this.set_titletext("Order entry");
    this._setFormPosition(null,null,null,null);
}
