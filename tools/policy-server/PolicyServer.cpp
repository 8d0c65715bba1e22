// Serves GET /v3/privacyPolicy/?gameId=..&cc=..&version=.. from a directory of policy versions.
#include "PolicyServer.h"

#include <httplib.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace policyserver {
namespace {

// Both the route and baseUrl() use this constant, so the advertised address and the served path
// cannot drift apart.
constexpr const char* kPath = "/v3/privacyPolicy/";

// Reads each policy text into a map keyed by the number in its file name: "12.txt" becomes version
// 12. An empty directory name means no policies and is not an error.
std::map<int, std::string> loadPolicies(const std::string& directory) {
    std::map<int, std::string> policies;
    if (directory.empty()) return policies;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        const auto& path = entry.path();
        if (path.extension() != ".txt") continue;
        const std::string stem = path.stem().string();
        // Only stems made entirely of digits count, so "v2.txt" and "-1.txt" are skipped instead
        // of reaching stoi.
        if (stem.empty() || stem.find_first_not_of("0123456789") != std::string::npos) continue;
        // Binary mode keeps line endings and other bytes as they are in the file.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        policies[std::stoi(stem)] = text.str();
    }
    if (error)
        std::fprintf(stderr, "policy-server: cannot read '%s': %s\n", directory.c_str(),
                     error.message().c_str());
    return policies;
}

}  // namespace

// On an unknown name it returns false and leaves the caller's mode untouched.
bool parseMode(const std::string& text, Mode& mode) {
    static const std::map<std::string, Mode> kModes = {
        {"normal", Mode::Normal},
        {"silent", Mode::Silent},
        {"500", Mode::Status500},
        {"garbage", Mode::Garbage},
        {"not-object", Mode::NotObject},
        {"success-false", Mode::SuccessFalse},
        {"empty-policy", Mode::EmptyPolicy},
        {"no-accepted", Mode::NoAccepted},
    };
    auto found = kModes.find(text);
    if (found == kModes.end()) return false;
    mode = found->second;
    return true;
}

PolicyServer::PolicyServer(Options options) : options_(std::move(options)) {}

// Destroying a std::thread that is still joinable terminates the program, so the destructor has to
// go through stop(), which joins it.
PolicyServer::~PolicyServer() { stop(); }

int PolicyServer::start() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto loaded = loadPolicies(options_.policyDirectory);
        // emplace does not replace an existing key, so a text given through setPolicy() before
        // start() wins over the file of the same version.
        for (auto& [version, text] : loaded) policies_.emplace(version, std::move(text));
    }
    server_ = std::make_unique<httplib::Server>();
    // The library runs this handler on its own worker threads, hence the lock around the shared
    // state and the atomics for the flags.
    server_->Get(kPath, [this](const httplib::Request& req, httplib::Response& res) {
        // The three parameters arrive decoded, and a missing one is an empty string. The raw query
        // is cut from the request target instead, so its escapes stay visible to the tests.
        Request request{
            req.get_param_value("gameId"), req.get_param_value("cc"), req.get_param_value("version"),
            req.target.find('?') == std::string::npos ? "" : req.target.substr(req.target.find('?') + 1)};
        Mode mode;
        double delay;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // The request is recorded before any waiting, so requests() shows it even while its
            // answer is delayed or held.
            requests_.push_back(request);
            // Mode and delay are copied out so the lock is free during the waits below; keeping it
            // would block setMode(), requests() and other handlers.
            mode = options_.mode;
            delay = options_.delaySeconds;
        }
        waitOrStop(delay);
        while (held_ && !stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        switch (mode) {
            case Mode::Silent:
                // A billion seconds is over thirty years, so in practice only stop() ends this
                // wait. The handler then returns, which lets the server's threads finish.
                waitOrStop(1e9);
                res.status = 503;
                return;
            case Mode::Status500:
                res.status = 500;
                res.set_content("<html><body>internal error</body></html>", "text/html");
                return;
            case Mode::Garbage:
                res.set_content("\x01\xff not json {{{", "application/json");
                return;
            case Mode::NotObject:
                res.set_content("[1, 2, 3]", "application/json");
                return;
            case Mode::SuccessFalse:
                res.set_content("{\"success\": false}", "application/json");
                return;
            default:
                // Normal, EmptyPolicy and NoAccepted all arrive here; answerFor() makes the
                // differences between them.
                res.set_content(answerFor(request), "application/json");
        }
    });

    // The library's default also sets SO_REUSEPORT, which lets a second server share the port and take
    // half of the answers. SO_REUSEADDR alone still allows a quick restart over connections in TIME_WAIT.
    server_->set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<char*>(&yes), sizeof yes);
    });
    // Clearing errno first keeps an older, unrelated error from being reported as the reason for a
    // failed bind.
    errno = 0;
    if (options_.port == 0) {
        port_ = server_->bind_to_any_port(options_.host.c_str());
    } else {
        port_ = server_->bind_to_port(options_.host.c_str(), options_.port) ? options_.port : -1;
    }
    if (port_ < 0) {
        // Saved at once, because the calls that print the message may change errno.
        const int error = errno;
        std::fprintf(stderr, "policy-server: cannot listen on %s:%d (%s)\n", options_.host.c_str(),
                     options_.port,
                     error == EADDRINUSE ? "the port is taken by another program"
                     : error != 0        ? std::strerror(error)
                                         : "cannot bind");
        return -1;
    }
    // Binding was done separately, so the port is already known here; listen_after_bind() blocks
    // until the server stops and needs its own thread.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop() before the listening loop runs would be lost and leave it running: wait until it is up.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The deadline keeps start() from hanging if the listening loop never comes up.
    while (!server_->is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return port_;
}

