#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/TempFolder.h"

struct ssl_ctx_st;

// A small HTTPS server on the loopback interface, with a certificate of its own making. Unknown paths get a 404.
class HttpsServer {
public:
    HttpsServer();
    ~HttpsServer();

    // Ends in "/".
    std::string address() const;
    // The PEM file that a client must trust.
    std::string certificateFile() const { return _folder / "certificate.pem"; }

    // Paths have no leading "/".
    void Serve(const std::string& path, const std::string& body);
    void Redirect(const std::string& path, const std::string& target);
    // Promises the whole body, and hangs up after half of it.
    void ServeCutShort(const std::string& path, const std::string& body);
    std::vector<std::string> requests() const;

private:
    void Certify();
    void SetReply(const std::string& path, std::string reply);
    void Answer(int connection);

    TempFolder _folder;
    std::shared_ptr<ssl_ctx_st> _tls;
    int _listener = -1;
    int _port = 0;
    mutable std::mutex _mutex;
    std::map<std::string, std::string> _replies;
    std::vector<std::string> _requests;
    std::thread _thread;
};
