obj = new Dataset("dsOrders", this);
obj._setContents("<ColumnInfo><Column id=\"order_id\" type=\"INT\" size=\"4\"/><Column id=\"customer\" type=\"STRING\" size=\"40\"/><Column id=\"product\" type=\"STRING\" size=\"40\"/><Column id=\"category\" type=\"STRING\" size=\"2\"/><Column id=\"quantity\" type=\"INT\" size=\"4\"/><Column id=\"amount\" type=\"DECIMAL\" size=\"16\"/><Column id=\"order_date\" type=\"DATE\" size=\"8\"/><Column id=\"priority\" type=\"STRING\" size=\"1\"/><Column id=\"paid\" type=\"INT\" size=\"4\"/><Column id=\"note\" type=\"STRING\" size=\"200\"/></ColumnInfo>");
this._addDataset(obj.name, obj);
obj = null;

obj = new Dataset("dsTotals", this);
obj.set_useclientlayout("true");
obj._setContents("<ColumnInfo><Column id=\"category\" type=\"STRING\" size=\"2\"/><Column id=\"amount\" type=\"DECIMAL\" size=\"16\"/><Column id=\"orders\" type=\"INT\" size=\"4\"/><Column id=\"name\" type=\"STRING\" size=\"16\"/></ColumnInfo>");
this._addDataset(obj.name, obj);
obj = null;

