/*
 * Sends requests through JsonWebRequestWrapper over real HTTP to a loopback server and checks both
 * ends. The server's handlers choose a reply by path and record what arrived, while the test
 * awaits the wrapper's result on the rig. Handlers run on server threads, so the recorded fields
 * are shared under one mutex.
 */
#include "../Rig.h"
#include "corvel/core/JsonWebRequestWrapper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace mibble;
using corvel::JsonWebRequestWrapper;
using engine::json::Value;

namespace {
// The wrapper is built on rig.client and so must be declared after rig. Its base address already
// holds "/api/v1.0", so a test passes only the rest of the path.
struct Requests : ::testing::Test {
    Requests()
    {
        server.server->Get(R"(/api/v1.0/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex);
            // The target is the raw request line with its query, still escaped; a decoded path
            // could not show how the wrapper escapes.
            seen.push_back(request.target);
            auth = request.get_header_value("Authorization");
            accept = request.get_header_value("Accept");
            // "fail" carries the same valid body as "config", so only its status 500 can make the
            // request fail.
            if (request.matches[1] == "config")
                response.set_content(R"({"a":1})", "application/json");
            else if (request.matches[1] == "empty")
                response.status = 200;
            else if (request.matches[1] == "array")
                response.set_content("[1]", "application/json");
            else if (request.matches[1] == "fail")
                response.status = 500, response.set_content(R"({"a":1})", "application/json");
            else
                response.set_content("{}", "application/json");
        });
        server.server->Post("/post", [this](const httplib::Request& request, httplib::Response&) {
            std::lock_guard lock(mutex);
            body = request.body;
        });
        server.Start();
        wrapper.SetBaseUrl(server.Url() + "/api/v1.0").AddHeader("Authorization", "Bearer t0k");
    }
    fixtures::Loopback server;
    fixtures::Rig rig;
    JsonWebRequestWrapper wrapper{rig.client};
    std::mutex mutex;
    std::vector<std::string> seen;
    std::string auth, accept, body;
};
} // namespace

TEST_F(Requests, GetsAJoinedAddressWithEscapedQueryAndTheHeaders)
{
    EXPECT_EQ(rig.Await(wrapper.Get("/config")), Value::parse(R"({"a":1})"));
    // Names are escaped as well as values: an unescaped "n=1" would read as a parameter n with the
    // value "1=5".
    rig.Await(wrapper.Get("/q", {{"name", "a b&c"}, {"n=1", std::int32_t(5)}}));
    std::lock_guard lock(mutex);
    EXPECT_EQ(seen, (std::vector<std::string>{"/api/v1.0/config", "/api/v1.0/q?name=a%20b%26c&n%3D1=5"}));
    EXPECT_EQ(auth, "Bearer t0k");
    EXPECT_EQ(accept, "application/json");
}

TEST_F(Requests, FailsOnErrorStatusesAndRepliesThatAreNotObjects)
{
    // With its dot segment resolved, the last path becomes /api/nowhere, which has no handler and
    // gets a 404. An empty 200 reply is an error for Get, though Post accepts one.
    for (const char* path : {"/empty", "/array", "/fail", "/../nowhere"})
        EXPECT_ANY_THROW(rig.Await(wrapper.Get(path))) << path;
    JsonWebRequestWrapper refused(rig.client);
    refused.SetBaseUrl("http://127.0.0.1:1");
    EXPECT_THROW(rig.Await(refused.Get("/x")), corvel::WebRequestError);
}

TEST_F(Requests, PostsCompactJsonAndTakesAnEmptyReplyAsAnEmptyObject)
{
    JsonWebRequestWrapper poster(rig.client);
    poster.SetBaseUrl(server.Url());
    // The /post handler sets no content, so the reply is an empty 200. The sent body loses its
    // spaces but keeps "b" before "a", so members stay in the order they were added.
    EXPECT_EQ(rig.Await(poster.Post("/post", Value::parse(R"({"b": [1, 2], "a": "x"})"), 10)), Value::object());
    std::lock_guard lock(mutex);
    EXPECT_EQ(body, R"({"b":[1,2],"a":"x"})");
}

TEST(RequestHeaders, ASecondHeaderOfTheSameNameIsRefused)
{
    fixtures::Rig rig;
    JsonWebRequestWrapper wrapper(rig.client);
    // The wrapper already has an Accept header of its own, so even the first one added by a caller
    // counts as a second.
    EXPECT_THROW(wrapper.AddHeader("Accept", "text/plain"), std::invalid_argument);
}
