(function()
{
    return function()
    {
        if (!this._is_form)
            return;
        this.on_create = function()
        {
            if (Form == this.constructor) {
                this.set_name("list");
                this.set_titletext("Order list");
                this._setFormPosition(null,null,null,null);
            }

            obj = new Dataset("dsCategory", this);
            obj._setContents("<ColumnInfo><Column id=\"code\" type=\"STRING\" size=\"2\"/><Column id=\"name\" type=\"STRING\" size=\"16\"/></ColumnInfo><Rows><Row><Col id=\"code\">HW</Col><Col id=\"name\">Hardware</Col></Row><Row><Col id=\"code\">SW</Col><Col id=\"name\">Software</Col></Row><Row><Col id=\"code\">SV</Col><Col id=\"name\">Services</Col></Row></Rows>");
            this.addChild(obj.name, obj);


            obj = new Static("stTitle", "absolute", "12", "10", "300", "26", null, null, this);
            obj.set_cssclass("title");
            obj.set_text("Orders");
            this.addChild(obj.name, obj);

            obj = new Static("stHint", "absolute", "340", "10", "320", "26", null, null, this);
            obj.set_cssclass("hint");
            obj.set_text("Click a column title to sort");
            obj.set_align("right middle");
            this.addChild(obj.name, obj);

            obj = new Grid("grdOrders", "absolute", "12", "42", "648", "370", null, null, this);
            obj.set_binddataset("dsOrders");
            obj._setContents("<Formats><Format id=\"default\"><Columns><Column size=\"52\"/><Column size=\"82\"/><Column size=\"124\"/><Column size=\"98\"/><Column size=\"78\"/><Column size=\"54\"/><Column size=\"100\"/><Column size=\"36\"/></Columns><Rows><Row band=\"head\" size=\"26\"/><Row band=\"body\" size=\"24\"/><Row band=\"summary\" size=\"26\"/></Rows><Band id=\"head\"><Cell col=\"0\" text=\"No.\"/><Cell col=\"1\" text=\"Date\"/><Cell col=\"2\" text=\"Customer\"/><Cell col=\"3\" text=\"Product\"/><Cell col=\"4\" text=\"Category\"/><Cell col=\"5\" text=\"Qty\"/><Cell col=\"6\" text=\"Amount\"/><Cell col=\"7\" text=\"Paid\"/></Band><Band id=\"body\"><Cell col=\"0\" text=\"bind:order_id\" displaytype=\"text\" align=\"right middle\"/><Cell col=\"1\" text=\"bind:order_date\" displaytype=\"date\" mask=\"yyyy-MM-dd\" align=\"center middle\"/><Cell col=\"2\" text=\"bind:customer\"/><Cell col=\"3\" text=\"bind:product\"/><Cell col=\"4\" text=\"bind:category\" displaytype=\"combo\" combodataset=\"dsCategory\" combocodecol=\"code\" combodatacol=\"name\"/><Cell col=\"5\" text=\"bind:quantity\" displaytype=\"number\" align=\"right middle\"/><Cell col=\"6\" text=\"bind:amount\" displaytype=\"number\" mask=\"#,##0.00\" align=\"right middle\"/><Cell col=\"7\" text=\"bind:paid\" displaytype=\"checkbox\" checktruevalue=\"1\" checkfalsevalue=\"0\"/></Band><Band id=\"summary\"><Cell col=\"0\" colspan=\"2\" text=\"Total\"/><Cell col=\"2\" colspan=\"3\" text=\"expr:dsOrders.getRowCount() + ' orders'\"/><Cell col=\"5\" text=\"expr:dsOrders.getSum('quantity')\" displaytype=\"number\" align=\"right middle\"/><Cell col=\"6\" text=\"expr:dsOrders.getSum('amount')\" displaytype=\"number\" mask=\"#,##0.00\" align=\"right middle\"/><Cell col=\"7\"/></Band></Format></Formats>");
            this.addChild(obj.name, obj);

            obj = new Chart("chtTotals", "absolute", "12", "424", "648", "208", null, null, this);
            obj.set_binddataset("dsTotals");
            obj.set_viewcount("3");
            obj._setContents("<Formats><Format id=\"default\"><ChartTitle id=\"title\" text=\"Amount by category\"/><ChartLegend id=\"legend\" location=\"right,top\"/><ChartBoard id=\"board\" yaxismajorunit=\"500000\"/><ChartAxis id=\"xaxis\" label=\"bind:name\"/><ChartAxis id=\"yaxis\" labelmask=\"#,##0\" rulermin=\"0\" rulermajorunit=\"500000\"/><ChartSeriesSet id=\"seriesset\"><ChartSeries id=\"amount\" label=\"Amount\" type=\"bar\" data=\"bind:amount\"/></ChartSeriesSet></Format></Formats>");
            this.addChild(obj.name, obj);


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



        };

this.registerScript("list.jfdl", function() {

// The dataset column behind each of the grid's columns, by cell index.
var sortColumns = ["order_id", "order_date", "customer", "product", "category", "quantity", "amount", "paid"];
var sorted = "";

function grdOrders_onheadclick(obj, e)
{
    var column = sortColumns[e.cell];
    if (column == null)
        return;
    sorted = sorted == "S:+" + column ? "S:-" + column : "S:+" + column;
    dsOrders.keystring = sorted;
}

});


        this.on_initEvent = function()
        {
            this.grdOrders.addEventHandler("onheadclick", this.grdOrders_onheadclick, this);

        };

        this.loadIncludeScript("list.jfdl");

    };
})();
