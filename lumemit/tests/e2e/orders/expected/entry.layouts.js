//-- Default Layout
obj = new Layout("default", "", 328, 344, this.divOrder,
	//-- Layout function
	function(p) {
		p.getSetter("taborder").set("0");
		p.set_cssclass("group");
		p.getSetter("left").set("12");
		p.getSetter("top").set("42");
		p.getSetter("width").set("328");
		p.getSetter("height").set("344");

	}
);
this.divOrder.addLayout(obj.name, obj);

//-- Default Layout
obj = new Layout("default", "", 0, 0, this.tabSide.tpgTotals,
	//-- Layout function
	function(p) {
		p.set_text("Totals by category");

	}
);
this.tabSide.tpgTotals.addLayout(obj.name, obj);

//-- Default Layout
obj = new Layout("default", "", 0, 0, this,
	//-- Layout function
	function(p) {
		p.set_titletext("Order entry");

		p.stTitle.set_cssclass("title");
		p.stTitle.set_text("Order details", false);
		p.stTitle.move("12", "10", "328", "26", null, null);
		p.divOrder.getSetter("taborder").set("0");
		p.divOrder.set_cssclass("group");
		p.divOrder.getSetter("left").set("12");
		p.divOrder.getSetter("top").set("42");
		p.divOrder.getSetter("width").set("328");
		p.divOrder.getSetter("height").set("344");
		p.btnNew.set_taborder("1");
		p.btnNew.set_text("New order", false);
		p.btnNew.move("12", "398", "110", "30", null, null);
		p.btnSave.set_taborder("2");
		p.btnSave.set_cssclass("primary");
		p.btnSave.set_text("Save", false);
		p.btnSave.move("230", "398", "110", "30", null, null);
		p.tabSide.getSetter("taborder").set("3");
		p.tabSide.getSetter("left").set("12");
		p.tabSide.getSetter("top").set("442");
		p.tabSide.getSetter("width").set("328");
		p.tabSide.getSetter("height").set("190");
		p.tabSide.set_tabindex("0");
		p.tabSide.tpgTotals.set_text("Totals by category", false);
		p.tabSide.tpgHelp.set_text("Help", false);
		p.tabSide.tpgHelp.set_url("Form::help.jfdl", false);

	}
);
this.addLayout(obj.name, obj);

