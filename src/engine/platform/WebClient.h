#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct WebResponse {
    bool done = false;  // turns true at the start of a frame; the rest is empty until then
    std::string error;  // empty on success. An HTTP status of 400 or more is an error.
    std::string body;
};

// Fetches http and https addresses, and no other kind even through a redirect, without ever blocking a frame.
class WebClient {
public:
    // Certificates are checked against the system's authorities, or against those in the PEM file given.
    explicit WebClient(std::string authoritiesFile = {});
    ~WebClient();

    // A body of more than `largest` bytes is an error, and is dropped as it comes.
    std::shared_ptr<const WebResponse> Get(const std::string& address, std::size_t largest = SIZE_MAX);
    // The engine calls this at the start of each frame, to hand over what has finished.
    void Deliver();
    bool busy() const { return !_transfers.empty(); }

private:
    struct Transfer;

    std::string _authoritiesFile;
    std::vector<std::unique_ptr<Transfer>> _transfers;
};
