// An error a script call reports to the applet.
package netscape.javascript;

public class JSException extends Exception {
    public String filename;
    public int lineno;
    public String source;
    public int tokenIndex;

    public JSException() {
    }

    public JSException(String message) {
        super(message);
    }

    public JSException(String message, String filename, int lineno, String source, int tokenIndex) {
        super(message);
        this.filename = filename;
        this.lineno = lineno;
        this.source = source;
        this.tokenIndex = tokenIndex;
    }
}
