/*
 * Runs a small HTTPS server on the loopback interface, with a certificate made on the spot. The
 * constructor certifies, binds and starts a thread that answers connections one after another;
 * tests register replies by path and read back the paths asked for. Replies and requests are
 * shared with that thread under one mutex.
 */
#include "support/HttpsServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/Strings.h"

namespace {

std::string Reply(const std::string& statusAndHeaders, const std::string& body) {
    // The length is that of the full body, and each connection carries a single reply.
    return fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", statusAndHeaders,
                       body.size(), body);
}

}  // namespace

HttpsServer::HttpsServer() : _tls(SSL_CTX_new(TLS_server_method()), SSL_CTX_free) {
    // Writing to a connection that the client has dropped would otherwise end the process.
    std::signal(SIGPIPE, SIG_IGN);
    setenv("no_proxy", "127.0.0.1", true);
    Certify();

    // The port is left at 0, so the system picks a free one; getsockname then writes it back into
    // the same struct.
    sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof local;
    auto* generic = reinterpret_cast<sockaddr*>(&local);
    _listener = socket(AF_INET, SOCK_STREAM, 0);
    if (bind(_listener, generic, size) || listen(_listener, SOMAXCONN) || getsockname(_listener, generic, &size)) {
        throw std::runtime_error("cannot listen on the loopback interface");
    }
    _port = ntohs(local.sin_port);
    _thread = std::thread([this] {
        // The loop ends when accept fails, which the destructor brings about.
        for (int connection; (connection = accept(_listener, nullptr, nullptr)) >= 0; close(connection))
            Answer(connection);
    });
}

HttpsServer::~HttpsServer() {
    // Shutting the socket down wakes the thread from accept. It is closed after the join, so the
    // thread cannot use a descriptor number that has been given to something else.
    shutdown(_listener, SHUT_RDWR);
    _thread.join();
    close(_listener);
}

void HttpsServer::Certify() {
    constexpr long kHour = 3600;
    const std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::shared_ptr<X509> certificate(X509_new(), X509_free);
    const std::shared_ptr<X509_EXTENSION> host(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"), X509_EXTENSION_free);
    X509* raw = certificate.get();
    X509_set_version(raw, X509_VERSION_3);
    // Starting an hour back tolerates a clock that is slightly behind.
    X509_gmtime_adj(X509_getm_notBefore(raw), -kHour);
    X509_gmtime_adj(X509_getm_notAfter(raw), kHour);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(raw), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("loopback"), -1, -1, 0);
    // Issuer and subject are the same, as the certificate signs itself; a client can therefore
    // trust it through the file written below.
    X509_set_issuer_name(raw, X509_get_subject_name(raw));
    X509_add_ext(raw, host.get(), -1);
    X509_set_pubkey(raw, key.get());

    const std::shared_ptr<BIO> file(BIO_new_file(certificateFile().c_str(), "w"), BIO_free);
    if (!X509_sign(raw, key.get(), EVP_sha256()) || !PEM_write_bio_X509(file.get(), raw) ||
        !SSL_CTX_use_certificate(_tls.get(), raw) || !SSL_CTX_use_PrivateKey(_tls.get(), key.get())) {
        throw std::runtime_error("cannot make a certificate");
    }
}

std::string HttpsServer::address() const {
    return fmt::format("https://127.0.0.1:{}/", _port);
}

void HttpsServer::Serve(const std::string& path, const std::string& body) {
    SetReply(path, Reply("200 OK", body));
}

void HttpsServer::Redirect(const std::string& path, const std::string& target) {
    SetReply(path, Reply("302 Found\r\nLocation: " + target, ""));
}

void HttpsServer::ServeCutShort(const std::string& path, const std::string& body) {
    const std::string whole = Reply("200 OK", body);
    // The header still promises the whole body: of 10 bytes, 5 are sent before the connection
    // closes. A body shorter than 2 bytes loses nothing.
    SetReply(path, whole.substr(0, whole.size() - body.size() / 2));
}

void HttpsServer::SetReply(const std::string& path, std::string reply) {
    const std::lock_guard lock(_mutex);
    _replies[path] = std::move(reply);
}

std::vector<std::string> HttpsServer::requests() const {
    const std::lock_guard lock(_mutex);
    return _requests;
}

void HttpsServer::Answer(int connection) {
    const std::shared_ptr<SSL> session(SSL_new(_tls.get()), SSL_free);
    SSL_set_fd(session.get(), connection);
    if (SSL_accept(session.get()) <= 0) return;

    std::string request;
    // Reading stops at the blank line that ends the headers, so a request body is not read.
    for (char byte; !request.ends_with("\r\n\r\n"); request += byte) {
        if (SSL_read(session.get(), &byte, 1) <= 0) return;
    }
    // "GET /a/b HTTP/1.1" gives "a/b", so replies are registered without the leading slash.
    const std::string path(Words(request).at(1).substr(1));

    const std::lock_guard lock(_mutex);
    // The path is recorded before the reply goes out, so a client that has its answer will find
    // its request listed.
    _requests.push_back(path);
    const std::string reply = _replies.contains(path) ? _replies[path] : Reply("404 Not Found", "");
    SSL_write(session.get(), reply.data(), static_cast<int>(reply.size()));
    SSL_shutdown(session.get());
}
