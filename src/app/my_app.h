#pragma once

class AppContext;

// The app root: installs the look and the interface language and shows the market's home in
// the main window.
class MyApp {
public:
    explicit MyApp(AppContext& context);

private:
    AppContext& _context;
};
