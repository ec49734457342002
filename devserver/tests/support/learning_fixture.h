#pragma once

#include "support/test_server.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace devserver {

// One server with the dictionaries loaded for a whole suite, and a fresh user with 1000
// credits for each test, named after the test.
class LearningFixture : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ServerOptions options = TestServer::defaultOptions();
        options.preloadDictionaries = true;
        server = std::make_unique<TestServer>(options);
    }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override
    {
        email = std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "@example.com";
        token = server->registerUser(email).first;
        setBalance(1000);
    }

    void setBalance(int balance) const
    {
        ASSERT_EQ(server->post("/__dev/credits", {{"email", email}, {"balance", balance}}).status, 200);
    }

    int balance() const { return server->get(api("/auth/credit/info"), token).body["data"]["credit_balance"]; }

    Answer post(const std::string& path, const Json& body) const { return server->post(api(path), body, token); }

    static inline std::unique_ptr<TestServer> server;
    std::string token;
    std::string email;
};

} // namespace devserver
