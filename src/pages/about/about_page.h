#pragma once

#include "pages/account/account_screen.h"

class AppContext;

// The product's name, icon and version, where the name comes from, the published policies and
// the ways to reach support; redrawn whenever the configuration changes.
class AboutPage : public AccountScreen {
    Q_OBJECT

public:
    explicit AboutPage(AppContext& context, QWidget* parent = nullptr);

private:
    void _render();

    AppContext& _context;
};
