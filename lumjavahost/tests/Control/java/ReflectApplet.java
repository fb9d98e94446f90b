// An applet for the reflection tests that need a display: its own method,
// those of its superclass JApplet, and none further up.
import javax.swing.JApplet;

public class ReflectApplet extends JApplet {
    public int twice(int v) { return 2 * v; }
}
