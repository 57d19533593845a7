/*
 * Answers HTTP requests from a background thread so that client tests need no outside network. The
 * constructor binds a port chosen by the system and starts the thread, which accepts a connection,
 * reads the request's head, looks up its path and lets the matching route write the reply. Routes
 * run on that thread, so a slow one delays the next connection. The destructor raises a flag,
 * joins the thread and only then closes the sockets it used.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace engine::testing {

// A tiny HTTP/1.1 server on 127.0.0.1 for the client's tests. Each route writes its own raw reply to the
// socket. It serves one connection at a time, gives every socket operation a short time-out and stops itself
// after kLifetime even if a test forgets it.
class LoopbackHttpServer {
  public:
    using Route = std::function<void(int socket)>;
    static constexpr auto kLifetime = std::chrono::seconds(30);

    explicit LoopbackHttpServer(std::map<std::string, Route> routes) : routes_(std::move(routes)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The zeroed address leaves the port at 0, which asks the system for a free one;
        // getsockname then reads back the one it gave. If a step fails, port_ stays 0.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::listen(listener_, 16) == 0 &&
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            port_ = ntohs(address.sin_port);
        }
        // Started last, when the listener and port are already set.
        thread_ = std::thread([this] { serve(); });
    }

    ~LoopbackHttpServer() {
        stopping_ = true;
        // The thread must be finished before its sockets close and before held_ is read, as held_
        // has no lock. The wait is short when idle, since serve looks at the flag after each 20 ms
        // poll.
        thread_.join();
        for (int socket : held_)
            ::close(socket);
        ::close(listener_);
    }

    int port() const { return port_; }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Counts requests without a route too, and counts each before its reply is written.
    int requestsServed() const { return served_; }

    // A port on 127.0.0.1 that nothing listens on (bound and closed again).
    static int closedPort() {
        int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(socket);
        return ntohs(address.sin_port);
    }

    // send may take only part of the data, so this goes on from where it stopped. An error or
    // time-out ends it silently, as a client under test may hang up early; MSG_NOSIGNAL keeps that
    // from killing the process with SIGPIPE.
    static void sendAll(int socket, const std::string& data) {
        size_t sent = 0;
        while (sent < data.size()) {
            ssize_t count = ::send(socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (count <= 0)
                return;
            sent += static_cast<size_t>(count);
        }
    }

    static std::string reply(int status, const std::string& reason, const std::string& body,
                             const std::string& extraHeaders = "") {
        // Each extra header must bring its own line end, because the blank line before the body
        // follows directly. For the body "no route" the length sent is 8.
        return "HTTP/1.1 " + std::to_string(status) + " " + reason +
               "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n" +
               extraHeaders + "\r\n" + body;
    }

    // Keeps the socket open without answering until the server stops.
    void hold(int socket) { held_.push_back(socket); }

  private:
    void serve() {
        auto deadline = std::chrono::steady_clock::now() + kLifetime;
        while (!stopping_ && std::chrono::steady_clock::now() < deadline) {
            pollfd watch{listener_, POLLIN, 0};
            if (::poll(&watch, 1, 20) <= 0)
                continue;
            int socket = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (socket < 0)
                continue;
            // One second for each receive or send, so a silent client can't block the thread for
            // good.
            timeval timeout{1, 0};
            ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
            ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
            handle(socket);
        }
    }

    void handle(int socket) {
        std::string request;
        char buffer[4096];
        // Stops at the blank line that ends the headers, or at about 64 KB. A request body is read
        // only as far as it arrived with the headers.
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
            ssize_t count = ::recv(socket, buffer, sizeof buffer, 0);
            if (count <= 0)
                break;
            request.append(buffer, static_cast<size_t>(count));
        }
        size_t pathStart = request.find(' ');
        // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the path is the 2 characters from 4,
        // "/a". A query string stays part of the path and must be in the route's key.
        size_t pathEnd = pathStart == std::string::npos ? pathStart : request.find(' ', pathStart + 1);
        std::string path =
            pathEnd == std::string::npos ? "" : request.substr(pathStart + 1, pathEnd - pathStart - 1);
        ++served_;
        auto route = routes_.find(path);
        if (route == routes_.end()) {
            sendAll(socket, reply(404, "Not Found", "no route"));
        } else {
            route->second(socket);
            // A route that called hold keeps its socket open past this call; the destructor closes
            // it. Other sockets are closed here, so a route must not close its own.
            for (int heldSocket : held_) {
                if (heldSocket == socket)
                    return;
            }
        }
        ::close(socket);
    }

    std::map<std::string, Route> routes_;
    int listener_ = -1;
    int port_ = 0;
    // This flag and the counter below are used by both the test's thread and the server's, hence
    // atomic.
    std::atomic<bool> stopping_ = false;
    std::atomic<int> served_ = 0;
    std::vector<int> held_;
    std::thread thread_;
};

}  // namespace engine::testing
