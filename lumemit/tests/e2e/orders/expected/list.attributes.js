if (Form == this.constructor) {
    this.set_name("list");
    this.set_titletext("Order list");
    this._setFormPosition(null,null,null,null);
}
