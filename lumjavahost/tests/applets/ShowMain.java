// The java launcher's side of the start-to-shown benchmark: the Clock
// applet in an undecorated frame of the same size the host gives it,
// started and shown; the process ends once the frame is on screen.
package applets;

import javax.swing.JFrame;

public class ShowMain {
    public static void main(String[] args) throws Exception {
        Clock clock = new Clock();
        JFrame frame = new JFrame();
        frame.setUndecorated(true);
        frame.getContentPane().add(clock);
        frame.setBounds(0, 0, 120, 80);
        clock.init();
        clock.start();
        frame.setVisible(true);
        while (!frame.isShowing())
            Thread.sleep(1);
        System.exit(0);
    }
}
