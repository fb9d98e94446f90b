(function()
{
    return function()
    {
        if (!this._is_form)
            return;
        this.on_create = function()
        {
            if (Form == this.constructor) {
                this.set_name("entry");
                this.set_titletext("Order entry");
                this._setFormPosition(null,null,null,null);
            }

            obj = new Dataset("dsCategory", this);
            obj._setContents("<ColumnInfo><Column id=\"code\" type=\"STRING\" size=\"2\"/><Column id=\"name\" type=\"STRING\" size=\"16\"/></ColumnInfo><Rows><Row><Col id=\"code\">HW</Col><Col id=\"name\">Hardware</Col></Row><Row><Col id=\"code\">SW</Col><Col id=\"name\">Software</Col></Row><Row><Col id=\"code\">SV</Col><Col id=\"name\">Services</Col></Row></Rows>");
            this.addChild(obj.name, obj);

            obj = new Dataset("dsPriority", this);
            obj._setContents("<ColumnInfo><Column id=\"code\" type=\"STRING\" size=\"1\"/><Column id=\"name\" type=\"STRING\" size=\"8\"/></ColumnInfo><Rows><Row><Col id=\"code\">H</Col><Col id=\"name\">High</Col></Row><Row><Col id=\"code\">N</Col><Col id=\"name\">Normal</Col></Row><Row><Col id=\"code\">L</Col><Col id=\"name\">Low</Col></Row></Rows>");
            this.addChild(obj.name, obj);


            obj = new Static("stTitle", "absolute", "12", "10", "328", "26", null, null, this);
            obj.set_cssclass("title");
            obj.set_text("Order details");
            this.addChild(obj.name, obj);

            obj = new Div("divOrder", "absolute", "12", "42", "328", "344", null, null, this);
            obj.getSetter("taborder").set("0");
            obj.set_cssclass("group");
            this.addChild(obj.name, obj);
            obj = new Static("lblOrderId", "absolute", "12", "14", "84", "24", null, null, this.divOrder);
            obj.set_cssclass("label");
            obj.set_text("Order no.");
            this.divOrder.addChild(obj.name, obj);
            obj = new Edit("edtOrderId", "absolute", "100", "14", "96", "24", null, null, this.divOrder);
            obj.set_taborder("0");
            obj.set_tabstop("false");
            obj.set_readonly("true");
            obj.set_align("right middle");
            this.divOrder.addChild(obj.name, obj);
            obj = new Static("lblCustomer", "absolute", "12", "46", "84", "24", null, null, this.divOrder);
            obj.set_cssclass("label");
            obj.set_text("Customer");
            this.divOrder.addChild(obj.name, obj);
            obj = new Edit("edtCustomer", "absolute", "100", "46", "212", "24", null, null, this.divOrder);
            obj.set_taborder("1");
            obj.set_maxlength("40");
            obj.set_inputfilter("symbol");
            this.divOrder.addChild(obj.name, obj);
            obj = new Static("lblProduct", "absolute", "12", "78", "84", "24", null, null, this.divOrder);
            obj.set_cssclass("label");
            obj.set_text("Product");
            this.divOrder.addChild(obj.name, obj);
            obj = new Edit("edtProduct", "absolute", "100", "78", "212", "24", null, null, this.divOrder);
            obj.set_taborder("2");
            obj.set_maxlength("40");
            this.divOrder.addChild(obj.name, obj);
            obj = new Static("lblCategory", "absolute", "12", "110", "84", "24", null, null, this.divOrder);
            obj.set_cssclass("label");
            obj.set_text("Category");
            this.divOrder.addChild(obj.name, obj);
            obj = new Combo("cboCategory", "absolute", "100", "110", "150", "24", null, null, this.divOrder);
            this.divOrder.addChild(obj.name, obj);
            obj.set_taborder("3");
            obj.set_innerdataset("dsCategory");
            obj.set_codecolumn("code");
            obj.set_datacolumn("name");
            obj = new Static("lblQuantity", "absolute", "12", "142", "84", "24", null, null, this.divOrder);
            obj.set_cssclass("label");
            obj.set_text("Quantity");
            this.divOrder.addChild(obj.name, obj);
            obj = new MaskEdit("mskQuantity", "absolute", "100", "142", "96", "24", null, null, this.divOrder);
            obj.set_taborder("4");
            obj.set_type("number");
            obj.set_mask("#,##0");
            obj.set_locale("en_US");
            obj.set_align("right middle");
            this.divOrder.addChild(obj.name, obj);
            obj = new Static("lblAmount", "absolute", "12", "174", "84", "24", null, null, this.divOrder);
            obj.set_cssclass("label");
            obj.set_text("Amount");
            this.divOrder.addChild(obj.name, obj);
            obj = new MaskEdit("mskAmount", "absolute", "100", "174", "130", "24", null, null, this.divOrder);
            obj.set_taborder("5");
            obj.set_type("number");
            obj.set_mask("#,##0.00");
            obj.set_locale("en_US");
            obj.set_align("right middle");
            this.divOrder.addChild(obj.name, obj);
            obj = new Static("lblOrderDate", "absolute", "12", "206", "84", "24", null, null, this.divOrder);
            obj.set_cssclass("label");
            obj.set_text("Order date");
            this.divOrder.addChild(obj.name, obj);
            obj = new Calendar("calOrderDate", "absolute", "100", "206", "130", "24", null, null, this.divOrder);
            this.divOrder.addChild(obj.name, obj);
            obj.set_taborder("6");
            obj.set_dateformat("yyyy-MM-dd");
            obj.set_editformat("yyyy-MM-dd");
            obj = new Static("lblPriority", "absolute", "12", "238", "84", "24", null, null, this.divOrder);
            obj.set_cssclass("label");
            obj.set_text("Priority");
            this.divOrder.addChild(obj.name, obj);
            obj = new Radio("rdoPriority", "absolute", "100", "238", "212", "24", null, null, this.divOrder);
            this.divOrder.addChild(obj.name, obj);
            obj.set_taborder("7");
            obj.set_columncount("3");
            obj.set_innerdataset("dsPriority");
            obj.set_codecolumn("code");
            obj.set_datacolumn("name");
            obj = new Static("lblPaid", "absolute", "12", "270", "84", "24", null, null, this.divOrder);
            obj.set_cssclass("label");
            obj.set_text("Payment");
            this.divOrder.addChild(obj.name, obj);
            obj = new CheckBox("chkPaid", "absolute", "100", "270", "160", "24", null, null, this.divOrder);
            obj.set_taborder("8");
            obj.set_text("Paid in full");
            obj.set_truevalue("1");
            obj.set_falsevalue("0");
            this.divOrder.addChild(obj.name, obj);
            obj = new Static("lblNote", "absolute", "12", "302", "84", "24", null, null, this.divOrder);
            obj.set_cssclass("label");
            obj.set_text("Note");
            this.divOrder.addChild(obj.name, obj);
            obj = new Edit("edtNote", "absolute", "100", "302", "212", "24", null, null, this.divOrder);
            obj.set_taborder("9");
            obj.set_maxlength("200");
            this.divOrder.addChild(obj.name, obj);

            obj = new Button("btnNew", "absolute", "12", "398", "110", "30", null, null, this);
            obj.set_taborder("1");
            obj.set_text("New order");
            this.addChild(obj.name, obj);

            obj = new Button("btnSave", "absolute", "230", "398", "110", "30", null, null, this);
            obj.set_taborder("2");
            obj.set_cssclass("primary");
            obj.set_text("Save");
            this.addChild(obj.name, obj);

            obj = new Tab("tabSide", "absolute", "12", "442", "328", "190", null, null, this);
            obj.getSetter("taborder").set("3");
            obj.set_tabindex("0");
            this.addChild(obj.name, obj);
            obj = new Tabpage("tpgTotals", this.tabSide);
            obj.set_text("Totals by category");
            this.tabSide.addChild(obj.name, obj);
            obj = new Grid("grdTotals", "absolute", "8", "8", "310", "142", null, null, this.tabSide.tpgTotals);
            obj.set_binddataset("dsTotals");
            obj._setContents("<Formats><Format id=\"default\"><Columns><Column size=\"122\"/><Column size=\"70\"/><Column size=\"116\"/></Columns><Rows><Row band=\"head\" size=\"24\"/><Row band=\"body\" size=\"24\"/><Row band=\"summary\" size=\"24\"/></Rows><Band id=\"head\"><Cell col=\"0\" text=\"Category\"/><Cell col=\"1\" text=\"Orders\"/><Cell col=\"2\" text=\"Amount\"/></Band><Band id=\"body\"><Cell col=\"0\" text=\"bind:name\"/><Cell col=\"1\" text=\"bind:orders\" displaytype=\"number\" align=\"right middle\"/><Cell col=\"2\" text=\"bind:amount\" displaytype=\"number\" mask=\"#,##0.00\" align=\"right middle\"/></Band><Band id=\"summary\"><Cell col=\"0\" text=\"Total\"/><Cell col=\"1\" text=\"expr:dsTotals.getSum('orders')\" displaytype=\"number\" align=\"right middle\"/><Cell col=\"2\" text=\"expr:dsTotals.getSum('amount')\" displaytype=\"number\" mask=\"#,##0.00\" align=\"right middle\"/></Band></Format></Formats>");
            this.tabSide.tpgTotals.addChild(obj.name, obj);
            obj = new Tabpage("tpgHelp", this.tabSide);
            obj.set_text("Help");
            obj.set_url("Form::help.jfdl");
            this.tabSide.addChild(obj.name, obj);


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


            obj = new BindItem("bOrderId","divOrder.edtOrderId","value","dsOrders","order_id");
            this.addChild(obj.name, obj);
            obj.bind();
            obj = new BindItem("bCustomer","divOrder.edtCustomer","value","dsOrders","customer");
            this.addChild(obj.name, obj);
            obj.bind();
            obj = new BindItem("bProduct","divOrder.edtProduct","value","dsOrders","product");
            this.addChild(obj.name, obj);
            obj.bind();
            obj = new BindItem("bCategory","divOrder.cboCategory","value","dsOrders","category");
            this.addChild(obj.name, obj);
            obj.bind();
            obj = new BindItem("bQuantity","divOrder.mskQuantity","value","dsOrders","quantity");
            this.addChild(obj.name, obj);
            obj.bind();
            obj = new BindItem("bAmount","divOrder.mskAmount","value","dsOrders","amount");
            this.addChild(obj.name, obj);
            obj.bind();
            obj = new BindItem("bOrderDate","divOrder.calOrderDate","value","dsOrders","order_date");
            this.addChild(obj.name, obj);
            obj.bind();
            obj = new BindItem("bPriority","divOrder.rdoPriority","value","dsOrders","priority");
            this.addChild(obj.name, obj);
            obj.bind();
            obj = new BindItem("bPaid","divOrder.chkPaid","value","dsOrders","paid");
            this.addChild(obj.name, obj);
            obj.bind();
            obj = new BindItem("bNote","divOrder.edtNote","value","dsOrders","note");
            this.addChild(obj.name, obj);
            obj.bind();

        };
        this.loadPreloadList = function()
        {
            this._addPreloadList("fdl", "Form::help.jfdl");
        };
        this.registerScript("entry.jfdl", function() {

        // What the tests (and the status bar) wait on: 1 once the orders are
        // loaded; "<code>|<message>" of the last save.
        var loaded = 0;
        var saved = "";

        function entry_onload(obj, e)
        {
            loadOrders();
        }

        function loadOrders()
        {
            transaction("list", "Svc::orders_list", "", "dsOrders=orders dsTotals=totals", "", "cb_list", true, 2);
        }

        // The totals come by category code; the chart and the totals grid show
        // the category's name.
        function nameTotals()
        {
            for (var row = 0; row < dsTotals.getRowCount(); row++) {
                var code = dsTotals.getColumn(row, "category");
                var found = dsCategory.findRow("code", code);
                dsTotals.setColumn(row, "name", found < 0 ? code : dsCategory.getColumn(found, "name"));
            }
        }

        function cb_list(id, code, msg)
        {
            if (code == 0) {
                loaded = 1;
                nameTotals();
            }
        }

        function cb_save(id, code, msg)
        {
            saved = code + "|" + msg;
            // A saved order gets its number from the server: the list is read again.
            if (code == 0)
                loadOrders();
        }

        function btnSave_onclick(obj, e)
        {
            transaction("save", "Svc::orders_save", "orders=dsOrders:U", "", "", "cb_save", true, 0);
        }

        // A new order starts as the most recent one in the list is dated (the
        // list comes newest first), of normal priority, unpaid, one piece.
        function btnNew_onclick(obj, e)
        {
            var latest = dsOrders.getRowCount() > 0 ? dsOrders.getColumn(0, "order_date") : "";
            var row = dsOrders.addRow();
            dsOrders.setColumn(row, "order_id", 0);
            dsOrders.setColumn(row, "category", "HW");
            dsOrders.setColumn(row, "quantity", 1);
            dsOrders.setColumn(row, "amount", 0);
            dsOrders.setColumn(row, "order_date", latest);
            dsOrders.setColumn(row, "priority", "N");
            dsOrders.setColumn(row, "paid", 0);
            dsOrders.setColumn(row, "note", "");
            dsOrders.rowposition = row;
            divOrder.edtCustomer.setFocus();
        }
        
        });


        this.on_initEvent = function()
        {
            this.addEventHandler("onload", this.entry_onload, this);
            this.btnNew.addEventHandler("onclick", this.btnNew_onclick, this);
            this.btnSave.addEventHandler("onclick", this.btnSave_onclick, this);

        };

        this.loadIncludeScript("entry.jfdl");
        this.loadPreloadList();
    };
})();
