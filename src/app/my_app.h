#pragma once

class AppContext;
class QWidget;

// The app root: installs the look and the interface language and shows the market's home in
// the main window.
class MyApp {
public:
    explicit MyApp(AppContext& context);

private:
    // The two-tab shell in the CN market, the translate page alone in the US market.
    QWidget* buildHome();

    AppContext& _context;
};
