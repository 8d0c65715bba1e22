// A tiny HTTP server on 127.0.0.1 for tests: answers every request with fixed bytes, or never answers.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// The constructor binds a port and starts one thread, which takes connections one after another,
// reads a single request from each, records its first line and then either sends the fixed reply
// and closes or keeps the socket open. The test thread shares only the request lines, under the
// mutex, and the stop flag. If the socket cannot be set up, no thread runs and the port stays 0.
class LoopbackServer {
public:
    // `reply` is sent as it is after the request's headers arrive; with
    // `silent` the connection is held open and nothing is ever sent.
    static LoopbackServer replying(std::string reply) { return LoopbackServer(std::move(reply), false); }
    static LoopbackServer silent() { return LoopbackServer("", true); }

    // The thread holds `this`, so the object must stay where it was built. The factories can still
    // return by value because C++17 constructs the result directly in the caller's variable.
    LoopbackServer(LoopbackServer&& other) = delete;
    ~LoopbackServer() {
        // The order matters: raise the flag, wait for the thread, and only then close the sockets,
        // since the thread uses them until it ends. Its waits last at most 20 ms before it looks
        // at the flag again.
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        for (int fd : held_) ::close(fd);
        if (listenFd_ >= 0) ::close(listenFd_);
    }

    std::string url(const std::string& pathAndQuery = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + pathAndQuery;
    }

    // Blocks until `count` requests have arrived (or 20 s passed); returns their request lines.
    std::vector<std::string> waitForRequests(size_t count) {
        std::unique_lock<std::mutex> lock(mutex_);
        // After 20 s the lines seen so far are returned, possibly fewer than `count`, so callers
        // check the size or use at().
        arrived_.wait_for(lock, std::chrono::seconds(20), [&] { return requestLines_.size() >= count; });
        return requestLines_;
    }

private:
    LoopbackServer(std::string reply, bool silent) : reply_(std::move(reply)), silent_(silent) {
        listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;  // any free port
        socklen_t length = sizeof address;
        // Port 0 lets the kernel choose, and getsockname then reads back the port it chose for
        // url() to use.
        if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listenFd_, 16) != 0 ||
            ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            return;
        }
        port_ = ntohs(address.sin_port);
        // The thread starts last, when every member it uses exists and the port is known.
        thread_ = std::thread([this] { serve(); });
    }

    bool readable(int fd) const {
        // The short time-out makes this return false regularly, so that the loops calling it can
        // notice `stop_`.
        pollfd entry{fd, POLLIN, 0};
        return ::poll(&entry, 1, 20) > 0;
    }

    void serve() {
        while (!stop_) {
            if (!readable(listenFd_)) continue;
            const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            const std::string request = readHeaders(fd);
            {
                std::lock_guard<std::mutex> lock(mutex_);
                // If the client closed without sending a full line, `find` gives npos and whatever
                // arrived is recorded, even an empty string.
                requestLines_.push_back(request.substr(0, request.find("\r\n")));
            }
            arrived_.notify_all();
            if (silent_) {
                // Closing the socket would tell the client that the connection had ended. It is
                // kept for the destructor to close.
                held_.push_back(fd);
                continue;
            }
            // send() may take only part of the bytes, so the loop goes on from `sent`. An empty
            // reply skips the loop and the connection closes without a byte.
            for (size_t sent = 0; sent < reply_.size();) {
                // MSG_NOSIGNAL turns a write to a connection the client has dropped into an error
                // return. Otherwise SIGPIPE could end the whole test process.
                const ssize_t n = ::send(fd, reply_.data() + sent, reply_.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<size_t>(n);
            }
            ::shutdown(fd, SHUT_WR);
            ::close(fd);
        }
    }

    std::string readHeaders(int fd) {
        std::string request;
        char buffer[1024];
        // Headers may arrive over several reads, so they are gathered until the blank line that
        // ends them. A request body is not waited for.
        while (!stop_ && request.find("\r\n\r\n") == std::string::npos) {
            if (!readable(fd)) continue;
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<size_t>(n));
        }
        return request;
    }

    const std::string reply_;
    const bool silent_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::vector<int> held_;  // server thread only, then the destructor
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<std::string> requestLines_;
};

}  // namespace testing_support
