/*
 * Points the SDK, Vantrix and Kestrel at an HTTPS server whose certificate the client does not
 * trust. The server counts the requests that reach a handler, and the log is captured throughout.
 * The connections must fail before a request is sent, and the failures must not print the token.
 */
#include "../../platform/LoopbackCertificate.h"
#include "../Rig.h"
#include "corvel/kestrel/Kestrel.h"
#include "corvel/vantrix/Vantrix.h"

#include <gtest/gtest.h>

using namespace mibble;

TEST(Tls, AServerWithAnUntrustedCertificateGetsNoTokenAndNoKeyIsLogged)
{
    fixtures::LoopbackCertificate certificate;
    if (!certificate.Make())
        GTEST_SKIP() << "openssl could not make a certificate";

    fixtures::Loopback server(std::make_unique<httplib::SSLServer>(certificate.cert.c_str(), certificate.key.c_str()), "https");
    std::atomic<int> requests = 0;
    // A handler runs only after a completed TLS handshake, so a count of zero means no request,
    // and no header, got through.
    auto count = [&requests](const httplib::Request&, httplib::Response& response) {
        ++requests;
        response.set_content("{}", "application/json");
    };
    server.server->Get("/json", count);
    server.server->Get("/api/v1.0/config", count);
    server.server->Post("/collector/event", count);
    server.server->Post("/collector/user-property", count);
    server.Start();

    // Declared before the rig, the capture outlives it and also records what the SDK logs on its
    // way down.
    fixtures::LogCapture log;
    fixtures::Rig rig;
    auto& sdk = rig.MakeCorvel(server.Url());
    rig.Await(sdk.Initialize("secret-token", false));
    corvel::Vantrix vantrix(sdk, server.Url());
    vantrix.Initialize();
    EXPECT_THROW(rig.Await(vantrix.FetchConfig(3600)), std::runtime_error);
    corvel::Kestrel kestrel(sdk, server.Url());
    kestrel.Initialize();
    kestrel.TrackEvent("tap", {});
    // Waiting for a second error shows that a retry is refused like the first attempt; the event
    // must still be queued after both.
    EXPECT_TRUE(rig.StepUntil([&] { return kestrel.ErrorsCounter() >= 2; }, 0.1));

    EXPECT_EQ(requests, 0);
    EXPECT_EQ(kestrel.Storage().Events().Size(), 1u);
    EXPECT_TRUE(log.Contains("configuration download failed"));
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.find("secret-token"), std::string::npos) << line;
}
