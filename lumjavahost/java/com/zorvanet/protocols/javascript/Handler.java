// URLs of the "javascript" protocol: an applet may name one (for
// showDocument), but nothing is read through it, since script runs only
// through the form. Opening one fails.
package com.zorvanet.protocols.javascript;

import java.io.IOException;
import java.net.URL;
import java.net.URLConnection;
import java.net.URLStreamHandler;

public class Handler extends URLStreamHandler {
    protected URLConnection openConnection(URL url) throws IOException {
        throw new IOException("javascript: URLs are run by the form, not read");
    }
}
