#pragma once

class MainWindow;
class TrayIcon;

// Shows the program in the tray with its menu. From then on closing the window only hides it:
// a left click or "show window" brings it back, and "quit" ends the program.
void installTrayMenu(TrayIcon& tray, MainWindow& window);
