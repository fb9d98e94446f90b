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

