#pragma once

#include <chrono>

namespace devserver {

// How many wrong guesses sign-in and password reset take before they refuse for a while. Far
// above what a person mistyping ever reaches; tests lower them.
struct SignInLimits {
    // Failures count while they are younger than this.
    std::chrono::seconds window{std::chrono::hours(1)};
    // Wrong passwords given for one account.
    int wrongPasswordsPerAccount = 10;
    // Wrong reset codes given for one account, whichever of its codes they were meant for.
    int wrongCodesPerAccount = 10;
    // Wrong passwords, wrong codes and unknown accounts from one address, for any account.
    int failuresPerAddress = 100;
    // Between two reset codes for one account.
    std::chrono::seconds codeInterval{60};
};

} // namespace devserver
