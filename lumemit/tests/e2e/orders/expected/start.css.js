this.loadCss("theme/orders.css");
