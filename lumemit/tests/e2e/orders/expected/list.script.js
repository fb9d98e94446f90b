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

