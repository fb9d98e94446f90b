//-- Default Layout
obj = new Layout("default", "", 0, 0, this,
	//-- Layout function
	function(p) {
		p.set_titletext("Order list");

		p.stTitle.set_cssclass("title");
		p.stTitle.set_text("Orders", false);
		p.stTitle.move("12", "10", "300", "26", null, null);
		p.stHint.set_cssclass("hint");
		p.stHint.set_text("Click a column title to sort", false);
		p.stHint.set_align("right middle");
		p.stHint.move("340", "10", "320", "26", null, null);
		p.grdOrders.set_binddataset("dsOrders");
		p.grdOrders.move("12", "42", "648", "370", null, null);
		p.chtTotals.set_binddataset("dsTotals");
		p.chtTotals.set_viewcount("3");
		p.chtTotals.move("12", "424", "648", "208", null, null);

	}
);
this.addLayout(obj.name, obj);

