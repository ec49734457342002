#pragma once

#include <QCoro/QCoroTask>

class TokenStore;

// Whether the store holds a session to send with: a non-empty access token or refresh token.
// `tokens` must outlive the task.
QCoro::Task<bool> hasStoredSession(TokenStore& tokens);

// Fails with the plain failure "Not logged in" when the store holds no session, so a call
// that needs one is never sent without it.
QCoro::Task<> ensureStoredSession(TokenStore& tokens);
