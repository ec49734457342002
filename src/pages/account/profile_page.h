#pragma once

#include "pages/account/account_screen.h"

class AppContext;

// The account screen: who is signed in, their balance, plan and its end, the ways to the plans
// page and the credit history, and signing out. It keeps nothing itself: it shows what the
// user and configuration providers hold and redraws whenever either changes.
class ProfilePage : public AccountScreen {
    Q_OBJECT

public:
    explicit ProfilePage(AppContext& context, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void _render();
    QWidget* _signedInContent();
    QWidget* _header();
    QWidget* _signOutButton();
    void _open(QWidget* page);
    void _signOut();

    AppContext& _context;
    bool _shownOnce = false;
};