// The order matters: the flag releases handlers sleeping in waitOrStop() or held back, then the
// server is told to stop, and server_ is freed only after the join because the thread uses it. A
// second call finds no server and nothing to join, so calling it before the destructor is
// harmless.
void PolicyServer::stop() {
    stopping_ = true;
    if (server_) server_->stop();
    if (thread_.joinable()) thread_.join();
    server_.reset();
}

std::string PolicyServer::baseUrl() const {
    // Meaningful only after a successful start(), since port_ is -1 until then; with port 0
    // requested it holds the port actually chosen.
    return "http://" + options_.host + ":" + std::to_string(port_) + kPath;
}

std::vector<Request> PolicyServer::requests() const {
    // Returns a copy made under the lock, so callers can inspect it while handlers keep appending.
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

void PolicyServer::setMode(Mode mode) {
    std::lock_guard<std::mutex> lock(mutex_);
    options_.mode = mode;
}

void PolicyServer::setDelaySeconds(double seconds) {
    std::lock_guard<std::mutex> lock(mutex_);
    options_.delaySeconds = seconds;
}

void PolicyServer::holdAnswers(bool held) { held_ = held; }

void PolicyServer::setPolicy(int version, const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Overwrites an existing text, and a number above all the others becomes the current version
    // for later answers.
    policies_[version] = text;
}

std::string PolicyServer::answerFor(const Request& request) const {
    // The mutex is not recursive, so callers must not hold it; the handler releases it before
    // coming here.
    std::lock_guard<std::mutex> lock(mutex_);
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> json(buffer);
    json.StartObject();
    // With a game id configured, a request for another one gets only the failure flag, without
    // consent or policy data.
    if (!options_.gameId.empty() && request.gameId != options_.gameId) {
        json.Key("success");
        json.Bool(false);
        json.EndObject();
        return buffer.GetString();
    }
    json.Key("success");
    json.Bool(true);
    if (options_.mode != Mode::NoAccepted) {
        json.Key("accepted");
        json.Bool(options_.consentCountries.count(request.countryCode) > 0);
    }
    if (!policies_.empty()) {
        // Keys are ordered as integers, so the last entry is the highest version: 10 comes after
        // 2, which would not hold for text keys.
        const auto& [current, text] = *policies_.rbegin();
        json.Key("version");
        json.Int(current);
        int held = 0;
        try {
            // stoi throws on empty or non-numeric text, and such a client is treated as holding
            // version 0.
            held = std::stoi(request.version);
        } catch (...) {
            held = 0;
        }
        // The text goes only to clients with an older version. If the current one is 3, a client
        // with 2 gets the text, while one with 3 or 5 gets just the number.
        if (held < current) {
            json.Key("privacyPolicy");
            json.String(options_.mode == Mode::EmptyPolicy ? "" : text.c_str());
        }
    }
    json.EndObject();
    return buffer.GetString();
}

// Sleeps in slices of 10 ms so that a stop is noticed quickly even during a long delay. Zero or
// negative seconds return at once.
void PolicyServer::waitOrStop(double seconds) const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!stopping_ && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace policyserver
