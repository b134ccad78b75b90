// A self-signed certificate for 127.0.0.1, made in a temporary folder, for HTTPS servers in tests.
#pragma once
#include "TempFolder.h"

#include <cstdlib>
#include <string>

namespace mibble::fixtures {

struct LoopbackCertificate {
    TempFolder folder;
    std::string cert = (folder / "cert.pem").string();
    std::string key = (folder / "key.pem").string();

    // False when openssl could not make one; the test then has nothing to run against.
    bool Make() const
    {
        auto command = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 -subj /CN=loopback"
                       " -addext subjectAltName=IP:127.0.0.1 -keyout " + key + " -out " + cert + " >/dev/null 2>&1";
        return std::system(command.c_str()) == 0;
    }
};

} // namespace mibble::fixtures
