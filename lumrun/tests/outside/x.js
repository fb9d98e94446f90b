var outside = 1;
